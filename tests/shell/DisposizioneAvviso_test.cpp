/*
 * Checks the geometry and the buttons of the message form, computed from a mode number and the
 * widths of its four lines without opening a window. The widest line decides the form's width, the
 * mode decides which buttons, icon and box appear, and RispostaAvviso turns the button pressed
 * into the code the caller gets.
 */
#include "shell/DisposizioneAvviso.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// The widest line here, 1200, is far below the minimum form width of 5040, so the minimum applies.
constexpr std::array<double, 4> Corte{1000, 800, 1200, 0};

TEST(DisposizioneAvviso, ShortLinesGiveTheNarrowestForm) {
    const auto l = CalcolaDisposizioneAvviso(100, Corte);
    EXPECT_DOUBLE_EQ(l.larghezza, 5040);
    EXPECT_DOUBLE_EQ(l.leftBottoni[1], 580);
    EXPECT_DOUBLE_EQ(l.leftBottoni[2], 3440);
    // Lines are centred: (5040 - 1000) / 2 = 2020. An empty line of width 0 starts in the middle,
    // at 2520.
    EXPECT_DOUBLE_EQ(l.leftRighe[0], 2020);
    EXPECT_DOUBLE_EQ(l.leftRighe[3], 2520);
    const auto ok = CalcolaDisposizioneAvviso(113, Corte);
    // A lone OK button, 1015 wide, is centred: (5040 - 1015) / 2 = 2012.5.
    EXPECT_DOUBLE_EQ(ok.leftBottoni[2], 2012.5);
    EXPECT_EQ(ok.caption[2], "OK");
}

TEST(DisposizioneAvviso, WideLineWidensTheForm) {
    const auto l = CalcolaDisposizioneAvviso(120, {6000, 0, 0, 0});
    // The line plus a margin of 120 on each side: 6000 + 240 = 6240.
    EXPECT_DOUBLE_EQ(l.larghezza, 6240);
    EXPECT_DOUBLE_EQ(l.leftRighe[0], 120);
    EXPECT_DOUBLE_EQ(l.leftBottoni[1], 580);
    // With three buttons the second takes the centre, at 2612.5, and the third sits 1600 from the
    // right edge: 6240 - 1600 = 4640. With two, as in mode 100 below, the second takes that
    // right-hand place.
    EXPECT_DOUBLE_EQ(l.leftBottoni[2], 6240 / 2.0 - 1015 / 2.0);
    EXPECT_DOUBLE_EQ(l.leftBottoni[3], 4640);
    EXPECT_DOUBLE_EQ(CalcolaDisposizioneAvviso(100, {6000, 0, 0, 0}).leftBottoni[2], 4640);
}

struct CasoModo {
    int modo;
    bool b1, b2, b3;
    std::string_view caption2;
    // The button Esc presses and the one that has the focus at first. They differ in most modes;
    // 106 puts both on "No", so Enter does not confirm by accident.
    int esc, fuoco;
    IconaAvviso icona;
    bool casella;
};

TEST(DisposizioneAvviso, EveryModeShowsItsButtonsKeysIconAndBox) {
    using I = IconaAvviso;
    const CasoModo casi[] = {
        {100, 1, 1, 0, "No", 2, 1, I::Domanda, false},
        {101, 1, 1, 0, "Annulla", 2, 1, I::Domanda, true},
        {102, 1, 1, 0, "No", 2, 1, I::Domanda, false},
        {103, 1, 1, 0, "No", 2, 1, I::Teschio, false},
        {104, 1, 1, 0, "Annulla", 2, 1, I::Teschio, false},
        {105, 1, 1, 0, "Annulla", 2, 1, I::Esclamazione, false},
        {106, 1, 1, 0, "No", 2, 2, I::Domanda, false},
        {112, 0, 1, 0, "OK", 2, 2, I::Domanda, true},
        {113, 0, 1, 0, "OK", 2, 2, I::Domanda, false},
        {114, 0, 1, 0, "OK", 2, 2, I::Teschio, false},
        {120, 1, 1, 1, "No", 3, 1, I::Domanda, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        const auto l = CalcolaDisposizioneAvviso(c.modo, Corte);
        EXPECT_EQ(l.forma.bottoni[1], c.b1);
        EXPECT_EQ(l.forma.bottoni[2], c.b2);
        EXPECT_EQ(l.forma.bottoni[3], c.b3);
        EXPECT_EQ(l.caption[1], "Sì");
        EXPECT_EQ(l.caption[2], c.caption2);
        EXPECT_EQ(l.caption[3], "Annulla");
        EXPECT_EQ(l.forma.bottoneEsc, c.esc);
        EXPECT_EQ(l.forma.bottoneFuoco, c.fuoco);
        EXPECT_EQ(l.forma.icona, c.icona);
        EXPECT_TRUE(l.forma.conIcona);
        EXPECT_EQ(l.forma.casella, c.casella);
    }
}

TEST(DisposizioneAvviso, UnknownModeShowsNoButton) {
    // A mode outside the table still gets a valid width, but nothing to press and no icon.
    const auto l = CalcolaDisposizioneAvviso(7, Corte);
    EXPECT_FALSE(l.forma.bottoni[1] || l.forma.bottoni[2] || l.forma.bottoni[3]);
    EXPECT_FALSE(l.forma.conIcona);
    EXPECT_DOUBLE_EQ(l.larghezza, 5040);
}

TEST(DisposizioneAvviso, AnswerCodes) {
    EXPECT_EQ(RispostaAvviso(1, false), 1);
    // A ticked box adds 10 to the button's number: button 2 gives 12, and without the tick just 2.
    EXPECT_EQ(RispostaAvviso(2, true), 12);
    EXPECT_EQ(RispostaAvviso(3, false), 3);
}

} // namespace
} // namespace numelio
