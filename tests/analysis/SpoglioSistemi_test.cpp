/*
 * Checks the count of every saved system against one draw, and the table rows made from it. Each
 * test fills a temporary directory through the Banco fixture, runs SpogliaTuttiSistemi over it and
 * reads the hits per system, then often passes the result to RigheTuttiSistemi to check the
 * displayed rows. The draw is 1 to 6 in all the tests, so a column's hits are how many of its
 * numbers are 6 or less. The open system is the exception to reading saved files, as its columns
 * come from the fixture's memory and working file.
 */
#include "analysis/SpoglioSistemi.h"

#include "common/CartellaProgramma.h"
#include "common/MemoriaColonne.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace numelio;

namespace {

// Members are initialised in declaration order: `cartella` needs the path of `dir`, and `corrente`
// points at `memoria`. A copied Banco would still point at the first one's memory.
struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    MemoriaColonne memoria;
    ColonneSistema corrente;
    MarcheNumeri estratti{};
    Banco() {
        memoria.Alloca(10);
        corrente = {&memoria, 0, 0, dir / "zuv" / "zuv.zuv", 49};
        for (int n : {1, 2, 3, 4, 5, 6})
            estratti[static_cast<size_t>(n)] = 1;
        // 7 carries a mark of its own, apart from the six, and slot 0 holds how many numbers are
        // marked: 6 + 1 = 7.
        estratti[7] = 2;
        estratti[0] = 7;
        dir.Scrivi("zuv/zuv.zuv", "");
    }
    // A saved system: the header's ninth value `testata`, then the columns file.
    void Salva(const std::string& cna, int testata, const std::vector<std::string>& righe) {
        // Drops a four-character extension, so "ALFA.CNA" gets its settings in "ALFA.sse".
        const std::string base = cna.substr(0, cna.size() - 4);
        dir.Scrivi("zuv/" + base + ".sse",
                   " 1  0  0  0  0  0  0  0 " + std::to_string(testata) + " \r\n 0 \r\nTitolo\r\n");
        std::string c;
        for (const std::string& r : righe)
            c += r + "\r\n";
        dir.Scrivi("zuv/" + cna, c);
    }
    EsitoTuttiSistemi Spoglia(const std::string& nome = "", bool fermo = false) {
        ControlloLavoro lavoro;
        // The stop is set before the walk begins, so what a stopped run still counts does not
        // depend on timing.
        if (fermo) lavoro.Ferma();
        return SpogliaTuttiSistemi(cartella, nome, corrente, estratti, lavoro);
    }
};

std::vector<std::string> Ripeti(const std::string& riga, int volte) {
    return std::vector<std::string>(static_cast<size_t>(volte), riga);
}

} // namespace

TEST(SpogliaTuttiSistemi, ListsEveryColumnsFileByNameAndSkipsTheRest) {
    Banco b;
    b.Salva("beta.cna", 2, {" 1  2  3 10 11 12", " 1  2 20 21 22 23"});
    b.Salva("ALFA.CNA", 1, {" 1  2  3  4  5 40"});
    const EsitoTuttiSistemi e = b.Spoglia();
    ASSERT_EQ(e.sistemi.size(), 2u);
    EXPECT_EQ(e.sistemi[0].nome, "alfa.cna");
    // 1 2 3 4 5 40 against 1..6 gives five hits; the slot index of `punti` is the number of hits.
    EXPECT_EQ(e.sistemi[0].punti[5], 1);
    EXPECT_EQ(e.sistemi[1].nome, "beta.cna");
    EXPECT_EQ(e.sistemi[1].punti[3], 1);
    EXPECT_EQ(e.sistemi[1].punti[2], 1);
    const auto righe = RigheTuttiSistemi(e);
    // Each system takes two rows, its own and a separator. Cells 1 to 6 repeat `punti`, and cell 7
    // is the number of columns counted.
    ASSERT_EQ(righe.size(), 4u);
    EXPECT_EQ(righe[0].testi, (RigaTesti{"   Vincite   alfa.cna", " 0", " 0", " 0", " 0", " 1", " 0",
                                         " 1"}));
    EXPECT_EQ(righe[1].tipo, TipoRigaSistemi::Separatore);
    EXPECT_EQ(righe[2].testi[0], "   Vincite   beta.cna");
}

TEST(SpogliaTuttiSistemi, TheHeaderSaysHowManyColumnsCount) {
    Banco b;
    b.Salva("dodici.cna", 12, Ripeti(" 1  2 10 11 12 13", 20));
    // A header of zero is valid: the three lines are ignored and the row shows zeros instead of a
    // fault.
    b.Salva("zero.cna", 0, Ripeti(" 1  2 10 11 12 13", 3));
    const EsitoTuttiSistemi e = b.Spoglia();
    ASSERT_EQ(e.sistemi.size(), 2u);
    EXPECT_EQ(e.sistemi[0].punti[2], 12);
    EXPECT_EQ(RigheTuttiSistemi(e)[0].testi[7], " 12");
    EXPECT_EQ(RigheTuttiSistemi(e)[2].testi, (RigaTesti{"   Vincite   zero.cna", " 0", " 0", " 0",
                                                        " 0", " 0", " 0", " 0"}));
}

TEST(SpogliaTuttiSistemi, TheOpenSystemCountsFromMemoryWhateverItsCapitals) {
    Banco b;
    b.Salva("mio.cna", 1, {" 20 21 22 23 24 25"}); // the saved file differs from memory
    const uint8_t colonne[2][6] = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 30, 31, 32}};
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 6; ++k)
            b.memoria(r + 1, k + 1) = colonne[r][k];
    // Equal counts mean that the whole system is in memory, so the empty working file is not
    // needed.
    b.corrente.inMemoria = b.corrente.totali = 2;
    const EsitoTuttiSistemi e = b.Spoglia("Mio");
    ASSERT_EQ(e.sistemi.size(), 1u);
    EXPECT_TRUE(e.sistemi[0].corrente);
    EXPECT_EQ(e.sistemi[0].punti[6], 1);
    EXPECT_EQ(e.sistemi[0].punti[3], 1);
    const auto righe = RigheTuttiSistemi(e);
    ASSERT_EQ(righe.size(), 3u);
    // A blank row comes before the open system's row.
    EXPECT_EQ(righe[0].tipo, TipoRigaSistemi::Vuota);
    EXPECT_EQ(righe[1].testi[0], "   Vincite   mio.cna");
    EXPECT_EQ(righe[1].testi[7], " 2");
}

TEST(SpogliaTuttiSistemi, ADamagedSystemGetsARowThatSaysSoAndTheWalkGoesOn) {
    Banco b;
    b.Salva("a.cna", 1, {" 1  2  3 10 11 12"});
    b.dir.Scrivi("zuv/b.cna", " 1  2  3  4  5  6\r\n"); // no settings file
    b.Salva("c.cna", 1, {" 1  2  3 10 11 12"});
    b.dir.Scrivi("zuv/c.sse", ""); // an empty one
    b.Salva("d.cna", 5, Ripeti(" 1  2  3 10 11 12", 2)); // short of its header
    b.Salva("e.cna", 2, {" 1  2  3 10 11 12", " 1  2  3 10 11 50"}); // 50 is no number
    b.Salva("f.cna", 1, {" 1  2  3  4 11 12"});
    // The open system whose working file is short.
    b.Salva("g.cna", 1, {" 1  2  3 10 11 12"});
    b.corrente.inMemoria = 0;
    // Three columns in total and none in memory: all must come from zuv.zuv, which is empty.
    b.corrente.totali = 3;
    const EsitoTuttiSistemi e = b.Spoglia("g");
    ASSERT_EQ(e.sistemi.size(), 7u);
    // A piece of the fault text expected for each system in name order; an empty string expects no
    // fault.
    const char* riga[7] = {"", "b.sse", "c.sse", "ne conta 5", "Riga 2", "", "zuv.zuv"};
    for (size_t i = 0; i < 7; ++i) {
        if (*riga[i] == 0) {
            EXPECT_TRUE(e.sistemi[i].guasto.empty()) << i << e.sistemi[i].guasto;
        } else {
            EXPECT_NE(e.sistemi[i].guasto.find(riga[i]), std::string::npos)
                << i << ": " << e.sistemi[i].guasto;
        }
    }
    EXPECT_EQ(e.sistemi[5].punti[4], 1);
    const auto righe = RigheTuttiSistemi(e);
    EXPECT_EQ(righe[2].tipo, TipoRigaSistemi::Guasto);
    EXPECT_EQ(righe[2].testi[1].rfind(TestoGuasto, 0), 0u);
}

TEST(SpogliaTuttiSistemi, AStopEndsTheCountAtThePauseAndTheWalk) {
    Banco b;
    b.Salva("a.cna", 5000, Ripeti(" 1  2 10 11 12 13", 5000));
    b.Salva("b.cna", 1, {" 1  2 10 11 12 13"});
    const EsitoTuttiSistemi e = b.Spoglia("", true);
    EXPECT_TRUE(e.fermato);
    ASSERT_EQ(e.sistemi.size(), 1u);
    // The stop was there from the start, yet 1001 columns are counted before it is noticed, and
    // b.cna gets no entry.
    EXPECT_EQ(e.sistemi[0].punti[2], 1001);
}

TEST(SpogliaTuttiSistemi, TheListHoldsFiveThousandAndOneSystems) {
    Banco b;
    for (int i = 0; i < 5002; ++i) {
        char nome[16];
        std::snprintf(nome, sizeof nome, "s%04d.cna", i);
        b.Salva(nome, 1, {" 1  2 10 11 12 13"});
    }
    const EsitoTuttiSistemi e = b.Spoglia();
    EXPECT_TRUE(e.troppi);
    EXPECT_EQ(e.sistemi.size(), 5001u);
    const auto righe = RigheTuttiSistemi(e);
    // 5001 systems at two rows each make 10,002, so the closing "Troppi" row falls within that
    // number and does not add to it.
    ASSERT_EQ(righe.size(), 10002u);
    EXPECT_EQ(righe.back().tipo, TipoRigaSistemi::Troppi);
    EXPECT_EQ(righe.back().testi[1], "Troppi");
    EXPECT_EQ(righe.back().testi[2], "sistemi...");
}
