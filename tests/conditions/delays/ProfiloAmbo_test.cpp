// The pair delay statistics: the edge cases of the delays counted from 1 over the last 5,000
// draws in play, and over a real archive a plain count that scans back over every earlier draw
// for every draw, as the definition reads.

#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbo.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace numelio {
namespace {

Estrazione E(std::array<int32_t, 6> n, int giorno = 1) {
    Estrazione e;
    e.numeri = n;
    char riga[40];
    std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d-%02d00%02d-01-2000", n[0], n[1],
                  n[2], n[3], n[4], n[5], giorno % 100);
    e.riga = riga;
    return e;
}

std::vector<StatisticaValore> Statistiche(const std::vector<Estrazione>& a, int q,
                                          int64_t inGioco) {
    StatoProgramma s;
    return CalcolaStatisticheArchivio(s, ProfiloStatisticheAmbo(), q, a, inGioco);
}

TEST(StatisticheAmbo, EmptyFileAndOneDraw) {
    for (size_t n : {size_t{0}, size_t{1}}) {
        std::vector<Estrazione> a;
        if (n == 1) a.push_back(E({1, 2, 3, 4, 5, 6}, 9));
        const auto st = Statistiche(a, 1, static_cast<int64_t>(n));
        ASSERT_EQ(st.size(), size_t(1201));
        for (size_t v = 1; v <= 1200; ++v) {
            EXPECT_EQ(st[v].usciti, 0);
            EXPECT_EQ(st[v].ritardo, static_cast<int64_t>(n)); // W
            EXPECT_EQ(st[v].ritardoMassimo, 0);
            const TestiStatistica t = TestiDi(st[v]);
            EXPECT_EQ(t.frequenza, "0,00");
            EXPECT_EQ(t.ciclo, "0,00");
            EXPECT_EQ(t.percentuale, "0,00");
        }
        const UltimaColonnaAmbi u = UltimaColonnaAmbo(a, static_cast<int64_t>(n));
        for (int64_t r : u.ritardi)
            EXPECT_EQ(r, 0);
        EXPECT_EQ(u.numeri, n ? "01-02-03-04-05-06" : "");
        EXPECT_EQ(TitoloUltimaColonna(u.data),
                  n ? "Ultima Colonna di Ricerca 09-01-2000" : "Ultima Colonna di Ricerca ");
        EXPECT_FALSE(u.avviso);
    }
}

TEST(StatisticheAmbo, DelaysCountFromOne) {
    // Pair 1-2 of each draw: (1, 2) drawn together in the draw before -> 1; (7, 8) in no earlier
    // draw of the four -> n - 1 = 2; (1, 2) again after two draws -> 3... as written below.
    const std::vector<Estrazione> a = {
        E({1, 2, 10, 11, 12, 13}),
        E({1, 2, 20, 21, 22, 23}),
        E({7, 8, 30, 31, 32, 33}),
        E({1, 2, 40, 41, 42, 43}),
    };
    const auto d = RitardiAmbiFinestra(a);
    EXPECT_EQ(d[1][0], 1);  // 1-2 after the draw before
    EXPECT_EQ(d[2][0], 2);  // 7-8 never before: n - 1
    EXPECT_EQ(d[3][0], 2);  // 1-2 last in draw 2
    EXPECT_EQ(d[3][14], 3); // 42-43 never before
    const auto st = Statistiche(a, 1, 4);
    EXPECT_EQ(st[1].usciti, 1);
    EXPECT_EQ(st[2].usciti, 2);
    // The countdown starts at W = 4 and falls at each of the three draws counted.
    EXPECT_EQ(st[1].ritardo, 3);
    EXPECT_EQ(st[2].ritardo, 1);
    EXPECT_EQ(st[3].ritardo, 4);
    EXPECT_EQ(st[2].ritardoMassimo, 1);
    EXPECT_DOUBLE_EQ(st[2].frequenza, 2.0);
    const UltimaColonnaAmbi u = UltimaColonnaAmbo(a, 4);
    EXPECT_EQ(u.ritardi[1], 2);
    EXPECT_EQ(u.ritardi[15], 3);
    EXPECT_EQ(u.ritardi[0], 2 + 14 * 3);
    // The label's text, then the number with its leading blank.
    EXPECT_EQ(TestoRitardoAmbo(1, u.ritardi[1]), "Ambo 1-2 =  2");
    EXPECT_EQ(TestoRitardoAmbo(12, 7), "Ambo 3-6 =  7");
    EXPECT_EQ(TestoRitardoAmbo(0, u.ritardi[0]), "Tot. Ambi =  44");
}

TEST(StatisticheAmbo, DelaysAbove1200MoveNothing) {
    // 1-2 first, then 1,300 draws without it, then 1-2 again: its delay of 1,300 is passed
    // over, not even the countdown moves.
    std::vector<Estrazione> a;
    a.push_back(E({1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 1300; ++i)
        a.push_back(E({10 + i % 2, 20, 30, 40, 44, 49}));
    a.push_back(E({1, 2, 7, 8, 9, 12}));
    const auto W = static_cast<int64_t>(a.size());
    const auto st = Statistiche(a, 1, W);
    int64_t usciti = 0;
    for (size_t v = 1; v <= 1200; ++v)
        usciti += st[v].usciti;
    // Draws 2 to 1301 are counted (delay 1 or n - 1 below 1201 for the first 1,200 of them).
    const auto d = RitardiAmbiFinestra(a);
    int64_t attese = 0;
    for (size_t n = 1; n < a.size(); ++n)
        attese += d[n][0] <= 1200;
    EXPECT_EQ(d.back()[0], 1301);
    EXPECT_EQ(usciti, attese);
    EXPECT_LT(attese, W - 1);
    // The last draw counted is the one before the latest: the countdown stands at 2 there.
    EXPECT_EQ(st[static_cast<size_t>(d[a.size() - 2][0])].ritardo, 2);
}

TEST(StatisticheAmbo, AboveFiveThousandDrawsOnlyTheLastCount) {
    std::vector<Estrazione> a;
    for (int i = 0; i < 5003; ++i)
        a.push_back(E({1 + i % 40, 41, 42, 43, 44, 45 + i % 4}, i));
    EXPECT_TRUE(UltimaColonnaAmbo(a, 5003).avviso);
    EXPECT_FALSE(UltimaColonnaAmbo(a, 5000).avviso);
    // The first three draws are no part of the window: the same as the last 5,000 alone.
    const std::vector<Estrazione> ultime(a.begin() + 3, a.end());
    for (int q : {1, 6, 15}) {
        const auto tutte = Statistiche(a, q, 5003), sole = Statistiche(ultime, q, 5000);
        for (size_t v = 1; v <= 1200; ++v) {
            EXPECT_EQ(tutte[v].usciti, sole[v].usciti);
            EXPECT_EQ(tutte[v].ritardo, sole[v].ritardo);
            EXPECT_EQ(tutte[v].ritardoMassimo, sole[v].ritardoMassimo);
        }
    }
}

// ---- Over a real archive, against the definition read plainly ----

TEST(StatisticheAmbo, OverARealArchiveEqualAPlainCount) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(letto.aperto);
    const std::vector<Estrazione>& a = letto.estrazioni;
    const auto inGioco = static_cast<int64_t>(a.size()) - 40;
    ASSERT_GT(inGioco, 5000);
    const int64_t W = 5000;
    const auto inizio = static_cast<size_t>(inGioco - W);
    auto contiene = [](const Estrazione& e, int x) {
        for (int32_t n : e.numeri)
            if (n == x) return true;
        return false;
    };
    for (int q : {1, 8, 15}) {
        const auto [pi, pj] = PostiAmbo(q);
        std::vector<int64_t> usciti(1201), ultimo(1201), massimo(1201), assenza(1201);
        int64_t conto = W;
        for (int64_t n = 2; n <= W; ++n) {
            const Estrazione& x = a[inizio + static_cast<size_t>(n - 1)];
            const int na = x.numeri[static_cast<size_t>(pi - 1)];
            const int nb = x.numeri[static_cast<size_t>(pj - 1)];
            int64_t d = n - 1;
            for (int64_t k = n - 1; k >= 1; --k) {
                const Estrazione& y = a[inizio + static_cast<size_t>(k - 1)];
                if (contiene(y, na) && contiene(y, nb)) {
                    d = n - k;
                    break;
                }
            }
            if (d > 1200) continue;
            ++usciti[static_cast<size_t>(d)];
            ultimo[static_cast<size_t>(d)] = --conto;
            for (size_t v = 1; v <= 1200; ++v)
                if (v != static_cast<size_t>(d)) ++assenza[v];
            massimo[static_cast<size_t>(d)] =
                std::max(massimo[static_cast<size_t>(d)], assenza[static_cast<size_t>(d)]);
            assenza[static_cast<size_t>(d)] = 0;
        }
        const auto st = Statistiche(a, q, inGioco);
        for (size_t v = 1; v <= 1200; ++v) {
            ASSERT_EQ(st[v].usciti, usciti[v]) << "pair " << q << " value " << v;
            ASSERT_EQ(st[v].ritardo, usciti[v] ? ultimo[v] : W) << "pair " << q << " value " << v;
            ASSERT_EQ(st[v].ritardoMassimo, massimo[v]) << "pair " << q << " value " << v;
        }
    }
}

} // namespace
} // namespace numelio
