/*
 * Checks the catalogue that maps a slot number to its name in two lists and to the window that
 * edits it. The first test fixes which slots exist, and the others sample names and editors. Name,
 * editor and SlotNelCatalogo must agree on each slot, so adding or removing one means changing the
 * expected ranges and the total together.
 */
#include "conditions/CatalogoCondizioni.h"

#include <gtest/gtest.h>

#include <string>

namespace numelio {
namespace {

TEST(CatalogoCondizioni, OffersTheSlotsThatGroupsHold) {
    int offerti = 0;
    // The loop runs past both ends, so slot 0, the gaps such as 42 to 44, and the slots above 159
    // are checked as not offered: no name and no editor.
    for (int s = 0; s <= 200; ++s) {
        const bool atteso = (s >= 1 && s <= 41) || (s >= 45 && s <= 64) || s == 79 ||
                            (s >= 100 && s <= 141) || (s >= 145 && s <= 159);
        EXPECT_EQ(SlotNelCatalogo(s), atteso) << s;
        EXPECT_EQ(NomeNelCatalogo(s, ElencoCatalogo::Link).empty(), !atteso) << s;
        EXPECT_EQ(EditoreDelCatalogo(s).has_value(), atteso) << s;
        offerti += atteso ? 1 : 0;
    }
    // 41 + 20 + 1 + 42 + 15, the sizes of the five ranges above.
    EXPECT_EQ(offerti, 119);
}

// The two lists may word the same slot differently, as for slots 17 and 35. Leading and trailing
// spaces are part of the name: slot 8 ends with a space in Link and not in Punti. Accented letters
// must have the same encoding here and in the catalogue.
TEST(CatalogoCondizioni, NamesAsTheWindowsWriteThem) {
    struct Caso {
        int slot;
        const char* link;
        const char* punti;
    };
    const Caso casi[] = {
        {1, "Segni Pari", "Segni Pari"},
        {8, "Consecutivi 2  P.n ", "Consecutivi 2  P.n"},
        {17, "Interruz. Dispari", "Interruzioni Dispari"},
        {23, " 1 ) Sequele Pari Dispari", " 1 ) Sequele Pari Dispari"},
        {32, " 10) Sequele Pari Dispari", " 10) Sequele Pari Dispari"},
        {35, "Vortice Bracci diretto", "Bracci diretto"},
        {37, "Vortice Bracci inverso", "Bracci inverso"},
        {60, " 10) Pari Dispari", " 10) Pari Dispari"},
        {62, "Unità Differenti", "Unità Differenti"},
        {79, "Somma Unità+Decine Diff.", "Somma Unità+Decine Diff."},
        {119, " 1° Casella", "1° Casella"},
        {124, " 6° Casella", "6° Casella"},
        {141, "Somma Ambata", "Somma Ambata"},
        {159, "Dist. Tra Numeri 5 6", "Dist. Tra Numeri 5 6"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(std::string(NomeNelCatalogo(c.slot, ElencoCatalogo::Link)), c.link) << c.slot;
        EXPECT_EQ(std::string(NomeNelCatalogo(c.slot, ElencoCatalogo::Punti)), c.punti) << c.slot;
    }
}

// The code has no single rule that derives it from the slot. In these rows ConBuconero takes the
// slot minus one (14 gives 13), CondizSequenze the slot itself, and CondResti gives 1 for slot
// 105. The same code can belong to different windows, so it means something only together with the
// window name.
TEST(CatalogoCondizioni, EditorsAndTheirCodes) {
    struct Caso {
        int slot;
        const char* finestra;
        int codice; // -1: TipoCondizione keeps its value
    };
    const Caso casi[] = {
        {2, "ConBuconero", 1},          {4, "ConBuconero", 3},       {7, "CondizSequenze", 7},
        {11, "CondizSequenze", 11},     {12, "CondizSola", 12},      {14, "ConBuconero", 13},
        {18, "CondizSequenze", 18},     {20, "ConBuconero", 19},     {22, "ConBuconero", 21},
        {30, "SequeleDue", 23},         {35, "ConBuconero", 34},     {37, "ConBuconero", 36},
        {40, "CondizSequenze", 40},     {45, "ConDecPiuUniDiff", -1}, {47, "CondizUguVerticale", 46},
        {49, "CondizSequenze", 49},     {53, "CondizTre", 51},       {62, "ConDecPiuUniDiff", -1},
        {64, "ConBuconero", 63},        {79, "ConDecPiuUniDiff", -1}, {105, "CondResti", 1},
        {108, "DiffTraSomme", 0},       {109, "DiffTraSomme", 1},    {110, "CondizCifree", 1},
        {113, "CondizioneDue", 3},      {116, "CondizioniTre", 2},   {121, "Condizioni3", 3},
        {127, "CondBaricentro", 3},     {130, "CondDecUnita", 2},    {139, "CondizCifre", 1},
        {141, "CondizAmbata", -1},      {159, "Condizioni4", 15},
    };
    for (const Caso& c : casi) {
        const auto e = EditoreDelCatalogo(c.slot);
        // Stops the test on an empty result, since the lines below dereference it.
        ASSERT_TRUE(e) << c.slot;
        EXPECT_EQ(std::string(e->finestra), c.finestra) << c.slot;
        // An absent code becomes -1 for the comparison, which keeps it apart from 0, a real code
        // at slot 108.
        EXPECT_EQ(e->TipoCondizione.value_or(-1), c.codice) << c.slot;
    }
}

} // namespace
} // namespace numelio
