// The quick check of the listed columns against one draw: the classes with and without the
// bonus, the bars' scale and the fixed bars of the rare classes, the random draw and the two
// boards' marking rules.

#include "analysis/SpoglioRapido.h"
#include "common/Casuale.h"
#include "support/Pronostici.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

MarcheNumeri Estratti(std::initializer_list<int> drawn, int bonus = 0) {
    MarcheNumeri m{};
    for (int n : drawn)
        m[static_cast<size_t>(n)] = 1;
    if (bonus) {
        m[static_cast<size_t>(bonus)] = 2;
        m[0] = bonus;
    }
    return m;
}

TEST(SpoglioRapido, TheClassesOfAColumn) {
    const MarcheNumeri m = Estratti({1, 2, 3, 4, 5, 6}, 7);
    struct Caso {
        std::array<uint8_t, 6> colonna;
        int classe;
    };
    const Caso casi[] = {
        {{1, 2, 3, 4, 5, 7}, 6},       // five and the bonus: 5+
        {{1, 2, 3, 4, 5, 8}, 5},       // five
        {{1, 2, 3, 4, 5, 6}, 7},       // six
        {{1, 2, 3, 7, 8, 9}, 3},       // the bonus does not count
        {{10, 11, 12, 13, 14, 15}, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ClasseSpoglio(c.colonna.data(), m), c.classe);
    // Six drawn numbers count as six with the bonus drawn elsewhere or not at all.
    EXPECT_EQ(ClasseSpoglio(casi[2].colonna.data(), Estratti({1, 2, 3, 4, 5, 6})), 7);
}

TEST(SpoglioRapido, CountsOverTheColumns) {
    const std::vector<uint8_t> colonne = {1,  2,  3,  4,  5,  7,  1,  2,  3,  4,  5,  8,
                                          20, 21, 22, 23, 24, 25, 20, 21, 22, 23, 24, 25};
    ControlloLavoro c;
    SpoglioInCorso inCorso;
    const EsitoSpoglioRapido e = SpoglioRapido(colonne, Estratti({1, 2, 3, 4, 5, 6}, 7), c, &inCorso);
    EXPECT_EQ(e.righe, 4);
    EXPECT_EQ(e.conteggi, (ConteggioSpoglio{2, 0, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(inCorso.classi[0].load(), 2);
    ControlloLavoro fermo;
    fermo.Ferma();
    EXPECT_TRUE(SpoglioRapido(colonne, Estratti({1}), fermo).fermato);
}

TEST(SpoglioRapido, TheBarsScaleAndTheRareClassesStandTall) {
    // 1,000 rows, 500 of them score 0: 1,040 twips.
    ConteggioSpoglio c{500, 300, 150, 40, 10, 0, 0, 0};
    std::array<int, 8> h = AltezzeSpoglio(c, 1000, true);
    EXPECT_EQ(h[0], 1040);
    EXPECT_EQ(BaseSpoglio - h[0], 4240);
    EXPECT_EQ(h[4], 21);
    // Class 4 waits for the end.
    EXPECT_EQ(AltezzeSpoglio(c, 1000, false)[4], 0);
    // A single six among 10,000 keeps its fixed bar after the rescale; a five and a 5+ too.
    ConteggioSpoglio r{9000, 900, 80, 10, 7, 1, 1, 1};
    h = AltezzeSpoglio(r, 10000, true);
    EXPECT_EQ(h[7], 2070);
    EXPECT_EQ(BaseSpoglio - h[7], 3210);
    EXPECT_EQ(h[5], 1240);
    EXPECT_EQ(h[6], 1670);
    EXPECT_EQ(h[4], 1); // class 4 is still rescaled at the end
    EXPECT_EQ(AltezzeSpoglio({}, 0, true), (std::array<int, 8>{}));
}

TEST(SpoglioRapido, TheRandomDrawComesFromTheForecast) {
    Casuale casuale(3);
    for (int prova = 0; prova < 50; ++prova) {
        MarcheNumeri m = Estratti({40, 41}, 42);
        const auto pronostico = test::Pronostico({1, 2, 3, 4, 5, 6, 7, 8}, {9, 10});
        EXPECT_EQ(EstrazioneDalPronostico(m, pronostico, 49, true, casuale), 6);
        EXPECT_EQ(m[9], 1);
        EXPECT_EQ(m[10], 1);
        int segnati = 0;
        for (int n = 1; n <= 49; ++n) {
            EXPECT_NE(m[static_cast<size_t>(n)], 2) << "never a bonus";
            if (m[static_cast<size_t>(n)] == 1) {
                ++segnati;
                EXPECT_GT(pronostico[static_cast<size_t>(n)], 0);
            }
        }
        EXPECT_EQ(segnati, 6);
        EXPECT_EQ(m[0], 0);
    }
    MarcheNumeri m{};
    EXPECT_EQ(EstrazioneDalPronostico(m, test::Pronostico({4, 8, 15, 16}), 49, false, casuale), 4);
    EXPECT_EQ(m[4] + m[8] + m[15] + m[16], 4);
}

TEST(SpoglioRapido, TheDrawBoardsRules) {
    struct Caso {
        const char* nome;
        MarcheNumeri prima;
        int n;
        ModoMarca modo;
        int32_t dopo;
        int32_t entrata0;
    };
    const MarcheNumeri sei = Estratti({1, 2, 3, 4, 5, 6}, 9);
    const MarcheNumeri due = Estratti({1, 2}, 9);
    const Caso casi[] = {
        {"click on a seventh", sei, 7, ModoMarca::Alterna, 0, 9},
        {"click on a drawn one", sei, 3, ModoMarca::Alterna, 0, 9},
        {"click on the bonus", due, 9, ModoMarca::Alterna, 0, 0},
        {"mark on the bonus, five drawn at most", due, 9, ModoMarca::Segna, 1, 0},
        {"mark on the bonus, six drawn", sei, 9, ModoMarca::Segna, 2, 9},
        {"mark a drawn one", due, 1, ModoMarca::Segna, 1, 9},
        {"unmark", due, 2, ModoMarca::Togli, 0, 9},
        {"unmark the bonus", due, 9, ModoMarca::Togli, 0, 0},
        {"click on a free one", due, 20, ModoMarca::Alterna, 1, 9},
    };
    for (const Caso& c : casi) {
        MarcheNumeri m = c.prima;
        SegnaNumeroVisore(m, 49, c.n, c.modo);
        EXPECT_EQ(m[static_cast<size_t>(c.n)], c.dopo) << c.nome;
        EXPECT_EQ(m[0], c.entrata0) << c.nome;
    }
}

TEST(SpoglioRapido, TheColumnEditorsRules) {
    MarcheNumeri m{};
    for (int n = 1; n <= 6; ++n)
        SegnaNumeroColonna(m, 49, n, ModoMarca::Segna);
    SegnaNumeroColonna(m, 49, 7, ModoMarca::Alterna); // a seventh: nothing
    EXPECT_EQ(m[7], 0);
    SegnaNumeroColonna(m, 49, 3, ModoMarca::Togli); // "C" does nothing here
    EXPECT_EQ(m[3], 1);
    SegnaNumeroColonna(m, 49, 3, ModoMarca::Segna); // Space on a marked cell unmarks it
    EXPECT_EQ(m[3], 0);
    SegnaNumeroColonna(m, 49, 3, ModoMarca::Alterna);
    EXPECT_EQ(m[3], 1);
    SegnaNumeroColonna(m, 49, 50, ModoMarca::Alterna); // off the board
    EXPECT_EQ(m[50], 0);
}

} // namespace
} // namespace numelio
