/*
 * Decides column by column which combinations of a forecast satisfy the conditions of an
 * IngressoSviluppo, as a reference for the engine's results. On construction Riferimento copies
 * the condition tables and works out which links, point boards and recovery levels are in use.
 * Sviluppa then lists the combinations and passes each to Accetta, while Esamina judges a single
 * column and also returns its accounts. Both run Prove, then Verdetto, then Quadri. Prove clears
 * and fills the hit, error and point accounts that Verdetto reads, so that order is fixed and one
 * object judges one column at a time.
 */
#pragma once
// A deliberately plain development for the tests: every column of the forecast, one at a time,
// every condition in force evaluated literally from the tables, no shortcut of any kind. The
// engine must keep exactly the columns this keeps, in the same order.
//
// It reads the condition tables itself and calls nothing of the engine or of the conditions:
// what is in force, which recovery levels are tested, which links and point boards count, all
// is worked out here again from the rules, so that a fault in the engine's own preparation
// shows as a difference.

#include "common/Nomi.h"
#include "engine/Motore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace numelio::test {

// The 49 numbers' game with nothing in force and no forecast.
inline IngressoSviluppo IngressoVuoto() {
    IngressoSviluppo in;
    in.NumeroMassimo = 49;
    RiempiNumeroPari(in.NumeroPari);
    in.Condizioni.ImpostaSchemiIniziali();
    in.OpzioneGaranzia = 1;
    // 11111 is the value that Prove takes as no limit. Any other maximum, even in one cell, would
    // bring all the equal-points and equal-runs limits into force.
    in.PuntiUgualiMax.fill(11111);
    in.ConsecUgualiMax.fill(11111);
    return in;
}

// One column with its accounts, as the plain development sees it: the hits per recovery level,
// the failures per link and the points per point board, whether it got through the tests of
// the conditions and through the whole verdict.
struct ColonnaRiferimento {
    // Indexed by the level, link or board number, with 41 and 16 cells so that levels up to 40 and
    // numbers up to 15 index directly. When prove is false the accounts cover only the tests made
    // before the rejection.
    std::array<int, 41> recuperi{};
    std::array<int, 16> errori{};
    std::array<int, 16> punti{};
    bool prove = false;
    bool accettata = false;
};

// esaminate counts every combination tried, accepted or not, and accettate keeps the accepted ones
// in lexicographic order.
struct EsitoRiferimento {
    int64_t esaminate = 0;
    std::vector<std::array<int, 6>> accettate;
};

// Keeps a reference to the input, which must outlive the object, but its own copy of the condition
// tables. A later change to the input's conditions is therefore not seen, while a change to its
// forecast or filters is.
class Riferimento {
public:
    explicit Riferimento(const IngressoSviluppo& in) : in_(in), t_(in.Condizioni) {
        for (int k = 1; k <= 15; ++k) {
            linkInUso_ = linkInUso_ || t_.LinkUsato[k] == 1;
            quadriPuntiInUso_ = quadriPuntiInUso_ || t_.QuadroPuntiUsato[k] == 1;
        }
        LivelliInUso();
    }

    // Judges one column, whose numbers must be in ascending order because the gaps and positions
    // are taken from it as it stands. Verdetto and Quadri are skipped when Prove fails, but the
    // accounts are copied out in either case.
    ColonnaRiferimento Esamina(const std::array<int, 6>& c) {
        ColonnaRiferimento r;
        r.prove = Prove(c);
        r.accettata = r.prove && Verdetto() && Quadri(c);
        r.recuperi = recuperi_;
        r.errori = errori_;
        r.punti = punti_;
        return r;
    }

    // Numbers marked 1 or 2 both enter the list, so fixed numbers get no special treatment here
    // and Prove rejects the columns that lack them. Ten numbers give 210 columns; fewer than six
    // give none, as the innermost loop never runs.
    EsitoRiferimento Sviluppa() {
        EsitoRiferimento r;
        std::vector<int> numeri;
        for (int x = 1; x <= in_.NumeroMassimo; ++x)
            if (in_.NumeriPronostico[x] >= 1) numeri.push_back(x);
        const int n = static_cast<int>(numeri.size());
        int i[6];
        for (i[0] = 0; i[0] < n; ++i[0])
            for (i[1] = i[0] + 1; i[1] < n; ++i[1])
                for (i[2] = i[1] + 1; i[2] < n; ++i[2])
                    for (i[3] = i[2] + 1; i[3] < n; ++i[3])
                        for (i[4] = i[3] + 1; i[4] < n; ++i[4])
                            for (i[5] = i[4] + 1; i[5] < n; ++i[5]) {
                                std::array<int, 6> c;
                                for (int p = 0; p < 6; ++p)
                                    c[p] = numeri[i[p]];
                                ++r.esaminate;
                                if (Accetta(c)) r.accettate.push_back(c);
                            }
        return r;
    }

private:
    // One test's outcome, recorded as every test records it.
    bool Registra(int slot, int v, int cella, int livello) {
        // Cell 0 means that the test failed. If its slot belongs to no link, the column is
        // rejected at once; otherwise the failure becomes an error for each link containing the
        // slot, and the column goes on until Verdetto weighs those errors.
        if (cella == 0) {
            // Without any link in use no condition belongs to one.
            if (!linkInUso_ || t_.LinkCondiz[slot] == 0) return false;
            for (int k = 1; k <= 15; ++k)
                if (t_.PosizioneLink[k][slot] >= 1) ++errori_[k];
            return true;
        }
        // State 2 passes the test but counts as a hit on its recovery level, to be checked later
        // against that level's limits.
        if (cella == 2 && livello >= 0 && livello <= 40) ++recuperi_[livello];
        // A passed test gives its boards the value measured, not one point: a count of 3 adds 3 to
        // each board that has the slot. A failed test returns above and adds nothing.
        if (quadriPuntiInUso_ && t_.PuntiCondiz[slot] != 0)
            for (int b = 1; b <= 15; ++b)
                if (t_.PosizionePunti[b][slot] >= 1) punti_[b] += v;
        return true;
    }
    // A value outside the table reads as 0, which is a failed test, so a sum or distance larger
    // than the table has room for is refused instead of read out of bounds.
    template <class Riga> static int Cella(const Riga& riga, int v) {
        return v >= 0 && v < static_cast<int>(riga.size()) ? riga[v] : 0;
    }
    static bool Pari(int x) { return x % 2 == 0; }

    // ---- What is in force ----
    // A condition takes part when its slot is switched on and its table holds a value (a cell
    // other than 0) somewhere in the family's range of values; the range conditions need a
    // range with a maximum instead.
    bool Acceso(int slot) const { return t_.AttivazioneCondiz[slot] == 1; }
    template <class Riga> static bool UnValore(const Riga& riga, int da, int a) {
        for (int v = da; v <= a; ++v)
            if (riga[v] != 0) return true;
        return false;
    }
    // Looks for state 2 alone, over the same inclusive range as UnValore. A row that holds only 1s
    // is in force but brings no recovery level into use.
    template <class Riga> static bool UnRecupero(const Riga& riga, int da, int a) {
        for (int v = da; v <= a; ++v)
            if (riga[v] == 2) return true;
        return false;
    }
    // The number tables are read up to 90 at most, even if the game's highest number were larger.
    int Massimo() const { return std::min(in_.NumeroMassimo, 90); }

    bool VigeFiltri() const { return Acceso(0); }
    // The parity patterns are in force as a family when any of their count rows has a value;
    // each pattern is then tested while its own slot is on.
    bool VigonoSchemi() const {
        // One filled row among the eleven is enough for the whole family. A pattern that is
        // switched on while its own row is all zeros is then still tested, and fails at every
        // value.
        for (int r = 51; r <= 61; ++r)
            if (UnValore(t_.ValoriConteggio[r], 0, 6)) return true;
        return false;
    }
    bool VigeSchema(int s) const { return VigonoSchemi() && Acceso(50 + s); }
    // Count codes 42 to 44 carry no condition.
    static bool CodiceConTest(int c) {
        // Codes 51 to 61 are left out because those rows belong to the parity patterns, which
        // VigeSchema handles. Counted twice, they would be tested twice.
        return (c >= 1 && c <= 41) || (c >= 45 && c <= 50) || (c >= 62 && c <= 64);
    }
    // The code is checked first, so the slot and the row are looked up only for codes that carry a
    // test.
    bool VigeConteggio(int c) const {
        return CodiceConTest(c) && Acceso(c) && UnValore(t_.ValoriConteggio[c], 0, 6);
    }
    // Index k stands for the divisor k + 2, so remainders run from 0 to k + 1, at most 8. The
    // wider range up to 10 decides only whether the test is in force.
    bool VigeResto(int k) const { return Acceso(100 + k) && UnValore(t_.ValoriResti[k], 0, 10); }
    bool VigeCifraPosizione(int k) const {
        return Acceso(88 + k) && UnValore(t_.ValoriCifraPosizione[k], 0, 9);
    }
    bool VigeDecUniDiff() const { return Acceso(79) && UnValore(t_.ValoriDecUniDiff, 0, 12); }
    // A various-delay row counts with a maximum: those of the first and third ranges rounded to
    // a whole number (halves to even) and other than 0, those of the second and the recovery
    // range above 0.
    bool VigonoRitardiVari() const {
        if (!Acceso(78)) return false;
        for (int r = 0; r <= 5; ++r) {
            const auto& l = t_.IntervalliRitardiVari[r];
            // nearbyint rounds halves to even in the default mode, so a maximum of 0.5 becomes 0
            // and does not count, while 0.6 becomes 1 and does. The second and the recovery range
            // are compared in raw units, without rounding.
            if (std::nearbyint(l[2].ComeDouble()) != 0 || std::nearbyint(l[6].ComeDouble()) != 0 ||
                l[4].Grezzo() > 0 || l[8].Grezzo() > 0)
                return true;
        }
        return false;
    }
    bool VigeAmbata() const {
        if (!Acceso(141)) return false;
        for (int v = 0; v <= 300; ++v)
            if (t_.ValoriAmbata[v] > 0) return true;
        return false;
    }
    bool VigeRitardoAmbi() const {
        if (!Acceso(142)) return false;
        for (int r = 0; r <= 15; ++r) {
            // The first and third maxima count when other than 0, even when negative; the second
            // and the recovery maximum only when above 0.
            const auto& l = t_.IntervalliAmbo[r];
            if (l[2] != 0 || l[6] != 0 || l[4] > 0 || l[8] > 0) return true;
        }
        return false;
    }
    bool VigePicchetto() const { return Acceso(143) && t_.NumFiltriPicchetto != 0; }
    bool VigeSomma(int k) const { return Acceso(110 + k) && UnValore(t_.ValoriSomma[k], 0, 280); }
    // Distance 0 never occurs, so the distances are looked for from 1.
    bool VigeDistanza(int k) const {
        return Acceso(114 + k) && UnValore(t_.ValoriDistanza[k], 1, Massimo());
    }
    bool VigeCasella(int k) const {
        return Acceso(118 + k) && UnValore(t_.ValoriCasella[k], 0, Massimo());
    }
    bool VigeBaricentro(int k) const {
        return Acceso(124 + k) && UnValore(t_.ValoriBaricentro[k], 0, Massimo());
    }
    bool VigeDecineUnita(int k) const {
        return Acceso(128 + k) && UnValore(t_.ValoriDecineUnita[k], 0, 70);
    }
    bool VigeNumeroCifre() const { return Acceso(110) && UnValore(t_.ValoriNumeroCifre, 0, 10); }
    bool VigePresenzaCifra(int d) const {
        return Acceso(131 + d) && UnValore(t_.ValoriPresenzaCifra[d], 0, 7);
    }
    bool VigeDiffSomme(int k) const {
        return Acceso(108 + k) && UnValore(t_.ValoriDiffSomme[k], 0, 43);
    }
    bool VigeDistTraNumeri(int k) const {
        return Acceso(144 + k) && UnValore(t_.ValoriDistTraNumeri[k], 0, Massimo());
    }

    // The recovery levels a column is judged on: those that some recovery cell of a test in
    // force carries (the cells with state 2, the recovery ranges with a maximum), and the level
    // sums up to the highest one with a member level.
    void LivelliInUso() {
        // Levels outside 1 to 40 are ignored, so a hit recorded at level 0 is never judged by
        // Verdetto.
        auto usa = [&](int64_t livello) {
            if (livello >= 1 && livello <= 40) livelloInUso_[static_cast<size_t>(livello)] = true;
        };
        // For tables with a level for each cell: only the cells in state 2 bring their level into
        // use, whether or not any column ever reaches them.
        auto celle = [&](const auto& stati, const auto& livelli, int da, int a) {
            for (int v = da; v <= a; ++v)
                if (stati[v] == 2) usa(livelli[v]);
        };
        // For tables where one level serves the whole slot: a single recovery cell anywhere in the
        // row is enough to bring it into use.
        auto slot = [&](int s, bool vige, bool recupero) {
            if (vige && recupero) usa(t_.LivelloCondiz[s]);
        };
        if (VigeFiltri())
            for (int f = 1; f <= in_.NumColonneFiltro; ++f) {
                bool qualcuno = false;
                for (int x = 1; x <= in_.NumeroMassimo; ++x)
                    qualcuno = qualcuno || in_.NumeriFiltro(f, x) == 1;
                // Stops at the first filter column without numbers, as Prove does. Levels of later
                // filter columns would otherwise be judged although no test could ever add a hit
                // to them.
                if (!qualcuno) break;
                for (int v = 0; v <= 6; ++v) {
                    // Each filter column has 14 levels in one row: cells 0 to 6 for the points and
                    // cells 7 to 13 for the longest run, hence the 7 added in the second case.
                    if (in_.PuntiFiltro(f, v) == 2) usa(in_.LivelliFiltro(f, v));
                    if (in_.ConsecutiviFiltro(f, v) == 2) usa(in_.LivelliFiltro(f, 7 + v));
                }
            }
        for (int s = 1; s <= 11; ++s)
            if (VigeSchema(s)) celle(t_.ValoriConteggio[50 + s], t_.LivelliConteggio[50 + s], 0, 6);
        for (int c = 1; c <= 64; ++c)
            if (VigeConteggio(c)) celle(t_.ValoriConteggio[c], t_.LivelliConteggio[c], 0, 6);
        for (int k = 0; k <= 11; ++k)
            if (VigeCifraPosizione(k))
                celle(t_.ValoriCifraPosizione[k], t_.LivelliCifraPosizione[k], 0, 9);
        if (VigeDecUniDiff()) celle(t_.ValoriDecUniDiff, t_.LivelliDecUniDiff, 0, 12);
        if (VigeNumeroCifre()) celle(t_.ValoriNumeroCifre, t_.LivelliNumeroCifre, 0, 10);
        for (int d = 0; d <= 9; ++d)
            if (VigePresenzaCifra(d))
                celle(t_.ValoriPresenzaCifra[d], t_.LivelliPresenzaCifra[d], 0, 7);
        if (VigonoRitardiVari())
            for (int r = 0; r <= 5; ++r)
                if (t_.IntervalliRitardiVari[r][8].Grezzo() > 0) usa(t_.LivelliRitardiVari[r]);
        if (VigeRitardoAmbi())
            for (int r = 0; r <= 15; ++r)
                if (t_.IntervalliAmbo[r][8] > 0) usa(t_.LivelliRitardoAmbo[r]);
        if (VigePicchetto())
            for (int f = 1; f <= std::min<int>(t_.NumFiltriPicchetto, 50); ++f)
                for (int r = 1; r <= 5; ++r)
                    if (t_.IntervalliPicchetto[f][r][4] > 0) usa(t_.LivelliPicchetto[f][r]);
        for (int k = 0; k <= 7; ++k)
            slot(100 + k, VigeResto(k), UnRecupero(t_.ValoriResti[k], 0, 10));
        for (int k = 0; k <= 1; ++k)
            slot(108 + k, VigeDiffSomme(k), UnRecupero(t_.ValoriDiffSomme[k], 0, 43));
        for (int k = 1; k <= 4; ++k)
            slot(110 + k, VigeSomma(k), UnRecupero(t_.ValoriSomma[k], 0, 280));
        for (int k = 1; k <= 4; ++k)
            slot(114 + k, VigeDistanza(k), UnRecupero(t_.ValoriDistanza[k], 1, Massimo()));
        for (int k = 1; k <= 6; ++k)
            slot(118 + k, VigeCasella(k), UnRecupero(t_.ValoriCasella[k], 0, Massimo()));
        for (int k = 1; k <= 3; ++k)
            slot(124 + k, VigeBaricentro(k), UnRecupero(t_.ValoriBaricentro[k], 0, Massimo()));
        for (int k = 0; k <= 2; ++k)
            slot(128 + k, VigeDecineUnita(k), UnRecupero(t_.ValoriDecineUnita[k], 0, 70));
        slot(141, VigeAmbata(), UnRecupero(t_.ValoriAmbata, 0, 300));
        for (int k = 1; k <= 15; ++k)
            slot(144 + k, VigeDistTraNumeri(k),
                 UnRecupero(t_.ValoriDistTraNumeri[k], 0, Massimo()));
        // g rises, so the last assignment leaves the highest sum that has a member level. With
        // members only in sums 2 and 5 the result is 5, and Verdetto then checks sums 1 to 5,
        // including those without members.
        for (int g = 0; g <= 40; ++g)
            for (int L = 1; L <= 40; ++L)
                if (t_.SommaLivelloMembri[L][g] == 1) sommaPiuAlta_ = g;
    }

    // Verdetto reads what Prove has just written, so the two cannot change places. Quadri uses no
    // accounts and comes last.
    bool Accetta(const std::array<int, 6>& c) { return Prove(c) && Verdetto() && Quadri(c); }

    // Every test of the conditions, in order, feeding the accounts; false at the first failure
    // that rejects.
    bool Prove(const std::array<int, 6>& c) {
        // The accounts are members and still hold the previous column's values; without this reset
        // its hits and errors would be judged as part of this one.
        recuperi_.fill(0);
        errori_.fill(0);
        punti_.fill(0);
        const int m = in_.NumeroMassimo;

        // Fixed numbers.
        if (in_.NumeriFissi > 0) {
            // The column must hold exactly as many numbers marked 2 as NumeriFissi says. With
            // three fixed numbers, a column containing two of them is refused here, before any
            // condition is tried.
            int fissi = 0;
            for (int x : c)
                fissi += in_.NumeriPronostico[x] == 2;
            if (fissi != in_.NumeriFissi) return false;
        }

        // Filter columns: those before the first one without numbers.
        if (VigeFiltri()) {
            // These count filter columns, not numbers: puntiUguali[3] is how many filter columns
            // the column hit with three numbers, and consecUguali does the same for the longest
            // runs.
            std::array<int, 7> puntiUguali{}, consecUguali{};
            for (int f = 1; f <= in_.NumColonneFiltro; ++f) {
                bool qualcuno = false;
                for (int x = 1; x <= m; ++x)
                    qualcuno = qualcuno || in_.NumeriFiltro(f, x) == 1;
                if (!qualcuno) break;
                int punti = 0, corsa = 0, piuLunga = 0, ultimo = 0;
                for (int x : c) {
                    if (in_.NumeriFiltro(f, x) != 1) continue;
                    ++punti;
                    ++corsa;
                    // A run means neighbours within the filter, not consecutive values. With
                    // filter 3, 8, 20, 31 and a column holding 3, 8 and 31, the run grows to 2 at
                    // 8, then falls back to 1 at 31 because 20 was skipped; the longest is 2.
                    for (int y = ultimo + 1; y < x; ++y)
                        if (in_.NumeriFiltro(f, y) == 1) corsa = 1;
                    piuLunga = std::max(piuLunga, corsa);
                    ultimo = x;
                }
                ++puntiUguali[punti];
                ++consecUguali[piuLunga];
                // A row with no value at all sets no condition, so it is skipped. Once one cell is
                // filled, state 0 rejects the column directly, without passing through the links
                // as a failure in Registra may.
                bool righePunti = false, righeConsec = false;
                for (int v = 0; v <= 6; ++v) {
                    righePunti = righePunti || in_.PuntiFiltro(f, v) != 0;
                    righeConsec = righeConsec || in_.ConsecutiviFiltro(f, v) != 0;
                }
                if (righePunti) {
                    const int s = in_.PuntiFiltro(f, punti);
                    if (s == 0) return false;
                    if (s == 2) ++recuperi_[in_.LivelliFiltro(f, punti)];
                }
                if (righeConsec) {
                    const int s = in_.ConsecutiviFiltro(f, piuLunga);
                    if (s == 0) return false;
                    if (s == 2) ++recuperi_[in_.LivelliFiltro(f, 7 + piuLunga)];
                }
            }
            // A maximum other than 11111 puts every limit in force, the minima too.
            bool limiti = false;
            for (int v = 0; v <= 6; ++v)
                limiti =
                    limiti || in_.PuntiUgualiMax[v] != 11111 || in_.ConsecUgualiMax[v] != 11111;
            // Checked after the loop, since the tallies are complete only then. Cell 0 counts too:
            // filter columns without a single hit are held to the limits for zero points and zero
            // runs.
            if (limiti)
                for (int v = 0; v <= 6; ++v)
                    if (puntiUguali[v] < in_.PuntiUgualiMin[v] ||
                        puntiUguali[v] > in_.PuntiUgualiMax[v] ||
                        consecUguali[v] < in_.ConsecUgualiMin[v] ||
                        consecUguali[v] > in_.ConsecUgualiMax[v])
                        return false;
        }

        // Even/odd schemes.
        for (int s = 1; s <= 11; ++s) {
            if (!VigeSchema(s)) continue;
            // Counts the positions whose parity agrees with the pattern, where 1 stands for even;
            // the pattern's cells count from 1. Pattern 1 0 1 0 1 0 against 2, 3, 4, 5, 6, 8
            // agrees in five places, so cell 5 of the row decides.
            int accordo = 0;
            for (int p = 0; p < 6; ++p)
                accordo += t_.SchemiPariDispari[s][p + 1] == (Pari(c[p]) ? 1 : 0);
            if (!Registra(50 + s, accordo, t_.ValoriConteggio[50 + s][accordo],
                          t_.LivelliConteggio[50 + s][accordo]))
                return false;
        }

        int somma = 0, sommaPari = 0, sommaDispari = 0, ritardi = 0, pari = 0;
        for (int x : c) {
            somma += x;
            (Pari(x) ? sommaPari : sommaDispari) += x;
            pari += Pari(x);
            ritardi += in_.RitardoAttuale[x];
        }
        // Cell 0 is a filler, so that the index k fits both the table row and the slot 110 + k.
        // The fourth value adds up the current delays instead of the numbers.
        const int sommePerRiga[5] = {0, somma, sommaPari, sommaDispari, ritardi};
        for (int k = 1; k <= 4; ++k)
            if (VigeSomma(k) &&
                !PerSlot(110 + k, sommePerRiga[k], Cella(t_.ValoriSomma[k], sommePerRiga[k])))
                return false;

        int minima = 99, massima = 0;
        for (int p = 1; p < 6; ++p) {
            minima = std::min(minima, c[p] - c[p - 1]);
            massima = std::max(massima, c[p] - c[p - 1]);
        }
        const int estrema = c[5] - c[0];
        // The mean of the five gaps is the whole span divided by 5. From 1 to 49 that is 48 / 5 =
        // 9.6, giving 10. A division by 5 never ends in exactly one half, so rounding has no ties
        // to settle.
        const int media = static_cast<int>(std::lround(estrema / 5.0));
        const int distanze[5] = {0, estrema, minima, massima, media};
        for (int k = 1; k <= 4; ++k)
            if (VigeDistanza(k) &&
                !PerSlot(114 + k, distanze[k], Cella(t_.ValoriDistanza[k], distanze[k])))
                return false;
        for (int k = 1; k <= 6; ++k)
            if (VigeCasella(k) && !PerSlot(118 + k, c[k - 1], Cella(t_.ValoriCasella[k], c[k - 1])))
                return false;
        int coppia = 0;
        for (int a = 0; a < 6; ++a)
            for (int b = a + 1; b < 6; ++b) {
                // Numbers the 15 pairs from 1, as (1,2), (1,3) and so on up to (5,6). It must rise
                // for pairs without a condition too, or the later pairs would read the wrong row
                // and slot.
                ++coppia;
                const int v = c[b] - c[a];
                if (VigeDistTraNumeri(coppia) &&
                    !PerSlot(144 + coppia, v, Cella(t_.ValoriDistTraNumeri[coppia], v)))
                    return false;
            }
        // Integer division drops the remainder, and a column without even or without odd numbers
        // gets 0 for that mean, which also avoids dividing by zero. For 1 to 6 the values are 21 /
        // 6 = 3, 12 / 3 = 4 and 9 / 3 = 3.
        const int baricentri[4] = {0, somma / 6, pari ? sommaPari / pari : 0,
                                   pari < 6 ? sommaDispari / (6 - pari) : 0};
        for (int k = 1; k <= 3; ++k)
            if (VigeBaricentro(k) &&
                !PerSlot(124 + k, baricentri[k], Cella(t_.ValoriBaricentro[k], baricentri[k])))
                return false;

        std::array<int, 10> presenze{};
        int decine = 0, unita = 0;
        for (int x : c) {
            // A number below 10 counts as one digit, without a leading zero: 7 adds one 7 and no
            // 0, while 11 adds two 1s.
            if (x < 10)
                ++presenze[x];
            else {
                ++presenze[x / 10];
                ++presenze[x % 10];
            }
            decine += x / 10;
            unita += x % 10;
        }
        const int decUni[3] = {decine, unita, decine + unita};
        for (int k = 0; k <= 2; ++k)
            if (VigeDecineUnita(k) &&
                !PerSlot(128 + k, decUni[k], Cella(t_.ValoriDecineUnita[k], decUni[k])))
                return false;
        if (VigeNumeroCifre()) {
            int diverse = 0;
            for (int d = 0; d <= 9; ++d)
                diverse += presenze[d] > 0;
            if (!Registra(110, diverse, Cella(t_.ValoriNumeroCifre, diverse),
                          Cella(t_.LivelliNumeroCifre, diverse)))
                return false;
        }
        for (int d = 0; d <= 9; ++d)
            if (VigePresenzaCifra(d) &&
                !Registra(131 + d, presenze[d], Cella(t_.ValoriPresenzaCifra[d], presenze[d]),
                          Cella(t_.LivelliPresenzaCifra[d], presenze[d])))
                return false;
        {
            // Adds the outer, middle and inner pairs and compares the three sums. For 1, 5, 9, 20,
            // 33, 40 they are 41, 38 and 29, the differences 3, 12 and 9, so the smallest is 3 and
            // the largest 12.
            const int s1 = c[0] + c[5], s2 = c[1] + c[4], s3 = c[2] + c[3];
            const int d[3] = {std::abs(s1 - s2), std::abs(s1 - s3), std::abs(s2 - s3)};
            const int diff[2] = {std::min({d[0], d[1], d[2]}), std::max({d[0], d[1], d[2]})};
            for (int k = 0; k <= 1; ++k)
                if (VigeDiffSomme(k) &&
                    !PerSlot(108 + k, diff[k], Cella(t_.ValoriDiffSomme[k], diff[k])))
                    return false;
        }

        // Count codes measured on the parities of the six positions.
        int P[7];
        // Parities are kept from position 1, with 1 for even, so the measures below can use the
        // position numbers directly.
        for (int p = 1; p <= 6; ++p)
            P[p] = Pari(c[p - 1]) ? 1 : 0;
        for (int codice = 1; codice <= 33; ++codice) {
            // The codes left out, 5 to 8, 12 to 14, 19 and 20, depend on the gaps between numbers
            // and not on parity; AltriConteggi measures them.
            const bool misurato = codice <= 4 || (codice >= 9 && codice <= 11) ||
                                  (codice >= 15 && codice <= 18) || codice >= 21;
            if (!misurato || !VigeConteggio(codice)) continue;
            const int v = MisuraParita(codice, P);
            if (!Registra(codice, v, t_.ValoriConteggio[codice][v], t_.LivelliConteggio[codice][v]))
                return false;
        }

        return AltriConteggi(c, P, somma, presenze);
    }

    // The AND/OR boards, board by board in ascending order.
    bool Quadri(const std::array<int, 6>& c) const {
        // An active board of logic 1 must pass, or the column is refused at once. Boards of logic
        // 0 are only counted when they pass, and the count is looked up at the end.
        int esito = 0, oppure = 0;
        for (int k = 1; k <= 20; ++k) {
            if (in_.QuadroAttivo[k] != 1) continue;
            if (in_.LogicaQuadro[k] == 0) ++oppure;
        }
        for (int k = 1; k <= 20; ++k) {
            if (in_.QuadroAttivo[k] != 1) continue;
            int colpiti = 0, punti = 0;
            for (int i = 1; i <= in_.ColonneQuadro[k]; ++i) {
                int comuni = 0;
                // The board's filter is a flat table with rows of NumeroMassimo + 1 cells, rows
                // and numbers both counted from 1. In the game of 49, row 2 and number 7 give cell
                // 2 * 50 + 7 = 107.
                for (int x : c)
                    comuni +=
                        in_.QuadriFiltro[k][static_cast<size_t>(i * (in_.NumeroMassimo + 1) + x)] ==
                        1;
                // A row of the board is hit when the number of common values is one that its own
                // table marks, so zero in common can be a hit as well. The points add up over all
                // rows, hit or not.
                colpiti += in_.PresenzeQuadro[k][i][comuni] == 1;
                punti += comuni;
            }
            const bool passa = in_.IndovinateMin[k] <= colpiti && colpiti <= in_.IndovinateMax[k] &&
                               in_.PuntiTraMin[k] <= punti && punti <= in_.PuntiTraMax[k];
            if (in_.LogicaQuadro[k] == 1 && !passa) return false;
            if (in_.LogicaQuadro[k] == 0 && passa) ++esito;
        }
        // Without any board of logic 0 there is nothing to look up. Otherwise, if two of three
        // such boards pass, cell 2 decides; cell 0 decides when none passes.
        return oppure == 0 || in_.QuadriOrAmmessi[esito] == 1;
    }

    // The count codes measured on gaps, runs, digits, winning columns and the forecast's
    // neighbours, and the remainder, digit, delay and weighted-sum tests.
    bool AltriConteggi(const std::array<int, 6>& c, const int P[7], int somma,
                       const std::array<int, 10>& presenze) {
        int d[7] = {};
        for (int p = 2; p <= 6; ++p)
            d[p] = c[p - 1] - c[p - 2];
        int misure[65];
        // -1 marks a code that is not measured here, and the loop over the codes skips it. A 0
        // could not serve, as it is a proper result for many codes.
        std::fill(std::begin(misure), std::end(misure), -1);
        int coppie = 0, ponti = 0, prevCoppia = 0, prevPonte = 0, t3 = 0, t4 = 0, uno = 0, due = 0,
            pari = 0;
        for (int p = 2; p <= 6; ++p) {
            uno += d[p] == 1;
            due += d[p] == 2;
            // A pair that has just been counted blocks the next gap, so pairs do not overlap,
            // while t3 and t4 count overlapping groups. For 1, 2, 3, 4, 10, 12 the gaps of 1 are
            // three, the pairs two, the triples two and the fours one.
            const int coppia = d[p] == 1 && prevCoppia == 0;
            const int ponte = d[p] == 2 && prevPonte == 0;
            coppie += coppia;
            ponti += ponte;
            prevCoppia = coppia;
            prevPonte = ponte;
            if (p >= 3 && c[p - 1] - c[p - 3] == 2) ++t3;
            if (p >= 4 && c[p - 1] - c[p - 4] == 3) ++t4;
            pari += d[p] % 2 == 0;
        }
        // Counts different gap sizes: a gap is new if no earlier one equals it. Gaps 1, 1, 1, 6, 2
        // give 3.
        int diverse = 0;
        for (int p = 2; p <= 6; ++p) {
            bool nuova = true;
            for (int q = 2; q < p; ++q)
                nuova = nuova && d[q] != d[p];
            diverse += nuova;
        }
        misure[5] = t4;
        misure[6] = t3;
        misure[7] = uno;
        misure[8] = coppie;
        misure[12] = diverse;
        misure[13] = due;
        misure[14] = ponti;
        misure[19] = pari;
        misure[20] = 5 - pari;
        // Maximal runs of consecutive numbers.
        std::vector<int> corse;
        int corsa = 1;
        for (int p = 2; p <= 6; ++p) {
            if (d[p] == 1)
                ++corsa;
            else {
                corse.push_back(corsa);
                corsa = 1;
            }
        }
        // The loop closes a run only when it meets a wider gap, so the last one is added here.
        // Single numbers are runs of length 1, and the lengths always add up to 6.
        corse.push_back(corsa);
        // Codes 38 to 41 count the runs of exactly 1 to 4 numbers. For 1, 2, 3, 10, 20, 21 the
        // runs are 3, 1 and 2, so the first three codes give 1 each and the fourth 0.
        for (int L = 1; L <= 4; ++L)
            misure[37 + L] = static_cast<int>(std::count(corse.begin(), corse.end(), L));
        int inCorse = 0, lunga = 1;
        for (int r : corse) {
            if (r >= 2) inCorse += r;
            lunga = std::max(lunga, r);
        }
        // Without consecutive numbers the value is 1, not 0. For runs of 3, 1 and 2 it is 5, the
        // single number being left out.
        misure[63] = inCorse > 0 ? inCorse : 1;
        misure[64] = lunga;
        Vortice(P, misure[34], misure[35]);
        int inverso[7];
        for (int p = 1; p <= 6; ++p)
            inverso[7 - p] = P[p];
        int v;
        Vortice(inverso, v, misure[37]);
        // The second walk ran on the mirrored column, where position v corresponds to 7 - v in the
        // real one. The number of legs needs no such conversion.
        misure[36] = 7 - v;
        std::array<bool, 10> decine{}, unita{};
        for (int x : c) {
            decine[x / 10] = true;
            unita[x % 10] = true;
        }
        misure[45] = static_cast<int>(std::count(decine.begin(), decine.end(), true));
        misure[62] = static_cast<int>(std::count(unita.begin(), unita.end(), true));
        const auto& u = t_.NumeriUltimeUscite;
        misure[46] = misure[47] = 0;
        for (int x : c) {
            misure[46] += u[x] > 0;
            // A number counts once if the value just below or just above it is marked, even when
            // both are. The number's own mark does not matter here.
            misure[47] += u[x - 1] > 0 ? 1 : u[x + 1] > 0 ? 1 : 0;
        }
        // Neighbours in the forecast.
        std::vector<int> ordine;
        for (int x = 1; x <= in_.NumeroMassimo; ++x)
            if (in_.NumeriPronostico[x] >= 1) ordine.push_back(x);
        auto rango = [&](int x) {
            return static_cast<int>(std::find(ordine.begin(), ordine.end(), x) - ordine.begin());
        };
        for (int lunghezza = 2; lunghezza <= 4; ++lunghezza) {
            int k = 0;
            for (int inizio = 0; inizio + lunghezza <= 6; ++inizio) {
                bool vicine = true;
                // Neighbours are numbers next to each other in the forecast, not in value: in a
                // forecast of 3, 8, 20 the numbers 3 and 8 are neighbours. Windows overlap, so
                // three in a row count as two groups of two.
                for (int j = 1; j < lunghezza; ++j)
                    vicine = vicine && rango(c[inizio + j]) == rango(c[inizio]) + j;
                k += vicine;
            }
            // Groups of two go to code 50, of three to 49 and of four to 48.
            misure[52 - lunghezza] = k;
        }
        for (int codice = 5; codice <= 64; ++codice) {
            if (misure[codice] < 0 || (codice >= 21 && codice <= 33) || !VigeConteggio(codice))
                continue;
            if (!Registra(codice, misure[codice], t_.ValoriConteggio[codice][misure[codice]],
                          t_.LivelliConteggio[codice][misure[codice]]))
                return false;
        }
        // Remainders of the sum.
        for (int k = 0; k <= 7; ++k)
            if (VigeResto(k) &&
                !PerSlot(100 + k, somma % (k + 2), t_.ValoriResti[k][somma % (k + 2)]))
                return false;
        // Digits by position.
        for (int s = 0; s <= 11; ++s) {
            if (!VigeCifraPosizione(s)) continue;
            // Two slots for each position, tens then units: s = 3 is the units digit of the second
            // number. A number below 10 has tens digit 0 here, unlike in the digit counts of
            // Prove.
            const int x = c[s / 2];
            const int cifra = s % 2 == 0 ? x / 10 : x % 10;
            if (!Registra(88 + s, cifra, t_.ValoriCifraPosizione[s][cifra],
                          t_.LivelliCifraPosizione[s][cifra]))
                return false;
        }
        if (VigeDecUniDiff()) {
            // The number of different tens plus the number of different units, both already
            // counted above; six different ones of each give the highest value, 12.
            const int v2 = misure[45] + misure[62];
            if (!Registra(79, v2, Cella(t_.ValoriDecUniDiff, v2), Cella(t_.LivelliDecUniDiff, v2)))
                return false;
        }
        (void)presenze;
        if (VigeAmbata()) {
            int s2 = 0;
            for (int x : c)
                s2 += in_.RitardoAmbata[x];
            // A sum above 300 lies outside the table and counts as a failed test, which a link may
            // still absorb.
            if (!Registra(141, s2, s2 <= 300 ? t_.ValoriAmbata[s2] : 0, t_.LivelloCondiz[141]))
                return false;
        }
        if (VigonoRitardiVari())
            for (int r = 0; r <= 5; ++r) {
                // The limits and the measures are compared as raw integers, each measure being
                // converted before it is added, so no floating-point sum takes part. A failure
                // rejects the column directly, without giving a link the chance to absorb it.
                int64_t s2 = 0;
                for (int x : c)
                    s2 += Currency::DaDouble(in_.MisureRitardiVari[r][x])->Grezzo();
                std::array<int64_t, 9> limiti{};
                for (int a = 1; a <= 8; ++a)
                    limiti[a] = t_.IntervalliRitardiVari[r][a].Grezzo();
                if (!Intervalli(limiti, s2, t_.LivelliRitardiVari[r])) return false;
            }
        if (VigePicchetto())
            for (int f = 1; f <= t_.NumFiltriPicchetto; ++f) {
                int64_t s2 = 0;
                // Only the column's numbers that the filter marks add weight, and weight table 0
                // means 100 times the number. With 3 and 10 marked and both in the column, the sum
                // is 1,300.
                for (int x : c)
                    if (t_.FiltriPicchetto[f][x] == 1)
                        s2 += t_.TabellaPicchetto[f] == 0
                                  ? 100 * x
                                  : t_.PesiNumeri[t_.TabellaPicchetto[f]][x];
                bool passa = false;
                for (int r = 1; r <= 5; ++r)
                    passa = passa || (t_.IntervalliPicchetto[f][r][2] > 0 &&
                                      t_.IntervalliPicchetto[f][r][1] <= s2 &&
                                      s2 <= t_.IntervalliPicchetto[f][r][2]);
                // Recovery ranges are tried only when none of the allowed ranges fits, and the
                // first that fits ends the search, so one filter adds at most one hit. A filter
                // without any range in force refuses the column.
                for (int r = 1; r <= 5 && !passa; ++r)
                    if (t_.IntervalliPicchetto[f][r][4] > 0 &&
                        t_.IntervalliPicchetto[f][r][3] <= s2 &&
                        s2 <= t_.IntervalliPicchetto[f][r][4]) {
                        ++recuperi_[t_.LivelliPicchetto[f][r]];
                        passa = true;
                    }
                if (!passa) return false;
            }
        if (VigeRitardoAmbi()) {
            std::array<int64_t, 16> ritardi{};
            int q = 0;
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b) {
                    // The pairs come in the same order as the pair distances, smaller number
                    // first, and fill cells 1 to 15. Cell 0 collects their total, so row 0 of the
                    // ranges judges the whole column.
                    ritardi[++q] = in_.RitardoAmbi[c[a]][c[b]];
                    ritardi[0] += ritardi[q];
                }
            for (int r = 0; r <= 15; ++r) {
                std::array<int64_t, 9> limiti{};
                for (int a = 1; a <= 8; ++a)
                    limiti[a] = t_.IntervalliAmbo[r][a];
                if (!Intervalli(limiti, ritardi[r], t_.LivelliRitardoAmbo[r])) return false;
            }
        }
        return true;
    }

    // A row of three allowed ranges and a recovery range, each in force when its maximum is
    // above 0.
    bool Intervalli(const std::array<int64_t, 9>& l, int64_t v, int livello) {
        // Odd cells hold a range's minimum and the next cell its maximum. With an allowed range of
        // 10 to 20 and a recovery range of 30 to 40, 15 passes, 35 passes with a hit and 25 is
        // refused.
        bool inVigore = false;
        for (int a = 1; a <= 5; a += 2) {
            if (l[a + 1] <= 0) continue;
            inVigore = true;
            if (l[a] <= v && v <= l[a + 1]) return true;
        }
        if (l[8] > 0) {
            if (l[7] <= v && v <= l[8]) {
                if (livello >= 0 && livello <= 40) ++recuperi_[livello];
                return true;
            }
            return false;
        }
        // Reached when no range fitted and there is no recovery range. A row with nothing in force
        // accepts every value; one with an allowed range has just been missed.
        return !inVigore;
    }

    // The parity walk, step by step as it is defined.
    static void Vortice(const int P[7], int& posizione, int& bracci) {
        // Marker a moves right from position 1 and b moves left from beyond position 6, taking
        // turns. A marker walks until it finds the parity of the other, which starts the other's
        // leg. For six even numbers the walk ends at position 4 after 5 legs; for even and odd
        // alternating from an even first, at 4 after 3.
        int a = 1, b = 7, sa = 1, sb = 7, r = 0, m = 0, v = 0;
        // b starts at 7, where there is no parity to read, so the bounds must be checked before
        // the comparison.
        auto concordi = [&] { return b <= 6 && a <= 6 && P[a] == P[b]; };
        // Enters past the start of a leg, so the first movement of b is not counted in m.
        goto destra;
    sinistraInizio:
        r = 0;
        sa = a;
        ++m;
    sinistra:
        ++a;
        ++r;
        v = a;
        if (a == b) goto incontroSinistra;
        if (concordi()) goto destraInizio;
        goto sinistra;
    destraInizio:
        sb = b;
        r = 0;
        ++m;
    destra:
        --b;
        ++r;
        v = b;
        if (a == b) goto incontroDestra;
        if (concordi()) goto sinistraInizio;
        goto destra;
    incontroDestra:
        // The markers have met, so b goes back to where its leg began. If it met a on its first
        // step, no position lies between them and the walk ends; otherwise a moves one step inward
        // and b sets out again, which guarantees an end.
        b = sb;
        if (r == 1) goto fine;
        ++a;
        goto destraInizio;
    incontroSinistra:
        a = sa;
        if (r == 1) goto fine;
        --b;
        goto sinistraInizio;
    fine:
        // v is the last position stepped on, which is the meeting point and not the place the
        // marker was returned to.
        posizione = v;
        bracci = m;
    }

    bool PerSlot(int slot, int v, int cella) {
        return Registra(slot, v, cella, t_.LivelloCondiz[slot]);
    }

    // Every parity count measure by its definition, position by position.
    int MisuraParita(int codice, const int P[7]) const {
        auto gruppoPiuLungo = [&](int parita) {
            int meglio = 0, corsa = 0;
            for (int p = 1; p <= 6; ++p) {
                corsa = P[p] == parita ? corsa + 1 : 0;
                meglio = std::max(meglio, corsa);
            }
            return meglio;
        };
        // With -1 every change of parity counts, with 1 only a change to even and with 0 only a
        // change to odd.
        auto cambi = [&](int verso) {
            int k = 0;
            for (int p = 2; p <= 6; ++p)
                k += P[p] != P[p - 1] && (verso < 0 || P[p] == verso);
            return k;
        };
        // Counts the groups of equal parity whose length is even or odd, as asked. Position 7
        // serves only to close the last group. Parities 1 1 0 1 1 1 form groups of 2, 1 and 3: one
        // even, two odd.
        auto gruppi = [&](bool lunghezzaPari) {
            int k = 0, inizio = 1;
            for (int p = 2; p <= 7; ++p)
                if (p == 7 || P[p] != P[p - 1]) {
                    const int lunghezza = p - inizio;
                    k += (lunghezza % 2 == 0) == lunghezzaPari;
                    inizio = p;
                }
            return k;
        };
        // dirette compares positions that mirror each other, inverse those three places apart. The
        // pair 2 and 5 belongs to both, so code 9 counts it twice. Parities 1 1 0 0 1 1 give 3 and
        // 1, together 4.
        const int dirette = (P[1] == P[6]) + (P[2] == P[5]) + (P[3] == P[4]);
        const int inverse = (P[1] == P[4]) + (P[2] == P[5]) + (P[3] == P[6]);
        int pari = 0;
        for (int p = 1; p <= 6; ++p)
            pari += P[p];
        switch (codice) {
        case 1:
            return pari;
        case 2:
            return gruppoPiuLungo(1);
        case 3:
            return 6 - pari;
        case 4:
            return gruppoPiuLungo(0);
        case 9:
            return dirette + inverse;
        case 10:
            return dirette;
        case 11:
            return inverse;
        case 15:
            return cambi(-1);
        case 16:
            return cambi(1);
        case 17:
            return cambi(0);
        case 18: {
            // The longest stretch of alternating parity, measured in changes: 1 0 1 1 0 1 has two
            // changes, a break and two more, so the result is 2.
            int meglio = 0, corsa = 0;
            for (int p = 2; p <= 6; ++p) {
                corsa = P[p] != P[p - 1] ? corsa + 1 : 0;
                meglio = std::max(meglio, corsa);
            }
            return meglio;
        }
        case 21:
            return gruppi(true);
        case 22:
            return gruppi(false);
        default: {
            // Codes 23 to 33 use sequences 1 to 11, whose cell 0 holds the length and where a 2
            // accepts either parity. Overlapping places all count: the sequence 1 2 fits 1 1 0 1 0
            // 0 at positions 1, 2 and 4, giving 3.
            const int s = codice - 22;
            const int L = t_.SchemiSequele[s][0];
            // A length outside 1 to 6 cannot be laid over six positions, so the measure is 0 and
            // cell 0 of the code's row decides.
            if (L < 1 || L > 6) return 0;
            int k = 0;
            for (int inizio = 1; inizio + L - 1 <= 6; ++inizio) {
                bool ok = true;
                for (int q = 1; q <= L; ++q) {
                    const int cella = t_.SchemiSequele[s][q];
                    ok = ok && (cella == 2 || cella == P[inizio + q - 1]);
                }
                k += ok;
            }
            return k;
        }
        }
    }

    bool Verdetto() const {
        // A level that no test in force can feed is skipped; with a minimum above 0 it would
        // otherwise refuse every column.
        for (int L = 1; L <= 40; ++L)
            if (livelloInUso_[static_cast<size_t>(L)] &&
                (recuperi_[L] < t_.LivelloMin[L] || recuperi_[L] > t_.LivelloMax[L]))
                return false;
        for (int g = 1; g <= 40; ++g) {
            bool membri = false;
            int totale = 0;
            for (int L = 1; L <= 40; ++L)
                if (t_.SommaLivelloMembri[L][g] == 1) {
                    membri = true;
                    totale += recuperi_[L];
                }
            // Sums up to the highest one with members are checked, including those in between that
            // have none: their total is 0, so a minimum above 0 refuses the column. Sums above
            // that are ignored.
            if (g <= sommaPiuAlta_ &&
                (totale < t_.SommaLivelloMin[g] || totale > t_.SommaLivelloMax[g]))
                return false;
            (void)membri;
        }
        bool link = false;
        for (int k = 1; k <= 15; ++k)
            link = link || t_.LinkUsato[k] == 1;
        if (link) {
            int errori = 0, sbagliati = 0;
            for (int k = 1; k <= 15; ++k) {
                if (t_.LinkUsato[k] != 1) continue;
                const int e = errori_[k], da = t_.ErroriLink[0][k], a = t_.ErroriLink[1][k];
                // A link is wrong when its errors fall outside its range, and it then adds the
                // distance from the nearer limit. With a range of 1 to 3, five errors add 2 and
                // none adds 1, so too few errors count against the column as well.
                if (e < da || e > a) {
                    ++sbagliati;
                    errori += e < da ? da - e : e - a;
                }
            }
            // Two limits apply: the distances added over all links, and how many links are wrong.
            // Both have a minimum, so a column without any wrong link can be refused.
            if (errori < t_.ErroriTotaliMin || errori > t_.ErroriTotaliMax) return false;
            if (sbagliati < t_.LinkSbagliatiMin || sbagliati > t_.LinkSbagliatiMax) return false;
        }
        bool quadri = false;
        for (int b = 1; b <= 15; ++b)
            quadri = quadri || t_.QuadroPuntiUsato[b] == 1;
        if (quadri) {
            // For boards only the number of wrong ones is judged, not how far their points lie
            // outside the range.
            int sbagliati = 0;
            for (int b = 1; b <= 15; ++b)
                if (t_.QuadroPuntiUsato[b] == 1 &&
                    (punti_[b] < t_.PuntiIndovinati[0][b] || punti_[b] > t_.PuntiIndovinati[1][b]))
                    ++sbagliati;
            if (sbagliati < t_.QuadriSbagliatiMin || sbagliati > t_.QuadriSbagliatiMax)
                return false;
        }
        return true;
    }

    const IngressoSviluppo& in_;
    TabelleCondizioni t_;
    bool linkInUso_ = false;
    bool quadriPuntiInUso_ = false;
    // Set once by LivelliInUso on construction and not changed afterwards, unlike the three
    // accounts below, which Prove refills for each column.
    std::array<bool, 41> livelloInUso_{};
    int sommaPiuAlta_ = 0;
    std::array<int, 41> recuperi_{};
    std::array<int, 16> errori_{};
    std::array<int, 16> punti_{};
};

} // namespace numelio::test
