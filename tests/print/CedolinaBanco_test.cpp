// The shop system's coupon on both layouts.

#include "print/CedolinaBanco.h"
#include "support/PaginaSchedina.h"

#include <gtest/gtest.h>

using namespace numelio;
using test::BancoSchedina;
using test::Scritta;
using test::Trova;

namespace {

// Prints the shop coupon on a test page and reads back its texts, positions and frames for both
// values of TipoSchedina. Dati builds one small system that the tests vary by type, shares or
// fixed numbers. Its two start positions differ, 2000 and 1000, so exchanging them would show:
// type 0 adds the 2000 to y, while type 1 adds it to x and the 1000 to y.
DatiCedolinaBanco Dati(int32_t tipo, int32_t quote) {
    DatiCedolinaBanco d;
    d.NumColonne = 10;
    d.PosizioneOrizzontale = 2000;
    d.PosizioneVerticale = 1000;
    d.DescrizioneSistema = "Ridotto Gar. di 1 '3' con 3 N°";
    d.QuantiNumeri = 8;
    d.QuantiFissi = 2;
    for (int n = 1; n <= 8; ++n)
        d.TabellaAppoggio[n] = 1;
    d.TabellaAppoggio[3] = d.TabellaAppoggio[17] = 2;
    d.TipoSchedina = tipo;
    d.PrezzoColonna = Currency::DaIntero(1);
    d.Quote = quote;
    d.ProgressivoSistemi = 16;
    d.versione = {0, 1, 0};
    return d;
}

TEST(CedolinaBanco, OnePlayerShowsTheCostAlone) {
    BancoSchedina b;
    // The call also returns the cost as text, without the euro sign: 10 columns at 1 each give
    // 10,00.
    EXPECT_EQ(StampaCedolinaBanco(b.p, Dati(0, 1)), "10,00");
    const auto s = test::Scritte(b.p, 0);
    EXPECT_FALSE(Trova(s, "------- ="));
    EXPECT_EQ(Scritta(s, "€ 10,00").x, 550);
    EXPECT_EQ(Scritta(s, "€ 10,00").y, 2000 + 3500);
    // The printed number is one above the counter: ProgressivoSistemi is 16 and the name reads
    // N17.
    EXPECT_EQ(Scritta(s, "Nome Sistema = N17").y, 2000 + 7750);
    // Entries of TabellaAppoggio set to 2 are listed as fixed, here 3 and 17, each followed by a
    // comma.
    EXPECT_EQ(Scritta(s, "Numeri Fissi    = 3,17,").x, 900);
    EXPECT_EQ(Scritta(s, "Colonne           = 10").x, 900); // the plain form here
    EXPECT_EQ(Scritta(s, " 1  2  3 ").x, 450);
    EXPECT_EQ(Scritta(s, " -- -- --").y, 2000 + 100 + 400); // 11 to 20: none in the system
    EXPECT_EQ(test::Figure(b.p, 0).size(), 6u);
    EXPECT_EQ(b.p.Pages(), 1); // no page of its own
    // The font the coupon leaves set on the page, which whatever is printed next starts from.
    EXPECT_EQ(b.p.FontName(), "Courier New");
    EXPECT_EQ(b.p.FontSize(), 14);
    EXPECT_TRUE(b.p.FontBold());
    EXPECT_EQ(b.p.FontAngle(), 0);
}

TEST(CedolinaBanco, SharedSystemsShowTheShare) {
    BancoSchedina b;
    StampaCedolinaBanco(b.p, Dati(1, 3));
    const auto s = test::Scritte(b.p, 0);
    // The cost divided among the players: 10,00 / 3 is shown as 3,33, beside a fraction line and
    // the number of shares.
    ASSERT_TRUE(Trova(s, "3,33"));
    EXPECT_EQ(Scritta(s, "3,33").x, 2000 + 4200);
    EXPECT_EQ(Scritta(s, "3,33").angolo, 900);
    EXPECT_EQ(Scritta(s, "------- =").x, 2000 + 5040);
    EXPECT_EQ(Scritta(s, "3").x, 2000 + 5420); // the denominator
    EXPECT_EQ(Scritta(s, "€ 10,00").y, 1000 + 2500);
    EXPECT_EQ(Scritta(s, "Colonne           =  10").x, 2000 + 7550);
    EXPECT_EQ(Scritta(s, "Nome Sistema = N17").x, 2000 + 8250);
    EXPECT_EQ(Scritta(s, "Tel. ").x, 2000 + 10200);
    EXPECT_EQ(Scritta(s, " 1  2  3 ").x, 2000 + 100);
    const auto cornice = test::Figure(b.p, 0);
    ASSERT_EQ(cornice.size(), 6u);
    EXPECT_EQ(cornice[0].x1, 2000 - 60);
    EXPECT_EQ(cornice[0].y1, 1000 - 320);

    // A share of more than five characters moves (rotated) or shrinks (horizontal).
    DatiCedolinaBanco d = Dati(1, 2);
    // 2469 / 2 = 1234,50 has seven characters, so it takes the path for long shares: on type 1 it
    // stands at 4550 and not at 4200.
    d.NumColonne = 2469;
    BancoSchedina r;
    StampaCedolinaBanco(r.p, d);
    EXPECT_EQ(Scritta(test::Scritte(r.p, 0), "1234,50").x, 2000 + 4550);
    d.TipoSchedina = 0;
    BancoSchedina o;
    StampaCedolinaBanco(o.p, d);
    EXPECT_EQ(Scritta(test::Scritte(o.p, 0), "1234,50").y, 2000 + 4300);
}

TEST(CedolinaBanco, NoFixedNumbersTheNameTakesTheirPlace) {
    DatiCedolinaBanco d = Dati(1, 1);
    // QuantiFissi stays at 2, so the missing line shows that the table decides and not the count.
    // The name then moves from 8250 to 7900.
    d.TabellaAppoggio[3] = d.TabellaAppoggio[17] = 1;
    BancoSchedina b;
    StampaCedolinaBanco(b.p, d);
    const auto s = test::Scritte(b.p, 0);
    EXPECT_FALSE(Trova(s, "Numeri Fissi"));
    EXPECT_EQ(Scritta(s, "Nome Sistema = N17").x, 2000 + 7900);
}

} // namespace
