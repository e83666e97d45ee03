/*
 * Checks that the tables behind the conditions window agree with each other: the cells of the
 * grid, the main menu entries that open the same windows, and the kinds of condition with their
 * counter slots. Expected values are written out by hand. The last test joins tables and engine by
 * counting one column through ContaDistribuzioni and reading it back through the function that a
 * kind of condition supplies for its slots.
 */
#include "conditions/CelleCondizioni.h"
#include "conditions/TipiCondizione.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/ListeCondizioni.h"
#include "shell/ComandiPrincipali.h"

#include <gtest/gtest.h>
#include <numeric>
#include <optional>
#include <string>

namespace numelio {
namespace {

// The cells of the overview as the conditions window shows them: caption, window, code.
struct CellaAttesa {
    int colonna, riga;
    const char* caption;
    const char* finestra;
    // Empty for a cell with no code, which differs from code 0, a real value here, as for
    // Differenza tra Somme.
    std::optional<int> codice;
};
constexpr std::nullopt_t No = std::nullopt;
const CellaAttesa Celle[] = {
    {0, 0, "Baricentro", "CondBaricentro", 1},
    {0, 1, "Casella", "Condizioni3", 1},
    {0, 2, "Colonne filtro And", "ColonneFiltro", 1},
    {0, 3, "Confronta Col.Vin.", "CondizUguVerticale", 46},
    {0, 4, "Consecutivi Tot+Max", "ConBuconero", 63},
    {0, 5, "Consecutivi", "CondizSequenze", 5},
    {0, 6, "Cosecut.Pronostico", "CondizSequenze", 48},
    {0, 7, "Ritardo Ambi", "CondizAmbo", No},
    {0, 8, "Differenza tra Somme", "DiffTraSomme", 0},
    {0, 9, "Dispari", "ConBuconero", 3},
    {0, 10, "Distanza", "CondizioniTre", 1},
    {0, 11, "Distanze pari disp.", "ConBuconero", 19},
    {0, 12, "Gemelli", "CondizSola", 12},
    {0, 13, "Gruppi pari dispari", "ConBuconero", 21},
    {0, 14, "Interruzioni", "CondizSequenze", 15},
    {0, 15, "Numero di Cifre", "CondizCifree", 110},
    {0, 16, "Pari", "ConBuconero", 1},
    {0, 17, "Pari dispari", "CondizTre", 51},
    {0, 18, "Ritardo Somma Ambata", "CondizAmbata", 0},
    {0, 19, "Debug", "DebuGG", No},
    {0, 20, "Rendimento Condiz.", "RendimentoCondizione", No},
    {1, 0, "Ponte", "ConBuconero", 13},
    {1, 1, "Presenza Cifra", "CondizCifre", 1},
    {1, 2, "Posiz. Decina Unità", "CondizCifrePerCasella", 88},
    {1, 3, "Resto", "CondResti", 1},
    {1, 4, "Quadri And Or", "ColAndOr", 1},
    {1, 5, "Simmetrie", "CondizSequenze", 9},
    {1, 6, "Sequenze", "CondizSequenze", 38},
    {1, 7, "Sequele pari disp.", "SequeleDue", 23},
    {1, 8, "Somma", "CondizioneDue", 1},
    {1, 9, "Distanza tra Numeri", "Condizioni4", 1},
    {1, 10, "Somma Decine Un.", "CondDecUnita", 0},
    {1, 11, "Somma Uni.Dec. Diff.", "ConDecPiuUniDiff", No},
    {1, 12, "Vortice Diretto", "ConBuconero", 34},
    {1, 13, "Vortice Inverso", "ConBuconero", 36},
    {1, 14, "Somme + Picchetto", "PicchettoSomma", No},
    {1, 15, "Ritardi Vari", "CondRitardiVari", No},
    {1, 16, "Faccio Tutto io", "RendimentoCondizioni", No},
    {1, 17, "Nati Stanchi", "InsCondizione", No},
    {1, 18, "Link", "Links", No},
    {1, 19, "Punti tra Condiz.", "LinksPunti", No},
    {1, 20, "Livelli", "livellazione", No},
};

TEST(CelleCondizioni, EveryCellOpensItsWindowWithItsCode) {
    for (const CellaAttesa& a : Celle) {
        const CellaCondizione* c = CellaDi(a.colonna, a.riga);
        ASSERT_NE(c, nullptr) << a.caption;
        EXPECT_EQ(c->caption, a.caption);
        EXPECT_EQ(c->finestra, a.finestra) << a.caption;
        EXPECT_EQ(c->codice, a.codice) << a.caption;
    }
    // One place past each edge: the grid has columns 0 and 1 and rows 0 to 20, and asking for a
    // cell outside it gives a null pointer.
    EXPECT_EQ(CellaDi(2, 0), nullptr);
    EXPECT_EQ(CellaDi(0, 21), nullptr);
}

// The condition menu opens, for its entries 1 to 35, the windows of the families in the grid's
// order; two of them store a code of their own, which their windows do not read.
TEST(CelleCondizioni, TheConditionMenuOpensTheFamiliesWindows) {
    const MenuPrincipale& menu = MenuDellaFinestra()[1];
    // The menu is picked by position, so its name is checked before its entries are read.
    ASSERT_EQ(menu.voci, "CondProgramma");
    for (const Comando& voce : menu.comandi) {
        if (voce.indice < 1 || voce.indice > 35) continue;
        // Entries 1 to 19 fill the rows of column 0 from the top, 20 to 35 those of column 1:
        // entry 20 is row 0, entry 35 row 15. The last cells of both columns have no entry in this
        // range.
        const int colonna = voce.indice <= 19 ? 0 : 1;
        const int riga = voce.indice <= 19 ? voce.indice - 1 : voce.indice - 20;
        const CellaCondizione* c = CellaDi(colonna, riga);
        EXPECT_EQ(c->voceMenu, voce.indice);
        EXPECT_EQ(voce.finestra, c->finestra) << voce.indice;
        if (voce.finestra == "CondizAmbata" || voce.finestra == "PicchettoSomma") continue;
        // TipoInvariato stands for an entry without a code and is compared as an empty optional.
        EXPECT_EQ(voce.tipoCondizione == TipoInvariato ? std::nullopt
                                                       : std::optional<int>(voce.tipoCondizione),
                  c->codice)
            << voce.indice;
    }
}

TEST(TipiCondizione, TheKindsOfACellAreItsSlots) {
    struct {
        int colonna, riga;
        std::vector<int> slot;
    } casi[] = {
        {1, 11, {45, 62, 79}},
        {1, 8, {111, 112, 113, 114}},
        {0, 17, {51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61}},
        {1, 4, {}},
        {0, 19, {}},
    };
    for (const auto& c : casi) {
        std::vector<int> slot;
        // A cell can own several kinds, each with a first and last slot, both included; the slots
        // are strung together in the order of the kinds, so that order is checked too. A cell
        // without kinds gives an empty list.
        for (const DescrizioneTipo* d : TipiDellaCella(c.colonna, c.riga))
            for (int s = d->primoSlot; s <= d->ultimoSlot; ++s)
                slot.push_back(s);
        EXPECT_EQ(slot, c.slot) << c.colonna << "," << c.riga;
    }
}

// The counters of every kind, after one column: the column's own measures, worked out by hand.
TEST(TipiCondizione, EachKindReadsTheCountersOfItsOwnMeasure) {
    // The figures below come from these six numbers: the sum is 126, the even ones 8 and 22 give
    // 30, the odd ones 96, and the gaps 5, 7, 7, 15 and 4 give a smallest of 4 and a largest of
    // 15.
    const std::array<uint8_t, 6> colonna = {3, 8, 15, 22, 37, 41};
    struct {
        int slot, valore;
    } casi[] = {
        {1, 2},    {3, 4},    {12, 4},   {45, 5},   {62, 6},   {63, 1},   {64, 1},   {79, 11},
        {100, 0},  {102, 2},  {106, 6},  {107, 0},  {108, 1},  {109, 8},  {110, 7},  {111, 126},
        {112, 30}, {113, 96}, {114, 0},  {115, 38}, {116, 4},  {117, 15}, {118, 8},  {119, 3},
        {120, 8},  {121, 15}, {122, 22}, {123, 37}, {124, 41}, {125, 21}, {126, 15}, {127, 24},
        {128, 10}, {129, 26}, {130, 36}, {131, 0},  {132, 2},  {133, 2},  {134, 2},  {135, 1},
        {140, 0},  {141, 0},  {145, 5},  {146, 12}, {150, 7},  {159, 4},
    };
    TabelleCondizioni t;
    t.ImpostaSchemiIniziali();
    const ContestoDistribuzioni x = PreparaContestoDistribuzioni(
        t, PreparaCondizioni(t, 49, 0, ColonneFiltroInGioco{}), {}, 49, {}, {}, {});
    DistribSistema d;
    ContaDistribuzioni(d, x, colonna);
    // With a single column counted, the row of a slot holds 1 at the column's value. The size
    // check comes first, as the value is used as an index.
    for (const auto& c : casi) {
        const DescrizioneTipo* tipo = TipoDelloSlot(c.slot);
        ASSERT_TRUE(tipo && tipo->distribuzione) << c.slot;
        const std::span<const int32_t> riga = tipo->distribuzione(d, c.slot);
        ASSERT_LT(static_cast<size_t>(c.valore), riga.size()) << c.slot;
        EXPECT_EQ(riga[static_cast<size_t>(c.valore)], 1) << c.slot;
    }
    // Every other measure counted the column once; the comparison with the winning columns
    // and the patterns that are not defined are not counted here.
    for (const DescrizioneTipo& tipo : TabellaTipi) {
        if (!tipo.distribuzione || tipo.tipo == Tipo::ConfrontoVincenti ||
            tipo.tipo == Tipo::SchemiPariDispari || tipo.tipo == Tipo::Sequele)
            continue;
        for (int s = tipo.primoSlot; s <= tipo.ultimoSlot; ++s) {
            const std::span<const int32_t> riga = tipo.distribuzione(d, s);
            // A sum of 1 over the row shows that the column went to exactly one value: 0 would
            // mean a measure not counted, 2 one counted twice.
            EXPECT_EQ(std::accumulate(riga.begin(), riga.end(), 0), 1) << s;
        }
    }
}

} // namespace
} // namespace numelio
