/*
 * Edits two counts and their total in one window although their levels live in different tables.
 * The accessors hide this from the editor by branching on slot 79: the total has its own table,
 * the other rows use the shared one. The measure is chosen by row like in the other count
 * profiles.
 */
#include "conditions/ProfiloDecUniDiff.h"

#include "common/NomiFinestre.h"
#include "conditions/MisureConteggio.h"
#include "conditions/TipiCondizione.h"

#include <algorithm>

namespace numelio {

int32_t LivelloDecUniDiff(const TabelleCondizioni& t, int slot, int v) {
    if (slot == 79) return tipi::Voce(t.LivelliDecUniDiff, v);
    return tipi::LivelloConteggio(t, slot, v);
}

void ImpostaLivelloDecUniDiff(TabelleCondizioni& t, int slot, int v, int32_t livello) {
    // Must come before the cast, which would turn a negative value into a huge index.
    if (v < 0) return;
    const auto i = static_cast<size_t>(v);
    if (slot == 79) {
        // This table holds bytes, so the level is clamped before it is narrowed: 45 is stored as
        // 40 and -3 as 0. The shared table below takes the level unchanged.
        if (i < t.LivelliDecUniDiff.size())
            t.LivelliDecUniDiff[i] = static_cast<uint8_t>(std::clamp(livello, 0, 40));
        return;
    }
    if (slot >= 0 && static_cast<size_t>(slot) < t.LivelliConteggio.size() && i < 7)
        t.LivelliConteggio[static_cast<size_t>(slot)][i] = livello;
}

const ProfiloConteggi& ProfiloDecUniDiff() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::ConDecPiuUniDiff;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Decine + Unita Differenti";
            g.righe.push_back({"Decine", 45, 6});
            g.righe.push_back({"Unità", 62, 6});
            g.righe.push_back({"Tot.Uni.Dec.", 79, 12});
            return g;
        };
        // Sized for the longest row, 0 to 12; the first two rows end at 6.
        p.celle = 13;
        p.valoriStatistica = 13;
        p.livello = LivelloDecUniDiff;
        p.impostaLivello = ImpostaLivelloDecUniDiff;
        p.domande = DomandeConteggi::Nessuna;
        p.immediatoOrtogonale = true;
        p.uscitiConSegno = true;
        p.colonnaPercentuale = true;
        p.testoMorta = "";
        p.codiceFinestra = 79;
        p.coordinate = 43;
        p.misura = MisuraDellaRiga;
        p.titoloStatistiche = [](const EditoreConteggi&, int r) -> std::string {
            // Titles follow the order of the rows above, and the last one spells out the
            // abbreviated row name.
            static const char* const titoli[] = {"Decine", "Unità", "Totale Unità + Decine"};
            return r >= 0 && r < 3 ? titoli[r] : "";
        };
        return p;
    }();
    return p;
}

} // namespace numelio
