/*
 * Tests the value statistics twice over: first on small archives whose results can be worked out
 * by hand, then on a real archive where plain recounts of the measures serve as the reference.
 * CalcolaStatisticheArchivio takes a profile, a sub-condition numbered from 1 and the number N of
 * draws in play, and returns one entry per value, indexed by the value; TestiDi turns an entry
 * into display text. The counts of developed columns go another way, through ContaDistribuzioni
 * into the program state, from where DistribuzioneSistema reads them.
 */
#include "archive/AiutoArchivio.h"
#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/ProfiloBaricentro.h"
#include "conditions/ProfiloCasella.h"
#include "conditions/ProfiloDecineUnita.h"
#include "conditions/ProfiloDistanza.h"
#include "conditions/ProfiloSomma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbata.h"
#include "conditions/positional/ProfiloDiffSomme.h"
#include "conditions/positional/ProfiloDistTraNumeri.h"
#include "engine/DistribuzioniSistema.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace numelio {
namespace {

Estrazione E(std::array<int32_t, 6> n) {
    return test::EstrazioneDi(n);
}

class StatisticheTest : public ::testing::Test {
protected:
    StatoProgramma s;
    // Oldest first: totals 21, 100, 21, 279.
    std::vector<Estrazione> archivio = {E({1, 2, 3, 4, 5, 6}), E({5, 10, 15, 20, 22, 28}),
                                        E({1, 2, 3, 4, 5, 6}), E({44, 45, 46, 47, 48, 49})};
};

TEST_F(StatisticheTest, TotalSumOverTheDrawsInPlay) {
    const auto r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 1, archivio, 4);
    ASSERT_EQ(r.size(), 281u);
    EXPECT_EQ(r[21].usciti, 2);
    EXPECT_EQ(r[21].ritardo, 1);        // last seen in line 3 of 4
    EXPECT_EQ(r[21].ritardoMassimo, 1); // the absence between its two draws
    EXPECT_DOUBLE_EQ(r[21].frequenza, 2.0);
    EXPECT_DOUBLE_EQ(r[21].ciclo, 0.5);
    EXPECT_DOUBLE_EQ(r[21].percentuale, 50.0);
    EXPECT_EQ(r[279].ritardo, 0);        // only in the newest draw
    EXPECT_EQ(r[279].ritardoMassimo, 3); // N - 1
    EXPECT_EQ(r[100].ritardo, 2);
    EXPECT_EQ(r[100].ritardoMassimo, 1); // the stretch before its first draw counts
    EXPECT_EQ(r[50].usciti, 0);
    EXPECT_EQ(r[50].ritardo, 4); // never out: N
    EXPECT_EQ(r[50].ritardoMassimo, 0);
}

TEST_F(StatisticheTest, FromTheDrawsInPlayFile) {
    // The fixture holds the four draws above and a damaged third line, which is no draw.
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_TEST_FIXTURES) / "conditions/archivio2.cna");
    ASSERT_TRUE(letto.aperto);
    ASSERT_EQ(letto.estrazioni.size(), 4u);
    const auto r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 1, letto.estrazioni, 4);
    const auto atteso = CalcolaStatisticheArchivio(s, ProfiloSomma(), 1, archivio, 4);
    for (int v = 0; v <= 280; ++v) {
        EXPECT_EQ(r[static_cast<size_t>(v)].usciti, atteso[static_cast<size_t>(v)].usciti) << v;
        EXPECT_EQ(r[static_cast<size_t>(v)].ritardo, atteso[static_cast<size_t>(v)].ritardo) << v;
    }
    EXPECT_EQ(TestiDi(r[21]).ciclo, "0,50");
}

TEST_F(StatisticheTest, OnlyTheFirstNDrawsAndTheDelaySum) {
    auto r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 1, archivio, 2);
    EXPECT_EQ(r[279].usciti, 0);
    EXPECT_EQ(r[100].ritardo, 0);
    // Fewer lines than N: a value of the last line shows N - L.
    r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 1, archivio, 6);
    EXPECT_EQ(r[279].ritardo, 2);
    // Delays count within the lines read: the first draw is always 0.
    r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 4, archivio, 4);
    EXPECT_EQ(r[0].usciti, 1);
    // Draws 2 and 3: one number out in the draw before (delay 0), five missing once: 5.
    EXPECT_EQ(r[5].usciti, 2);
    EXPECT_EQ(r[18].usciti, 1); // draw 4: six numbers three draws away
    // Even and odd sums.
    r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 2, archivio, 4);
    EXPECT_EQ(r[12].usciti, 2); // 2 + 4 + 6
    r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 3, archivio, 4);
    EXPECT_EQ(r[9].usciti, 2); // 1 + 3 + 5
}

// A delay sum above 280 is refused by the development; the statistics count it above the
// table, under no value of it.
TEST_F(StatisticheTest, DelaySumsAboveTheTableCountApart) {
    std::vector<Estrazione> a;
    for (int i = 0; i < 60; ++i)
        a.push_back(E({1, 2, 3, 4, 5, 6}));
    a.push_back(E({44, 45, 46, 47, 48, 49})); // six delays of 60: 360
    a.push_back(E({1, 2, 3, 4, 5, 6}));       // six delays of 1: 6
    StatisticaValore oltre;
    // The optional last argument receives the draws whose sum lies above the table. The 61 counted
    // inside are the 60 repeated draws, all with delay sum 0, and the last draw with 6.
    const auto r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 4, a, 62, &oltre);
    int64_t nellaTabella = 0;
    for (const auto& x : r)
        nellaTabella += x.usciti;
    EXPECT_EQ(nellaTabella, 61);
    EXPECT_EQ(r[280].usciti, 0);
    EXPECT_EQ(r[6].usciti, 1);
    EXPECT_EQ(oltre.usciti, 1);
    EXPECT_EQ(oltre.ritardo, 1);         // one draw since
    EXPECT_EQ(oltre.ritardoMassimo, 60); // the stretch before it
    EXPECT_DOUBLE_EQ(oltre.frequenza, 62.0);

    // The plain sums never leave the table.
    const auto t = CalcolaStatisticheArchivio(s, ProfiloSomma(), 1, a, 62, &oltre);
    // The same oltre is passed again and comes back refilled: its count of 1 from the call before
    // is gone, and the delay is the whole 62.
    EXPECT_EQ(oltre.usciti, 0);
    EXPECT_EQ(oltre.ritardo, 62);
    EXPECT_EQ(t[279].usciti, 1);
}

TEST_F(StatisticheTest, NoDrawsInPlay) {
    // With N = 0 the divisions behind frequency, cycle and percentage have no usable divisor; the
    // texts must still read as zeros.
    const auto r = CalcolaStatisticheArchivio(s, ProfiloSomma(), 1, archivio, 0);
    const auto t = TestiDi(r[21]);
    EXPECT_EQ(t.usciti, " 0");
    EXPECT_EQ(t.frequenza, "0,00");
    EXPECT_EQ(t.ritardo, " 0");
    EXPECT_EQ(t.ciclo, "0,00");
    EXPECT_EQ(t.percentuale, "0,00");
    EXPECT_EQ(t.colore, ColoreCiclo::Normale);
}

TEST_F(StatisticheTest, TextsAndCycleColours) {
    struct Caso {
        double ciclo;
        const char* testo;
        ColoreCiclo colore;
    };
    const Caso casi[] = {{1.996, "2,00", ColoreCiclo::Rosso},
                         {0.996, "1,00", ColoreCiclo::Arancio},
                         {12.5, "12,5", ColoreCiclo::Rosso},
                         {0.5, "0,50", ColoreCiclo::Normale}};
    for (const Caso& c : casi) {
        // The colour is chosen from the text, not from the number: 1.996 is below 2 but reads 2,00
        // and turns red. The cut to four characters does not round, so 12,50 becomes 12,5 and
        // 100,00 keeps its comma as the last character.
        const std::string t = QuattroCaratteri(DueDecimali(c.ciclo));
        EXPECT_EQ(t, c.testo);
        EXPECT_EQ(ColoreDelCiclo(t), c.colore) << c.testo;
    }
    EXPECT_EQ(QuattroCaratteri(DueDecimali(100)), "100,");
    EXPECT_EQ(QuattroCaratteri(DueDecimali(7.5)), "7,50");
}

TEST_F(StatisticheTest, TextExportFixedFields) {
    TabellaTesti tabella;
    tabella.intestazioni = {"Distr.Sistema", "Val.",    "Usciti", "Frequenza",
                            "Ritardo",       "Rit.Max", "Ciclo",  "%Uscit"};
    tabella.righe = {{" 3", "21", " 2", "2,00", " 1", " 1", "0,50", "50,0"}};
    const std::string t = TestoEsportato(tabella, ProfiloTestoValori());
    const auto righe = t.substr(t.find("\r\n\r\n\r\n") + 6);
    EXPECT_EQ(t.rfind("ZUV-Pavilorn  Versione: ", 0), 0u);
    const auto seconda = righe.substr(righe.find("\r\n") + 2);
    EXPECT_EQ(seconda.find("\r\n"), 111u);
    EXPECT_EQ(seconda.substr(0, 18), std::string(" 3") + std::string(14, ' ') + "21");
}

// The column shows what the development counted, the row of each sub-condition's own sum.
TEST_F(StatisticheTest, DistributionOfTheDevelopedColumns) {
    const uint8_t colonne[3][6] = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5, 6}};
    s.RitardoAttuale[7] = 40;
    const ContestoDistribuzioni x = PreparaContestoDistribuzioni(s);
    for (const auto& c : colonne)
        ContaDistribuzioni(s.DistribSistema, x, std::span<const uint8_t, 6>(c, 6));
    const auto totale = DistribuzioneSistema(s, ProfiloSomma(), 1);
    ASSERT_EQ(totale.size(), 281u);
    EXPECT_EQ(totale[21], 2);
    EXPECT_EQ(totale[22], 1);
    EXPECT_EQ(DistribuzioneSistema(s, ProfiloSomma(), 2)[12], 2); // 2 + 4 + 6
    EXPECT_EQ(DistribuzioneSistema(s, ProfiloSomma(), 3)[9], 2);  // 1 + 3 + 5
    EXPECT_EQ(DistribuzioneSistema(s, ProfiloSomma(), 4)[40], 1); // the delay of 7
    // The store is not recounted: an empty tally shows zeros whatever the store holds.
    s.Memoria.Alloca(4);
    // A column with total 21 is now in the store, and the tallies are cleared after that; a result
    // read from the store would show 1 here.
    std::copy(colonne[0], colonne[0] + 6, s.Memoria.Riga(1));
    s.ColonneInMemoria = 1;
    AzzeraRisultatiCondizioni(s);
    EXPECT_EQ(DistribuzioneSistema(s, ProfiloSomma(), 1)[21], 0);
}

} // namespace
} // namespace numelio

namespace numelio {
namespace {

// What a draw gives a statistic besides its value.
constexpr int Ripetuta = -1; // moves the delays' count only
constexpr int Esclusa = -2;  // moves nothing

// Every measure of the value-set editors over a real archive as the draws in play: the
// statistics against a count written out plainly, measure by measure and value by value.
TEST(StatisticheSuArchivioVero, EveryMeasureOverPolonia) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(letto.aperto);
    const std::vector<Estrazione>& a = letto.estrazioni;
    ASSERT_GT(a.size(), 5000u);
    const auto N = static_cast<int64_t>(a.size());

    using Misura = std::function<std::vector<int>(int k)>;
    // Wraps a function of one draw into a function of the whole archive, giving one value per draw
    // in archive order. f is copied into the returned lambda, which outlives the parameter; the
    // archive is held by reference and must stay alive.
    auto perEstrazione = [&](std::function<int(const std::array<int32_t, 6>&, int)> f) {
        return [&a, f](int k) {
            std::vector<int> m;
            for (const Estrazione& e : a)
                m.push_back(f(e.numeri, k));
            return m;
        };
    };
    auto somma = perEstrazione([](const std::array<int32_t, 6>& n, int k) {
        int s = 0;
        for (int x : n)
            if (k == 1 || (k == 2 && x % 2 == 0) || (k == 3 && x % 2 == 1)) s += x;
        return s;
    });
    // The delays are read before the draw updates them. Then all counters go up by one and the
    // drawn numbers return to 0, so a number out in the draw before has delay 0 and one last seen
    // two draws back has 1.
    auto ritardiSomma = [&a](int) {
        std::vector<int> m, ritardo(50, 0);
        for (const Estrazione& e : a) {
            int s = 0;
            for (int x : e.numeri)
                s += ritardo[static_cast<size_t>(x)];
            for (int x = 1; x <= 49; ++x)
                ++ritardo[static_cast<size_t>(x)];
            for (int x : e.numeri)
                ritardo[static_cast<size_t>(x)] = 0;
            m.push_back(s);
        }
        return m;
    };
    auto casella = perEstrazione(
        [](const std::array<int32_t, 6>& n, int k) { return n[static_cast<size_t>(k - 1)]; });
    auto distanza = perEstrazione([](const std::array<int32_t, 6>& n, int k) {
        int minima = 99, massima = 0;
        for (size_t i = 0; i < 5; ++i) {
            minima = std::min(minima, n[i + 1] - n[i]);
            massima = std::max(massima, n[i + 1] - n[i]);
        }
        const int estrema = n[5] - n[0];
        // The five gaps add up to the distance between the outer numbers, so the mean needs only
        // that; adding 0.5 before the floor rounds to the nearest: 38 / 5 = 7.6 gives 8.
        const int media = static_cast<int>(std::floor(estrema / 5.0 + 0.5));
        return k == 1 ? estrema : k == 2 ? minima : k == 3 ? massima : media;
    });
    auto baricentro = perEstrazione([](const std::array<int32_t, 6>& n, int k) {
        int s = 0, quanti = 0;
        // Sub-condition 2 takes the even numbers and 3 the odd ones, by comparing two truth
        // values. The quotient drops its remainder: in 1 3 5 20 30 41 the odd numbers give 50 / 4
        // = 12. With no such number the result is 0 instead of a division by zero.
        for (int x : n)
            if (k == 1 || (k == 2) == (x % 2 == 0)) {
                s += x;
                ++quanti;
            }
        return quanti == 0 ? 0 : s / quanti;
    });
    auto decineUnita = perEstrazione([](const std::array<int32_t, 6>& n, int k) {
        int decine = 0, unita = 0;
        for (int x : n) {
            decine += x / 10;
            unita += x % 10;
        }
        return k == 1 ? decine : k == 2 ? unita : decine + unita;
    });
    auto diffSomme = perEstrazione([](const std::array<int32_t, 6>& n, int k) {
        const int s1 = n[0] + n[5], s2 = n[1] + n[4], s3 = n[2] + n[3];
        const int d[3] = {std::abs(s1 - s2), std::abs(s1 - s3), std::abs(s2 - s3)};
        return k == 1 ? *std::min_element(d, d + 3) : *std::max_element(d, d + 3);
    });
    auto traNumeri = perEstrazione([](const std::array<int32_t, 6>& n, int k) {
        // Pairs are numbered by first place, then by second: 1 to 5 start at the first number, 6
        // is the second and third, 15 the last two.
        int q = 0;
        for (size_t i = 0; i < 6; ++i)
            for (size_t j = i + 1; j < 6; ++j)
                if (++q == k) return n[j] - n[i];
        return -1;
    });
    // The delay sum: each number's delay found by scanning back over the earlier draws.
    auto ambata = [&a](int) {
        std::vector<int> m{Esclusa};
        for (size_t r = 1; r < a.size(); ++r) {
            int s = 0;
            bool ripetuta = true;
            for (int x : a[r].numeri) {
                // A number not found further back keeps r, the count of earlier draws. Here a
                // number out in the draw before has delay 1, where ritardiSomma gives 0.
                int ritardo = static_cast<int>(r);
                // k is tested before it is lowered, so the scan visits r - 1 down to 0 without the
                // unsigned index wrapping inside the loop.
                for (size_t k = r; k-- > 0;)
                    if (std::count(a[k].numeri.begin(), a[k].numeri.end(), x)) {
                        ritardo = static_cast<int>(r - k);
                        break;
                    }
                s += ritardo;
                ripetuta = ripetuta && ritardo == 1;
            }
            // Six delays of 1 mean that the draw repeats the one before; it moves the count of
            // draws but gives no value. A sum above 300 does not even move the count.
            m.push_back(ripetuta ? Ripetuta : s > 300 ? Esclusa : s);
        }
        return m;
    };

    struct Caso {
        const ProfiloValori& (*profilo)();
        int sottocondizioni;
        Misura misura;
    };
    const Caso casi[] = {
        {ProfiloSomma, 3, somma},
        {ProfiloCasella, 6, casella},
        {ProfiloDistanza, 4, distanza},
        {ProfiloBaricentro, 3, baricentro},
        {ProfiloDecineUnita, 3, decineUnita},
        {ProfiloDiffSomme, 2, diffSomme},
        {ProfiloDistTraNumeri, 15, traNumeri},
        {ProfiloAmbata, 1, ambata},
    };
    StatoProgramma s;
    int confrontati = 0;
    auto confronta = [&](const ProfiloValori& p, int k, const std::vector<int>& m) {
        const auto r = CalcolaStatisticheArchivio(s, p, k, a, N);
        // The base of delay and frequency is N, capped at 10000 for the ambata profile alone.
        const int64_t divisore =
            std::min<int64_t>(N, p.caption == ProfiloAmbata().caption ? 10000 : N);
        for (int v = p.primoStatistica; v <= p.valoreMassimo; ++v) {
            int64_t usciti = 0, conteggio = 0, ultimo = 0, assenza = 0, massima = 0;
            for (int x : m) {
                if (x == Esclusa) continue;
                // Order matters: excluded draws leave before the count moves, repeated ones after
                // it but before the absence grows. Since N includes excluded draws, they add to
                // the delay: of 10 draws with only the first excluded, a value in the last has
                // place 9 and delay 1.
                ++conteggio;
                if (x == Ripetuta) continue;
                if (x == v) {
                    ++usciti;
                    ultimo = conteggio;
                    // Only an appearance closes a stretch, so the one still open at the end is not
                    // in massima, and a value that stays away throughout has 0.
                    massima = std::max(massima, assenza);
                    assenza = 0;
                } else {
                    ++assenza;
                }
            }
            const StatisticaValore& x = r[static_cast<size_t>(v)];
            const std::string dove =
                p.caption + " " + std::to_string(k) + " value " + std::to_string(v);
            ASSERT_EQ(x.usciti, usciti) << dove;
            ASSERT_EQ(x.ritardo, usciti ? divisore - ultimo : divisore) << dove;
            ASSERT_EQ(x.ritardoMassimo, massima) << dove;
            if (usciti) {
                // Held to four decimals.
                ASSERT_NEAR(x.frequenza, static_cast<double>(divisore) / usciti, 0.000051);
            }
            // Counts the values that came out, so that the final check fails if the comparison ran
            // mostly on empty entries.
            confrontati += usciti > 0;
        }
    };
    for (const Caso& c : casi)
        for (int k = 1; k <= c.sottocondizioni; ++k)
            confronta(c.profilo(), k, c.misura(k));
    // The table gives ProfiloSomma three sub-conditions because the fourth uses another measure,
    // compared here; its sums above valoreMassimo match no value and only lengthen absences.
    confronta(ProfiloSomma(), 4, ritardiSomma(4));
    EXPECT_GT(confrontati, 1000);
}

} // namespace
} // namespace numelio
