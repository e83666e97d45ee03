/*
 * Builds an IngressoSviluppo from a seed for the comparison tests. Ingresso starts from
 * IngressoVuoto and draws in a fixed order: delays, forecast, condition families, levels, then a
 * link and a point board over the slots that the families noted in slotInUso. AltriGruppi comes
 * last, as it extends that link and board, and draws from a generator of its own. Any draw added,
 * dropped or moved on g_ changes all that follows for the same seed, so new material that must
 * leave existing sets alone belongs on altri_.
 */
#pragma once
// Random condition sets for the tests that compare the engine with something else: a forecast
// of 8 to 16 numbers (up to two fixed) and one to five families of conditions drawn from every
// kind there is (value sets, counts, patterns, sequences, ranges, weighted sums, filter columns
// with their equal-score limits, AND/OR boards), each cell mostly allowed, some not, a few
// recoveries; recovery levels with limits and level sums; now and then up to three links and
// two point boards over some of the conditions drawn. The same seed gives the same set.

#include "common/Currency.h"
#include "engine/Motore.h"
#include "engine/RiferimentoSviluppo.h"

#include <cstdlib>
#include <random>
#include <vector>

namespace numelio::test {

class CondizioniACaso {
public:
    // The exclusive or with a nonzero constant gives the second generator a different seed from
    // the first, whatever seme is.
    explicit CondizioniACaso(uint32_t seme) : g_(seme), altri_(seme ^ 0x9E3779B9u) {}

    // Both ends are included: Tra(3, 5) takes a remainder of 0 to 2 and gives 3, 4 or 5. The upper
    // end must not be below the lower, since a equal to da - 1 would divide by zero. The output of
    // mt19937 is fixed by the standard, so the values don't depend on the library, as those of
    // std::uniform_int_distribution may.
    int Tra(int da, int a) {
        return da + static_cast<int>(g_() % static_cast<uint32_t>(a - da + 1));
    }
    // 0 gives false and 100 gives true in every case, but a draw is used up all the same.
    bool Probabile(int percento) { return Tra(1, 100) <= percento; }
    // A cell: mostly allowed, some not, a few recoveries.
    uint8_t CellaACaso() {
        // 1 to 65 give an allowed cell, 66 to 90 a forbidden one and 91 to 100 a recovery, so 65,
        // 25 and 10 in a hundred.
        const int r = Tra(1, 100);
        return r <= 65 ? 1 : r <= 90 ? 0 : 2;
    }
    // A template because the tables differ in type. The end a is filled too, so the row needs at
    // least a + 1 cells. One draw is made per cell.
    template <class Riga> void RigaACaso(Riga& riga, int da, int a) {
        for (int v = da; v <= a; ++v)
            riga[v] = CellaACaso();
    }

    // Each call goes on from where the generators stand, so a second call on the same object gives
    // another set; to repeat a set, build the object again.
    IngressoSviluppo Ingresso() {
        IngressoSviluppo in = IngressoVuoto();
        for (int x = 1; x <= 49; ++x)
            in.RitardoAttuale[x] = Tra(0, 60);

        // The forecast: 8 to 16 numbers, up to two of them fixed.
        const int quanti = Tra(8, 16);
        // A narrow or a wide spread, so that both neighbours and far numbers occur.
        const int alto = Probabile(50) ? 49 : Tra(quanti, 30);
        int messi = 0;
        // Ends because alto is at least quanti. With both at 16 the forecast is simply 1 to 16; a
        // number drawn twice is not counted again.
        while (messi < quanti) {
            const int x = Tra(1, alto);
            if (in.NumeriPronostico[x] == 0) {
                in.NumeriPronostico[x] = 1;
                ++messi;
            }
        }
        const int fissi = Probabile(25) ? Tra(1, 2) : 0;
        for (int k = 0; k < fissi;) {
            const int x = Tra(1, alto);
            // The value 1 means in the forecast and not yet fixed, so a fixed number is not taken
            // twice. With at least 8 numbers and at most 2 to fix, a candidate is always left.
            if (in.NumeriPronostico[x] == 1) {
                in.NumeriPronostico[x] = 2;
                ++k;
            }
        }
        in.NumeriFissi = fissi;

        TabelleCondizioni& t = in.Condizioni;
        // The slots lit through accendi, which alone can become members of links and point boards.
        // Delays, pair delays, weighted sums, filter columns and AND/OR boards don't pass through
        // it and so stay out. A slot can stand here twice if its family is drawn again.
        std::vector<int> slotInUso;
        auto accendi = [&](int slot) {
            // About one slot in twelve is left off but is still noted, so links and boards also
            // get members that are not in force.
            t.AttivazioneCondiz[slot] = Probabile(92) ? 1 : 0;
            t.LivelloCondiz[slot] = Probabile(50) ? Tra(1, 3) : 0;
            slotInUso.push_back(slot);
        };
        // The families are drawn with repetition, so fewer kinds than famiglie may be present; a
        // second draw of the same row writes over the first.
        const int famiglie = Tra(1, 5);
        for (int k = 0; k < famiglie; ++k) {
            // The families have slots of their own, for instance 111 to 114 for the sums and 115
            // to 118 for the distances, so two different ones don't switch each other off.
            switch (Tra(0, 20)) {
            case 0: { // sums
                const int r = Tra(1, 4);
                accendi(110 + r);
                const int centro = r == 4 ? Tra(60, 240) : Tra(40, 200);
                const bool senzaRecuperi = Probabile(40); // the engine then tests it as a mask
                for (int v = 0; v <= 280; ++v) {
                    // The width is drawn anew for each sum, which gives the band ragged edges: up
                    // to 19 from the centre a cell is drawn in every case, from 80 on it is 0, and
                    // in between it varies.
                    const uint8_t cella = std::abs(v - centro) < Tra(20, 80) ? CellaACaso() : 0;
                    // The recovery is turned into an allowed cell after the draw, so the flag does
                    // not change how many numbers the generator uses.
                    t.ValoriSomma[r][v] = senzaRecuperi && cella == 2 ? 1 : cella;
                }
                break;
            }
            case 1: { // distances
                const int r = Tra(1, 4);
                accendi(114 + r);
                RigaACaso(t.ValoriDistanza[r], 0, 90);
                break;
            }
            case 2: { // box positions
                const int r = Tra(1, 6);
                accendi(118 + r);
                RigaACaso(t.ValoriCasella[r], 0, 90);
                break;
            }
            case 3: { // barycentres
                const int r = Tra(1, 3);
                accendi(124 + r);
                RigaACaso(t.ValoriBaricentro[r], 0, 90);
                break;
            }
            case 4: { // tens and units
                const int r = Tra(0, 2);
                accendi(128 + r);
                RigaACaso(t.ValoriDecineUnita[r], 0, 70);
                break;
            }
            case 5: { // number of digits and digit presence
                if (Probabile(50)) {
                    accendi(110);
                    RigaACaso(t.ValoriNumeroCifre, 0, 10);
                    for (int v = 0; v <= 10; ++v)
                        t.LivelliNumeroCifre[v] = Tra(0, 3);
                } else {
                    const int d = Tra(0, 9);
                    accendi(131 + d);
                    RigaACaso(t.ValoriPresenzaCifra[d], 0, 7);
                    for (int v = 0; v <= 7; ++v)
                        t.LivelliPresenzaCifra[d][v] = Tra(0, 3);
                }
                break;
            }
            case 6: { // differences of sums
                const int r = Tra(0, 1);
                accendi(108 + r);
                RigaACaso(t.ValoriDiffSomme[r], 0, 45);
                break;
            }
            case 7: { // distances between numbers
                const int q = Tra(1, 15);
                accendi(144 + q);
                RigaACaso(t.ValoriDistTraNumeri[q], 0, 90);
                break;
            }
            case 8: { // even/odd schemes
                const int s = Tra(1, 11);
                // Slots 51 to 61 also index ValoriConteggio and LivelliConteggio. The code lists
                // of the next two count families leave these numbers out and share none with each
                // other, so no family overwrites another's counts.
                accendi(50 + s);
                for (int p = 1; p <= 6; ++p)
                    t.SchemiPariDispari[s][p] = static_cast<uint8_t>(Tra(0, 2));
                RigaACaso(t.ValoriConteggio[50 + s], 0, 6);
                for (int v = 0; v <= 6; ++v)
                    t.LivelliConteggio[50 + s][v] = Tra(0, 3);
                break;
            }
            case 9: { // parity count codes, sequences included
                static const int codici[] = {1,  2,  3,  4,  9,  10, 11, 15, 16,
                                             17, 18, 21, 22, 23, 24, 25, 30, 33};
                const int codice = codici[Tra(0, static_cast<int>(std::size(codici)) - 1)];
                accendi(codice);
                RigaACaso(t.ValoriConteggio[codice], 0, 6);
                for (int v = 0; v <= 6; ++v)
                    t.LivelliConteggio[codice][v] = Tra(0, 3);
                // The codes from 23 up also need a sequence scheme, at the code less 22: 23 uses
                // scheme 1 and 33 scheme 11.
                if (codice >= 23) {
                    const int s = codice - 22;
                    const int L = Tra(0, 4);
                    // Cell 0 holds the length, the next L cells a draw from 0 to 2, and the rest
                    // 3. A length of 2 thus gives 2, two drawn values and four times 3; a length
                    // of 0 gives six times 3.
                    t.SchemiSequele[s][0] = static_cast<uint8_t>(L);
                    for (int q = 1; q <= 6; ++q)
                        t.SchemiSequele[s][q] = static_cast<uint8_t>(q <= L ? Tra(0, 2) : 3);
                }
                break;
            }
            case 12: { // count codes of gaps, runs, vortices, digits, winning columns, neighbours
                static const int codici[] = {5,  6,  7,  8,  12, 13, 14, 19, 20, 34, 35, 36, 37,
                                             38, 39, 40, 41, 45, 46, 47, 48, 49, 50, 62, 63, 64};
                const int codice = codici[Tra(0, static_cast<int>(std::size(codici)) - 1)];
                accendi(codice);
                RigaACaso(t.ValoriConteggio[codice], 0, 6);
                for (int v = 0; v <= 6; ++v)
                    t.LivelliConteggio[codice][v] = Tra(0, 3);
                // This k hides the counter of the families, which goes on undisturbed. Numbers can
                // repeat, so the draws may mark fewer numbers than they are.
                for (int k = Tra(0, 12); k > 0; --k) {
                    const int x = Tra(1, 49);
                    // The table is indexed by the number and holds the number itself, not a flag.
                    t.NumeriUltimeUscite[x] = x;
                }
                break;
            }
            case 13: { // remainders
                const int r = Tra(0, 7);
                accendi(100 + r);
                RigaACaso(t.ValoriResti[r], 0, 10);
                break;
            }
            case 14: { // digits by position
                const int d = Tra(0, 11);
                accendi(88 + d);
                RigaACaso(t.ValoriCifraPosizione[d], 0, 10);
                for (int v = 0; v <= 9; ++v)
                    t.LivelliCifraPosizione[d][v] = static_cast<int16_t>(Tra(0, 3));
                break;
            }
            case 15: // decades and units
                accendi(79);
                RigaACaso(t.ValoriDecUniDiff, 0, 12);
                for (int v = 0; v <= 12; ++v)
                    t.LivelliDecUniDiff[v] = static_cast<uint8_t>(Tra(0, 3));
                break;
            case 16: { // ambata sum
                accendi(141);
                // Only cells less than 70 from the centre are drawn; with the centre at 280 they
                // are 211 to 300, where the loop ends.
                const int centro = Tra(60, 280);
                for (int v = 0; v <= 300; ++v)
                    t.ValoriAmbata[v] = std::abs(v - centro) < 70 ? CellaACaso() : 0;
                break;
            }
            case 17: { // various delays
                t.AttivazioneCondiz[78] = Probabile(92) ? 1 : 0;
                const int r = Tra(0, 5);
                // Everything passed to DaGrezzo is multiplied by 10000. In whole units, a centre
                // of 200 puts the first interval within 120 to 280 and the outer one, cells 7 and
                // 8, at 50 to 350, so the outer one contains the first.
                const int64_t centro = Tra(100, 300) * int64_t{10000};
                t.IntervalliRitardiVari[r][1] =
                    Currency::DaGrezzo(centro - Tra(0, 80) * int64_t{10000});
                t.IntervalliRitardiVari[r][2] =
                    Currency::DaGrezzo(centro + Tra(0, 80) * int64_t{10000});
                if (Probabile(50)) {
                    t.IntervalliRitardiVari[r][7] =
                        Currency::DaGrezzo(centro - 150 * int64_t{10000});
                    t.IntervalliRitardiVari[r][8] =
                        Currency::DaGrezzo(centro + 150 * int64_t{10000});
                    t.LivelliRitardiVari[r] = Tra(0, 3);
                }
                break;
            }
            case 18: { // pair delays
                t.AttivazioneCondiz[142] = Probabile(92) ? 1 : 0;
                const int r = Tra(0, 15);
                // Row 0 works on a larger scale than rows 1 to 15, hence its own centre and width.
                const int centro = r == 0 ? Tra(1000, 3500) : Tra(50, 250);
                const int largo = r == 0 ? 800 : 80;
                t.IntervalliAmbo[r][1] = centro - Tra(0, largo);
                t.IntervalliAmbo[r][2] = centro + Tra(0, largo);
                if (Probabile(50)) {
                    // The second interval starts where the first can end at most. For a row from 1
                    // up with centre 100, the first lies within 20 to 180, the second is 180 to
                    // 260 and the outer one below, -60 to 340, holds both.
                    t.IntervalliAmbo[r][3] = centro + largo;
                    t.IntervalliAmbo[r][4] = centro + 2 * largo;
                }
                if (Probabile(50)) {
                    t.IntervalliAmbo[r][7] = centro - 2 * largo;
                    t.IntervalliAmbo[r][8] = centro + 3 * largo;
                    t.LivelliRitardoAmbo[r] = Tra(0, 3);
                }
                break;
            }
            case 19: { // weighted sums
                t.AttivazioneCondiz[143] = Probabile(92) ? 1 : 0;
                t.NumFiltriPicchetto = static_cast<uint8_t>(Tra(1, 3));
                for (int x = 1; x <= 49; ++x)
                    t.PesiNumeri[2][x] = Tra(0, 500);
                for (int f = 1; f <= t.NumFiltriPicchetto; ++f) {
                    t.TabellaPicchetto[f] = static_cast<uint8_t>(Probabile(50) ? 0 : 2);
                    // The draws may repeat a number, so a filter can hold fewer than five. The
                    // loop hides the counter of the families here too.
                    for (int k = Tra(5, 25); k > 0; --k)
                        t.FiltriPicchetto[f][Tra(1, 49)] = 1;
                    const int centro = Tra(0, 8000);
                    t.IntervalliPicchetto[f][1][1] = centro - Tra(0, 4000);
                    t.IntervalliPicchetto[f][1][2] = centro + Tra(0, 4000);
                    if (Probabile(50)) {
                        // Starts at 0 and ends at least 4000 above the first interval, whose upper
                        // end is at most centro + 4000.
                        t.IntervalliPicchetto[f][2][3] = 0;
                        t.IntervalliPicchetto[f][2][4] = centro + 8000;
                        t.LivelliPicchetto[f][2] = static_cast<uint8_t>(Tra(0, 3));
                    }
                }
                break;
            }
            case 20: // AND/OR boards
                QuadriACaso(in);
                break;
            // Also takes the draws 10 and 11, which have no case of their own, so filter columns
            // come up twice as often as any other family.
            default: // filter columns
                FiltriACaso(in);
                break;
            }
        }

        // Recovery levels and level sums.
        for (int L = 1; L <= 3; ++L) {
            // Minimum and maximum are drawn apart, so a level may get 1 as its minimum and 0 as
            // its maximum. The 100 leaves the level without a practical limit.
            t.LivelloMin[L] = Probabile(30) ? Tra(0, 1) : 0;
            t.LivelloMax[L] = Probabile(40) ? Tra(0, 2) : 100;
        }
        if (Probabile(20)) {
            // Level sum 1 adds up levels 1 and 2 and allows a total of 0 up to the maximum drawn
            // below.
            t.SommaLivelloMembri[1][1] = 1;
            t.SommaLivelloMembri[2][1] = 1;
            t.SommaLivelloMin[1] = 0;
            t.SommaLivelloMax[1] = Tra(0, 2);
        }
        // A link or a point board over some of the conditions in force; now and then its
        // members are left behind by a link or board no longer in use, as a saved system may
        // hold them, and then count for nothing.
        if (!slotInUso.empty() && Probabile(30)) {
            t.LinkUsato[1] = Probabile(80) ? 1 : 0;
            for (int s : slotInUso)
                if (Probabile(70)) {
                    // Members of this link all get position 1, whereas AltriGruppi writes the slot
                    // number.
                    t.LinkCondiz[s] = 1;
                    t.PosizioneLink[1][s] = 1;
                }
            t.ErroriLink[0][1] = static_cast<int16_t>(Tra(0, 1));
            t.ErroriLink[1][1] = static_cast<int16_t>(Tra(0, 2));
            t.ErroriTotaliMin = 0;
            t.ErroriTotaliMax = Tra(0, 2);
            t.LinkSbagliatiMin = 0;
            t.LinkSbagliatiMax = Tra(0, 1);
        }
        if (!slotInUso.empty() && Probabile(25)) {
            // The board may be number 2 with number 1 unused; AltriGruppi then adds no second one.
            const int b = Tra(1, 2);
            t.QuadroPuntiUsato[b] = Probabile(80) ? 1 : 0;
            for (int s : slotInUso)
                if (Probabile(70)) {
                    t.PuntiCondiz[s] = 1;
                    t.PosizionePunti[b][s] = 1;
                }
            // The lower limit goes up to 100 and the upper one starts there, so the range is not
            // empty.
            t.PuntiIndovinati[0][b] = static_cast<int16_t>(Tra(0, 100));
            t.PuntiIndovinati[1][b] = static_cast<int16_t>(Tra(100, 400));
            t.QuadriSbagliatiMin = 0;
            t.QuadriSbagliatiMax = Tra(0, 1);
        }
        // Must follow the link and the board above, whose use flags and limits it reads and
        // raises.
        AltriGruppi(t, slotInUso);
        return in;
    }

private:
    // Now and then a second and a third link and a second point board over the conditions in
    // force, drawn apart so that the sets above stay as they are: a slot may stand in two links
    // (its LinkCondiz is the highest link that holds it) or in two boards.
    void AltriGruppi(TabelleCondizioni& t, const std::vector<int>& slotInUso) {
        // Does the same as Tra on altri_; a call to Tra or Probabile in this method would advance
        // g_ instead.
        auto tra = [this](int da, int a) {
            return da + static_cast<int>(altri_() % static_cast<uint32_t>(a - da + 1));
        };
        if (slotInUso.empty()) return;
        if (t.LinkUsato[1] == 1 && tra(1, 100) <= 40) {
            const int ultimo = tra(2, 3);
            // Links are written in ascending order, so the highest one stays in LinkCondiz while
            // the positions keep them all. Slot 111 in links 1 and 3 ends with LinkCondiz 3,
            // position 1 in link 1 and position 111 in link 3.
            for (int k = 2; k <= ultimo; ++k) {
                t.LinkUsato[k] = tra(1, 100) <= 85 ? 1 : 0;
                for (int s : slotInUso)
                    if (tra(1, 100) <= 35) {
                        t.LinkCondiz[s] = static_cast<uint8_t>(k);
                        // The position is not 0, because the slots passed to accendi start at 1.
                        t.PosizioneLink[k][s] = static_cast<int16_t>(s);
                    }
                t.ErroriLink[0][k] = static_cast<int16_t>(tra(0, 1));
                t.ErroriLink[1][k] = static_cast<int16_t>(tra(0, 3));
            }
            t.ErroriTotaliMax += tra(0, 1);
            t.LinkSbagliatiMax += tra(0, 1);
        }
        int primo = 0;
        for (int b = 1; b <= 2; ++b)
            if (t.QuadroPuntiUsato[b] == 1) primo = b;
        // True only if board 1 is in use and board 2 is not, as the loop keeps the last board
        // found in use.
        if (primo == 1 && tra(1, 100) <= 40) {
            t.QuadroPuntiUsato[2] = 1;
            for (int s : slotInUso)
                if (tra(1, 100) <= 50) {
                    // One flag serves both boards; which of them holds the slot is told by
                    // PosizionePunti alone.
                    t.PuntiCondiz[s] = 1;
                    t.PosizionePunti[2][s] = static_cast<int16_t>(s);
                }
            t.PuntiIndovinati[0][2] = static_cast<int16_t>(tra(0, 100));
            t.PuntiIndovinati[1][2] = static_cast<int16_t>(tra(100, 400));
            t.QuadriSbagliatiMax += tra(0, 1);
        }
    }

    void QuadriACaso(IngressoSviluppo& in) {
        for (int k = Tra(1, 3); k > 0; --k) {
            const int b = Tra(1, 20);
            in.QuadroAttivo[b] = 1;
            in.LogicaQuadro[b] = static_cast<uint8_t>(Tra(0, 1));
            const int colonne = Tra(0, 6);
            in.ColonneQuadro[b] = colonne;
            // One flat table with 50 cells per column, where number x of column i is at i * 50 +
            // x; row 0 and cell 0 are left empty. With two columns there are 150 cells, and number
            // 49 of the second is the last, 149. A board drawn twice is cleared here first, and
            // one with no columns still gets 50 zeros.
            in.QuadriFiltro[b].assign(static_cast<size_t>(colonne + 1) * 50, 0);
            for (int i = 1; i <= colonne; ++i) {
                for (int m = Tra(4, 15); m > 0; --m)
                    in.QuadriFiltro[b][static_cast<size_t>(i * 50 + Tra(1, 49))] = 1;
                for (int p = 0; p <= 6; ++p)
                    in.PresenzeQuadro[b][i][p] = static_cast<uint8_t>(Tra(0, 1));
            }
            in.IndovinateMin[b] = Tra(0, 2);
            in.IndovinateMax[b] = Probabile(50) ? 10000 : Tra(1, 6);
            in.PuntiTraMin[b] = Probabile(70) ? 0 : Tra(1, 4);
            in.PuntiTraMax[b] = Probabile(70) ? 10000 : Tra(2, 12);
        }
        // Covers the counts 0 to 20, as there can be up to 20 boards; each count is allowed or not
        // with even odds.
        for (int m = 0; m <= 20; ++m)
            in.QuadriOrAmmessi[m] = static_cast<uint8_t>(Tra(0, 1));
    }

    void FiltriACaso(IngressoSviluppo& in) {
        in.Condizioni.AttivazioneCondiz[0] = Probabile(92) ? 1 : 0;
        const int quanti = Tra(1, 5);
        in.NumColonneFiltro = quanti;
        // One row more than there are filter columns, because they are numbered from 1.
        in.NumeriFiltro.Ridimensiona(static_cast<size_t>(quanti) + 1, 91);
        in.PuntiFiltro.Ridimensiona(static_cast<size_t>(quanti) + 1, 7);
        in.ConsecutiviFiltro.Ridimensiona(static_cast<size_t>(quanti) + 1, 7);
        in.LivelliFiltro.Ridimensiona(static_cast<size_t>(quanti) + 1, 14);
        for (int f = 1; f <= quanti; ++f) {
            // The first filter column is not left empty by this draw, so at least one column has
            // numbers.
            const bool vuota = f > 1 && Probabile(10);
            if (!vuota)
                for (int k = Tra(3, 12); k > 0; --k)
                    in.NumeriFiltro(f, Tra(1, 49)) = 1;
            if (Probabile(80))
                for (int v = 0; v <= 6; ++v)
                    in.PuntiFiltro(f, v) = CellaACaso();
            if (Probabile(50))
                for (int v = 0; v <= 6; ++v)
                    in.ConsecutiviFiltro(f, v) = CellaACaso();
            for (int v = 0; v <= 13; ++v)
                in.LivelliFiltro(f, v) = Tra(0, 3);
        }
        // Since C++17 the right side of an assignment is evaluated first, so here the limit is
        // drawn before the index. Splitting these lines the other way round would change the sets.
        if (Probabile(25)) in.PuntiUgualiMax[Tra(0, 6)] = Tra(0, 2);
        if (Probabile(15)) in.ConsecUgualiMax[Tra(0, 6)] = Tra(0, 2);
        if (Probabile(15)) in.PuntiUgualiMin[Tra(0, 6)] = Tra(1, 2);
        if (Probabile(10)) in.ConsecUgualiMin[Tra(0, 6)] = Tra(1, 2);
    }

    std::mt19937 g_;
    // Used by AltriGruppi alone, so its draws don't move g_.
    std::mt19937 altri_;
};

} // namespace numelio::test
