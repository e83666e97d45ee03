/*
 * Checks that a system survives being saved, opened, recovered, reset and closed, using real files
 * in a temporary folder. A test builds a StatoProgramma with Nuovo, places columns with
 * PonColonne, saves it as a pair under zuv (settings in .sse, columns in .cna), opens the pair,
 * often into a second state, and compares. LeggiSistema takes a message object and acts on its
 * reply, while ApriSistema takes none and reports through its result. States built in one test
 * share the single working file zuv/zuv.zuv, so placing columns for one can replace what another
 * left there.
 */
#include "common/CartellaProgramma.h"
#include "support/CartellaTemporanea.h"
#include "support/SalvataggioInterrotto.h"
#include "systems/AzzeraCondizioni.h"
#include "systems/FinestreSistema.h"
#include "systems/SistemaCorrente.h"
#include "systems/SistemaDiProva.h"

#include <array>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

namespace fs = std::filesystem;
using Colonna = std::array<uint8_t, 6>;

// Column i of a test system: the i-th six-number column of 1..12 in lexicographic order.
std::vector<Colonna> ColonneDiProva(int quante) {
    std::vector<Colonna> v;
    Colonna c = {1, 2, 3, 4, 5, 6};
    while (static_cast<int>(v.size()) < quante) {
        v.push_back(c);
        // Looks for the rightmost position that can still grow: position k may reach 12 - (5 - k),
        // so 12 at the end and 7 at the start. From 1 2 3 4 5 12, position 5 is at its limit,
        // position 4 becomes 6 and the loop below restarts position 5 at 7, giving 1 2 3 4 6 7.
        int k = 5;
        while (k >= 0 && c[k] == 12 - (5 - k))
            --k;
        // Reached after 7 8 9 10 11 12, the 924th and last column. A request for more than 924
        // gets a shorter vector, which is why the large tests repeat the full list.
        if (k < 0) break;
        ++c[k];
        for (int j = k + 1; j < 6; ++j)
            c[j] = static_cast<uint8_t>(c[j - 1] + 1);
    }
    return v;
}

// GoogleTest builds a new fixture for each test, so files and messages do not carry over from one
// test to the next.
class Sistemi : public ::testing::Test {
protected:
    // Must stay above cartella, whose initializer calls temp.Percorso(): members are built in
    // declaration order.
    test::CartellaTemporanea temp;
    CartellaProgramma cartella{temp.Percorso()};
    // Replies 1 to what it is asked, which accepts an offered recovery and says yes to saving on
    // close. It also keeps the last message and a count of those shown.
    MessaggiSilenziosi messaggi{1};
    FinestreSistema finestre;

    void SetUp() override { fs::create_directories(temp / "zuv"); }
    // The simulated full disk is set through a free function and not held by the fixture, so it is
    // switched off here in case a test ends before doing so itself.
    void TearDown() override { SimulaDiscoPienoDopo(-1); }

    // States made here share the name "prova", so one can save and another can open the same pair
    // with no further setup.
    std::unique_ptr<StatoProgramma> Nuovo(int32_t capacita) {
        auto s = std::make_unique<StatoProgramma>();
        s->CapacitaColonne = capacita;
        s->Memoria.Alloca(capacita);
        s->NomeSistema = "prova";
        s->SalvaColonne = 1;
        return s;
    }

    // The system's columns placed as a development leaves them: the store first, the rest in
    // the working file.
    void PonColonne(StatoProgramma& s, const std::vector<Colonna>& colonne) {
        // With capacity 10 and 25 columns, rows 1 to 10 of the store are filled and the other 15
        // columns become lines of the working file.
        std::string lavoro;
        int64_t inMemoria = 0;
        for (const Colonna& c : colonne) {
            if (inMemoria < s.CapacitaColonne) {
                // Incremented before use because store rows are numbered from 1.
                ++inMemoria;
                std::copy(c.begin(), c.end(), s.Memoria.Riga(static_cast<int32_t>(inMemoria)));
            } else {
                AggiungiRigaLavoro(lavoro, c.data());
            }
        }
        // Written even when empty, so that lines left by another state in the same test are not
        // taken for this one's.
        temp.Scrivi("zuv/zuv.zuv", lavoro);
        s.ColonneInMemoria = inMemoria;
        s.ColonneTotali = s.ColonneFinali = static_cast<int64_t>(colonne.size());
        // These flags describe a system just developed and not yet saved; a successful save clears
        // all three.
        s.SistemaPresente = s.ColonneNonSalvate = true;
        s.SistemaModificato = true;
    }

    // Rebuilds the list in system order: store rows 1 to ColonneInMemoria, then the working file
    // to its end. ColonneTotali is not consulted, so stale lines in the working file show up as
    // extra columns in a comparison.
    std::vector<Colonna> ColonneDelSistema(const StatoProgramma& s) {
        std::vector<Colonna> v;
        for (int64_t r = 1; r <= s.ColonneInMemoria; ++r) {
            Colonna c;
            std::copy(s.Memoria.Riga(static_cast<int32_t>(r)),
                      s.Memoria.Riga(static_cast<int32_t>(r)) + 6, c.begin());
            v.push_back(c);
        }
        std::ifstream f(temp / "zuv/zuv.zuv");
        std::string riga;
        while (std::getline(f, riga)) {
            Colonna c;
            // getline drops the line feed but can leave the carriage return, which is not part of
            // the column text.
            if (!riga.empty() && riga.back() == '\r') riga.pop_back();
            EXPECT_TRUE(LeggiRigaColonna(riga, 49, c.data())) << riga;
            v.push_back(c);
        }
        return v;
    }

    // Produces the settings as file text, so that comparing two strings compares everything the
    // settings file would hold.
    std::string Impostazioni(const StatoProgramma& s) {
        ScrittoreTesto w;
        EXPECT_TRUE(ScriviFileSistema(w, *PrendiDatiSistema(s), 49, true));
        return w.Prendi();
    }
};

TEST_F(Sistemi, ColumnsSplitBetweenStoreAndWorkingFileSurviveAnyCapacity) {
    auto s = Nuovo(10);
    const auto colonne = ColonneDiProva(25);
    PonColonne(*s, colonne);
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    EXPECT_FALSE(s->SistemaModificato);
    EXPECT_FALSE(s->SistemaPresente);
    EXPECT_FALSE(s->ColonneNonSalvate);

    // The file holds the working-file part first, then the store's rows.
    std::ifstream f(temp / "zuv/prova.cna");
    std::vector<std::string> righe;
    for (std::string r; std::getline(f, r);) {
        ASSERT_EQ(r.back(), '\r');
        r.pop_back();
        righe.push_back(r);
    }
    ASSERT_EQ(righe.size(), 25u);
    Colonna c;
    ASSERT_TRUE(LeggiRigaColonna(righe[0], 49, c.data()));
    // Columns 11 to 25 were in the working file, so the first line is colonne[10], that is 1 2 3 4
    // 6 10. The store's first row follows those 15 lines, at index 15.
    EXPECT_EQ(c, colonne[10]);
    EXPECT_EQ(righe[15], " 1  2  3  4  5  6 ");

    // The capacity at opening need not be the one at saving. The original order must come back
    // although the file starts with column 11; capacity 5, for example, leaves 5 rows in the store
    // and 20 in the working file.
    for (const int32_t capacita : {10, 30, 5, 25}) {
        auto aperto = Nuovo(capacita);
        const RisultatoApertura r = LeggiSistema(*aperto, cartella, messaggi, finestre);
        ASSERT_EQ(r.esito, EsitoLettura::Aperto) << r.dettaglio;
        EXPECT_EQ(aperto->ColonneTotali, 25);
        EXPECT_EQ(aperto->ColonneInMemoria, std::min(25, capacita));
        EXPECT_TRUE(aperto->SistemaSviluppato);
        EXPECT_EQ(ColonneDelSistema(*aperto), colonne) << "capacity " << capacita;
    }
}

TEST_F(Sistemi, SaveNewSystemAndReopenGiveBackColumnsAndConditions) {
    auto s = Nuovo(100);
    test::RiempiSistemaDiProva(*s, 3, 2, 4);
    const auto colonne = ColonneDiProva(60);
    PonColonne(*s, colonne);
    s->ColonneCondizionate = 60;
    // Taken before the save, so the final comparison also shows that neither the save nor the open
    // altered a setting.
    const std::string prima = Impostazioni(*s);
    const auto ritardi = s->RitardoAmbata;
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));

    AzzeraCondizioni(*s, finestre);
    EXPECT_EQ(s->ColonneTotali, 0);
    EXPECT_EQ(s->Condizioni.AttivazioneCondiz, (std::array<uint8_t, 201>{}));

    // LeggiSistema is given no name of its own: it opens the system that NomeSistema names.
    s->NomeSistema = "prova";
    s->RitardoAmbata[1] = 999; // the archive's own delays
    const RisultatoApertura r = LeggiSistema(*s, cartella, messaggi, finestre);
    ASSERT_EQ(r.esito, EsitoLettura::Aperto) << r.dettaglio;
    EXPECT_EQ(ColonneDelSistema(*s), colonne);
    EXPECT_EQ(s->RitardoAmbata[1], 999);
    // The open left 999 in place because delays belong to the archive, so the earlier delays are
    // put back before the two settings texts are compared.
    s->RitardoAmbata = ritardi;
    EXPECT_EQ(Impostazioni(*s), prima);
}

// The refusal has its own outcome, Rifiutato, distinct from Errore, and leaves the system marked
// as modified so the work is still known to be unsaved.
TEST_F(Sistemi, TheArchiveNameIsRefused) {
    auto s = Nuovo(10);
    s->NomeSistema = "archivio";
    s->SistemaModificato = true;
    const RisultatoSalvataggio r = SalvaSistema(*s, cartella, messaggi, finestre);
    EXPECT_EQ(r.esito, EsitoSalvataggio::Rifiutato);
    EXPECT_EQ(messaggi.ultimoModo, 114);
    EXPECT_EQ(messaggi.ultimeRighe[0], "Non e possibile salvare un sistema col nome ''archivio''");
    EXPECT_EQ(messaggi.ultimeRighe[3], "e modificarlo, ma si deve salvare con un nome diverso!");
    // Checked before the save as "Archivio" below: on a file system that ignores case, that file
    // would also answer to this name.
    EXPECT_FALSE(fs::exists(temp / "zuv/archivio.sse"));
    EXPECT_TRUE(s->SistemaModificato);

    // The comparison with the reserved name is case sensitive, so a capital letter is enough to
    // make the name acceptable.
    s->NomeSistema = "Archivio";
    EXPECT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    EXPECT_TRUE(fs::exists(temp / "zuv/Archivio.sse"));
}

TEST_F(Sistemi, WithoutTheColumnsOptionOnlySettingsAreSaved) {
    auto s = Nuovo(10);
    PonColonne(*s, ColonneDiProva(5));
    // With the option at 0 the save succeeds but writes no .cna, and the later open finds the
    // conditions and a column total of 0.
    s->SalvaColonne = 0;
    s->Condizioni.ValoriSomma[1][100] = 1;
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    EXPECT_FALSE(fs::exists(temp / "zuv/prova.cna"));
    auto aperto = Nuovo(10);
    ASSERT_EQ(LeggiSistema(*aperto, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(aperto->ColonneTotali, 0);
    EXPECT_EQ(aperto->Condizioni.ValoriSomma[1][100], 1);
}

TEST_F(Sistemi, AFailedSaveLeavesTheOldFilesAndTheSystemModified) {
    auto s = Nuovo(10);
    PonColonne(*s, ColonneDiProva(15));
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    // Both files are kept as text because the failed save must leave the pair unchanged byte for
    // byte, not merely readable.
    const std::string sse = temp.Leggi("zuv/prova.sse");
    const std::string cna = temp.Leggi("zuv/prova.cna");

    PonColonne(*s, ColonneDiProva(30));
    s->Condizioni.ValoriSomma[2][50] = 2;
    // Reset so that the count below covers the failing save alone, which must show exactly one
    // message.
    messaggi.mostrati = 0;
    SimulaDiscoPienoDopo(5000);
    const RisultatoSalvataggio r = SalvaSistema(*s, cartella, messaggi, finestre);
    SimulaDiscoPienoDopo(-1);
    EXPECT_EQ(r.esito, EsitoSalvataggio::Errore);
    EXPECT_EQ(messaggi.mostrati, 1);
    EXPECT_EQ(messaggi.ultimoModo, 114);
    EXPECT_EQ(temp.Leggi("zuv/prova.sse"), sse);
    EXPECT_EQ(temp.Leggi("zuv/prova.cna"), cna);
    EXPECT_TRUE(s->SistemaModificato);
    EXPECT_TRUE(s->SistemaPresente);
    EXPECT_EQ(s->ColonneTotali, 30);
    // Names beginning with ~ would be temporary files left behind; a failed save must remove its
    // own.
    for (const auto& e : fs::directory_iterator(temp / "zuv"))
        EXPECT_NE(e.path().filename().string().front(), '~') << e.path();

    // A missing folder fails the same way.
    fs::remove_all(temp / "zuv");
    // Cleared first, so the check below proves that the failed save itself sets the flag again.
    s->SistemaModificato = false;
    EXPECT_FALSE(SalvaSistema(*s, cartella, messaggi, finestre));
    EXPECT_TRUE(s->SistemaModificato);
}

TEST_F(Sistemi, ACancelledSaveTouchesNeitherMemoryNorFiles) {
    auto s = Nuovo(3000);
    PonColonne(*s, ColonneDiProva(40));
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    const std::string cna = temp.Leggi("zuv/prova.cna");

    const auto colonne = ColonneDiProva(924);
    // Three copies of the full list make 2772 columns, repeats included. Capacity 3000 keeps them
    // all in the store.
    std::vector<Colonna> molte;
    for (int i = 0; i < 3; ++i)
        molte.insert(molte.end(), colonne.begin(), colonne.end());
    PonColonne(*s, molte);
    // Cancelling works through the state: the callback clears ProseguiCaricamento, so it must
    // refer to the same StatoProgramma that is being saved.
    struct Annulla : AvanzamentoFile {
        StatoProgramma& s;
        explicit Annulla(StatoProgramma& st) : s(st) {}
        void Avanzamento(double) override { s.ProseguiCaricamento = false; }
    } annulla(*s);
    const RisultatoSalvataggio r = ScriviSistema(*s, cartella, true, &annulla);
    EXPECT_EQ(r.esito, EsitoSalvataggio::Annullato);
    // The file on disk is still the one with 40 columns, while memory keeps the 2772 that were not
    // saved.
    EXPECT_EQ(temp.Leggi("zuv/prova.cna"), cna);
    EXPECT_EQ(s->ColonneTotali, 2772);
    EXPECT_EQ(s->ColonneInMemoria, 2772);
    EXPECT_TRUE(s->SistemaPresente);
    EXPECT_TRUE(s->SistemaModificato);
}

TEST_F(Sistemi, ACancelledOpenLeavesTheCurrentSystemAlone) {
    auto s = Nuovo(3000);
    const auto colonne = ColonneDiProva(924);
    std::vector<Colonna> molte;
    for (int i = 0; i < 3; ++i)
        molte.insert(molte.end(), colonne.begin(), colonne.end());
    PonColonne(*s, molte);
    s->Condizioni.ValoriSomma[1][150] = 1;
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));

    // Has the same name as the saved system, so the open would replace these 9 columns if the
    // cancel came too late.
    auto corrente = Nuovo(3000);
    PonColonne(*corrente, ColonneDiProva(9));
    corrente->TipoSistema = "corrente";
    struct Annulla : AvanzamentoFile {
        StatoProgramma& s;
        explicit Annulla(StatoProgramma& st) : s(st) {}
        void Avanzamento(double) override { s.ProseguiCaricamento = false; }
    } annulla(*corrente);
    // The callback cancels at its first call, before anything is put in place, so title,
    // conditions and columns must all be the old ones.
    const RisultatoApertura r = ApriSistema(*corrente, cartella, &annulla);
    EXPECT_EQ(r.esito, EsitoLettura::Annullato);
    EXPECT_EQ(corrente->TipoSistema, "corrente");
    EXPECT_EQ(corrente->Condizioni.ValoriSomma[1][150], 0);
    EXPECT_EQ(ColonneDelSistema(*corrente), ColonneDiProva(9));
}

TEST_F(Sistemi, ACancelWhileTheColumnsArePlacedOpensTheSystemWithoutColumns) {
    auto s = Nuovo(1000);
    const auto colonne = ColonneDiProva(924);
    std::vector<Colonna> molte;
    for (int i = 0; i < 3; ++i)
        molte.insert(molte.end(), colonne.begin(), colonne.end());
    // Capacity 1000 sends 1000 columns to the store and 1772 to the working file, so the placing
    // has to handle both.
    PonColonne(*s, molte);
    s->Condizioni.ValoriSomma[1][150] = 1;
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));

    auto a = Nuovo(1000);
    // The check of the file is the first half of the progress, the placing the second.
    struct AnnullaDopo : AvanzamentoFile {
        StatoProgramma& s;
        explicit AnnullaDopo(StatoProgramma& st) : s(st) {}
        // Lets the check finish and cancels once placing has begun. By then the old columns can no
        // longer be kept, so the result is Aperto with colonneAnnullate set: new conditions, no
        // columns and an empty working file.
        void Avanzamento(double f) override {
            if (f > 0.5) s.ProseguiCaricamento = false;
        }
    } annulla(*a);
    const RisultatoApertura r = ApriSistema(*a, cartella, &annulla);
    EXPECT_EQ(r.esito, EsitoLettura::Aperto);
    EXPECT_TRUE(r.colonneAnnullate);
    EXPECT_EQ(a->ColonneTotali, 0);
    EXPECT_EQ(a->ColonneInMemoria, 0);
    EXPECT_TRUE(a->SistemaSviluppato);
    EXPECT_EQ(a->Condizioni.ValoriSomma[1][150], 1);
    EXPECT_TRUE(temp.Leggi("zuv/zuv.zuv").empty());
}

TEST_F(Sistemi, EmptyingTheColumnsKeepsTheWorkingFileAndTheConditions) {
    auto s = Nuovo(5);
    PonColonne(*s, ColonneDiProva(8));
    s->Condizioni.ValoriSomma[1][150] = 1;
    // Resets counters and flags only. With capacity 5 and 8 columns, the 3 lines in the working
    // file are still there afterwards.
    AzzeraColonne(*s, finestre);
    EXPECT_EQ(s->ColonneTotali, 0);
    EXPECT_EQ(s->ColonneInMemoria, 0);
    EXPECT_FALSE(s->SistemaPresente);
    EXPECT_FALSE(s->ColonneNonSalvate);
    EXPECT_FALSE(s->SistemaSviluppato);
    EXPECT_TRUE(s->SistemaModificato);
    EXPECT_EQ(s->Condizioni.ValoriSomma[1][150], 1);
    EXPECT_FALSE(temp.Leggi("zuv/zuv.zuv").empty());
}

TEST_F(Sistemi, ASaveUnderAnotherNameAlwaysWritesTheColumns) {
    auto s = Nuovo(10);
    const auto colonne = ColonneDiProva(14);
    PonColonne(*s, colonne);
    s->NomeSistema = "uno";
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    // The first save clears SistemaPresente, yet the columns are still in the store and the
    // working file. The second save must not read the cleared flag as having nothing to write, or
    // due.cna would be missing.
    EXPECT_FALSE(s->SistemaPresente);
    s->NomeSistema = "due";
    const RisultatoSalvataggio r = SalvaSistema(*s, cartella, messaggi, finestre);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r.colonneScritte);
    EXPECT_EQ(temp.Leggi("zuv/due.cna"), temp.Leggi("zuv/uno.cna"));
    auto aperto = Nuovo(10);
    aperto->NomeSistema = "due";
    ASSERT_EQ(LeggiSistema(*aperto, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(ColonneDelSistema(*aperto), colonne);
    // The opened system's own columns file holds its columns: a plain save leaves it alone.
    aperto->SistemaModificato = true;
    const RisultatoSalvataggio di_nuovo = SalvaSistema(*aperto, cartella, messaggi, finestre);
    ASSERT_TRUE(di_nuovo);
    EXPECT_FALSE(di_nuovo.colonneScritte);
}

TEST_F(Sistemi, ANameThatIsNotAPlainFileNameIsRefused) {
    auto s = Nuovo(10);
    // Joined to the zuv folder, "../fuori" would land in its parent and "a/b" in a subfolder; the
    // checks after the loop look in those two places.
    for (const char* nome : {"../fuori", "a/b", "..", ""}) {
        s->NomeSistema = nome;
        messaggi.mostrati = 0;
        EXPECT_EQ(SalvaSistema(*s, cartella, messaggi, finestre).esito, EsitoSalvataggio::Errore)
            << nome;
        EXPECT_EQ(messaggi.mostrati, 1);
    }
    EXPECT_FALSE(fs::exists(temp / "fuori.sse"));
    EXPECT_FALSE(fs::exists(temp / "zuv/a"));
}

TEST_F(Sistemi, EarlyEndsOfTheSettingsFile) {
    auto s = Nuovo(50);
    test::RiempiSistemaDiProva(*s, 2, 0, 0);
    PonColonne(*s, ColonneDiProva(20));
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    // Binary mode keeps the carriage returns that the search for "\r\n" below depends on.
    std::ifstream f(temp / "zuv/prova.sse", std::ios::binary);
    const std::string tutto((std::istreambuf_iterator<char>(f)), {});
    // Returns the first righe lines with their line ends. The count must not exceed the lines in
    // the file: find would return npos, and npos + 2 wraps round to 1.
    auto prime = [&](int righe) {
        size_t p = 0;
        for (int i = 0; i < righe; ++i)
            p = tutto.find("\r\n", p) + 2;
        return tutto.substr(0, p);
    };

    // Two lines: the columns of the header, the previous title, no filter column.
    temp.Scrivi("zuv/prova.sse", prime(2));
    auto a = Nuovo(50);
    // The title comes with the third line, so a file of two lines must leave this one standing.
    a->TipoSistema = "di prima";
    ASSERT_EQ(LeggiSistema(*a, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(a->TipoSistema, "di prima");
    EXPECT_EQ(a->NumColonneFiltro, 0);
    EXPECT_EQ(a->ColonneTotali, 20);
    EXPECT_EQ(ColonneDelSistema(*a), ColonneDiProva(20));

    // Three lines: a columns system, no conditions.
    temp.Scrivi("zuv/prova.sse", prime(3));
    a = Nuovo(50);
    // Set beforehand to show that the open clears old conditions when the file brings none.
    a->Condizioni.AttivazioneCondiz[111] = 1;
    ASSERT_EQ(LeggiSistema(*a, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(a->TipoSistema, "Sistema di prova");
    EXPECT_EQ(a->Condizioni.AttivazioneCondiz[111], 0);
    EXPECT_EQ(a->ColonneTotali, 20);

    // Inside the count table: forecast and title, no columns, counters 0, no message.
    temp.Scrivi("zuv/prova.sse", prime(30));
    a = Nuovo(50);
    messaggi.mostrati = 0;
    ASSERT_EQ(LeggiSistema(*a, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(messaggi.mostrati, 0);
    // The columns file still holds 20 lines; they are ignored because the settings stop before
    // they are complete.
    EXPECT_EQ(a->ColonneTotali, 0);
    EXPECT_EQ(a->GaranziaSistema, 0);
    EXPECT_EQ(a->NumeriPronostico, s->NumeriPronostico);

    // Empty: a reset, in every mode.
    temp.Scrivi("zuv/prova.sse", "");
    a = Nuovo(50);
    a->Condizioni.ValoriSomma[1][1] = 1;
    // Mode 10 otherwise takes conditions and forecast and leaves the columns alone; an empty file
    // resets the conditions here as well.
    a->ModoRielaborazione = 10;
    ASSERT_EQ(LeggiSistema(*a, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(a->Condizioni.ValoriSomma[1][1], 0);
}

TEST_F(Sistemi, DamagedFilesAreRefusedAndTheCurrentSystemStays) {
    auto s = Nuovo(10);
    test::RiempiSistemaDiProva(*s, 1, 0, 0);
    PonColonne(*s, ColonneDiProva(12));
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    const std::string sse = temp.Leggi("zuv/prova.sse");
    const std::string cna = temp.Leggi("zuv/prova.cna");

    // A damaged settings file is refused; a columns file that does not match its sound settings
    // is offered for recovery, and declining it (MessaggiSilenziosi(2)) changes nothing either.
    struct Caso {
        const char* nome;
        std::string sse, cna;
        RecuperoColonne offerto;
    };
    // Start of the last line. The search begins at size - 3 to pass over the final line end: 12
    // lines of 20 bytes make 240, the line end before the last is at 218, and the result is 220.
    const size_t ultimaRiga = cna.rfind("\r\n", cna.size() - 3) + 2;
    const Caso casi[] = {
        {"settings cut after the count table", sse.substr(0, 2000), cna,
         RecuperoColonne::Nessuno},
        {"settings with a cell of 7", sse.substr(0, 600) + "7" + sse.substr(601), cna,
         RecuperoColonne::Nessuno},
        {"settings file missing", "", cna, RecuperoColonne::Nessuno},
        {"columns file one line short", sse, cna.substr(0, ultimaRiga),
         RecuperoColonne::ColonneDelFile},
        {"columns file with a line too many", sse, cna + " 1  2  3  4  5  7 \r\n",
         RecuperoColonne::ColonneDelFile},
        {"columns file with a number above 49", sse, " 50" + cna.substr(3),
         RecuperoColonne::SenzaColonne},
        {"columns file with a repeated number", sse, " 5  5  5  5  5  5 \r\n" + cna.substr(20),
         RecuperoColonne::SenzaColonne},
    };
    // Reply 2 declines the recovery, unlike the fixture's own message object, which accepts it.
    MessaggiSilenziosi rifiuta(2);
    for (const Caso& c : casi) {
        if (c.sse.empty())
            fs::remove(temp / "zuv/prova.sse");
        else
            temp.Scrivi("zuv/prova.sse", c.sse);
        temp.Scrivi("zuv/prova.cna", c.cna);
        // The current system, under a name of its own, asks to open the damaged one.
        auto corrente = Nuovo(10);
        corrente->NomeSistema = "corrente";
        PonColonne(*corrente, ColonneDiProva(7));
        corrente->Condizioni.ValoriSomma[3][77] = 2;
        corrente->TipoSistema = "corrente";
        corrente->GaranziaSistema = 4;
        corrente->ColonneFinali = 7;
        corrente->ColonneCondizionate = 30;
        const std::string prima = Impostazioni(*corrente);
        rifiuta.mostrati = 0;
        const RisultatoApertura r = ApriSistema(*corrente, cartella, "prova");
        EXPECT_EQ(r.esito, EsitoLettura::Guasto) << c.nome;
        EXPECT_EQ(r.recuperabile, c.offerto) << c.nome;
        // ApriSistema shows nothing itself. The caller either reports the refusal through
        // ConcludiApertura or asks through ChiediRecupero, so one message is expected on both
        // paths.
        if (c.offerto == RecuperoColonne::Nessuno) {
            ConcludiApertura(*corrente, r, rifiuta, finestre);
            EXPECT_EQ(rifiuta.ultimeRighe[0],
                      "Il sistema ( prova.cna ) Non esiste o e stato manomesso!");
        } else {
            EXPECT_EQ(ChiediRecupero(r, rifiuta), RecuperoColonne::Nessuno) << c.nome;
            EXPECT_EQ(rifiuta.ultimoModo, 105) << c.nome;
            EXPECT_EQ(rifiuta.ultimeRighe[0],
                      "Le colonne del sistema ( prova.cna ) non corrispondono al sistema:");
            EXPECT_FALSE(rifiuta.ultimeRighe[1].empty()) << c.nome;
        }
        EXPECT_EQ(rifiuta.mostrati, 1) << c.nome;
        EXPECT_EQ(corrente->NomeSistema, "corrente") << c.nome;
        EXPECT_EQ(corrente->GaranziaSistema, 4) << c.nome;
        EXPECT_EQ(corrente->ColonneTotali, 7) << c.nome;
        EXPECT_EQ(corrente->ColonneFinali, 7) << c.nome;
        EXPECT_EQ(corrente->ColonneCondizionate, 30) << c.nome;
        EXPECT_EQ(Impostazioni(*corrente), prima) << c.nome;
        EXPECT_EQ(ColonneDelSistema(*corrente), ColonneDiProva(7)) << c.nome;
    }
}

TEST_F(Sistemi, AnAcceptedOpenTakesTheNameOfTheSystemOpened) {
    auto s = Nuovo(10);
    PonColonne(*s, ColonneDiProva(5));
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    auto a = Nuovo(10);
    // Different from the name passed to the open, to show that a successful open replaces it; the
    // damaged files above show that a refused one does not.
    a->NomeSistema = "altro";
    const RisultatoApertura r = ApriSistema(*a, cartella, "prova");
    ASSERT_EQ(r.esito, EsitoLettura::Aperto) << r.dettaglio;
    EXPECT_EQ(a->NomeSistema, "prova");
    EXPECT_EQ(ColonneDelSistema(*a), ColonneDiProva(5));
}

TEST_F(Sistemi, AMismatchedPairOpensWithTheRecoveryThePlayerAccepts) {
    auto s = Nuovo(10);
    s->Condizioni.ValoriSomma[1][99] = 1;
    PonColonne(*s, ColonneDiProva(15));
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    const std::string cna = temp.Leggi("zuv/prova.cna");
    // 14 of the 15 columns: a columns file of an older save put in place without its settings.
    temp.Scrivi("zuv/prova.cna", cna.substr(0, 14 * 20));
    auto a = Nuovo(10);
    const RisultatoApertura r = LeggiSistema(*a, cartella, messaggi, finestre);
    ASSERT_EQ(r.esito, EsitoLettura::Aperto) << r.dettaglio;
    EXPECT_EQ(messaggi.ultimeRighe[1], "Il file delle colonne ha 14 colonne, il sistema ne indica 15.");
    EXPECT_EQ(messaggi.ultimeRighe[2], "Aprire il sistema con le 14 colonne del file?");
    EXPECT_EQ(a->ColonneTotali, 14);
    EXPECT_EQ(a->ColonneFinali, 14);
    EXPECT_EQ(a->Condizioni.ValoriSomma[1][99], 1);
    // The settings on disk still say 15 columns, so the recovered system counts as modified until
    // a save writes a matching pair.
    EXPECT_TRUE(a->SistemaModificato);
    // In the file's own order: its first line is column 11 of the system (the working-file
    // part), its 5th the store's first row.
    const auto colonne = ColonneDelSistema(*a);
    ASSERT_EQ(colonne.size(), 14u);
    // With 15 columns and a store of 10, the file begins with columns 11 to 15, followed by 1 to
    // 9; the line cut off is column 10. Hence index 0 holds column 11 and index 5 holds column 1.
    EXPECT_EQ(colonne[0], ColonneDiProva(11)[10]);
    EXPECT_EQ(colonne[5], ColonneDiProva(1)[0]);
    // Saved again, the pair is sound.
    ASSERT_TRUE(SalvaSistema(*a, cartella, messaggi, finestre));
    auto b = Nuovo(10);
    messaggi.mostrati = 0;
    ASSERT_EQ(LeggiSistema(*b, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(messaggi.mostrati, 0);
    EXPECT_EQ(b->ColonneTotali, 14);

    // A damaged line: the conditions open without the columns.
    temp.Scrivi("zuv/prova.cna", " 1  2  3  4  5  5 \r\n" + temp.Leggi("zuv/prova.cna").substr(20));
    auto c = Nuovo(10);
    const RisultatoApertura rc = LeggiSistema(*c, cartella, messaggi, finestre);
    ASSERT_EQ(rc.esito, EsitoLettura::Aperto);
    // rfind with position 0 tests for a prefix; lines in the message are counted from 1.
    EXPECT_EQ(messaggi.ultimeRighe[1].rfind("Riga 1 del file delle colonne", 0), 0u);
    EXPECT_EQ(c->ColonneTotali, 0);
    EXPECT_EQ(c->Condizioni.ValoriSomma[1][99], 1);
    EXPECT_TRUE(c->SistemaModificato);
}

// A save killed at any of its rename points leaves the old system or the new one, both whole.
TEST_F(Sistemi, ASaveKilledAtEveryRenamePointOpensOldOrNew) {
    auto vecchio = Nuovo(10);
    vecchio->TipoSistema = "vecchio";
    PonColonne(*vecchio, ColonneDiProva(14));
    ASSERT_TRUE(SalvaSistema(*vecchio, cartella, messaggi, finestre));
    const std::string sseVecchio = temp.Leggi("zuv/prova.sse"), cnaVecchio = temp.Leggi("zuv/prova.cna");

    auto nuovo = Nuovo(10);
    nuovo->TipoSistema = "nuovo";
    PonColonne(*nuovo, ColonneDiProva(15));
    // Calls ScriviSistema directly, so no message is involved. The same action is run once to
    // count the rename points and again for each interruption.
    auto salva = [&] { (void)ScriviSistema(*nuovo, cartella, true); };
    const int punti = test::PuntiDiRinomina(salva);
    ASSERT_EQ(punti, 4); // the marker, the columns, the settings, the marker's removal
    for (int p = 0; p < punti; ++p) {
        // The old pair is put back each round because the runs before it may have replaced one or
        // both files.
        temp.Scrivi("zuv/prova.sse", sseVecchio);
        temp.Scrivi("zuv/prova.cna", cnaVecchio);
        PonColonne(*nuovo, ColonneDiProva(15)); // the open below rewrites the working file
        ASSERT_TRUE(test::SalvaInterrotto(salva, p)) << p;
        auto aperto = Nuovo(10);
        messaggi.mostrati = 0;
        const RisultatoApertura r = LeggiSistema(*aperto, cartella, messaggi, finestre);
        ASSERT_EQ(r.esito, EsitoLettura::Aperto) << "killed at " << p << ": " << r.dettaglio;
        EXPECT_EQ(messaggi.mostrati, 0) << p;
        const bool diNuovo = aperto->TipoSistema == "nuovo";
        EXPECT_EQ(aperto->ColonneTotali, diNuovo ? 15 : 14) << p;
        // The marker decides. Killed at point 0 it is not yet in place and the 14 old columns
        // open; from point 1 on the new system with 15 must open, even if its files had not all
        // been renamed.
        EXPECT_EQ(diNuovo, p > 0) << p;
        EXPECT_EQ(ColonneDelSistema(*aperto), ColonneDiProva(diNuovo ? 15 : 14)) << p;
    }
}

TEST_F(Sistemi, AMissingColumnsFileOpensTheConditionsWithANotice) {
    auto s = Nuovo(10);
    PonColonne(*s, ColonneDiProva(5));
    s->Condizioni.ValoriSomma[1][99] = 1;
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));
    // A missing columns file differs from a mismatched one: the conditions open with a notice, and
    // colonneMancanti tells the caller why the total is 0.
    fs::remove(temp / "zuv/prova.cna");
    auto a = Nuovo(10);
    messaggi.mostrati = 0;
    const RisultatoApertura r = LeggiSistema(*a, cartella, messaggi, finestre);
    EXPECT_TRUE(r.colonneMancanti);
    EXPECT_EQ(messaggi.mostrati, 1);
    EXPECT_EQ(a->ColonneTotali, 0);
    EXPECT_EQ(a->Condizioni.ValoriSomma[1][99], 1);
}

TEST_F(Sistemi, ReworkAndConditionsOnlyModes) {
    auto s = Nuovo(10);
    test::RiempiSistemaDiProva(*s, 1, 0, 0);
    s->GaranziaSistema = 4;
    PonColonne(*s, ColonneDiProva(8));
    ASSERT_TRUE(SalvaSistema(*s, cartella, messaggi, finestre));

    auto rework = Nuovo(10);
    // Mode 1 takes the columns and leaves the calculation settings at their starting values: the
    // file holds a guarantee of 4, yet 0 is expected here.
    rework->ModoRielaborazione = 1;
    const RisultatoApertura r = LeggiSistema(*rework, cartella, messaggi, finestre);
    ASSERT_EQ(r.esito, EsitoLettura::Aperto);
    EXPECT_TRUE(r.soloCalcoloSpento);
    EXPECT_EQ(rework->GaranziaSistema, 0);
    EXPECT_EQ(rework->OpzioneGaranzia, 0);
    EXPECT_EQ(rework->QuoteSistema, 1);
    EXPECT_EQ(rework->Condizioni.ValoriSomma, (Tabella2<uint8_t, 5, 281>{}));
    EXPECT_EQ(ColonneDelSistema(*rework), ColonneDiProva(8));

    auto altro = Nuovo(10);
    altro->NomeSistema = "prova";
    PonColonne(*altro, ColonneDiProva(3));
    // Mode 10 is the reverse: conditions and forecast come from the file, while the 3 columns
    // already placed must not be replaced by the 8 saved ones.
    altro->ModoRielaborazione = 10;
    ASSERT_EQ(LeggiSistema(*altro, cartella, messaggi, finestre).esito, EsitoLettura::Aperto);
    EXPECT_EQ(altro->Condizioni.ValoriSomma, s->Condizioni.ValoriSomma);
    EXPECT_EQ(altro->NumeriPronostico, s->NumeriPronostico);
    // The store and the working file are left alone.
    altro->ColonneInMemoria = 3;
    altro->ColonneTotali = 3;
    EXPECT_EQ(ColonneDelSistema(*altro), ColonneDiProva(3));
}

TEST_F(Sistemi, ClosingQuestion) {
    struct Caso {
        int risposta;
        bool modificato;
        int annullata;
        bool salvato;
    };
    // Reply 1 saves, 2 closes without saving, and both 3 and 120 call the closing off. In the last
    // case the system is unmodified, so even reply 1 saves nothing.
    const Caso casi[] = {{1, true, 0, true},
                         {2, true, 0, false},
                         {3, true, 1, false},
                         {120, true, 1, false},
                         {1, false, 0, false}};
    for (const Caso& c : casi) {
        // Removed each round, so that finding the file afterwards proves this round's save.
        fs::remove(temp / "zuv/prova.sse");
        auto s = Nuovo(10);
        s->SistemaModificato = c.modificato;
        MessaggiSilenziosi risposte(c.risposta);
        int annullata = 0;
        ChiediSalvaSistema(*s, cartella, risposte, finestre, annullata);
        EXPECT_EQ(annullata, c.annullata) << c.risposta;
        EXPECT_EQ(fs::exists(temp / "zuv/prova.sse"), c.salvato) << c.risposta;
        if (c.modificato) {
            EXPECT_EQ(risposte.ultimoTitolo, "Nome sistema = prova.cna");
            EXPECT_EQ(risposte.ultimeRighe[2], "Salvare il sistema?  prova.cna");
        }
    }
    // A save that fails keeps the program open.
    auto s = Nuovo(10);
    s->SistemaModificato = true;
    // The reply is 1, but without the folder the save fails, and annullata must become 1 so that
    // unsaved work is not lost on closing.
    fs::remove_all(temp / "zuv");
    int annullata = 0;
    ChiediSalvaSistema(*s, cartella, messaggi, finestre, annullata);
    EXPECT_EQ(annullata, 1);
}

} // namespace
} // namespace numelio
