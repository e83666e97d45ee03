/*
 * Checks that a folder of MIDI files becomes a list of lower-case names, that such a name leads
 * back to its file, and that volume steps stay within their bounds.
 */
#include "forecast/ListaMidi.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(ListaMidi, ListsMidiFilesInLowerCase) {
    test::CartellaTemporanea c;
    c.Scrivi("midi/Valzer.MID", "x");
    c.Scrivi("midi/notturno.mid", "x");
    c.Scrivi("midi/leggimi.txt", "x");
    const ListaMidi l = CaricaListaMidi(c / "midi");
    EXPECT_EQ(l.NumeroFileMidi, 3); // other extensions count but get no row
    EXPECT_EQ(l.Nomi, (std::vector<std::string>{"notturno", "valzer"}));
    // The list drops case and extension, so the path must come from the file's real spelling.
    EXPECT_EQ(PercorsoMidi(c / "midi", "valzer").filename(), "Valzer.MID");
    EXPECT_EQ(PercorsoMidi(c / "midi", "notturno").filename(), "notturno.mid");
}

TEST(ListaMidi, AMissingFolderGivesAnEmptyList) {
    test::CartellaTemporanea c;
    const ListaMidi l = CaricaListaMidi(c / "midi");
    EXPECT_EQ(l.NumeroFileMidi, 0);
    EXPECT_TRUE(l.Nomi.empty());
}

TEST(ListaMidi, VolumeStepsStopAtTheBounds) {
    // 5 - 10 would be -5, so the lower bound applies.
    EXPECT_EQ(PassoVolume(5, -10, 0, 100), 0);
    EXPECT_EQ(PassoVolume(95, 10, 0, 100), 100);
    EXPECT_EQ(PassoVolume(50, 10, 0, 100), 60);
}

} // namespace
} // namespace numelio
