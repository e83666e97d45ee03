/*
 * Checks the copying of saved systems between the program's folder and another folder, in both
 * directions. ElencaEsportazione or ElencaUnita lists the entries, PreparaCopia turns one of them
 * into a plan or an error, DestinazioniEsistenti names the files the plan would overwrite, and
 * EseguiCopia carries it out. A plan does not hold the files it names, so they can disappear
 * before the copy runs; one test brings this about.
 */
#include "common/CartellaProgramma.h"
#include "support/CartellaTemporanea.h"
#include "systems/CopiaSistemi.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

namespace fs = std::filesystem;

// programma must stay declared before cartella, whose initialiser uses its path; members are built
// in order of declaration.
struct Banco {
    test::CartellaTemporanea programma, unita;
    CartellaProgramma cartella{programma.Percorso()};
};

std::vector<std::string> Righe(const std::vector<VoceCopia>& voci) {
    std::vector<std::string> r;
    for (const VoceCopia& v : voci)
        r.push_back(std::string(TestoTipo(v.tipo)) + " " + v.nome);
    return r;
}

TEST(CopiaSistemi, TheListsOfEachWay) {
    Banco b;
    b.programma.Scrivi("zuv/Beta.SSE", "b");
    b.programma.Scrivi("zuv/alfa.sse", "a");
    b.programma.Scrivi("zuv/alfa.cna", "a");
    b.programma.Scrivi("andor/schema.sck", "s");
    b.programma.Scrivi("andor/AndOr.txt", "x");
    b.unita.Scrivi("zeta.sck", "z");
    b.unita.Scrivi("gamma.sse", "g");
    b.unita.Scrivi("nota.txt", "n");
    // Names come out in lower case, systems before crosswords and sorted within each kind. The
    // .cna file gives no entry of its own, and .txt files are left out.
    EXPECT_EQ(Righe(ElencaEsportazione(b.cartella)),
              (std::vector<std::string>{"Sistema alfa", "Sistema beta", "Cruciverba schema"}));
    EXPECT_EQ(Righe(ElencaUnita(b.unita.Percorso())),
              (std::vector<std::string>{"Sistema gamma", "Cruciverba zeta"}));
    EXPECT_TRUE(ElencaUnita(b.unita / "manca").empty());
}

TEST(CopiaSistemi, ASystemTravelsWithItsColumnsBothWays) {
    Banco b;
    b.programma.Scrivi("zuv/Alfa.sse", "settings");
    b.programma.Scrivi("zuv/alfa.cna", "columns");
    b.programma.Scrivi("zuv/solo.sse", "only settings");
    const auto voci = ElencaEsportazione(b.cartella);
    ASSERT_EQ(voci.size(), 2u);
    for (const VoceCopia& v : voci) {
        // false copies from the program to the unit, true the other way.
        const PianoCopia piano = PreparaCopia(b.cartella, b.unita.Percorso(), false, v);
        EXPECT_TRUE(DestinazioniEsistenti(piano).empty());
        ASSERT_TRUE(EseguiCopia(piano)) << v.nome;
    }
    EXPECT_EQ(b.unita.Leggi("alfa.sse"), "settings");
    EXPECT_EQ(b.unita.Leggi("alfa.cna"), "columns");
    EXPECT_EQ(b.unita.Leggi("solo.sse"), "only settings");
    EXPECT_FALSE(fs::exists(b.unita / "solo.cna"));

    // Back into the program's folder, over the files there: the existing ones are named first.
    b.unita.Scrivi("alfa.sse", "new settings");
    const PianoCopia indietro =
        PreparaCopia(b.cartella, b.unita.Percorso(), true, ElencaUnita(b.unita.Percorso())[0]);
    // Both files of the pair are already in zuv, so both are named.
    EXPECT_EQ(DestinazioniEsistenti(indietro).size(), 2u);
    ASSERT_TRUE(EseguiCopia(indietro));
    // The copy back lands on the existing Alfa.sse, although the entry and the unit's file are
    // spelled alfa.
    EXPECT_EQ(b.programma.Leggi("zuv/Alfa.sse"), "new settings");
    EXPECT_EQ(b.programma.Leggi("zuv/alfa.cna"), "columns");
}

TEST(CopiaSistemi, ANameThatLeavesItsFolderIsRefused) {
    Banco b;
    b.programma.Scrivi("zuv/x.sse", "x");
    // The entries are built by hand to put a bad name straight into PreparaCopia. EseguiCopia must
    // refuse a plan that carries an error, even if the caller did not look at it.
    for (const char* nome : {"../x", "..", "a/b", ""}) {
        const VoceCopia v{TipoCopia::Sistema, nome, "x.sse"};
        const PianoCopia piano = PreparaCopia(b.cartella, b.unita.Percorso(), false, v);
        EXPECT_FALSE(piano.errore.empty()) << nome;
        EXPECT_FALSE(EseguiCopia(piano)) << nome;
    }
    // A link that points elsewhere is not followed.
    fs::create_symlink(b.programma / "zuv/x.sse", b.unita / "link.sse");
    EXPECT_TRUE(ElencaUnita(b.unita.Percorso()).empty());
    // Absence from the list is not enough: an entry made by hand for the link must be refused as
    // well.
    const VoceCopia link{TipoCopia::Sistema, "link", "link.sse"};
    EXPECT_FALSE(PreparaCopia(b.cartella, b.unita.Percorso(), true, link).errore.empty());
}

TEST(CopiaSistemi, AFailedCopyChangesNothing) {
    Banco b;
    b.programma.Scrivi("zuv/alfa.sse", "settings");
    b.programma.Scrivi("zuv/alfa.cna", "columns");
    const VoceCopia v = ElencaEsportazione(b.cartella)[0];
    // The destination folder does not exist, so the copy must report failure.
    const PianoCopia piano = PreparaCopia(b.cartella, b.unita / "manca", false, v);
    EXPECT_FALSE(EseguiCopia(piano));
    // The source's columns file gone after the plan: nothing reaches the destination.
    b.unita.Scrivi("alfa.sse", "old");
    const PianoCopia secondo = PreparaCopia(b.cartella, b.unita.Percorso(), false, v);
    fs::remove(b.programma / "zuv/alfa.cna");
    EXPECT_FALSE(EseguiCopia(secondo));
    // The settings file could still have been copied, but the pair goes over whole or not at all,
    // so the old file stays.
    EXPECT_EQ(b.unita.Leggi("alfa.sse"), "old");
    EXPECT_FALSE(fs::exists(b.unita / "alfa.cna"));
}

} // namespace
} // namespace numelio
