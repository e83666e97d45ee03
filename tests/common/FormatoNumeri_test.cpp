/*
 * Compares number formatting with literal texts, since these strings end up in files and on
 * screen. The Str family writes a point and a sign place, the Italian forms use a comma with
 * points between thousands, and Val reads a number back from the front of a text.
 */
#include "common/FormatoNumeri.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(FormatoNumeri, StrForms) {
    // A blank stands where a minus would, and a zero before the point is dropped. As a single, 1e7
    // goes to exponent form, while the double 123456789 stays plain.
    struct Caso {
        std::string ottenuto, atteso;
    } casi[] = {
        {Str(12), " 12"},           {Str(-12), "-12"},          {Str(0), " 0"},
        {StrSingolo(0.5f), " .5"},  {StrSingolo(-0.5f), "-.5"}, {StrSingolo(100.f), " 100"},
        {StrSingolo(1.25f), " 1.25"}, {StrSingolo(1e7f), " 1E+07"},
        {StrSingolo(0.1f), " .1"},  {StrDoppio(0.1), " .1"},    {StrDoppio(1.5e-5), " 1.5E-05"},
        {StrDoppio(0.0001), " .0001"}, {StrDoppio(123456789.0), " 123456789"},
        {StrDoppio(1e15), " 1E+15"}, {StrValuta(Currency::DaGrezzo(-12345)), "-1.2345"},
    };
    for (const auto& c : casi) EXPECT_EQ(c.ottenuto, c.atteso);
}

TEST(FormatoNumeri, ItalianDisplayForms) {
    EXPECT_EQ(FormatoItaliano(6991908.0, 2), "6.991.908,00");
    EXPECT_EQ(FormatoItaliano(0.994, 2), "0,99");
    EXPECT_EQ(FormatoItaliano(0.333, 2, true, false), ",33");
    EXPECT_EQ(FormatoItaliano(2.665, 2), "2,67");
    EXPECT_EQ(FormatoItaliano(-1234.5, 1), "-1.234,5");
    // Rounding carries into a new thousands group, so grouping has to follow rounding.
    EXPECT_EQ(FormatoItaliano(999.995, 2), "1.000,00");
    EXPECT_EQ(FormatoPunto(5, 2), "5.00");
    // A value that rounds to zero loses its minus.
    EXPECT_EQ(FormatoPunto(-0.001, 2), "0.00");
    EXPECT_EQ(RaggruppaMigliaia("1234567"), "1.234.567");
    EXPECT_EQ(RaggruppaMigliaia("-123"), "-123");
}

TEST(FormatoNumeri, PicturesOfZeros) {
    struct Caso {
        double x;
        int interi, decimali;
        const char* atteso;
    };
    // The count of integer digits is a minimum: 100 with two places stays "100,000", and 99.9996
    // grows to three digits by rounding.
    const Caso casi[] = {
        {5.25, 2, 3, "05,250"},     {100, 2, 3, "100,000"},    {0, 2, 3, "00,000"},
        {33.33333, 2, 3, "33,333"}, {12.5, 3, 2, "012,50"},     {100, 3, 2, "100,00"},
        {5.5, 3, 4, "005,5000"},    {0.0125, 2, 3, "00,013"}, // halfway: away from zero
        {2.0005, 2, 3, "02,001"},   {99.9996, 2, 3, "100,000"}, {7, 2, 0, "07"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FormatoZeri(c.x, c.interi, c.decimali), c.atteso) << c.x;
}

TEST(FormatoNumeri, ValStopsAtTheFirstCharacterThatDoesNotFit) {
    EXPECT_EQ(Val(" 12abc"), 12);
    EXPECT_EQ(Val("-.5"), -0.5);
    EXPECT_EQ(Val(""), 0);
    EXPECT_EQ(Val("x1"), 0);
    EXPECT_EQ(Val("1.5E+02"), 150);
    // An E without digits is not part of the number, so 7 remains.
    EXPECT_EQ(Val("7E"), 7);
}

} // namespace
} // namespace numelio
