/*
 * Checks the overview of all conditions, a picture of 2 columns by 21 rows of coloured cells plus
 * a row of ticks, which CalcolaPanoramica works out from the tables in StatoProgramma. The tests
 * set switches, values or levels and then look at one cell through colori[column][row]. Grey marks
 * something switched on, light yellow something stored but off or levels lacking a limit, and red
 * a link whose conditions are not all on. The result holds either a picture or an error text, and
 * computing it must leave the state unchanged.
 */
#include "common/StatoProgramma.h"
#include "conditions/PanoramicaCondizioni.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using C = ColoreCella;

class PanoramicaTest : public ::testing::Test {
protected:
    StatoProgramma s;
    TabelleCondizioni& t = s.Condizioni;
    // Works the picture out anew at each call, so a test can change the tables between calls. If
    // there is none, the failure is recorded with its error text and a default picture is
    // returned, which avoids reading an empty optional.
    QuadroPanoramica Quadro() {
        auto e = CalcolaPanoramica(s);
        EXPECT_TRUE(e.quadro) << e.errore;
        return e.quadro.value_or(QuadroPanoramica{});
    }
};

TEST_F(PanoramicaTest, ANewSystemIsPlainEverywhere) {
    const auto q = Quadro();
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 21; ++r)
            EXPECT_EQ(q.colori[c][r], C::Normale) << c << "," << r;
    for (bool spunta : q.spunte)
        EXPECT_FALSE(spunta);
}

TEST_F(PanoramicaTest, SumFamilyByTheStateOfItsParts) {
    t.AttivazioneCondiz[111] = 1;
    auto q = Quadro();
    EXPECT_EQ(q.colori[1][8], C::Grigio); // on, even if empty
    EXPECT_TRUE(q.spunte[28]);
    // A part with values that is off outweighs one that is on, so the cell turns from grey to
    // light yellow. The tick stays, because slot 111 is still on.
    t.ValoriSomma[2][40] = 1; // slot 112 off with a value
    q = Quadro();
    EXPECT_EQ(q.colori[1][8], C::GialloChiaro);
    EXPECT_TRUE(q.spunte[28]);
    // With both slots off the colour does not move, as the value of sum 2 is still there, but the
    // tick goes: it follows the switches alone.
    t.AttivazioneCondiz[111] = 0;
    q = Quadro();
    EXPECT_EQ(q.colori[1][8], C::GialloChiaro);
    EXPECT_FALSE(q.spunte[28]);
}

TEST_F(PanoramicaTest, RangesLookedAtPerFamily) {
    struct Caso {
        const char* nome;
        std::function<void(TabelleCondizioni&)> imposta;
        int c, r;
        C atteso;
    };
    // Each case stores one value and switches nothing on. Light yellow therefore means that the
    // position was looked at, and Normale that it was passed over.
    const Caso casi[] = {
        {"Casella ignores value 0", [](auto& t) { t.ValoriCasella[2][0] = 1; }, 0, 1, C::Normale},
        {"Casella value 1", [](auto& t) { t.ValoriCasella[2][1] = 1; }, 0, 1, C::GialloChiaro},
        {"Baricentro looks at 0", [](auto& t) { t.ValoriBaricentro[1][0] = 1; }, 0, 0,
         C::GialloChiaro},
        {"Distanza ignores 0", [](auto& t) { t.ValoriDistanza[1][0] = 2; }, 0, 10, C::Normale},
        {"digit 6 of a position", [](auto& t) { t.ValoriCifraPosizione[3][6] = 1; }, 1, 2,
         C::GialloChiaro},
        {"digit 7 of a position", [](auto& t) { t.ValoriCifraPosizione[3][7] = 1; }, 1, 2,
         C::GialloChiaro},
        {"digit 9 of a position", [](auto& t) { t.ValoriCifraPosizione[11][9] = 2; }, 1, 2,
         C::GialloChiaro},
        {"no digit 10", [](auto& t) { t.ValoriCifraPosizione[3][10] = 1; }, 1, 2, C::Normale},
        {"count 0 of slot 45", [](auto& t) { t.ValoriConteggio[45][0] = 1; }, 1, 11, C::Normale},
        {"value 0 of slot 79", [](auto& t) { t.ValoriDecUniDiff[0] = 1; }, 1, 11, C::Normale},
        {"count 1 of slot 62", [](auto& t) { t.ValoriConteggio[62][1] = 1; }, 1, 11,
         C::GialloChiaro},
        {"Pari count", [](auto& t) { t.ValoriConteggio[2][6] = 1; }, 0, 16, C::GialloChiaro},
    };
    for (const Caso& caso : casi) {
        // A new state for each case, not the fixture's: values left by earlier cases would colour
        // cells such as 1,2 and 1,11 that later cases expect to be plain.
        StatoProgramma s2;
        caso.imposta(s2.Condizioni);
        const auto e = CalcolaPanoramica(s2);
        ASSERT_TRUE(e.quadro);
        EXPECT_EQ(e.quadro->colori[caso.c][caso.r], caso.atteso) << caso.nome;
    }
}

TEST_F(PanoramicaTest, FilterAndBoardsLookAtTheirFirstColumnOnly) {
    s.PuntiFiltro(1, 3) = 1;
    EXPECT_EQ(Quadro().colori[0][2], C::GialloChiaro);
    // Board 3 is active with no presences, which already gives grey and the tick. The entry of
    // board 5 is in column 2; the same entry in column 1, added further down, turns the cell light
    // yellow.
    s.QuadroAttivo[3] = 1;
    s.PresenzeQuadro[5][2][4] = 1; // inactive board, column 2 only
    auto q = Quadro();
    EXPECT_EQ(q.colori[1][4], C::Grigio);
    EXPECT_TRUE(q.spunte[24]);
    s.PresenzeQuadro[5][1][4] = 1;
    EXPECT_EQ(Quadro().colori[1][4], C::GialloChiaro);
}

TEST_F(PanoramicaTest, LevelsCell) {
    // A count code in force with a recovery level lacking its maximum.
    t.AttivazioneCondiz[4] = 1;
    // Position 2 of count slot 4 is given level 1. The minimum set next does not complete that
    // level; the maximum does, and the cell becomes grey.
    t.LivelliConteggio[4][2] = 1;
    t.LivelloMin[1] = 3;
    EXPECT_EQ(Quadro().colori[1][20], C::GialloChiaro);
    t.LivelloMax[1] = 5;
    EXPECT_EQ(Quadro().colori[1][20], C::Grigio);

    // Every value-set slot in force with a level is examined, not only the first.
    StatoProgramma s2;
    auto& t2 = s2.Condizioni;
    t2.AttivazioneCondiz[111] = 1;
    t2.LivelloCondiz[111] = 2;
    t2.LivelloMax[2] = 4;
    t2.AttivazioneCondiz[119] = 1;
    t2.LivelloCondiz[119] = 3; // no limits
    EXPECT_EQ(CalcolaPanoramica(s2).quadro->colori[1][20], C::GialloChiaro);
    // For these slots a minimum alone is enough, whereas the count codes above need the maximum.
    t2.LivelloMin[3] = 1;
    EXPECT_EQ(CalcolaPanoramica(s2).quadro->colori[1][20], C::Grigio);
    t2.AttivazioneCondiz[119] = 0;
    // Level 3 is without limits again, so the grey expected next comes from slot 119 being off and
    // no longer examined.
    t2.LivelloMin[3] = 0;
    EXPECT_EQ(CalcolaPanoramica(s2).quadro->colori[1][20], C::Grigio); // switched off

    // "Numero di Cifre": yellow only when every value lacks a maximum.
    StatoProgramma s3;
    auto& t3 = s3.Condizioni;
    t3.AttivazioneCondiz[110] = 1;
    // Values 2 and 3 use levels 1 and 2. Level 1 alone gets a maximum, and that one is enough to
    // keep the cell grey.
    t3.LivelliNumeroCifre[2] = 1;
    t3.LivelliNumeroCifre[3] = 2;
    t3.LivelloMax[1] = 2;
    EXPECT_EQ(CalcolaPanoramica(s3).quadro->colori[1][20], C::Grigio);
    t3.LivelloMax[1] = 0;
    EXPECT_EQ(CalcolaPanoramica(s3).quadro->colori[1][20], C::GialloChiaro);

    // The digit-per-position levels alone: grey with their limits, light yellow without a
    // maximum.
    StatoProgramma s4;
    s4.Condizioni.AttivazioneCondiz[90] = 1;
    s4.Condizioni.LivelliCifraPosizione[2][3] = 1;
    s4.Condizioni.LivelloMax[1] = 3;
    EXPECT_EQ(CalcolaPanoramica(s4).quadro->colori[1][20], C::Grigio);
    s4.Condizioni.LivelloMax[1] = 0;
    // The maximum is replaced by a minimum, to show that the minimum does not make up for it here.
    s4.Condizioni.LivelloMin[1] = 2;
    EXPECT_EQ(CalcolaPanoramica(s4).quadro->colori[1][20], C::GialloChiaro);
}

TEST_F(PanoramicaTest, LinksAndPointBoards) {
    // Link 1 joins slots 4 and 111. With only slot 4 on the link is incomplete, hence red, though
    // its tick is already set; switching on 111 makes it grey.
    t.PosizioneLink[1][4] = 1;
    t.PosizioneLink[1][111] = 2;
    t.AttivazioneCondiz[4] = 1;
    auto q = Quadro();
    EXPECT_EQ(q.colori[1][18], C::Rosso);
    EXPECT_TRUE(q.spunte[41]);
    t.AttivazioneCondiz[111] = 1;
    EXPECT_EQ(Quadro().colori[1][18], C::Grigio);
    t.PosizionePunti[2][0] = 1; // slot 0 is not looked at
    q = Quadro();
    EXPECT_EQ(q.colori[1][19], C::Normale);
    EXPECT_FALSE(q.spunte[42]);
}

TEST_F(PanoramicaTest, DamagedTablesAreReportedAndNothingIsReset) {
    t.AttivazioneCondiz[4] = 1;
    t.ValoriConteggio[4][2] = 1;
    // A level of 41 is out of range and makes the whole calculation fail. The switch, the value
    // and the column count are set beforehand so that the checks below can tell if anything was
    // cleared.
    t.LivelliConteggio[4][2] = 41;
    s.ColonneInMemoria = 10;
    // Called directly and not through Quadro(), which would record the missing picture as a test
    // failure.
    const auto e = CalcolaPanoramica(s);
    EXPECT_FALSE(e.quadro);
    EXPECT_FALSE(e.errore.empty());
    EXPECT_EQ(t.AttivazioneCondiz[4], 1);
    EXPECT_EQ(t.ValoriConteggio[4][2], 1);
    EXPECT_EQ(s.ColonneInMemoria, 10);

    StatoProgramma s2;
    // In this case and the next, the slot that uses the count is switched on together with a count
    // that is too large, 51 filters and then 10001 filter columns.
    s2.Condizioni.AttivazioneCondiz[143] = 1;
    s2.Condizioni.NumFiltriPicchetto = 51;
    EXPECT_FALSE(CalcolaPanoramica(s2).quadro);
    StatoProgramma s3;
    s3.Condizioni.AttivazioneCondiz[0] = 1;
    s3.NumColonneFiltro = 10001;
    EXPECT_FALSE(CalcolaPanoramica(s3).quadro);
}

} // namespace
} // namespace numelio
