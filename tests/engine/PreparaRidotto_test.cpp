#include "common/Combinazioni.h"
#include "engine/PreparaRidotto.h"
#include "reduced/FonteTabelle.h"
#include "reduced/TabelleDiProva.h"

#include <cmath>
#include <gtest/gtest.h>

namespace numelio {
namespace {

using test::TabellaDiProva;

class Prepara : public ::testing::Test {
protected:
    TabelleInMemoria vuote{{}};
    IngressoRidotto in;
    void Pronostico(int giocati, int fissi = 0) {
        in.NumeriPronostico.fill(0);
        for (int x = 1; x <= giocati + fissi; ++x)
            in.NumeriPronostico[static_cast<size_t>(x)] = x <= fissi ? 2 : 1;
    }
    void SetUp() override { in.ambiente.tabelle = &vuote; }
};

TEST_F(Prepara, TheCodesOfTheForecast) {
    EXPECT_EQ(CodiceRidottoDi(8, 1, 4), "R6N08F1G46");
    EXPECT_EQ(CodiceRidottoDi(10, 0, 5), "R6N10F0G56");
    EXPECT_EQ(CodiceOrtogonaleDi(12, 0, 4, 5), "O6N12F0G45");
    EXPECT_EQ(CodiceOrtogonaleDi(9, 2, 3, 3), "O6N09F2G33");
    EXPECT_EQ(EtichettaOrtogonale(5), "Gar.4  con 5 Numeri");
    EXPECT_EQ(ImpostaOrtogonale(14).TipoSistema, "Ortogonale Gar.1  con 2 Numeri L.6");
    EXPECT_EQ(ImpostaOrtogonale(0).TipoSistema, "Ortogonale  L.6");
}

// A guarantee whose code no table serves prepares nothing: the engine starts from scratch.
TEST_F(Prepara, AGuaranteeWithoutATablePreparesNothing) {
    Pronostico(10);
    in.GaranziaSistema = 4;
    const CandidatiRidotto c = PreparaRidotto(in);
    EXPECT_FALSE(c.preparati);
    EXPECT_EQ(c.NomeRidotto, "R6N10F0G46V01");
    EXPECT_FALSE(c.TipoSistema.has_value());
}

// The modes 1 to 4 without a table are random columns alone: a fifth of the forecast's
// columns, at most 20,000. (Seven numbers have the one-row table of "R6N07F0G56V01", the
// forecast's own column, before the one random column.)
TEST_F(Prepara, TheRandomTopUp) {
    const std::pair<int, size_t> casi[] = {{10, 42}, {7, 1 + 1}, {20, 7752}, {30, 20000}};
    for (const auto& [giocati, quante] : casi) {
        Pronostico(giocati);
        in.ModoOrtogonale = 1;
        in.GaranziaSistema = 5;
        const CandidatiRidotto c = PreparaRidotto(in);
        EXPECT_TRUE(c.preparati) << giocati;
        EXPECT_EQ(c.colonne.size(), quante) << giocati;
        for (const ColonnaSei& col : c.colonne) {
            EXPECT_TRUE(std::is_sorted(col.begin(), col.end()));
            EXPECT_EQ(std::adjacent_find(col.begin(), col.end()), col.end());
            EXPECT_GE(col.front(), 1);
            EXPECT_LE(col.back(), giocati);
        }
    }
    // The same forecast gets the same columns.
    Pronostico(10);
    EXPECT_EQ(PreparaRidotto(in).colonne, PreparaRidotto(in).colonne);
}

TEST_F(Prepara, TheOtherModesWithoutATableHaveNoCandidates) {
    Pronostico(12);
    in.ModoOrtogonale = 5;
    in.GaranziaSistema = 4;
    const CandidatiRidotto c = PreparaRidotto(in);
    EXPECT_FALSE(c.preparati);
    EXPECT_TRUE(c.colonne.empty());
    EXPECT_EQ(c.NomeRidotto, "O6N12F0G45V01");
    EXPECT_EQ(c.TipoSistema, "Ortogonale Gar.4  con 5 Numeri L.6");
}

// A forecast that no table fits has its own column, once.
TEST_F(Prepara, AnUnfitForecastHasItsOwnColumnOnce) {
    for (int32_t modo : {0, 5}) {
        Pronostico(6);
        in.ModoOrtogonale = modo;
        in.GaranziaSistema = 4;
        const CandidatiRidotto c = PreparaRidotto(in);
        ASSERT_EQ(c.colonne.size(), 1u) << modo;
        EXPECT_EQ(c.colonne[0], (ColonnaSei{1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(c.NomeRidotto, "R0N00F0G00V00");
    }
    // Two fixed numbers in mode 4 (guarantee 2): the single column, then the random ones.
    Pronostico(10, 2);
    in.ModoOrtogonale = 4;
    in.GaranziaSistema = 2;
    const CandidatiRidotto c = PreparaRidotto(in);
    ASSERT_EQ(c.colonne.size(), 1u + static_cast<size_t>(std::llround(Binomiale(10, 6) / 5.0)));
    EXPECT_EQ(c.colonne[0], (ColonnaSei{1, 2, 3, 4, 5, 6}));
}

// With both tables of the modes 1 to 4: the orthogonal table, the reduced one, the random
// columns.
TEST_F(Prepara, BothTablesThenTheRandomColumns) {
    const TabelleInMemoria tabelle({
        TabellaDiProva("O6N07F0G22", "MSeiSei", 7,
                       {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}}),
        TabellaDiProva("R6N07F0G36", "MSeiSei2", 7, {{2, 3, 4, 5, 6, 7}}),
    });
    in.ambiente.tabelle = &tabelle;
    Pronostico(7);
    in.ModoOrtogonale = 4;
    in.GaranziaSistema = 2;
    const CandidatiRidotto c = PreparaRidotto(in);
    // R6N07F0G36V01 is the one-row table of its module: the forecast's own column.
    ASSERT_EQ(c.colonne.size(), 3u + 1u + 1u);
    EXPECT_EQ(c.colonne[1], (ColonnaSei{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(c.colonne[3], (ColonnaSei{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(c.CodiceScambio, 1);
    EXPECT_EQ(c.NomeRidotto, "O6N07F0G22V01");
}

// A table that needs more numbers than the forecast has cannot become its columns.
TEST_F(Prepara, ATableThatCannotBecomeColumnsIsDamaged) {
    const TabelleInMemoria tabelle(
        {TabellaDiProva("R6N10F0G36", "MSeiSei2", 10,
                        {{1, 2, 3, 4, 5, 6}, {4, 5, 6, 7, 8, 9}, {1, 2, 3, 7, 11, 12}})});
    in.ambiente.tabelle = &tabelle;
    Pronostico(10);
    in.GaranziaSistema = 3;
    const CandidatiRidotto c = PreparaRidotto(in);
    EXPECT_TRUE(c.manomesso);
    EXPECT_FALSE(c.preparati);
    EXPECT_EQ(c.NomeRidotto, "R6N10F0G36V01");
}

} // namespace
} // namespace numelio
