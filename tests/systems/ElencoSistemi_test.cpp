/*
 * Checks the lists of saved systems built from the program's folder, and the deletion of a
 * system's files. ElencaSistemi takes a title and a column total from the settings file, and a
 * RegolaElenco decides which files enter a list and whether the system in memory replaces what its
 * file says. Deletion treats the settings and columns files as a pair and leaves the participants'
 * sheet to a separate call.
 */
#include "common/CartellaProgramma.h"
#include "support/CartellaTemporanea.h"
#include "systems/ElencoSistemi.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numelio {
namespace {

TEST(ElencoSistemi, ListsSettingsFilesByNameWithTitleAndTotal) {
    test::CartellaTemporanea temp;
    // Two header lines; the line that follows them in a settings file is the title.
    const std::string testata = " 6  0  1  1  250  250  0  250  250  0  0 \r\n 1  1 \r\n";
    temp.Scrivi("zuv/bravo.sse", testata + "Sistema Integrale\r\n 0 \r\n");
    temp.Scrivi("zuv/ALFA.SSE", testata + "\r\n");
    // This name has no dot but ends in sse, so it is listed. Four characters come off the end as
    // they would for .sse, and abcsse becomes ab.
    temp.Scrivi("zuv/abcsse", testata + "Colonnare\r\n");
    temp.Scrivi("zuv/vuoto.sse", "");
    temp.Scrivi("zuv/bravo.cna", " 1  2  3  4  5  6 \r\n");
    temp.Scrivi("zuv/zuv.zuv", "");
    const CartellaProgramma cartella(temp.Percorso());
    const auto voci = ElencaSistemi(cartella);
    // Four of the six files end in sse, in either case; the .cna and .zuv files give no entry.
    ASSERT_EQ(voci.size(), 4u);
    EXPECT_EQ(voci[0].nome, "ab");
    EXPECT_EQ(voci[0].titolo, "Colonnare");
    EXPECT_EQ(voci[1].nome, "alfa");
    EXPECT_EQ(voci[1].titolo, "Sistema Sconosciuto");
    EXPECT_EQ(voci[1].colonne, 250);
    EXPECT_EQ(voci[2].nome, "bravo");
    EXPECT_EQ(voci[2].titolo, "Sistema Integrale");
    EXPECT_EQ(voci[3].nome, "vuoto");
    EXPECT_EQ(voci[3].titolo, "Sistema Sconosciuto");
    EXPECT_EQ(voci[3].colonne, 0);
    // The search ignores case and returns the spelling on disk, which is needed to open the file
    // where names are case-sensitive.
    EXPECT_EQ(FileDelSistema(cartella, "alfa", ".sse"), "ALFA.SSE");
    // Each row keeps the file it came from.
    EXPECT_EQ(voci[0].file, "abcsse");
    EXPECT_EQ(voci[1].file, "ALFA.SSE");
}

TEST(ElencoSistemi, EachListHasItsOwnRule) {
    test::CartellaTemporanea temp;
    // A first line of twenty values; Beta.SSE below has only nine, which is enough for one list
    // and not for another.
    const std::string intera = " 6  0  1  1  250  250  0  250  250  0              0  0  0  0  "
                               "0  0  0  0  0  0 \r\n 1  1 \r\n";
    const std::string zero = " 0  0  0  0  0  0  0  0  0  0              0  0  0  0  0  0  0  0  "
                             "0  0 \r\n 1 \r\nZero\r\n";
    temp.Scrivi("zuv/alfa.sse", intera + "Alfa\r\n");
    temp.Scrivi("zuv/alfa.cna", "");
    temp.Scrivi("zuv/Beta.SSE", " 6  0  1  1  7  7  0  7  7 \r\n 1 \r\nCorta\r\n"); // nine values
    temp.Scrivi("zuv/BETA.CNA", "");
    temp.Scrivi("zuv/corrente.sse", intera + "Vecchio\r\n");
    temp.Scrivi("zuv/corrente.cna", "");
    temp.Scrivi("zuv/orfano.cna", ""); // no settings file
    temp.Scrivi("zuv/vuoto.sse", "");
    temp.Scrivi("zuv/vuoto.cna", "");
    temp.Scrivi("zuv/zero.sse", zero);
    temp.Scrivi("zuv/zero.cna", "");
    temp.Scrivi("picchetto/Uno.TXT", "x");
    temp.Scrivi("picchetto/picchetto.txt", "x");
    temp.Scrivi("picchetto/salvpicchetto.txt", "x");
    temp.Scrivi("picchetto/due.txt", "x");
    temp.Scrivi("picchetto/tre.dat", "x");
    const CartellaProgramma cartella(temp.Percorso());
    // Title and total differ from those in corrente.sse, so each row shows which source it was
    // built from.
    const SistemaInMemoria corrente{"corrente", "Sistema Integrale", 999};

    struct Caso {
        const char* lista;
        const RegolaElenco& regola;
        std::vector<std::string> righe; // "title|name|columns|file"
    };
    // Colonnari starts from the .cna files, drops orfano for lack of settings and takes corrente
    // from memory, hence 999. Confronto reads corrente from its file, hence Vecchio and 250, and
    // leaves out the nine-value header, the empty file and the all-zero one. Picchetto lists the
    // .txt files of its own folder except picchetto and salvpicchetto, with a fixed title and a
    // total of 0.
    const Caso casi[] = {
        {"colonnari", Elenchi::Colonnari,
         {"Alfa|alfa|250|alfa.cna", "Corta|beta|7|BETA.CNA", "Sistema Integrale|corrente|999|corrente.cna",
          "Sistema Sconosciuto|vuoto|0|vuoto.cna", "Zero|zero|0|zero.cna"}},
        {"confronto", Elenchi::Confronto, {"Alfa|alfa|250|alfa.cna", "Vecchio|corrente|250|corrente.cna"}},
        {"picchetto", Elenchi::Picchetto, {"Picchetto|due|0|due.txt", "Picchetto|uno|0|Uno.TXT"}},
    };
    for (const Caso& caso : casi) {
        std::vector<std::string> righe;
        // The system in memory is passed for every list; it is the rule that decides whether it is
        // used.
        for (const VoceSistema& v : ElencaSistemi(cartella, caso.regola, &corrente))
            righe.push_back(v.titolo + "|" + v.nome + "|" + std::to_string(v.colonne) + "|" + v.file);
        EXPECT_EQ(righe, caso.righe) << caso.lista;
    }
}

TEST(ElencoSistemi, AQuotedTitleAndACountNoFieldHolds) {
    test::CartellaTemporanea temp;
    // The quotes are removed and the comma inside them does not cut the title.
    temp.Scrivi("zuv/virgola.sse", " 6  0  1  1  9  9  0  9  9 \r\n 1 \r\n\"Sistema A, B\"\r\n");
    // 1e99 is far beyond a 32-bit integer. The entry must stay in the list with its title, and
    // only the total falls back to 0.
    temp.Scrivi("zuv/enorme.sse", "0 0 0 0 0 0 0 0 1e99\r\n 1 \r\nTitolo\r\n");
    const auto voci = ElencaSistemi(CartellaProgramma(temp.Percorso()));
    ASSERT_EQ(voci.size(), 2u);
    EXPECT_EQ(voci[0].nome, "enorme");
    EXPECT_EQ(voci[0].colonne, 0); // a count no field holds is no count
    EXPECT_EQ(voci[0].titolo, "Titolo");
    EXPECT_EQ(voci[1].titolo, "Sistema A, B");
    EXPECT_EQ(voci[1].colonne, 9);
}

// A file the folder will not give up (here a folder of the same name with something in it) is
// reported; the other file of the pair goes.
TEST(ElencoSistemi, AFileThatCannotBeDeletedIsReported) {
    test::CartellaTemporanea temp;
    temp.Scrivi("zuv/uno.sse", "x");
    temp.Scrivi("zuv/uno.cna/dentro", "x");
    const CartellaProgramma cartella(temp.Percorso());
    // False means that something was left behind, not that nothing was deleted: uno.sse is gone
    // all the same.
    EXPECT_FALSE(EliminaFileSistema(cartella, "uno"));
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/uno.sse"));
    EXPECT_TRUE(std::filesystem::exists(temp / "zuv/uno.cna/dentro"));
}

TEST(ElencoSistemi, DeletesBothFilesAndTheParticipantsSheetOnlyWhenAsked) {
    test::CartellaTemporanea temp;
    temp.Scrivi("zuv/uno.sse", "x");
    temp.Scrivi("zuv/uno.cna", "x");
    temp.Scrivi("zuv/uno.par", "Mario");
    temp.Scrivi("zuv/due.sse", "x");
    temp.Scrivi("zuv/due.par", "");
    const CartellaProgramma cartella(temp.Percorso());
    EXPECT_TRUE(EliminaFileSistema(cartella, "uno"));
    // due has no columns file, and a missing half of the pair is not a failure.
    EXPECT_TRUE(EliminaFileSistema(cartella, "due"));
    EXPECT_TRUE(EliminaFileSistema(cartella, "tre")); // nothing there: nothing to refuse
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/uno.sse"));
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/uno.cna"));
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/due.sse"));
    // The sheet of uno is still there after its system was deleted. An empty sheet and a missing
    // one both count as not full, as due and tre show.
    EXPECT_TRUE(SchedaPartecipantiPiena(cartella, "uno"));
    EXPECT_FALSE(SchedaPartecipantiPiena(cartella, "due"));
    EXPECT_FALSE(SchedaPartecipantiPiena(cartella, "tre"));
    EliminaSchedaPartecipanti(cartella, "uno");
    EXPECT_FALSE(std::filesystem::exists(temp / "zuv/uno.par"));
    EXPECT_TRUE(std::filesystem::exists(temp / "zuv/due.par"));
}

} // namespace
} // namespace numelio
