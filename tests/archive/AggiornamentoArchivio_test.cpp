/*
 * Tests for merging a server's newer draws into a local archive, writing the merged text back, and
 * exporting draws in the form the merge reads. The merge cases hand UnisciArchivio the local
 * draws, the length of their baseline and the server's text, then check the outcome, the count of
 * new draws and the resulting bytes. The germania archive holds 4780 draws and the server text
 * 260, and the expected numbers of these cases rest on both sizes. Later tests send the merged
 * text through RiportaArchivio with the save broken off, compare versions, and merge an export
 * back in.
 */
#include "AiutoArchivio.h"
#include "archive/AggiornamentoArchivio.h"
#include "archive/EsportazioneAggiornamento.h"
#include "archive/FileArchivio.h"
#include "archive/SistemaArchivio.h"
#include "archive/VersioneProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/ServiziAvvio.h"
#include "support/SalvataggioInterrotto.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// Read in binary, so the line ends survive and the merged text can be compared byte for byte.
const std::string Server =
    test::LeggiFile(NUMELIO_TEST_FIXTURES "/archive/server/archivi/numelio/archivio.txt");

std::vector<Estrazione> Germania() {
    return LeggiArchivio(std::string(NUMELIO_SOURCE_DIR) + "/data/archivii/germania.cna")
        .estrazioni;
}

std::vector<std::string> RigheServer() {
    std::vector<std::string> r;
    for (const auto& e :
         LeggiArchivio(NUMELIO_TEST_FIXTURES "/archive/server/archivi/numelio/archivio.txt")
             .estrazioni)
        r.push_back(e.riga);
    return r;
}

TEST(AggiornamentoArchivio, FreshInstallTakesEveryServerDraw) {
    const auto locale = Germania();
    ASSERT_EQ(locale.size(), 4780u);
    const auto r = UnisciArchivio(locale, 4780, Server);
    ASSERT_EQ(r.esito, EsitoUnione::Aggiornato);
    EXPECT_EQ(r.nuove, 260);
    EXPECT_EQ(r.nuovoArchivio, TestoArchivio(locale) + Server);
}

// The local draws past the baseline are held against the server's list: a full match means nothing
// new, a shorter match an update, and a draw the list lacks a conflict.
TEST(AggiornamentoArchivio, OutcomesOfTheMerge) {
    auto locale = Germania();
    const auto server = RigheServer();
    // Up to date: the local draws after the baseline are all the server's.
    auto aggiornato = locale;
    for (const auto& s : server)
        aggiornato.push_back(*AnalizzaRiga(s));
    EXPECT_EQ(UnisciArchivio(aggiornato, 4780, Server).esito, EsitoUnione::NienteDiNuovo);
    // The server ahead by some draws; a local draw differing only in its date is the same.
    auto indietro = locale;
    // Characters 0 to 18 are the six numbers and the bonus, 19 to 28 the date, so this swaps the
    // date and keeps whatever follows it.
    indietro.push_back(
        *AnalizzaRiga(server[0].substr(0, 19) + "01-01-1999" + server[0].substr(29)));
    indietro.push_back(*AnalizzaRiga(server[1]));
    auto r = UnisciArchivio(indietro, 4780, Server);
    EXPECT_EQ(r.esito, EsitoUnione::Aggiornato);
    // Two of the 260 are held already, so 260 - 2 = 258 are new. The result is the baseline
    // followed by the server's text, so the altered date gives way to the server's.
    EXPECT_EQ(r.nuove, 258);
    EXPECT_EQ(r.nuovoArchivio, TestoArchivio(locale) + Server);
    // A draw typed by hand that the server does not have.
    auto aMano = locale;
    aMano.push_back(*AnalizzaRiga("01-02-03-04-05-060001-01-2030"));
    EXPECT_EQ(UnisciArchivio(aMano, 4780, Server).esito, EsitoUnione::Conflitto);
    EXPECT_EQ(UnisciArchivio(aMano, 4780, "").esito, EsitoUnione::Conflitto);
    EXPECT_EQ(UnisciArchivio(locale, 4780, "").esito, EsitoUnione::NienteDiNuovo);
    // Shorter than its baseline (the shipped Bulgarian archive).
    EXPECT_EQ(UnisciArchivio(locale, 4823, Server).esito, EsitoUnione::ArchivioCorto);
    // A page that is no draw, and a download cut inside a line.
    r = UnisciArchivio(locale, 4780, "<html><body>404</body></html>\r\n");
    EXPECT_EQ(r.esito, EsitoUnione::RigaNonValida);
    EXPECT_EQ(r.riga, 1);
    r = UnisciArchivio(locale, 4780, Server.substr(0, Server.size() - 10));
    EXPECT_EQ(r.esito, EsitoUnione::RigaNonValida);
    EXPECT_EQ(r.riga, 260);
    // Both draws are complete, but the last has no line end. It is refused too, since a download
    // cut exactly there looks the same.
    r = UnisciArchivio(locale, 4780, server[0] + "\r\n" + server[1]);
    EXPECT_EQ(r.esito, EsitoUnione::RigaNonValida);
}

// A refused line does not fail the merge: it is left out and listed with its reason, and the
// others go in. Here the date counts in telling duplicates, unlike in the match against local
// draws past the baseline.
TEST(AggiornamentoArchivio, DuplicatesAndDrawsOutOfOrderAreRefusedByLine) {
    const auto locale = Germania();
    const std::string ultima = locale.back().riga; // 4780 draws, the last of 2024 or so
    const std::string copia = "01-02-03-04-05-062004-01-2100";
    const std::string vecchia = "07-08-09-10-11-120001-01-1950";
    const std::string stessoGiorno = "21-22-23-24-25-262004-01-2100";
    struct Caso {
        const char* nome;
        std::vector<std::string> server;
        int64_t nuove;
        std::vector<std::pair<int64_t, MotivoRifiuto>> rifiutate;
    } casi[] = {
        {"three copies of one draw", {copia, copia, copia}, 1,
         {{2, MotivoRifiuto::GiaPresente}, {3, MotivoRifiuto::GiaPresente}}},
        {"a draw dated before the last one held", {vecchia, copia}, 1,
         {{1, MotivoRifiuto::PrimaDellUltima}}},
        {"a copy of a shipped draw", {ultima, copia}, 1, {{1, MotivoRifiuto::GiaPresente}}},
        {"two draws of one day", {copia, stessoGiorno}, 2, {}},
        {"the same numbers on another day", {copia, copia.substr(0, 19) + "05-01-2100"}, 2, {}},
        {"nothing but refusals", {vecchia, ultima}, 0,
         {{1, MotivoRifiuto::PrimaDellUltima}, {2, MotivoRifiuto::GiaPresente}}},
    };
    for (const auto& c : casi) {
        const auto r = UnisciArchivio(locale, 4780, test::Righe(c.server));
        EXPECT_EQ(r.esito, c.nuove > 0 ? EsitoUnione::Aggiornato : EsitoUnione::NienteDiNuovo)
            << c.nome;
        EXPECT_EQ(r.nuove, c.nuove) << c.nome;
        ASSERT_EQ(r.rifiutate.size(), c.rifiutate.size()) << c.nome;
        for (size_t i = 0; i < c.rifiutate.size(); ++i) {
            EXPECT_EQ(r.rifiutate[i].riga, c.rifiutate[i].first) << c.nome;
            EXPECT_EQ(r.rifiutate[i].motivo, c.rifiutate[i].second) << c.nome;
        }
        if (c.nuove > 0) {
            // One line end per draw: a single new draw must give 4781, which shows that refused
            // lines were not written.
            EXPECT_EQ(static_cast<int64_t>(std::count(r.nuovoArchivio.begin(),
                                                      r.nuovoArchivio.end(), '\n')),
                      4780 + c.nuove)
                << c.nome;
        }
    }
    EXPECT_EQ(TestoRifiuto({12, MotivoRifiuto::GiaPresente}),
              "riga 12: estrazione gia presente nell'archivio");
    EXPECT_EQ(TestoRifiuto({3, MotivoRifiuto::PrimaDellUltima}),
              "riga 3: data precedente all'ultima estrazione");
}

TEST(AggiornamentoArchivio, TheMergedArchiveKilledAtEveryRenamePointIsOldOrNew) {
    test::CartellaArchivio c;
    const std::string spedito = TestoArchivio(Germania());
    const std::string files[] = {"vosk/archivio.cna", "archivii/germania.cna", "zuv/archivio.cna",
                                 "zuv/archivio.sse"};
    // Joins the four files into one string, so that a single comparison catches a mixture of old
    // and new content.
    auto stato = [&] {
        std::string t;
        for (const auto& f : files) t += c.Leggi(f) + "|";
        return t;
    };
    auto prepara = [&] {
        c.Scrivi("vosk/archivio.cna", spedito);
        c.Scrivi("archivii/germania.cna", spedito);
        ASSERT_TRUE(CreaSistemaArchivio(c.cartella));
    };
    prepara();
    const std::string vecchio = stato();
    const auto unione = UnisciArchivio(Germania(), 4780, Server);
    ASSERT_EQ(unione.esito, EsitoUnione::Aggiornato);
    auto riporta = [&] { (void)RiportaArchivio(c.cartella, unione.nuovoArchivio, "germania.cna"); };
    // Counting the points also leaves a finished save behind, so the new state can be read right
    // after it.
    const int punti = test::PuntiDiRinomina(riporta);
    const std::string nuovo = stato();
    ASSERT_EQ(punti, 6); // the marker, four files, the marker's removal
    EXPECT_EQ(c.Leggi("vosk/archivio.cna"), unione.nuovoArchivio);
    for (int p = 0; p < punti; ++p) {
        prepara();
        ASSERT_TRUE(test::SalvaInterrotto(riporta, p)) << p;
        CompletaSalvataggi(c.cartella);
        // Point 0 is the marker's own rename: stopped there, no marker is in place and the old
        // files stand. From point 1 on the marker exists, so CompletaSalvataggi carries the
        // remaining steps through and the new state results.
        EXPECT_EQ(stato(), p == 0 ? vecchio : nuovo) << "killed at " << p;
    }
    // A full disk changes none of the four files.
    prepara();
    // The limit covers one call and is lifted before the checks, so it cannot disturb later
    // writes.
    SimulaDiscoPienoDopo(1000);
    const Esito e = RiportaArchivio(c.cartella, unione.nuovoArchivio, "germania.cna");
    SimulaDiscoPienoDopo(-1);
    EXPECT_FALSE(e);
    EXPECT_EQ(stato(), vecchio);
    EXPECT_FALSE(RiportaArchivio(c.cartella, unione.nuovoArchivio, "../../etc/passwd"));
}

TEST(AggiornamentoArchivio, VersionFileAndAddresses) {
    // The lines are read by position: version, number of draws, then free text with its outer
    // blanks cut. The fourth line is ignored.
    const auto v = LeggiVersione("2115\r\n5040\r\n  Buone feste, a tutti  \r\naltro\r\n");
    EXPECT_EQ(v.versione, "2115");
    EXPECT_EQ(v.estrazioni, "5040");
    EXPECT_EQ(v.informazioni, "Buone feste, a tutti");
    EXPECT_EQ(LeggiVersione("2115\r\n5040\r\n").informazioni, "");
    EXPECT_EQ(IndirizzoFileServer("http://127.0.0.1:8080/", "numelio", "archivio.txt"),
              "http://127.0.0.1:8080/archivi/numelio/archivio.txt");
    EXPECT_EQ(IndirizzoFileServer("", "laprimitiva", "versione.txt"),
              std::string(IndirizzoSitoPredefinito) + "/archivi/laprimitiva/versione.txt");
    EXPECT_EQ(IndirizzoFileServer("http://x", "../etc", "versione.txt"), "");
}

// Dotted versions are compared part by part as numbers: 2.11.5 beats 2.1.15 because 11 > 1 in the
// second place, while 1.99.99 already loses on the first. A number without dots is measured
// against the joined form 2115, so 2116 is an update.
TEST(VersioneProgramma, OnlyAHigherVersionIsAnUpdate) {
    const std::array<int32_t, 3> v2115 = {2, 1, 15};
    struct Caso {
        const char* pubblicata;
        bool aggiornamento;
    } casi[] = {
        {"2.1.15", false}, {"2.1.16", true},  {"2.1.14", false}, {"2.2.0", true},
        {"3.0.0", true},   {"2.11.5", true},  {"21.1.5", true},  {"1.99.99", false},
        {"2115", false},   {"2116", true},    {"2114", false},   {"0", false},
        {"", false},       {"<html>", false}, {"2.1", false},    {"2.1.15.1", true},
    };
    for (const auto& c : casi)
        EXPECT_EQ(VersionePiuRecente(c.pubblicata, v2115), c.aggiornamento) << c.pubblicata;
    // 2.11.5 and 21.1.5 are told apart.
    EXPECT_FALSE(VersionePiuRecente("2.11.5", {21, 1, 5}));
    EXPECT_TRUE(VersionePiuRecente("21.1.5", {2, 11, 5}));
    EXPECT_EQ(VersioneUnita(v2115), "2115");
    EXPECT_EQ(TestoVersione(v2115), "2.1.15");
}

// The version the update check compares is the project's own, not a copy that can fall behind.
TEST(VersioneProgramma, IsTheProjectVersion) {
    EXPECT_EQ(TestoVersione(), NUMELIO_VERSIONE_PROGETTO);
}

// Both sides meet here: what EsportaAggiornamento writes is fed to UnisciArchivio and must rebuild
// the exporter's own archive.
TEST(EsportazioneAggiornamento, WritesWhatTheUpdateReads) {
    test::CartellaArchivio c;
    test::CartellaTemporanea esporta;
    StatoProgramma stato;
    stato.IdArchivio = "numelio";
    stato.FileArchivioPaese = "germania.cna";
    // Of the five draws in the file, a baseline of 3 leaves draws 4 and 5 to export; draw 6, added
    // below, joins them.
    stato.EstrazioniBase = "3";
    stato.CartellaEsportazione = esporta.Percorso().string();
    std::vector<std::string> righe;
    for (int i = 1; i <= 5; ++i)
        righe.push_back(test::RigaDiProva(i));
    c.Scrivi("vosk/archivio.cna", test::Righe(righe));
    auto editor = CaricaArchivioEditor(c.cartella);
    // Without a previous version file nothing at all is done.
    EXPECT_FALSE(EsportaAggiornamento(stato, c.cartella, editor));
    EXPECT_FALSE(c.Esiste("zuv/archivio.cna"));
    esporta.Scrivi("numelio/versione.txt", "2115\r\n4780\r\n\"Info\", con virgole\r\n");
    AggiungiEstrazione(editor, *AnalizzaRiga(test::RigaDiProva(6)));
    ASSERT_TRUE(EsportaAggiornamento(stato, c.cartella, editor));
    EXPECT_EQ(esporta.Leggi("numelio/archivio.txt"),
              test::Righe({righe[3], righe[4], test::RigaDiProva(6)}));
    // The second line is the archive's total of 6 draws, not the 3 exported. The third is carried
    // over from the previous version file with its quotes and comma.
    EXPECT_EQ(esporta.Leggi("numelio/versione.txt"),
              TestoVersione() + "\r\n6\r\n\"Info\", con virgole\r\n");
    EXPECT_TRUE(c.Esiste("zuv/archivio.cna"));
    // The update of an archive at its baseline takes exactly the exported draws.
    auto base = LeggiArchivio(c.cartella("vosk/archivio.cna")).estrazioni;
    // Three baseline draws plus three exported ones must equal vosk/archivio.cna, so the export
    // has also saved the draw added in the editor. The test draws share one date but differ in
    // numbers, so none is refused.
    base.resize(3);
    const auto r = UnisciArchivio(base, 3, esporta.Leggi("numelio/archivio.txt"));
    EXPECT_EQ(r.esito, EsitoUnione::Aggiornato);
    EXPECT_EQ(r.nuovoArchivio, c.Leggi("vosk/archivio.cna"));
    // An archive at or below its baseline exports an empty file.
    stato.EstrazioniBase = "40";
    // A baseline of 40 exceeds the 6 draws held. The export still succeeds, and the three lines
    // exported earlier do not linger.
    ASSERT_TRUE(EsportaAggiornamento(stato, c.cartella, CaricaArchivioEditor(c.cartella)));
    EXPECT_EQ(esporta.Leggi("numelio/archivio.txt"), "");
}

} // namespace
} // namespace numelio
