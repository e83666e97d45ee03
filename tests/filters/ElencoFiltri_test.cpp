/*
 * Drives the row list behind the filter and board windows: deleting a range, reading typed range
 * bounds, appending imported rows, replacing a number and rendering a row as grid text. Rows are
 * 1-based and reached through operator[]. Each test builds its own lists, so no state passes from
 * one test to the next.
 */
#include "common/Nomi.h"
#include "filters/ElencoFiltri.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

RigaFiltro Riga(std::initializer_list<int> numeri) {
    RigaFiltro r;
    for (int n : numeri)
        r.numeri.set(static_cast<size_t>(n));
    r.punti[0] = 1;
    return r;
}

TEST(ElencoFiltri, TheListAlwaysHoldsItsRows) {
    EXPECT_EQ(ElencoFiltri(ProfiloElenco::Filtri).Capienza(), 10000);
    EXPECT_EQ(ElencoFiltri(ProfiloElenco::Quadro).Capienza(), 1000);
}

TEST(ElencoFiltri, DeletingARangeMovesTheLaterRowsUp) {
    ElencoFiltri e;
    for (int r = 1; r <= 10; ++r)
        e[r] = Riga({r});
    EXPECT_EQ(e.Elimina(3, 5), 3);
    EXPECT_EQ(e.RigheConNumeri(), 7);
    // Old rows 6 to 10 land on rows 3 to 7, and the three freed rows turn up empty at 8 to 10, so
    // the capacity stays the same.
    const int attesi[] = {1, 2, 6, 7, 8, 9, 10};
    for (int r = 1; r <= 7; ++r)
        EXPECT_TRUE(e[r].numeri[static_cast<size_t>(attesi[r - 1])]) << r;
    for (int r = 8; r <= 10000; ++r)
        ASSERT_TRUE(e[r].SenzaNumeri()) << r;
    EXPECT_EQ(e.Capienza(), 10000);

    // The whole list, and a range that holds empty rows, which do not count.
    EXPECT_EQ(e.Elimina(5, 9), 3);
    // The call before counted only rows 5, 6 and 7, so four filled rows are left to count here.
    EXPECT_EQ(e.Elimina(1, 10000), 4);
    EXPECT_EQ(e.RigheConNumeri(), 0);
    EXPECT_EQ(e.Elimina(4, 2), 0);
}

TEST(ElencoFiltri, RangesAsTheWindowsReadThem) {
    // A start of 0 reads as row 1, an end before the start gives the start row alone (4..2 is row
    // 4), and 0..0 is no row at all.
    const struct {
        int da, a, primo, righe;
    } casi[] = {{0, 5, 1, 5}, {1, 5, 1, 5}, {3, 5, 3, 3}, {0, 0, 1, 0}, {4, 2, 4, 1}, {7, 7, 7, 1}};
    for (const auto& c : casi) {
        const IntervalloRighe i = IntervalloRigheDi(c.da, c.a);
        EXPECT_EQ(i.Righe(), c.righe) << c.da << ".." << c.a;
        if (c.righe > 0) {
            EXPECT_EQ(i.da, c.primo);
        }
    }
}

TEST(ElencoFiltri, ImportsGoAfterTheLastRowInUse) {
    ElencoFiltri e;
    for (int r = 1; r <= 7; ++r)
        e[r] = Riga({r});
    e[9] = Riga({9}); // a gap at row 8 stays for the commit to name
    // The result is the last row written: 9, the last in use, plus 2 gives 11.
    EXPECT_EQ(e.Accoda({Riga({20}), Riga({21})}), 11);
    EXPECT_TRUE(e[10].numeri[20]);
    EXPECT_TRUE(e[11].numeri[21]);
    EXPECT_EQ(e.Lacuna(), 8);

    ElencoFiltri pieno;
    for (int r = 1; r <= 9998; ++r)
        pieno[r] = Riga({1});
    EXPECT_EQ(pieno.Accoda({Riga({2}), Riga({3})}), 10000);
    EXPECT_EQ(pieno.Accoda({Riga({4})}), 10001); // refused: nothing changes
    EXPECT_EQ(pieno.RigheConNumeri(), 10000);
}

TEST(ElencoFiltri, ReplacingANumber) {
    ElencoFiltri e;
    e[1] = Riga({3, 7, 40});
    e[2] = Riga({7, 12});
    e[3] = Riga({1, 2});
    // The result counts the rows skipped because they already hold the new number: here row 2,
    // which has both 7 and 12. Row 1 is changed without being counted.
    EXPECT_EQ(e.SostituisciNumero(1, 3, 7, 12), 1);
    EXPECT_EQ(e[1].numeri, Riga({3, 12, 40}).numeri);
    EXPECT_EQ(e[2].numeri, Riga({7, 12}).numeri);
    EXPECT_EQ(e[3].numeri, Riga({1, 2}).numeri);

    // 0 takes the number out; rows outside the range stay.
    EXPECT_EQ(e.SostituisciNumero(1, 1, 3, 0), 0);
    EXPECT_EQ(e[1].numeri, Riga({12, 40}).numeri);
    EXPECT_EQ(e.SostituisciNumero(3, 3, 12, 0), 0);
    EXPECT_EQ(e[1].numeri, Riga({12, 40}).numeri);
}

TEST(ElencoFiltri, TheGridTexts) {
    NomiDeiLivelli nomi;
    LettereLivello(nomi);
    RigaFiltro r;
    for (int n : {3, 7, 12, 45})
        r.numeri.set(static_cast<size_t>(n));
    r.punti = {1, 1, 1, 0, 0, 0, 2};
    r.livelli[6] = 1;
    r.consecutivi = {1, 1, 0, 0, 0, 0, 0};
    const char* attesi[] = {"", " 3    7    12  45  ", "012", "6", "------------A ", "01", "", ""};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(TestoRigaFiltro(r, ProfiloElenco::Filtri, c, 49, nomi), attesi[c]) << c;
    // A board's row: its numbers and its presences.
    EXPECT_EQ(TestoRigaFiltro(r, ProfiloElenco::Quadro, 2, 49, nomi), "012");
}

} // namespace
} // namespace numelio
