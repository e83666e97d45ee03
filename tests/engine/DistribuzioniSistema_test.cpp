/*
 * Checks the tables that tally developed columns by their sums, gaps, digits, patterns and delays.
 * The first tests count single columns through a prepared context and compare cells with values
 * worked out by hand. The fixture tests then run the whole development, where tables come back in
 * the result and are copied into the program state, and check row totals or a separate recount.
 * The last test drives the reduction that follows a development. Throughout, rows 35 and 36 tell
 * the two counting paths apart: AggiornaDistribuzioni fills them, ContaDistribuzioni does not.
 */
#include "common/CartellaProgramma.h"
#include "common/Casuale.h"
#include "common/FileTesto.h"
#include "common/Messaggi.h"
#include "common/Nomi.h"
#include "common/StatoProgramma.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/LavoriStandard.h"
#include "engine/ListeCondizioni.h"
#include "engine/Motore.h"
#include "engine/SviluppaSistema.h"
#include "support/CartellaTemporanea.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace numelio {
namespace {

using Sei = std::array<uint8_t, 6>;

// The int64_t start value makes accumulate add in 64 bits; a plain 0 would sum the int32_t cells
// as int.
template <size_t N> int64_t Totale(const std::array<int32_t, N>& riga) {
    return std::accumulate(riga.begin(), riga.end(), int64_t{0});
}

// The row counted the column once, at v.
template <size_t N>::testing::AssertionResult UnaAl(const std::array<int32_t, N>& riga, int v) {
    // Counts are never negative here, so a total of 1 with a 1 at v means that the other cells are
    // 0. The value v must be a valid index of the row, because operator[] does not check it.
    if (Totale(riga) == 1 && riga[static_cast<size_t>(v)] == 1)
        return ::testing::AssertionSuccess();
    auto r = ::testing::AssertionFailure() << "atteso 1 al valore " << v << ", trovati:";
    for (size_t i = 0; i < N; ++i)
        if (riga[i] != 0) r << " [" << i << "]=" << riga[i];
    return r;
}

// Starts from empty tables, so a row that takes one value per column ends up with a single 1. The
// default context carries no forecast, patterns, delays or winning numbers.
DistribSistema Conta(const Sei& c, const ContestoDistribuzioni& x = {}) {
    DistribSistema d;
    ContaDistribuzioni(d, x, c);
    return d;
}

TEST(ContaDistribuzioni, WorkedColumn2_4_5_7_9_11) {
    const DistribSistema d = Conta({2, 4, 5, 7, 9, 11});
    // Pairs of row and expected value. Row 1 has the two even numbers and row 3 the four odd ones.
    // Row 7 has the one step of 1 (4 to 5), and row 13 the four steps of 2 (2-4, 5-7, 7-9, 9-11).
    const std::pair<int, int> conteggi[] = {
        {1, 2},  {2, 2},  {3, 4},  {4, 4},  {7, 1},  {8, 1},  {12, 2}, {13, 4}, {14, 3}, {15, 1},
        {21, 2}, {22, 0}, {23, 2}, {24, 1}, {27, 4}, {28, 1}, {34, 2}, {40, 6}, {41, 2}, {42, 2}};
    for (const auto& [riga, v] : conteggi)
        EXPECT_TRUE(UnaAl(d.DistribConteggi[static_cast<size_t>(riga)], v)) << "riga " << riga;
    // The whole sum is 2+4+5+7+9+11 = 38; the even numbers give 6 and the odd ones 32.
    EXPECT_TRUE(UnaAl(d.DistribSomme[0], 38));
    EXPECT_TRUE(UnaAl(d.DistribSomme[1], 6));
    EXPECT_TRUE(UnaAl(d.DistribSomme[2], 32));
    // Rows 12, 13 and 14 agree with truncated averages: 38/6 gives 6 for the whole column, 6/2
    // gives 3 for the even numbers and 32/4 gives 8 for the odd ones. Row 2 is 11 - 2 = 9, while
    // rows 3 and 1 match the smallest step, 1, and the largest, 2.
    const std::pair<int, int> valori[] = {{12, 6}, {13, 3}, {14, 8}, {10, 2},
                                          {2, 9},  {3, 1},  {1, 2}};
    for (const auto& [riga, v] : valori)
        EXPECT_TRUE(UnaAl(d.DistribValori[static_cast<size_t>(riga)], v)) << "riga " << riga;
    EXPECT_TRUE(UnaAl(d.DistribDiffSomme[0], 0));
    EXPECT_TRUE(UnaAl(d.DistribDiffSomme[1], 1));
    const int resti[] = {0, 2, 2, 3, 2, 3, 6, 2}; // divisors 2 to 9 of the sum 38
    for (int divisore = 2; divisore <= 9; ++divisore) {
        // Resti hands back a bare pointer to as many cells as the divisor, one for each possible
        // remainder, so UnaAl cannot be used and the total and the cell are checked apart.
        const int32_t* t = d.Resti(divisore);
        EXPECT_EQ(std::accumulate(t, t + divisore, 0), 1);
        EXPECT_EQ(t[resti[divisore - 2]], 1) << "diviso " << divisore;
    }
    // Row 10 is the number of different digits, here 1, 2, 4, 5, 7 and 9. Rows 0 to 9 count how
    // often a digit occurs: 11 gives two ones, and the missing tens of 2, 4, 5, 7 and 9 do not
    // count as zeros.
    EXPECT_TRUE(UnaAl(d.DistribCifre[10], 6));
    EXPECT_TRUE(UnaAl(d.DistribCifre[1], 2));
    EXPECT_TRUE(UnaAl(d.DistribCifre[0], 0));
    // Tens add up to 1, units to 2+4+5+7+9+1 = 28, and both together to 29.
    EXPECT_TRUE(UnaAl(d.DistribDecineUnita[0], 1));
    EXPECT_TRUE(UnaAl(d.DistribDecineUnita[1], 28));
    EXPECT_TRUE(UnaAl(d.DistribDecineUnita[2], 29));
    EXPECT_TRUE(UnaAl(d.DistribDecUniDiff, 8));
    // Tens and units of 2, 4, 5, 7, 9, 11 in turn.
    const int cifre[12] = {0, 2, 0, 4, 0, 5, 0, 7, 0, 9, 1, 1};
    // Even positions hold tens and odd ones units. Unlike the digit counts above, a missing ten is
    // counted here as 0.
    for (size_t j = 0; j < 12; ++j)
        EXPECT_TRUE(UnaAl(d.DistribCifraPosizione[j], cifre[j])) << "cifra " << j;
}

TEST(ContaDistribuzioni, WorkedColumn1_2_3_4_5_6) {
    const DistribSistema d = Conta({1, 2, 3, 4, 5, 6});
    const std::pair<int, int> conteggi[] = {
        {1, 3},  {2, 1},  {3, 3},  {5, 3},  {6, 4},  {7, 5},  {8, 3},  {9, 0},  {12, 1}, {15, 5},
        {16, 3}, {17, 2}, {18, 5}, {20, 5}, {21, 0}, {22, 6}, {23, 4}, {24, 3}, {25, 3}, {26, 3},
        {27, 0}, {28, 0}, {29, 0}, {30, 0}, {34, 1}, {40, 6}, {41, 6}, {42, 6}};
    for (const auto& [riga, v] : conteggi)
        EXPECT_TRUE(UnaAl(d.DistribConteggi[static_cast<size_t>(riga)], v)) << "riga " << riga;
    EXPECT_TRUE(UnaAl(d.DistribValori[2], 5));
    EXPECT_TRUE(UnaAl(d.DistribValori[3], 1));
    EXPECT_TRUE(UnaAl(d.DistribValori[10], 1));
    EXPECT_TRUE(UnaAl(d.DistribValori[12], 3));
    // Row 0 takes all six numbers of the column, so its total is 6 where the other counted rows
    // get 1.
    EXPECT_EQ(Totale(d.DistribValori[0]), 6);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(d.DistribValori[0][static_cast<size_t>(n)], 1);
    // Rows 31 to 33 are not filled on either path. Rows 35 and 36 belong to the winning numbers,
    // which ContaDistribuzioni leaves alone, so only row 34 of this stretch has a count.
    for (int riga = 31; riga <= 36; ++riga)
        if (riga != 34) {
            EXPECT_EQ(Totale(d.DistribConteggi[static_cast<size_t>(riga)]), 0);
        }
    EXPECT_EQ(Totale(d.DistribValori[11]), 0);
}

// The value measures of the worked columns: (table row, value) pairs each counted once.
TEST(ContaDistribuzioni, WorkedValueMeasures) {
    // Picks the table in which the row and value of an expectation are looked up. Being unscoped,
    // it prints as a number in the failure message, so Valori appears as 2.
    enum Tavola { Cifre, DecUni, Valori, Conteggi, DiffSomme };
    struct Atteso {
        Tavola tavola;
        int riga, valore;
    };
    struct Caso {
        Sei colonna;
        std::vector<Atteso> attesi;
    };
    const Caso casi[] = {
        {{1, 11, 22, 33, 44, 49},
         {{Cifre, 1, 3},
          {Cifre, 4, 3},
          {Cifre, 2, 2},
          {Cifre, 3, 2},
          {Cifre, 9, 1},
          {Cifre, 0, 0},
          {Cifre, 10, 5},
          {DecUni, 0, 14},
          {DecUni, 1, 20},
          {Valori, 13, 33},
          {Valori, 15, 10},
          {Valori, 29, 5}}},
        {{44, 45, 46, 47, 48, 49},
         {{DecUni, 0, 24},
          {DecUni, 1, 39},
          {DecUni, 2, 63},
          {Cifre, 4, 7},
          {DiffSomme, 0, 0},
          {DiffSomme, 1, 0},
          {Valori, 2, 5},
          {Valori, 10, 1}}},
        {{1, 2, 3, 47, 48, 49},
         {{Valori, 1, 44},
          {Valori, 2, 48},
          {Valori, 10, 10},
          {Valori, 12, 25},
          {Valori, 13, 25},
          {Valori, 14, 25}}},
        {{3, 5, 7, 9, 20, 40},
         {{Conteggi, 13, 3},
          {Conteggi, 14, 2},
          {Conteggi, 12, 3},
          {Conteggi, 19, 4},
          {Conteggi, 27, 6},
          {Conteggi, 41, 1},
          {Conteggi, 42, 1},
          {Conteggi, 34, 3}}},
        {{1, 2, 4, 5, 7, 8},
         {{Conteggi, 7, 3},
          {Conteggi, 8, 3},
          {Conteggi, 28, 3},
          {Conteggi, 41, 6},
          {Conteggi, 42, 2},
          {Conteggi, 11, 2},
          {Conteggi, 10, 0}}},
        {{9, 15, 26, 37, 40, 48}, {{Cifre, 10, 10}}},
        {{1, 3, 5, 7, 9, 11}, {{Valori, 13, 0}}}, // no even number: "Baricentro Pari" 0
    };
    for (const Caso& caso : casi) {
        // One count serves the whole list of expectations, so a failure in one table does not hide
        // the results of the others for the same column.
        const DistribSistema d = Conta(caso.colonna);
        for (const Atteso& a : caso.attesi) {
            const auto r = static_cast<size_t>(a.riga);
            ::testing::AssertionResult esito = ::testing::AssertionSuccess();
            switch (a.tavola) {
            case Cifre:
                esito = UnaAl(d.DistribCifre[r], a.valore);
                break;
            case DecUni:
                esito = UnaAl(d.DistribDecineUnita[r], a.valore);
                break;
            case Valori:
                esito = UnaAl(d.DistribValori[r], a.valore);
                break;
            case Conteggi:
                esito = UnaAl(d.DistribConteggi[r], a.valore);
                break;
            case DiffSomme:
                esito = UnaAl(d.DistribDiffSomme[r], a.valore);
                break;
            }
            // The casts to int matter: a uint8_t would be streamed as a character instead of a
            // number.
            EXPECT_TRUE(esito) << int(caso.colonna[0]) << ".." << int(caso.colonna[5]) << " tavola "
                               << a.tavola << " riga " << a.riga;
        }
    }
}

TEST(ContaDistribuzioni, ForecastNeighboursUseTheRanks) {
    TabelleCondizioni t;
    t.ImpostaSchemiIniziali();
    std::array<int32_t, 91> pronostico{};
    for (int n : {3, 8, 12, 20, 33, 41})
        pronostico[static_cast<size_t>(n)] = 1;
    ListeCondizioni l;
    const ContestoDistribuzioni x = PreparaContestoDistribuzioni(t, l, pronostico, 49, {}, {}, {});
    // Ranks rise from 6 in the order of the forecast, so 3 has rank 6 and 41, the sixth number,
    // has 11. Neighbours are judged on these ranks: the six forecast numbers make five adjacent
    // pairs in row 39, although no two of them are consecutive.
    EXPECT_EQ(x.OrdinePronostico[3], 6);
    EXPECT_EQ(x.OrdinePronostico[41], 11);
    const DistribSistema tutto = Conta({3, 8, 12, 20, 33, 41}, x);
    EXPECT_TRUE(UnaAl(tutto.DistribConteggi[37], 3));
    EXPECT_TRUE(UnaAl(tutto.DistribConteggi[38], 4));
    EXPECT_TRUE(UnaAl(tutto.DistribConteggi[39], 5));
    // Numbers outside the forecast (rank 0) are never next to its lowest number (rank 6).
    const DistribSistema fuori = Conta({1, 2, 4, 5, 6, 7}, x);
    EXPECT_TRUE(UnaAl(fuori.DistribConteggi[39], 0));
}

// A delay sum beyond its table is not counted, and every other table still counts the column
// (the "Somma Ritardi" of 282 used to end the tally of the column there).
TEST(ContaDistribuzioni, AValueBeyondItsTableLeavesTheOtherTablesCounting) {
    TabelleCondizioni t;
    t.ImpostaSchemiIniziali();
    // Slots 1 to 6 hold the positions of a pattern, with 1 for an even number, 0 for an odd one
    // and 2 for an open position. In a sequence, slot 0 holds the length, here 1, and 3 fills the
    // slots after its end.
    t.SchemiPariDispari[1] = {0, 1, 1, 1, 1, 1, 1};
    t.SchemiSequele[1] = {1, 1, 3, 3, 3, 3, 3};
    const ListeCondizioni l = PreparaCondizioni(t, 49, 0, ColonneFiltroInGioco{});
    const Sei c = {2, 4, 5, 7, 9, 11};
    std::array<int32_t, 91> attuale{}, ambata{};
    Tabella2<int32_t, 91, 91> ambi{};
    // The column's other delays are 0, so its sums come to exactly 282 and 301, one above the last
    // values those tables hold, 281 and 300.
    attuale[2] = 282;   // "Somma Ritardi" 282
    ambata[11] = 301;   // "Somma Ambata" 301
    ambi[2][4] = 5001;  // pair (1,2) beyond its row
    // Pair delays sit at [smaller number][larger number]. The numbers 9 and 11 are the fifth and
    // sixth of the column, which is pair row 15, and 5000 still fits there.
    ambi[9][11] = 5000; // pair (5,6) at the last value
    const ContestoDistribuzioni x =
        PreparaContestoDistribuzioni(t, l, {}, 49, attuale, ambata, ambi);
    const DistribSistema d = Conta(c, x);
    EXPECT_EQ(Totale(d.DistribSomme[3]), 0);
    EXPECT_EQ(Totale(d.DistribAmbata), 0);
    EXPECT_EQ(Totale(d.DistribAmbo[1]), 0);
    EXPECT_TRUE(UnaAl(d.DistribAmbo[15], 5000));
    // The 13 pairs between the first and the last have delay 0, and 0 is a value to be counted,
    // not a missing one.
    for (int m = 2; m <= 14; ++m)
        EXPECT_TRUE(UnaAl(d.DistribAmbo[static_cast<size_t>(m)], 0));
    // Everything after the sums still counts.
    EXPECT_TRUE(UnaAl(d.DistribSomme[0], 38));
    EXPECT_TRUE(UnaAl(d.DistribConteggi[1], 2));
    EXPECT_TRUE(UnaAl(d.DistribConteggi[22], 0));
    EXPECT_TRUE(UnaAl(d.DistribSchemi[1], 2));  // P P P P P P: positions 1 and 2
    EXPECT_TRUE(UnaAl(d.DistribSequele[1], 2)); // P: the two even numbers
}

// The patterns and sequences in force are walked one by one, each in its own row, wherever an
// undefined one stands before it.
TEST(ContaDistribuzioni, DefinedPatternsAndSequencesInTheirOwnRows) {
    TabelleCondizioni t;
    t.ImpostaSchemiIniziali();
    t.SchemiPariDispari[1] = {0, 1, 1, 1, 0, 0, 0}; // P P P D D D
    t.SchemiPariDispari[3] = {0, 0, 2, 2, 2, 2, 2}; // D - - - - -
    t.SchemiSequele[1] = {2, 1, 1, 3, 3, 3, 3};     // P P
    t.SchemiSequele[3] = {1, 0, 3, 3, 3, 3, 3};     // D
    const ListeCondizioni l = PreparaCondizioni(t, 49, 0, ColonneFiltroInGioco{});
    const ContestoDistribuzioni x = PreparaContestoDistribuzioni(t, l, {}, 49, {}, {}, {});
    // Only defined entries are counted here, yet each result stays under the number of its own
    // definition: the second pattern in force is tallied in row 3, not in row 2.
    EXPECT_EQ(x.NumSchemi, 2);
    EXPECT_EQ(x.NumSequele, 2);
    const DistribSistema d = Conta({2, 4, 6, 7, 9, 11}, x);
    // A pattern's value is the number of positions that agree: 2, 4, 6 are even and 7, 9, 11 odd,
    // so all 6 match. The pattern in row 3 wants an odd first number, finds 2 and scores 0.
    EXPECT_TRUE(UnaAl(d.DistribSchemi[1], 6));
    EXPECT_TRUE(UnaAl(d.DistribSchemi[3], 0));
    // Occurrences of a sequence may overlap: 2-4 and 4-6 both count for two evens in a row. The
    // single odd of row 3 is found three times, at 7, 9 and 11.
    EXPECT_TRUE(UnaAl(d.DistribSequele[1], 2));
    EXPECT_TRUE(UnaAl(d.DistribSequele[3], 3));
    for (size_t r : {size_t{2}, size_t{4}, size_t{11}}) {
        EXPECT_EQ(Totale(d.DistribSchemi[r]), 0) << r;
        EXPECT_EQ(Totale(d.DistribSequele[r]), 0) << r;
    }
    // Nothing defined: both tables stay empty.
    TabelleCondizioni vuote;
    vuote.ImpostaSchemiIniziali();
    const ContestoDistribuzioni y = PreparaContestoDistribuzioni(
        vuote, PreparaCondizioni(vuote, 49, 0, ColonneFiltroInGioco{}), {}, 49, {}, {}, {});
    const DistribSistema e = Conta({2, 4, 6, 7, 9, 11}, y);
    EXPECT_EQ(e.DistribSchemi, DistribSistema{}.DistribSchemi);
    EXPECT_EQ(e.DistribSequele, DistribSistema{}.DistribSequele);
}

TEST(ContaDistribuzioni, OnlyTheDevelopmentCountsTheWinningColumns) {
    ContestoDistribuzioni x;
    for (int n : {5, 9, 30})
        x.NumeriUltimeUscite[static_cast<size_t>(n)] = 1;
    const Sei c = {4, 5, 9, 20, 31, 40}; // 5 and 9 marked; 4 and 31 next to a marked one
    DistribSistema d;
    ContaDistribuzioni(d, x, c);
    EXPECT_EQ(Totale(d.DistribConteggi[35]), 0);
    EXPECT_EQ(Totale(d.DistribConteggi[36]), 0);
    DistribSistema m;
    // Same column and context, but through the development's path, which also fills row 35 (marked
    // numbers, 5 and 9) and row 36 (numbers with a marked neighbour, 4 beside 5 and 31 beside 30).
    AggiornaDistribuzioni(m, x, c);
    EXPECT_TRUE(UnaAl(m.DistribConteggi[35], 2));
    EXPECT_TRUE(UnaAl(m.DistribConteggi[36], 2));
    // With those two rows cleared the tables must be identical, which proves that the two
    // functions differ nowhere else for this column.
    m.DistribConteggi[35] = m.DistribConteggi[36] = {};
    EXPECT_TRUE(m == d);
}

TEST(AzzeraRisultatiCondizioni, EmptiesEveryTable) {
    StatoProgramma s;
    EXPECT_TRUE(s.DistribSistema == DistribSistema{});
    ContaDistribuzioni(s.DistribSistema, {}, Sei{1, 2, 3, 4, 5, 6});
    // Fills the highest delay of the last pair row, so that a reset that stops short of the
    // table's end is noticed.
    s.DistribSistema.DistribAmbo[15][5000] = 3;
    AzzeraRisultatiCondizioni(s);
    EXPECT_TRUE(s.DistribSistema == DistribSistema{});
}

// ---- the development's tally ----------------------------------------------------------------

class AvanzamentoProva : public AvanzamentoSviluppo {
public:
    // The question is counted before it is judged, so domande grows on each call. With
    // stopAllaDomanda at 2 the first answer is false and those after it true; at 0 the run is
    // never stopped.
    bool StopRichiesto() override { return ++domande >= stopAllaDomanda && stopAllaDomanda > 0; }
    int stopAllaDomanda = 0;
    int domande = 0;
};

class DistribuzioniMotore : public ::testing::Test {
protected:
    void SetUp() override {
        // The allocation and CapacitaColonne go together. A test may lower the capacity alone to
        // force columns into the working file, but raising it needs a new Alloca first.
        memoria.Alloca(5000);
        in.NumeroMassimo = 49;
        RiempiNumeroPari(in.NumeroPari);
        in.Condizioni.ImpostaSchemiIniziali();
        in.OpzioneGaranzia = 1;
        in.CapacitaColonne = 5000;
        in.PuntiUgualiMax.fill(11111);
        in.ConsecUgualiMax.fill(11111);
        in.FileLavoro = cartella / "zuv.zuv";
        in.OpzioniSviluppo = 1;
        for (int n = 1; n <= 90; ++n) {
            // These delays stay inside their tables for every possible column: at most 6 x 39 =
            // 234 against 281, 6 x 44 = 264 against 300, and 299 against 5000 for a pair.
            // VerificaTotali relies on this, since a value left out would make its row fall short.
            in.RitardoAttuale[static_cast<size_t>(n)] = (n * 7) % 40;
            in.RitardoAmbata[static_cast<size_t>(n)] = (n * 11) % 45;
            for (int m = n + 1; m <= 90; ++m)
                in.RitardoAmbi[static_cast<size_t>(n)][static_cast<size_t>(m)] = (n * m) % 300;
        }
        for (int n : {4, 13, 27})
            in.Condizioni.NumeriUltimeUscite[static_cast<size_t>(n)] = 1;
        // Pattern 2 and sequence 4 are the only ones defined, which is why the fixture's tests
        // pass {2} and {4} to VerificaTotali.
        in.Condizioni.SchemiPariDispari[2] = {0, 1, 0, 1, 0, 1, 0};
        in.Condizioni.SchemiSequele[4] = {3, 0, 2, 1, 3, 3, 3};
    }
    void Gioca(std::initializer_list<int> numeri) {
        for (int x : numeri)
            in.NumeriPronostico[static_cast<size_t>(x)] = 1;
    }
    // "Somma Totale" 100 to 160 only.
    void SoloSomme() {
        in.Condizioni.AttivazioneCondiz[111] = 1;
        for (int v = 100; v <= 160; ++v)
            in.Condizioni.ValoriSomma[1][static_cast<size_t>(v)] = 1;
    }
    RisultatoSviluppo Sviluppa() { return SviluppaColonne(in, memoria, avanzamento); }

    // The kept columns: the store, then the working file.
    std::vector<Sei> Tenute(const RisultatoSviluppo& r) {
        // Reads what the shared store and the working file hold now, so r must come from the
        // latest run. Store rows are numbered from 1.
        std::vector<Sei> v;
        for (int64_t k = 1; k <= r.contatori.ColonneInMemoria; ++k) {
            Sei c;
            std::copy(memoria.Riga(static_cast<int32_t>(k)),
                      memoria.Riga(static_cast<int32_t>(k)) + 6, c.begin());
            v.push_back(c);
        }
        if (auto f = LettoreTesto::Apri(in.FileLavoro)) {
            int64_t x = 0;
            Sei c;
            size_t i = 0;
            while (f->LeggiIntero(x)) {
                // The file is read as a plain run of integers, and each six of them make a column.
                // If it cannot be opened, only the columns in the store are returned.
                c[i++] = static_cast<uint8_t>(x);
                if (i == 6) {
                    v.push_back(c);
                    i = 0;
                }
            }
        }
        return v;
    }

    test::CartellaTemporanea cartella;
    MemoriaColonne memoria;
    IngressoSviluppo in;
    AvanzamentoProva avanzamento;
};

// Every counted row adds up to the number of tallied columns; the rows never counted stay 0.
// Rows 35 and 36 add up to the columns the development counted itself, `vincenti`.
void VerificaTotali(const DistribSistema& d, int64_t n, int64_t vincenti,
                    const std::vector<int>& schemi, const std::vector<int>& sequele) {
    for (size_t r = 1; r <= 42; ++r) {
        // Rows 35 and 36 have their own total because columns that reach the tables through a
        // reduction, or are taken over at the start, are tallied without them.
        const int64_t attese = r >= 31 && r <= 33 ? 0 : r == 35 || r == 36 ? vincenti : n;
        EXPECT_EQ(Totale(d.DistribConteggi[r]), attese) << "DistribConteggi riga " << r;
    }
    for (size_t r = 1; r <= 11; ++r) {
        // A pattern or sequence row adds up to n only if it is defined. Counts under an undefined
        // number would show here as a total other than 0.
        const bool s = std::find(schemi.begin(), schemi.end(), int(r)) != schemi.end();
        const bool q = std::find(sequele.begin(), sequele.end(), int(r)) != sequele.end();
        EXPECT_EQ(Totale(d.DistribSchemi[r]), s ? n : 0) << "DistribSchemi riga " << r;
        EXPECT_EQ(Totale(d.DistribSequele[r]), q ? n : 0) << "DistribSequele riga " << r;
    }
    EXPECT_EQ(Totale(d.DistribValori[0]), 6 * n);
    // Row 0 is checked apart because each column adds six numbers to it. Row 11 is not filled at
    // all.
    for (size_t r = 1; r <= 29; ++r)
        EXPECT_EQ(Totale(d.DistribValori[r]), r == 11 ? 0 : n) << "DistribValori riga " << r;
    for (size_t r = 0; r <= 3; ++r)
        EXPECT_EQ(Totale(d.DistribSomme[r]), n) << "DistribSomme riga " << r;
    for (int divisore = 2; divisore <= 9; ++divisore)
        EXPECT_EQ(std::accumulate(d.Resti(divisore), d.Resti(divisore) + divisore, int64_t{0}), n);
    for (size_t r = 0; r <= 1; ++r)
        EXPECT_EQ(Totale(d.DistribDiffSomme[r]), n);
    for (size_t r = 0; r <= 2; ++r)
        EXPECT_EQ(Totale(d.DistribDecineUnita[r]), n);
    EXPECT_EQ(Totale(d.DistribDecUniDiff), n);
    for (size_t r = 0; r <= 10; ++r)
        EXPECT_EQ(Totale(d.DistribCifre[r]), n);
    EXPECT_EQ(Totale(d.DistribAmbata), n);
    for (size_t r = 1; r <= 15; ++r)
        EXPECT_EQ(Totale(d.DistribAmbo[r]), n) << "DistribAmbo riga " << r;
    for (size_t j = 0; j < 12; ++j)
        EXPECT_EQ(Totale(d.DistribCifraPosizione[j]), n) << "DistribCifraPosizione " << j;
}

TEST_F(DistribuzioniMotore, EveryRowAddsUpToTheStoredColumns) {
    Gioca({2, 5, 9, 13, 18, 22, 27, 31, 36, 40, 44, 49});
    SoloSomme();
    // Twelve numbers give 924 columns, and the sum condition drops some of them. The two bounds
    // below make sure that the run both overflows the 300 places and filters, otherwise neither
    // case would be tested.
    in.CapacitaColonne = 300; // the rest goes to the working file, and is counted too
    in.Thread = 4;
    const RisultatoSviluppo r = Sviluppa();
    ASSERT_EQ(r.esito, EsitoSviluppo::Completato);
    ASSERT_TRUE(r.distribuzioni);
    const int64_t n = r.contatori.ColonneCondizionate;
    EXPECT_GT(n, 300);
    EXPECT_LT(n, 924);
    EXPECT_EQ(r.contatori.ColonneInFile, n - 300);
    VerificaTotali(*r.distribuzioni, n, n, {2}, {4});
    // The same tables from one thread, and from every stored column counted one by one.
    in.Thread = 1;
    const RisultatoSviluppo uno = Sviluppa();
    ASSERT_TRUE(uno.distribuzioni);
    EXPECT_TRUE(*uno.distribuzioni == *r.distribuzioni);
    // Built from the same conditions, forecast and delays as the run. With a different context the
    // recount would fill other cells and the comparison would mean nothing.
    const ContestoDistribuzioni x = PreparaContestoDistribuzioni(
        in.Condizioni, PreparaCondizioni(in.Condizioni, 49, 0, ColonneFiltroInGioco{}),
        in.NumeriPronostico, 49, in.RitardoAttuale, in.RitardoAmbata, in.RitardoAmbi);
    DistribSistema attese;
    for (const Sei& c : Tenute(uno))
        AggiornaDistribuzioni(attese, x, c);
    EXPECT_TRUE(attese == *r.distribuzioni);
}

// The workers' tally leaves out only the values beyond their tables, as ContaDistribuzioni does.
TEST_F(DistribuzioniMotore, AValueBeyondItsTableIsLeftOutOfThatRowOnly) {
    // Eight numbers give 28 columns. A given number is in C(7,5) = 21 of them, and 7 with 8 in
    // C(6,4) = 15. As the two largest, 7 and 8 always form pair (5,6), so just that pair row is
    // affected.
    Gioca({1, 2, 3, 4, 5, 6, 7, 8});
    in.RitardoAttuale[1] = 282;  // the 21 columns with 1: "Somma Ritardi" above 281
    in.RitardoAmbata[2] = 301;   // the 21 columns with 2: "Somma Ambata" above 300
    in.RitardoAmbi[7][8] = 5001; // the 15 columns with 7 and 8: pair (5,6) beyond its row
    in.Thread = 2;
    const RisultatoSviluppo r = Sviluppa();
    ASSERT_TRUE(r.distribuzioni);
    const DistribSistema& d = *r.distribuzioni;
    EXPECT_EQ(Totale(d.DistribSomme[3]), 28 - 21);
    EXPECT_EQ(Totale(d.DistribAmbata), 28 - 21);
    EXPECT_EQ(Totale(d.DistribAmbo[15]), 28 - 15);
    // The three short rows were checked above. In this copy they are replaced by full totals of
    // 28, so VerificaTotali can be used as it is to prove that the other rows lost nothing.
    DistribSistema resto = d;
    resto.DistribSomme[3] = {};
    resto.DistribAmbata = {};
    resto.DistribAmbo[15] = {};
    resto.DistribSomme[3][0] = 28;
    resto.DistribAmbata[0] = 28;
    resto.DistribAmbo[15][0] = 28;
    VerificaTotali(resto, 28, 28, {2}, {4});
}

TEST_F(DistribuzioniMotore, OptionOffCountsNothingAndTwoCountsAsOne) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    in.OpzioniSviluppo = 0;
    const RisultatoSviluppo spento = Sviluppa();
    // With the option off the result carries no tables at all, and applying it must still clear
    // the counts left in the state by the previous system.
    EXPECT_FALSE(spento.distribuzioni);
    StatoProgramma s;
    s.DistribSistema.DistribSomme[0][30] = 5; // a previous system's counts
    ApplicaRisultatoSviluppo(s, spento);
    EXPECT_TRUE(s.DistribSistema == DistribSistema{});

    in.OpzioniSviluppo = 1;
    const RisultatoSviluppo uno = Sviluppa();
    in.OpzioniSviluppo = 2;
    const RisultatoSviluppo due = Sviluppa();
    ASSERT_TRUE(uno.distribuzioni && due.distribuzioni);
    EXPECT_TRUE(*uno.distribuzioni == *due.distribuzioni);
    VerificaTotali(*due.distribuzioni, 210, 210, {2}, {4});
    ApplicaRisultatoSviluppo(s, due);
    EXPECT_TRUE(s.DistribSistema == *due.distribuzioni);
}

TEST_F(DistribuzioniMotore, AStoppedRunLeavesThemEmpty) {
    for (int n = 1; n <= 30; ++n) // C(30, 6) columns: one progress step
        in.NumeriPronostico[static_cast<size_t>(n)] = 1;
    avanzamento.stopAllaDomanda = 2; // at the first progress step
    in.Thread = 2;
    // C(30, 6) is 593775, so the store has to grow beyond the fixture's 5000 places, and the
    // capacity with it.
    memoria.Alloca(600000);
    in.CapacitaColonne = 600000;
    const RisultatoSviluppo r = Sviluppa();
    ASSERT_EQ(r.esito, EsitoSviluppo::Interrotto);
    // What the workers had tallied before the stop is not handed over, and applying the result
    // empties the state instead of leaving the old 9 in place.
    EXPECT_FALSE(r.distribuzioni);
    StatoProgramma s;
    s.DistribSistema.DistribConteggi[1][3] = 9;
    ApplicaRisultatoSviluppo(s, r);
    EXPECT_TRUE(s.DistribSistema == DistribSistema{});
}

TEST_F(DistribuzioniMotore, TheBatchReductionCountsItsKeptColumnsWithoutTheWinningColumns) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    in.OpzioneGaranzia = 3; // "4 punti" at full coverage
    const RisultatoSviluppo r = Sviluppa();
    ASSERT_EQ(r.esito, EsitoSviluppo::Completato);
    ASSERT_TRUE(r.distribuzioni);
    EXPECT_GT(r.contatori.ColonneFinali, 0);
    EXPECT_LT(r.contatori.ColonneFinali, r.contatori.ColonneCondizionate);
    // The total is that of the columns kept, not of those that met the conditions. The 0 says that
    // this reduction leaves rows 35 and 36 empty, even though the fixture marks winning numbers.
    VerificaTotali(*r.distribuzioni, r.contatori.ColonneFinali, 0, {2}, {4});
}

TEST_F(DistribuzioniMotore, TheDifferenceBetweenColumnsCountsWhatItKeeps) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    in.DifferenzaColonne = 3;
    const RisultatoSviluppo r = Sviluppa();
    ASSERT_TRUE(r.distribuzioni);
    EXPECT_LT(r.contatori.ColonneFinali, r.contatori.ColonneCondizionate);
    // Here the kept columns are counted on the development's own path, so rows 35 and 36 add up to
    // the same total as the others.
    VerificaTotali(*r.distribuzioni, r.contatori.ColonneFinali, r.contatori.ColonneFinali, {2},
                   {4});
}

TEST_F(DistribuzioniMotore, PartialCoverageAndCountOnlyCountNothing) {
    Gioca({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    in.OpzioneGaranzia = 3;
    in.CoperturaSistema = 90; // the reduction after the development counts its kept columns
    RisultatoSviluppo r = Sviluppa();
    // The result does carry tables, but they are all zero, unlike the run with the option off,
    // which carries none. The 210 columns are in the store, waiting for the later reduction.
    ASSERT_TRUE(r.distribuzioni);
    EXPECT_EQ(r.contatori.ColonneInMemoria, 210);
    EXPECT_TRUE(*r.distribuzioni == DistribSistema{});
    // Guarantee and coverage go back to the fixture's plain case, so that the empty tables below
    // can only come from the count-only mode.
    in.OpzioneGaranzia = 1;
    in.CoperturaSistema = 100;
    in.ModoSoloCalcolo = 1;
    r = Sviluppa();
    ASSERT_TRUE(r.distribuzioni);
    EXPECT_EQ(r.contatori.ColonneCondizionate, 210);
    EXPECT_TRUE(*r.distribuzioni == DistribSistema{});
}

TEST_F(DistribuzioniMotore, TheColumnsTakenOverAtTheStartCountAsAReductionCountsThem) {
    // Two columns kept by a development over a built-in table, then the forecast itself.
    const Sei prime[2] = {{1, 2, 3, 4, 13, 27}, {5, 6, 7, 8, 9, 10}};
    // Store rows start at 1, so the two columns go into rows 1 and 2. They must be in place, and
    // ColonneIniziali set, before the run starts.
    for (int k = 0; k < 2; ++k)
        std::copy(prime[k].begin(), prime[k].end(), memoria.Riga(k + 1));
    in.ColonneIniziali = 2;
    Gioca({1, 2, 3, 4, 5, 6, 7});
    const RisultatoSviluppo r = Sviluppa();
    ASSERT_TRUE(r.distribuzioni);
    // Seven numbers give 7 columns of their own. With the two taken over, the ordinary rows reach
    // 9, while rows 35 and 36 stay at 7 because the first two are counted without them.
    const int64_t sviluppate = r.contatori.ColonneInMemoria - 2;
    EXPECT_EQ(sviluppate, 7);
    VerificaTotali(*r.distribuzioni, 9, sviluppate, {2}, {4});
}

// The engine's tally against a plain recount from the definitions, over random forecasts,
// delays and winning columns.
TEST_F(DistribuzioniMotore, AgreesWithAPlainRecountOfRandomSystems) {
    Casuale caso(20261219);
    for (int prova = 0; prova < 6; ++prova) {
        in.NumeriPronostico.fill(0);
        in.Condizioni.NumeriUltimeUscite.fill(0);
        int scelti = 0;
        // A number drawn twice is ignored, so the forecast always has 11 different numbers. The
        // 462 columns they give fit in the store.
        while (scelti < 11) {
            const size_t n = 1 + caso.Intero(49);
            if (in.NumeriPronostico[n] == 0) {
                in.NumeriPronostico[n] = 1;
                ++scelti;
            }
        }
        for (int k = 0; k < 6; ++k)
            in.Condizioni.NumeriUltimeUscite[1 + caso.Intero(49)] = 1;
        // The limits are wide on purpose: six delays drawn up to 70 can add up past 281 or 300,
        // and a pair delay can pass 5000, so the trials also reach values that the tables leave
        // out.
        for (int n = 1; n <= 49; ++n) {
            in.RitardoAttuale[static_cast<size_t>(n)] = static_cast<int32_t>(caso.Intero(70));
            in.RitardoAmbata[static_cast<size_t>(n)] = static_cast<int32_t>(caso.Intero(70));
            for (int m = n + 1; m <= 49; ++m)
                in.RitardoAmbi[static_cast<size_t>(n)][static_cast<size_t>(m)] =
                    static_cast<int32_t>(caso.Intero(5200));
        }
        in.Thread = 1 + prova % 3;
        const RisultatoSviluppo r = Sviluppa();
        ASSERT_TRUE(r.distribuzioni);
        const DistribSistema& d = *r.distribuzioni;
        DistribSistema attese;
        for (const Sei& c : Tenute(r)) {
            // The counters start again for each column. The value tot starts at 1, and that 1
            // later stands for the first number of the first consecutive run.
            int somma = 0, pari = 0, sommaPari = 0, ritardi = 0, ambata = 0, uscite = 0;
            int vicine = 0, gap1 = 0, gap2 = 0, tot = 1, corsa = 1, massima = 1, sospeso = 0;
            for (int i = 0; i < 6; ++i) {
                const int n = c[static_cast<size_t>(i)];
                somma += n;
                pari += n % 2 == 0;
                sommaPari += n % 2 == 0 ? n : 0;
                ritardi += in.RitardoAttuale[static_cast<size_t>(n)];
                ambata += in.RitardoAmbata[static_cast<size_t>(n)];
                uscite += in.Condizioni.NumeriUltimeUscite[static_cast<size_t>(n)] > 0;
                vicine += in.Condizioni.NumeriUltimeUscite[static_cast<size_t>(n - 1)] > 0 ||
                          in.Condizioni.NumeriUltimeUscite[static_cast<size_t>(n + 1)] > 0;
                ++attese.DistribValori[0][static_cast<size_t>(n)];
                ++attese.DistribValori[static_cast<size_t>(4 + i)][static_cast<size_t>(n)];
                ++attese.DistribCifraPosizione[static_cast<size_t>(2 * i)]
                                              [static_cast<size_t>(n / 10)];
                ++attese.DistribCifraPosizione[static_cast<size_t>(2 * i + 1)]
                                              [static_cast<size_t>(n % 10)];
                if (i == 0) continue;
                const int g = n - c[static_cast<size_t>(i - 1)];
                gap1 += g == 1;
                gap2 += g == 2;
                // Adds up the numbers that belong to consecutive runs. For 1, 2, 4, 5, 7, 8 tot
                // goes 2, 4, 6: each later run adds its first number through sospeso and its
                // second through the 1. The longest run stays 2.
                if (g == 1) {
                    tot += 1 + sospeso;
                    sospeso = 0;
                    massima = std::max(massima, ++corsa);
                } else {
                    // Only after a first run has been seen does a new one owe an extra number. In
                    // 2, 4, 5 the step from 2 to 4 finds tot still at 1, so 4-5 brings it to 2,
                    // not 3.
                    if (tot > 1) sospeso = 1;
                    corsa = 1;
                }
            }
            ++attese.DistribConteggi[1][static_cast<size_t>(pari)];
            ++attese.DistribConteggi[3][static_cast<size_t>(6 - pari)];
            ++attese.DistribConteggi[7][static_cast<size_t>(gap1)];
            ++attese.DistribConteggi[13][static_cast<size_t>(gap2)];
            ++attese.DistribConteggi[35][static_cast<size_t>(uscite)];
            ++attese.DistribConteggi[36][static_cast<size_t>(vicine)];
            ++attese.DistribConteggi[41][static_cast<size_t>(tot)];
            ++attese.DistribConteggi[42][static_cast<size_t>(massima)];
            ++attese.DistribSomme[0][static_cast<size_t>(somma)];
            ++attese.DistribSomme[1][static_cast<size_t>(sommaPari)];
            ++attese.DistribSomme[2][static_cast<size_t>(somma - sommaPari)];
            if (ritardi <= 281) ++attese.DistribSomme[3][static_cast<size_t>(ritardi)];
            if (ambata <= 300) ++attese.DistribAmbata[static_cast<size_t>(ambata)];
            for (int divisore = 2; divisore <= 9; ++divisore)
                ++attese.Resti(divisore)[somma % divisore];
            // Numbers the pairs 1 to 15 in reading order: (1,2) is 1, (1,6) is 5, (2,3) is 6 and
            // (5,6) is 15. The same number picks the delay row and, with 14 added, the difference
            // row from 15 to 29.
            int m = 0;
            for (size_t i = 0; i < 6; ++i)
                for (size_t j = i + 1; j < 6; ++j) {
                    ++m;
                    ++attese.DistribValori[static_cast<size_t>(14 + m)][c[j] - c[i]];
                    const int ritardo = in.RitardoAmbi[c[i]][c[j]];
                    if (ritardo <= 5000)
                        ++attese.DistribAmbo[static_cast<size_t>(m)][static_cast<size_t>(ritardo)];
                }
        }
        // The recount fills only these rows of DistribConteggi. The others are still 0 in attese
        // and cannot be compared.
        for (size_t riga : {1, 3, 7, 13, 35, 36, 41, 42})
            EXPECT_EQ(d.DistribConteggi[riga], attese.DistribConteggi[riga]) << "riga " << riga;
        EXPECT_EQ(d.DistribSomme, attese.DistribSomme);
        EXPECT_EQ(d.DistribAmbata, attese.DistribAmbata);
        EXPECT_EQ(d.DistribAmbo, attese.DistribAmbo);
        EXPECT_EQ(d.DistribCifraPosizione, attese.DistribCifraPosizione);
        for (int divisore = 2; divisore <= 9; ++divisore)
            EXPECT_TRUE(std::equal(d.Resti(divisore), d.Resti(divisore) + divisore,
                                   attese.Resti(divisore)));
        EXPECT_EQ(d.DistribValori[0], attese.DistribValori[0]);
        for (size_t riga = 4; riga <= 9; ++riga)
            EXPECT_EQ(d.DistribValori[riga], attese.DistribValori[riga]);
        for (size_t riga = 15; riga <= 29; ++riga)
            EXPECT_EQ(d.DistribValori[riga], attese.DistribValori[riga]);

        // ContaDistribuzioni over the same columns agrees with the engine but for rows 35, 36.
        const ContestoDistribuzioni x = PreparaContestoDistribuzioni(
            in.Condizioni, PreparaCondizioni(in.Condizioni, 49, 0, ColonneFiltroInGioco{}),
            in.NumeriPronostico, 49, in.RitardoAttuale, in.RitardoAmbata, in.RitardoAmbi);
        DistribSistema riduzione;
        for (const Sei& c : Tenute(r))
            ContaDistribuzioni(riduzione, x, c);
        // Works on a copy without the two winning rows, so that the tables left are exactly those
        // both paths must agree on.
        DistribSistema motore = d;
        motore.DistribConteggi[35] = motore.DistribConteggi[36] = {};
        EXPECT_TRUE(motore == riduzione);
    }
}

// ---- the reduction to a guarantee -----------------------------------------------------------

// Asks for a stop at the reduction's first progress step, once `ferma` is set.
struct SchermoMuto : SchermoSviluppo {
    StatoProgramma* s = nullptr;
    bool ferma = false;
    std::function<void()> inizio;
    void InizioMotore(const InizioSviluppo&) override {
        // The hook is optional, and calling an empty std::function would throw.
        if (inizio) inizio();
    }
    void AvanzamentoRiduzione(const QuadroRiduzione&) override {
        if (ferma) s->InterrompiCalcolo = true;
    }
};

TEST(DistribuzioniRiduzione, TheReductionCountsWhatItKeeps) {
    test::CartellaTemporanea tmp;
    std::filesystem::create_directories(tmp / "zuv");
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    SchermoMuto schermo;
    schermo.s = &s;
    LavoriStandard lavori{s, cartella, messaggi, schermo};
    // The capacity and the allocated store must match before the development starts, because the
    // reduction works on the columns kept there.
    s.CapacitaColonne = 5000;
    s.Memoria.Alloca(s.CapacitaColonne);
    for (int n = 1; n <= 11; ++n)
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    s.Condizioni.NumeriUltimeUscite[3] = 1;
    s.OpzioneGaranzia = 3;
    s.GaranziaSistema = 4;
    s.CoperturaSistema = 90;
    s.OpzioniSviluppo = 1;
    s.DistribSistema.DistribAmbata[7] = 99; // the previous system's
    DistribSistema allInizio;
    // Takes a snapshot at the moment the engine starts. By the end of the run new counts have
    // replaced the planted 99, so a check made then could not tell when the tables were emptied.
    schermo.inizio = [&] { allInizio = s.DistribSistema; };
    ASSERT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_TRUE(allInizio == DistribSistema{}); // emptied when the development starts
    ASSERT_GT(s.ColonneFinali, 0);
    // Eleven numbers give C(11, 6) = 462 columns, so fewer than that proves that the reduction
    // dropped some. No pattern or sequence is defined in this state, hence the two empty lists.
    ASSERT_LT(s.ColonneFinali, 462);
    VerificaTotali(s.DistribSistema, s.ColonneFinali, 0, {}, {});

    // A stopped reduction leaves them empty.
    s.DistribSistema.DistribAmbata[7] = 99;
    schermo.ferma = true;
    // The reduction is called directly this time, without a new development, so the number of
    // columns to work on is set to what the store now holds.
    s.ColonneCondizionate = s.ColonneInMemoria;
    lavori.SwiluppoRid();
    EXPECT_EQ(s.ColonneFinali, 0);
    EXPECT_TRUE(s.DistribSistema == DistribSistema{});
}

} // namespace
} // namespace numelio
