// The coupon of the slip window and the pieces the three coupons share.

#include "print/Cedolina.h"
#include "print/CedolinaCruciverba.h"
#include "support/PaginaSchedina.h"

#include <gtest/gtest.h>

using namespace numelio;
using test::BancoSchedina;
using test::Scritta;
using test::Trova;

namespace {

// The share is the cost divided by the number of shares, cut and not rounded: 20 columns at 1,00
// among 3 make 6,666, shown as "6,66". Amounts below one have no leading zero, so 2 columns at
// 0,50 among 3 give ",33". One share, no columns or a zero price give an empty text.
TEST(Cedolina, TheShareIsCutToTwoDecimals) {
    struct Caso {
        int64_t colonne;
        int64_t prezzo; // ten-thousandths
        int32_t quote;
        const char* quota;
    };
    const Caso casi[] = {
        {10, 10000, 3, "3,33"},  {20, 10000, 3, "6,66"},
        {25, 10000, 2, "12,50"}, {8, 10000, 2, "4,00"},
        {2, 5000, 3, ",33"},     {15, 10000, 3, "5,00"},
        {5, 10000, 2, "2,50"},   {2469, 10000, 2, "1234,50"},
        {10, 10000, 1, ""},      {0, 10000, 3, ""},
        {10, 0, 3, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoQuotaCedolina(c.colonne, Currency::DaGrezzo(c.prezzo), c.quote), c.quota)
            << c.colonne << " " << c.quote;
}

TEST(Cedolina, FixedListGridAndHeader) {
    std::array<int32_t, 91> segni{};
    // A 2 marks a fixed number and a 1 a plain one, so the list of fixed numbers holds just 3 and
    // 17. Its trailing comma is part of the expected text.
    segni[3] = segni[17] = 2;
    segni[5] = segni[12] = segni[49] = 1;
    EXPECT_EQ(ListaFissi(segni, 49), "3,17,");
    const auto righe = RigheNumeri(segni, 49, " -");
    // A row is ten cells of three characters, so number n of the first row starts at 3 x (n - 1).
    // The two-character filler " -" is padded to the cell width; without that the columns would
    // drift apart.
    EXPECT_EQ(righe[0], " - " + std::string(" - ") + " 3 " + " - " + " 5 " + " - " + " - " + " - " +
                            " - " + " - ");
    EXPECT_EQ(righe[1].substr(3, 3), " 12");
    EXPECT_EQ(righe[4].size(), 27u); // 41 to 49
    // With 49 as the highest number the last row has nine cells, and 49 starts at 8 x 3 = 24.
    EXPECT_EQ(righe[4].substr(24), " 49");
    EXPECT_EQ(RigheNumeri(segni, 49, " --")[0].substr(0, 3), " --");

    Intestazione i;
    i.Tipo = 2;
    i.Nome = "Da Gino";
    i.Via = "Roma 1";
    i.Citta = "Pisa";
    i.Telefono = "050 1";
    EXPECT_EQ(RigheIntestazione(i, {1, 2, 3}),
              (std::array<std::string, 6>{"ZUV-Pavilorn 1.2.3", "Bar di:", "Da Gino", "Via: Roma 1",
                                          "Pisa", "Tel. 050 1"}));
    // Tipo picks the second heading line: 0 leaves it blank, 2 gives "Bar di:" and 5 takes the
    // free text in Altro. The blank line keeps its place, so the lines below do not move.
    i.Tipo = 0;
    EXPECT_EQ(RigheIntestazione(i, {1, 2, 3})[1], "");
    i.Tipo = 5;
    i.Altro = "Circolo:";
    EXPECT_EQ(RigheIntestazione(i, {1, 2, 3})[1], "Circolo:");
}

// The common starting coupon: 10 columns at 1,00 cost "10,00". Tests change single fields of the
// copy they get.
DatiCedolina Dati(int32_t tipo, int32_t quote) {
    DatiCedolina d;
    d.ModoStampa = 1;
    d.TipoSchedina = tipo;
    // The two positions differ on purpose: the built-in coupon takes its y from the horizontal one
    // and the universal coupon its x, so swapped axes would show in the expected numbers.
    d.PosizioneVerticale = 1000;
    d.PosizioneOrizzontale = 2000;
    for (int n = 1; n <= 10; ++n)
        d.NumeriPronostico[n] = 1;
    // 3 was already chosen and only turns fixed, while 17 is new. That makes 11 numbers with 2
    // fixed, the counts the coupon prints.
    d.NumeriPronostico[3] = d.NumeriPronostico[17] = 2;
    d.ColonneInMemoria = 10;
    d.PrezzoColonna = Currency::DaIntero(1);
    d.QuoteSistema = quote;
    d.TipoSistema = "Sistema Integrale";
    d.NomeSistema = "estate";
    d.versione = {0, 1, 0};
    return d;
}

TEST(Cedolina, OnlyTheModeWithCouponDrawsAPage) {
    for (int32_t modo : {0, 2}) {
        BancoSchedina b;
        DatiCedolina d = Dati(0, 1);
        d.ModoStampa = modo;
        // The cost text comes back in the modes without a coupon too, though nothing is recorded
        // and no page is added.
        EXPECT_EQ(DisegnaCedolina(b.p, d), "10,00");
        EXPECT_EQ(b.p.Pages(), 1);
        EXPECT_TRUE(b.p.Documento().pagine[0].comandi.empty());
    }
    BancoSchedina b;
    DisegnaCedolina(b.p, Dati(0, 1));
    EXPECT_EQ(b.p.Pages(), 2); // the first slip starts on page 2
    // Whatever fonts and angles the coupon used, it must leave this state behind, because the
    // slips are drawn next on the same surface.
    EXPECT_EQ(b.p.FontName(), "Courier New");
    EXPECT_EQ(b.p.FontSize(), 14);
    EXPECT_EQ(b.p.FontAngle(), 0);

    BancoSchedina f;
    DatiCedolina d = Dati(0, 1);
    // With the stop already set the page break after the coupon is left out, so no empty second
    // page remains.
    d.fermata = true;
    DisegnaCedolina(f.p, d);
    EXPECT_EQ(f.p.Pages(), 1);
}

TEST(Cedolina, BuiltInCouponWithoutSharesIsMeasuredFrom800) {
    for (int32_t quote : {1, 3}) {
        BancoSchedina b;
        DisegnaCedolina(b.p, Dati(0, quote));
        const auto s = test::Scritte(b.p, 0);
        const int base = quote == 1 ? 800 : 1000; // PV 1000 is used with shares only
        ASSERT_TRUE(Trova(s, "Sistema Integrale"));
        // Across, positions count from base: 800 with one share, or the vertical position 1000
        // with several. Down, they count from the horizontal position, 2000, in both cases.
        EXPECT_EQ(Scritta(s, "Sistema Integrale").x, base + 100);
        EXPECT_EQ(Scritta(s, "Sistema Integrale").y, 2000 + 6250);
        EXPECT_EQ(Scritta(s, " 11 Numeri Con 2 Fisse").x, base);
        EXPECT_EQ(Scritta(s, "Numeri Fissi    = 3,17,").y, 2000 + 7400);
        EXPECT_EQ(Scritta(s, "Nome Sistema = estate").y, 2000 + 7750);
        EXPECT_EQ(Scritta(s, "ZUV-Pavilorn 0.1.0").x, base + 500);
        // The six heading lines start at 8300 and are 300 apart. The telephone is the sixth, five
        // steps down, and its label is drawn even when no number is given.
        EXPECT_EQ(Scritta(s, "Tel. ").y, 2000 + 8300 + 5 * 300);
        ASSERT_TRUE(Trova(s, " 1  2  3 "));
        // The number grid starts 350 to the left of base, so at 450 without shares and at 650 with
        // them.
        EXPECT_EQ(Scritta(s, " 1  2  3 ").x, base - 350);
        EXPECT_EQ(Scritta(s, " 1  2  3 ").font, "Courier New");
        EXPECT_EQ(Scritta(s, " 1  2  3 ").peso, 700);
        const auto cornice = test::Figure(b.p, 0);
        ASSERT_EQ(cornice.size(), 6u);
        EXPECT_EQ(cornice[0].x1, base - 250);
        EXPECT_EQ(cornice[0].y2, 2000 + 3750);
        EXPECT_FALSE(cornice[0].pieno);
        if (quote == 3) {
            // 10,00 among three shares is 3,33 after the cut. The share and the full cost are
            // placed from the vertical position, in a different font from the grid.
            EXPECT_EQ(Scritta(s, "3,33").font, "Times New Roman");
            EXPECT_EQ(Scritta(s, "3,33").x, 1000 + 1500);
            EXPECT_EQ(Scritta(s, "€ 10,00").x, 1000 + 3500);
            EXPECT_TRUE(Trova(s, "----- ="));
        } else {
            // "€ 10,00" has seven characters.
            EXPECT_EQ(Scritta(s, "€ 10,00").x, 550);
            EXPECT_EQ(Scritta(s, "€ 10,00").y, 2000 + 3500);
        }
    }
}

TEST(Cedolina, UniversalCouponIsTurned) {
    BancoSchedina b;
    DatiCedolina d = Dati(1, 1);
    // Clears the numbers 1 to 90 set by Dati, so that 4 is the only choice left. With no fixed
    // number the "Numeri Fissi" line must be missing altogether.
    for (int n = 1; n <= 91 - 1; ++n)
        d.NumeriPronostico[n] = 0;
    d.NumeriPronostico[4] = 1;
    DisegnaCedolina(b.p, d);
    const auto s = test::Scritte(b.p, 0);
    // x from the horizontal position (2000), y from the vertical one (1000).
    EXPECT_EQ(Scritta(s, "Sistema Integrale").x, 2000 + 6450);
    // The vertical position 1000 counts here even with a single share, unlike on the built-in
    // coupon, which falls back to 800.
    EXPECT_EQ(Scritta(s, "Sistema Integrale").y, 1000 + 6800);
    // Angles are in tenths of a degree, so 900 is a quarter turn.
    EXPECT_EQ(Scritta(s, "Sistema Integrale").angolo, 900);
    EXPECT_FALSE(Trova(s, "Numeri Fissi"));
    EXPECT_EQ(Scritta(s, "Nome Sistema = estate").x, 2000 + 7700);
    EXPECT_EQ(Scritta(s, " -  -  -  4 ").x, 2000 + 2300);
    EXPECT_EQ(Scritta(s, "€ 10,00").x, 2000 + 300);
    EXPECT_EQ(Scritta(s, "€ 10,00").y, 1000 + 6750);
    const auto cornice = test::Figure(b.p, 0);
    ASSERT_EQ(cornice.size(), 6u);
    EXPECT_EQ(cornice[5].x1, 2000 + 2140 - 25);
    EXPECT_EQ(cornice[5].y2, 1000 + 6700 + 25);
}

// Six or seven characters are drawn at 72 points with a different x for each length; eight drop to
// 48 points. The length must count characters, not bytes: the euro sign takes three bytes in
// UTF-8, so "€ 5,00" would count as 8 and get the small size.
TEST(Cedolina, CostTextsTakeTheirSizeByLength) {
    struct Caso {
        int64_t colonne;
        const char* costo;
        float punti;
        int x;
    };
    // "€ 5,00" 6 characters, "€ 12,00" 7, "€ 123,00" 8.
    const Caso casi[] = {
        {5, "€ 5,00", 72, 1050}, {12, "€ 12,00", 72, 550}, {123, "€ 123,00", 48, 800}};
    for (const Caso& c : casi) {
        BancoSchedina b;
        DatiCedolina d = Dati(0, 1);
        d.ColonneInMemoria = c.colonne;
        DisegnaCedolina(b.p, d);
        const auto scritte = test::Scritte(b.p, 0);
        const auto* t = Trova(scritte, c.costo);
        ASSERT_TRUE(t) << c.costo;
        EXPECT_EQ(t->x, c.x);
        // Points become millimetres at 25.4 / 72, so 72 points are 25.4 mm and 48 points about
        // 16.9 mm.
        EXPECT_NEAR(t->altezzaMm, c.punti * 25.4 / 72, 0.2);
    }
}

TEST(Cedolina, TheCrosswordBranchTakesThePlaceOfTheSystemCoupon) {
    BancoSchedina b;
    DatiCruciverba k;
    k.DimensioneOrizzontale = k.DimensioneVerticale = 7;
    k.NomeCruciverba = "croce";
    DatiCedolina d = Dati(0, 1);
    // The coupon data hold only a pointer, so k has to outlive the drawing call.
    d.cruciverba = &k;
    DisegnaCedolina(b.p, d);
    const auto s = test::Scritte(b.p, 0);
    EXPECT_TRUE(Trova(s, "Cruciverba  7x7"));
    EXPECT_FALSE(Trova(s, "Sistema Integrale"));
    EXPECT_EQ(b.p.Pages(), 2);
}

} // namespace
