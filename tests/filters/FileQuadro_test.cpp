// The files an AND/OR board reads and writes: its board files (.car) and the plain text files
// its text import reads.

#include "filters/FileQuadro.h"
#include "filters/TestoFiltri.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

RigaFiltro Riga(std::initializer_list<int> numeri, std::initializer_list<int> presenze) {
    RigaFiltro r;
    for (int n : numeri)
        r.numeri.set(static_cast<size_t>(n));
    for (int p : presenze)
        r.punti[static_cast<size_t>(p)] = 1;
    return r;
}

TEST(FileQuadro, ThreeFilterColumnsTheSecondWithoutPresencesAndBack) {
    ElencoFiltri e(ProfiloElenco::Quadro);
    e[1] = Riga({3, 15, 27}, {3, 4});
    e[2] = Riga({1, 49}, {});
    e[3] = Riga({10, 11, 12, 13, 14, 15, 16}, {0, 6});
    e[5] = Riga({20}, {1}); // after the first free row: not saved
    const std::string atteso = "3    15  27  \r\n"
                               "1    49  \r\n"
                               "10  11  12  13  14  15  16  \r\n"
                               "34\r\n"
                               "\r\n"
                               "06\r\n";
    EXPECT_EQ(TestoFileQuadro(e, 49), atteso);

    test::CartellaTemporanea tmp;
    ASSERT_TRUE(SalvaFileQuadro(tmp / "andor" / "tre.car", e, 49));
    EXPECT_EQ(tmp.Leggi("andor/tre.car"), atteso);
    const LetturaFiltri l = LeggiFileQuadro(tmp / "andor" / "tre.car", 49);
    ASSERT_TRUE(l) << l.motivo;
    ASSERT_EQ(l.righe.size(), 3u);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(l.righe[static_cast<size_t>(r - 1)], e[r]) << r;

    ElencoFiltri vuoto(ProfiloElenco::Quadro);
    EXPECT_FALSE(SalvaFileQuadro(tmp / "andor" / "vuoto.car", vuoto, 49));
    EXPECT_FALSE(std::filesystem::exists(tmp / "andor" / "vuoto.car"));
}

TEST(FileQuadro, TheLineCountGivesTheFilterColumns) {
    // Five lines are two filter columns (numbers on lines 1 and 2, presences on 3 and 4).
    const LetturaFiltri cinque = LeggiTestoQuadro("1    2  \r\n3  \r\n12\r\n5\r\n9\r\n", 49);
    ASSERT_TRUE(cinque) << cinque.motivo;
    ASSERT_EQ(cinque.righe.size(), 2u);
    EXPECT_EQ(cinque.righe[0], Riga({1, 2}, {1, 2}));
    EXPECT_EQ(cinque.righe[1], Riga({3}, {5}));
    EXPECT_EQ(cinque.conteggio, 2);
}

TEST(FileQuadro, ADamagedFileIsRefusedNamingItsLine) {
    std::string troppe;
    for (int r = 0; r < 2001; ++r)
        troppe += "1  \r\n";
    const struct {
        std::string testo;
        const char* motivo;
    } casi[] = {
        // Seven lines are four filter columns, and the eighth line is missing.
        {"1  \r\n2  \r\n3  \r\n4  \r\n1\r\n1\r\n1\r\n", "Riga N°= 8: "},
        {"1    50  \r\n1\r\n", "Riga N°= 1: il numero 50"},
        {"7    7  \r\n1\r\n", "Riga N°= 1: il numero 7 e ripetuto"},
        {"1  \r\n2  \r\n1\r\n17\r\n", "Riga N°= 4: la presenza \"7\""},
        {"1  \r\n2  \r\n1\r\n44\r\n", "Riga N°= 4: la presenza 4 e ripetuta"},
        {"1  \r\n2  \r\n1\r\n3 5\r\n", "Riga N°= 4: la presenza \" \""},
        {"\r\n1\r\n", "Riga N°= 1: "},
        {"1  \r\n", "Riga N°= 2: "},
        {"", "Il file e vuoto."},
        {troppe, "Riga N°= 2001: "},
    };
    for (const auto& c : casi) {
        const LetturaFiltri l = LeggiTestoQuadro(c.testo, 49);
        EXPECT_FALSE(l) << c.testo.substr(0, 40);
        EXPECT_EQ(l.motivo.rfind(c.motivo, 0), 0u) << l.motivo;
        EXPECT_TRUE(l.righe.empty());
    }
    test::CartellaTemporanea tmp;
    EXPECT_FALSE(LeggiFileQuadro(tmp / "manca.car", 49));
}

// The text import of a board reads as the filter list's does: what a line gives, and that every
// line counts against the room.
TEST(FileQuadro, TextLinesGiveFilterColumns) {
    const struct {
        const char* testo;
        std::vector<std::vector<int>> filtri;
        int64_t righe;
    } casi[] = {
        {"123456", {{12, 34}}, 1},
        {"3 3 12 49 50 7", {{3, 12, 49, 7}}, 1},
        {"1a 2. 07", {{1, 2, 7}}, 1},
        {"1\r\nx\r\n\r\n2\r\n--\r\n3\r\n0\r\n4\r\n5 5\r\n99\r\n", {{1}, {2}, {3}, {4}, {5}}, 10},
    };
    for (const auto& c : casi) {
        const LetturaFiltri l = LeggiTestoFiltri(c.testo, 49);
        ASSERT_TRUE(l);
        EXPECT_EQ(l.conteggio, c.righe) << c.testo;
        ASSERT_EQ(l.righe.size(), c.filtri.size()) << c.testo;
        for (size_t i = 0; i < c.filtri.size(); ++i) {
            InsiemeNumeri atteso;
            for (int n : c.filtri[i])
                atteso.set(static_cast<size_t>(n));
            EXPECT_EQ(l.righe[i].numeri, atteso) << c.testo;
        }
    }
}

} // namespace
} // namespace numelio
