/*
 * Checks how AND/OR boards are edited, stored and switched on or off. Rows go from the list into
 * the tables of StatoFiltri through ConfermaQuadro, which checks them, or CopiaGrigliaQuadro,
 * which does not, and come back through RiempiElencoQuadro. Boards and their filter columns count
 * from 1, which leaves slot 0 of the tables unused. The remaining tests cover the limits tied to
 * the number of filled rows, the permitted counts of OR boards and the activations around a
 * redevelopment. Each case works on fresh state.
 */
#include "common/Messaggi.h"
#include "common/StatoFiltri.h"
#include "filters/QuadriAndOr.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

namespace numelio {
namespace {

constexpr int32_t N = 49;

// A presence is stored as punti value 1. Numbers and presences index fixed-size containers
// directly, so callers must pass values in range.
RigaFiltro Riga(std::initializer_list<int> numeri, std::initializer_list<int> presenze) {
    RigaFiltro r;
    for (int n : numeri)
        r.numeri.set(static_cast<size_t>(n));
    for (int p : presenze)
        r.punti[static_cast<size_t>(p)] = 1;
    return r;
}

// The numbers of filter column c of board k, read plainly from its table.
std::vector<int> NumeriDel(const StatoFiltri& t, int k, int c) {
    // Each filter column owns 50 entries, so number n of column c is at c * 50 + n and column 1
    // starts at 50. The vector is indexed unchecked: the board must already have room for column
    // c.
    std::vector<int> v;
    for (int n = 1; n <= N; ++n)
        if (t.QuadriFiltro[static_cast<size_t>(k)][static_cast<size_t>(c * 50 + n)] == 1)
            v.push_back(n);
    return v;
}

// Unlike the numbers, presences can be read for a column the board no longer has, which lets the
// tests look for leftovers.
std::vector<int> PresenzeDel(const StatoFiltri& t, int k, int c) {
    std::vector<int> v;
    for (int p = 0; p <= 6; ++p)
        if (t.PresenzeQuadro[static_cast<size_t>(k)][static_cast<size_t>(c)]
                            [static_cast<size_t>(p)])
            v.push_back(p);
    return v;
}

// Every board starts with a one-entry number table, which means no filter columns. A test that
// writes numbers straight into it must size it first.
struct Banco {
    StatoFiltri t;
    ElencoFiltri elenco{ProfiloElenco::Quadro};
    MessaggiSilenziosi messaggi;
    Banco() {
        for (int k = 1; k <= 20; ++k)
            t.QuadriFiltro[static_cast<size_t>(k)].assign(1, 0);
        t.LettereQuadro = {"",  "A", "B", "C", "D", "E", "F", "G", "H", "I", "J",
                           "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T"};
    }
};

TEST(QuadriAndOr, ConfermaStoresTheFilledRowsOrRefusesNamingTheRow) {
    // riga is the row a refusal must name, 0 on success. In "gap" row 5 is filled and row 4 is
    // not, so 4 is named; in "no presences" it is the filled row 2. An empty list is accepted and
    // stores a board with no filter columns.
    struct Caso {
        const char* nome;
        std::vector<int> righePiene; // rows with numbers 1 and 2 and presence 1
        int senzaPresenze;           // a filled row without presences (0: none)
        bool riuscito;
        int riga;
        const char* titolo;
        const char* riga1;
        const char* riga4;
        int colonne;
    };
    const Caso casi[] = {
        {"gap",
         {1, 2, 3, 5},
         0,
         false,
         4,
         "Colonna filtro mancante:",
         "Nella colonna N° 4",
         "tra una colonna filtro e l'altra:",
         0},
        {"no presences",
         {1, 2, 3},
         2,
         false,
         2,
         "Punti colonna o consecutivi mancanti:",
         "Nella colonna N° 2",
         "conseguire nella colonna filtro N° 2",
         0},
        {"three rows", {1, 2, 3}, 0, true, 0, "", "", "", 3},
        {"empty", {}, 0, true, 0, "", "", "", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        // A board stored before: a refusal must leave it.
        b.t.ColonneQuadro[3] = 1;
        // Two blocks of 50: the unused block 0 and filter column 1, whose number 9 is set below.
        b.t.QuadriFiltro[3].assign(2 * 50, 0);
        b.t.QuadriFiltro[3][50 + 9] = 1;
        b.t.PresenzeQuadro[3][1][4] = 1;
        // The third number, 11 for row 1 up to 15 for row 5, differs by row, so a row stored in
        // the wrong column would show.
        for (int r : c.righePiene)
            b.elenco[r] = Riga({1, 2, r + 10}, {1});
        if (c.senzaPresenze) b.elenco[c.senzaPresenze].punti.fill(0);
        const EsitoConferma e = ConfermaQuadro(b.elenco, 3, b.t, N);
        EXPECT_EQ(e.riuscito, c.riuscito);
        EXPECT_EQ(e.riga, c.riga);
        // Called on success too, where it must stay silent: the count of shown messages is checked
        // to be 0 further down.
        AvvisoConfermaQuadro(b.messaggi, e);
        if (!c.riuscito) {
            EXPECT_EQ(b.messaggi.ultimoTitolo, c.titolo);
            EXPECT_EQ(b.messaggi.ultimeRighe[0], c.riga1);
            EXPECT_EQ(b.messaggi.ultimeRighe[3], c.riga4);
            EXPECT_EQ(b.t.ColonneQuadro[3], 1);
            EXPECT_EQ(NumeriDel(b.t, 3, 1), std::vector<int>{9});
            EXPECT_EQ(PresenzeDel(b.t, 3, 1), std::vector<int>{4});
            continue;
        }
        EXPECT_EQ(b.messaggi.mostrati, 0);
        EXPECT_EQ(b.t.ColonneQuadro[3], c.colonne);
        for (int r = 1; r <= c.colonne; ++r) {
            EXPECT_EQ(NumeriDel(b.t, 3, r), (std::vector<int>{1, 2, r + 10}));
            EXPECT_EQ(PresenzeDel(b.t, 3, r), std::vector<int>{1});
        }
        // The presences of the filter column stored before are gone too.
        if (c.colonne == 0) {
            EXPECT_TRUE(PresenzeDel(b.t, 3, 1).empty());
        }
    }
}

TEST(QuadriAndOr, AThousandRowsAreStoredAndShownBack) {
    Banco b;
    for (int r = 1; r <= 1000; ++r)
        b.elenco[r] = Riga({1 + r % 49, 1 + (r + 7) % 49}, {static_cast<int>(r % 7)});
    ASSERT_TRUE(ConfermaQuadro(b.elenco, 20, b.t, N).riuscito);
    EXPECT_EQ(b.t.ColonneQuadro[20], 1000);
    // Row 1000: 1000 % 49 is 20, giving 21; 1007 % 49 is 27, giving 28; and 1000 % 7 is presence
    // 6. This is the last row of the last board, so both upper ends are reached.
    EXPECT_EQ(NumeriDel(b.t, 20, 1000), (std::vector<int>{21, 28}));
    EXPECT_EQ(PresenzeDel(b.t, 20, 1000), std::vector<int>{6});
    ElencoFiltri indietro(ProfiloElenco::Quadro);
    RiempiElencoQuadro(indietro, b.t, 20, N);
    for (int r = 1; r <= 1000; ++r)
        ASSERT_EQ(indietro[r], b.elenco[r]) << r;
}

TEST(QuadriAndOr, CopiaGrigliaStoresTheRowsInUseWithoutChecks) {
    Banco b;
    b.elenco[1] = Riga({4, 5}, {});
    b.elenco[3] = Riga({6}, {2, 3});
    // Row 1 has no presences and row 2 is empty, which ConfermaQuadro would refuse. Here the three
    // rows are stored as they stand, the gap included.
    CopiaGrigliaQuadro(b.elenco, 3, 2, b.t, N);
    EXPECT_EQ(b.t.ColonneQuadro[2], 3);
    EXPECT_EQ(NumeriDel(b.t, 2, 1), (std::vector<int>{4, 5}));
    EXPECT_TRUE(NumeriDel(b.t, 2, 2).empty());
    EXPECT_EQ(PresenzeDel(b.t, 2, 3), (std::vector<int>{2, 3}));
    // With no rows in use the board drops to zero filter columns, and the presences stored by the
    // call before must be cleared as well.
    CopiaGrigliaQuadro(b.elenco, 0, 2, b.t, N);
    EXPECT_EQ(b.t.ColonneQuadro[2], 0);
    EXPECT_TRUE(PresenzeDel(b.t, 2, 3).empty());
}

TEST(QuadriAndOr, ClosingSwitchesEmptyBoardsOffAndChecksTheOrCounts) {
    struct Caso {
        const char* nome;
        std::vector<int> orAttivi, andAttivi, vuotiAttivi;
        std::vector<int> ammessi;
        int quadriOr;
        bool manca;
        std::vector<int> ammessiDopo;
    };
    // Counts above the number of active OR boards are cleared. Two OR boards with 3, 7 and 20
    // ticked are left with none, so the count is missing; with 1 and 3 ticked, 1 remains. Empty
    // board 9 is switched off before the count, so only board 4 is left and 2 is cleared.
    const Caso casi[] = {
        {"two OR, none of 0-2", {2, 5}, {1}, {}, {3, 7, 20}, 2, true, {}},
        {"two OR, count 1", {2, 5}, {}, {}, {1, 3}, 2, false, {1}},
        {"no OR board", {}, {1}, {}, {0, 1, 6, 20}, 0, false, {0}},
        {"an empty OR board", {4}, {}, {9}, {0, 2}, 1, false, {0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        // A logica of 0 is OR and 1 is AND. One filter column is enough for the board not to count
        // as empty.
        auto riempi = [&](int k, uint8_t logica) {
            b.t.QuadroAttivo[static_cast<size_t>(k)] = 1;
            b.t.LogicaQuadro[static_cast<size_t>(k)] = logica;
            b.t.ColonneQuadro[static_cast<size_t>(k)] = 1;
        };
        for (int k : c.orAttivi)
            riempi(k, 0);
        for (int k : c.andAttivi)
            riempi(k, 1);
        // Only the activation is set, so these boards keep zero filter columns and closing must
        // switch them off.
        for (int k : c.vuotiAttivi)
            b.t.QuadroAttivo[static_cast<size_t>(k)] = 1;
        for (int a : c.ammessi)
            b.t.QuadriOrAmmessi[static_cast<size_t>(a)] = 1;
        const EsitoChiusuraQuadri e = ChiudiQuadri(b.t);
        EXPECT_EQ(e.quadriOr, c.quadriOr);
        EXPECT_EQ(e.mancaConteggio, c.manca);
        std::vector<int> dopo;
        for (int a = 0; a <= 20; ++a)
            if (b.t.QuadriOrAmmessi[static_cast<size_t>(a)]) dopo.push_back(a);
        EXPECT_EQ(dopo, c.ammessiDopo);
        for (int k : c.vuotiAttivi)
            EXPECT_EQ(b.t.QuadroAttivo[static_cast<size_t>(k)], 0);
    }
    MessaggiSilenziosi m;
    AvvisoQuadriOr(m, 2);
    EXPECT_EQ(m.ultimoTitolo, "Quadri in OR Inseriti: 2");
    EXPECT_EQ(m.ultimeRighe[1], "(Quadri in OR da indovinare:)");
}

TEST(QuadriAndOr, LimitsFollowTheFilledRows) {
    Banco b;
    for (int r = 1; r <= 4; ++r)
        b.elenco[r] = Riga({r}, {1});
    b.elenco[6] = Riga({9}, {1}); // after a row without presences: not counted
    // Counting stops at the first row without presences, row 5, so the filled row 6 stays out.
    EXPECT_EQ(RigheConPresenze(b.elenco), 4);
    // With four rows the ceilings are 4 for the first limit and 4 * 6 = 24 for the points, so 3,
    // 15 and 13 all fit and stay.
    b.t.IndovinateMax[1] = 3;
    b.t.PuntiTraMax[1] = 15;
    b.t.PuntiTraMin[1] = 13;
    AggiornaPuntiTra(b.t, 1, 4);
    AggiornaIndovinate(b.t, 1, 4);
    EXPECT_EQ(b.t.IndovinateMax[1], 3);
    EXPECT_EQ(b.t.PuntiTraMax[1], 15);
    // Down to two filter columns: 0..2 and 0..12.
    b.elenco.Elimina(3, 4);
    // Deleting rows 3 and 4 moved old row 6 to row 4, behind the empty row 3, so it is still not
    // counted.
    const int32_t n = RigheConPresenze(b.elenco);
    EXPECT_EQ(n, 2);
    AggiornaPuntiTra(b.t, 1, n);
    AggiornaIndovinate(b.t, 1, n);
    EXPECT_EQ(b.t.IndovinateMax[1], 2);
    EXPECT_EQ(b.t.PuntiTraMax[1], 12);
    // The minimum was 13, above the new ceiling of 2 * 6 = 12, so it comes down along with the
    // maximum.
    EXPECT_EQ(b.t.PuntiTraMin[1], 12);
    // No filled row: everything 0.
    AggiornaPuntiTra(b.t, 1, 0);
    AggiornaIndovinate(b.t, 1, 0);
    EXPECT_EQ(b.t.IndovinateMax[1] + b.t.PuntiTraMax[1] + b.t.PuntiTraMin[1], 0);
}

TEST(QuadriAndOr, AChoiceThatCrossesItsPairMovesBoth) {
    struct Caso {
        LimiteQuadro limite;
        int32_t minimo, massimo, valore, minimoDopo, massimoDopo;
    };
    // A minimum set above the maximum pulls the maximum up (0..2 with 4 gives 4..4), and a maximum
    // set below the minimum pulls the minimum down (3..5 with 1 gives 1..1). A choice that does
    // not cross leaves the other end alone: 2..9 with minimum 5 gives 5..9.
    const Caso casi[] = {
        {LimiteQuadro::IndovinateMin, 0, 2, 4, 4, 4},
        {LimiteQuadro::IndovinateMax, 3, 5, 1, 1, 1},
        {LimiteQuadro::PuntiTraMin, 2, 9, 5, 5, 9},
        {LimiteQuadro::PuntiTraMax, 7, 9, 7, 7, 7},
    };
    for (const Caso& c : casi) {
        Banco b;
        const bool indovinate =
            c.limite == LimiteQuadro::IndovinateMin || c.limite == LimiteQuadro::IndovinateMax;
        // References to the pair the case is about, so ScegliLimite's effect on the board is read
        // through the same names that set it up.
        int32_t& minimo = indovinate ? b.t.IndovinateMin[6] : b.t.PuntiTraMin[6];
        int32_t& massimo = indovinate ? b.t.IndovinateMax[6] : b.t.PuntiTraMax[6];
        minimo = c.minimo;
        massimo = c.massimo;
        ScegliLimite(b.t, 6, c.limite, c.valore);
        EXPECT_EQ(minimo, c.minimoDopo);
        EXPECT_EQ(massimo, c.massimoDopo);
    }
}

TEST(QuadriAndOr, OrCountsToggleUpToTheMaximum) {
    std::array<uint8_t, 21> ammessi{};
    EXPECT_TRUE(SegnaQuadriOr(ammessi, 2, 20));
    EXPECT_EQ(ammessi[2], 1);
    EXPECT_TRUE(SegnaQuadriOr(ammessi, 2, 20));
    EXPECT_EQ(ammessi[2], 0);
    // 3 is above the maximum of 2: the call returns false and the mark does not change. A count
    // equal to the maximum is allowed, as 0 with maximum 0 shows below.
    EXPECT_FALSE(SegnaQuadriOr(ammessi, 3, 2));
    EXPECT_EQ(ammessi[3], 0);
    EXPECT_TRUE(SegnaQuadriOr(ammessi, 0, 0));
    EXPECT_EQ(ammessi[0], 1);
}

TEST(QuadriAndOr, ARedevelopmentRunsWithoutEmptyBoardsAndGivesActivationsBack) {
    Banco b;
    b.t.QuadroAttivo[1] = 1; // the board on show, about to be stored
    b.t.QuadroAttivo[2] = 1; // empty: out for the run
    b.t.QuadroAttivo[3] = 1;
    b.t.ColonneQuadro[3] = 1;
    b.elenco[1] = Riga({7, 8}, {0});
    // The list must be stored before empty boards are switched off: board 1 has no filter columns
    // until this call and would otherwise drop out of the run. The returned value keeps the
    // activations for the call after the run.
    const AttivazioniQuadri salvate = PrimaDelRicalcoloQuadro(b.elenco, 1, 1, 1, b.t, N);
    EXPECT_EQ(b.t.ColonneQuadro[1], 1);
    EXPECT_EQ(b.t.LogicaQuadro[1], 1);
    EXPECT_EQ(b.t.QuadroAttivo[1], 1);
    EXPECT_EQ(b.t.QuadroAttivo[2], 0);
    EXPECT_EQ(b.t.QuadroAttivo[3], 1);
    // Board 2 gets its saved activation back, but the board on show takes the flag passed here, so
    // false wins over the 1 it had before the run.
    DopoIlRicalcoloQuadro(salvate, 1, false, b.t);
    EXPECT_EQ(b.t.QuadroAttivo[1], 0); // as its box says
    EXPECT_EQ(b.t.QuadroAttivo[2], 1);
}

TEST(QuadriAndOr, Captions) {
    Banco b;
    // The letter comes from LettereQuadro at the board's own index: 1 is A and 20, the last, is T.
    EXPECT_EQ(TitoloQuadro(b.t, 1), "Quadro  = A       colonne filtro AND OR");
    EXPECT_EQ(TitoloQuadro(b.t, 20), "Quadro  = T       colonne filtro AND OR");
}

} // namespace
} // namespace numelio
