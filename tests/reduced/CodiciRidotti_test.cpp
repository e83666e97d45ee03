#include "reduced/CodiciRidotti.h"
#include "reduced/FonteTabelle.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace numelio {
namespace {

// What each module's description counts: its distinct codes, those of its one-row table, of
// the table files, of the generator and of its tables, and how many table routines these reach.
struct ContiModulo {
    ModuloRidotti modulo;
    int codici, unica, file, generati, tabelle, routine;
};

TEST(CodiciRidotti, EachModuleKnowsTheCodesItsDescriptionCounts) {
    const ContiModulo attesi[] = {
        {ModuloRidotti::MSeiSei2, 370, 9, 155, 0, 206, 206},
        {ModuloRidotti::MSeiSei, 1093, 2, 225, 425, 441, 438},
        {ModuloRidotti::MCinqueCinque, 1635, 184, 432, 0, 1019, 444},
        {ModuloRidotti::MQuattroQuattro, 1538, 187, 315, 0, 1036, 297},
        {ModuloRidotti::MTreTre, 1200, 159, 308, 0, 733, 143},
        {ModuloRidotti::MDueDue, 437, 12, 0, 0, 425, 44},
    };
    std::set<std::string> tutti;
    for (const ContiModulo& a : attesi) {
        std::map<std::string, Bersaglio> codici;
        std::set<std::string> routine;
        for (const VoceCodice& v : TabellaCodici()) {
            if (v.modulo != a.modulo || v.lacuna) continue;
            const auto [it, nuovo] = codici.emplace(v.codice, v.bersaglio);
            // A code tested twice by one module goes to the same target both times.
            if (!nuovo) {
                EXPECT_EQ(it->second, v.bersaglio) << v.codice;
            }
            if (v.bersaglio == Bersaglio::Tabella) routine.insert(v.tabella);
        }
        std::map<Bersaglio, int> per;
        for (const auto& [c, b] : codici) {
            ++per[b];
            tutti.insert(c);
        }
        const char* nome = NomeDispatcher(a.modulo);
        EXPECT_EQ(static_cast<int>(codici.size()), a.codici) << nome;
        EXPECT_EQ(per[Bersaglio::TabellaUnica], a.unica) << nome;
        EXPECT_EQ(per[Bersaglio::File], a.file) << nome;
        EXPECT_EQ(per[Bersaglio::GeneraG12], a.generati) << nome;
        EXPECT_EQ(per[Bersaglio::Tabella], a.tabelle) << nome;
        EXPECT_EQ(static_cast<int>(routine.size()), a.routine) << nome;
    }
    EXPECT_EQ(tutti.size(), 6262u);
}

// The codes known to more than one module: the null codes to all six, and "O4N04F1G33V01" to
// the four- and three-number modules; the first asked decides.
TEST(CodiciRidotti, SharedCodesGoToTheFirstModuleAsked) {
    std::map<std::string, std::set<ModuloRidotti>> moduli;
    for (const VoceCodice& v : TabellaCodici())
        if (!v.lacuna) moduli[v.codice].insert(v.modulo);
    std::set<std::string> condivisi;
    for (const auto& [c, m] : moduli)
        if (m.size() > 1) condivisi.insert(c);
    EXPECT_EQ(condivisi,
              (std::set<std::string>{"O0N00F0G00V00", "O4N04F1G33V01", "R0N00F0G00V00"}));
    EXPECT_EQ(moduli["R0N00F0G00V00"].size(), 6u);
    EXPECT_EQ(CercaCodice("R0N00F0G00V00", false, nullptr)->modulo, ModuloRidotti::MSeiSei2);
    EXPECT_EQ(CercaCodice("R0N00F0G00V00", true, nullptr)->modulo, ModuloRidotti::MSeiSei);
    const VoceCodice* v = CercaCodice("O4N04F1G33V01", false, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->modulo, ModuloRidotti::MQuattroQuattro);
    EXPECT_EQ(v->bersaglio, Bersaglio::TabellaUnica);
}

struct Caso {
    const char* codice;
    const char* modulo; // nullptr: unknown
    Bersaglio bersaglio = Bersaglio::Tabella;
    const char* tabella = "";
};

// The targets the modules' descriptions give as examples.
TEST(CodiciRidotti, CodesReachTheirTargets) {
    using B = Bersaglio;
    const Caso casi[] = {
        {"R6N58F0G36V01", "MSeiSei2", B::Tabella, "R6N58F0G36"},
        {"R6N59F0G36V01", "MSeiSei2", B::File},
        {"O6N26F0G35V01", "MSeiSei2", B::Tabella, "O6N26F0G35"},
        {"O6N26F0G35V02", "MSeiSei2", B::Tabella, "O6N26F0G35V02"},
        {"O6N27F0G35V02", nullptr},
        {"R6N09F0G36V01", "MSeiSei2", B::TabellaUnica},
        {"R6N11F0G26V01", "MSeiSei2", B::Tabella, "O6N10F0G25"},
        {"R6N09F0G46V01", "MSeiSei2", B::Tabella, "O6N09F0G22"},
        {"O6N10F0G35V01", "MSeiSei2", B::Tabella, "O6N10F0G23"},
        {"R6N20F1G46V01", "MCinqueCinque", B::Tabella, "R5N20F0G35"},
        {"O6N10F0G22V01", "MSeiSei", B::Tabella, "O6N10F0G22"},
        {"O6N11F0G33V02", "MSeiSei", B::Tabella, "O6N11F0G33V02"},
        {"O6N11F0G44V03", "MSeiSei", B::Tabella, "O6N11F0G33V08"},
        {"O6N10F0G33V05", "MSeiSei", B::Tabella, "O6N10F0G33V05"},
        {"O6N14F0G45V06", "MSeiSei", B::Tabella, "O6N14F0G45V06"},
        {"O6N17F0G45V03", "MSeiSei", B::Tabella, "O6N17F0G45V03"},
        {"O6N30F0G35V03", "MSeiSei2", B::Tabella, "O6N30F0G35V03"},
        {"O6N28F0G35V02", "MSeiSei2", B::Tabella, "O6N28F0G35V02"},
        {"O6N08F0G45V01", "MSeiSei", B::Tabella, "O6N08F0G22"},
        {"O6N90F4G12V01", "MSeiSei", B::GeneraG12},
        {"O6N06F0G12V01", "MSeiSei", B::GeneraG12},
        {"O6N32F0G33V01", "MSeiSei", B::Tabella, "O6N32F0G33"},
        {"O6N33F0G33V01", "MSeiSei", B::File},
        {"O6N81F0G45V01", "MSeiSei", B::File},
        {"O6N20F3G55V01", "MTreTre", B::Tabella, "O3N20F0G22"},
        {"R6N07F3G46V01", "MTreTre", B::Tabella, "R3N06F0G13"},
        {"R3N08F0G13V01", "MTreTre", B::Tabella, "R3N06F0G13"},
        {"R3N05F0G13V01", "MTreTre", B::TabellaUnica},
        {"R3N90F0G03V01", "MTreTre", B::TabellaUnica},
        {"O3N25F3G22V01", "MTreTre", B::TabellaUnica},
        {"R6N87F3G46V01", "MTreTre", B::Tabella, "R3N87F0G13"},
        {"R6N88F3G46V01", nullptr},
        {"R6N88F3G56V01", "MTreTre", B::File},
        {"O6N42F3G55V01", "MTreTre", B::Tabella, "O3N42F0G22"},
        {"O6N43F3G55V01", "MTreTre", B::File},
        {"O4N03F1G33V01", nullptr},
        {"O6N22F3G44V01", "MTreTre", B::Tabella, "O6N22F3G44"},
        {"O6N23F3G44V01", nullptr},
        {"R4N07F0G14V01", "MQuattroQuattro", B::TabellaUnica},
        {"R4N11F0G14V01", "MQuattroQuattro", B::Tabella, "R4N08F0G14"},
        {"R6N09F2G36V01", "MQuattroQuattro", B::Tabella, "R4N08F0G14"},
        {"R4N90F0G14V01", "MQuattroQuattro", B::Tabella, "R4N88F0G14"},
        {"O6N70F2G44V01", "MQuattroQuattro", B::File},
        {"O4N18F0G23V01", "MQuattroQuattro", B::Tabella, "O4N18F0G23"},
        {"R6N89F2G46V01", "MQuattroQuattro", B::Tabella, "R4N89F0G24"},
        {"R6N89F2G36V01", nullptr},
        {"R6N18F2G33V01", "MQuattroQuattro", B::Tabella, "O6N18F2G33"},
        {"O4N25F3G33V01", "MQuattroQuattro", B::TabellaUnica},
        {"O4N26F3G33V01", nullptr},
        {"O6N07F2G33V01", nullptr},
        {"R5N10F0G15V01", "MCinqueCinque", B::Tabella, "R5N10F0G15"},
        {"R6N12F1G26V01", "MCinqueCinque", B::Tabella, "R5N10F0G15"},
        {"R5N90F0G05V01", "MCinqueCinque", B::TabellaUnica},
        {"R5N90F0G15V01", "MCinqueCinque", B::Tabella, "R5N90F0G15"},
        {"R6N90F1G26V01", nullptr},
        {"R6N08F1G46V01", "MCinqueCinque", B::Tabella, "O5N08F0G23"},
        {"R5N12F0G25V01", "MCinqueCinque", B::Tabella, "R5N12F0G25"},
        {"O6N09F1G35V01", "MCinqueCinque", B::Tabella, "O5N08F0G24"},
        {"R6N15F1G46V08", "MCinqueCinque", B::Tabella, "R5N15F0G35V08"},
        {"R5N16F0G35V08", nullptr},
        {"O5N75F0G34V01", "MCinqueCinque", B::File},
        {"O5N67F0G34V01", nullptr},
        {"O5N78F0G22V01", "MCinqueCinque", B::File},
        {"R6N05F4G56V01", "MDueDue", B::Tabella, "R2N04F0G12"},
        {"R6N03F4G56V01", "MDueDue", B::TabellaUnica},
        {"R6N86F4G56V01", "MDueDue", B::Tabella, "R2N86F0G12"},
        {"R6N87F4G56V01", nullptr},
        {"R2N04F0G12V02", nullptr},
        {"r2n04f0g12v01", nullptr},
        {"R2N04F0G12", nullptr},
    };
    for (const Caso& c : casi) {
        const VoceCodice* v = CercaCodice(c.codice, false, nullptr);
        if (!c.modulo) {
            EXPECT_EQ(v, nullptr) << c.codice;
            continue;
        }
        ASSERT_NE(v, nullptr) << c.codice;
        EXPECT_STREQ(NomeModulo(v->modulo), c.modulo) << c.codice;
        EXPECT_EQ(v->bersaglio, c.bersaglio) << c.codice;
        if (c.bersaglio == Bersaglio::Tabella) {
            EXPECT_EQ(v->tabella, c.tabella) << c.codice;
        }
    }
}

// A table serves codes of its own variant, and a code of variant 01 a table named without one
// (the one exception of the modules: "O6N11F0G44V03" on "O6N11F0G33V08").
TEST(CodiciRidotti, TablesKeepTheVariantOfTheirCodes) {
    for (const VoceCodice& v : TabellaCodici()) {
        if (v.bersaglio != Bersaglio::Tabella || v.codice == "O6N11F0G44V03") continue;
        const std::string variante = v.codice.substr(11, 2);
        if (variante == "01") {
            EXPECT_EQ(v.tabella.size(), 10u) << v.codice;
        } else {
            EXPECT_EQ(v.tabella.substr(10), "V" + variante) << v.codice;
        }
    }
}

// The second pass asks every module but the first.
TEST(CodiciRidotti, TheSecondPassLeavesOutTheFirstModule) {
    EXPECT_EQ(CercaCodice("R6N20F0G36V01", true, nullptr), nullptr);
    const VoceCodice* v = CercaCodice("R6N20F3G56V01", true, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->modulo, ModuloRidotti::MTreTre);
}

// A gap counts only when the table source holds its table.
TEST(CodiciRidotti, AGapIsKnownOnlyWithItsTable) {
    EXPECT_EQ(CercaCodice("O6N61F0G23V01", false, nullptr), nullptr);
    TabellaRidotta t;
    t.codice = "O6N61F0G23";
    t.modulo = "MSeiSei";
    t.codici = {"O6N61F0G23V01"};
    t.nn = 61;
    t.k = 6;
    t.righe = {{1, 2, 3, 4, 5, 6}};
    const TabelleInMemoria fonte({t});
    const VoceCodice* v = CercaCodice("O6N61F0G23V01", false, &fonte);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->tabella, "O6N61F0G23");
    EXPECT_TRUE(v->lacuna);
}

// The data and the code table say the same: every code a table of the data serves reaches that
// table, and every code the code table sends to a table the data holds is listed by it.
TEST(CodiciRidotti, TheCodeTableAgreesWithTheData) {
    std::map<std::string, std::set<std::string>> elencati; // table -> the codes it lists
    for (const VistaTabella& t : TabelleDelProgramma().Elenco()) {
        ModuloRidotti m;
        EXPECT_TRUE(ModuloDaNome(t.modulo, m)) << t.nome;
        std::string_view c = t.codici;
        auto& codici = elencati[std::string(t.nome)];
        EXPECT_TRUE(codici.empty()) << "two tables named " << t.nome;
        while (!c.empty()) {
            const auto virgola = c.find(',');
            std::string_view codice = c.substr(0, virgola);
            // a code answered by another module than the table's names that module first
            if (const auto due = codice.find(':'); due != std::string_view::npos)
                codice.remove_prefix(due + 1);
            codici.emplace(codice);
            if (virgola == std::string_view::npos) break;
            c.remove_prefix(virgola + 1);
        }
    }
    std::map<std::string, std::set<std::string>> raggiunte; // code -> the tables it reaches
    for (const VoceCodice& v : TabellaCodici()) {
        if (v.bersaglio != Bersaglio::Tabella) continue;
        raggiunte[v.codice].insert(v.tabella);
        const auto t = elencati.find(v.tabella);
        if (t != elencati.end()) {
            EXPECT_TRUE(t->second.count(v.codice)) << v.tabella << " does not list " << v.codice;
        }
    }
    for (const auto& [tabella, codici] : elencati)
        for (const auto& c : codici)
            EXPECT_TRUE(raggiunte[c].count(tabella)) << c << " does not reach " << tabella;
}

TEST(CodiciRidotti, BaseCodes) {
    const std::pair<const char*, const char*> casi[] = {
        {"R6N61F3G56V01", "R3N61F0G23V01"}, {"O6N45F1G44V01", "O5N45F0G33V01"},
        {"R6N70F0G36V01", "R6N70F0G36V01"}, {"R6N20F1G56V01", "R5N20F0G45V01"},
        {"O6N61F2G44V01", "O4N61F0G22V01"}, {"O6N50F2G44V01", "O4N50F0G22V01"},
    };
    for (const auto& [codice, base] : casi)
        EXPECT_EQ(CodiceBase(codice), base) << codice;
}

// The table files: 778 base codes; the codes the modules send to a file are 1,435, and each
// one's base code is in the list, every file of which some code reads.
TEST(CodiciRidotti, TheFileListAndTheFileCodesAgree) {
    const auto lista = CodiciFileTabella();
    const std::set<std::string> file(lista.begin(), lista.end());
    EXPECT_EQ(lista.size(), 778u);
    EXPECT_EQ(file.size(), 778u);
    std::set<std::string> codici, letti;
    for (const VoceCodice& v : TabellaCodici()) {
        if (v.bersaglio != Bersaglio::File) continue;
        codici.insert(v.codice);
        letti.insert(CodiceBase(v.codice));
        EXPECT_TRUE(file.count(CodiceBase(v.codice))) << v.codice;
    }
    EXPECT_EQ(codici.size(), 1435u);
    EXPECT_EQ(letti, file);
    // O6N50F2G44V01's base code has no file: a table serves it.
    EXPECT_FALSE(file.count("O4N50F0G22V01"));
    EXPECT_EQ(CercaCodice("O6N50F2G44V01", false, nullptr)->bersaglio, Bersaglio::Tabella);
}

} // namespace
} // namespace numelio
