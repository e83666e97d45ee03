// The settings files of slip printing: their bytes, the reading group by group, the case of the
// names.

#include "print/ImpostazioniStampa.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

using namespace numelio;

namespace {

// Each zero takes three characters, so dropping the first three leaves a line of nineteen.
const std::string Zeri20 = " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 \r\n";

// The third value, not set here, is written as 0. The line order is the order on which the reader
// depends.
TEST(ImpostazioniStampa, VarieStampaWritesTheFourValuesAndTwentyZeros) {
    VarieStampa v;
    v.ProgressivoSchedina = 1;
    v.ModoStampa = 1;
    v.ConsumoInchiostro = 2;
    EXPECT_EQ(TestoVarieStampa(v), " 1  1  0  2 \r\n" + Zeri20);
}

TEST(ImpostazioniStampa, CalibrationFilesRoundTripWithNegativeValues) {
    test::CartellaTemporanea dir;
    ValoriTaratura t{-20, 500, 30, 40, 280, 1, 9999, 150};
    PannelliTaratura p{200, 100, 3, 2};
    ASSERT_TRUE(ScriviTaratura(dir / "a.txx", t, p));
    // A minus sign takes the place of the leading blank: "-20 " is followed by the blank that
    // opens the next value.
    EXPECT_EQ(dir.Leggi("a.txx").substr(0, 5), "-20  ");
    ValoriTaratura t2;
    PannelliTaratura p2;
    const auto l = LeggiTaratura(dir / "a.txx", t2, p2);
    // riga1 and riga2 count the values read for each line: eight calibration values, then twenty,
    // with the panel values at the front.
    EXPECT_EQ(l.riga1, 8);
    EXPECT_EQ(l.riga2, 20);
    EXPECT_EQ(t2.PosizioneVerticale, -20);
    EXPECT_EQ(t2.LarghezzaMarcatore, 150);
    EXPECT_EQ(p2.PannelliOrizzontali, 3);
    EXPECT_EQ(p2.PannelliVerticali, 2);

    ASSERT_TRUE(ScriviSchedinaGenerica(dir / "g.txt", t, -3));
    ValoriTaratura t3;
    int16_t correzione = 0;
    EXPECT_EQ(LeggiSchedinaGenerica(dir / "g.txt", t3, correzione).riga1, 9);
    EXPECT_EQ(correzione, -3);
    EXPECT_EQ(t3.CommentoVert, 9999);
    // Line 1 of generic.txt: nine values; line 2: nineteen zeros.
    const std::string testo = dir.Leggi("g.txt");
    EXPECT_EQ(testo.substr(testo.find("\r\n") + 2), Zeri20.substr(3));
}

// The expected counts of values read in each group, then one field from each group to show whether
// it was stored or kept.
struct CasoGruppo {
    const char* testo;
    int riga1, riga2;
    int32_t verticale, pannelliOrizzontali;
};

// A value that is not a number, does not fit or is missing ends its group; the next group goes
// on from there; what was not read keeps its value (7 and 9 here).
TEST(ImpostazioniStampa, AGroupEndsAtItsFirstBadValue) {
    // In " 5 x 7 " the 5 is stored and x ends the first group; the second goes on with 7, its only
    // value, so the third panel value stays 9. In the fourth case the first number overflows, so
    // the first group reads nothing and 6 falls to the second.
    const CasoGruppo casi[] = {
        {" 5  6  7  8  9  10  11  12 \r\n 1  2  3  4 \r\n", 8, 4, 5, 3},
        {" 5 x 7 \r\n", 1, 1, 5, 9},
        {" 5  6  7  8  9  10  11  12 \r\n 1  2 \r\n", 8, 2, 5, 9},
        {" 99999999999  6 \r\n", 0, 1, 7, 9},
        {"", 0, 0, 7, 9},
    };
    for (const auto& c : casi) {
        test::CartellaTemporanea dir;
        dir.Scrivi("t.txx", c.testo);
        ValoriTaratura t;
        t.PosizioneVerticale = 7;
        PannelliTaratura p;
        p.PannelliOrizzontali = 9;
        const auto l = LeggiTaratura(dir / "t.txx", t, p);
        EXPECT_EQ(l.riga1, c.riga1) << c.testo;
        EXPECT_EQ(l.riga2, c.riga2) << c.testo;
        EXPECT_EQ(t.PosizioneVerticale, c.verticale) << c.testo;
        EXPECT_EQ(p.PannelliOrizzontali, c.pannelliOrizzontali) << c.testo;
    }
}

TEST(ImpostazioniStampa, VarieStampaWithItsFirstLineAloneIsReadWhole) {
    test::CartellaTemporanea dir;
    dir.Scrivi("v.txt", " 1  2  0  3 \r\n");
    VarieStampa v;
    EXPECT_EQ(LeggiVarieStampa(dir / "v.txt", v).riga1, 4);
    EXPECT_EQ(v.ProgressivoSchedina, 1);
    EXPECT_EQ(v.ModoStampa, 2);
    EXPECT_EQ(v.ConsumoInchiostro, 3);
    // An ink that does not fit its byte keeps the old value.
    dir.Scrivi("w.txt", " 0  1  0  300 \r\n");
    // The three values before the ink are read and counted; 300 is over 255, so the 3 from v.txt
    // remains.
    EXPECT_EQ(LeggiVarieStampa(dir / "w.txt", v).riga1, 3);
    EXPECT_EQ(v.ConsumoInchiostro, 3);
    EXPECT_FALSE(LeggiVarieStampa(dir / "manca.txt", v).Aperto());
}

TEST(ImpostazioniStampa, NamesAreFoundWhateverTheirCase) {
    test::CartellaTemporanea dir;
    dir.Scrivi("vosk/Casa.TXX", " 1 \r\n");
    // The name comes back as spelled on disk; with no match it comes back as asked, so it can
    // serve to create a new file.
    EXPECT_EQ(SenzaMaiuscole(dir / "vosk" / "casa.txx").filename(), "Casa.TXX");
    EXPECT_EQ(SenzaMaiuscole(dir / "vosk" / "nuova.txx").filename(), "nuova.txx");
    // Writing keeps the file's own name.
    ASSERT_TRUE(ScriviTaratura(dir / "vosk" / "casa.txx", {}, {}));
    // Where the file system ignores case, both spellings exist as one file. The equivalent check
    // keeps that from failing the test: only two separate files would.
    EXPECT_FALSE(
        std::filesystem::exists(dir / "vosk" / "casa.txx") &&
        std::filesystem::exists(dir / "vosk" / "Casa.TXX") &&
        !std::filesystem::equivalent(dir / "vosk" / "casa.txx", dir / "vosk" / "Casa.TXX"));
    // An empty calibration name is still a valid one and gives a file with only the extension.
    EXPECT_EQ(FileTaratura(""), "vosk/.txx");
    EXPECT_EQ(FileGrigliaTaratura("casa"), "vosk/casa.txr");
}

TEST(ImpostazioniStampa, AWriteThatFailsIsReported) {
    test::CartellaTemporanea dir;
    // The folder "manca" was not created, and the write does not create it but returns false.
    EXPECT_FALSE(ScriviVarieStampa(dir / "manca" / "v.txt", {}));
}

} // namespace
