/*
 * Checks the statistics shown beside a forecast, from the archive file to the texts and colours on
 * screen. NumeriEstrazioniInGioco reads the six numbers of each good line; FrequenzaNumeri
 * measures every number over those draws, and StatisticheClassi does the same for how many
 * forecast numbers a draw contains. Both report occurrences, current delay and longest delay. The
 * archive store is shared between calls, which matters for the reporter of damaged lines.
 */
#include "archive/AiutoArchivio.h"
#include "forecast/PronosticoStatistico.h"
#include "forecast/StatistichePronostico.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// The result is dereferenced unchecked, so x must be a value that Currency can hold.
Currency C(double x) {
    return *Currency::DaDouble(x);
}

TEST(StatistichePronostico, ReadsTheSixNumbersOfEachDrawInPlay) {
    test::CartellaArchivio c;
    c.Scrivi("vosk/archivio2.cna",
             "03-12-13-16-23-410009-10-1955\r\n01-02-03-04-05-490016-10-1955\r\n");
    const auto e = NumeriEstrazioniInGioco(c.cartella);
    ASSERT_EQ(e.size(), 2u);
    // No dash follows the sixth number: 41 is the first two digits of 410009.
    EXPECT_EQ(e[0], (NumeriEstrazione{3, 12, 13, 16, 23, 41}));
    EXPECT_EQ(e[1][5], 49);
    std::filesystem::remove(c.tmp / "vosk/archivio2.cna");
    // The file has been read before, yet once it is removed its draws are no longer returned.
    EXPECT_TRUE(NumeriEstrazioniInGioco(c.cartella).empty());
}

TEST(StatistichePronostico, ADamagedArchiveGivesTheStatisticsOfItsGoodLines) {
    test::CartellaArchivio c;
    std::vector<std::pair<std::filesystem::path, size_t>> segnalate;
    ArchiviInMemoria().ImpostaSegnalatore(
        [&](const std::filesystem::path& p, const std::vector<RigaScartata>& s) {
            segnalate.emplace_back(p, s.size());
        });
    c.Scrivi("vosk/archivio2.cna", test::Righe({
                                       "01-02-03-04-05-060001-01-2020",
                                       "01-02-03-04-05-0600001-01-2020", // one character too many
                                       "01-12-13-14-15-16",              // cut short
                                       "01-12-13-14-15-550008-01-2020",  // 55 is no number
                                       "01-12-xx-14-15-160008-01-2020",  // letters
                                       "12-01-13-14-15-160008-01-2020",  // out of order
                                       "90-91-92-93-94-990008-01-2020",  // past every table
                                       "01-12-13-14-15-160008-01-2020",
                                       "21-22-23-24-25-260015-01-2020",
                                   }));
    const auto e = NumeriEstrazioniInGioco(c.cartella);
    // Nine lines less six damaged ones; the good lines close up, so the eighth line of the file
    // becomes e[1].
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1], (NumeriEstrazione{1, 12, 13, 14, 15, 16}));

    const auto f = FrequenzaNumeri(e, 3, 49);
    EXPECT_EQ(f[1].Usciti, 2);
    EXPECT_EQ(f[12].Usciti, 1);
    EXPECT_EQ(f[49].Usciti, 0);
    std::array<int32_t, 91> p{};
    p[1] = p[12] = 1;
    const auto m = StatisticheClassi(e, 3, p);
    // With 1 and 12 in the forecast, the first draw holds one of them, the second both and the
    // third none, so classes 0, 1 and 2 each come out once.
    EXPECT_EQ(m[0].Usciti, 1);
    EXPECT_EQ(m[1].Usciti, 1);
    EXPECT_EQ(m[2].Usciti, 1);
    const auto conta = ContaFrequenze(e, 3);
    EXPECT_EQ(conta[1], 2);

    // Read again by every statistic, the damaged file is reported once.
    NumeriEstrazioniInGioco(c.cartella);
    ASSERT_EQ(segnalate.size(), 1u);
    EXPECT_EQ(segnalate[0].second, 6u);
    // The reporter refers to the local list segnalate, so it must not stay in the shared store
    // after the test.
    ArchiviInMemoria().ImpostaSegnalatore({});
}

TEST(StatistichePronostico, MeasuresOfTheNumbers) {
    // Ten draws; 1 in draws 1, 2 and 7; 2 only in the last draw; 3 never.
    std::vector<NumeriEstrazione> e(10, NumeriEstrazione{10, 11, 12, 13, 14, 15});
    // The first place is overwritten, so each of these draws loses its 10; four changes leave 10
    // with 6 occurrences.
    e[0][0] = 1;
    e[1][0] = 1;
    e[6][0] = 1;
    e[9][0] = 2;
    const auto m = FrequenzaNumeri(e, 10, 49);
    EXPECT_EQ(m[1].Usciti, 3);
    EXPECT_EQ(m[1].Ritardo, 3);
    EXPECT_EQ(m[1].RitardoMax, 4); // draws 3 to 6; the three after draw 7 are the delay
    // Frequency is draws per occurrence, 10 / 3, kept to four decimals.
    EXPECT_EQ(m[1].Frequenza, C(3.3333));
    EXPECT_EQ(TestoFrequenza(m[1].Frequenza), "3,33");
    // The cycle is the delay over the frequency: 3 / 3.3333 = 0.90.
    EXPECT_EQ(TestoCiclo(m[1].Ciclo), "0,90");

    EXPECT_EQ(m[2].Ritardo, 0);    // drawn in the last draw
    EXPECT_EQ(m[2].RitardoMax, 9); // the run before the first occurrence counts
    EXPECT_EQ(TestoCiclo(m[2].Ciclo), "0,00");

    EXPECT_EQ(m[3].Usciti, 0);
    EXPECT_EQ(m[3].Ritardo, 10);
    // A number never drawn has no draws per occurrence; frequency and cycle are then zero, and no
    // alarm is raised despite the delay of 10.
    EXPECT_EQ(TestoFrequenza(m[3].Frequenza), "0,00");
    EXPECT_EQ(TestoCiclo(m[3].Ciclo), "0,00");
    EXPECT_EQ(AllarmeDelCiclo(TestoCiclo(m[3].Ciclo)), AllarmeCiclo::Nessuno);
    EXPECT_EQ(m[11].Usciti, 10);
    EXPECT_EQ(m[10].Usciti, 6);
}

TEST(StatistichePronostico, CycleTextsAndColours) {
    const struct {
        double ciclo;
        const char* testo;
        AllarmeCiclo allarme;
    } casi[] = {
        {2, "2,00", AllarmeCiclo::Rosso},      {1.99, "1,99", AllarmeCiclo::Arancio},
        {0.99, "0,99", AllarmeCiclo::Nessuno}, {1, "1,00", AllarmeCiclo::Arancio},
        {12.345, "12,3", AllarmeCiclo::Rosso}, {123.4, "123,", AllarmeCiclo::Rosso},
        {1234.5, "1234", AllarmeCiclo::Rosso}, {1.996, "2,00", AllarmeCiclo::Rosso},
    };
    for (const auto& c : casi) {
        // The text has two decimals and is then cut to four characters, so 123.4 keeps its comma
        // and loses the decimals.
        EXPECT_EQ(TestoCiclo(C(c.ciclo)), c.testo) << c.ciclo;
        // The colour follows the text, not the value: 1.996 is shown as 2,00 and is therefore red.
        // Red starts at 2, orange at 1.
        EXPECT_EQ(AllarmeDelCiclo(c.testo), c.allarme) << c.testo;
    }
}

TEST(StatistichePronostico, WithAnEmptyForecastEveryDrawFallsInClassZero) {
    std::vector<NumeriEstrazione> e(8, NumeriEstrazione{1, 2, 3, 4, 5, 6});
    std::array<int32_t, 91> vuoto{};
    const auto m = StatisticheClassi(e, 8, vuoto);
    EXPECT_EQ(m[0].Usciti, 8);
    EXPECT_EQ(m[0].Ritardo, 0);
    EXPECT_EQ(m[0].RitardoMax, 0);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(m[k].Usciti, 0);
        // A class that never came out has a delay as long as the whole series.
        EXPECT_EQ(m[k].Ritardo, 8);
    }
}

TEST(StatistichePronostico, ClassesCountTheForecastNumbersOfEachDraw) {
    std::vector<NumeriEstrazione> e = {{1, 2, 3, 4, 5, 6},
                                       {1, 2, 30, 31, 32, 33},
                                       {1, 20, 30, 31, 32, 33},
                                       {1, 2, 30, 31, 32, 33}};
    std::array<int32_t, 91> p{};
    p[1] = 1;
    // Chosen and fixed numbers count alike, so the four draws fall in classes 2, 2, 1 and 2.
    p[2] = 2;
    const auto m = StatisticheClassi(e, 4, p);
    EXPECT_EQ(m[2].Usciti, 3);
    EXPECT_EQ(m[2].Ritardo, 0);
    // Class 2 is missing only in the third draw. Class 1 comes out only there, after a wait of two
    // draws and with one draw since.
    EXPECT_EQ(m[2].RitardoMax, 1);
    EXPECT_EQ(m[1].Usciti, 1);
    EXPECT_EQ(m[1].Ritardo, 1);
    EXPECT_EQ(m[1].RitardoMax, 2);
}

} // namespace
} // namespace numelio
