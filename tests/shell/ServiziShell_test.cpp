/*
 * Covers small shell services that need no window: the stored background path, the tile count, the
 * window places, the fixed texts and the anchors of the help page. The background tests go through
 * a temporary folder, while the window places live in the program state, one flat array of
 * coordinates. The help test reads the page from the source tree, so it needs the build to define
 * that directory.
 */
#include "common/StatoProgramma.h"
#include "shell/ComandiPrincipali.h"
#include "shell/PosizioniFinestre.h"
#include "shell/Predefiniti.h"
#include "shell/Sfondo.h"
#include "support/CartellaTemporanea.h"

#include <fstream>
#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(Sfondo, PathRoundTripsWithACommaAndEmptyMeansNone) {
    test::CartellaTemporanea dir;
    CartellaProgramma c(dir.Percorso());
    EXPECT_EQ(LeggiSfondo(c), "");
    ASSERT_TRUE(ScriviSfondo(c, "/home/io/foto, mare.png"));
    EXPECT_EQ(LeggiSfondo(c), "/home/io/foto, mare.png");
    ASSERT_TRUE(ScriviSfondo(c, ""));
    EXPECT_EQ(dir.Leggi("vosk/foto.txt"), "\r\n");
    EXPECT_EQ(LeggiSfondo(c), "");
}

TEST(Sfondo, Tiles) {
    // Partly covered tiles count: 1920/100 rounds up to 20 and 1080/100 to 11. A picture without
    // width gives 0 instead of a division by zero.
    EXPECT_EQ(TessereSfondo(100, 100, 1920, 1080), 20 * 11);
    EXPECT_EQ(TessereSfondo(4000, 3000, 1920, 1080), 1);
    EXPECT_EQ(TessereSfondo(0, 100, 1920, 1080), 0);
}

TEST(PosizioniFinestre, StoredPlaceOnlyWhileOnTheScreen) {
    StatoProgramma s;
    // A window uses two neighbouring entries, here 5 for the horizontal and 6 for the vertical
    // place.
    s.CoordinateFinestre.assign(121, 0);
    const double w = 1920 * 15, h = 1080 * 15;
    auto p = PosizioneSalvata(s, 5, w, h);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (std::pair<int32_t, int32_t>{0, 0}));
    // 27300 is still inside the width of 28800, yet it is refused: a place too near the edge
    // counts as off the screen.
    s.CoordinateFinestre[5] = int32_t(w - 1500);
    EXPECT_FALSE(PosizioneSalvata(s, 5, w, h));
    SalvaPosizione(s, 5, 1200.4, 600, w, h);
    EXPECT_EQ(s.CoordinateFinestre[5], 1200);
    EXPECT_EQ(s.CoordinateFinestre[6], 600);
    SalvaPosizione(s, 5, 100, h - 2000, w, h); // off the screen: left as it was
    EXPECT_EQ(s.CoordinateFinestre[5], 1200);
}

TEST(Predefiniti, VersionAndAddresses) {
    // The About box shows the same version as the update check: the project's.
    EXPECT_EQ(TestoVersione(), std::string("Versione ") + NUMELIO_VERSIONE_PROGETTO);
    EXPECT_EQ(PaginaAggiornamento("https://a.example/"), "https://a.example/aggiornamento.html");
    EXPECT_EQ(SuonoFineCalcoloFile(1), "suoni/notify.wav");
    EXPECT_EQ(SuonoFineCalcoloFile(0), "suoni/ding.wav");
}

} // namespace
} // namespace numelio

namespace numelio {
namespace {

TEST(Aiuto, EveryMainTopicHasItsAnchor) {
    std::ifstream f(std::string(NUMELIO_SOURCE_DIR) + "/data/help/numelio.html");
    const std::string html((std::istreambuf_iterator<char>(f)), {});
    ASSERT_FALSE(html.empty());
    std::vector<std::string> argomenti = {"ZUVNumelio",        "Bar",    "Pronostico",
                                          "CondizioniInGioco", "Avviso", "Forum"};
    // The menu entries are added from the program's own table, so a new entry without an anchor in
    // the page fails here.
    for (const auto& m : MenuDellaFinestra())
        argomenti.emplace_back(m.nome);
    for (const auto& a : argomenti)
        EXPECT_NE(html.find("id=\"" + a + "\""), std::string::npos) << a;
}

} // namespace
} // namespace numelio
