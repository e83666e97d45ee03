/*
 * Checks the zoom list of the preview: its percentages, the search for an entry by its first
 * characters, and the entry that makes a page fit the window.
 */
#include "print/ZoomAnteprima.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

TEST(ZoomAnteprima, TheList) {
    const auto v = VociListaZoom();
    ASSERT_EQ(v.size(), 49u);
    EXPECT_EQ(v[0], "10 %");
    // Entries go up by 5 from 10 %, so entry 18 is 10 + 18 x 5 = 100.
    EXPECT_EQ(v[18], "100 %");
    EXPECT_EQ(v[48], "250 %");
    EXPECT_EQ(PercentualeVoce(VoceCento), 100);
}

TEST(ZoomAnteprima, SearchExaminesTheFirstEntryLast) {
    const auto v = VociListaZoom();
    // "10" begins both "10 %" and "100 %". Entry 0 is examined last, so 18 wins.
    const struct {
        const char* cercato;
        int atteso;
    } casi[] = {{"10", 18}, {"100 %", 18}, {"10 %", 0}, {"25", 3}, {"3", 4}, {"7", 12}, {"x", -1}};
    for (auto c : casi)
        EXPECT_EQ(CercaVoce(v, c.cercato), c.atteso) << c.cercato;
    EXPECT_EQ(CercaVoce({"Alfa", "BETA"}, "be"), 1);
    EXPECT_EQ(CercaVoce({}, "x"), -1);
}

TEST(ZoomAnteprima, FitHeldToTheList) {
    // The results agree with 20 being taken off the visible size: 170 leaves 150 of 290, about 52
    // %, hence entry 8, 50 %. Results outside the list are held to its first or last entry.
    const struct {
        double stampabile, visibile;
        int atteso;
    } casi[] = {{297, 317, 18}, {297, 20, 0}, {297, 10, 0}, {10, 400, 48}, {290, 170, 8}};
    for (auto c : casi)
        EXPECT_EQ(VoceAdatta(c.stampabile, c.visibile), c.atteso)
            << c.stampabile << " " << c.visibile;
}

} // namespace
