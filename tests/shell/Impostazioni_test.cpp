/*
 * Checks how the program's settings are written to and read from the small text files in the vosk
 * folder. CaricaImpostazioni and SalvaImpostazioni handle window positions, printer, comparison
 * values and heading; CaricaOpzioni and SalvaOpzioni handle the options in varie.csv. The round
 * trips load into a second StatoProgramma, so a value can have come only from the files. Further
 * tests feed odd contents and check the defaults or corrections that result, and the last one
 * interrupts a save at each rename to show that a file is not left half written.
 */
#include "common/StatoProgramma.h"
#include "shell/Impostazioni.h"
#include "support/CartellaTemporanea.h"
#include "support/SalvataggioInterrotto.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    StatoProgramma stato;
};

TEST(Impostazioni, FreshInstallationGivesTheDefaults) {
    Banco b;
    CaricaImpostazioni(b.stato, b.cartella);
    EXPECT_EQ(CaricaOpzioni(b.stato, b.cartella), EsitoOpzioni::Predefiniti);
    EXPECT_EQ(b.stato.NumeroConcorso, 1);
    // Prices are held in ten-thousandths, so 5000 is 0.50.
    EXPECT_EQ(b.stato.PrezzoColonna, Currency::DaGrezzo(5000));
    EXPECT_EQ(b.stato.OpzioniSviluppo, 0);
    // The list has its full 121 entries even without a positions file, so code that indexes it
    // need not check the size first.
    ASSERT_EQ(b.stato.CoordinateFinestre.size(), 121u);
    for (int32_t v : b.stato.CoordinateFinestre)
        EXPECT_EQ(v, 0);
    EXPECT_TRUE(b.stato.StampanteSchedine.empty());
    EXPECT_TRUE(b.stato.IntestazioneNome.empty());
    // The schemes have defaults of their own, set by the loading and not read from a file in this
    // empty folder.
    EXPECT_EQ(b.stato.Condizioni.SchemiSequele[1][1], 3);
    EXPECT_EQ(b.stato.Condizioni.SchemiSequele[1][0], 0);
    EXPECT_EQ(b.stato.Condizioni.SchemiPariDispari[11][6], 2);
}

TEST(Impostazioni, OptionsRoundTripWithTheOldLayout) {
    Banco b;
    b.stato.PrezzoColonna = Currency::DaGrezzo(5000);
    b.stato.OpzioniSviluppo = 3;
    b.stato.NumeroConcorso = 42;
    b.stato.NomeTaratura = "mia";
    b.stato.TipoSchedina = 1;
    SalvaOpzioni(b.stato, b.cartella);
    const std::string testo = b.dir.Leggi("vosk/varie.csv");
    // The price is written without a zero before the point and with a leading space, and the file
    // keeps a fixed number of lines because values are found by their position.
    EXPECT_EQ(testo.substr(0, 5), " .5\r\n");
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 18);

    StatoProgramma letto;
    EXPECT_EQ(CaricaOpzioni(letto, b.cartella), EsitoOpzioni::Letto);
    EXPECT_EQ(letto.PrezzoColonna, Currency::DaGrezzo(5000));
    EXPECT_EQ(letto.OpzioniSviluppo, 3);
    EXPECT_EQ(letto.NumeroConcorso, 42);
    EXPECT_EQ(letto.NomeTaratura, "mia");
    EXPECT_EQ(letto.TipoSchedina, 1);
}

struct CasoOpzioni {
    const char* nome;
    std::string file;
    EsitoOpzioni esito;
    int64_t prezzo; // ten-thousandths
    int32_t concorso;
    int16_t sposta;
};

TEST(Impostazioni, QuirksOfTheOptionsFile) {
    // A file that ends early still counts as read, and the missing values become 0: the contest
    // number is 0 there, not the default 1. In the third case the 7 on line six is the contest
    // number and the 2 on line thirteen the shift, which is put back to 0. In the last, 999 on
    // line five does not fit a byte, and the whole file is dropped: the price returns to 5000
    // although line one said 1.
    const CasoOpzioni casi[] = {
        {"price 0 becomes 0.50", "0\r\n 1 \r\n", EsitoOpzioni::Letto, 5000, 0, 0},
        {"price 1.25", " 1.25\r\n", EsitoOpzioni::Letto, 12500, 0, 0},
        {"shift 2 becomes 0",
         " 1\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 7 \r\n 0 \r\n 0 \r\n 0 \r\n0\r\nx\r\n 0 \r\n 2 \r\n",
         EsitoOpzioni::Letto, 10000, 7, 0},
        {"too large for a byte gives the defaults", " 1\r\n 0 \r\n 0 \r\n 0 \r\n 999 \r\n",
         EsitoOpzioni::Predefiniti, 5000, 1, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.dir.Scrivi("vosk/varie.csv", c.file);
        EXPECT_EQ(CaricaOpzioni(b.stato, b.cartella), c.esito);
        EXPECT_EQ(b.stato.PrezzoColonna.Grezzo(), c.prezzo);
        EXPECT_EQ(b.stato.NumeroConcorso, c.concorso);
        EXPECT_EQ(b.stato.SpostaSchedina, c.sposta);
    }
}

TEST(Impostazioni, SettingsFilesRoundTrip) {
    Banco b;
    CaricaImpostazioni(b.stato, b.cartella);
    b.stato.CoordinateFinestre[5] = 1200;
    b.stato.CoordinateFinestre[6] = 300;
    b.stato.ValoriRaggiungibili = 1;
    b.stato.StampanteSchedine = "Epson";
    b.stato.ConfrontoA = 10;
    b.stato.ConfrontoDa = 2;
    b.stato.ConfrontoLimite = 99;
    b.stato.IntestazioneNome = "Bar Rossi, Mario";
    b.stato.IntestazioneTipo = 2;
    b.stato.IntestazioneVia = "Via Roma, 3";
    b.stato.IntestazioneTelefono = "06 1234";
    int32_t salta = 0;
    SalvaImpostazioni(b.stato, b.cartella, salta);
    // The values stand in the order A, Da, limit: 10, 2, 99.
    EXPECT_EQ(b.dir.Leggi("vosk/couscit2.txt"), " 10  2  99  121  121 \r\n");

    StatoProgramma l;
    CaricaImpostazioni(l, b.cartella);
    EXPECT_EQ(l.CoordinateFinestre[5], 1200);
    EXPECT_EQ(l.CoordinateFinestre[6], 300);
    EXPECT_EQ(l.ValoriRaggiungibili, 1);
    EXPECT_EQ(l.StampanteSchedine, "Epson");
    EXPECT_EQ(l.ConfrontoLimite, 99);
    // A name with a comma comes back whole.
    EXPECT_EQ(l.IntestazioneNome, "Bar Rossi, Mario");
    EXPECT_EQ(l.IntestazioneVia, "Via Roma, 3");
    EXPECT_EQ(l.IntestazioneTipo, 2);
    EXPECT_EQ(l.IntestazioneTelefono, "06 1234");
}

TEST(Impostazioni, QuirksOfTheSettingsFiles) {
    Banco b;
    // The first line fills index 1, not 0. A negative coordinate is read as 0.
    b.dir.Scrivi("vosk/quadri.csv", " 5 \r\n-300 \r\n");
    b.dir.Scrivi("vosk/cedolina.txt", "   Mario Rossi   \r\n 9 \r\n");
    CaricaImpostazioni(b.stato, b.cartella);
    EXPECT_EQ(b.stato.CoordinateFinestre[1], 5);
    EXPECT_EQ(b.stato.CoordinateFinestre[2], 0);
    // Spaces around the name are cut, and a heading type of 9 is out of range and becomes 0.
    EXPECT_EQ(b.stato.IntestazioneNome, "Mario Rossi");
    EXPECT_EQ(b.stato.IntestazioneTipo, 0);
}

TEST(Impostazioni, SkipFlagLeavesThePositionsFile) {
    Banco b;
    CaricaImpostazioni(b.stato, b.cartella);
    // The flag is meant for one save: it skips the positions file, is set back to 0, and the other
    // files are written as usual.
    int32_t salta = 1;
    SalvaImpostazioni(b.stato, b.cartella, salta);
    EXPECT_EQ(salta, 0);
    EXPECT_FALSE(std::filesystem::exists(b.dir / "vosk/quadri.csv"));
    EXPECT_TRUE(std::filesystem::exists(b.dir / "vosk/cedolina.txt"));
}

// The shut-down's save of the settings killed at each of its renames: every file is its old
// or its new self, and the settings load.
TEST(Impostazioni, ASaveKilledAtEveryRenamePointLeavesEachFileOldOrNew) {
    Banco b;
    // Listed in the order the save renames them; the comparison by index further down depends on
    // it.
    const char* file[] = {"vosk/quadri.csv", "vosk/stampante.csv", "vosk/couscit2.txt",
                          "vosk/cedolina.txt", "vosk/varie.csv"};
    // Loads what is on disk first and changes four fields, so the old and the new set differ only
    // in those.
    auto salva = [&b](int concorso, const char* nome) {
        auto s = std::make_unique<StatoProgramma>();
        CaricaImpostazioni(*s, b.cartella);
        s->NumeroConcorso = concorso;
        s->IntestazioneNome = nome;
        s->StampanteSchedine = nome;
        s->CoordinateFinestre[3] = concorso;
        int32_t salta = 0;
        SalvaImpostazioni(*s, b.cartella, salta);
        SalvaOpzioni(*s, b.cartella);
    };
    auto leggi = [&] {
        std::vector<std::string> v;
        for (const char* f : file) v.push_back(b.dir.Leggi(f));
        return v;
    };
    salva(7, "Vecchio");
    const auto vecchi = leggi();
    // Runs the save to its end while counting the renames, so the files read straight after it are
    // the new ones.
    const int punti = test::PuntiDiRinomina([&] { salva(500, "Nuovo"); });
    const auto nuovi = leggi();
    // One rename for each of the five files; a sixth settings file would have to be added to the
    // list above.
    ASSERT_EQ(punti, 5);
    for (int p = 0; p < punti; ++p) {
        // Each round starts again from the old files, or those renamed in the round before would
        // already be new.
        salva(7, "Vecchio");
        ASSERT_TRUE(test::SalvaInterrotto([&] { salva(500, "Nuovo"); }, p));
        const auto letti = leggi();
        for (size_t i = 0; i < letti.size(); ++i)
            EXPECT_EQ(letti[i], static_cast<int>(i) < p ? nuovi[i] : vecchi[i]) << file[i] << " at " << p;
        StatoProgramma s;
        CaricaImpostazioni(s, b.cartella);
        EXPECT_EQ(CaricaOpzioni(s, b.cartella), EsitoOpzioni::Letto);
        EXPECT_EQ(s.NumeroConcorso, 7); // the options file, renamed last, is still the old one
    }
}

} // namespace
} // namespace numelio
