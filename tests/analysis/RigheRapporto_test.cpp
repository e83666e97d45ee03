/*
 * Checks the row builders of the condition report and the column measures against values worked
 * out by hand. The builder tests fill fresh condition tables, pass in one shared column, and
 * compare the returned rows with the expected name, value and verdict. A value may pass through an
 * allowed range or, failing that, through a recovery range, which also raises the counter of the
 * level set for that condition. The nine-slot range arrays leave slot 0 unused and keep the
 * recovery bounds in slots 7 and 8. The board test checks a plain verdict instead, and the last
 * test covers parity sequences and digit counts on columns of its own.
 */
#include "analysis/RigheRapporto.h"

#include "common/MisureColonna.h"

#include <gtest/gtest.h>

#include <vector>

using namespace numelio;

namespace {

// Slot 0 is a placeholder: the six numbers sit at positions 1 to 6, in ascending order.
const ColonnaRapporto Colonna3712 = {0, 3, 7, 12, 25, 38, 41};

} // namespace

// Fifteen rows come from the fifteen pairs of six positions, taken in order: row 1 is positions 1
// and 2 (3 and 7), row 15 is positions 5 and 6 (38 and 41).
TEST(RiportaRitardoAmbi, PairCodesAndRanges) {
    TabelleCondizioni t;
    // Only cells with the lower number first are filled and the others stay 0, so a lookup with
    // the pair reversed would show 0 instead of 307.
    Tabella2<int32_t, 91, 91> ritardi{};
    // The pair delay is its code, so the rows show which pair they read.
    for (int a = 1; a <= 49; ++a)
        for (int b = a + 1; b <= 49; ++b)
            ritardi[static_cast<size_t>(a)][static_cast<size_t>(b)] = a * 100 + b;
    for (int r = 1; r <= 15; ++r)
        t.IntervalliAmbo[static_cast<size_t>(r)][2] = 100000; // range 1: 0 .. 100000
    // Pair 1-2 (307): allowed only by its recovery range; pair 5-6 (3841) outside every range.
    t.IntervalliAmbo[1] = {0, 0, 100, 0, 0, 0, 0, 300, 400};
    // 307 misses 0 to 100 but falls within 300 to 400, so the row is allowed and one recovery is
    // counted at level 7.
    t.LivelliRitardoAmbo[1] = 7;
    // Only range 2 is in force, from 1000 to 2000. 3841 lies above it and no recovery range can
    // save it.
    t.IntervalliAmbo[15] = {0, 0, 0, 1000, 2000, 0, 0, 0, 0};
    RecuperiPerLivello recuperi{};
    std::vector<RigaRapporto> righe;
    RiportaRitardoAmbi(t, ritardi, Colonna3712, recuperi, righe);
    ASSERT_EQ(righe.size(), 15u); // the total has no range in force: no row
    EXPECT_EQ(righe[0].nome, "Ritardo Ambo N° 1");
    EXPECT_EQ(righe[0].valore, " 307");
    EXPECT_TRUE(righe[0].ammesso);
    EXPECT_EQ(recuperi[7], 1);
    EXPECT_EQ(righe[14].nome, "Ritardo Ambo N° 15");
    EXPECT_EQ(righe[14].valore, " 3841");
    EXPECT_FALSE(righe[14].ammesso);
    EXPECT_EQ(righe[14].codice, 242);
    EXPECT_EQ(righe[14].slot, 142);
}

// Each case puts the same sum, 150, against a different set of ranges. A recovery is counted only
// when no allowed range holds the value, and a condition without ranges gives no row at all.
TEST(RiportaRitardiVari, RangesIncludeTheirEndsAndOnlyRowsInForceShow) {
    struct Caso {
        const char* cosa;
        std::array<int64_t, 9> intervalli; // in whole units
        bool riga, ammesso;
        int recupero;
    };
    // The sum of "Usciti" over the column is 6 x 25 = 150.
    const std::vector<Caso> casi = {
        {"no range in force", {}, false, true, 0},
        {"only range 2, outside", {0, 0, 0, 160, 200, 0, 0, 0, 0}, true, false, 0},
        {"only range 2, inside", {0, 0, 0, 100, 200, 0, 0, 0, 0}, true, true, 0},
        {"equal to Min", {0, 150, 151, 0, 0, 0, 0, 0, 0}, true, true, 0},
        {"equal to Max", {0, 1, 150, 0, 0, 0, 0, 0, 0}, true, true, 0},
        {"in the recovery range only", {0, 1, 2, 0, 0, 0, 0, 140, 160}, true, true, 1},
        {"in an allowed range and the recovery range", {0, 100, 200, 0, 0, 0, 0, 140, 160}, true,
         true, 0},
    };
    for (const Caso& c : casi) {
        TabelleCondizioni t;
        // The loop starts at 1 because slot 0 holds no bound. The bounds become Currency here,
        // while the measures below are raw ten-thousandths.
        for (size_t a = 1; a <= 8; ++a)
            t.IntervalliRitardiVari[0][a] = Currency::DaIntero(c.intervalli[a]);
        t.LivelliRitardiVari[0] = 3;
        Tabella2<int64_t, 6, 91> misure{}; // ten-thousandths
        // Every number gets 25 units, so the six add up to 1,500,000 ten-thousandths, shown as 150
        // whichever numbers the column holds.
        for (int n = 1; n <= 49; ++n)
            misure[0][static_cast<size_t>(n)] = 25 * 10000;
        RecuperiPerLivello recuperi{};
        std::vector<RigaRapporto> righe;
        RiportaRitardiVari(t, misure, Colonna3712, recuperi, righe);
        // This must stop the test on a mismatch, since the checks below read the first row.
        ASSERT_EQ(righe.size(), c.riga ? 1u : 0u) << c.cosa;
        if (c.riga) {
            EXPECT_EQ(righe[0].nome, "Ritardi Vari 'Usciti'") << c.cosa;
            EXPECT_EQ(righe[0].valore, " 150") << c.cosa;
            EXPECT_EQ(righe[0].ammesso, c.ammesso) << c.cosa;
            EXPECT_EQ(righe[0].codice, 78);
        }
        // Checked even when no row is expected, so a recovery counted without a row would show up.
        EXPECT_EQ(recuperi[3], c.recupero) << c.cosa;
    }
}

// Each set sums the column's numbers that it marks, as they are or through a weight table. Its
// ranges are in hundredths: slots 1 and 2 hold the allowed bounds, slots 3 and 4 the recovery
// bounds.
TEST(RiportaSommaPicchetto, PlainAndWeightedSets) {
    TabelleCondizioni t;
    t.NumFiltriPicchetto = 3;
    // Set 1: the plain sum of 7 and 12 = 19, allowed in 1000 .. 2000 (hundredths).
    t.FiltriPicchetto[1][7] = t.FiltriPicchetto[1][12] = 1;
    t.IntervalliPicchetto[1][1] = {0, 1000, 2000, 0, 0};
    // Set 2: weights of table 4 (x 100): 3 -> 1.25, 41 -> 2.5; in recovery row 2 at level 5.
    t.FiltriPicchetto[2][3] = t.FiltriPicchetto[2][41] = 1;
    t.TabellaPicchetto[2] = 4;
    // 1.25 + 2.5 = 3.75, or 375 hundredths, which lies within the recovery bounds 300 to 400 set
    // below. Without the table the set would sum to 44 and fail.
    t.PesiNumeri[4][3] = 125;
    t.PesiNumeri[4][41] = 250;
    t.IntervalliPicchetto[2][2] = {0, 0, 0, 300, 400};
    t.LivelliPicchetto[2][2] = 5;
    // Set 3: no row in force: not allowed.
    t.FiltriPicchetto[3][25] = 1;
    // Unlike a delay condition without ranges, which leaves no row, set 3 still gets its row and
    // is refused.
    RecuperiPerLivello recuperi{};
    std::vector<RigaRapporto> righe;
    RiportaSommaPicchetto(t, Colonna3712, recuperi, righe);
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].nome, "Somma + Somma Picchetto N° 1");
    EXPECT_EQ(righe[0].valore, " 19");
    EXPECT_TRUE(righe[0].ammesso);
    EXPECT_EQ(righe[1].valore, " 3.75");
    EXPECT_TRUE(righe[1].ammesso);
    EXPECT_EQ(recuperi[5], 1);
    EXPECT_EQ(righe[2].valore, " 25");
    EXPECT_FALSE(righe[2].ammesso);
    EXPECT_EQ(righe[2].codice, 246);

    // The sets stay filled in, so this shows that the count alone decides how many are read. The
    // rows are cleared first so that those of the earlier call cannot spoil the check.
    t.NumFiltriPicchetto = 0;
    righe.clear();
    RiportaSommaPicchetto(t, Colonna3712, recuperi, righe);
    EXPECT_TRUE(righe.empty());
}

// A board counts how many of its filter columns are hit and passes when that count is within its
// limits. Every AND board must pass; for the OR boards, the number that pass must be one of the
// allowed counts.
TEST(VerificaQuadriVincente, AndAndOrBoards) {
    // Board filter columns over the column 3 7 12 25 38 41: {3, 7} shares 2, {1, 2} shares 0.
    auto quadro = [](StatoFiltri& f, int k, bool logicaAnd, std::vector<std::vector<int>> colonne,
                     int indovinateMin, int indovinateMax) {
        f.QuadroAttivo[static_cast<size_t>(k)] = 1;
        f.LogicaQuadro[static_cast<size_t>(k)] = logicaAnd ? 1 : 0;
        f.ColonneQuadro[static_cast<size_t>(k)] = static_cast<int32_t>(colonne.size());
        // Filter columns are numbered from 1 and take 50 cells each, for indices 0 to 49, so the
        // extra block covers the unused column 0.
        f.QuadriFiltro[static_cast<size_t>(k)].assign((colonne.size() + 1) * 50, 0);
        for (size_t c = 0; c < colonne.size(); ++c) {
            for (int n : colonne[c])
                f.QuadriFiltro[static_cast<size_t>(k)][IndiceQuadro(static_cast<int32_t>(c + 1), n, 49)] = 1;
            // A filter column is hit with 2 numbers in common, or with none.
            f.PresenzeQuadro[static_cast<size_t>(k)][c + 1][2] = 1;
            // This makes zero shared numbers a hit too, so {1, 2} counts although the column holds
            // neither number.
            f.PresenzeQuadro[static_cast<size_t>(k)][c + 1][0] = 1;
        }
        // The limits apply to the number of filter columns hit, not to the numbers shared.
        f.IndovinateMin[static_cast<size_t>(k)] = indovinateMin;
        f.IndovinateMax[static_cast<size_t>(k)] = indovinateMax;
    };
    struct Caso {
        const char* cosa;
        std::function<void(StatoFiltri&)> prepara;
        bool verdetto;
    };
    const std::vector<Caso> casi = {
        {"no board", [](StatoFiltri&) {}, true},
        {"an AND board in range", [&](StatoFiltri& f) { quadro(f, 1, true, {{3, 7}}, 1, 1); }, true},
        {"an AND board out of range", [&](StatoFiltri& f) { quadro(f, 1, true, {{3, 7}}, 2, 3); },
         false},
        {"a maximum of 0 is no limit", [&](StatoFiltri& f) { quadro(f, 1, true, {{3, 7}, {1, 2}}, 2, 0); },
         true},
        {"no number in common still hits", [&](StatoFiltri& f) { quadro(f, 1, true, {{1, 2}}, 1, 1); },
         true},
        {"an empty board passes when its ranges hold 0",
         [&](StatoFiltri& f) { quadro(f, 1, true, {}, 0, 5); }, true},
        {"two OR boards, one passing, two asked",
         [&](StatoFiltri& f) {
             // Each board has one hit: board 1 accepts exactly 1 and passes, board 2 wants 5 or 6
             // and fails. One board passing is not the allowed count 2.
             quadro(f, 1, false, {{3, 7}}, 1, 1);
             quadro(f, 2, false, {{3, 7}}, 5, 6);
             f.QuadriOrAmmessi[2] = 1;
         },
         false},
        {"two OR boards, one passing, one asked",
         [&](StatoFiltri& f) {
             quadro(f, 1, false, {{3, 7}}, 1, 1);
             quadro(f, 2, false, {{3, 7}}, 5, 6);
             f.QuadriOrAmmessi[1] = 1;
         },
         true},
        {"two OR boards, none passing, none asked",
         [&](StatoFiltri& f) {
             // Neither board passes, and slot 0 of the allowed counts makes zero passing boards
             // acceptable.
             quadro(f, 1, false, {{3, 7}}, 5, 6);
             quadro(f, 2, false, {{3, 7}}, 5, 6);
             f.QuadriOrAmmessi[0] = 1;
         },
         true},
        {"a failing AND board decides before the OR boards",
         [&](StatoFiltri& f) {
             // One hit against a required 4 fails the AND board. Both OR counts, 0 and 1, are
             // allowed, so only the AND board can cause the refusal.
             quadro(f, 1, true, {{3, 7}}, 4, 4);
             quadro(f, 2, false, {{3, 7}}, 1, 1);
             f.QuadriOrAmmessi[1] = 1;
             f.QuadriOrAmmessi[0] = 1;
         },
         false},
    };
    for (const Caso& c : casi) {
        StatoFiltri f;
        c.prepara(f);
        // The copy is taken after the case is set up, to show that the check leaves the maximum
        // limits unchanged, including a 0 that stands for no limit.
        const StatoFiltri prima = f;
        EXPECT_EQ(VerificaQuadriVincente(f, 49, Colonna3712), c.verdetto) << c.cosa;
        EXPECT_EQ(f.IndovinateMax, prima.IndovinateMax) << "the tables stay as they were";
    }
    EXPECT_EQ(RigaQuadri(true).valore, "OK");
    EXPECT_EQ(RigaQuadri(false).valore, "Errore");
    EXPECT_FALSE(RigaQuadri(false).ammesso);
    EXPECT_EQ(RigaQuadri(false).codice, 241);
}

// The sequence and digit measures the report reads for the drawn column.
TEST(MisureColonnaVincente, SequencesAndDigits) {
    struct Sequela {
        std::array<uint8_t, 6> colonna;
        RigaSchema schema; // length, then cells: 0 odd, 1 even, 2 any, 3 empty
        int conta;
    };
    // 2 4 6 9 10 12 reads even, even, even, odd, even, even. Windows may overlap, so two evens in
    // a row occur three times: 2-4, 4-6 and 10-12. An empty cell matches nothing, and a schema of
    // length 0 counts 0.
    const std::vector<Sequela> sequele = {
        {{2, 4, 6, 9, 10, 12}, {2, 1, 1}, 3},
        {{2, 4, 6, 9, 10, 12}, {2, 2, 0}, 1},
        {{5, 8, 13, 20, 33, 47}, {6, 2, 2, 2, 2, 2, 2}, 1},
        {{5, 8, 13, 20, 33, 48}, {1, 1}, 3},
        {{5, 8, 13, 20, 33, 47}, {3, 2, 3, 2}, 0},
        {{5, 8, 13, 20, 33, 47}, {0, 1}, 0},
    };
    for (const Sequela& s : sequele)
        EXPECT_EQ(ContaSequela(SchemaParita(Colonna(s.colonna)), s.schema), s.conta);

    // The leading zero of a one-digit number is not counted as a digit: 0 occurs once, from 10. It
    // does count as a tens value, so the tens 0, 1, 1, 2, 3, 4 sum to 11 with five different
    // values.
    const std::array<uint8_t, 6> c1{1, 10, 11, 22, 33, 49};
    const MisureCifre m = CalcolaCifre(Colonna(c1));
    EXPECT_EQ(m.ContaCifre, (std::array<uint8_t, 10>{1, 4, 2, 2, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(m.SommaDecine, 11);
    EXPECT_EQ(m.SommaUnita, 16);
    EXPECT_EQ(m.DecineDifferenti, 5);
    EXPECT_EQ(m.UnitaDifferenti, 5);
    EXPECT_EQ(m.DecinaPosizione, (std::array<uint8_t, 6>{0, 1, 1, 2, 3, 4}));
    EXPECT_EQ(m.UnitaPosizione, (std::array<uint8_t, 6>{1, 0, 1, 2, 3, 9}));
    // All the tens are 0: one distinct value, yet digit 0 is counted no times.
    const std::array<uint8_t, 6> c2{1, 2, 3, 4, 5, 6};
    const MisureCifre p = CalcolaCifre(Colonna(c2));
    EXPECT_EQ(p.ContaCifre, (std::array<uint8_t, 10>{0, 1, 1, 1, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(p.DecineDifferenti, 1);
}
