/*
 * Checks that CicloModifica detects and undoes edits only in the table parts it is given. The
 * tests write straight to the tables after building it, so it must work against the state found at
 * construction.
 */
#include "conditions/CicloModifica.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(CicloModifica, ThePartsOfAWindowAndNothingElse) {
    TabelleCondizioni t;
    // Set before ciclo is built, so 2 and 4 are the baseline; being nonzero, they tell a restore
    // from a reset to zero.
    t.LivelloMax[3] = 2;
    t.ErroriTotaliMax = 4;
    CicloModifica ciclo(t, {ParteTabelle::Livelli, ParteTabelle::Link});
    EXPECT_FALSE(ciclo.Modificato());
    // An editor opened from the window changes a table of another part: kept on "Annulla".
    t.ValoriSomma[1][100] = 1;
    EXPECT_FALSE(ciclo.Modificato());
    // A common total alone is a change.
    t.ErroriTotaliMax = 5;
    EXPECT_TRUE(ciclo.Modificato());
    t.LivelloMax[3] = 1;
    t.PosizioneLink[2][7] = 7;
    ciclo.Ripristina();
    EXPECT_EQ(t.LivelloMax[3], 2);
    EXPECT_EQ(t.ErroriTotaliMax, 4);
    EXPECT_EQ(t.PosizioneLink[2][7], 0);
    EXPECT_EQ(t.ValoriSomma[1][100], 1);
    EXPECT_FALSE(ciclo.Modificato());

    EXPECT_FALSE(ciclo.SviluppoEseguito());
    ciclo.SegnaSviluppo();
    EXPECT_TRUE(ciclo.SviluppoEseguito());
}

TEST(CicloModifica, WeightedSumsWithTheirActivation) {
    TabelleCondizioni t;
    CicloModifica ciclo(t, {ParteTabelle::Picchetto, ParteTabelle::Pesi});
    t.AttivazioneCondiz[143] = 1;
    EXPECT_TRUE(ciclo.Modificato());
    // Back at its starting value, slot 143 no longer counts: Modificato compares values and does
    // not remember that a write happened.
    t.AttivazioneCondiz[143] = 0;
    t.AttivazioneCondiz[111] = 1; // not the window's
    EXPECT_FALSE(ciclo.Modificato());
    t.PesiNumeri[4][9] = 100;
    t.NumFiltriPicchetto = 3;
    ciclo.Ripristina();
    EXPECT_EQ(t.PesiNumeri[4][9], 0);
    EXPECT_EQ(t.NumFiltriPicchetto, 0);
    EXPECT_EQ(t.AttivazioneCondiz[111], 1);
}

} // namespace
} // namespace numelio
