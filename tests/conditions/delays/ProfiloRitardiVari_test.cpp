// The statistics table of the various delays: how many rows it has, its oldest and latest rows,
// the cycle's colours, and over a real archive the sums of a few rows against the figures
// counted plainly here from the definition.

#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "common/StatoProgramma.h"
#include "conditions/delays/ProfiloRitardiVari.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace numelio {
namespace {

// The largest number is 8 + 40 = 48, and the same six come back every eight draws. The text takes
// 17 characters for the numbers, two more digits and a date of ten, 29 in all, so the buffer of 40
// never cuts it short.
Estrazione E(int i) {
    Estrazione e;
    // Six different numbers 1 to 49, ascending, moving along with i.
    const int a = 1 + i % 8;
    e.numeri = {a, a + 8, a + 16, a + 24, a + 32, a + 40};
    char riga[40];
    std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d-%02d0001-01-2000", e.numeri[0],
                  e.numeri[1], e.numeri[2], e.numeri[3], e.numeri[4], e.numeri[5]);
    e.riga = riga;
    return e;
}

// Up to 5,000 draws in play there is a row for each draw; beyond that only the latest 5,000 keep
// one. No draws in play give an empty table, not a blank row.
TEST(TabellaRitardiVari, RowsFollowTheDrawsInPlay) {
    std::vector<Estrazione> a;
    for (int i = 0; i < 7000; ++i)
        a.push_back(E(i));
    EXPECT_EQ(TabellaRitardiVari(a, 3000, 49).size(), size_t(3000));
    EXPECT_EQ(TabellaRitardiVari(a, 7000, 49).size(), size_t(5000));
    EXPECT_TRUE(TabellaRitardiVari(a, 0, 49).empty());
    // With 7,000 the first 2,000 are passed over.
    EXPECT_EQ(TabellaRitardiVari(a, 7000, 49)[0].colonna, std::string(a[2000].Numeri()));
}

TEST(TabellaRitardiVari, OldestAndLatestRows) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(letto.aperto);
    const auto& a = letto.estrazioni;
    const auto t = TabellaRitardiVari(a, static_cast<int64_t>(a.size()), 49);
    ASSERT_EQ(t.size(), size_t(5000));
    // In the oldest row each of the six numbers has come out once, in that very draw: 6 exits, a
    // frequency of 6 x 5,000 / 1 = 30000, no longest delay yet, and 6 x 0.02 = 0.12 per cent.
    const auto primo = TestiRitardiVari(1, t.front());
    EXPECT_EQ(primo[0], "1");
    EXPECT_EQ(primo[1], std::string(a[a.size() - 5000].Numeri()));
    EXPECT_EQ(primo[2], " 6");
    EXPECT_EQ(primo[3], "30000");
    EXPECT_EQ(primo[5], " 0");
    EXPECT_EQ(primo[7], "0,12");
    // The numbers of the latest draw have a delay of 0, so the cycle, delay over frequency, is 0
    // as well and stays below the first colour limit.
    const auto ultimo = TestiRitardiVari(5000, t.back());
    EXPECT_EQ(ultimo[4], " 0");
    EXPECT_EQ(ultimo[6], "0");
    EXPECT_EQ(ColoreRitardiVari(t.back()), ColoreCiclo::Normale);

    // The delays after the last draw are the per-number delays of the condition's figures.
    StatoProgramma s;
    s.EstrazioniInGioco = static_cast<int64_t>(a.size());
    CalcolaRitardiVari(s, a);
    for (size_t k : {size_t{0}, size_t{1234}, size_t{4998}}) {
        double ritardo = 0;
        for (int32_t n : a[a.size() - 5000 + k].numeri)
            ritardo += s.MisureRitardiVari[MisuraRitardo][static_cast<size_t>(n)];
        EXPECT_EQ(static_cast<double>(t[k].ritardo), ritardo) << k;
    }
}

// Both limits belong to the higher colour: exactly 1 is already orange and exactly 2 already red,
// while 0.99 keeps the normal colour.
TEST(TabellaRitardiVari, TheCycleIsColouredBySum) {
    struct Caso {
        double ciclo;
        ColoreCiclo colore;
    };
    for (const Caso& c : {Caso{1.5, ColoreCiclo::Arancio}, Caso{2, ColoreCiclo::Rosso},
                          Caso{0.99, ColoreCiclo::Normale}, Caso{1, ColoreCiclo::Arancio}}) {
        RigaRitardiVari r;
        r.ciclo = c.ciclo;
        EXPECT_EQ(ColoreRitardiVari(r), c.colore) << c.ciclo;
    }
}

// A row against the figures counted plainly over the draws up to it (and after the last draw
// for the delays and cycles).
TEST(TabellaRitardiVari, OverARealArchiveEqualAPlainCount) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(letto.aperto);
    const auto& a = letto.estrazioni;
    // Leaving the last seven draws out of play makes the window end before the archive does, so a
    // table that ran on to the end of the file would be caught.
    const int64_t inGioco = static_cast<int64_t>(a.size()) - 7;
    const auto t = TabellaRitardiVari(a, inGioco, 49);
    const size_t N = 5000, inizio = static_cast<size_t>(inGioco) - N;
    auto due = [](double x) { return std::round(x * 100) / 100; };
    auto ha = [&](size_t i, int n) {
        for (int32_t x : a[inizio + i].numeri)
            if (x == n) return true;
        return false;
    };
    for (size_t k : {size_t{0}, size_t{17}, size_t{2500}, size_t{4999}}) {
        int64_t usciti = 0, ritardo = 0, massimo = 0;
        double frequenza = 0, percentuale = 0, ciclo = 0;
        // Number n is in draw k itself, so u and tutte are at least 1 when they divide and ultima
        // is always set.
        for (int32_t n : a[inizio + k].numeri) {
            int64_t u = 0, tutte = 0, corsa = 0, lunga = 0, ultima = -1;
            for (size_t i = 0; i < N; ++i) {
                if (ha(i, n)) {
                    // Exits and the longest run stop at row k, but the loop goes on to the end of
                    // the window, because the delay and the cycle are taken after the last draw.
                    if (i <= k) {
                        lunga = std::max(lunga, corsa);
                        ++u;
                    }
                    ++tutte;
                    ultima = static_cast<int64_t>(i);
                    corsa = 0;
                } else {
                    ++corsa;
                }
            }
            usciti += u;
            massimo += lunga;
            // Each number's share is rounded before it is added. With three exits each, six
            // numbers give 6 x 1666.67 = 10000.02, not 10000.
            frequenza += due(5000.0 / static_cast<double>(u));
            percentuale += due(static_cast<double>(u) * 100.0 / 5000.0);
            const int64_t l = 5000 - 1 - ultima;
            ritardo += l;
            // The frequency inside the cycle keeps four decimals: 612 exits give 8.1699, and a
            // delay of 10 then makes a cycle of about 1.224.
            const double f = std::round(5000.0 / static_cast<double>(tutte) * 10000) / 10000;
            ciclo += static_cast<float>(static_cast<double>(l) / f);
        }
        EXPECT_EQ(t[k].usciti, usciti) << k;
        EXPECT_EQ(t[k].ritardoMassimo, massimo) << k;
        EXPECT_NEAR(t[k].frequenza, due(frequenza), 1e-9) << k;
        EXPECT_NEAR(t[k].percentuale, due(percentuale), 1e-9) << k;
        EXPECT_EQ(t[k].ritardo, ritardo) << k;
        // The cycles are added up as floats, so the sum may round to the neighbouring hundredth;
        // the tolerance allows one such step.
        EXPECT_NEAR(t[k].ciclo, due(ciclo), 0.011) << k;
    }
}

} // namespace
} // namespace numelio
