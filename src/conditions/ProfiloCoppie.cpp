/*
 * Serves the count conditions that are edited two at a time, and owns the accessors to the shared
 * level table that other count profiles use too. A code selects its pair from a constant table,
 * the pair becomes two rows with consecutive slots, and the profile's callbacks then work by slot.
 */
#include "conditions/ProfiloCoppie.h"

#include "common/NomiFinestre.h"
#include "common/TabelleCondizioni.h"
#include "conditions/MisureConteggio.h"

namespace numelio {

namespace {

struct Coppia {
    int codice;
    const char* caption;
    const char* nomi[2];
};
// Only the first code is stored, the second being that code plus 1. The first entry is also the
// fallback for unknown codes.
constexpr Coppia Coppie[] = {
    {1, "Numeri Pari:", {"Pari", "Pari consecutivi"}},
    {3, "Numeri Dispari:", {"Dispari", "Dispari consecutivi"}},
    {13, "Ponte:", {"Ponte", "Ponte Passo n"}},
    {19, "Distanze pari dispari:", {"Distanze pari", "Distanze dispari"}},
    {21, "Gruppi pari dispari:", {"Gruppi pari", "Gruppi dispari"}},
    {34, "Vortice:", {"Vortice diretto", "Bracci diretto"}},
    {36, "Vortice:", {"Vortice inverso", "Bracci inverso"}},
    {63, "Consecutivita Tot", {"Consecutivita Tot", "Consecutivita Max"}},
};

} // namespace

GruppoConteggi GruppoCoppie(int T) {
    // Starting from the first pair makes the search unable to fail: 14 finds the pair of 13 and
    // yields rows 13 and 14, while 5 matches nothing and yields rows 1 and 2.
    const Coppia* c = &Coppie[0];
    for (const Coppia& x : Coppie)
        if (T == x.codice || T == x.codice + 1) c = &x;
    GruppoConteggi g;
    g.caption = c->caption;
    for (int r = 0; r < 2; ++r)
        g.righe.push_back({c->nomi[r], c->codice + r, 6});
    return g;
}

// Both indexes are used as they come, so slot and v must already lie inside the table.
int32_t LivelloDelConteggio(const TabelleCondizioni& t, int slot, int v) {
    return t.LivelliConteggio[static_cast<size_t>(slot)][static_cast<size_t>(v)];
}

void ImpostaLivelloDelConteggio(TabelleCondizioni& t, int slot, int v, int32_t livello) {
    t.LivelliConteggio[static_cast<size_t>(slot)][static_cast<size_t>(v)] = livello;
}

const ProfiloConteggi& ProfiloCoppie() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::ConBuconero;
        p.gruppo = GruppoCoppie;
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.domande = DomandeConteggi::PerValore;
        p.codiceFinestra = 2;
        p.coordinate = 43;
        p.misura = MisuraDellaRiga;
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.Riga(r).nome; };
        return p;
    }();
    return p;
}

} // namespace numelio
