/*
 * Turns one drawn column into the row of figures shown beside it, and keeps the table of delays up
 * to date on the way. Nearly all figures are copied from a single CalcolaMisure result; the sum of
 * delays comes from the caller's table, which changes at each call. Draws must therefore be passed
 * once each and in order, or the later sums differ.
 */
#include "engine/ValoriEstrazione.h"

#include <algorithm>

namespace numelio {

// Tied to the values of ValoriEstrazione by position alone: entry 0 here names value 0 there. A
// measure added or moved in one list must be added or moved in the other.
const std::array<const char*, NumeroValoriEstrazione> IntestazioniValoriEstrazione{
    "Baricentro Tot.",
    "Baricentro Pari",
    "Baricentro Dispari",
    "Consecutivita Tot.",
    "Consecutivita Max.",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2 P.n",
    "Diff. Somma Minima",
    "Diff. Somma Massima",
    "Dispari",
    "Dispari consecutivi",
    "Distanza estrema",
    "Distanza minima",
    "Distanza massima",
    "Distanza media",
    "Distanza pari",
    "Distanza dispari",
    "Gemelli",
    "Gruppi pari",
    "Gruppi dispari",
    "Interruzioni",
    "Interruzioni pari",
    "Interruzioni dispari",
    "Interruzioni consecutivi",
    "Numero di cifre",
    "Pari",
    "Pari consecutivi",
    "Ponte",
    "Ponte P.n",
    "Presenza Cifra Segno 0",
    "Presenza Cifra Segno 1",
    "Presenza Cifra Segno 2",
    "Presenza Cifra Segno 3",
    "Presenza Cifra Segno 4",
    "Presenza Cifra Segno 5",
    "Presenza Cifra Segno 6",
    "Presenza Cifra Segno 7",
    "Presenza Cifra Segno 8",
    "Presenza Cifra Segno 9",
    "Simmetria totale",
    "Simmetria diretta",
    "Simmetria inversa",
    "Sequenze uno",
    "Sequenze due",
    "Sequenze tre",
    "Sequenze quattro",
    "Somma totale",
    "Somma pari",
    "Somma dispari",
    "Somma ritardi",
    "Somma decine",
    "Somma unità",
    "Somma tot. dec+uni",
    "Somma decine", // the count of different tens digits, under the same header as the sum
    "Somma unita",
    "Somma tot. uni.dec.",
    "Vortice diretto",
    "Vortice bracci diretto",
    "Vortice inverso",
    "Vortice bracci inverso",
};

std::array<int32_t, NumeroValoriEstrazione> ValoriEstrazione(Colonna c,
                                                             std::span<int32_t> ritardi) {
    const MisureColonna m = CalcolaMisure(c);
    const auto& s = m.Somme;
    const auto& p = m.Parita;
    const auto& k = m.Consecutivi;
    const auto& d = m.Distanze;
    const auto& f = m.Cifre;

    int32_t sommaRitardi = 0;
    // An empty table gives 0, so the loop does not run and the sum stays 0. A shorter table is
    // followed to its own end, a longer one only to 49.
    const size_t ultimo = std::min<size_t>(49, ritardi.empty() ? 0 : ritardi.size() - 1);
    for (size_t n = 1; n <= ultimo; ++n) {
        if (std::find(c.begin(), c.end(), n) != c.end()) {
            // The delay is read before it is cleared. A drawn 7 with delay 4 adds 4 and returns to
            // 0, while an 8 not drawn goes from 2 to 3.
            sommaRitardi += ritardi[n];
            ritardi[n] = 0;
        } else {
            ++ritardi[n];
        }
    }

    std::array<int32_t, NumeroValoriEstrazione> v{};
    size_t i = 0;
    // Each call fills the next place, so the order of the calls below is the order of the grid.
    // The index is not checked: the calls must come to exactly NumeroValoriEstrazione.
    auto metti = [&v, &i](int valore) { v[i++] = valore; };
    metti(s.BaricentroTotale);
    metti(s.BaricentroPari);
    metti(s.BaricentroDispari);
    metti(k.ConsecutiviTot);
    metti(k.ConsecutiviMax);
    metti(k.Consecutivi4);
    metti(k.Consecutivi3);
    metti(k.Consecutivi2);
    metti(k.Consecutivi2Pn);
    metti(m.Differenze.DiffSommeMin);
    metti(m.Differenze.DiffSommeMax);
    // The odd numbers are what the even ones leave of six: 2 even give 4 odd.
    metti(6 - s.ContaPari);
    metti(p.DispariConsecutivi);
    metti(d.DistanzaEstrema);
    metti(d.DistanzaMinima);
    metti(d.DistanzaMassima);
    metti(d.DistanzaMedia);
    metti(p.DistanzePari);
    metti(p.DistanzeDispari);
    metti(d.DistanzeDiverse);
    metti(p.GruppiPari);
    metti(p.GruppiDispari);
    metti(p.Interruzioni);
    metti(p.InterruzioniPari);
    metti(p.InterruzioniDispari);
    metti(p.InterruzioniConsecutive);
    metti(f.NumeroCifre);
    metti(s.ContaPari);
    metti(p.PariConsecutivi);
    metti(m.Ponti.Ponti);
    metti(m.Ponti.PontiPassoN);
    // The editor's digit columns stop at 6: a digit can occur 7 times (10 11 12 13 14 15).
    for (uint8_t n : f.ContaCifre)
        metti(std::min<int>(n, 6));
    metti(p.SimmetriaTotale);
    metti(p.SimmetriaDiretta);
    metti(p.SimmetriaInversa);
    // Entry 0 of the sequences has no column in the grid.
    for (size_t l = 1; l <= 4; ++l)
        metti(k.SequenzeColonna[l]);
    metti(s.Somma);
    metti(s.SommaPari);
    metti(s.SommaDispari);
    metti(sommaRitardi);
    metti(f.SommaDecine);
    metti(f.SommaUnita);
    metti(f.SommaDecine + f.SommaUnita);
    // Value 55 has the same header text as value 52, so the two are told apart by position only.
    metti(f.DecineDifferenti);
    metti(f.UnitaDifferenti);
    metti(f.DecineDifferenti + f.UnitaDifferenti);
    metti(p.VorticeDiretto);
    metti(p.BracciDiretto);
    metti(p.VorticeInverso);
    metti(p.BracciInverso);
    return v;
}

} // namespace numelio
