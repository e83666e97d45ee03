/*
 * Edits families of three or four consecutive count codes, showing one sub-condition at a time.
 * The requested code selects a family from a constant table, which becomes one row for each code,
 * with that code as the current row. Levels and measures then go by slot through the functions
 * shared with the other count profiles.
 */
#include "conditions/ProfiloGruppi.h"

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/MisureConteggio.h"
#include "conditions/ProfiloCoppie.h"

namespace numelio {

namespace {

struct Gruppo {
    int primo, ultimo;
    const char* caption;
    const char* nomi[4];
};
// Ranges do not overlap, so at most one matches a code. Names are found by code - primo, and the
// empty fourth name of a three-code family is never read.
constexpr Gruppo Gruppi[] = {
    {5,
     8,
     "Consecutivi:",
     {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2", "Consecutivi 2 P.n"}},
    {9, 11, "Simmetria:", {"Simmetrie totale", "Simmetrie diretta", "Simmetrie inversa", ""}},
    {15,
     18,
     "Interruzioni:",
     {"Interruzioni", "Interruzioni pari", "Interruzioni dispari", "Interruzioni consecutivi"}},
    {38, 41, "Sequenze:", {"Sequenze uno", "Sequenze due", "Sequenze tre", "Sequenze quattro"}},
    {48, 50, "Consecutivi sul Pronostico", {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2", ""}},
};

// The runs of two, three and four consecutive numbers cannot reach the higher counts.
int UltimoValore(int codice) {
    // A run of L numbers uses up L of the column's six, so at most 6 / L runs fit: three of two,
    // two of three, one of four.
    switch (codice) {
    case 39:
        return 3;
    case 40:
        return 2;
    case 41:
        return 1;
    default:
        return 6;
    }
}

} // namespace

GruppoConteggi GruppoSequenze(int T) {
    const Gruppo* g = &Gruppi[0];
    for (const Gruppo& x : Gruppi)
        if (T >= x.primo && T <= x.ultimo) g = &x;
    GruppoConteggi r;
    r.caption = g->caption;
    for (int c = g->primo; c <= g->ultimo; ++c)
        r.righe.push_back({g->nomi[c - g->primo], c, UltimoValore(c)});
    // Code 17 opens 15 to 18 with row 2 current; a code outside the table has fallen back to the
    // first family, where the difference would be no valid row, hence 0.
    r.corrente = T >= g->primo && T <= g->ultimo ? T - g->primo : 0;
    // True for families of exactly three codes, 9 to 11 and 48 to 50.
    r.rigaTrattini = g->ultimo - g->primo == 2;
    return r;
}

const ProfiloConteggi& ProfiloGruppi() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizSequenze;
        p.gruppo = GruppoSequenze;
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.azzera = AzzeraConteggi::Corrente;
        p.listaSottocondizioni = true;
        p.colonnaNomi = false;
        p.codiceFinestra = 10;
        p.coordinate = 99;
        p.misura = MisuraDellaRiga;
        return p;
    }();
    return p;
}

} // namespace numelio
