/*
 * Builds the statistics printouts and hands them to EasyPrint. The table is described by a
 * ProfiloListato, with its headings, row format and positions, which StampaListato then prints.
 * The three picture printouts share StampaFiguraConNome and differ only in the left edge they
 * pass.
 */
#include "print/StampaStatistiche.h"

#include "print/EasyPrint.h"
#include "print/ListatoStampa.h"

#include <chrono>

namespace numelio {

namespace {

// Page setup of the picture printouts, made before their first text is placed.
void Impagina(EasyPrint& ep) {
    ep.PrintQuality(-4);
    ep.ColorMode(1);
    ep.PaperSize(9);
    ep.Orientation(1);
    ep.Anteprima(true);
}

// Cells 0 to 6 in fields of 10 between the frame's bars, cell 7 without its blanks.
FormatoRiga FormatoStatistiche() {
    const auto campo = [](int c) { return PezzoRiga::Campo(c, 10); };
    return {PezzoRiga::Testo("   |     "),
            campo(0),
            PezzoRiga::Testo("   "),
            campo(1),
            campo(2),
            PezzoRiga::Testo("   "),
            campo(3),
            PezzoRiga::Testo("    "),
            campo(4),
            PezzoRiga::Testo("     "),
            campo(5),
            PezzoRiga::Testo("   "),
            campo(6),
            PezzoRiga::Testo("   "),
            PezzoRiga::Campo(7, 10, true),
            PezzoRiga::Testo(" |")};
}

} // namespace

std::string RigaStampaStatistiche(const std::vector<std::string>& celle) {
    // Uses the same format that StampaStatistiche puts in its profile, so this text and the
    // printed row change together.
    return ComponiRiga(FormatoStatistiche(), celle);
}

void StampaStatistiche(EasyPrint& ep, const TabellaTesti& tabella, const std::string& versione) {
    const std::string filetto = "   " + std::string(102, '-');
    ProfiloListato p;
    p.testata = {
        {30, 6, "ZUV-Pavilorn   Versione: " + versione},
        {5, 11, filetto},
        {10, 14,
         "  Distr.Sistema   Val     Usciti       Frequenza       Ritardo        Rit.Max    "
         "   Ciclo      %Uscita "}};
    p.riga = FormatoStatistiche();
    p.yPrimaRiga = 15;
    p.interruzione = InterruzioneListato::DopoLaRiga;
    p.yNuovaPagina = 13;
    // The version line belongs to testata alone; these headings hold just a rule and the column
    // titles.
    p.testataSeguente = {
        {5, 8, "    " + std::string(101, '-')},
        {5, 11,
         "     Distr.Sistema   Val     Usciti       Frequenza       Ritardo        "
         "Rit.Max       Ciclo      %Uscita"}};
    p.chiusura = TestoListato{5, 4, filetto};
    StampaListato(ep, tabella, p);
}

std::string DataItalianaEstesa(int anno, unsigned mese, unsigned giorno) {
    static const char* const Giorni[7] = {"domenica", "lunedì",  "martedì", "mercoledì",
                                          "giovedì",  "venerdì", "sabato"};
    static const char* const Mesi[12] = {"gennaio",   "febbraio", "marzo",    "aprile",
                                         "maggio",    "giugno",   "luglio",   "agosto",
                                         "settembre", "ottobre",  "novembre", "dicembre"};
    using namespace std::chrono;
    const year_month_day g{year{anno}, month{mese}, day{giorno}};
    // An impossible date such as 30 February gives an empty string. The test also keeps mese
    // within 1..12 for the array access below.
    if (!g.ok()) return {};
    // c_encoding counts from 0 for Sunday, which is why Giorni starts with "domenica". 5 March
    // 2024 gives index 2, "martedì", and Mesi[2], "marzo".
    const weekday w{sys_days{g}};
    return std::string(Giorni[w.c_encoding()]) + " " + std::to_string(giorno) + " " +
           Mesi[mese - 1] + "  " + std::to_string(anno);
}

namespace {

// A window's picture on one A4 page under the system's name and the date. The picture keeps
// its size on the screen while it fits the page; a window wider or taller than the page (a
// large screen, a window the user enlarged) is scaled down to it, its proportions kept, so no
// part of it falls off the paper.
void StampaFiguraConNome(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                         const std::string& data, float xFigura) {
    constexpr double MargineMm = 10, yFigura = 20;
    // The room left between xFigura and the right margin: 180 mm for a left edge of 20, 202 mm for
    // -2. The height limit is 267 mm in all cases.
    const double larghezzaMax = 210 - MargineMm - xFigura;
    const double altezzaMax = 297 - MargineMm - yFigura;
    double scala = 1;
    if (figura.larghezzaMm > larghezzaMax) scala = larghezzaMax / figura.larghezzaMm;
    // Tested on the height already scaled for the width, so this step can only shrink further. At
    // left edge 20, a 360 x 600 mm picture first gets 0.5, which leaves 300 mm of height; 267 /
    // 600 = 0.445 then fits both ways. A smaller picture keeps scale 1 and is not enlarged.
    if (figura.altezzaMm * scala > altezzaMax) scala = altezzaMax / figura.altezzaMm;
    Impagina(ep);
    ep.FontSize(8);
    ep.FontBold(true);
    ep.PrintLeft(30, 13, "Nome Sistema = " + NomeSistema);
    ep.PrintLeft(100, 14, data);
    // The height goes before the width in this call; swapping them would distort the picture.
    ep.PrintPicture(xFigura, static_cast<float>(yFigura), figura,
                    static_cast<float>(figura.altezzaMm * scala),
                    static_cast<float>(figura.larghezzaMm * scala));
    ep.EndDoc();
}

} // namespace

void StampaDistribuzioneSegni(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                              const std::string& data) {
    StampaFiguraConNome(ep, figura, NomeSistema, data, 20);
}

void StampaCondizioniSistema(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                             const std::string& data) {
    StampaFiguraConNome(ep, figura, NomeSistema, data, -2);
}

void StampaGraficoVincite(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                          const std::string& data) {
    StampaFiguraConNome(ep, figura, NomeSistema, data, 30);
}

} // namespace numelio
