/*
 * Checks that turned text is recorded at the surface's current position with its angle in tenths
 * of a degree, its cell height in whole pixels and its start on a whole pixel. Printing leaves
 * CurrentX where it was, and without a surface it does nothing.
 */
#include "print/ClsRotator.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

TEST(ClsRotator, FontCellHeightAndWholePixels) {
    const struct {
        double dpi;
        int16_t punti;
        int32_t altezzaPx;
    } casi[] = {{600, 12, 100}, {96, 12, 16}, {300, 9, 37}};
    MetrichePasso metriche;
    for (auto c : casi) {
        Superficie s(metriche);
        s.ImpostaFatti(FattiA4(c.dpi));
        s.FontSize = c.punti;
        s.CurrentX = 10;
        s.CurrentY = 0;
        ClsRotator r;
        r.Device(&s);
        r.Angle(90);
        r.PrintText("su");
        const DocumentoStampa& d = s.Documento();
        const ComandoDisegno& k = d.pagine[0].comandi.at(0);
        const StileComando& st = d.stili[k.stile];
        EXPECT_EQ(st.angolo, 900);
        EXPECT_TRUE(d.caratteri[st.carattere].altezzaCella);
        // The height is points x dpi / 72 cut to whole pixels: 9 points at 300 dpi make 37.5, so
        // 37.
        EXPECT_NEAR(d.caratteri[st.carattere].altezzaMm, c.altezzaPx * 25.4 / c.dpi, 1e-4);
        if (c.dpi == 600) {
            EXPECT_NEAR(k.x1, 236 * 25.4 / 600, 1e-4); // 236.2 made whole
        }
        EXPECT_EQ(s.CurrentX, 10);
    }
}

TEST(ClsRotator, NothingWithoutASurface) {
    ClsRotator r;
    r.Device(nullptr);
    r.PrintText("x"); // no surface, nothing to do
    EXPECT_EQ(r.Angle(), 0);
}

} // namespace
