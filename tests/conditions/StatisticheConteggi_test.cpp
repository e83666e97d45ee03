/*
 * Runs short made-up lists of draws through `CalcolaStatisticheConteggio` and checks the counts,
 * frequency, delays, cycle and yearly means that come out. A measure turns a column into a value,
 * the statistics are kept per value, and `TestiDelConteggio` makes the texts and colour that
 * `Confronta` compares. Except for the remainders, which take their measure from an editor, the
 * tests use `PrimoMenoUno` on draws from `Estratta`, so expected results can be counted by hand
 * from the list of values. The list runs from oldest to newest, and the third argument says how
 * many draws are in play.
 */
#include "archive/FileArchivio.h"
#include "common/StatoProgramma.h"
#include "conditions/ProfiloResti.h"
#include "conditions/StatisticheConteggi.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// A draw whose first number is v + 1 (the others above it), of year `anno`.
Estrazione Estratta(int v, int32_t anno = 2000) {
    Estrazione e;
    e.numeri = {v + 1, 40, 41, 42, 43, 44};
    e.anno = anno;
    return e;
}
// Undoes the v + 1 of `Estratta`, so the integers listed in a test are the measures themselves.
// The value must stay below 39 to keep the first number under the fixed 40.
const MisuraRiga PrimoMenoUno = [](Colonna c) { return c[0] - 1; };

// Expected texts use a decimal comma, and the two delays carry a leading space that is part of the
// comparison.
struct Riga {
    std::string usciti, frequenza, ritardo, ritardoMassimo, ciclo;
    ColoreCiclo colore;
};

// `nome` labels a failure with the value at fault. The EXPECT checks let the remaining fields be
// compared after one differs.
void Confronta(const MisureUscite& m, const Riga& r, const std::string& nome) {
    const TestiConteggio t = TestiDelConteggio(m);
    EXPECT_EQ(t.usciti, r.usciti) << nome;
    EXPECT_EQ(t.frequenza, r.frequenza) << nome;
    EXPECT_EQ(t.ritardo, r.ritardo) << nome;
    EXPECT_EQ(t.ritardoMassimo, r.ritardoMassimo) << nome;
    EXPECT_EQ(t.ciclo, r.ciclo) << nome;
    EXPECT_EQ(t.colore, r.colore) << nome;
}

// Divisor 2 over ten draws whose sums leave 0 1 1 0 0 1 0 0 0 1.
TEST(StatisticheConteggi, RemaindersOfTenDraws) {
    std::vector<Estrazione> e;
    for (int resto : {0, 1, 1, 0, 0, 1, 0, 0, 0, 1}) {
        Estrazione x;
        x.numeri = {1, 2, 3, 4, 5, resto ? 6 : 7}; // 21 or 22
        x.anno = 2010;
        e.push_back(x);
    }
    StatoProgramma s;
    EditoreConteggi editore(s, ProfiloResti());
    const auto st = CalcolaStatisticheConteggio(editore.Misura(0), e, 10, 9);
    ASSERT_EQ(st.valori.size(), 9u);
    // Remainder 0 falls on draws 1, 4, 5, 7, 8 and 9: frequency 10 / 6 = 1,67, one draw since the
    // last, longest gap draws 2 and 3, cycle 1 / 1,67 = 0,60.
    Confronta(st.valori[0], {"6", "1,67", " 1", " 2", "0,60", ColoreCiclo::Normale}, "0");
    Confronta(st.valori[1], {"4", "2,50", " 0", " 3", "0,00", ColoreCiclo::Normale}, "1");
    // Division by 2 never leaves these values. Their delay is the whole ten draws, yet the maximum
    // delay stays 0 and frequency and cycle read 0,00.
    for (size_t v = 2; v < 9; ++v)
        Confronta(st.valori[v], {"0", "0,00", " 10", " 0", "0,00", ColoreCiclo::Normale},
                  std::to_string(v));
    // One year: its row and "Media" with the same counts.
    ASSERT_EQ(st.anni.righe.size(), 1u);
    EXPECT_EQ(st.anni.righe[0].usciti[0], 6);
    EXPECT_EQ(TestoMedia(st.anni.media[0]), "6,00");
    EXPECT_EQ(TestoMedia(st.anni.media[2]), "0,00");
}

// Ten draws of one year whose measures are 2 3 2 2 5 2 3 2 2 3.
TEST(StatisticheConteggi, TheTenDrawsOfTheWorkedExample) {
    std::vector<Estrazione> e;
    for (int v : {2, 3, 2, 2, 5, 2, 3, 2, 2, 3})
        e.push_back(Estratta(v, 1999));
    const auto st = CalcolaStatisticheConteggio(PrimoMenoUno, e, 10, 7);
    Confronta(st.valori[0], {"0", "0,00", " 10", " 0", "0,00", ColoreCiclo::Normale}, "0");
    Confronta(st.valori[2], {"6", "1,67", " 1", " 1", "0,60", ColoreCiclo::Normale}, "2");
    Confronta(st.valori[3], {"3", "3,33", " 0", " 4", "0,00", ColoreCiclo::Normale}, "3");
    // Value 5 comes only on draw 5. The four draws before it count as its maximum delay, but the
    // five still running after it do not; the cycle is 5 / 10.
    Confronta(st.valori[5], {"1", "10,00", " 5", " 4", "0,50", ColoreCiclo::Normale}, "5");
    ASSERT_EQ(st.anni.righe.size(), 1u);
    EXPECT_EQ(st.anni.righe[0].usciti, (std::vector<int64_t>{0, 0, 6, 3, 0, 1, 0}));
    const char* media[] = {"0,00", "0,00", "6,00", "3,00", "0,00", "1,00", "0,00"};
    for (size_t v = 0; v < 7; ++v)
        EXPECT_EQ(TestoMedia(st.anni.media[v]), media[v]);
}

// 1,000 draws in play: a value 250 times and last 12 draws ago, another 3 times and last 500
// draws ago.
TEST(StatisticheConteggi, CycleColoursOfTheWorkedExample) {
    std::vector<Estrazione> e(1000, Estratta(0));
    // Indices run from 987 down to 240 in steps of 3, all multiples of 3. The last appearance
    // leaves 999 - 987 = 12 draws after it, and 12 / 4 gives cycle 3,00.
    for (int i = 0; i < 250; ++i)
        e[static_cast<size_t>(987 - 3 * i)] = Estratta(1);
    // None of these indices is one written above, so the 250 appearances stay intact. The delay is
    // 999 - 499 = 500, against a frequency of 1000 / 3.
    for (int i : {101, 301, 499})
        e[static_cast<size_t>(i)] = Estratta(2);
    const auto st = CalcolaStatisticheConteggio(PrimoMenoUno, e, 1000, 7);
    const TestiConteggio a = TestiDelConteggio(st.valori[1]);
    EXPECT_EQ(a.usciti, "250");
    EXPECT_EQ(a.frequenza, "4,00");
    EXPECT_EQ(a.ritardo, " 12");
    EXPECT_EQ(a.ciclo, "3,00");
    EXPECT_EQ(a.colore, ColoreCiclo::Rosso);
    const TestiConteggio b = TestiDelConteggio(st.valori[2]);
    EXPECT_EQ(b.frequenza, "333,33");
    EXPECT_EQ(b.ritardo, " 500");
    EXPECT_EQ(b.ciclo, "1,50");
    EXPECT_EQ(b.colore, ColoreCiclo::Arancio);
    // A value never drawn.
    const TestiConteggio c = TestiDelConteggio(st.valori[6]);
    EXPECT_EQ(c.frequenza, "0,00");
    EXPECT_EQ(c.ritardo, " 1000");
    EXPECT_EQ(c.ciclo, "0,00");
    EXPECT_EQ(c.colore, ColoreCiclo::Normale);
}

// 12 appearances in 600 draws: Frequenza 50; a delay of 130 is a cycle of 2.60, one of 520 of
// 10.4, cut to four characters.
TEST(StatisticheConteggi, CyclesOfTheNumberOfDigits) {
    for (auto [ritardo, ciclo] : {std::pair{130, "2,60"}, std::pair{520, "10,4"}}) {
        std::vector<Estrazione> e(600, Estratta(0));
        for (int i = 0; i < 12; ++i)
            e[static_cast<size_t>(599 - ritardo - i)] = Estratta(3);
        const auto st = CalcolaStatisticheConteggio(PrimoMenoUno, e, 600, 11);
        const TestiConteggio t = TestiDelConteggio(st.valori[3]);
        EXPECT_EQ(t.frequenza, "50,00");
        EXPECT_EQ(t.ciclo, ciclo);
        EXPECT_EQ(t.colore, ColoreCiclo::Rosso);
    }
}

// The colour follows the rounded text, not the stored number: 0.9999 is below 1 but shows "1,00"
// and is orange, while 1.996 shows "2,00" and is red.
TEST(StatisticheConteggi, CycleColoursReadTheTextShown) {
    struct Caso {
        double ciclo;
        const char* testo;
        ColoreCiclo colore;
    };
    const Caso casi[] = {{0.9999, "1,00", ColoreCiclo::Arancio},
                         {1.0, "1,00", ColoreCiclo::Arancio},
                         {1.996, "2,00", ColoreCiclo::Rosso},
                         {0.994, "0,99", ColoreCiclo::Normale},
                         {123.45, "123,", ColoreCiclo::Rosso}};
    for (const Caso& c : casi) {
        MisureUscite m;
        m.Usciti = 1;
        m.Ciclo = *Currency::DaDouble(c.ciclo);
        const TestiConteggio t = TestiDelConteggio(m);
        EXPECT_EQ(t.ciclo, c.testo) << c.ciclo;
        EXPECT_EQ(t.colore, c.colore) << c.ciclo;
    }
    // Rounding to two decimals comes first, then the cut to four characters: "12,35" loses its
    // last digit and does not become "12,4".
    EXPECT_EQ(TestoMedia(*Currency::DaDouble(12.35)), "12,3");
    EXPECT_EQ(TestoMedia(*Currency::DaDouble(3.456)), "3,46");
}

// Three years, the first and last incomplete: three rows and "Media" = Usciti / 3. Only the
// draws in play count.
TEST(StatisticheConteggi, ThreeYearsAndTheirMean) {
    std::vector<Estrazione> e;
    for (int v : {0, 1})
        e.push_back(Estratta(v, 2001));
    for (int v : {1, 1, 2, 0, 1})
        e.push_back(Estratta(v, 2002));
    for (int v : {2, 1, 5})
        e.push_back(Estratta(v, 2003));
    // With nine draws in play the final 5 of 2003 is left out, so that year's row holds only one 2
    // and one 1. The mean divides by the three rows, however few draws a year has.
    const auto st = CalcolaStatisticheConteggio(PrimoMenoUno, e, 9, 7);
    ASSERT_EQ(st.anni.righe.size(), 3u);
    EXPECT_EQ(st.anni.righe[2].usciti, (std::vector<int64_t>{0, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(st.valori[1].Usciti, 5);
    EXPECT_EQ(TestoMedia(st.anni.media[1]), "1,67"); // 5 / 3
    EXPECT_EQ(TestoMedia(st.anni.media[0]), "0,67");
    EXPECT_EQ(TestoMedia(st.anni.media[5]), "0,00");
    EXPECT_EQ(st.valori[5].Ritardo, 9); // the last draw is out of play
}

// A damaged line is skipped by the reader: it is no draw, and the years after it still have
// their rows and "Media".
TEST(StatisticheConteggi, ADamagedLineDoesNotCutTheYears) {
    test::CartellaTemporanea tmp;
    tmp.Scrivi("in.cna", "01-02-03-04-05-060001-01-2001\r\n"
                         "01-02-03-04-05-0700\r\n"
                         "01-02-03-04-05-070001-01-2002\r\n"
                         "02-03-04-05-06-070001-01-2003\r\n");
    const ArchivioLetto letto = LeggiArchivio(tmp / "in.cna");
    ASSERT_EQ(letto.estrazioni.size(), 3u);
    ASSERT_EQ(letto.scartate.size(), 1u);
    // Asks for four draws where the list holds three. The measures are 0, 0 and 1, so value 0 has
    // delay 1 and mean 2 / 3.
    const auto st = CalcolaStatisticheConteggio(PrimoMenoUno, letto.estrazioni, 4, 7);
    ASSERT_EQ(st.anni.righe.size(), 3u);
    EXPECT_EQ(st.anni.righe[2].anno, 2003);
    EXPECT_EQ(st.valori[0].Usciti, 2);
    EXPECT_EQ(st.valori[0].Ritardo, 1); // three draws, not four
    EXPECT_EQ(TestoMedia(st.anni.media[0]), "0,67");
}

// With no draws the value table still has its entries, with zero delays and no division by zero,
// but both year tables are empty and must not be indexed.
TEST(StatisticheConteggi, NoDrawsNoYears) {
    const auto st = CalcolaStatisticheConteggio(PrimoMenoUno, {}, 0, 7);
    EXPECT_TRUE(st.anni.righe.empty());
    EXPECT_TRUE(st.anni.media.empty());
    Confronta(st.valori[3], {"0", "0,00", " 0", " 0", "0,00", ColoreCiclo::Normale}, "empty");
}

} // namespace
} // namespace numelio
