/*
 * Exercises the list of picchetto sets: choosing a row, marking numbers, deleting, checking,
 * committing, importing and renumbering. A list is built on the caller's tables and keeps its own
 * rows of numbers and kinds, while the ranges are read and moved directly in the tables.
 * NumFiltriPicchetto therefore follows a commit or an import, not each edit. Where a test commits,
 * Registra does it silently and Convalida does it with messages, refusing sets that do not pass.
 */
#include "conditions/ListaPicchetto.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using Comando = ListaPicchetto::Comando;

// Sets 1 to n of the tables: set k holds the numbers k and k + 1, with one allowed range.
TabelleCondizioni ConInsiemi(int n) {
    TabelleCondizioni t;
    for (int k = 1; k <= n; ++k) {
        // Set k marks k % 49 + 1 and the number after it, wrapping at 49: set 2 marks 3 and 4, set
        // 48 marks 49 and 1, and set 50 marks 2 and 3 like set 1.
        t.FiltriPicchetto[static_cast<size_t>(k)][static_cast<size_t>(k % 49 + 1)] = 1;
        t.FiltriPicchetto[static_cast<size_t>(k)][static_cast<size_t>((k + 1) % 49 + 1)] = 1;
        // Ranges are held in hundredths, so set k has a maximum of k in its first range. The value
        // also identifies the set: a 300 found in row 2 means that set 3 has moved there.
        t.IntervalliPicchetto[static_cast<size_t>(k)][1][2] = 100 * k;
        // The remainder keeps the kind within 0 to 10; sets 11, 22, 33 and 44 get 0, which is
        // "Somma".
        t.TabellaPicchetto[static_cast<size_t>(k)] = static_cast<uint8_t>(k % 11);
    }
    t.NumFiltriPicchetto = static_cast<uint8_t>(n);
    return t;
}

// The spacing is part of the expected text, trailing spaces included. A row holds 16 numbers per
// line, so 49 numbers need 4 lines: three full ones and one with a single number.
TEST(ListaPicchetto, NumbersTextAndRowHeights) {
    std::array<uint8_t, 91> n{};
    n[3] = n[12] = n[45] = 1;
    EXPECT_EQ(TestoNumeri(n, 49), " 3    12  45  ");
    EXPECT_EQ(TestoNumeri({}, 49), "");
    EXPECT_EQ(AltezzaRiga(16), 1);
    EXPECT_EQ(AltezzaRiga(17), 2);
    EXPECT_EQ(AltezzaRiga(49), 4);
}

// The test fixes the two ends only, 25 sets opening on the last and 4 on the first; where the
// change happens in between is left open.
TEST(ListaPicchetto, OpensOnTheRowOfTheLastSetWhenThereAreMany) {
    TabelleCondizioni t = ConInsiemi(25);
    EXPECT_EQ(ListaPicchetto(t, 49).RigaIniziale(), 25);
    TabelleCondizioni u = ConInsiemi(4);
    ListaPicchetto l(u, 49);
    EXPECT_EQ(l.RigaIniziale(), 1);
    EXPECT_EQ(l.Riga(4).tabella, 4);
    EXPECT_TRUE(l.Riga(4).HaNumeri());
}

TEST(ListaPicchetto, ANewSetGoesIntoTheFirstFreeRowWithItsKind) {
    TabelleCondizioni t = ConInsiemi(4);
    ListaPicchetto l(t, 49);
    // Row 30 is empty and lies beyond a gap. Marking a number there fills row 5 instead, the
    // selection follows, and the kind chosen beforehand goes along.
    l.Seleziona(30);
    l.ScegliTabella(7);
    l.Segna(20, Comando::Inverti);
    EXPECT_EQ(l.Corrente(), 5);
    EXPECT_TRUE(l.Riga(5).HaNumeri());
    EXPECT_EQ(l.Riga(5).tabella, 7);
    EXPECT_FALSE(l.Riga(30).HaNumeri());
    EXPECT_EQ(l.Ultimo(), 5);
}

TEST(ListaPicchetto, ASetThatLosesItsLastNumberGoes) {
    TabelleCondizioni t = ConInsiemi(4);
    ListaPicchetto l(t, 49);
    l.Seleziona(2); // numbers 3 and 4
    // The result tells whether the set disappeared: false while number 4 remains, true once
    // Inverti takes that one out too.
    EXPECT_FALSE(l.Segna(3, Comando::Togli));
    EXPECT_TRUE(l.Segna(4, Comando::Inverti));
    EXPECT_EQ(l.Ultimo(), 3);
    // The sets below moved up, with their ranges.
    EXPECT_EQ(l.Riga(2).tabella, 3);
    EXPECT_EQ(t.IntervalliPicchetto[2][1][2], 300);
    // The selection stays on row 2, which now shows the former set 3.
    EXPECT_EQ(l.Corrente(), 2);
}

TEST(ListaPicchetto, Deletions) {
    // One empty row: no set less.
    {
        TabelleCondizioni t = ConInsiemi(4);
        ListaPicchetto l(t, 49);
        l.Elimina(10, 10);
        EXPECT_EQ(l.Ultimo(), 4);
        l.Seleziona(20);
        // The deletion of an empty row left no gap in the count, so the new set goes right after
        // set 4.
        l.Segna(9, Comando::Segna);
        EXPECT_EQ(l.Corrente(), 5);
    }
    // Every row: row 1 stays.
    {
        TabelleCondizioni t = ConInsiemi(50);
        ListaPicchetto l(t, 49);
        l.Elimina(1, 50);
        EXPECT_TRUE(l.Riga(1).HaNumeri());
        EXPECT_FALSE(l.Riga(2).HaNumeri());
        EXPECT_EQ(l.Ultimo(), 1);
    }
    // Row 50 alone: its ranges go.
    {
        TabelleCondizioni t = ConInsiemi(50);
        ListaPicchetto l(t, 49);
        // No later set can move into row 50, so its ranges have to be cleared.
        l.Elimina(50, 50);
        EXPECT_EQ(t.IntervalliPicchetto[50][1][2], 0);
        EXPECT_EQ(l.Ultimo(), 49);
    }
    // Set 3 of 50: the later ones move up, row 50 keeps the former set 50's entries.
    {
        TabelleCondizioni t = ConInsiemi(50);
        ListaPicchetto l(t, 49);
        // Ranges and kinds shift with the numbers: row 3 takes 400 from set 4 and row 49 takes
        // 5000 from set 50. Row 50 still holds 5000 but no numbers, so leftover ranges do not make
        // a row a set.
        l.Elimina(3, 3);
        EXPECT_EQ(t.IntervalliPicchetto[3][1][2], 400);
        EXPECT_EQ(t.IntervalliPicchetto[49][1][2], 5000);
        EXPECT_EQ(t.IntervalliPicchetto[50][1][2], 5000);
        EXPECT_EQ(t.TabellaPicchetto[3], 4);
        EXPECT_FALSE(l.Riga(50).HaNumeri());
    }
    // The question.
    {
        TabelleCondizioni t = ConInsiemi(3);
        ListaPicchetto l(t, 49);
        // The number given to the recorder is the answer it returns: 2 declines the deletion, 1
        // accepts it.
        MessaggiSilenziosi no(2), si(1);
        int32_t modo = 0;
        EXPECT_FALSE(l.ChiediEliminazione(2, 2, no, modo));
        EXPECT_EQ(no.ultimoTitolo, "Elimina Colonne:");
        EXPECT_EQ(no.ultimeRighe[1], "Eliminare la colonne N°= 2");
        // Bounds may come in either order; 3 and 1 are asked about as 1 to 3. Equal bounds get the
        // wording for a single column.
        EXPECT_TRUE(l.ChiediEliminazione(3, 1, si, modo));
        EXPECT_EQ(si.ultimeRighe[1], "Eliminare le colonne dalla= 1 Alla= 3");
    }
}

TEST(ListaPicchetto, SilentCommitTakesTheSetsBeforeTheFirstWithoutRanges) {
    TabelleCondizioni t = ConInsiemi(3);
    t.IntervalliPicchetto[2] = {};
    ListaPicchetto l(t, 49);
    // The commit stops at set 2, so set 3 is left out although it has a range. Number 3, which set
    // 2 held in the tables, is cleared as well.
    l.Registra();
    EXPECT_EQ(t.NumFiltriPicchetto, 1);
    EXPECT_EQ(t.FiltriPicchetto[2][3], 0);

    TabelleCondizioni u = ConInsiemi(50);
    ListaPicchetto m(u, 49);
    m.Registra();
    EXPECT_EQ(u.NumFiltriPicchetto, 50);
}

TEST(ListaPicchetto, ChecksOfTheCommit) {
    struct Caso {
        const char* descrizione;
        void (*prepara)(TabelleCondizioni&);
        int risposta; // to a question
        bool controllo; // ControllaIntervalli passes
        bool valida;
        const char* titolo; // the message, "" for none
        int insiemi;        // NumFiltriPicchetto after a valid commit
    };
    // Each case starts from two valid sets and spoils at most one range entry or one set. The "Max
    // 0" case separates the two checks: ControllaIntervalli lets a minimum with a zero maximum
    // pass, Convalida refuses it. For a recovery without a level, the answer decides: 1 goes back
    // to editing, 2 commits.
    const Caso casi[] = {
        {"in order", [](TabelleCondizioni&) {}, 2, true, true, "", 2},
        {"Min 50, Max 40",
         [](TabelleCondizioni& t) {
             t.IntervalliPicchetto[2][1][1] = 5000;
             t.IntervalliPicchetto[2][1][2] = 4000;
         },
         2, false, false, "Il valore Max. e Minore del valore Min:", 0},
        {"Min 5, Max 0",
         [](TabelleCondizioni& t) {
             t.IntervalliPicchetto[1][3][1] = 500;
             t.IntervalliPicchetto[1][3][2] = 0;
         },
         2, true, false, "Il valore Max. e Minore del valore Min:", 0},
        {"a recovery without a level, Sì",
         [](TabelleCondizioni& t) { t.IntervalliPicchetto[1][2][4] = 700; }, 1, true, false,
         "inserito Recupero Senza Livello:", 0},
        {"a recovery without a level, No",
         [](TabelleCondizioni& t) { t.IntervalliPicchetto[1][2][4] = 700; }, 2, true, true,
         "inserito Recupero Senza Livello:", 2},
        {"numbers without any range",
         [](TabelleCondizioni& t) { t.IntervalliPicchetto[2] = {}; }, 2, true, false,
         "Punti mancanti:", 0},
    };
    for (const Caso& c : casi) {
        TabelleCondizioni t = ConInsiemi(2);
        c.prepara(t);
        ListaPicchetto l(t, 49);
        MessaggiSilenziosi m(c.risposta);
        // Registra has already dropped a set without ranges from the tables, yet Convalida still
        // reports it, because the list's rows keep its numbers.
        l.Registra();
        // Zero means that no range was found at fault, hence the negation.
        EXPECT_EQ(!l.ControllaIntervalli(m), c.controllo) << c.descrizione;
        // A second recorder keeps the title of ControllaIntervalli out of the comparison below.
        MessaggiSilenziosi n(c.risposta);
        const auto e = l.Convalida(n);
        EXPECT_EQ(e.valida, c.valida) << c.descrizione;
        EXPECT_EQ(n.ultimoTitolo, c.titolo) << c.descrizione;
        if (c.valida) {
            EXPECT_EQ(t.NumFiltriPicchetto, c.insiemi) << c.descrizione;
        }
    }
}

TEST(ListaPicchetto, MessagesOfTheChecks) {
    TabelleCondizioni t = ConInsiemi(2);
    // Minimum 5 and maximum 1 in range 4 of set 1. Both checks object to it, each with its own
    // text, and only Convalida names the range's row.
    t.IntervalliPicchetto[1][4][1] = 500;
    t.IntervalliPicchetto[1][4][2] = 100;
    ListaPicchetto l(t, 49);
    MessaggiSilenziosi m;
    l.Registra();
    ASSERT_EQ(l.ControllaIntervalli(m), 1);
    EXPECT_EQ(m.ultimoTitolo, "Errore:");
    EXPECT_EQ(m.ultimeRighe[0], "Errore di intervalli..");
    l.Convalida(m);
    EXPECT_EQ(m.ultimeRighe[0], "Nella colonna N°4"); // the range's row

    // No set at all commits nothing.
    TabelleCondizioni v;
    ListaPicchetto z(v, 49);
    MessaggiSilenziosi o;
    EXPECT_TRUE(z.Convalida(o).valida);
    EXPECT_EQ(v.NumFiltriPicchetto, 0);
}

TEST(ListaPicchetto, ReachableSums) {
    TabelleCondizioni t;
    ListaPicchetto l(t, 49);
    l.Seleziona(1);
    l.ScegliSomma();
    for (int x = 1; x <= 10; ++x)
        l.Segna(x, Comando::Segna);
    // Six numbers are summed: 1 + 2 + 3 + 4 + 5 + 6 = 21 at the least and 5 + 6 + 7 + 8 + 9 + 10 =
    // 45 at the most.
    EXPECT_EQ(l.SommaAmmessa(), (std::pair<int64_t, int64_t>{21, 45}));
    EXPECT_EQ(l.TestoSommaAmmessa(), " Somma Ammessa:    Min = 21    Max = 45");
    // These weights are written after the list was built, so it has to read them from the tables.
    // Number x weighs x + 0.5 in hundredths: 5 gives 550.
    for (int x = 1; x <= 49; ++x)
        t.PesiNumeri[2][static_cast<size_t>(x)] = 100 * x + 50;
    l.ScegliTabella(2);
    // With a weight table the minimum is reported as 0, not as the sum of the six smallest
    // weights. The maximum is 4800, shown as 48 in the text.
    EXPECT_EQ(l.SommaAmmessa().first, 0);
    EXPECT_EQ(l.SommaAmmessa().second, 550 + 650 + 750 + 850 + 950 + 1050);
    EXPECT_EQ(l.TestoSommaAmmessa(), " Somma Ammessa:    Min = 0    Max = 48");
}

TEST(ListaPicchetto, ImportAppendsAndRefusesPastFifty) {
    TabelleCondizioni t = ConInsiemi(2);
    t.AttivazioneCondiz[143] = 0;
    ListaPicchetto l(t, 49);
    ColonnePicchetto file;
    file.attivazione = 1;
    for (int k = 0; k < 3; ++k) {
        InsiemePicchetto s;
        s.numeri[static_cast<size_t>(30 + k)] = 1;
        s.intervalli[1][2] = 9900;
        s.tabella = 5;
        file.insiemi.push_back(s);
    }
    // The imported sets follow the existing two as sets 3 to 5, and the file's activation replaces
    // the 0 of slot 143.
    EXPECT_TRUE(l.ApriColonne(file));
    EXPECT_EQ(t.NumFiltriPicchetto, 5);
    EXPECT_EQ(t.AttivazioneCondiz[143], 1);
    EXPECT_EQ(t.FiltriPicchetto[1][2], 1);
    EXPECT_EQ(t.FiltriPicchetto[3][30], 1);
    EXPECT_EQ(t.TabellaPicchetto[5], 5);
    EXPECT_TRUE(l.Riga(5).HaNumeri());

    TabelleCondizioni u = ConInsiemi(48);
    const TabelleCondizioni prima = u;
    ListaPicchetto m(u, 49);
    // 48 + 3 = 51 exceeds the 50 rows, so the import is refused as a whole; it does not take the
    // two sets that would fit.
    EXPECT_FALSE(m.ApriColonne(file));
    EXPECT_EQ(u.NumFiltriPicchetto, 48);
    EXPECT_EQ(u.FiltriPicchetto, prima.FiltriPicchetto);
}

// Tables 3 and 5 moved up to 2 and 3: the kinds of the list, uncommitted ones too, and the
// one shown follow them; "Somma" stays.
TEST(ListaPicchetto, KindsFollowTheirMovedTables) {
    TabelleCondizioni t;
    ListaPicchetto l(t, 49);
    const struct {
        int riga, tabella;
    } insiemi[] = {{1, 3}, {2, 0}, {3, 5}};
    // Rows are filled from the top without gaps, so each set stays in the row selected for it.
    for (const auto& x : insiemi) {
        l.Seleziona(x.riga);
        if (x.tabella == 0)
            l.ScegliSomma();
        else
            l.ScegliTabella(x.tabella);
        l.Segna(x.riga, Comando::Segna);
    }
    // Tables 2 and 4 were empty.
    const std::array<uint8_t, 11> nuovi{0, 1, 0, 2, 0, 3, 4, 5, 6, 7, 8};
    l.RinumeraTabelle(nuovi);
    EXPECT_EQ(l.Riga(1).tabella, 2);
    EXPECT_EQ(l.Riga(2).tabella, 0);
    EXPECT_EQ(l.Riga(3).tabella, 3);
    // Row 3 was selected last with table 5, so the kind on show becomes 3 as well.
    EXPECT_EQ(l.TabellaScelta(), 3);
    EXPECT_EQ(t.NumFiltriPicchetto, 0); // nothing committed
}

} // namespace
} // namespace numelio
