// The six count profiles: every row counts the measure its name says, on the worked columns of
// the definitions, and over a real archive its statistics by value and by year equal a plain
// count of a plain measure written here.

#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/ProfiloCifre.h"
#include "conditions/MisureConteggio.h"
#include "conditions/ProfiloCondizioniUno.h"
#include "conditions/ProfiloCoppie.h"
#include "conditions/ProfiloGruppi.h"
#include "conditions/ProfiloResti.h"
#include "conditions/ProfiloSchemi.h"
#include "conditions/StatisticheConteggi.h"
#include "conditions/TipiCondizione.h"
#include "engine/DistribuzioniSistema.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace numelio {
namespace {

using Sei = std::array<int, 6>;

std::string Testo(const Sei& c) {
    std::string t;
    for (int n : c)
        t += std::to_string(n) + " ";
    return t;
}

// The measure of row r of the window a profile opens for code T, over a column.
int Misura(const ProfiloConteggi& p, int T, int r, const Sei& c, StatoProgramma& s) {
    // The code goes into the state before the editor is built on it, because the code decides
    // which window, and so which rows, the editor shows. Row r has a meaning only inside that
    // window.
    s.TipoCondizione = T;
    EditoreConteggi e(s, p);
    std::array<uint8_t, 6> b{};
    for (size_t i = 0; i < 6; ++i)
        b[i] = static_cast<uint8_t>(c[i]);
    return e.Misura(r)(Colonna(b));
}

// The row of a slot in the window opened for it.
int RigaDelloSlot(const ProfiloConteggi& p, int slot, StatoProgramma& s) {
    s.TipoCondizione = slot;
    EditoreConteggi e(s, p);
    for (int r = 0; r < e.Righe(); ++r)
        if (e.Riga(r).slot == slot) return r;
    // No row carries the slot. Row numbers start at 0, so -1 cannot be mistaken for one.
    return -1;
}

// One worked example: atteso is what the row of this slot must count on colonna, whose six numbers
// are in ascending order, as the differences between neighbours require.
struct Caso {
    int slot;
    Sei colonna;
    int atteso;
};

TEST(ProfiliConteggi, EveryPairRowCountsItsMeasure) {
    // Example for 13 and 14: 3 5 7 20 22 40 has three neighbours two apart, so 13 gives 3; they
    // form a chain of two and a chain of one, each worth one, so 14 gives 2. For 63 and 64, 7 8 9
    // 20 21 40 has five numbers with a consecutive neighbour and a longest run of three.
    const Caso casi[] = {
        // Consecutive here means neighbouring positions: 10, 12, 14.
        {1, {2, 4, 7, 10, 12, 14}, 5},
        {2, {2, 4, 7, 10, 12, 14}, 3},
        {3, {2, 4, 7, 10, 12, 14}, 1},
        {4, {2, 4, 7, 10, 12, 14}, 1},
        {1, {2, 4, 6, 8, 10, 12}, 6},
        {2, {2, 4, 6, 8, 10, 12}, 6},
        {3, {2, 4, 6, 8, 10, 12}, 0},
        {4, {2, 4, 6, 8, 10, 12}, 0},
        {21, {2, 4, 6, 8, 10, 12}, 1},
        {22, {2, 4, 6, 8, 10, 12}, 0},
        {13, {3, 5, 7, 20, 22, 40}, 3},
        {14, {3, 5, 7, 20, 22, 40}, 2},
        {13, {2, 4, 10, 20, 30, 40}, 1},
        {14, {2, 4, 10, 20, 30, 40}, 1},
        // Three bridges in one chain: the development tests the first and the third.
        {13, {1, 3, 5, 7, 20, 40}, 3},
        {14, {1, 3, 5, 7, 20, 40}, 2},
        {19, {3, 8, 10, 17, 30, 44}, 2},
        {20, {3, 8, 10, 17, 30, 44}, 3},
        {21, {2, 4, 7, 9, 11, 20}, 1},
        {22, {2, 4, 7, 9, 11, 20}, 2},
        {34, {1, 2, 3, 4, 5, 6}, 4},
        {35, {1, 2, 3, 4, 5, 6}, 3},
        {36, {1, 2, 3, 4, 5, 6}, 3},
        {37, {1, 2, 3, 4, 5, 6}, 3},
        // E E E E O O
        {34, {2, 4, 6, 8, 9, 11}, 3},
        {35, {2, 4, 6, 8, 9, 11}, 3},
        {36, {2, 4, 6, 8, 9, 11}, 5},
        {37, {2, 4, 6, 8, 9, 11}, 1},
        {63, {1, 2, 10, 11, 30, 40}, 4},
        {64, {1, 2, 10, 11, 30, 40}, 2},
        {63, {7, 8, 9, 20, 21, 40}, 5},
        {64, {7, 8, 9, 20, 21, 40}, 3},
        {63, {5, 10, 15, 20, 25, 30}, 1},
        {64, {5, 10, 15, 20, 25, 30}, 1},
    };
    StatoProgramma s;
    for (const Caso& c : casi) {
        const int r = RigaDelloSlot(ProfiloCoppie(), c.slot, s);
        // An ASSERT, not an EXPECT: a missing row would pass -1 on to Misura, so the test stops
        // here.
        ASSERT_GE(r, 0) << c.slot;
        EXPECT_EQ(Misura(ProfiloCoppie(), c.slot, r, c.colonna, s), c.atteso)
            << "code " << c.slot << " on " << Testo(c.colonna);
    }
}

TEST(ProfiliConteggi, EveryGroupRowCountsItsMeasure) {
    // Example: 3 4 5 6 20 21 has runs of 4 and 2. Code 5 finds one window of four, 6 two windows
    // of three, 7 finds 3 + 1 = 4 pairs that may overlap, and 8 finds 2 + 1 = 3 pairs that share
    // no number. Codes 38 to 41 count the runs of exactly 1, 2, 3 and 4 numbers: 0, 1, 0, 1.
    const Caso casi[] = {
        {5, {3, 4, 5, 6, 20, 21}, 1},      {6, {3, 4, 5, 6, 20, 21}, 2},
        {7, {3, 4, 5, 6, 20, 21}, 4},      {8, {3, 4, 5, 6, 20, 21}, 3},
        {38, {3, 4, 5, 6, 20, 21}, 0},     {39, {3, 4, 5, 6, 20, 21}, 1},
        {40, {3, 4, 5, 6, 20, 21}, 0},     {41, {3, 4, 5, 6, 20, 21}, 1},
        {5, {10, 11, 12, 13, 14, 30}, 2},  {6, {10, 11, 12, 13, 14, 30}, 3},
        {7, {10, 11, 12, 13, 14, 30}, 4},  {8, {10, 11, 12, 13, 14, 30}, 2},
        {38, {10, 11, 12, 13, 14, 30}, 1}, {39, {10, 11, 12, 13, 14, 30}, 0},
        {40, {10, 11, 12, 13, 14, 30}, 0}, {41, {10, 11, 12, 13, 14, 30}, 0},
        {7, {3, 4, 5, 10, 11, 12}, 4},     {8, {3, 4, 5, 10, 11, 12}, 2},
        {9, {2, 3, 5, 8, 9, 11}, 4},       {10, {2, 3, 5, 8, 9, 11}, 1},
        {11, {2, 3, 5, 8, 9, 11}, 3},      {15, {2, 3, 5, 8, 9, 11}, 3},
        {16, {2, 3, 5, 8, 9, 11}, 1},      {17, {2, 3, 5, 8, 9, 11}, 2},
        {18, {2, 3, 5, 8, 9, 11}, 2},      {15, {1, 2, 3, 4, 5, 6}, 5},
        {16, {1, 2, 3, 4, 5, 6}, 3},       {17, {1, 2, 3, 4, 5, 6}, 2},
        {18, {1, 2, 3, 4, 5, 6}, 5},       {9, {1, 2, 3, 4, 5, 6}, 0},
        {10, {1, 2, 3, 4, 5, 6}, 0},       {11, {1, 2, 3, 4, 5, 6}, 0},
        {15, {2, 3, 4, 6, 7, 8}, 4},       {16, {2, 3, 4, 6, 7, 8}, 2},
        {17, {2, 3, 4, 6, 7, 8}, 2},       {18, {2, 3, 4, 6, 7, 8}, 2},
    };
    StatoProgramma s;
    for (const Caso& c : casi) {
        const int r = RigaDelloSlot(ProfiloGruppi(), c.slot, s);
        EXPECT_EQ(Misura(ProfiloGruppi(), c.slot, r, c.colonna, s), c.atteso)
            << "code " << c.slot << " on " << Testo(c.colonna);
    }
}

TEST(ProfiliConteggi, ForecastNeighboursCountPlacesNotNumbers) {
    // c48, c49 and c50 are the expected counts of four, three and two numbers at successive places
    // of the forecast. In the first case 3, 5 and 7 stand at places 1, 2 and 3 counted from 0: no
    // group of four, one of three, two of two.
    struct CasoPronostico {
        std::vector<int> pronostico;
        Sei colonna;
        int c48, c49, c50;
    };
    const CasoPronostico casi[] = {
        {{1, 3, 5, 7, 8, 10, 12}, {3, 5, 7, 20, 30, 40}, 0, 1, 2},
        {{4, 9, 17, 25, 33, 41}, {4, 9, 17, 25, 33, 41}, 3, 4, 5},
        {{4, 9, 17, 25, 33, 41}, {1, 2, 3, 5, 6, 7}, 0, 0, 0},
        // Far apart numbers at successive places of the forecast.
        {{2, 20, 40, 45}, {2, 20, 21, 22, 40, 45}, 0, 0, 2},
    };
    for (const CasoPronostico& c : casi) {
        // A new state for each case, so that the forecast marks of one case do not remain for the
        // next.
        StatoProgramma s;
        for (int n : c.pronostico)
            s.NumeriPronostico[static_cast<size_t>(n)] = 1;
        // One window, opened with code 48, holds all three measures; rows 0, 1 and 2 are those of
        // codes 48, 49 and 50.
        EXPECT_EQ(Misura(ProfiloGruppi(), 48, 0, c.colonna, s), c.c48) << Testo(c.colonna);
        EXPECT_EQ(Misura(ProfiloGruppi(), 48, 1, c.colonna, s), c.c49) << Testo(c.colonna);
        EXPECT_EQ(Misura(ProfiloGruppi(), 48, 2, c.colonna, s), c.c50) << Testo(c.colonna);
    }
}

TEST(ProfiliConteggi, PatternsRemaindersAndDigits) {
    StatoProgramma s;
    // P D - - - -, P P P P P P, D P D P - -, and one of six "-".
    const RigaSchema schemi[] = {
        {0, 1, 0, 2, 2, 2, 2}, {0, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 2, 2}, {0, 2, 2, 2, 2, 2, 2}};
    // Patterns and positions count from 1 in the state, while the local array counts its patterns
    // from 0. Entry 0 of each local row is not copied.
    for (size_t k = 0; k < 4; ++k)
        for (size_t p = 1; p <= 6; ++p)
            s.Condizioni.SchemiPariDispari[k + 1][p] = schemi[k][p];
    // The column 2 7 14 21 33 40 reads P D P D D P. The first pattern matches at its two filled
    // positions, the second at the three even numbers, the third nowhere, and six "-" match
    // nothing.
    const int attesiSchemi[] = {2, 3, 0, 0};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Misura(ProfiloSchemi(), 51, k, {2, 7, 14, 21, 33, 40}, s), attesiSchemi[k]);

    // Sum 138.
    const int resti[] = {0, 0, 2, 3, 0, 5, 2, 3};
    // Row r divides the sum by r + 2, so the rows run from divisor 2 to 9: 138 leaves 0 by 6, 5 by
    // 7 and 3 by 9.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(Misura(ProfiloResti(), 1, r, {3, 11, 17, 25, 38, 44}, s), resti[r])
            << "divisor " << r + 2;

    // presenze[d] is how often digit d is written in the column, and cifre how many different
    // digits appear. In 1 10 11 21 35 49 the digit 1 is written five times, twice of them in 11,
    // and 0 only once, because 1 has no leading zero.
    struct CasoCifre {
        Sei colonna;
        std::array<int, 10> presenze;
        int cifre;
    };
    const CasoCifre cifre[] = {
        {{1, 10, 11, 21, 35, 49}, {1, 5, 1, 1, 1, 1, 0, 0, 0, 1}, 7},
        {{11, 12, 13, 14, 15, 16}, {0, 7, 1, 1, 1, 1, 1, 0, 0, 0}, 6},
        {{1, 2, 3, 4, 5, 6}, {0, 1, 1, 1, 1, 1, 1, 0, 0, 0}, 6},
        {{1, 10, 11, 12, 13, 14}, {1, 7, 1, 1, 1, 0, 0, 0, 0, 0}, 5},
        {{1, 2, 11, 12, 21, 22}, {0, 5, 5, 0, 0, 0, 0, 0, 0, 0}, 2},
        {{9, 15, 26, 37, 40, 48}, {1, 1, 1, 1, 2, 1, 1, 1, 1, 1}, 10},
    };
    for (const CasoCifre& c : cifre) {
        for (int d = 0; d <= 9; ++d)
            EXPECT_EQ(Misura(ProfiloPresenzaCifra(), 131, d, c.colonna, s),
                      c.presenze[static_cast<size_t>(d)])
                << "digit " << d << " of " << Testo(c.colonna);
        EXPECT_EQ(Misura(ProfiloNumeroCifre(), 110, 0, c.colonna, s), c.cifre) << Testo(c.colonna);
    }
}

// Each window's rows are the sub-conditions of its kinds, and every kind's statistics read the
// developed system's counters of its own slot.
TEST(ProfiliConteggi, TheRowsAreTheKindsSlots) {
    StatoProgramma s;
    // A set, so a slot that appears in several windows counts once in the final total.
    std::set<int> slots;
    for (const DescrizioneTipo& d : TabellaTipi) {
        // Kinds without a counting profile have no rows to look at here.
        if (!d.profiloConteggi) continue;
        for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot) {
            const ProfiloConteggi& p = d.profiloConteggi();
            s.TipoCondizione = slot;
            EditoreConteggi e(s, p);
            // The slot must be found in the very window that opens for it; being listed in another
            // window is not enough.
            bool trovato = false;
            for (int r = 0; r < e.Righe(); ++r)
                if (e.Riga(r).slot == slot) {
                    trovato = true;
                    slots.insert(slot);
                    // A counter for each value of the statistics table the measure can take.
                    EXPECT_FALSE(e.Distribuzione(r).empty()) << slot;
                }
            EXPECT_TRUE(trovato) << "slot " << slot << " in " << p.finestra;
        }
    }
    // 16 pairs, 18 groups, 11 patterns, 8 divisors, 10 digits, the number of digits, "Gemelli",
    // 11 sequences, the two comparisons with the winning columns, the tens, the units and
    // their total, and the 12 digits per position.
    EXPECT_EQ(slots.size(), size_t(16 + 18 + 11 + 8 + 10 + 1 + 1 + 11 + 2 + 3 + 12));
}

// ---- Over a real archive: every measure, written plainly here, counted plainly ----

int Pari(int n) {
    // Returns 1 for even and 0 for odd, the same coding as the cells of the patterns and sequences
    // (1 for P, 0 for D), so parities can be compared with cells directly.
    return n % 2 == 0;
}

// A number of the other parity puts the run back to 0. With parita 1, 2 4 7 10 12 14 gives runs of
// 2 and then 3, so the result is 3.
int RunMassimo(const Sei& c, int parita) {
    int run = 0, massimo = 0;
    for (int n : c) {
        run = Pari(n) == parita ? run + 1 : 0;
        massimo = std::max(massimo, run);
    }
    return massimo;
}

// The vortex walk over the parities of q[1..6], as the definition takes its steps.
std::pair<int, int> Vortice(const std::array<int, 7>& q) {
    // a is the left end and b the right end; b starts at 7 because it is lowered before q is read.
    // c counts the steps since the last turn, p is the last position reached and k counts the
    // turns. B and S keep the end to go back to when a and b meet. The parities of 1 2 3 4 5 6 end
    // at p = 4 with k = 3.
    int a = 1, b = 7, B = 7, c = 0, k = 0, p = 0, S = 0;
    int passo = 2;
    for (int guardia = 0; guardia < 1000; ++guardia) {
        // Step 2 moves the right end leftwards until its parity equals that of the left end. If
        // the two ends meet first, b goes back to B and the left end advances; a meeting after a
        // single step ends the walk.
        if (passo == 2) {
            --b;
            ++c;
            p = b;
            if (a != b) {
                if (q[a] == q[b]) passo = 3;
                continue;
            }
            b = B;
            if (c == 1) return {p, k};
            ++a;
            B = b;
            c = 0;
            ++k;
            continue;
        }
        // Step 3 remembers the left end in S before step 4 moves it, and counts a turn.
        if (passo == 3) {
            c = 0;
            S = a;
            ++k;
            passo = 4;
            continue;
        }
        // Step 4 moves the left end rightwards until its parity equals that of the right end, then
        // hands over to step 2. If the ends meet first, a returns to S and b gives up one
        // position, unless the meeting came after a single step, which ends the walk.
        ++a;
        ++c;
        p = a;
        if (a == b) {
            a = S;
            if (c == 1) return {p, k};
            --b;
            passo = 3;
        } else if (q[a] == q[b]) {
            B = b;
            c = 0;
            ++k;
            passo = 2;
        }
    }
    // Reached only if 1000 steps do not end the walk. The -1 shows up as a negative measure for
    // 34, 35 and 37, and as 8 for 36, outside positions 1 to 6.
    return {-1, -1};
}

// Runs of consecutive numbers, as lengths.
std::vector<int> Runs(const Sei& c) {
    // The first number opens a run of length 1, so the lengths add up to six: 3 4 5 6 20 21 gives
    // 4 and 2, and a column without consecutive numbers gives six ones.
    std::vector<int> r{1};
    for (size_t i = 1; i < 6; ++i) {
        if (c[i] - c[i - 1] == 1)
            ++r.back();
        else
            r.push_back(1);
    }
    return r;
}

// The digits as written, repeats included: 7 gives only 7, 10 gives 1 and 0. Slots 45, 79 and 88
// to 99 differ from this, since they take 0 as the tens of a number below ten.
std::vector<int> Cifre(const Sei& c) {
    std::vector<int> d;
    for (int n : c) {
        if (n >= 10) d.push_back(n / 10);
        d.push_back(n % 10);
    }
    return d;
}

// The reference the profiles are held against. It expects c in ascending order, and needs s only
// for the slots that depend on the forecast, the marked numbers, the patterns or the sequences.
int MisuraPiana(int slot, const Sei& c, const StatoProgramma& s) {
    // The parities at positions 1 to 6, with place 0 unused, so that positions match the 1-based
    // cells of the state.
    std::array<int, 7> q{};
    for (size_t i = 0; i < 6; ++i)
        q[i + 1] = Pari(c[i]);
    auto gaps = [&](int g) {
        int n = 0;
        for (size_t i = 1; i < 6; ++i)
            n += c[i] - c[i - 1] == g;
        return n;
    };
    // Counts windows of consecutive numbers that may overlap: a run of five holds two windows of
    // four, three of three and four of two.
    auto finestre = [&](int lunghezza) {
        int n = 0;
        for (size_t i = 0; i + lunghezza <= 6; ++i) {
            bool tutte = true;
            for (size_t j = i + 1; j < i + lunghezza; ++j)
                tutte = tutte && c[j] - c[j - 1] == 1;
            n += tutte;
        }
        return n;
    };
    switch (slot) {
    case 1:
    case 3: {
        int n = 0;
        // Comparing with (slot == 1) lets one loop serve both slots: it counts the even numbers
        // for 1 and the odd ones for 3.
        for (int x : c)
            n += Pari(x) == (slot == 1);
        return n;
    }
    case 2:
        return RunMassimo(c, 1);
    case 4:
        return RunMassimo(c, 0);
    case 13:
        return gaps(2);
    case 14: {
        // Each chain of m bridges in a row counts (m + 1) / 2.
        int n = 0, catena = 0;
        // The loop goes one past the last number so that a chain reaching the end of the column is
        // closed too; i < 6 is tested first, so c[6] is not read. For 1 3 5 7 20 40 the chain of 3
        // adds (3 + 1) / 2 = 2.
        for (size_t i = 1; i <= 6; ++i) {
            if (i < 6 && c[i] - c[i - 1] == 2) {
                ++catena;
                continue;
            }
            n += (catena + 1) / 2;
            catena = 0;
        }
        return n;
    }
    case 19:
    case 20: {
        int n = 0;
        // Two neighbours have the same parity exactly when their difference is even. The
        // differences 5, 2, 7, 13, 14 of 3 8 10 17 30 44 give 2 for slot 19 and 3 for slot 20.
        for (size_t i = 1; i < 6; ++i)
            n += ((c[i] - c[i - 1]) % 2 == 0) == (slot == 19);
        return n;
    }
    case 21:
    case 22: {
        int n = 0, lunghezza = 1;
        // As in slot 14, the extra turn at i = 6 closes the last group. 2 4 7 9 11 20 splits by
        // parity into groups of 2, 3 and 1 numbers: one of even length for slot 21, two of odd
        // length for slot 22.
        for (size_t i = 1; i <= 6; ++i) {
            if (i < 6 && Pari(c[i]) == Pari(c[i - 1])) {
                ++lunghezza;
                continue;
            }
            n += (lunghezza % 2 == 0) == (slot == 21);
            lunghezza = 1;
        }
        return n;
    }
    case 34:
    case 35:
    case 36:
    case 37: {
        // Slots 36 and 37 walk the column from its other end; 7 - p then turns the final position
        // back into one counted from the left, while the number of turns needs no conversion.
        std::array<int, 7> rovescia{};
        for (size_t i = 1; i <= 6; ++i)
            rovescia[i] = q[7 - i];
        const auto [p, k] = Vortice(slot <= 35 ? q : rovescia);
        if (slot == 34) return p;
        if (slot == 36) return 7 - p;
        return k;
    }
    case 63: {
        int n = 0;
        for (size_t i = 0; i < 6; ++i)
            n += (i > 0 && c[i] - c[i - 1] == 1) || (i < 5 && c[i + 1] - c[i] == 1);
        // A column without consecutive numbers gives 1 and not 0, which agrees with the longest
        // run of slot 64, also 1 on such a column.
        return n == 0 ? 1 : n;
    }
    case 64: {
        const auto r = Runs(c);
        return *std::max_element(r.begin(), r.end());
    }
    case 5:
        return finestre(4);
    case 6:
        return finestre(3);
    case 7:
        return finestre(2);
    case 8: {
        int n = 0;
        // Whole division counts pairs that share no number: a run of five gives 2, a run of one
        // gives 0.
        for (int l : Runs(c))
            n += l / 2;
        return n;
    }
    case 9:
    case 10:
    case 11: {
        // diretta compares positions mirrored about the middle, inversa each position with the one
        // three places on. For 2 3 5 8 9 11, E O O E O O, only the second and fifth agree in the
        // mirror (1), all three pairs agree at distance three (3), and slot 9 adds them to 4.
        const int diretta = (q[1] == q[6]) + (q[2] == q[5]) + (q[3] == q[4]);
        const int inversa = (q[1] == q[4]) + (q[2] == q[5]) + (q[3] == q[6]);
        return slot == 9 ? diretta + inversa : slot == 10 ? diretta : inversa;
    }
    case 15:
    case 16:
    case 17:
    case 18: {
        // tutte counts the changes of parity between neighbours, pari and dispari those that
        // arrive at an even or an odd number, and massima the longest unbroken series of changes.
        // E O O E O O changes at positions 2, 4 and 5: 3 in all, 1 to even, 2 to odd, at most 2 in
        // a row.
        int tutte = 0, pari = 0, dispari = 0, catena = 0, massima = 0;
        for (size_t i = 2; i <= 6; ++i) {
            if (q[i] == q[i - 1]) {
                catena = 0;
                continue;
            }
            ++tutte;
            pari += q[i] == 1;
            dispari += q[i] == 0;
            massima = std::max(massima, ++catena);
        }
        return slot == 15 ? tutte : slot == 16 ? pari : slot == 17 ? dispari : massima;
    }
    case 38:
    case 39:
    case 40:
    case 41: {
        const auto r = Runs(c);
        // slot - 37 is the exact length wanted, 1 for slot 38 up to 4 for slot 41; a longer run is
        // not counted under a shorter length.
        return static_cast<int>(std::count(r.begin(), r.end(), slot - 37));
    }
    case 48:
    case 49:
    case 50: {
        // Places in the forecast: a column's neighbours at successive places.
        std::vector<int> pronostico;
        // Reading the marks upwards keeps the list in ascending order, so an index in it is a
        // place in the forecast.
        for (int n = 1; n <= 49; ++n)
            if (s.NumeriPronostico[static_cast<size_t>(n)] > 0) pronostico.push_back(n);
        // A number outside the forecast gets -100, so far from the real places 0 to 48 that no
        // difference involving it can be 1.
        auto posto = [&](int n) {
            const auto i = std::find(pronostico.begin(), pronostico.end(), n);
            return i == pronostico.end() ? -100 : static_cast<int>(i - pronostico.begin());
        };
        // The group length falls as the slot rises: 4 for 48, 3 for 49, 2 for 50.
        const int lunghezza = 52 - slot;
        int n = 0;
        for (size_t i = 0; i + lunghezza <= 6; ++i) {
            bool tutte = true;
            for (size_t j = i + 1; j < i + lunghezza; ++j)
                tutte = tutte && posto(c[j]) - posto(c[j - 1]) == 1 && posto(c[j - 1]) >= 0;
            n += tutte;
        }
        return n;
    }
    case 110: {
        const auto d = Cifre(c);
        return static_cast<int>(std::set<int>(d.begin(), d.end()).size());
    }
    case 12: {
        std::set<int> distanze;
        for (size_t i = 1; i < 6; ++i)
            distanze.insert(c[i] - c[i - 1]);
        return static_cast<int>(distanze.size());
    }
    case 45:
    case 62:
    case 79: {
        // Numbers below ten fall under tens 0, which counts as a group of its own: 1 10 11 20 30
        // 40 has the five tens 0 to 4 and the two units 0 and 1, so slot 79 gives 7.
        std::set<int> decine, unita;
        for (int n : c) {
            decine.insert(n / 10);
            unita.insert(n % 10);
        }
        const auto d = static_cast<int>(decine.size()), u = static_cast<int>(unita.size());
        return slot == 45 ? d : slot == 62 ? u : d + u;
    }
    case 46:
    case 47: {
        // Slot 46 counts the column's numbers that are marked, slot 47 those with a marked number
        // just below or above. A number with both neighbours marked counts once, and for numbers 1
        // to 49 places 0 to 50 are read.
        const auto& marche = s.Condizioni.NumeriUltimeUscite;
        int n = 0;
        for (int x : c) {
            const auto i = static_cast<size_t>(x);
            n += slot == 46 ? marche[i] > 0 : marche[i - 1] > 0 || marche[i + 1] > 0;
        }
        return n;
    }
    default:
        break;
    }
    if (slot >= 23 && slot <= 33) {
        // Windows of consecutive positions that the cells match, "PD" (2) matching both.
        const auto& celle = s.Condizioni.SchemiSequele[static_cast<size_t>(slot - 22)];
        // The length is taken from the cells themselves, up to the first value of 3 or more, and
        // not from entry 0 of the row.
        int lunghezza = 0;
        while (lunghezza < 6 && celle[static_cast<size_t>(lunghezza + 1)] < 3)
            ++lunghezza;
        // Without this return a sequence with no cells would match at every start.
        if (lunghezza == 0) return 0;
        int n = 0;
        // Matches may overlap, and each start is tried. The sequence P D on E O O E O O matches at
        // starts 1 and 4, giving 2.
        for (int inizio = 1; inizio + lunghezza - 1 <= 6; ++inizio) {
            bool tutte = true;
            for (int k = 0; k < lunghezza; ++k) {
                const int cella = celle[static_cast<size_t>(k + 1)];
                tutte = tutte && (cella == 2 || cella == q[static_cast<size_t>(inizio + k)]);
            }
            n += tutte;
        }
        return n;
    }
    if (slot >= 51 && slot <= 61) {
        int n = 0;
        // A "-" cell holds 2 and a parity is 0 or 1, so such a cell never adds to the count.
        for (size_t p = 1; p <= 6; ++p)
            n += s.Condizioni.SchemiPariDispari[static_cast<size_t>(slot - 50)][p] == q[p];
        return n;
    }
    if (slot >= 88 && slot <= 99) {
        // The tens or the units of a number, the numbers in ascending order.
        const int numero = c[static_cast<size_t>((slot - 88) / 2)];
        return (slot - 88) % 2 == 0 ? numero / 10 : numero % 10;
    }
    if (slot >= 100 && slot <= 107) {
        int somma = 0;
        for (int x : c)
            somma += x;
        // Slot 100 divides by 2 and slot 107 by 9.
        return somma % (slot - 98);
    }
    if (slot >= 131 && slot <= 140) {
        const auto d = Cifre(c);
        return static_cast<int>(std::count(d.begin(), d.end(), slot - 131));
    }
    // A slot added to the tables without a plain measure here fails the test by name instead of
    // passing unnoticed.
    ADD_FAILURE() << "no plain measure for slot " << slot;
    return -1;
}

TEST(ProfiliConteggi, StatisticsOverARealArchiveEqualAPlainCount) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(letto.aperto);
    const std::vector<Estrazione>& a = letto.estrazioni;
    // Keeps N, which is 100 less than the size, large and positive.
    ASSERT_GT(a.size(), 5000u);
    // Fewer draws in play than the file holds: the first N count.
    const auto N = static_cast<int64_t>(a.size()) - 100;

    StatoProgramma s;
    for (int n : {3, 4, 5, 9, 11, 12, 20, 21, 22, 23, 30, 31, 40, 44, 45})
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    const RigaSchema schemi[11] = {{0, 1, 0, 2, 2, 2, 2}, {0, 1, 1, 1, 1, 1, 1},
                                   {0, 0, 1, 0, 1, 2, 2}, {0, 2, 2, 2, 2, 2, 0},
                                   {0, 0, 0, 0, 1, 1, 1}, {0, 1, 2, 1, 2, 1, 2}};
    // Only the six patterns written out are copied; the other five lines keep the state's initial
    // content.
    for (size_t k = 0; k < 6; ++k)
        for (size_t p = 1; p <= 6; ++p)
            s.Condizioni.SchemiPariDispari[k + 1][p] = schemi[k][p];
    // Sequences: P D, P P, P PD P, D D D D D D, PD, and none.
    const RigaSchema sequele[6] = {{2, 1, 0, 3, 3, 3, 3}, {2, 1, 1, 3, 3, 3, 3},
                                   {3, 1, 2, 1, 3, 3, 3}, {6, 0, 0, 0, 0, 0, 0},
                                   {1, 2, 3, 3, 3, 3, 3}, {0, 3, 3, 3, 3, 3, 3}};
    for (size_t k = 1; k <= 11; ++k)
        s.Condizioni.SchemiSequele[k] = sequele[std::min<size_t>(k, 6) - 1];

    // Every window's rows, and the rows of the master table.
    struct Riga {
        const ProfiloConteggi* profilo;
        int tipo, riga, slot;
    };
    std::vector<Riga> righe;
    // The slots already taken from the windows, so that each one is compared once even if several
    // kinds reach it.
    std::set<int> fatti;
    for (const DescrizioneTipo& d : TabellaTipi) {
        // The comparison with the winning columns is counted in blocks: a test of its own.
        if (!d.profiloConteggi || d.tipo == Tipo::ConfrontoVincenti) continue;
        for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot) {
            s.TipoCondizione = slot;
            EditoreConteggi e(s, d.profiloConteggi());
            for (int r = 0; r < e.Righe(); ++r)
                if (e.Riga(r).slot == slot && fatti.insert(slot).second)
                    righe.push_back({&d.profiloConteggi(), slot, r, slot});
        }
    }
    // These rows bypass fatti, so a measure may be checked again through the master table and the
    // total at the end counts the window slots alone.
    for (int r = 0; r < 28; ++r)
        righe.push_back({&ProfiloCondizioniUno(), 0, r, CodiceRiga(r + 1)});
    for (const Riga& riga : righe) {
        const ProfiloConteggi& p = *riga.profilo;
        const int slot = riga.slot, r = riga.riga;
        s.TipoCondizione = riga.tipo;
        EditoreConteggi e(s, p);
        // The editor is built anew for each row, so this confirms that the index still points at
        // the row collected above.
        ASSERT_EQ(e.Riga(r).slot, slot);
        // The whole archive is passed along with N, so a count that ran past the first N draws
        // would differ from the plain one.
        const auto st = e.Statistiche(r, a, N);
        // The plain count.
        const int V = p.valoriStatistica;
        // ultima starts at -1 so that a first appearance at draw i counts the i draws before it. A
        // value drawn at indexes 2 and 9 has gaps of 2 and then 9 - 2 - 1 = 6.
        std::vector<int64_t> usciti(static_cast<size_t>(V)),
            ultima(static_cast<size_t>(V), -1), massima(static_cast<size_t>(V));
        std::vector<std::pair<int32_t, std::vector<int64_t>>> anni;
        for (int64_t i = 0; i < N; ++i) {
            const Estrazione& x = a[static_cast<size_t>(i)];
            Sei c{};
            for (size_t j = 0; j < 6; ++j)
                c[j] = x.numeri[j];
            const int v = MisuraPiana(slot, c, s);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, V) << slot;
            const auto u = static_cast<size_t>(v);
            // The gap must be measured before ultima moves to this draw. It is taken only at an
            // appearance, so the wait still open after the last one is not in the maximum, and a
            // value never drawn keeps 0.
            massima[u] = std::max(massima[u], i - ultima[u] - 1);
            ultima[u] = i;
            ++usciti[u];
            // A new line opens whenever the year changes from one draw to the next, so draws of
            // the same year must stand together in the archive.
            if (anni.empty() || anni.back().first != x.anno)
                anni.push_back({x.anno, std::vector<int64_t>(static_cast<size_t>(V))});
            ++anni.back().second[u];
        }
        for (size_t v = 0; v < static_cast<size_t>(V); ++v) {
            ASSERT_EQ(st.valori[v].Usciti, usciti[v]) << "slot " << slot << " value " << v;
            // The current delay is the number of draws after the last appearance, or all N for a
            // value never drawn.
            ASSERT_EQ(st.valori[v].Ritardo, usciti[v] ? N - 1 - ultima[v] : N)
                << "slot " << slot << " value " << v;
            ASSERT_EQ(st.valori[v].RitardoMax, massima[v]) << "slot " << slot;
        }
        ASSERT_EQ(st.anni.righe.size(), anni.size()) << slot;
        for (size_t y = 0; y < anni.size(); ++y) {
            ASSERT_EQ(st.anni.righe[y].anno, anni[y].first);
            ASSERT_EQ(st.anni.righe[y].usciti, anni[y].second) << "slot " << slot;
        }
        for (size_t v = 0; v < static_cast<size_t>(V); ++v) {
            // The mean divides by all the years met, including those in which the value did not
            // appear. The tolerance below is half a unit of the fourth decimal.
            const float media =
                static_cast<float>(usciti[v]) / static_cast<float>(anni.size());
            ASSERT_NEAR(st.anni.media[v].ComeDouble(), media, 0.00005) << slot;
        }
    }
    // Two fewer than the total of the slots test, because the comparison with the winning columns
    // is left out here.
    EXPECT_EQ(fatti.size(), size_t(16 + 18 + 11 + 8 + 10 + 1 + 1 + 11 + 3 + 12));
}

// "Distr.Sistema" of every row reads the developed system's counters of its own measure: the
// development's tally of every column of a forecast, against a plain count of the row's measure.
TEST(ProfiliConteggi, TheSystemColumnOfEveryRowCountsItsMeasure) {
    StatoProgramma s;
    const std::vector<int> pronostico = {2, 3, 5, 8, 9, 11, 14, 20, 21, 22, 31, 40, 41, 47};
    for (int n : pronostico)
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
    const RigaSchema schemi[3] = {
        {0, 1, 0, 2, 2, 2, 2}, {0, 2, 2, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0, 0}};
    for (size_t k = 0; k < 3; ++k)
        for (size_t p = 1; p <= 6; ++p)
            s.Condizioni.SchemiPariDispari[k + 1][p] = schemi[k][p];
    const RigaSchema sequele[2] = {{2, 1, 0, 3, 3, 3, 3}, {3, 2, 1, 2, 3, 3, 3}};
    // Only the first two sequences have cells, P D and PD P PD; the others are filled with the
    // empty one.
    for (size_t k = 1; k <= 11; ++k)
        s.Condizioni.SchemiSequele[k] = k <= 2 ? sequele[k - 1] : RigaSchema{0, 3, 3, 3, 3, 3, 3};
    // The mark is the number itself and not 1; the plain measure asks only whether it is above 0.
    for (int n : {3, 9, 10, 22, 40})
        s.Condizioni.NumeriUltimeUscite[static_cast<size_t>(n)] = n;
    std::vector<Sei> colonne;
    const size_t n = pronostico.size();
    // Each index starts after the one before it, so every column comes once and in ascending
    // order: 14 numbers give 3003 columns.
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d)
                    for (size_t e = d + 1; e < n; ++e)
                        for (size_t f = e + 1; f < n; ++f)
                            colonne.push_back({pronostico[a], pronostico[b], pronostico[c],
                                               pronostico[d], pronostico[e], pronostico[f]});
    // Prepared from the state once, after the forecast, patterns, sequences and marks have been
    // set, and then used for every column.
    const ContestoDistribuzioni contesto = PreparaContestoDistribuzioni(s);
    for (const Sei& c : colonne) {
        std::array<uint8_t, 6> b{};
        for (size_t i = 0; i < 6; ++i)
            b[i] = static_cast<uint8_t>(c[i]);
        // The tallies build up in s itself, the same state the editors below are opened on, which
        // is how Distribuzione can return them.
        AggiornaDistribuzioni(s.DistribSistema, contesto, Colonna(b));
    }
    std::set<int> fatti;
    for (const DescrizioneTipo& d : TabellaTipi) {
        if (!d.profiloConteggi) continue;
        for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot) {
            // A pattern of six "-", or a sequence without cells, is no pattern: nothing counts it.
            if ((slot > 53 && slot <= 61) || (slot > 24 && slot <= 33)) continue;
            s.TipoCondizione = slot;
            EditoreConteggi e(s, d.profiloConteggi());
            for (int r = 0; r < e.Righe(); ++r) {
                if (e.Riga(r).slot != slot) continue;
                fatti.insert(slot);
                const std::vector<int64_t> sistema = e.Distribuzione(r);
                // Sized like the system's own table, so that comparing the two vectors also checks
                // the values no column takes.
                std::vector<int64_t> attese(sistema.size(), 0);
                for (const Sei& c : colonne) {
                    // A measure of -1 becomes a huge index here, so the bound check on the next
                    // line catches it as well.
                    const auto v = static_cast<size_t>(MisuraPiana(slot, c, s));
                    ASSERT_LT(v, attese.size()) << slot;
                    ++attese[v];
                }
                EXPECT_EQ(sistema, attese) << "slot " << slot;
            }
        }
    }
    // Only 3 of the 11 patterns and 2 of the 11 sequences are compared, and the two comparisons
    // with the winning columns are included this time.
    EXPECT_EQ(fatti.size(), size_t(16 + 18 + 3 + 8 + 10 + 1 + 1 + 2 + 2 + 3 + 12));
}

} // namespace
} // namespace numelio
