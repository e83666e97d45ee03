/*
 * Checks the bar chart of how often each number occurs in the columns of a system: first the
 * geometry of one bar, then the counting. The counting tests fill rows of the state's store, and
 * in some cases a working file, take a snapshot with FotografiaSegni and hand it to ContaSegni,
 * which adds up into conteggi. The state receives the counts through RegistraSegni, a separate
 * step that comes after a finished count.
 */
#include "common/StatoProgramma.h"
#include "forecast/GraficoSegni.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(GraficoSegni, BarGeometry) {
    // A number in every column stands 68.5 mm high, its top just under the 100 % line.
    const BarraSegno piena = GeometriaBarra(1, 50, 50);
    EXPECT_TRUE(piena.Visibile);
    EXPECT_DOUBLE_EQ(piena.Sinistra, 11.9);
    EXPECT_DOUBLE_EQ(piena.Alto, 4);
    EXPECT_DOUBLE_EQ(piena.Altezza, 68.5);
    EXPECT_DOUBLE_EQ(piena.Alto + piena.Altezza, BaseGrafico);
    // All the columns of 49 numbers: every bar at 6/49 of them.
    const BarraSegno integrale = GeometriaBarra(49, 1712304, 13983816);
    // The height is 68 mm times the share of columns, plus a fixed 0.5 mm. Here 1712304 / 13983816
    // is 6/49, so 8.33 + 0.5 gives 8.83.
    EXPECT_NEAR(integrale.Altezza - 0.5, 0.68 * 600.0 / 49.0, 1e-9);
    EXPECT_NEAR(integrale.Altezza, 8.83, 0.01);
    // The left edge moves 2.9 mm per number from 9 mm: number 1 starts at 11.9, number 49 at
    // 151.1.
    EXPECT_DOUBLE_EQ(integrale.Sinistra, 9 + 2.9 * 49);
    EXPECT_DOUBLE_EQ(integrale.Alto + integrale.Altezza, BaseGrafico);
    const BarraSegno vuota = GeometriaBarra(7, 0, 50);
    EXPECT_FALSE(vuota.Visibile);
    // A number in no column gets fixed values instead of the formula: it ends at 72.1, not at the
    // base of 72.5.
    EXPECT_DOUBLE_EQ(vuota.Alto, 72);
    EXPECT_DOUBLE_EQ(vuota.Altezza, 0.1);
}

struct Conteggio : ::testing::Test {
    test::CartellaTemporanea cartella;
    StatoProgramma stato;
    std::atomic<bool> stop{false};
    ConteggiSegni conteggi{};

    void SetUp() override {
        stato.NumeroMassimo = 49;
        // The 101-column case further down depends on this limit of 100 rows.
        stato.Memoria.Alloca(100);
    }
    void Colonna(int32_t r, std::array<uint8_t, 6> c) {
        // Rows and fields of the store start at 1, the array at 0.
        for (int k = 0; k < 6; ++k)
            stato.Memoria(r, k + 1) = c[k];
    }
};

TEST_F(Conteggio, MemoryFirstThenTheWorkingFile) {
    Colonna(1, {1, 2, 3, 4, 5, 6});
    Colonna(2, {1, 2, 3, 4, 5, 7});
    stato.ColonneInMemoria = 2;
    stato.ColonneTotali = 4;
    // The file must supply the columns that memory lacks, here 4 - 2 = 2. Its second line has
    // commas and uneven spaces, which the reader accepts.
    cartella.Scrivi("zuv/zuv.zuv", " 1  2  3  4  5  8 \r\n 1 , 9 ,10 11 12 13\r\n");
    ASSERT_EQ(ContaSegni(FotografiaSegni(stato, cartella / "zuv/zuv.zuv"), stop, {}, conteggi),
              EsitoConteggio::Contato);
    EXPECT_EQ(conteggi[1], 4);
    EXPECT_EQ(conteggi[5], 3);
    // 13 is only in the last line of the file, so this count proves that the file was read to its
    // end.
    EXPECT_EQ(conteggi[13], 1);
    EXPECT_FALSE(SegniContati(stato)); // the count itself leaves the state alone
    RegistraSegni(stato, conteggi);
    EXPECT_EQ(stato.RisultatiSegni[1], 4);
    EXPECT_EQ(stato.RisultatiSegni[13], 1);
    EXPECT_TRUE(SegniContati(stato));
}

TEST_F(Conteggio, TheCountReadsTheSnapshotNotTheStore) {
    Colonna(1, {1, 2, 3, 4, 5, 6});
    stato.ColonneInMemoria = stato.ColonneTotali = 1;
    const IngressoSegni fotografia = FotografiaSegni(stato, {});
    Colonna(1, {7, 8, 9, 10, 11, 12}); // the store changes once the count has its copy
    ASSERT_EQ(ContaSegni(fotografia, stop, {}, conteggi), EsitoConteggio::Contato);
    EXPECT_EQ(conteggi[1], 1);
    EXPECT_EQ(conteggi[7], 0);
}

TEST_F(Conteggio, ColumnsThatCannotBeReadAreNotDeveloped) {
    const auto file = cartella / "zuv/zuv.zuv";
    stato.ColonneInMemoria = 0;
    stato.ColonneTotali = 2;
    EXPECT_EQ(ContaSegni(FotografiaSegni(stato, file), stop, {}, conteggi),
              EsitoConteggio::NonSviluppato); // missing working file
    cartella.Scrivi("zuv/zuv.zuv", " 1  2  3  4  5  8 \r\n");
    EXPECT_EQ(ContaSegni(FotografiaSegni(stato, file), stop, {}, conteggi),
              EsitoConteggio::NonSviluppato); // fewer columns than expected
    // Numbers the game does not have, and a value no field holds, are damage, not counts.
    for (const char* seconda : {" 1 2 3 4 5 95", " 0 2 3 4 5 6", " 1 2 3 4 5 50", " 1 2 3 4 5 90",
                                " 1 2 3 4 5 1e99"}) {
        // The first line stays good, so the second alone causes the refusal. 50 and 90 are refused
        // because NumeroMassimo is 49.
        cartella.Scrivi("zuv/zuv.zuv", std::string(" 1  2  3  4  5  8 \r\n") + seconda + "\r\n");
        EXPECT_EQ(ContaSegni(FotografiaSegni(stato, file), stop, {}, conteggi),
                  EsitoConteggio::NonSviluppato)
            << seconda;
    }
    stato.ColonneInMemoria = stato.ColonneTotali = 101;
    EXPECT_EQ(ContaSegni(FotografiaSegni(stato, file), stop, {}, conteggi),
              EsitoConteggio::NonSviluppato); // more rows than the store holds
    stato.ColonneTotali = stato.ColonneInMemoria = 1;
    // Rows in memory are checked like those of the file: 0 and 50 both lie outside 1 to 49.
    Colonna(1, {0, 2, 3, 4, 5, 50});
    EXPECT_EQ(ContaSegni(FotografiaSegni(stato, file), stop, {}, conteggi),
              EsitoConteggio::NonSviluppato);
}

TEST_F(Conteggio, AStopEndsAtTheNextTenthColumn) {
    for (int r = 1; r <= 30; ++r)
        Colonna(r, {1, 2, 3, 4, 5, 6});
    stato.ColonneInMemoria = stato.ColonneTotali = 30;
    std::vector<int64_t> visti;
    const auto esito = ContaSegni(
        FotografiaSegni(stato, {}), stop,
        [&](int64_t j, const ConteggiSegni& c) {
            // The callback sees the counts up to and including column j. As it sets stop at column
            // 10, there is no second call at column 20.
            visti.push_back(j);
            EXPECT_EQ(c[1], j);
            stop = true;
        },
        conteggi);
    EXPECT_EQ(esito, EsitoConteggio::Interrotto);
    EXPECT_EQ(visti, std::vector<int64_t>{10});
}

TEST_F(Conteggio, ASystemWithoutColumnsCountsNothing) {
    EXPECT_EQ(ContaSegni(FotografiaSegni(stato, {}), stop, {}, conteggi), EsitoConteggio::Contato);
    EXPECT_EQ(conteggi, ConteggiSegni{});
}

} // namespace
} // namespace numelio
