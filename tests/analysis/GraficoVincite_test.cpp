// The best score over the outcomes of six: the cases of the column viewer's chart and of the
// win graph, random systems against the plain scan, the bars and the kept graph.

#include "analysis/GraficoVincite.h"
#include "analysis/RiferimentiVincite.h"
#include "support/Pronostici.h"

#include <gtest/gtest.h>
#include <random>

namespace numelio {
namespace {

using test::Colonna6;

// One input of the calculation: the played columns, the forecast numbers, and the required numbers
// that every outcome must contain.
struct Caso {
    std::vector<Colonna6> colonne;
    std::vector<int> numeri;
    std::vector<int> richiesti;
};

// Packs the columns into one run of bytes, six to a column, and runs the calculation on it.
// Without inCorso no running counts are asked for.
EsitoPunti Calcola(const Caso& c, PuntiInCorso* inCorso = nullptr) {
    std::vector<uint8_t> byte;
    for (const Colonna6& col : c.colonne)
        for (int x : col)
            byte.push_back(static_cast<uint8_t>(x));
    IngressoPunti in;
    // Points into the local vector, which must therefore outlive the call and not grow after this
    // line. The size that follows is in columns, not bytes.
    in.colonne = byte.data();
    in.quante = static_cast<int64_t>(c.colonne.size());
    in.numeri = c.numeri;
    in.richiesti = c.richiesti;
    ControlloLavoro controllo;
    return CalcolaPunti(in, controllo, inCorso);
}

std::vector<int> Da1A(int n) {
    std::vector<int> v;
    for (int x = 1; x <= n; ++x)
        v.push_back(x);
    return v;
}

TEST(GraficoVincite, TheCasesOfTheCharts) {
    struct Atteso {
        const char* nome;
        Caso caso;
        // Element k counts the outcomes whose best score over all the columns is k.
        std::array<int64_t, 7> punti;
    };
    // The repeated column must not count three times. With 1 and 2 required, four numbers come
    // from 3 to 10: all from one half gives 2 outcomes of 6 points, three and one gives 32 of 5,
    // two and two gives 36 of 4.
    std::vector<Colonna6> dieci(3, {1, 2, 3, 4, 5, 6});
    dieci.push_back({1, 2, 7, 8, 9, 10});
    const Atteso casi[] = {
        {"six numbers, the column itself", {{{1, 2, 3, 4, 5, 6}}, Da1A(6), {}}, {0, 0, 0, 0, 0, 0, 1}},
        {"seven numbers, full", {test::ColonneIntegrali<Colonna6>(7), Da1A(7), {}}, {0, 0, 0, 0, 0, 0, 7}},
        {"ten numbers, two capogiochi", {dieci, Da1A(10), {1, 2}}, {0, 0, 0, 0, 36, 32, 2}},
        {"five numbers", {{{1, 2, 3, 4, 5, 6}}, Da1A(5), {}}, {0, 0, 0, 0, 0, 0, 0}},
        {"a capogioco off the forecast", {{{1, 2, 3, 4, 5, 6}}, Da1A(10), {11}}, {0, 0, 0, 0, 0, 0, 0}},
        {"no common number", {{{40, 41, 42, 43, 44, 45}}, Da1A(6), {}}, {1, 0, 0, 0, 0, 0, 0}},
    };
    // All zeros means no outcome could be formed, as with five numbers. An outcome that matches
    // nothing is still counted, under 0 points, as in the last case.
    for (const Atteso& a : casi) {
        const EsitoPunti e = Calcola(a.caso);
        EXPECT_EQ(e.punti, a.punti) << a.nome;
        int64_t s = 0;
        for (int64_t v : a.punti)
            s += v;
        EXPECT_EQ(e.esiti, s) << a.nome;
    }
    // Ten numbers and two required: C(8, 4) = 70 outcomes.
    EXPECT_EQ(Calcola(casi[2].caso).esiti, 70);
    EXPECT_EQ(EsitiAttesi(10, 2), 70);
    EXPECT_EQ(EsitiAttesi(49, 0), 13983816);
    // Gives 1 here, while the calculation above counts no outcome for five numbers, so this value
    // does not tell whether outcomes exist.
    EXPECT_EQ(EsitiAttesi(5, 0), 1);
}

TEST(GraficoVincite, RandomSystemsMatchThePlainScan) {
    // A fixed seed repeats the same systems at every run, so the number printed on a failure
    // identifies the system.
    std::mt19937 g(5);
    for (int prova = 0; prova < 16; ++prova) {
        const int n = 10 + prova % 7;
        Caso c;
        c.numeri = Da1A(n);
        // Reaches 3 past the forecast, so some columns hold numbers that no outcome can contain.
        std::uniform_int_distribution<int> d(1, n + 3);
        for (int i = 0; i < 3 + prova * 2; ++i) {
            Colonna6 col;
            // j moves on only when the number drawn is not among the first j, so the six are
            // distinct; the cells not yet filled are never searched.
            for (size_t j = 0; j < 6;) {
                const int x = d(g);
                if (std::find(col.begin(), col.begin() + static_cast<long>(j), x) == col.begin() + static_cast<long>(j)) col[j++] = x;
            }
            std::sort(col.begin(), col.end());
            c.colonne.push_back(col);
        }
        // Adds none to four required numbers out of 2, 4, 6 and 8, all inside a forecast of at
        // least ten.
        for (int f = 0; f < prova % 5; ++f)
            c.richiesti.push_back(2 + 2 * f);
        EXPECT_EQ(Calcola(c).punti, test::PuntiPiani(c.colonne, c.numeri, c.richiesti)) << prova;
    }
}

TEST(GraficoVincite, TheRunningCountsEndAtTheResult) {
    Caso c{test::ColonneIntegrali<Colonna6>(12), Da1A(20), {}};
    PuntiInCorso inCorso;
    const EsitoPunti e = Calcola(c, &inCorso);
    // Read once the calculation has returned, when the counts are final.
    for (size_t k = 0; k < 7; ++k)
        EXPECT_EQ(inCorso.punti[k].load(), e.punti[k]) << k;
}

TEST(GraficoVincite, TheViewersBarsInTwips) {
    struct B {
        int64_t quanti, esiti;
        int altezza, cima;
        const char* etichetta;
    };
    // The height is the share of 2080 and the top is 5280 less the height: 1 of 8 gives 260 and
    // 5020. With no outcomes the bar is flat and the label empty, instead of dividing by zero.
    const B casi[] = {
        {1, 1, 2080, 3200, "100,00"}, {0, 1, 0, 5280, "000,00"}, {1, 8, 260, 5020, "012,50"},
        {35, 70, 1040, 4240, "050,00"}, {0, 0, 0, 5280, ""},
    };
    for (const B& b : casi) {
        const BarraProbabilita r = BarraDiProbabilita(b.quanti, b.esiti);
        EXPECT_EQ(r.altezza, b.altezza) << b.quanti;
        EXPECT_EQ(r.cima, b.cima) << b.quanti;
        EXPECT_EQ(r.etichetta, b.etichetta) << b.quanti;
    }
}

TEST(GraficoVincite, TheGraphsBarsInMillimetresAndTheirCache) {
    const BarraGrafico tutto = BarraDelGrafico(210, 210);
    EXPECT_DOUBLE_EQ(tutto.cima, 4);
    EXPECT_DOUBLE_EQ(tutto.altezza, 68);
    EXPECT_EQ(tutto.quota, "100,0000");
    EXPECT_EQ(BarraDelGrafico(11, 200).quota, "005,5000");
    EXPECT_EQ(BarraDelGrafico(0, 200).quota, "000,0000");

    std::array<BarraGrafico, 7> barre{};
    // Two bars above zero, 70 and 30 percent, at positions 6 and 5, so a mix-up of positions
    // shows.
    for (int k = 0; k < 7; ++k)
        barre[static_cast<size_t>(k)] = BarraDelGrafico(k == 6 ? 7 : k == 5 ? 3 : 0, 10);
    TabellaRisultatiGrafico cache;
    // A cache never filled must give nothing, not seven bars at zero.
    EXPECT_FALSE(RipristinaGrafico(cache));
    ConservaGrafico(cache, barre);
    EXPECT_EQ(cache[0][6], "070,0000");
    EXPECT_EQ(cache[3][0], "");
    const auto r = RipristinaGrafico(cache);
    ASSERT_TRUE(r);
    for (size_t k = 0; k < 7; ++k) {
        // The cache cells hold text: the label must come back identical, the numbers only within a
        // tiny tolerance.
        EXPECT_EQ((*r)[k].quota, barre[k].quota);
        EXPECT_NEAR((*r)[k].cima, barre[k].cima, 1e-9);
        EXPECT_NEAR((*r)[k].percento, barre[k].percento, 1e-9);
    }
}

} // namespace
} // namespace numelio
