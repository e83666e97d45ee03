/*
 * Runs ApriRidProgramma against small in-memory tables and a temporary folder, and checks the
 * outcome, the completed code and the rows returned. Searches go through the fixture's Cerca,
 * which passes the shared ambiente; SetUp points it at the tables, the folder for table files and
 * a message sink that counts what is shown. A test steers a search by changing ambiente or writing
 * a file before it calls Cerca.
 */
#include "reduced/ApriRidProgramma.h"
#include "reduced/FonteTabelle.h"
#include "reduced/TabelleDiProva.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using test::TabellaDiProva;

// Riga(i) must point at larghezza consecutive values. A result without rows gives an empty vector,
// so tests that call front() or index the copy need a served result first.
std::vector<std::vector<int>> Righe(const RidottoTrovato& r) {
    std::vector<std::vector<int>> v;
    for (int64_t i = 0; i < r.Righe(); ++i)
        v.emplace_back(r.Riga(i), r.Riga(i) + r.larghezza);
    return v;
}

class Ricerca : public ::testing::Test {
protected:
    test::CartellaTemporanea tmp;
    // Tables are named without a variant and hold no fixed positions, which lets the five-wide
    // R5N20F0G35 serve a six-wide code with one fixed position.
    TabelleInMemoria tabelle{{
        TabellaDiProva(
            "O6N10F0G22", "MSeiSei", 10,
            {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}, {3, 4, 7, 8, 9, 10}, {5, 6, 7, 8, 9, 10}}),
        TabellaDiProva("R5N20F0G35", "MCinqueCinque", 20, {{2, 5, 7, 9, 11}}),
        TabellaDiProva("R4N20F0G24", "MQuattroQuattro", 20, {{2, 5, 7, 9}}),
        TabellaDiProva("R3N20F0G23", "MTreTre", 20, {{1, 2, 3}, {4, 5, 6}}),
        TabellaDiProva("O6N09F0G22", "MSeiSei", 9, {{1, 2, 3, 4, 5, 10}}), // a damaged row
        TabellaDiProva("R5N21F0G35", "MCinqueCinque", 21, {{1, 2, 3, 4}}), // rows too short
    }};
    MessaggiSilenziosi messaggi;
    AmbienteRidotti ambiente;
    // ambiente holds the addresses of other members, so it must not outlive the fixture.
    // GoogleTest builds a new fixture for each test, so message counts and a changed NumeroMassimo
    // do not carry over.
    void SetUp() override {
        ambiente.tabelle = &tabelle;
        ambiente.cartellaRidotti = tmp.Percorso();
        ambiente.messaggi = &messaggi;
    }
    RidottoTrovato Cerca(const std::string& nome, int fissi = 0) {
        return ApriRidProgramma(nome, fissi, ambiente);
    }
};

TEST_F(Ricerca, AShortNameIsCompletedWithTheStandardVariant) {
    const RidottoTrovato r = Cerca("O6N10F0G22");
    EXPECT_EQ(r.esito, EsitoRicerca::Servito);
    EXPECT_EQ(r.codice, "O6N10F0G22V01");
    EXPECT_EQ(r.Righe(), 4);
    EXPECT_EQ(Righe(r)[1], (std::vector<int>{1, 2, 7, 8, 9, 10}));
    // Eleven or twelve characters are taken as they are, and no module knows them.
    EXPECT_EQ(Cerca("O6N10F0G22V").esito, EsitoRicerca::Sconosciuto);
    EXPECT_EQ(Cerca("O6N10F0G22V0").esito, EsitoRicerca::Sconosciuto);
    // Only the first 13 characters count.
    EXPECT_EQ(Cerca("O6N10F0G22V01XYZ").esito, EsitoRicerca::Servito);
    const RidottoTrovato vuoto = Cerca("");
    EXPECT_EQ(vuoto.esito, EsitoRicerca::Sconosciuto);
    EXPECT_TRUE(vuoto.codice.empty());
}

// The fixed positions stand in front, the table's first d - f positions raised by f.
TEST_F(Ricerca, FixedPositionsComeFirst) {
    struct Caso {
        const char* codice;
        int fissi;
        std::vector<int> riga;
    };
    // In the first case the row {2, 5, 7, 9, 11} of R5N20F0G35 becomes {3, 6, 8, 10, 12}, and the
    // fixed position 1 goes in front.
    const Caso casi[] = {
        {"R6N20F1G46V01", 1, {1, 3, 6, 8, 10, 12}},
        {"R6N20F2G46V01", 2, {1, 2, 4, 7, 9, 11}},
        {"R6N20F3G56V01", 3, {1, 2, 3, 4, 5, 6}},
        // The null codes are the column 1 to 6 whatever the forecast's fixed numbers.
        {"R0N00F0G00V00", 2, {1, 2, 3, 4, 5, 6}},
        // The four-number module answers this code before the three-number one.
        {"O4N04F1G33V01", 1, {1, 2, 3, 4}},
    };
    for (const Caso& c : casi) {
        const RidottoTrovato r = Cerca(c.codice, c.fissi);
        ASSERT_EQ(r.esito, EsitoRicerca::Servito) << c.codice;
        EXPECT_EQ(Righe(r).front(), c.riga) << c.codice;
    }
    EXPECT_EQ(messaggi.mostrati, 0);
}

TEST_F(Ricerca, AForecastWhoseFixedNumbersDifferDoesNotFit) {
    // The code carries F1 but the forecast has 0 fixed numbers. The mismatch is refused with
    // exactly one message, although the table exists.
    const RidottoTrovato r = Cerca("R6N20F1G46V01", 0);
    EXPECT_EQ(r.esito, EsitoRicerca::NonCompatibile);
    EXPECT_EQ(r.Righe(), 0);
    EXPECT_EQ(messaggi.mostrati, 1);
    EXPECT_EQ(messaggi.ultimoModo, 113);
    EXPECT_EQ(messaggi.ultimoTitolo, "Ridotto non compatibile:");
    EXPECT_EQ(messaggi.ultimeRighe[1], "Ridotto non compatibile al");
    EXPECT_EQ(messaggi.ultimeRighe[2], "pronostico inserito!");
}

TEST_F(Ricerca, ACodeNeedingMoreNumbersThanTheGameIsRefused) {
    // The N of a code leaves out its fixed positions: N20 with F1 needs 20 + 1 = 21 numbers and
    // just fits, while F2 needs 22.
    ambiente.NumeroMassimo = 21;
    EXPECT_EQ(Cerca("R6N20F1G46V01", 1).esito, EsitoRicerca::Servito);
    EXPECT_EQ(Cerca("R6N20F2G46V01", 2).esito, EsitoRicerca::NonCompatibile);
}

// A table is served whole or not at all: a position the game cannot hold, or rows shorter
// than the code's positions besides the fixed ones.
TEST_F(Ricerca, ADamagedTableServesNothing) {
    struct Caso {
        const char* codice;
        int fissi;
        int32_t NumeroMassimo;
    };
    // Both codes pass the compatibility check, so the fault is found in the rows. The first table
    // holds position 10 where the game stops at 9; the second has rows of four where a six-wide
    // code with one fixed position needs five.
    for (const Caso c : {Caso{"O6N09F0G22V01", 0, 9}, Caso{"R6N21F1G46V01", 1, 49}}) {
        ambiente.NumeroMassimo = c.NumeroMassimo;
        const RidottoTrovato r = Cerca(c.codice, c.fissi);
        EXPECT_EQ(r.esito, EsitoRicerca::Manomesso) << c.codice;
        EXPECT_EQ(r.Righe(), 0) << c.codice;
        EXPECT_FALSE(r.guasto.empty()) << c.codice;
    }
}

TEST_F(Ricerca, AnUnknownCodeIsAskedAgainAsAReducedOne) {
    // No module knows the orthogonal code; its reduced twin is a three-number form.
    const RidottoTrovato r = Cerca("O6N20F3G56", 3);
    EXPECT_EQ(r.esito, EsitoRicerca::Servito);
    EXPECT_EQ(r.codice, "R6N20F3G56V01");
    EXPECT_EQ(r.Righe(), 2);
    // When the second attempt fails too, codice keeps the reduced form that was asked last, not
    // the one passed in.
    const RidottoTrovato ignoto = Cerca("O6N27F0G35V02");
    EXPECT_EQ(ignoto.esito, EsitoRicerca::Sconosciuto);
    EXPECT_EQ(ignoto.codice, "R6N27F0G35V02");
}

TEST_F(Ricerca, AKnownCodeWithoutItsTableIsNotAvailable) {
    const RidottoTrovato r = Cerca("O6N11F0G22V01");
    EXPECT_EQ(r.esito, EsitoRicerca::NonDisponibile);
    EXPECT_EQ(r.Righe(), 0);
    // A file code without its file.
    EXPECT_EQ(Cerca("O6N33F0G33V01").esito, EsitoRicerca::NonDisponibile);
}

TEST_F(Ricerca, AFileCodeReadsTheFileOfItsBaseCode) {
    tmp.Scrivi("O5N40F0G33V01.cna", "1 2 3 4 5 \r\n6 7 8 9 10\r\n");
    // One fixed position lowers width and guarantee by one each, so O6N40F1G44V01 reads the file
    // of O5N40F0G33V01. Its second row, 6 to 10, is raised to 7 to 11 behind the 1. Trailing
    // blanks and CRLF endings must not disturb the reading.
    const RidottoTrovato r = Cerca("O6N40F1G44V01", 1);
    ASSERT_EQ(r.esito, EsitoRicerca::Servito);
    EXPECT_EQ(Righe(r), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}, {1, 7, 8, 9, 10, 11}}));
    tmp.Scrivi("O6N34F0G33V01.cna", "1 2 3 4 5 6 \r\n4 5 \r\n");
    // The second line has two numbers instead of six; the good first row is not served, and guasto
    // counts lines from 1.
    const RidottoTrovato guasto = Cerca("O6N34F0G33V01");
    EXPECT_EQ(guasto.esito, EsitoRicerca::Manomesso);
    EXPECT_NE(guasto.guasto.find("riga 2"), std::string::npos) << guasto.guasto;
}

TEST_F(Ricerca, TheGeneratedSystemsNeedNoTable) {
    const RidottoTrovato r = Cerca("O6N07F0G12");
    ASSERT_EQ(r.esito, EsitoRicerca::Servito);
    EXPECT_EQ(r.Righe(), 2);
    EXPECT_EQ(r.larghezza, 6);
    // Two fixed positions leave four places in a row of six, and three such rows are the fewest
    // that can touch all ten other positions.
    const RidottoTrovato con = Cerca("O6N10F2G12", 2);
    ASSERT_EQ(con.esito, EsitoRicerca::Servito);
    EXPECT_EQ(con.Righe(), 3);
    for (const auto& riga : Righe(con)) {
        EXPECT_EQ(riga[0], 1);
        EXPECT_EQ(riga[1], 2);
    }
}

TEST_F(Ricerca, TheOneRowTablesOfEachModule) {
    EXPECT_EQ(Righe(Cerca("R3N05F0G13V01")), (std::vector<std::vector<int>>{{1, 2, 3}}));
    EXPECT_EQ(Righe(Cerca("R2N03F0G12V01")), (std::vector<std::vector<int>>{{1, 2}}));
    EXPECT_EQ(Righe(Cerca("R5N09F0G15V01")), (std::vector<std::vector<int>>{{1, 2, 3, 4, 5}}));
    EXPECT_EQ(Righe(Cerca("R6N06F2G46V01", 2)),
              (std::vector<std::vector<int>>{{1, 2, 3, 4, 5, 6}}));
}

} // namespace
} // namespace numelio
