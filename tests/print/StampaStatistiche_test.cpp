// The printout of the sum editor's statistics table: 90 rows a page, its headings, and the
// picture of the distribution chart.

#include "print/EasyPrint.h"
#include "print/StampaStatistiche.h"
#include "support/BancoAnteprima.h"

#include <gtest/gtest.h>

using namespace numelio;
using numelio::test::CopiaPagina;
using numelio::test::PaginaStampata;

namespace {

using Banco = test::BancoAnteprima;

TabellaTesti Righe(int n) {
    TabellaTesti t;
    t.intestazioni = {"Distr.Sistema", "Val.",    "Usciti", "Frequenza",
                      "Ritardo",       "Rit.Max", "Ciclo",  "%Uscit"};
    for (int v = 0; v < n; ++v)
        t.righe.push_back({"0", std::to_string(v), "12", "1,50", "3", "40", "7,25", " 2,10 "});
    return t;
}

// The rows of a page: the texts that begin with the frame's bar.
std::vector<float> YRighe(const PaginaStampata& p) {
    std::vector<float> y;
    for (const auto& t : p.testi)
        if (t.testo.rfind("   |", 0) == 0) y.push_back(t.y);
    return y;
}

TEST(StampaStatistiche, RowLine) {
    const std::vector<std::string> c = {"0",     "17", "12", "1,50", "3", "40", "lunghissimo testo",
                                        " 2,10 "};
    EXPECT_EQ(RigaStampaStatistiche(c), "   |     0            17        12           1,50      "
                                        "    3              40           lunghissim   2,10 |");
    // Missing cells print as blanks: 9 more fields of 10, the gaps between them, cell 7 empty.
    EXPECT_EQ(RigaStampaStatistiche({"5"}), "   |     5" + std::string(90, ' ') + " |");
}

TEST(StampaStatistiche, SumTableFillsFourPages) {
    Banco b;
    StampaStatistiche(b.ep, Righe(281), "0.1.0");
    ASSERT_EQ(b.finestra.pagine.size(), 4u);
    const size_t attese[] = {90, 90, 90, 11};
    for (size_t p = 0; p < 4; ++p)
        EXPECT_EQ(YRighe(b.finestra.pagine[p]).size(), attese[p]) << p;
    EXPECT_NEAR(YRighe(b.finestra.pagine[0]).front(), 17.8, 1e-3);
    EXPECT_NEAR(YRighe(b.finestra.pagine[1]).front(), 15.8, 1e-3);
    EXPECT_NEAR(YRighe(b.finestra.pagine[0])[1], 20.6, 1e-3);
    const auto& prima = b.finestra.pagine[0].testi;
    EXPECT_EQ(prima[0].testo, "ZUV-Pavilorn   Versione: 0.1.0");
    EXPECT_NEAR(prima[0].x, 30, 1e-4);
    EXPECT_NEAR(prima[0].y, 6, 1e-4);
    EXPECT_EQ(prima[1].testo, "   " + std::string(102, '-'));
    EXPECT_EQ(prima[2].testo.rfind("  Distr.Sistema   Val", 0), 0u);
    EXPECT_EQ(prima[0].font.nome, "Courier New");
    EXPECT_NEAR(prima[0].font.altezzaMm, 9 * 25.4 / 72, 1e-4);
    EXPECT_EQ(prima[0].font.peso, 700);
    const auto& seconda = b.finestra.pagine[1].testi;
    EXPECT_EQ(seconda[0].testo, "    " + std::string(101, '-'));
    EXPECT_NEAR(seconda[0].y, 8, 1e-4);
    EXPECT_EQ(seconda[1].testo.rfind("     Distr.Sistema", 0), 0u);
    // The closing rule 4 mm below the last row.
    const auto& ultima = b.finestra.pagine[3].testi;
    EXPECT_EQ(ultima.back().testo, "   " + std::string(102, '-'));
    EXPECT_NEAR(ultima.back().y, 15.8 + 10 * 2.8 + 4, 1e-3);
    EXPECT_EQ(b.stampante.carta, 9);
    EXPECT_EQ(b.stampante.orientamento, 1);
    EXPECT_EQ(b.stampante.qualita, -4);
    EXPECT_EQ(b.stampante.colore, 1);
}

// Every value-set editor prints its own table; the title ends as the window gives it.
TEST(StampaStatistiche, PagesOfEachTable) {
    struct Caso {
        int righe;
        std::vector<size_t> pagine;
    };
    const Caso casi[] = {{44, {44}}, {49, {49}}, {50, {50}}, {71, {71}}, {301, {90, 90, 90, 31}}};
    for (const Caso& c : casi) {
        Banco b;
        StampaStatistiche(b.ep, Righe(c.righe), "0.1.0   Intestato a: Bar Sport");
        ASSERT_EQ(b.finestra.pagine.size(), c.pagine.size()) << c.righe;
        for (size_t p = 0; p < c.pagine.size(); ++p)
            EXPECT_EQ(YRighe(b.finestra.pagine[p]).size(), c.pagine[p]) << c.righe;
        EXPECT_EQ(b.finestra.pagine[0].testi[0].testo,
                  "ZUV-Pavilorn   Versione: 0.1.0   Intestato a: Bar Sport");
    }
}

TEST(StampaStatistiche, AFullLastPageIsFollowedByAHeaderPage) {
    Banco b;
    StampaStatistiche(b.ep, Righe(90), "0.1.0");
    ASSERT_EQ(b.finestra.pagine.size(), 2u);
    const auto& t = b.finestra.pagine[1].testi;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(YRighe(b.finestra.pagine[1]).empty());
    EXPECT_NEAR(t[2].y, 17, 1e-4);
}

TEST(StampaStatistiche, ItalianDate) {
    EXPECT_EQ(DataItalianaEstesa(2024, 3, 5), "martedì 5 marzo  2024");
    EXPECT_EQ(DataItalianaEstesa(2023, 12, 31), "domenica 31 dicembre  2023");
    EXPECT_EQ(DataItalianaEstesa(2024, 2, 30), "");
}

// The window pictures: the chart's at x 20 mm, the developed system's statistics at x -2 mm,
// the win graph at x 30 mm, each 20 mm down under the name at (30, 13) and the date at
// (100, 14), 8 points bold.
TEST(StampaStatistiche, WindowPictures) {
    using Stampa = void (*)(EasyPrint&, const Immagine&, const std::string&, const std::string&);
    const struct {
        Stampa stampa;
        double x;
    } casi[] = {
        {StampaDistribuzioneSegni, 20}, {StampaCondizioniSistema, -2}, {StampaGraficoVincite, 30}};
    for (const auto& c : casi) {
        Banco b;
        Immagine figura;
        figura.larghezza = figura.altezza = 1;
        figura.pixel = {0xFF000000u};
        figura.larghezzaMm = 168.3;
        figura.altezzaMm = 96.3;
        c.stampa(b.ep, figura, "Prova", "martedì 5 marzo  2024");
        ASSERT_EQ(b.finestra.pagine.size(), 1u);
        const PaginaStampata& p = b.finestra.pagine[0];
        ASSERT_EQ(p.testi.size(), 2u);
        EXPECT_EQ(p.testi[0].testo, "Nome Sistema = Prova");
        EXPECT_NEAR(p.testi[0].x, 30, 1e-4);
        EXPECT_NEAR(p.testi[0].y, 13, 1e-4);
        EXPECT_EQ(p.testi[1].testo, "martedì 5 marzo  2024");
        EXPECT_NEAR(p.testi[1].x, 100, 1e-4);
        EXPECT_NEAR(p.testi[1].y, 14, 1e-4);
        EXPECT_NEAR(p.testi[0].font.altezzaMm, 8 * 25.4 / 72, 1e-4);
        const ComandoDisegno& k = p.comandi.back();
        EXPECT_EQ(k.tipo, TipoComando::Immagine);
        EXPECT_NEAR(k.x1, c.x, 1e-4);
        EXPECT_NEAR(k.y1, 20, 1e-4);
        EXPECT_NEAR(k.x2, c.x + 168.3, 1e-3);
        EXPECT_NEAR(k.y2, 20 + 96.3, 1e-3);
    }
}

// A picture wider or taller than the page from its corner is scaled down to the page less a
// 10 mm margin, its proportions kept; one that fits keeps its size (above).
TEST(StampaStatistiche, AWindowPictureLargerThanThePageFitsIt) {
    using Stampa = void (*)(EasyPrint&, const Immagine&, const std::string&, const std::string&);
    const struct {
        Stampa stampa;
        double x, larghezza, altezza; // the picture's corner and its size on the screen, mm
        double attesaL, attesaA;      // its size on the page
    } casi[] = {
        // 284 mm wide at x -2: 202 mm are left before the margin.
        {StampaCondizioniSistema, -2, 284, 142, 202, 101},
        // 200 mm wide at x 20: 180 mm left.
        {StampaDistribuzioneSegni, 20, 200, 100, 180, 90},
        // Too tall: 267 mm are left below y 20.
        {StampaCondizioniSistema, -2, 100, 534, 50, 267},
    };
    for (const auto& c : casi) {
        Banco b;
        Immagine figura;
        figura.larghezza = figura.altezza = 1;
        figura.pixel = {0xFF000000u};
        figura.larghezzaMm = c.larghezza;
        figura.altezzaMm = c.altezza;
        c.stampa(b.ep, figura, "Prova", "martedì 5 marzo  2024");
        ASSERT_EQ(b.finestra.pagine.size(), 1u);
        const ComandoDisegno& k = b.finestra.pagine[0].comandi.back();
        EXPECT_EQ(k.tipo, TipoComando::Immagine);
        EXPECT_NEAR(k.x1, c.x, 1e-4);
        EXPECT_NEAR(k.y1, 20, 1e-4);
        EXPECT_NEAR(k.x2 - k.x1, c.attesaL, 1e-3) << c.larghezza;
        EXPECT_NEAR(k.y2 - k.y1, c.attesaA, 1e-3) << c.altezza;
    }
}

} // namespace
