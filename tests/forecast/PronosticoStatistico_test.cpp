/*
 * Checks how a forecast is chosen, at random or by frequency, and how it is written to the state.
 * In the number tables 0 means unmarked, 1 chosen and 2 fixed by the user; the choosing functions
 * keep the fixed numbers and fill a TabellaScelti. ScriviPronostico then copies such a table into
 * the state and, depending on the mode, has unsaved columns emptied through a callback.
 */
#include "common/Casuale.h"
#include "common/StatoProgramma.h"
#include "forecast/PronosticoStatistico.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// Counts the numbers from 1 to 49 that have the given mark; entry 0 and those above 49 are left
// out.
int Conta(const std::array<int32_t, 91>& p, int stato) {
    int k = 0;
    for (int n = 1; n <= 49; ++n)
        k += p[n] == stato;
    return k;
}

TEST(PronosticoStatistico, MiddleBandSkips) {
    // Each pair is the size of the middle band and how many of the least frequent numbers lie
    // below it. With 10 of 49, 20 are skipped and the band takes places 21 to 30.
    const std::pair<int, int> casi[] = {{1, 24}, {3, 24}, {5, 22}, {10, 20}, {49, 0}, {0, 25}};
    for (auto [a, s] : casi)
        EXPECT_EQ(SaltoMediaFrequenza(a, 49), s) << a;
}

TEST(PronosticoStatistico, RandomForecastKeepsTheFixedNumbers) {
    Casuale caso(7);
    std::array<int32_t, 91> p{};
    TabellaScelti scelti;
    EXPECT_FALSE(PronosticoCasuale(p, 49, 0, caso, scelti)); // nothing typed
    for (int n : {1, 2, 3, 4})
        p[n] = 2;
    p[30] = 1;
    // Four fixed numbers leave 49 - 4 = 45 places, so 46 is refused. The chosen mark on 30 takes
    // up no place, because a new forecast may replace it.
    EXPECT_FALSE(PronosticoCasuale(p, 49, 46, caso, scelti));
    EXPECT_EQ(p[30], 1); // a refused command changes nothing
    ASSERT_TRUE(PronosticoCasuale(p, 49, 45, caso, scelti));
    for (int n = 5; n <= 49; ++n)
        EXPECT_EQ(scelti[n], 1) << n;
    ASSERT_TRUE(PronosticoCasuale(p, 49, 10, caso, scelti));
    int scelte = 0;
    for (int n = 1; n <= 49; ++n)
        scelte += scelti[n] == 1;
    // Exactly 10, although the call before marked 45: the table is made anew and not added to.
    EXPECT_EQ(scelte, 10);
    for (int n : {1, 2, 3, 4})
        EXPECT_EQ(scelti[n], 2);
}

TEST(PronosticoStatistico, AddAndRemoveOneNumber) {
    Casuale caso(3);
    std::array<int32_t, 91> p{};
    TabellaScelti scelti;
    p[5] = 2;
    EXPECT_FALSE(TogliCasuale(p, 49, caso, scelti)); // only fixed numbers
    ASSERT_TRUE(AggiungiCasuale(p, 49, caso, scelti));
    // The add and remove commands change p itself, so the next command starts from the new marks.
    EXPECT_EQ(Conta(p, 1), 1);
    ASSERT_TRUE(TogliCasuale(p, 49, caso, scelti));
    EXPECT_EQ(Conta(p, 1), 0);
    EXPECT_EQ(p[5], 2);
    for (int n = 1; n <= 49; ++n)
        p[n] = 1;
    EXPECT_FALSE(AggiungiCasuale(p, 49, caso, scelti)); // all 49 marked
}

TEST(PronosticoStatistico, CountBox) {
    EXPECT_EQ(ControllaConto("75", 49).testo, "49");
    // The box corrects its text along with the number: 75 is cut to the maximum of 49, and 0
    // empties the box.
    EXPECT_EQ(ControllaConto("75", 49).numero, 49);
    EXPECT_EQ(ControllaConto("0", 49).testo, "");
    EXPECT_EQ(ControllaConto("0", 49).numero, 0);
    EXPECT_EQ(ControllaConto("12", 49).numero, 12);
}

TEST(PronosticoStatistico, BandsMustFitTheBoard) {
    // The three bands and the fixed numbers share the board: 20 + 20 + 10 = 50 is one too many, 20
    // + 19 + 10 = 49 just fits, and one fixed number makes it 50 again.
    EXPECT_FALSE(BandeAmmesse({20, 20, 10}, 0, 49));
    EXPECT_TRUE(BandeAmmesse({20, 19, 10}, 0, 49));
    EXPECT_FALSE(BandeAmmesse({20, 19, 10}, 1, 49));
}

// Counts where number n came out n times (1 to 49) over 100 draws: the order of frequency is the
// order of the numbers.
std::array<int64_t, 92> FrequenzeCrescenti() {
    std::array<int64_t, 92> f{};
    for (int n = 1; n <= 49; ++n)
        f[n] = n;
    return f;
}

std::vector<int> Scelti(const TabellaScelti& s) {
    std::vector<int> v;
    for (int n = 1; n <= 49; ++n)
        if (s[n] == 1) v.push_back(n);
    return v;
}

TEST(PronosticoStatistico, MiddleBandSkipsTheLeastFrequent) {
    std::array<int32_t, 91> p{};
    TabellaScelti s;
    // The bands are given in the order most frequent, middle, least frequent.
    PronosticoFrequenze(p, 49, FrequenzeCrescenti(), 100, {0, 10, 0}, s);
    EXPECT_EQ(Scelti(s), (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
    // The least band then takes the least frequent numbers.
    PronosticoFrequenze(p, 49, FrequenzeCrescenti(), 100, {0, 10, 5}, s);
    EXPECT_EQ(Scelti(s), (std::vector<int>{1, 2, 3, 4, 5, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
}

TEST(PronosticoStatistico, MostFrequentAndTies) {
    std::array<int32_t, 91> p{};
    TabellaScelti s;
    auto f = FrequenzeCrescenti();
    f[48] = 49; // 48 and 49 tie: the lower number wins the single place
    PronosticoFrequenze(p, 49, f, 100, {1, 0, 0}, s);
    EXPECT_EQ(Scelti(s), (std::vector<int>{48}));
    p[48] = 2; // a fixed number is kept and never chosen
    PronosticoFrequenze(p, 49, f, 100, {2, 0, 0}, s);
    // With 48 fixed, the two places go to the next in order, 49 and then 47.
    EXPECT_EQ(Scelti(s), (std::vector<int>{47, 49}));
    EXPECT_EQ(s[48], 2);
}

TEST(PronosticoStatistico, FewDrawsGiveFewerFrequentNumbers) {
    std::vector<NumeriEstrazione> e = {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}};
    const auto f = ContaFrequenze(e, 1); // only the first draw is in play
    EXPECT_EQ(f[1], 1);
    EXPECT_EQ(f[7], 0);
    std::array<int32_t, 91> p{};
    TabellaScelti s;
    PronosticoFrequenze(p, 49, f, 1, {10, 0, 0}, s);
    // Ten were asked for, but only six numbers have come out; those with a count of zero do not
    // fill the band.
    EXPECT_EQ(Scelti(s), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(PronosticoStatistico, WritingEmptiesUnsavedColumnsOutsideMode1) {
    StatoProgramma stato;
    TabellaScelti s{};
    s[3] = 1;
    s[9] = 2;
    stato.NumeriPronostico[9] = 2;
    stato.NumeriPronostico[20] = 1;
    int azzerate = 0;
    stato.ColonneNonSalvate = true;
    stato.ModoRielaborazione = 1;
    ScriviPronostico(stato, s, [&] { ++azzerate; });
    EXPECT_EQ(azzerate, 1);
    EXPECT_EQ(stato.NumeriPronostico[3], 1);
    EXPECT_EQ(stato.NumeriPronostico[9], 2);
    // The table replaces the whole forecast, so 20, which it does not mark, is cleared.
    EXPECT_EQ(stato.NumeriPronostico[20], 0);
    // Only number 9 carries the mark 2, hence one fixed number.
    EXPECT_EQ(stato.NumeriFissi, 1);
    EXPECT_EQ(stato.ModoRielaborazione, 0);
    stato.ModoCalcolo = 1;
    ScriviPronostico(stato, s, [&] { ++azzerate; });
    // The counter stays at 1: in ModoCalcolo 1 the callback is not run.
    EXPECT_EQ(azzerate, 1);
}

} // namespace
} // namespace numelio
