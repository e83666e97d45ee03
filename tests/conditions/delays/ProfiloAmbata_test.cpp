#include "common/StatoProgramma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbata.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

namespace numelio {
namespace {

Estrazione E(std::array<int32_t, 6> n, int giorno = 1) {
    Estrazione e;
    e.numeri = n;
    char riga[40];
    std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d-%02d00%02d-01-2000", n[0], n[1],
                  n[2], n[3], n[4], n[5], giorno);
    e.riga = riga;
    return e;
}

// A random draw: six different numbers 1 to 49, ascending.
Estrazione Caso(std::mt19937& g) {
    std::array<int32_t, 6> n{};
    for (size_t i = 0; i < 6; ++i) {
        int32_t x;
        do
            x = static_cast<int32_t>(g() % 49) + 1;
        while (std::find(n.begin(), n.begin() + static_cast<long>(i), x) !=
               n.begin() + static_cast<long>(i));
        n[i] = x;
    }
    std::sort(n.begin(), n.end());
    return E(n);
}

TEST(ProfiloAmbata, EmptyOneAndTwoDraws) {
    StatoProgramma s;
    const ProfiloValori& p = ProfiloAmbata();
    struct Caso {
        std::vector<Estrazione> estrazioni;
        int64_t ritardo;    // of every value: nothing is counted
        int64_t ritardoUno; // the labels' delays
        const char* numeri;
    };
    const Caso casi[] = {
        {{}, 0, 0, ""},
        {{E({1, 2, 3, 4, 5, 6})}, 1, 0, "01-02-03-04-05-06"},
        // The second draw repeats the first by rule: only the count moves.
        {{E({1, 2, 3, 4, 5, 6}), E({7, 8, 9, 10, 11, 12})}, 2, 1, "07-08-09-10-11-12"},
    };
    for (const Caso& c : casi) {
        const auto n = static_cast<int64_t>(c.estrazioni.size());
        const auto r = CalcolaStatisticheArchivio(s, p, 1, c.estrazioni, n);
        ASSERT_EQ(r.size(), 301u);
        for (const StatisticaValore& x : r) {
            EXPECT_EQ(x.usciti, 0);
            EXPECT_EQ(x.ritardo, n);
            EXPECT_EQ(x.ritardoMassimo, 0);
        }
        std::vector<int32_t> misure;
        UltimaEstrazioneAmbata u;
        MisureAmbata(c.estrazioni, misure, &u);
        for (int64_t d : u.ritardi)
            EXPECT_EQ(d, c.ritardoUno);
        EXPECT_EQ(u.somma, 6 * c.ritardoUno);
        EXPECT_EQ(u.numeri, c.numeri);
    }
}

TEST(ProfiloAmbata, RepeatsAndSumsAboveThreeHundred) {
    StatoProgramma s;
    // Draws 1 to 3 hold 1 to 18; draw 4 repeats draw 3; draw 5 holds 1 to 6 again.
    std::vector<Estrazione> e = {E({1, 2, 3, 4, 5, 6}), E({7, 8, 9, 10, 11, 12}),
                                 E({13, 14, 15, 16, 17, 18}), E({13, 14, 15, 16, 17, 18}),
                                 E({1, 2, 3, 4, 5, 6}, 9)};
    std::vector<int32_t> m;
    UltimaEstrazioneAmbata u;
    MisureAmbata(e, m, &u);
    // Row 2: six numbers never seen, n - 1 = 1 each: a repeat by rule. Row 3: 2 each, 12.
    EXPECT_EQ(
        m, (std::vector<int32_t>{MisuraNonContata, MisuraSoloRitardo, 12, MisuraSoloRitardo, 24}));
    EXPECT_EQ(u.ritardi[0], 4);
    EXPECT_EQ(u.data, "09-01-2000");
    auto r = CalcolaStatisticheArchivio(s, ProfiloAmbata(), 1, e, 5);
    EXPECT_EQ(r[12].usciti, 1);
    // The count goes down from 5 at rows 2 to 5, the repeats included: 3 after row 3, 1 after
    // the latest.
    EXPECT_EQ(r[12].ritardo, 3);
    EXPECT_EQ(r[24].ritardo, 1);
    EXPECT_EQ(r[24].ritardoMassimo, 1); // one counted draw before it, the repeat not counted

    // 55 draws of 1 to 6, then 44 to 49 (never seen: 55 each), then 7 to 12 (56 each).
    std::vector<Estrazione> lunga(55, E({1, 2, 3, 4, 5, 6}));
    lunga.push_back(E({44, 45, 46, 47, 48, 49}));
    lunga.push_back(E({7, 8, 9, 10, 11, 12}));
    m.clear();
    MisureAmbata(lunga, m, &u);
    EXPECT_EQ(m[55], MisuraNonContata); // 330: not counted, the count stays
    EXPECT_EQ(m[56], MisuraNonContata); // 336
    EXPECT_EQ(u.somma, 336);
    r = CalcolaStatisticheArchivio(s, ProfiloAmbata(), 1, lunga, 57);
    int64_t contati = 0;
    for (const auto& x : r)
        contati += x.usciti;
    EXPECT_EQ(contati, 0); // the first 55 repeat, the others are above 300
}

TEST(ProfiloAmbata, TheLastTenThousandDrawsOnly) {
    StatoProgramma s;
    std::mt19937 g(7);
    std::vector<Estrazione> e;
    for (int i = 0; i < 10003; ++i)
        e.push_back(Caso(g));
    std::vector<int32_t> m;
    MisureAmbata(e, m);
    ASSERT_EQ(m.size(), e.size());
    for (size_t i = 0; i <= 3; ++i)
        EXPECT_EQ(m[i], MisuraNonContata) << i; // three passed over, then the window's first
    const auto r = CalcolaStatisticheArchivio(s, ProfiloAmbata(), 1, e, 10003);
    EXPECT_EQ(r[0].ritardo, FinestraAmbata); // never seen: the window's size
    EXPECT_EQ(ProfiloAmbata().divisore(10003), 10000);
    EXPECT_EQ(ProfiloAmbata().divisore(12), 12);
    // The window starts afresh: the same draws alone give the same figures.
    const std::vector<Estrazione> ultime(e.begin() + 3, e.end());
    const auto t = CalcolaStatisticheArchivio(s, ProfiloAmbata(), 1, ultime, 10000);
    for (size_t v = 0; v < r.size(); ++v) {
        ASSERT_EQ(r[v].usciti, t[v].usciti) << v;
        ASSERT_EQ(r[v].ritardo, t[v].ritardo) << v;
        ASSERT_EQ(r[v].ritardoMassimo, t[v].ritardoMassimo) << v;
    }
}

// The delays found as the statistics define them, by scanning back over every earlier draw,
// against the last-seen table, on random archives.
TEST(ProfiloAmbata, AgreesWithTheBackwardScan) {
    std::mt19937 g(11);
    for (int prova = 0; prova < 20; ++prova) {
        std::vector<Estrazione> e;
        const int quante = 1 + static_cast<int>(g() % 400);
        for (int i = 0; i < quante; ++i) {
            // Now and then a draw repeats the one before it.
            if (i > 0 && g() % 15 == 0)
                e.push_back(e.back());
            else
                e.push_back(Caso(g));
        }
        std::vector<int32_t> m;
        UltimaEstrazioneAmbata u;
        MisureAmbata(e, m, &u);
        ASSERT_EQ(m.size(), e.size());
        ASSERT_EQ(m[0], MisuraNonContata);
        std::array<int64_t, 6> ultimi{};
        for (size_t n = 1; n < e.size(); ++n) {
            int64_t somma = 0;
            bool tuttiUno = true;
            for (size_t p = 0; p < 6; ++p) {
                int64_t ritardo = static_cast<int64_t>(n); // no earlier draw holds it
                for (size_t k = n; k-- > 0;)
                    if (std::count(e[k].numeri.begin(), e[k].numeri.end(), e[n].numeri[p])) {
                        ritardo = static_cast<int64_t>(n - k);
                        break;
                    }
                ultimi[p] = ritardo;
                somma += ritardo;
                tuttiUno = tuttiUno && ritardo == 1;
            }
            const int32_t atteso = tuttiUno      ? MisuraSoloRitardo
                                   : somma > 300 ? MisuraNonContata
                                                 : static_cast<int32_t>(somma);
            ASSERT_EQ(m[n], atteso) << "draw " << n + 1;
        }
        if (e.size() >= 2) {
            ASSERT_EQ(u.ritardi, ultimi);
        }
        // A counted draw has a delay of 2 or more: no sum below 7.
        for (int32_t x : m)
            ASSERT_TRUE(x < 0 || x >= 7) << x;
    }
}

} // namespace
} // namespace numelio
