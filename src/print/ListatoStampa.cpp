/*
 * Prints a text table as a paged listing by walking a profile: page settings, titles, headings,
 * rows, closing line. One running Y and one row counter carry the position from row to row, and
 * both are set again at each page break.
 */
#include "print/ListatoStampa.h"

#include "print/EasyPrint.h"

#include <algorithm>

namespace numelio {

namespace {

void Stampa(EasyPrint& ep, const std::vector<TestoListato>& testi) {
    for (const TestoListato& t : testi)
        ep.PrintLeft(t.x, t.y, t.testo);
}

} // namespace

void StampaListato(EasyPrint& ep, const TabellaTesti& tabella, const ProfiloListato& p) {
    ep.PrintQuality(-4);
    ep.ColorMode(1);
    ep.PaperSize(9);
    ep.Orientation(1);
    ep.Anteprima(true);
    ep.FontSize(8);
    ep.FontBold(true);
    ep.FontName("Courier New");
    ep.FontSize(16);
    Stampa(ep, p.titoli);
    ep.FontSize(9);
    Stampa(ep, p.testata);

    float y = p.yPrimaRiga;
    int sullaPagina = 0;
    // A limit above the table's size is harmless, since the smaller of the two counts wins.
    const size_t righe = std::min(tabella.righe.size(), p.righeMassime);
    for (size_t r = 0; r < righe; ++r) {
        // The counter grows only in the break form the profile chose, because the first test
        // short-circuits the increment.
        if (p.interruzione == InterruzioneListato::PrimaDellaRiga &&
            ++sullaPagina > p.righePerPagina) {
            ep.NewPage();
            sullaPagina = 0;
            y = p.yNuovaPagina;
        }
        y += p.passo;
        ep.PrintLeft(p.xRiga, y, ComponiRiga(p.riga, tabella.righe[r]));
        if (p.interruzione == InterruzioneListato::DopoLaRiga &&
            ++sullaPagina == p.righePerPagina) {
            ep.NewPage();
            sullaPagina = 0;
            y = p.yNuovaPagina;
            Stampa(ep, p.testataSeguente);
        }
    }
    // If a break has just followed the last row, y is already yNuovaPagina, so the closing line is
    // placed from the top of the new page.
    if (p.chiusura) ep.PrintLeft(p.chiusura->x, y + p.chiusura->y, p.chiusura->testo);
    ep.EndDoc();
}

} // namespace numelio
