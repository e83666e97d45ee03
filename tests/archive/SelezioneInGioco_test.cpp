/*
 * Tests how a search setting narrows the archive and how the result becomes the set of draws in
 * play. The first group works on parsed draws in memory: Selezione applies range, monthly ordinal,
 * weekday and month, and ContaSelezione labels the range. The second group goes through files:
 * vosk/archivio.cna is the whole archive, vosk/archivio2.cna the draws in play, and
 * vosk/Ricerca.txt the saved settings. Confirming writes the last two and refreshes the count in
 * the state, so the tests compare files and count together.
 */
#include "AiutoArchivio.h"
#include "archive/Ritardi.h"
#include "archive/SelezioneInGioco.h"
#include "common/StatoProgramma.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace numelio {
namespace {

// Draws of January and February 2001 on their real weekdays: Wed 3, Sat 6, Wed 10, Sat 13,
// Wed 17, Sat 20, Wed 24, Sat 27, Wed 31 January; Sat 3, Wed 7 February.
std::vector<std::string> DueMesi() {
    std::vector<std::string> r;
    // Runs on across both months, so each draw gets its own test numbers and its position in the
    // archive equals i.
    int i = 1;
    for (int g : {3, 6, 10, 13, 17, 20, 24, 27, 31})
        r.push_back(test::RigaDiProva(i++, g, 1, 2001));
    for (int g : {3, 7})
        r.push_back(test::RigaDiProva(i++, g, 2, 2001));
    return r;
}

// Dereferences the parse result unchecked, so each line passed in must be valid.
std::vector<Estrazione> Estrazioni(const std::vector<std::string>& righe) {
    std::vector<Estrazione> e;
    for (const auto& r : righe)
        e.push_back(*AnalizzaRiga(r));
    return e;
}

// Selezione returns positions from 0, while the expected lists use draw numbers from 1.
std::vector<size_t> Da1(std::vector<size_t> v) {
    for (auto& x : v)
        ++x;
    return v;
}

TEST(Selezione, RangesOrdinalsWeekdaysAndMonths) {
    const auto a = Estrazioni(DueMesi());
    // Each case alters default settings that let everything through. Ordinals restart with the
    // month: clearing the 1st drops draw 1 (3 January) and draw 10 (3 February).
    struct Caso {
        const char* nome;
        std::function<void(ImpostazioniRicerca&)> imposta;
        std::vector<size_t> attesi; // draw numbers
    } casi[] = {
        {"all", [](auto&) {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"start 0 as 1",
         [](auto& i) {
             i.inizio = 0;
             i.fine = 3;
         },
         {1, 2, 3}},
        {"start 1",
         [](auto& i) {
             i.inizio = 1;
             i.fine = 3;
         },
         {1, 2, 3}},
        {"start above end",
         [](auto& i) {
             i.inizio = 5;
             i.fine = 4;
         },
         {}},
        {"end beyond the archive",
         [](auto& i) {
             i.inizio = 10;
             i.fine = 99;
         },
         {10, 11}},
        {"no 1st of the month", [](auto& i) { i.ordinali[1] = 0; }, {2, 3, 4, 5, 6, 7, 8, 9, 11}},
        // A range from the middle of January: draw 4 is its 1st, draw 5 its 2nd.
        {"ordinal from the range start",
         [](auto& i) {
             i.inizio = 4;
             i.ordinali[1] = 0;
         },
         {5, 6, 7, 8, 9, 11}},
        {"only Saturdays",
         [](auto& i) {
             for (int g : {1, 2, 3, 4, 5, 7})
                 i.giorni[g] = 0;
         },
         {2, 4, 6, 8, 10}},
        {"no February", [](auto& i) { i.mesi[2] = 0; }, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"greyed box counts as ticked",
         [](auto& i) { i.mesi[2] = 2; },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"no month at all",
         [](auto& i) {
             for (int m = 1; m <= 12; ++m)
                 i.mesi[m] = 0;
         },
         {}},
        {"no weekday",
         [](auto& i) {
             for (int g = 1; g <= 7; ++g)
                 i.giorni[g] = 0;
         },
         {}},
    };
    for (const auto& c : casi) {
        // Fresh defaults for each case, so no change carries over into the next.
        ImpostazioniRicerca imp = ImpostazioniPredefinite(11);
        c.imposta(imp);
        EXPECT_EQ(Da1(Selezione(a, imp)), c.attesi) << c.nome;
    }
}

TEST(Selezione, OrdinalAboveFourteenAndDatesThatAreNoDays) {
    std::vector<std::string> r;
    // Sixteen draws on 2 to 17 March, so the month reaches ordinals 15 and 16.
    for (int i = 1; i <= 16; ++i)
        r.push_back(test::RigaDiProva(i, 1 + i, 3, 2001));
    r.push_back(test::RigaDiProva(17, 31, 2, 2001)); // 31 February: no weekday
    const auto a = Estrazioni(r);
    ImpostazioniRicerca imp = ImpostazioniPredefinite(17);
    // There are switches for ordinals 1 to 14 only; later ones pass. Draw 17 falls in another
    // month, is a 1st again and drops out.
    for (int n = 1; n <= 14; ++n)
        imp.ordinali[n] = 0;
    EXPECT_EQ(Da1(Selezione(a, imp)), (std::vector<size_t>{15, 16}));
    imp = ImpostazioniPredefinite(17);
    // With all seven weekdays off, the impossible date still passes: its weekday is 0, which none
    // of these switches governs.
    for (int g = 1; g <= 7; ++g)
        imp.giorni[g] = 0;
    EXPECT_EQ(Da1(Selezione(a, imp)), (std::vector<size_t>{17}));
    EXPECT_EQ(GiornoSettimana(31, 2, 2001), 0);
    EXPECT_EQ(GiornoSettimana(16, 6, 2016), 4); // a Thursday
}

TEST(Selezione, CountAndRangeLabels) {
    const auto a = Estrazioni(DueMesi());
    ImpostazioniRicerca imp = ImpostazioniPredefinite(11);
    imp.inizio = 9;
    imp.fine = 11;
    const auto r = ContaSelezione(a, imp);
    EXPECT_EQ(r.conteggio, 3);
    EXPECT_EQ(r.dataInizio, "31-01-2001");
    // The labels are the dates of the range's two ends, draws 9 and 11.
    EXPECT_EQ(r.dataFine, "07-02-2001");
    imp.inizio = 5;
    imp.fine = 4;
    EXPECT_EQ(ContaSelezione(a, imp).dataInizio, "");
    EXPECT_EQ(OrdinaleNellAnno(a, 1), (std::pair<std::string, int64_t>{"2001", 1}));
    // Counts through the year without restarting in February, unlike the monthly ordinal.
    EXPECT_EQ(OrdinaleNellAnno(a, 11), (std::pair<std::string, int64_t>{"2001", 11}));
    // Draw numbers start at 1, so 0 gives an empty year and a zero count.
    EXPECT_EQ(OrdinaleNellAnno(a, 0), (std::pair<std::string, int64_t>{"", 0}));
}

struct InGiocoTest : ::testing::Test {
    test::CartellaArchivio c;
    StatoProgramma stato;
    InGiocoTest() { stato.NumeroMassimo = 49; }
};

TEST_F(InGiocoTest, OkWithAnEmptySelectionPutsTheWholeArchiveInPlay) {
    c.Scrivi("vosk/archivio.cna", test::Righe(DueMesi()));
    ImpostazioniRicerca imp = ImpostazioniPredefinite(11);
    // Turning "all" off and the selection on (-1) makes the filters count; clearing the twelve
    // months then leaves nothing selected.
    imp.tutti = 0;
    imp.selezione = -1;
    for (int m = 1; m <= 12; ++m)
        imp.mesi[m] = 0;
    ASSERT_TRUE(ConfermaRicerca(stato, c.cartella, imp));
    EXPECT_EQ(c.Leggi("vosk/archivio2.cna"), test::Righe(DueMesi()));
    EXPECT_EQ(stato.EstrazioniInGioco, 11);
    // The settings are saved all the same, and read back.
    const auto letto = CaricaRicerca(c.cartella, 11);
    EXPECT_EQ(letto.mesi[1], 0);
    EXPECT_EQ(letto.selezione, -1);
    EXPECT_EQ(letto.tutti, 0);
}

TEST_F(InGiocoTest, OkWritesTheSelectionCutTo31Characters) {
    auto righe = DueMesi();
    // Brings the line from 29 to the full 31 characters, which must survive the copy whole.
    righe[1] += "03"; // a Superzahl
    c.Scrivi("vosk/archivio.cna", test::Righe(righe));
    ImpostazioniRicerca imp = ImpostazioniPredefinite(11);
    imp.tutti = 0;
    imp.selezione = -1;
    imp.inizio = 1;
    imp.fine = 3;
    ASSERT_TRUE(ConfermaRicerca(stato, c.cartella, imp));
    EXPECT_EQ(c.Leggi("vosk/archivio2.cna"), test::Righe({righe[0], righe[1], righe[2]}));
    EXPECT_EQ(stato.EstrazioniInGioco, 3);
    // Each saved flag takes five characters, " 1 " and CRLF, so ten cover January and February.
    EXPECT_EQ(c.Leggi("vosk/Ricerca.txt").substr(0, 10), " 1 \r\n 1 \r\n");
}

TEST_F(InGiocoTest, ClosingAfterAnArchiveChangePutsTheWholeArchiveInPlay) {
    c.Scrivi("vosk/archivio.cna", test::Righe(DueMesi()));
    c.Scrivi("vosk/archivio2.cna", test::Righe({DueMesi()[0]}));
    // Sets the count from the one-line file in play, giving a starting value that differs from the
    // archive's 11.
    ContaEstrazioni(stato, c.cartella);
    EXPECT_EQ(stato.EstrazioniInGioco, 1);
    ChiusuraRicerca(stato, c.cartella); // "Annulla" without the signal: as it was
    EXPECT_EQ(stato.EstrazioniInGioco, 1);
    // This signal alone makes closing copy the whole archive over the draws in play.
    stato.ModoAvviso = SegnaleArchivioCambiato;
    ChiusuraRicerca(stato, c.cartella);
    EXPECT_EQ(stato.EstrazioniInGioco, 11);
    EXPECT_EQ(c.Leggi("vosk/archivio2.cna"), test::Righe(DueMesi()));
}

TEST_F(InGiocoTest, DamagedArchiveChangesNoFileAndGivesItsGoodDraws) {
    const std::string danneggiato =
        test::LeggiFile(NUMELIO_TEST_FIXTURES "/archive/danneggiato.cna");
    c.Scrivi("vosk/archivio.cna", danneggiato);
    int segnalazioni = 0;
    ArchiviInMemoria().ImpostaSegnalatore([&](const auto&, const auto&) { ++segnalazioni; });
    ASSERT_TRUE(ConfermaRicerca(stato, c.cartella, ImpostazioniPredefinite(4)));
    // The reporter holds a reference to a local counter, so it is removed before later tests read
    // archives.
    ArchiviInMemoria().ImpostaSegnalatore(nullptr);
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), danneggiato);
    EXPECT_EQ(stato.EstrazioniInGioco, 4);
    EXPECT_EQ(segnalazioni, 1); // read by several routines, reported once
}

TEST_F(InGiocoTest, SettingsFileReadAsFarAsItGoes) {
    c.Scrivi("vosk/archivio.cna", test::Righe(DueMesi()));
    std::string t;
    // 33 lines match the flags: 12 months, 7 weekdays and 14 ordinals. January comes first and is
    // the one switched off.
    for (int i = 0; i < 33; ++i)
        t += i == 0 ? " 0 \r\n" : " 1 \r\n";
    c.Scrivi("vosk/Ricerca.txt", t);
    auto imp = CaricaRicerca(c.cartella, 11);
    EXPECT_EQ(imp.mesi[1], 0);
    // The file ends after the flags, so the four values that would follow keep their defaults.
    EXPECT_EQ(imp.tutti, -1);
    EXPECT_EQ(imp.fine, 11);
    c.Scrivi("vosk/Ricerca.txt", t + " 0 \r\n-1 \r\n 2 \r\n 500 \r\n");
    imp = CaricaRicerca(c.cartella, 11);
    EXPECT_EQ(imp.selezione, -1);
    EXPECT_EQ(imp.inizio, 2);
    EXPECT_EQ(imp.fine, 11); // lowered to the archive
    c.Scrivi("vosk/Ricerca.txt", t + " 0 \r\n 0 \r\n 2 \r\n 5 \r\n");
    imp = CaricaRicerca(c.cartella, 11);
    // Both "all" and the selection were saved as 0; with neither chosen, "all" is switched back
    // on.
    EXPECT_EQ(imp.tutti, -1);
    EXPECT_EQ(imp.fine, 5);
    // A flag the box cannot take ends the reading there.
    c.Scrivi("vosk/Ricerca.txt", " 0 \r\n 7 \r\n 0 \r\n");
    imp = CaricaRicerca(c.cartella, 11);
    EXPECT_EQ(imp.mesi[1], 0);
    EXPECT_EQ(imp.mesi[2], 1);
    // The third line says 0 but is never reached: the 7 before it stops the reading, and February
    // and March stay at their default.
    EXPECT_EQ(imp.mesi[3], 1);
    // So does a number no field holds, wherever it stands.
    c.Scrivi("vosk/Ricerca.txt", " 0 \r\n1e99\r\n 0 \r\n");
    imp = CaricaRicerca(c.cartella, 11);
    EXPECT_EQ(imp.mesi[1], 0);
    EXPECT_EQ(imp.mesi[2], 1);
    c.Scrivi("vosk/Ricerca.txt", t + " 0 \r\n-1 \r\n 2 \r\n1e99\r\n");
    imp = CaricaRicerca(c.cartella, 11);
    EXPECT_EQ(imp.inizio, 2);
    // Values read before the bad line are kept, and the end falls back to the archive's 11 draws.
    EXPECT_EQ(imp.fine, 11);
}

TEST_F(InGiocoTest, PersonalArchiveInPlayAndMissingOne) {
    c.Scrivi("vosk/archivio.cna", test::Righe(DueMesi()));
    c.Scrivi("vosk/mie.cna", test::Righe({DueMesi()[3], DueMesi()[4]}));
    MessaggiSilenziosi m;
    // The name is given without folder or extension; "mie" stands for vosk/mie.cna.
    ASSERT_TRUE(ConfermaArchivioPersonale(stato, c.cartella, "mie", m));
    EXPECT_EQ(stato.EstrazioniInGioco, 2);
    EXPECT_EQ(m.ultimoTitolo, "Archivio Cambiato:");
    EXPECT_EQ(m.ultimeRighe[3], "questo archivio per fare Statistiche =  mie");
    ConfermaArchivioPersonale(stato, c.cartella, "assente", m);
    // A missing personal archive puts the whole archive back in play, and a second message is
    // shown.
    EXPECT_EQ(stato.EstrazioniInGioco, 11);
    EXPECT_EQ(m.mostrati, 2);
    // A name containing a path is refused, even though it would lead to an existing archive.
    EXPECT_FALSE(ConfermaArchivioPersonale(stato, c.cartella, "../vosk/archivio", m));
}

} // namespace
} // namespace numelio
