/*
 * Builds small inputs by hand, turns them into a plan with PreparaPiano and asks ColonnaAccettata
 * or EsaminaColonna about single columns of six numbers. Many tests go through Misura, which finds
 * what a condition measures by allowing one value at a time; the builders before the tests tell it
 * which slot to switch on and which row of a table to fill. Other tests set limits, links, boards
 * or recovery levels directly and prepare a new plan after changing the input. The last test draws
 * conditions and columns at random and compares verdicts and accounts with a separate reference.
 */
#include "common/Nomi.h"
#include "engine/EsameColonne.h"
#include "engine/CondizioniACaso.h"
#include "engine/RiferimentoSviluppo.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace numelio {
namespace {

// The forecast holds 1 to 49, all as free numbers (1); a fixed number would be 2. A test that
// needs a narrower forecast has to clear these marks first.
IngressoSviluppo Base() {
    IngressoSviluppo in = test::IngressoVuoto();
    for (int x = 1; x <= 49; ++x)
        in.NumeriPronostico[x] = 1;
    return in;
}

// The engine's columns are 1-based: the six numbers go to cells 1 to 6 and cell 0 stays 0. Nothing
// is sorted here, so the caller gives them in ascending order.
std::array<int32_t, 7> Colonna(std::array<int, 6> n) {
    std::array<int32_t, 7> c{};
    for (int p = 0; p < 6; ++p)
        c[static_cast<size_t>(p + 1)] = n[static_cast<size_t>(p)];
    return c;
}

// The value a test measures on a column: the one value that, allowed alone, lets it pass.
using Consenti = std::function<void(IngressoSviluppo&, int valore)>;
// Tries the values 0 to massimo one by one and returns the one with which the column passes, or -1
// if none does. For the total sum of 1 2 3 4 5 6 with massimo 280, the column passes at v = 21
// alone.
int Misura(const Consenti& consenti, std::array<int, 6> numeri, int massimo) {
    int trovato = -1;
    for (int v = 0; v <= massimo; ++v) {
        // A fresh input for each value: on a shared one the cells allowed earlier would stay set,
        // and a second value would seem to pass.
        IngressoSviluppo in = Base();
        consenti(in, v);
        const auto piano = PreparaPiano(in);
        // A value outside the family's range leaves the condition out of force.
        if (piano->liste.NumFamiglie == 0 && piano->liste.NumCodici == 0) continue;
        if (ColonnaAccettata(*piano, Colonna(numeri))) {
            // Not fatal, so the loop goes on after a second match and the last matching value is
            // returned.
            EXPECT_EQ(trovato, -1) << "two values pass";
            trovato = v;
        }
    }
    return trovato;
}

// Switches a condition slot on and allows the single value v in its row. The row is looked up
// through the function at call time, because Misura passes a new input each time and a stored
// pointer would refer to an old one. Nothing checks v against the row's length, so massimo must
// stay inside the table.
Consenti Riga(int slot, std::function<uint8_t*(TabelleCondizioni&)> riga) {
    return [slot, riga](IngressoSviluppo& in, int v) {
        in.Condizioni.AttivazioneCondiz[static_cast<size_t>(slot)] = 1;
        riga(in.Condizioni)[v] = 1;
    };
}
// Here r counts from 1: Somma(1) is slot 111, the total; 2 and 3 are the sums of the even and of
// the odd numbers.
Consenti Somma(int r) {
    return Riga(110 + r, [r](TabelleCondizioni& t) { return t.ValoriSomma[r].data(); });
}
Consenti Distanza(int r) {
    return Riga(114 + r, [r](TabelleCondizioni& t) { return t.ValoriDistanza[r].data(); });
}
// Also counted from 1, so the three centres of gravity take slots 125 to 127. An r of 4 would give
// slot 128, which belongs to DecUni(0).
Consenti Baricentro(int r) {
    return Riga(124 + r, [r](TabelleCondizioni& t) { return t.ValoriBaricentro[r].data(); });
}
// Counted from 0, unlike Somma and Baricentro: tens, units and both together are slots 128, 129
// and 130.
Consenti DecUni(int r) {
    return Riga(128 + r, [r](TabelleCondizioni& t) { return t.ValoriDecineUnita[r].data(); });
}
Consenti Cifra(int d) {
    return Riga(131 + d, [d](TabelleCondizioni& t) { return t.ValoriPresenzaCifra[d].data(); });
}
// Counted from 0: slot 108 is the smallest difference and 109 the largest. Slot 110 is already the
// number of digits.
Consenti DiffSomme(int r) {
    return Riga(108 + r, [r](TabelleCondizioni& t) { return t.ValoriDiffSomme[r].data(); });
}
// The index q runs through the pairs of positions in the order 1-2, 1-3 to 1-6, then 2-3 and so
// on, so q = 5 is the pair 1-6 and q = 15 the pair 5-6.
Consenti Coppia(int q) {
    return Riga(144 + q, [q](TabelleCondizioni& t) { return t.ValoriDistTraNumeri[q].data(); });
}
// For the counting conditions one code serves both as the slot and as the row of ValoriConteggio.
Consenti Conteggio(int codice) {
    return Riga(codice,
                [codice](TabelleCondizioni& t) { return t.ValoriConteggio[codice].data(); });
}

struct CasoMisura {
    const char* nome;
    Consenti consenti;
    std::array<int, 6> colonna;
    // Highest value tried, which must be a valid index of the row the case fills.
    int massimo;
    int atteso;
};

// The two "Diff tra Somme" measures pair the column from the outside in. For 1 2 3 10 20 49 the
// sums are 1+49 = 50, 2+20 = 22 and 3+10 = 13; their differences are 28, 9 and 37, so the minimum
// is 9 and the maximum 37. With 1 45 46 47 48 49 two of the sums are both 93, which gives a
// minimum of 0.
TEST(EsameColonne, MeasuresOfTheValueSetTests) {
    // Counts distinct digits without a leading zero: 1 10 11 20 35 49 uses 0 1 2 3 4 5 9, hence 7,
    // and 1 to 6 gives 6, not 7.
    const Consenti cifre =
        Riga(110, [](TabelleCondizioni& t) { return t.ValoriNumeroCifre.data(); });
    // The averages do not round alike. The mean distance goes to the nearest integer, (49-1)/5 =
    // 9.6 giving 10 and 41/5 = 8.2 giving 8, while the centre of gravity is cut, 21/6 = 3.5 giving
    // 3 and 14/3 giving 4. A sum or centre over no numbers is 0. Digit presence counts
    // occurrences, not numbers: in 40 to 45 the digit 4 appears six times as tens and once as
    // units, hence 7.
    const CasoMisura casi[] = {
        {"Somma Totale", Somma(1), {1, 2, 3, 4, 5, 6}, 280, 21},
        {"Somma Pari", Somma(2), {1, 2, 3, 4, 5, 6}, 280, 12},
        {"Somma Dispari", Somma(3), {1, 2, 3, 4, 5, 6}, 280, 9},
        {"Somma Pari of six odd", Somma(2), {1, 3, 5, 7, 9, 11}, 280, 0},
        {"Distanza Estrema", Distanza(1), {1, 2, 3, 4, 5, 6}, 90, 5},
        {"Distanza Minima", Distanza(2), {1, 2, 3, 4, 5, 6}, 90, 1},
        {"Distanza Massima", Distanza(3), {1, 2, 3, 4, 5, 49}, 90, 44},
        {"Distanza Estrema 48", Distanza(1), {1, 2, 3, 4, 5, 49}, 90, 48},
        {"Distanza Media 9.6", Distanza(4), {1, 2, 3, 4, 5, 49}, 90, 10},
        {"Distanza Media 8.2", Distanza(4), {3, 10, 17, 24, 31, 44}, 90, 8},
        {"Distanza Minima 7", Distanza(2), {3, 10, 17, 24, 31, 44}, 90, 7},
        {"Distanza Massima 13", Distanza(3), {3, 10, 17, 24, 31, 44}, 90, 13},
        {"Baricentro Totale 3.5", Baricentro(1), {1, 2, 3, 4, 5, 6}, 90, 3},
        {"Baricentro Totale 46", Baricentro(1), {44, 45, 46, 47, 48, 49}, 90, 46},
        {"Baricentro Pari 14/3", Baricentro(2), {1, 2, 3, 4, 5, 8}, 90, 4},
        {"Baricentro Pari none", Baricentro(2), {1, 3, 5, 7, 9, 11}, 90, 0},
        {"Baricentro Dispari none", Baricentro(3), {2, 4, 6, 8, 10, 12}, 90, 0},
        {"Presenza 0", Cifra(0), {1, 10, 11, 20, 35, 49}, 7, 2},
        {"Presenza 1", Cifra(1), {1, 10, 11, 20, 35, 49}, 7, 4},
        {"Presenza 6", Cifra(6), {1, 10, 11, 20, 35, 49}, 7, 0},
        {"Presenza 4 of the forties", Cifra(4), {40, 41, 42, 43, 44, 45}, 7, 7},
        {"Numero di Cifre", cifre, {1, 10, 11, 20, 35, 49}, 10, 7},
        {"Numero di Cifre 1..6", cifre, {1, 2, 3, 4, 5, 6}, 10, 6},
        {"Somma Decina", DecUni(0), {1, 10, 11, 20, 35, 49}, 70, 11},
        {"Somma Unita", DecUni(1), {1, 10, 11, 20, 35, 49}, 70, 16},
        {"Somma Tot. Dec.Uni.", DecUni(2), {1, 10, 11, 20, 35, 49}, 70, 27},
        {"Somma Tot. Dec.Uni. 70", DecUni(2), {29, 38, 39, 47, 48, 49}, 70, 70},
        {"Somma Decina 24", DecUni(0), {40, 41, 42, 43, 44, 45}, 70, 24},
        {"Diff tra Somme Min", DiffSomme(0), {1, 2, 3, 10, 20, 49}, 45, 9},
        {"Diff tra Somme Max", DiffSomme(1), {1, 2, 3, 10, 20, 49}, 45, 37},
        {"Diff tra Somme Max 43", DiffSomme(1), {1, 45, 46, 47, 48, 49}, 45, 43},
        {"Diff tra Somme Min 0", DiffSomme(0), {1, 45, 46, 47, 48, 49}, 45, 0},
        {"Diff tra Somme Min 21", DiffSomme(0), {1, 2, 3, 4, 26, 48}, 45, 21},
        {"Diff tra Somme Max 42", DiffSomme(1), {1, 2, 3, 4, 26, 48}, 45, 42},
        {"Dist. Tra Numeri 1 2", Coppia(1), {3, 7, 12, 20, 31, 49}, 90, 4},
        {"Dist. Tra Numeri 1 6", Coppia(5), {3, 7, 12, 20, 31, 49}, 90, 46},
        {"Dist. Tra Numeri 5 6", Coppia(15), {3, 7, 12, 20, 31, 49}, 90, 18},
    };
    for (const CasoMisura& c : casi)
        EXPECT_EQ(Misura(c.consenti, c.colonna, c.massimo), c.atteso) << c.nome;
}

TEST(EsameColonne, BoxPositionSeesOnlyItsPosition) {
    // Slot 121 with row 3 is the third box.
    const Consenti terza =
        Riga(121, [](TabelleCondizioni& t) { return t.ValoriCasella[3].data(); });
    EXPECT_EQ(Misura(terza, {1, 2, 20, 30, 40, 49}, 90), 20);
    // The number 20 is still in the column but now in second place, so the measure has to move to
    // 21.
    EXPECT_EQ(Misura(terza, {1, 20, 21, 30, 40, 49}, 90), 21);
}

TEST(EsameColonne, ParityCountMeasures) {
    // The meaning of the codes can be followed on 3 8 12 15 16 21, which reads O E E O E O. Codes
    // 1 and 2 are the even count 3 and the longest even run 2; codes 3 and 4 are the same for odd,
    // 3 and 1. Codes 15, 16 and 17 are the changes of parity, 4, split into 2 from odd to even and
    // 2 from even to odd. Code 18 is the longest streak of changes, 3.
    const int codici[13] = {1, 2, 3, 4, 9, 10, 11, 15, 16, 17, 18, 21, 22};
    // Codes 10 and 11 count pairs of places with equal parity: mirrored places (1-6, 2-5, 3-4) for
    // 10, places three apart (1-4, 2-5, 3-6) for 11; code 9 is their sum. For 2 4 5 7 8 10, E E O
    // O E E, that is 3, 1 and 4. Codes 21 and 22 count the parity runs of even and of odd length:
    // three runs of two give 3 and 0.
    const struct {
        std::array<int, 6> colonna;
        int misure[13];
    } casi[] = {
        {{2, 4, 6, 8, 10, 12}, {6, 6, 0, 0, 6, 3, 3, 0, 0, 0, 0, 1, 0}},
        {{1, 3, 5, 7, 9, 11}, {0, 0, 6, 6, 6, 3, 3, 0, 0, 0, 0, 1, 0}},
        {{1, 2, 3, 4, 5, 6}, {3, 1, 3, 1, 0, 0, 0, 5, 3, 2, 5, 0, 6}},
        {{2, 4, 5, 7, 8, 10}, {4, 2, 2, 2, 4, 3, 1, 2, 1, 1, 1, 3, 0}},
        {{3, 8, 12, 15, 16, 21}, {3, 2, 3, 1, 4, 2, 2, 4, 2, 2, 3, 1, 4}},
        {{7, 9, 11, 20, 22, 40}, {3, 3, 3, 3, 0, 0, 0, 1, 1, 0, 1, 0, 2}},
    };
    for (const auto& c : casi)
        for (int k = 0; k < 13; ++k)
            EXPECT_EQ(Misura(Conteggio(codici[k]), c.colonna, 6), c.misure[k])
                << "code " << codici[k] << " column " << c.colonna[0] << "..";
}

TEST(EsameColonne, GapCountMeasures) {
    // Codes 7, 6 and 5 count overlapping groups of two, three and four consecutive numbers, while
    // code 8 counts pairs that share no number. The run 1 to 6 holds 5, 4 and 3 such groups but
    // just 3 separate pairs. Codes 13 and 14 are the matching pair counts, overlapping and
    // separate, for numbers two apart.
    const int codici[9] = {5, 6, 7, 8, 12, 13, 14, 19, 20};
    // Code 12 counts distinct gaps, and codes 19 and 20 split the five gaps into even and odd, so
    // those two add up to 5. For 3 8 12 15 16 21 the gaps are 5 4 3 1 5: four distinct, one even,
    // four odd.
    const struct {
        std::array<int, 6> colonna;
        int misure[9];
    } casi[] = {
        {{1, 2, 3, 4, 5, 6}, {3, 4, 5, 3, 1, 0, 0, 0, 5}},
        {{1, 2, 3, 4, 5, 20}, {2, 3, 4, 2, 2, 0, 0, 0, 5}},
        {{1, 2, 3, 10, 11, 30}, {0, 1, 3, 2, 3, 0, 0, 0, 5}},
        {{2, 4, 6, 8, 10, 12}, {0, 0, 0, 0, 1, 5, 3, 5, 0}},
        {{1, 3, 5, 7, 9, 30}, {0, 0, 0, 0, 2, 4, 2, 4, 1}},
        {{1, 3, 5, 7, 20, 22}, {0, 0, 0, 0, 2, 4, 3, 4, 1}},
        {{2, 4, 5, 7, 8, 10}, {0, 0, 2, 2, 2, 3, 3, 3, 2}},
        {{7, 9, 11, 20, 22, 40}, {0, 0, 0, 0, 3, 3, 2, 4, 1}},
        {{5, 10, 15, 20, 25, 30}, {0, 0, 0, 0, 1, 0, 0, 0, 5}},
        {{3, 8, 12, 15, 16, 21}, {0, 0, 1, 1, 4, 0, 0, 1, 4}},
    };
    for (const auto& c : casi)
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(Misura(Conteggio(codici[k]), c.colonna, 6), c.misure[k])
                << "code " << codici[k] << " column " << c.colonna[0] << " " << c.colonna[1]
                << "..";
}

// Codes 34 to 37 depend on the order of the parities, not just on how many there are. O O O O O E
// and E O O O O O both hold one even number, yet code 34 gives 3 for the first and 4 for the
// second.
TEST(EsameColonne, RunsVorticesDigitsAndNeighbours) {
    // Codes 38 to 41 count the runs of exactly one, two, three and four numbers: 1 2 3 10 11 30
    // has one each of the first three. Code 63 totals the numbers in runs of two or more, 3+2 = 5,
    // and code 64 is the longest run, 3. A column with no consecutive numbers gives 1 for both,
    // not 0.
    const struct {
        int codice;
        std::array<int, 6> colonna;
        // For codes 45 and 62 this is the number of distinct decades and of distinct units digits:
        // 1 11 21 31 41 45 covers five decades but just the units 1 and 5.
        int atteso;
    } casi[] = {
        // Parity walks: all even; E O E O E O; E E E O O O; O O O O O E; E O O O O O.
        {34, {2, 4, 6, 8, 10, 12}, 4},
        {35, {2, 4, 6, 8, 10, 12}, 5},
        {36, {2, 4, 6, 8, 10, 12}, 3},
        {37, {2, 4, 6, 8, 10, 12}, 5},
        {34, {2, 3, 4, 5, 6, 7}, 4},
        {35, {2, 3, 4, 5, 6, 7}, 3},
        {36, {2, 3, 4, 5, 6, 7}, 3},
        {37, {2, 3, 4, 5, 6, 7}, 3},
        {34, {2, 4, 6, 7, 9, 11}, 2},
        {35, {2, 4, 6, 7, 9, 11}, 2},
        {36, {2, 4, 6, 7, 9, 11}, 5},
        {37, {2, 4, 6, 7, 9, 11}, 2},
        {34, {1, 3, 5, 7, 9, 10}, 3},
        {35, {1, 3, 5, 7, 9, 10}, 4},
        {36, {1, 3, 5, 7, 9, 10}, 3},
        {37, {1, 3, 5, 7, 9, 10}, 5},
        {34, {2, 3, 5, 7, 9, 11}, 4},
        {35, {2, 3, 5, 7, 9, 11}, 5},
        {36, {2, 3, 5, 7, 9, 11}, 4},
        {37, {2, 3, 5, 7, 9, 11}, 4},
        // Runs by length and the consecutive totals.
        {38, {1, 2, 3, 10, 11, 30}, 1},
        {39, {1, 2, 3, 10, 11, 30}, 1},
        {40, {1, 2, 3, 10, 11, 30}, 1},
        {41, {1, 2, 3, 10, 11, 30}, 0},
        {63, {1, 2, 3, 10, 11, 30}, 5},
        {64, {1, 2, 3, 10, 11, 30}, 3},
        {38, {1, 2, 3, 4, 5, 20}, 1},
        {39, {1, 2, 3, 4, 5, 20}, 0},
        {63, {1, 2, 3, 4, 5, 20}, 5},
        {64, {1, 2, 3, 4, 5, 20}, 5},
        {38, {1, 2, 3, 4, 5, 6}, 0},
        {63, {1, 2, 3, 4, 5, 6}, 6},
        {63, {5, 10, 15, 20, 25, 30}, 1},
        {64, {5, 10, 15, 20, 25, 30}, 1},
        {39, {1, 2, 3, 10, 20, 21}, 1},
        // Decades and units digits.
        {45, {1, 5, 12, 19, 33, 47}, 4},
        {62, {1, 5, 12, 19, 33, 47}, 6},
        {45, {1, 11, 21, 31, 41, 45}, 5},
        {62, {1, 11, 21, 31, 41, 45}, 2},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Misura(Conteggio(c.codice), c.colonna, 6), c.atteso)
            << "code " << c.codice << " column " << c.colonna[0] << " " << c.colonna[1] << "..";
}

TEST(EsameColonne, LastWinningColumnsAndForecastNeighbours) {
    auto uscite = [](int codice) {
        return [codice](IngressoSviluppo& in, int v) {
            // The cell of a drawn number holds the number itself rather than a flag of 1.
            for (int x : {5, 12, 30})
                in.Condizioni.NumeriUltimeUscite[static_cast<size_t>(x)] = x;
            Conteggio(codice)(in, v);
        };
    };
    // Only 5 is among the drawn numbers 5, 12 and 30.
    EXPECT_EQ(Misura(uscite(46), {4, 5, 13, 29, 31, 40}, 6), 1);
    // Code 47 counts the numbers one away from a drawn one: 4, 13, 29 and 31. The 5 is itself
    // drawn and has no drawn neighbour, so it does not count.
    EXPECT_EQ(Misura(uscite(47), {4, 5, 13, 29, 31, 40}, 6), 4);
    // With no drawn numbers the measure is 0, so the 4 above comes from the draws.
    EXPECT_EQ(Misura(Conteggio(47), {4, 5, 13, 29, 31, 40}, 6), 0);

    auto vicine = [](int codice) {
        return [codice](IngressoSviluppo& in, int v) {
            // Base marks 1 to 49; with those left in, 3 and 8 would not be neighbours in the
            // forecast.
            in.NumeriPronostico.fill(0);
            for (int x : {3, 8, 15, 16, 22, 30, 41})
                in.NumeriPronostico[static_cast<size_t>(x)] = 1;
            Conteggio(codice)(in, v);
        };
    };
    // Codes 48, 49 and 50 count groups of four, three and two numbers that follow one another in
    // the forecast, whatever their distance. The column takes the first six of its seven numbers,
    // so there are 3, 4 and 5 groups.
    EXPECT_EQ(Misura(vicine(48), {3, 8, 15, 16, 22, 30}, 6), 3);
    EXPECT_EQ(Misura(vicine(49), {3, 8, 15, 16, 22, 30}, 6), 4);
    EXPECT_EQ(Misura(vicine(50), {3, 8, 15, 16, 22, 30}, 6), 5);
    // Skipping 30 cuts 41 off from the rest. Five neighbours remain, 3 8 15 16 22, and each of the
    // three counts drops by one.
    EXPECT_EQ(Misura(vicine(48), {3, 8, 15, 16, 22, 41}, 6), 2);
    EXPECT_EQ(Misura(vicine(49), {3, 8, 15, 16, 22, 41}, 6), 3);
    EXPECT_EQ(Misura(vicine(50), {3, 8, 15, 16, 22, 41}, 6), 4);
}

TEST(EsameColonne, RemaindersAndDigitsByPosition) {
    // Row k holds the remainder of the column's sum divided by k + 2, so the eight rows cover the
    // divisors 2 to 9. For the sum 21: 1, 0, 1, 1, 3, 0, 5, 3.
    auto resto = [](int k) {
        return Riga(100 + k, [k](TabelleCondizioni& t) { return t.ValoriResti[k].data(); });
    };
    const std::pair<std::array<int, 6>, std::array<int, 8>> somme[] = {
        {{1, 2, 3, 4, 5, 6}, {1, 0, 1, 1, 3, 0, 5, 3}},       // 21
        {{44, 45, 46, 47, 48, 49}, {1, 0, 3, 4, 3, 6, 7, 0}}, // 279
        {{10, 20, 25, 30, 31, 34}, {0, 0, 2, 0, 0, 3, 6, 6}}, // 150
    };
    for (const auto& [colonna, resti] : somme)
        for (int k = 0; k <= 7; ++k)
            EXPECT_EQ(Misura(resto(k), colonna, 10), resti[static_cast<size_t>(k)]) << k;

    // Here s counts from 0 through the twelve digits of the column written with two digits per
    // number, even s for tens and odd s for units. 03 08 15 22 36 41 has 0 at s = 2, the tens of
    // 8, so a leading zero does count here; s = 5 is the 5 of 15 and s = 10 the 4 of 41.
    auto cifra = [](int s) {
        return Riga(88 + s, [s](TabelleCondizioni& t) { return t.ValoriCifraPosizione[s].data(); });
    };
    EXPECT_EQ(Misura(cifra(2), {3, 8, 15, 22, 36, 41}, 10), 0);
    EXPECT_EQ(Misura(cifra(5), {3, 8, 15, 22, 36, 41}, 10), 5);
    EXPECT_EQ(Misura(cifra(10), {3, 8, 15, 22, 36, 41}, 10), 4);

    const Consenti decUni =
        Riga(79, [](TabelleCondizioni& t) { return t.ValoriDecUniDiff.data(); });
    // Distinct tens plus distinct units: one ten (0) and six units make 7.
    EXPECT_EQ(Misura(decUni, {1, 2, 3, 4, 5, 6}, 12), 7);
    // Four tens (1 2 3 4) and three units (0 1 9) again make 7. The digit 1 occurs on both sides
    // and counts twice; the distinct digits taken together would be 6.
    EXPECT_EQ(Misura(decUni, {10, 20, 30, 40, 41, 49}, 12), 7);
}

TEST(EsameColonne, PairDelayRangesWithRecovery) {
    // The pair total of the column 1 2 3 4 5 6 is the delay of the pair 1-2 alone.
    const struct {
        int totale;
        bool accettata, recupero;
    } casi[] = {{18, true, false}, {25, true, true}, {31, false, false}};
    // 18 lies in both ranges, allowed 10 to 20 and recovery 15 to 30, and counts as allowed; 25
    // lies in the recovery range alone; 31 is outside both.
    for (const auto& c : casi) {
        IngressoSviluppo in = Base();
        in.RitardoAmbi[1][2] = c.totale;
        TabelleCondizioni& t = in.Condizioni;
        t.AttivazioneCondiz[142] = 1;
        // Cells 1 and 2 are the bounds of the allowed range, cells 7 and 8 those of a recovery
        // range whose level is set below.
        t.IntervalliAmbo[0][1] = 10;
        t.IntervalliAmbo[0][2] = 20;
        t.IntervalliAmbo[0][7] = 15;
        t.IntervalliAmbo[0][8] = 30;
        t.LivelliRitardoAmbo[0] = 1;
        // Up to five recoveries at level 1 are let through, so a total of 25 is accepted at first.
        t.LivelloMax[1] = 5;
        EXPECT_EQ(ColonnaAccettata(*PreparaPiano(in), Colonna({1, 2, 3, 4, 5, 6})), c.accettata)
            << c.totale;
        t.LivelloMax[1] = 0; // now a recovery hit rejects
        // 18 must still pass here, which shows that a value in both ranges is not counted as a
        // recovery.
        EXPECT_EQ(ColonnaAccettata(*PreparaPiano(in), Colonna({1, 2, 3, 4, 5, 6})),
                  c.accettata && !c.recupero)
            << c.totale;
    }
}

TEST(EsameColonne, WeightedSumsAndAmbata) {
    IngressoSviluppo in = Base();
    TabelleCondizioni& t = in.Condizioni;
    t.AttivazioneCondiz[143] = 1;
    t.NumFiltriPicchetto = 1;
    // The set is 1 to 10, so 15, 22, 36 and 41 add nothing to the sum.
    for (int x = 1; x <= 10; ++x)
        t.FiltriPicchetto[1][static_cast<size_t>(x)] = 1;
    // Sums are in hundredths. Without a weight table each number counts as itself, (3+8) x 100 =
    // 1100, and the range accepts exactly that.
    t.IntervalliPicchetto[1][1][1] = 1100;
    t.IntervalliPicchetto[1][1][2] = 1100;
    const auto colonna = Colonna({3, 8, 15, 22, 36, 41}); // 3 + 8 in the set: 1100
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(in), colonna));
    // With a weight table the weights are summed in place of the numbers, not multiplied by them:
    // 250 + 125 = 375, which falls outside 1100 to 1100.
    t.TabellaPicchetto[1] = 2; // weights 2.50 and 1.25: 375
    t.PesiNumeri[2][3] = 250;
    t.PesiNumeri[2][8] = 125;
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), colonna));
    t.IntervalliPicchetto[1][2][3] = 375; // recovery rows 2 and 4 both hold it: level 5 counts
    t.IntervalliPicchetto[1][2][4] = 400;
    t.LivelliPicchetto[1][2] = 5;
    t.IntervalliPicchetto[1][4][3] = 300;
    t.IntervalliPicchetto[1][4][4] = 500;
    t.LivelliPicchetto[1][4] = 7;
    t.LivelloMax[5] = t.LivelloMax[7] = 1;
    // Demands a hit at level 5. If the wider row 4, with level 7, took the value instead, this
    // minimum would not be met and the column would be rejected.
    t.LivelloMin[5] = 1;
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(in), colonna));
    t.LivelloMax[5] = 0;
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), colonna));

    // An ambata sum beyond its table (301) is not allowed.
    IngressoSviluppo a = Base();
    // 51 + 5 x 50 = 301.
    for (int x = 1; x <= 6; ++x)
        a.RitardoAmbata[static_cast<size_t>(x)] = x == 1 ? 51 : 50;
    a.Condizioni.AttivazioneCondiz[141] = 1;
    // With every cell allowed, a rejection can come only from the sum lying beyond the table.
    a.Condizioni.ValoriAmbata.fill(1);
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(a), Colonna({1, 2, 3, 4, 5, 6})));
    a.RitardoAmbata[1] = 50;
    // 6 x 50 = 300 is still inside the table.
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(a), Colonna({1, 2, 3, 4, 5, 6})));
}

// Board b with one filter column {1..6} whose hits are 2 and 3 common numbers.
void UnQuadro(IngressoSviluppo& in, int b, bool logicaAnd,
              std::vector<int> numeri = {1, 2, 3, 4, 5, 6}) {
    in.QuadroAttivo[static_cast<size_t>(b)] = 1;
    in.LogicaQuadro[static_cast<size_t>(b)] = logicaAnd ? 1 : 0;
    in.ColonneQuadro[static_cast<size_t>(b)] = 1;
    // A flat table with 50 cells per filter column. Row 0 is unused, so filter column 1 starts at
    // cell 50 and number x sits at 50 + x.
    in.QuadriFiltro[static_cast<size_t>(b)].assign(2 * 50, 0);
    for (int x : numeri)
        in.QuadriFiltro[static_cast<size_t>(b)][static_cast<size_t>(50 + x)] = 1;
    // Indexed by board, filter column and count of common numbers. Any count other than 2 or 3 is
    // no hit.
    in.PresenzeQuadro[static_cast<size_t>(b)][1][2] =
        in.PresenzeQuadro[static_cast<size_t>(b)][1][3] = 1;
    // Exactly one filter column has to hit, and there is just one.
    in.IndovinateMin[static_cast<size_t>(b)] = 1;
    in.IndovinateMax[static_cast<size_t>(b)] = 1;
    // Range of the points summed over the board, wide enough here to reject nothing until a test
    // narrows it.
    in.PuntiTraMin[static_cast<size_t>(b)] = 0;
    in.PuntiTraMax[static_cast<size_t>(b)] = 10000;
}

TEST(EsameColonne, AndOrBoards) {
    IngressoSviluppo in = Base();
    UnQuadro(in, 1, true);
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(in), Colonna({1, 2, 10, 20, 30, 40})));
    // Just the number 1 is in common, so the filter column does not hit and the AND board fails.
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), Colonna({1, 10, 20, 30, 40, 49})));
    in.PuntiTraMin[1] = 3; // a hit, but short on the sum
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), Colonna({1, 2, 10, 20, 30, 40})));

    // Two OR boards, exactly one of them to pass.
    IngressoSviluppo o = Base();
    UnQuadro(o, 1, false);
    UnQuadro(o, 5, false, {7, 8, 9, 10, 11, 12});
    // The index is how many OR boards pass: 1 is allowed, while 0 and 2 stay at zero and reject.
    o.QuadriOrAmmessi[1] = 1;
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(o), Colonna({1, 2, 20, 30, 40, 49})));    // board 1
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(o), Colonna({1, 2, 7, 8, 40, 49})));     // both
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(o), Colonna({20, 30, 40, 45, 47, 49}))); // neither
    // An AND board that fails rejects whatever the OR boards do.
    UnQuadro(o, 2, true, {40, 41, 42, 43, 44, 45});
    // OR board 1 still passes alone, but board 2 has just 40 in common with the column.
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(o), Colonna({1, 2, 20, 30, 40, 49})));
    // 40 and 41 satisfy the AND board, and 1 and 2 keep the count of passing OR boards at one.
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(o), Colonna({1, 2, 20, 40, 41, 49})));
}

TEST(EsameColonne, EvenOddSequencesAndSchemes) {
    auto sequenza = [](std::vector<int> celle) {
        return [celle](IngressoSviluppo& in, int v) {
            // Cell 0 holds the length of the sequence and the pattern starts at cell 1: 1 for
            // even, 0 for odd, 2 for either.
            in.Condizioni.SchemiSequele[1][0] = static_cast<uint8_t>(celle.size());
            for (size_t q = 0; q < celle.size(); ++q)
                in.Condizioni.SchemiSequele[1][q + 1] = static_cast<uint8_t>(celle[q]);
            Conteggio(23)(in, v);
        };
    };
    // The column reads O E O E O E, and even-odd occurs at 2-3 and at 4-5.
    EXPECT_EQ(Misura(sequenza({1, 0}), {1, 2, 3, 4, 5, 6}, 6), 2);
    EXPECT_EQ(Misura(sequenza({1, 0}), {3, 8, 12, 15, 16, 21}, 6), 2);
    // A single "either" cell matches at each of the six places, while six of them, as in the next
    // case, fit in one place.
    EXPECT_EQ(Misura(sequenza({2}), {3, 8, 12, 15, 16, 21}, 6), 6);
    EXPECT_EQ(Misura(sequenza({2, 2, 2, 2, 2, 2}), {3, 8, 12, 15, 16, 21}, 6), 1);
    // Matches may overlap: six odd numbers hold five odd-odd pairs.
    EXPECT_EQ(Misura(sequenza({0, 0}), {1, 3, 5, 7, 9, 11}, 6), 5);
    EXPECT_EQ(Misura(sequenza({0, 0}), {1, 2, 3, 4, 5, 6}, 6), 0);
    // A sequence of length 0 occurs nowhere, not everywhere.
    EXPECT_EQ(Misura(sequenza({}), {1, 2, 3, 4, 5, 6}, 6), 0);

    // A scheme is compared place by place and the measure is the number of places that agree, not
    // a yes or no.
    auto schema = [](std::array<int, 6> celle) {
        return [celle](IngressoSviluppo& in, int v) {
            for (int p = 0; p < 6; ++p)
                in.Condizioni.SchemiPariDispari[1][static_cast<size_t>(p + 1)] =
                    static_cast<uint8_t>(celle[static_cast<size_t>(p)]);
            Conteggio(51)(in, v);
        };
    };
    EXPECT_EQ(Misura(schema({1, 1, 1, 0, 0, 0}), {2, 4, 6, 7, 9, 11}, 6), 6);
    EXPECT_EQ(Misura(schema({1, 1, 1, 0, 0, 0}), {1, 3, 5, 8, 10, 12}, 6), 0);
    // Unlike in a sequence, a cell of 2 adds nothing to the count: of the six places only the
    // first and the last are compared, and both agree.
    EXPECT_EQ(Misura(schema({1, 2, 2, 2, 2, 0}), {2, 3, 5, 8, 10, 11}, 6), 2);
}

TEST(EsameColonne, FilterColumnPointsAndRuns) {
    // Filter column {5, 10, 15, 20, 25, 30}; the measure is read through the allowed points or
    // runs.
    auto filtro = [](bool corsa) {
        return [corsa](IngressoSviluppo& in, int v) {
            // Slot 0 switches on the filter columns. Their tables are 1-based, hence two rows for
            // one filter column, and the point and run tables have seven cells for the values 0 to
            // 6.
            in.Condizioni.AttivazioneCondiz[0] = 1;
            in.NumColonneFiltro = 1;
            in.NumeriFiltro.Ridimensiona(2, 91);
            in.PuntiFiltro.Ridimensiona(2, 7);
            in.ConsecutiviFiltro.Ridimensiona(2, 7);
            in.LivelliFiltro.Ridimensiona(2, 14);
            for (int x : {5, 10, 15, 20, 25, 30})
                in.NumeriFiltro(1, x) = 1;
            (corsa ? in.ConsecutiviFiltro : in.PuntiFiltro)(1, v) = 1;
        };
    };
    EXPECT_EQ(Misura(filtro(false), {5, 10, 12, 15, 40, 45}, 6), 3);
    // The run is counted along the filter column's own numbers: 5, 10 and 15 follow one another
    // there, and the 12 of the played column does not break them.
    EXPECT_EQ(Misura(filtro(true), {5, 10, 12, 15, 40, 45}, 6), 3);
    EXPECT_EQ(Misura(filtro(false), {5, 15, 25, 31, 40, 45}, 6), 3);
    // Still three points, but 10 and 20 are missing between the matches, so no two are neighbours
    // and the longest run is 1.
    EXPECT_EQ(Misura(filtro(true), {5, 15, 25, 31, 40, 45}, 6), 1);
    EXPECT_EQ(Misura(filtro(true), {1, 2, 3, 4, 6, 7}, 6), 0);
}

TEST(EsameColonne, EqualScoreLimitOfTheFilterColumns) {
    IngressoSviluppo in = Base();
    in.Condizioni.AttivazioneCondiz[0] = 1;
    in.NumColonneFiltro = 2;
    in.NumeriFiltro.Ridimensiona(3, 91);
    in.PuntiFiltro.Ridimensiona(3, 7);
    in.ConsecutiviFiltro.Ridimensiona(3, 7);
    for (int f = 1; f <= 2; ++f)
        for (int x = 1; x <= 6; ++x)
            in.NumeriFiltro(f, x) = 1;
    // Both filter columns hold 1 to 6: 1 2 3 4 5 6 scores 6 points and a run of 6 on each,
    // 1 2 3 4 5 7 scores 5 and 5.
    struct Caso {
        const char* cosa;
        // Indexed by the score, 0 to 6; the value is how many filter columns may or must have that
        // score.
        std::array<int32_t, 7> puntiMin, puntiMax, consecMin, consecMax;
        bool seiAccettata, cinqueAccettata;
    };
    // Stands for "no limit" in a maximum, as the first case shows.
    constexpr int32_t L = 11111;
    const std::array<int32_t, 7> zero{}, libero{L, L, L, L, L, L, L};
    const std::array<int32_t, 7> seiAlPiuUna{L, L, L, L, L, L, 1};
    const std::array<int32_t, 7> seiAlmenoUna{0, 0, 0, 0, 0, 0, 1};
    // Puts a maximum in force that two filter columns cannot reach, so in the last two cases only
    // the minimum decides.
    const std::array<int32_t, 7> cinqueAlPiu5000{L, L, L, L, L, 5000, L};
    const Caso casi[] = {
        {"no limit", zero, libero, zero, libero, true, true},
        {"at most one scores 6", zero, seiAlPiuUna, zero, libero, false, true},
        {"at most one has a run of 6", zero, libero, zero, seiAlPiuUna, false, true},
        // A minimum alone puts nothing in force.
        {"a minimum alone", seiAlmenoUna, libero, zero, libero, true, true},
        // Once some maximum is set, the minima are tested too.
        {"at least one scores 6", seiAlmenoUna, cinqueAlPiu5000, zero, libero, true, false},
        {"at least one has a run of 6", zero, cinqueAlPiu5000, seiAlmenoUna, libero, true, false},
    };
    for (const Caso& c : casi) {
        in.PuntiUgualiMin = c.puntiMin;
        in.PuntiUgualiMax = c.puntiMax;
        in.ConsecUgualiMin = c.consecMin;
        in.ConsecUgualiMax = c.consecMax;
        // Prepared after the limits are in place, since they are part of the input.
        const auto piano = PreparaPiano(in);
        // Both filter columns score 6, so a maximum of one rejects this column and a minimum of
        // one accepts it.
        EXPECT_EQ(ColonnaAccettata(*piano, Colonna({1, 2, 3, 4, 5, 6})), c.seiAccettata) << c.cosa;
        EXPECT_EQ(ColonnaAccettata(*piano, Colonna({1, 2, 3, 4, 5, 7})), c.cinqueAccettata)
            << c.cosa;
    }
}

TEST(EsameColonne, FixedNumbers) {
    IngressoSviluppo in = Base();
    // The mark 2 makes a number fixed, and NumeriFissi has to agree with how many are marked.
    in.NumeriPronostico[7] = in.NumeriPronostico[21] = 2;
    in.NumeriFissi = 2;
    const auto piano = PreparaPiano(in);
    EXPECT_TRUE(ColonnaAccettata(*piano, Colonna({3, 7, 12, 21, 30, 44})));
    // 20 in place of 21: a missing fixed number rejects the column even though no other condition
    // is set.
    EXPECT_FALSE(ColonnaAccettata(*piano, Colonna({3, 7, 12, 20, 30, 44})));
}

TEST(EsameColonne, LinksAbsorbFailuresAndPointBoardsAddMeasures) {
    // The sum (slot 111) and the even count (code 1) in link 1 (up to one failure) and in point
    // board 1.
    IngressoSviluppo in = Base();
    TabelleCondizioni& t = in.Condizioni;
    t.AttivazioneCondiz[111] = t.AttivazioneCondiz[1] = 1;
    t.ValoriSomma[1][141] = 1;
    t.ValoriConteggio[1][3] = 1;
    const std::array<int, 6> somma141tre = {10, 20, 21, 22, 33, 35}; // 141, three even
    const std::array<int, 6> unErrore = {10, 20, 21, 22, 33, 37};    // 143, three even
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(in), Colonna(somma141tre)));
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), Colonna(unErrore)));

    t.LinkUsato[1] = 1;
    // Membership is written twice, in the slot's LinkCondiz and in the link's PosizioneLink.
    t.LinkCondiz[111] = t.LinkCondiz[1] = 1;
    t.PosizioneLink[1][111] = t.PosizioneLink[1][1] = 1;
    // Row 0 is the least number of failures accepted in the link and row 1 the most.
    t.ErroriLink[0][1] = 0;
    t.ErroriLink[1][1] = 1;
    // Failures inside a link's own range do not count here: the column with one failure passes
    // although the total allowed is 0.
    t.ErroriTotaliMax = 0;
    t.LinkSbagliatiMax = 0;
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(in), Colonna(unErrore)));
    const std::array<int, 6> dueErrori = {10, 20, 22, 24, 33, 35}; // sum 144, four even
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), Colonna(dueErrori)));
    t.ErroriTotaliMax = 1; // the link one failure over its range is now tolerated
    // Two limits apply to a link out of its range, the excess failures and the number of such
    // links. The second is still 0, so the column stays rejected.
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), Colonna(dueErrori)));
    t.LinkSbagliatiMax = 1;
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(in), Colonna(dueErrori)));

    // Point board 1 over both: 141 + 3 points, allowed only from 144 to 144.
    IngressoSviluppo q = Base();
    TabelleCondizioni& u = q.Condizioni;
    u.AttivazioneCondiz[111] = u.AttivazioneCondiz[1] = 1;
    // Every measure is allowed for both conditions, so only the point board can reject.
    for (int v = 0; v <= 280; ++v)
        u.ValoriSomma[1][v] = 1;
    for (int v = 0; v <= 6; ++v)
        u.ValoriConteggio[1][v] = 1;
    u.QuadroPuntiUsato[1] = 1;
    u.PuntiCondiz[111] = u.PuntiCondiz[1] = 1;
    u.PosizionePunti[1][111] = u.PosizionePunti[1][1] = 1;
    // Lowest and highest total of board 1. The second column gives 143 + 3 = 146 and is rejected.
    u.PuntiIndovinati[0][1] = u.PuntiIndovinati[1][1] = 144;
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(q), Colonna(somma141tre)));
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(q), Colonna(unErrore)));
}

TEST(EsameColonne, RecoveryLevels) {
    IngressoSviluppo in = Base();
    TabelleCondizioni& t = in.Condizioni;
    t.AttivazioneCondiz[1] = 1;
    for (int v = 0; v <= 6; ++v)
        t.ValoriConteggio[1][v] = 1;
    t.ValoriConteggio[1][3] = 2; // three even numbers: a recovery at level 1
    t.LivelliConteggio[1][3] = 1;
    // Minimum and maximum of 1 together ask for exactly one recovery at level 1.
    t.LivelloMin[1] = 1;
    t.LivelloMax[1] = 1;
    const auto piano = PreparaPiano(in);
    EXPECT_TRUE(ColonnaAccettata(*piano, Colonna({1, 2, 3, 4, 5, 6})));
    // Two even numbers are an allowed value, but they bring no recovery.
    EXPECT_FALSE(ColonnaAccettata(*piano, Colonna({1, 2, 3, 4, 5, 7}))); // no hit at level 1

    t.LivelliConteggio[1][3] = 0; // a recovery without level behaves as allowed
    // The minimum at level 1 is still set, yet a column without a recovery passes: with no
    // condition giving that level, it is not demanded.
    EXPECT_TRUE(ColonnaAccettata(*PreparaPiano(in), Colonna({1, 2, 3, 4, 5, 7})));
}

TEST(EsameColonne, ProgressWeight) {
    const struct {
        int filtri, opzioni, ortogonale, peso;
    } casi[] = {{5, 0, 0, 0}, {15, 0, 0, 2}, {25, 0, 0, 2}, {15, 1, 0, 7}, {0, 0, 1, 500}};
    // The weight does not grow in proportion to the filter columns: 15 and 25 give the same 2, and
    // 5 give 0. The option raises the 2 to 7, and the orthogonal mode gives 500 without any filter
    // column.
    for (const auto& c : casi) {
        IngressoSviluppo in = Base();
        in.Condizioni.AttivazioneCondiz[0] = 1;
        in.NumColonneFiltro = c.filtri;
        in.NumeriFiltro.Ridimensiona(static_cast<size_t>(c.filtri) + 1, 91);
        // One number per filter column, so that none is empty.
        for (int f = 1; f <= c.filtri; ++f)
            in.NumeriFiltro(f, f) = 1;
        in.OpzioniSviluppo = c.opzioni;
        in.ModoOrtogonale = c.ortogonale;
        EXPECT_EQ(PreparaPiano(in)->PesoColonna, c.peso) << c.filtri;
    }
}

TEST(EsameColonne, DelaySumBeyondItsTableIsNotAllowed) {
    IngressoSviluppo in = Base();
    const int ritardi[6] = {60, 50, 45, 40, 45, 41};
    for (int p = 0; p < 6; ++p)
        in.RitardoAttuale[static_cast<size_t>(p + 1)] = ritardi[p];
    in.Condizioni.AttivazioneCondiz[114] = 1;
    // Each value up to 280 is allowed, so the total of 281 can fail only by lying beyond the
    // table.
    for (int v = 0; v <= 280; ++v)
        in.Condizioni.ValoriSomma[4][v] = 1;
    EXPECT_FALSE(ColonnaAccettata(*PreparaPiano(in), Colonna({1, 2, 3, 4, 5, 6}))); // 281
}

TEST(EsameColonne, ASlotOfALinkAfterTheFirstIsLinked) {
    // The slot's LinkCondiz names the highest link that holds it: 2 for a slot of link 2 alone.
    IngressoSviluppo in = Base();
    TabelleCondizioni& t = in.Condizioni;
    t.AttivazioneCondiz[111] = 1;
    t.ValoriSomma[1][141] = 1;
    t.LinkUsato[1] = t.LinkUsato[2] = 1;
    t.PosizioneLink[1][5] = 5; // link 1 holds a slot not in force
    t.PosizioneLink[2][111] = 111;
    t.LinkCondiz[5] = 1;
    t.LinkCondiz[111] = 2;
    t.ErroriLink[1][2] = 1; // link 2 tolerates one failure
    // The sum is 143, not the allowed 141, so slot 111 fails; alone this would reject the column,
    // but link 2 absorbs it.
    const EsameColonna e = EsaminaColonna(*PreparaPiano(in), Colonna({10, 20, 21, 22, 33, 37}));
    EXPECT_TRUE(e.prove);
    EXPECT_TRUE(e.accettata);
    // The failure is booked under link 2 and must not appear under link 1.
    EXPECT_EQ(e.conti.errori[2], 1);
    EXPECT_EQ(e.conti.errori[1], 0);
}

TEST(EsameColonne, AccountsOfOneColumnAgreeWithThePlainDevelopment) {
    // On random condition sets with links and point boards, and on columns the engine meets as
    // well as drawn columns outside the forecast: the single-column examination, the engine's
    // verdict on the column and the plain reference agree, and so do the accounts of every
    // column that passes the tests of its conditions.
    int accettate = 0, rifiutate = 0, conConti = 0;
    for (uint32_t seme = 1; seme <= 1200; ++seme) {
        test::CondizioniACaso caso(seme);
        const IngressoSviluppo in = caso.Ingresso();
        const auto piano = PreparaPiano(in);
        test::Riferimento riferimento(in);
        std::vector<int> fissi, liberi;
        for (int x = 1; x <= 49; ++x) {
            if (in.NumeriPronostico[static_cast<size_t>(x)] == 2) fissi.push_back(x);
            if (in.NumeriPronostico[static_cast<size_t>(x)] == 1) liberi.push_back(x);
        }
        // Seeded with the same number as the conditions, so the seed printed on a failure is
        // enough to draw the same columns again.
        std::mt19937 g(seme);
        std::vector<int> tutti(49);
        for (int x = 1; x <= 49; ++x)
            tutti[static_cast<size_t>(x - 1)] = x;
        for (int k = 0; k < 30; ++k) {
            std::vector<int> sei;
            // Ten of the thirty columns are drawn from 1 to 49 regardless of the forecast, so they
            // may miss a fixed number or hold one outside it.
            if (k % 3 == 2) {
                std::shuffle(tutti.begin(), tutti.end(), g);
                sei.assign(tutti.begin(), tutti.begin() + 6);
            } else {
                std::shuffle(liberi.begin(), liberi.end(), g);
                sei = fissi;
                // Completes the fixed numbers to six. This needs at most six fixed numbers and
                // enough free ones, or the range would run past the end of liberi.
                sei.insert(sei.end(), liberi.begin(),
                           liberi.begin() + (6 - static_cast<int>(fissi.size())));
            }
            // Fixed and free numbers were joined unsorted, while the examinations take the column
            // in ascending order.
            std::sort(sei.begin(), sei.end());
            std::array<int, 6> c{};
            std::copy(sei.begin(), sei.end(), c.begin());
            const EsameColonna e = EsaminaColonna(*piano, Colonna(c));
            const test::ColonnaRiferimento r = riferimento.Esamina(c);
            const std::string dove = "seme " + std::to_string(seme) + ", colonna " +
                                     std::to_string(c[0]) + " " + std::to_string(c[1]) + " " +
                                     std::to_string(c[2]) + " " + std::to_string(c[3]) + " " +
                                     std::to_string(c[4]) + " " + std::to_string(c[5]);
            // Fatal checks: the first disagreement ends the test, since the same cause would
            // probably repeat over thousands of columns.
            ASSERT_EQ(e.accettata, ColonnaAccettata(*piano, Colonna(c))) << dove;
            ASSERT_EQ(e.accettata, r.accettata) << dove;
            ASSERT_EQ(e.prove, r.prove) << dove;
            (e.accettata ? accettate : rifiutate)++;
            // The accounts are compared only when the conditions' own tests pass. The column may
            // still be rejected afterwards, so this is not the same as being accepted.
            if (!e.prove) continue;
            ++conConti;
            for (int L = 1; L <= 40; ++L)
                ASSERT_EQ(e.conti.recuperi[static_cast<size_t>(L)], r.recuperi[static_cast<size_t>(L)])
                    << dove << ", livello " << L;
            for (int k = 1; k <= 15; ++k) {
                const size_t i = static_cast<size_t>(k);
                // Accounts of a link or point board not in use are left out of the comparison.
                if (in.Condizioni.LinkUsato[i] == 1) {
                    ASSERT_EQ(e.conti.errori[i], r.errori[i]) << dove << ", link " << k;
                }
                if (in.Condizioni.QuadroPuntiUsato[i] == 1) {
                    ASSERT_EQ(e.conti.punti[i], r.punti[i]) << dove << ", quadro " << k;
                }
            }
        }
    }
    // Both outcomes must be common, or the comparison proves little.
    EXPECT_GT(accettate, 3000);
    // The loops examine 1200 x 30 = 36000 columns, so these floors ask for less than a tenth of
    // them per outcome and for a sixth with accounts.
    EXPECT_GT(rifiutate, 3000);
    EXPECT_GT(conConti, 6000);
}

} // namespace
} // namespace numelio
