/*
 * Pins the fixed-width text layout of a draw by composing a line, parsing it back and feeding the
 * parser malformed variants. The expected values are literals, so a mistake shared by ComponiRiga
 * and AnalizzaRiga cannot cancel itself out.
 */
#include "archive/RigaVincente.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(RigaVincente, LayoutOfADraw) {
    const std::string r = ComponiRiga({1, 5, 12, 20, 33, 41}, 7, 16, 6, 2016);
    // 17 characters of numbers, 2 of bonus and 10 of date make 29; no separator stands around the
    // bonus.
    EXPECT_EQ(r, "01-05-12-20-33-410716-06-2016");
    const auto e = AnalizzaRiga(r);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->numeri, (std::array<int32_t, 6>{1, 5, 12, 20, 33, 41}));
    EXPECT_EQ(e->bonus, 7);
    // -1 marks a line without the optional second bonus, which would bring it to 31 characters.
    EXPECT_EQ(e->superzahl, -1);
    EXPECT_EQ(e->giorno, 16);
    EXPECT_EQ(e->mese, 6);
    EXPECT_EQ(e->anno, 2016);
    EXPECT_EQ(e->Data(), "16-06-2016");
    EXPECT_EQ(e->Numeri(), "01-05-12-20-33-41");
    EXPECT_EQ(e->Chiave(), "01-05-12-20-33-4107");
}

TEST(RigaVincente, SecondBonusReadsTheSameDraw) {
    const auto a = AnalizzaRiga("01-04-22-26-28-370028-02-202403");
    const auto b = AnalizzaRiga("01-04-22-26-28-370028-02-2024");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->superzahl, 3);
    EXPECT_EQ(a->numeri, b->numeri);
    EXPECT_EQ(a->Data(), b->Data());
    // The key is the first 19 characters, numbers plus bonus, so the trailing 03 leaves it
    // unchanged.
    EXPECT_EQ(a->Chiave(), b->Chiave());
}

TEST(RigaVincente, EveryBadLineIsRefused) {
    // The third row also shows that the bonus may repeat a drawn number: 49 stands in both places.
    struct Caso {
        const char* riga;
        bool valida;
    } casi[] = {
        {"01-05-12-20-33-410716-06-2016", true},
        {"01-05-12-20-33-410016-06-2016", true},   // no bonus
        {"01-05-12-20-33-494931-02-2016", true},   // 31-02: the pattern, not the calendar
        {"01-05-12-20-33-410716-06-201", false},   // short
        {"01-05-12-20-33-410716-06-20161", false}, // 30 characters
        {"01-05-12-20-33-410716-06-2016ab", false},
        {"0a-05-12-20-33-410716-06-2016", false}, // letters
        {"01-05-12-20-33-550716-06-2016", false}, // 55
        {"00-05-12-20-33-410716-06-2016", false}, // 0
        {"01-12-05-20-33-410716-06-2016", false}, // out of order
        {"01-05-05-20-33-410716-06-2016", false}, // repeated
        {"01-05-12-20-33-415016-06-2016", false}, // bonus 50
        {"01 05 12 20 33 410716-06-2016", false}, // no dashes
        {"01-05-12-20-33-410716/06/2016", false},
        {"", false},
    };
    for (const auto& c : casi)
        EXPECT_EQ(AnalizzaRiga(c.riga).has_value(), c.valida) << c.riga;
}

} // namespace
} // namespace numelio
