/*
 * Holds the tables behind the main window's menus and toolbar to their expected contents:
 * captions, order, shortcuts, initial states and the window or action of an entry. The tables are
 * plain data, so the tests read them without creating a window. An entry is found by its menu's
 * name and its index, while the keys built by ChiaveVoce are what ties menus, toolbar and system
 * commands together.
 */
#include "shell/ComandiPrincipali.h"

#include <gtest/gtest.h>
#include <set>

namespace numelio {
namespace {

// Gives nullptr when the menu or the index does not exist. Most callers use the result directly,
// so a removed entry stops the run at that spot instead of giving a readable failure.
const Comando* Trova(std::string_view voci, int indice) {
    for (const auto& m : MenuDellaFinestra()) {
        if (m.voci != voci) continue;
        for (const auto& c : m.comandi)
            if (c.indice == indice) return &c;
    }
    return nullptr;
}

TEST(ComandiPrincipali, TopMenusInOrder) {
    // The ampersand marks the letter that opens the menu from the keyboard, so its position is
    // part of the expected text.
    const std::string_view attese[] = {"&Sistemi",          "&Condizioni",  "&Elaborazione",
                                       "A&nalizza sistema", "&Utilità",     "Elabora Condi&zioni",
                                       "&Archivio",         "Statist&iche", "S&tampa",
                                       "&Ricevitoria",      "&Help"};
    const auto menu = MenuDellaFinestra();
    ASSERT_EQ(menu.size(), std::size(attese));
    for (size_t i = 0; i < menu.size(); ++i)
        EXPECT_EQ(menu[i].caption, attese[i]);
}

TEST(ComandiPrincipali, KeysAreUniqueAndIndexesAscend) {
    std::set<std::string> chiavi;
    for (const auto& m : MenuDellaFinestra()) {
        // -1 lets a menu begin at index 0. Indexes need to rise but not to be consecutive, so gaps
        // are accepted.
        int prima = -1;
        for (const auto& c : m.comandi) {
            EXPECT_GT(c.indice, prima) << m.voci;
            prima = c.indice;
            EXPECT_TRUE(chiavi.insert(ChiaveVoce(m, c)).second) << ChiaveVoce(m, c);
            // An entry that opens a window must say which one.
            if (c.azione == AzioneComando::Finestra) {
                EXPECT_FALSE(c.finestra.empty());
            }
        }
    }
    for (const auto& p : PulsantiBarra()) {
        if (!p.Separatore()) {
            // Toolbar keys go into the same set as the menu keys, so a button may not reuse the
            // key of a menu entry. Separators are left out.
            EXPECT_TRUE(chiavi.insert(std::string(p.chiave)).second);
        }
    }
    // Runs after both loops because a system command may belong to a menu or to the toolbar; a key
    // found in neither is reported by name.
    for (std::string_view k : ComandiDelSistema())
        EXPECT_TRUE(chiavi.count(std::string(k))) << k;
}

struct CasoCondizione {
    int indice;
    std::string_view caption;
    // The code handed to the condition editor. One window serves several conditions and tells them
    // apart by it: ConBuconero gets 1 for "Pari" and 3 for "Dispari".
    int32_t tipo;
    std::string_view finestra;
};

TEST(ComandiPrincipali, ConditionMenuHandsTheCodeToTheEditor) {
    // TipoInvariato is kept apart from 0: "Somma Decine Unità" hands over a 0, while "Ritardo
    // Ambi" leaves the current code alone.
    const CasoCondizione casi[] = {
        {17, "Pari", 1, "ConBuconero"},
        {10, "Dispari", 3, "ConBuconero"},
        {20, "Ponte", 13, "ConBuconero"},
        {5, "Consecutivi Tot Max", 63, "ConBuconero"},
        {9, "Differenza tra Somme", 0, "DiffTraSomme"},
        {30, "Somma Decine Unità", 0, "CondDecUnita"},
        {28, "Somma", 1, "CondizioneDue"},
        {1, "Baricentro", 1, "CondBaricentro"},
        {8, "Ritardo Ambi", TipoInvariato, "CondizAmbo"},
        {35, "Ritardi Vari", TipoInvariato, "CondRitardiVari"},
        {44, "Livello", TipoInvariato, "livellazione"},
    };
    for (const auto& c : casi) {
        const Comando* v = Trova("CondProgramma", c.indice);
        // Stops the test here if the entry is missing, because the lines below dereference v.
        ASSERT_NE(v, nullptr) << c.indice;
        EXPECT_EQ(v->caption, c.caption);
        EXPECT_EQ(v->tipoCondizione, c.tipo) << c.caption;
        EXPECT_EQ(v->finestra, c.finestra);
        EXPECT_TRUE(v->scorciatoia.empty());
    }
    EXPECT_EQ(Trova("CondProgramma", 36)->apertura, Apertura::NonModaleSenzaFuoco);
    EXPECT_EQ(Trova("CondProgramma", 44)->azione, AzioneComando::Livello);
}

TEST(ComandiPrincipali, HiddenAndDisabledEntries) {
    // A hidden entry still has its shortcut in the table, as Ctrl+C here.
    EXPECT_EQ(Trova("Ricevitori", 2)->stato, StatoIniziale::Nascosto);
    EXPECT_EQ(Trova("Ricevitori", 2)->scorciatoia, "Ctrl+C");
    EXPECT_EQ(Trova("StatistTutte", 6)->stato, StatoIniziale::Nascosto);
    EXPECT_EQ(Trova("Condizioni", 4)->stato, StatoIniziale::Disabilitato);
    EXPECT_EQ(Trova("MenuFile", 8)->stato, StatoIniziale::Disabilitato);
    EXPECT_EQ(Trova("MenuStampa", 2)->scorciatoia, "F8");
    EXPECT_EQ(Trova("MenuFile", 11)->azione, AzioneComando::Esci);
}

TEST(ComandiPrincipali, EveryMenuHoldsItsCommandsAndShortcuts) {
    struct Attesa {
        std::string_view voci;
        size_t comandi; // separators left out
        std::vector<std::pair<int, std::string_view>> tasti;
    };
    // The counts are of commands and not of the highest index: MenuFile has 9 commands although
    // its indexes reach 11.
    const Attesa attese[] = {
        {"MenuFile", 9, {{2, "F3"}, {11, "F2"}}},
        {"CondProgramma", 42, {}},
        {"Condizioni", 9, {{1, "F11"}, {3, "F5"}, {5, "F12"}}},
        {"ColonneSistema", 6, {{1, "F6"}, {2, "F7"}, {5, "F4"}}},
        {"MenuColVincenti", 8, {}},
        {"ElabCondiz", 3, {}},
        {"MenuArchivio", 6, {{1, "F9"}}},
        {"StatistTutte", 11, {}},
        {"MenuStampa", 7, {{2, "F8"}}},
        {"Ricevitori", 5, {{0, "Ctrl+A"}, {1, "Ctrl+B"}, {2, "Ctrl+C"}}},
        {"MenHelp", 4, {}},
    };
    for (const auto& a : attese) {
        SCOPED_TRACE(std::string(a.voci));
        size_t comandi = 0, conTasto = 0;
        for (const auto& m : MenuDellaFinestra()) {
            if (m.voci != a.voci) continue;
            for (const auto& c : m.comandi) {
                // A separator takes a place and an index in the table but is no command.
                if (c.Separatore()) continue;
                ++comandi;
                if (!c.scorciatoia.empty()) ++conTasto;
            }
        }
        EXPECT_EQ(comandi, a.comandi);
        // Comparing the totals catches a shortcut added to an entry not listed here; the loop
        // after it checks that each listed one sits on the right entry.
        EXPECT_EQ(conTasto, a.tasti.size());
        for (const auto& [indice, tasto] : a.tasti)
            EXPECT_EQ(Trova(a.voci, indice)->scorciatoia, tasto);
    }
    // Captions are matched letter for letter as they stand in the table, so a change of wording
    // has to be made in both places.
    EXPECT_EQ(Trova("MenHelp", 3)->caption, "Controlla aggiornameto Programma");
    EXPECT_EQ(Trova("MenuFile", 6)->caption, "Import\\Export");
    EXPECT_EQ(Trova("StatistTutte", 7)->caption, "Analisi SuperStar + Jolly");
}

TEST(ComandiPrincipali, ToolbarButtonsInOrder) {
    const auto b = PulsantiBarra();
    ASSERT_EQ(b.size(), 25u);
    // Button indexes count from 1 and include the separators: b[3], the first separator, has index
    // 4.
    for (size_t i = 0; i < b.size(); ++i)
        EXPECT_EQ(b[i].indice, int(i + 1));
    EXPECT_TRUE(b[3].Separatore() && b[10].Separatore() && b[18].Separatore());
    EXPECT_EQ(b[19].chiave, "SoloCalcolo");
    EXPECT_EQ(b[19].stato, StatoIniziale::Nascosto);
    EXPECT_EQ(b[21].chiave, "Statistiches");
    EXPECT_EQ(b[21].stato, StatoIniziale::Disabilitato);
    // The spaces around the words belong to the tooltip and are compared too.
    EXPECT_EQ(b[12].tooltip, "  Cruciverba  ");
    EXPECT_EQ(b[24].tooltip, "  Chiudi   ");
}

} // namespace
} // namespace numelio
