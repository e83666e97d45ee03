#include "archive/StatisticheUscite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace numelio {
namespace {

// What a draw gives in the cases below: a value, a draw that only moves the count, or one
// passed over.
constexpr int Conta = -100;
constexpr int Salta = -200;

std::vector<MisureUscite> Esegui(int valori, const std::vector<int>& estrazioni, int64_t d) {
    ContaUscite c(valori);
    for (int v : estrazioni) {
        if (v == Conta)
            c.SoloRitardo();
        else if (v != Salta)
            c.Estrazione(v);
    }
    return c.Risultato(d);
}

TEST(StatisticheUscite, ExamplesOfTheStatisticsGrids) {
    struct Caso {
        const char* nome;
        std::vector<int> estrazioni;
        int64_t divisore;
        int valore;
        int64_t usciti, ritardo, ritardoMax;
        double frequenza, ciclo, percentuale;
    };
    std::vector<int> quindici(15, 0);
    quindici[2] = quindici[9] = 1;
    std::vector<int> primaDi15(15, 0), ultimaDi15(15, 0);
    primaDi15[0] = 1;
    ultimaDi15[14] = 1;
    const Caso casi[] = {
        // Over 15 draws, drawn at the 3rd and the 10th: 6 draws between, 2 before the first.
        {"3rd and 10th of 15", quindici, 15, 1, 2, 5, 6, 7.5, 0.6667, 13.3333},
        {"only the first of 15", primaDi15, 15, 1, 1, 14, 0, 15, 0.9333, 6.6667},
        {"only the last of 15", ultimaDi15, 15, 1, 1, 0, 14, 15, 0, 6.6667},
        {"never drawn", quindici, 15, 2, 0, 15, 0, 0, 0, 0},
        {"no draws", {}, 0, 1, 0, 0, 0, 0, 0, 0},
        // Fewer draws than the divisor: delays are larger by the difference.
        {"two draws of four", {1, 0}, 4, 1, 1, 3, 0, 4, 0.75, 25},
        // A draw that only moves the count lowers the delay, adds no absence.
        {"a repeat between", {1, Conta, 0, 1}, 4, 1, 2, 0, 1, 2, 0, 50},
        {"a repeat after", {1, 0, Conta}, 3, 1, 1, 2, 0, 3, 0.6667, 33.3333},
        // A draw passed over moves nothing.
        {"passed over", {1, Salta, 0, 1}, 3, 1, 2, 0, 1, 1.5, 0, 66.6667},
        // A value outside the table still counts as a draw.
        {"outside", {7, 1, 9, 1}, 4, 1, 2, 0, 1, 2, 0, 50},
    };
    for (const Caso& c : casi) {
        const auto r = Esegui(3, c.estrazioni, c.divisore);
        const MisureUscite& m = r[static_cast<size_t>(c.valore)];
        EXPECT_EQ(m.Usciti, c.usciti) << c.nome;
        EXPECT_EQ(m.Ritardo, c.ritardo) << c.nome;
        EXPECT_EQ(m.RitardoMax, c.ritardoMax) << c.nome;
        EXPECT_EQ(m.Frequenza, *Currency::DaDouble(c.frequenza)) << c.nome;
        EXPECT_EQ(m.Ciclo, *Currency::DaDouble(c.ciclo)) << c.nome;
        EXPECT_EQ(m.Percentuale, *Currency::DaDouble(c.percentuale)) << c.nome;
    }
}

TEST(StatisticheUscite, SeveralValuesInOneDrawEachOnce) {
    ContaUscite c(50);
    const int32_t a[] = {1, 2, 3, 4, 5, 6}, b[] = {1, 7, 7, 8, 9, 10};
    c.Estrazione(a);
    c.Estrazione(b);
    const auto r = c.Risultato(2);
    EXPECT_EQ(r[1].Usciti, 2);
    EXPECT_EQ(r[1].RitardoMax, 0); // two draws in a row: no absence between them
    EXPECT_EQ(r[7].Usciti, 1);
    EXPECT_EQ(r[2].Ritardo, 1);
    EXPECT_EQ(c.Estrazioni(), 2);
}

// The definitions, counted plainly value by value over the draws, against the service on many
// random runs.
TEST(StatisticheUscite, AgreesWithAPlainCount) {
    std::mt19937 g(20240611);
    for (int prova = 0; prova < 300; ++prova) {
        const int valori = 1 + static_cast<int>(g() % 12);
        const int quante = static_cast<int>(g() % 60);
        std::vector<int> estrazioni;
        for (int i = 0; i < quante; ++i) {
            const unsigned t = g() % 20;
            estrazioni.push_back(t == 0 ? Conta : t == 1 ? Salta : static_cast<int>(g() % 14) - 1);
        }
        const int64_t divisore = quante + static_cast<int>(g() % 3);
        const auto r = Esegui(valori, estrazioni, divisore);
        for (int v = 0; v < valori; ++v) {
            // Which draws move the count and which are draws of the measure.
            int64_t usciti = 0, conteggio = 0, ultimoConteggio = -1, assenza = 0, massima = 0;
            for (int x : estrazioni) {
                if (x == Salta) continue;
                ++conteggio;
                if (x == Conta) continue;
                if (x == v) {
                    ++usciti;
                    ultimoConteggio = conteggio;
                    massima = std::max(massima, assenza);
                    assenza = 0;
                } else {
                    ++assenza;
                }
            }
            const MisureUscite& m = r[static_cast<size_t>(v)];
            const int64_t ritardo = usciti ? divisore - ultimoConteggio : divisore;
            ASSERT_EQ(m.Usciti, usciti);
            ASSERT_EQ(m.Ritardo, ritardo);
            ASSERT_EQ(m.RitardoMax, massima);
            if (usciti == 0 || divisore == 0) {
                ASSERT_EQ(m.Frequenza, Currency{});
                ASSERT_EQ(m.Ciclo, Currency{});
                continue;
            }
            // Four decimals, halves to the even digit.
            const double d = static_cast<double>(divisore), u = static_cast<double>(usciti);
            const double f = std::nearbyint(d / u * 10000) / 10000;
            ASSERT_DOUBLE_EQ(m.Frequenza.ComeDouble(), f);
            ASSERT_DOUBLE_EQ(m.Percentuale.ComeDouble(),
                             std::nearbyint(u * 100 / d * 10000) / 10000);
            const float ciclo = static_cast<float>(static_cast<double>(ritardo) / f);
            ASSERT_DOUBLE_EQ(m.Ciclo.ComeDouble(), std::nearbyint(10000.0 * ciclo) / 10000);
        }
    }
}

// The per-year table: a row per run of draws of one year, "Media" = appearances / rows.
TEST(StatisticheUscite, PerYearTableAndItsMean) {
    ContaUscite c(3);
    // 2001 a part year, 2002 whole, 2003 a part year.
    const std::pair<int, int> estrazioni[] = {{2001, 0}, {2001, 1}, {2002, 1}, {2002, 1},
                                              {2002, 2}, {2002, 0}, {2003, 1}};
    for (auto [anno, v] : estrazioni)
        c.Estrazione(v, anno);
    const TabellaAnni t = c.PerAnno();
    ASSERT_EQ(t.righe.size(), 3u);
    EXPECT_EQ(t.righe[0].anno, 2001);
    EXPECT_EQ(t.righe[0].usciti, (std::vector<int64_t>{1, 1, 0}));
    EXPECT_EQ(t.righe[1].usciti, (std::vector<int64_t>{1, 2, 1}));
    EXPECT_EQ(t.righe[2].usciti, (std::vector<int64_t>{0, 1, 0}));
    // Usciti 2, 4, 1 over three rows, in single precision held at four decimals.
    ASSERT_EQ(t.media.size(), 3u);
    EXPECT_EQ(t.media[0], *Currency::DaDouble(0.6667));
    EXPECT_EQ(t.media[1], *Currency::DaDouble(1.3333));
    EXPECT_EQ(t.media[2], *Currency::DaDouble(0.3333));
    // The per-year tally changes nothing of the statistics by value.
    EXPECT_EQ(c.Risultato(7)[1].Usciti, 4);
    EXPECT_EQ(c.Risultato(7)[1].Ritardo, 0);
}

TEST(StatisticheUscite, AYearThatComesBackGetsASecondRow) {
    ContaUscite c(2);
    for (int anno : {1999, 2000, 2000, 1999})
        c.Estrazione(1, anno);
    const TabellaAnni t = c.PerAnno();
    ASSERT_EQ(t.righe.size(), 3u);
    EXPECT_EQ(t.righe[2].anno, 1999);
    EXPECT_EQ(t.media[1], *Currency::DaDouble(4.0 / 3.0));
    EXPECT_TRUE(ContaUscite(2).PerAnno().media.empty()); // no draws: no rows, no "Media"
}

TEST(StatisticheUscite, YearSortsKeepTheMeanBelow) {
    ContaUscite c(3);
    const std::pair<int, int> estrazioni[] = {{2001, 2}, {2001, 2}, {2002, 2}, {2003, 0},
                                              {2003, 2}, {2003, 2}, {2003, 2}};
    for (auto [anno, v] : estrazioni)
        c.Estrazione(v, anno);
    TabellaAnni t = c.PerAnno();
    const std::vector<Currency> media = t.media;
    auto anni = [&t] {
        std::vector<int32_t> a;
        for (const RigaAnno& r : t.righe)
            a.push_back(r.anno);
        return a;
    };
    OrdinaAnni(t, 3, true); // value 2: 2, 1, 3
    EXPECT_EQ(anni(), (std::vector<int32_t>{2003, 2001, 2002}));
    OrdinaAnni(t, 3, false);
    EXPECT_EQ(anni(), (std::vector<int32_t>{2002, 2001, 2003}));
    // Equal rows keep the order they had; column 0 sorts by the year.
    OrdinaAnni(t, 2, true); // value 1: all 0
    EXPECT_EQ(anni(), (std::vector<int32_t>{2002, 2001, 2003}));
    OrdinaAnni(t, 0, false);
    EXPECT_EQ(anni(), (std::vector<int32_t>{2001, 2002, 2003}));
    EXPECT_EQ(t.media, media);
}

} // namespace
} // namespace numelio
