/*
 * Feeds row codes to EditoreDellaRiga and compares the window, the condition type and the levels
 * flag it returns. The expected answers sit in one local table walked by a single loop, so a new
 * code needs only a new entry there. A second loop asks for codes that must give no editor at all.
 */
#include "analysis/EditoriRapporto.h"

#include "common/NomiFinestre.h"

#include <gtest/gtest.h>

using namespace numelio;

TEST(EditoreDellaRiga, WindowAndOpeningCodeByRowCode) {
    namespace N = NomiFinestre;
    struct Caso {
        int codice;
        std::string_view finestra;
        // Empty where the editor carries no type, as for 141. That differs from 0, which is a type
        // in its own right (code 108).
        std::optional<int32_t> tipo;
    };
    const Caso casi[] = {
        {1, N::ConBuconero, 1},          {2, N::ConBuconero, 1},
        {4, N::ConBuconero, 3},          {7, N::CondizSequenze, 7},
        {11, N::CondizSequenze, 11},     {12, N::CondizSola, 12},
        {14, N::ConBuconero, 13},        {17, N::CondizSequenze, 17},
        {20, N::ConBuconero, 19},        {22, N::ConBuconero, 21},
        {30, N::SequeleDue, 30},         {35, N::ConBuconero, 34},
        {37, N::ConBuconero, 36},        {41, N::CondizSequenze, 41},
        {45, N::ConDecPiuUniDiff, {}},   {62, N::ConDecPiuUniDiff, {}},
        {79, N::ConDecPiuUniDiff, {}},   {47, N::CondizUguVerticale, 46},
        {49, N::CondizSequenze, 49},     {57, N::CondizTre, 51},
        {64, N::ConBuconero, 63},        {95, N::CondizCifrePerCasella, 88},
        {104, N::CondResti, 1},          {108, N::DiffTraSomme, 0},
        {109, N::DiffTraSomme, 1},       {110, N::CondizCifree, 110},
        {111, N::CondizioneDue, 1},      {114, N::CondizioneDue, 4},
        {116, N::CondizioniTre, 2},      {124, N::Condizioni3, 6},
        {126, N::CondBaricentro, 2},     {128, N::CondDecUnita, 0},
        {130, N::CondDecUnita, 2},       {136, N::CondizCifre, 1},
        {141, N::livellazione, {}},      {142, N::Links, {}},
        {143, N::LinksPunti, {}},        {144, N::CondizAmbata, {}},
        {145, N::Condizioni4, 1},        {159, N::Condizioni4, 15},
        {241, N::ColAndOr, 1},           {242, N::CondizAmbo, {}},
        {246, N::PicchettoSomma, {}},    {250, N::ColonneFiltro, 1},
    };
    for (const Caso& c : casi) {
        const auto e = EditoreDellaRiga(c.codice);
        // ASSERT, not EXPECT: the checks after it dereference e, which is empty for a code without
        // an editor.
        ASSERT_TRUE(e) << c.codice;
        EXPECT_EQ(e->finestra, c.finestra) << c.codice;
        EXPECT_EQ(e->TipoCondizione, c.tipo) << c.codice;
        EXPECT_EQ(e->livelli, c.codice == 141) << c.codice;
    }
    // Holes matter as much as the ends: 42 to 44 lie between 41 and 45, which both have editors.
    for (int nessuno : {0, 42, 43, 44, 65, 78, 80, 87, 100000, 160, 240, 243, 251, -1})
        EXPECT_FALSE(EditoreDellaRiga(nessuno)) << nessuno;
}
