/*
 * Checks the pass that removes redundant columns from the store, EliminaColonneInPiu, against a
 * plain rewrite of it, RiferimentoInPiu. The helper Elimina loads a store, runs the engine's pass
 * and returns rows, counters and progress calls in an Esito, which the tests compare with the
 * reference or with results worked out by hand. The coverage functions are tried on small stores
 * of their own. The last two tests run SviluppaColonne as a whole: one rebuilds the expected store
 * and working file by brute enumeration, the other stops the run as the pass begins. Store rows
 * count from 1, and a zero first number marks a row as removed.
 */
#include "engine/ColonneInPiu.h"
#include "engine/Motore.h"
#include "engine/RiferimentoSviluppo.h"
#include "support/CartellaTemporanea.h"
#include "support/RigheMemoria.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <vector>

namespace numelio {
namespace {

using Colonna6 = std::array<int, 6>;

// The removal pass as a plain scan: from the last row to the first, the mode's redundancy test
// against every other live row, then the compaction. Progress and the stop as the pass asks
// them.
struct RiferimentoInPiu {
    int aggiornamenti = 0;
    // Stop adds one before it compares, so the first question is number 1 and a stopAllaDomanda of
    // 0 is not met.
    int domande = 0;
    int stopAllaDomanda = 0; // 0 never

    bool Stop() { return ++domande == stopAllaDomanda; }

    // Works on the caller's store and counters in place. It returns false on a stop, with rows
    // marked but not yet moved, and true otherwise, also for a mode outside 1 to 4, which is left
    // untouched apart from the examined count.
    bool Elimina(int modo, MemoriaColonne& m, ContatoriSviluppo& c, int64_t nelFile) {
        // This question comes before any counter is written, so a stop here leaves
        // ColonneEsaminate as it was, even when it is 0.
        if (Stop()) return false;
        const int intervallo = c.ColonneInMemoria <= 10000 ? 50 : 10;
        if (c.ColonneEsaminate == 0) c.ColonneEsaminate = c.ColonneInMemoria;
        if (modo < 1 || modo > 4) return true;
        // The subset size is 6 - modo and the threshold is one less: mode 1 tests 5-subsets with
        // threshold 4, mode 4 tests pairs with threshold 1.
        const int soglia = 4 - (modo - 1); // g - 1
        int contatore = 0;
        // Going downwards decides which of several equal columns survives: the higher rows are
        // tested while the lowest is still live, so the lowest stays.
        for (int64_t a = c.ColonneInMemoria; a >= 1; --a) {
            uint8_t corrente[6];
            std::copy_n(m.Riga(static_cast<int32_t>(a)), 6, corrente);
            // The test is the engine's own function, so the comparison covers the pass around it:
            // order, marks, counters and compaction. ColonnaInPiu itself is tried on known columns
            // further down.
            const bool inPiu = ColonnaInPiu(6 - modo, soglia, m, c.ColonneInMemoria, a, corrente);
            if (inPiu) {
                m(static_cast<int32_t>(a), 1) = 0;
                --c.ColonneFinali;
            }
            // The counter must exceed the interval, so with 50 the step falls on the 51st column,
            // then on the 102nd. The progress is counted before the stop is asked, so a stopped
            // step still counts as one.
            if (++contatore > intervallo) {
                contatore = 0;
                ++aggiornamenti;
                if (Stop()) return false;
            }
        }
        const int64_t limite = c.ColonneInMemoria;
        for (int64_t i = 1; i <= limite; ++i) {
            if (i > c.ColonneInMemoria) break;
            // A loop and not a single test, because the row moved in may be marked too. With three
            // equal columns, rows 3 and 2 are marked: row 2 takes row 3, is still zero, and the
            // count falls once more to 1.
            while (i <= c.ColonneInMemoria && m(static_cast<int32_t>(i), 1) == 0) {
                std::copy_n(m.Riga(static_cast<int32_t>(c.ColonneInMemoria)), 6,
                            m.Riga(static_cast<int32_t>(i)));
                --c.ColonneInMemoria;
            }
        }
        // Until here ColonneFinali was lowered mark by mark; now it is set afresh from the rows
        // left plus those in the working file.
        c.ColonneFinali = c.ColonneInMemoria + nelFile;
        return true;
    }
};

// Entry r of the list becomes row r + 1, with its numbers in positions 1 to 6.
void Metti(MemoriaColonne& m, const std::vector<Colonna6>& colonne) {
    for (size_t r = 0; r < colonne.size(); ++r)
        for (int k = 0; k < 6; ++k)
            m(static_cast<int32_t>(r + 1), k + 1) = static_cast<uint8_t>(colonne[r][k]);
}

struct Esito {
    bool completato = false;
    ContatoriSviluppo c;
    std::vector<Colonna6> righe;
    int aggiornamenti = 0;
};

// The counters start as a run would leave them: the final count includes the nelFile columns of
// the working file, which are not in the store.
Esito Elimina(int modo, const std::vector<Colonna6>& colonne, int64_t nelFile = 0,
              int stopAllaDomanda = 0, int64_t esaminate = 0) {
    MemoriaColonne m;
    // One row more than needed, so that an empty list still asks for a row.
    m.Alloca(static_cast<int32_t>(colonne.size()) + 1);
    Metti(m, colonne);
    Esito e;
    e.c.ColonneInMemoria = static_cast<int64_t>(colonne.size());
    e.c.ColonneFinali = e.c.ColonneInMemoria + nelFile;
    e.c.ColonneEsaminate = esaminate;
    int domande = 0;
    AmbienteColonneInPiu ambiente;
    ambiente.Aggiorna = [&] { ++e.aggiornamenti; };
    ambiente.StopRichiesto = [&] { return ++domande == stopAllaDomanda; };
    e.completato = EliminaColonneInPiu(modo, m, e.c, nelFile, ambiente);
    // Reads as many rows as were loaded, not as many as remain, so that a test can also see marks
    // and leftovers beyond the new end.
    e.righe = test::RigheMemoria(m, static_cast<int64_t>(colonne.size()));
    return e;
}

TEST(ColonneInPiu, AsThePlainScanOnRandomStores) {
    std::mt19937 g(11);
    auto tra = [&](int a, int b) {
        return a + static_cast<int>(g() % static_cast<unsigned>(b - a + 1));
    };
    for (int caso = 0; caso < 400; ++caso) {
        // The mode changes with each case and the number range with every fourth, so over 400
        // cases each mode meets each range.
        const int modo = caso % 4 + 1;
        // Few numbers, so that columns overlap a lot; some stores reach numbers beyond 66, where
        // the 5-subsets are too many for an array.
        const int massimo = (caso / 4) % 5 == 3 ? 90 : (caso / 4) % 5 == 4 ? 200 : 49;
        std::vector<int> pool;
        // The size is drawn again at each turn. The pool therefore ends with 7 to 12 numbers,
        // since no draw is below 7 and none is above 12.
        while (static_cast<int>(pool.size()) < tra(7, 12)) {
            const int x = tra(1, massimo);
            if (std::find(pool.begin(), pool.end(), x) == pool.end()) pool.push_back(x);
        }
        std::vector<Colonna6> colonne;
        const int quante = caso % 50 == 0 ? tra(0, 1) : tra(2, caso % 7 == 0 ? 400 : 120);
        for (int r = 0; r < quante; ++r) {
            // Each turn adds one column, so r equals the size of the list and r - 1 is its last
            // index.
            if (!colonne.empty() && tra(1, 8) == 1) {
                colonne.push_back(colonne[static_cast<size_t>(tra(0, r - 1))]); // a duplicate
                continue;
            }
            // Shuffles only the first six places of a copy of the pool, which gives six different
            // numbers.
            std::vector<int> p = pool;
            for (int i = 0; i < 6; ++i)
                std::swap(p[static_cast<size_t>(i)],
                          p[static_cast<size_t>(tra(i, static_cast<int>(p.size()) - 1))]);
            Colonna6 c;
            std::copy_n(p.begin(), 6, c.begin());
            std::sort(c.begin(), c.end());
            colonne.push_back(c);
        }
        const int64_t nelFile = tra(0, 2) == 0 ? tra(1, 30) : 0;
        // The first question comes at the start and the others after 51, 102 and 153 columns. A
        // stop drawn at 4 thus has no effect on a store of 100 columns, and the pass completes.
        const int stop = tra(0, 3) == 0 ? tra(1, 4) : 0;
        // Zero makes the pass fill in the examined count, 5000 must come through unchanged.
        const int64_t esaminate = tra(0, 1) == 0 ? 0 : 5000;

        const Esito e = Elimina(modo, colonne, nelFile, stop, esaminate);

        MemoriaColonne m;
        m.Alloca(static_cast<int32_t>(colonne.size()) + 1);
        Metti(m, colonne);
        ContatoriSviluppo c;
        c.ColonneInMemoria = static_cast<int64_t>(colonne.size());
        c.ColonneFinali = c.ColonneInMemoria + nelFile;
        c.ColonneEsaminate = esaminate;
        RiferimentoInPiu rif;
        rif.stopAllaDomanda = stop;
        const bool completato = rif.Elimina(modo, m, c, nelFile);

        ASSERT_EQ(e.completato, completato) << caso;
        EXPECT_EQ(e.c.ColonneInMemoria, c.ColonneInMemoria) << caso;
        EXPECT_EQ(e.c.ColonneFinali, c.ColonneFinali) << caso;
        EXPECT_EQ(e.c.ColonneEsaminate, c.ColonneEsaminate) << caso;
        EXPECT_EQ(e.aggiornamenti, rif.aggiornamenti) << caso;
        // Every row, the marked ones of a stopped pass and those beyond the end included.
        EXPECT_EQ(e.righe, test::RigheMemoria(m, static_cast<int64_t>(colonne.size()))) << caso;
    }
}

TEST(ColonneInPiu, EdgeCases) {
    const Colonna6 A = {1, 2, 3, 4, 5, 6}, B = {7, 8, 9, 10, 11, 12}, C = {13, 14, 15, 16, 17, 18},
                   D = {1, 2, 3, 4, 5, 7};
    struct Caso {
        const char* nome;
        int modo;
        std::vector<Colonna6> prima, dopo;
    };
    // In the last case row 2 holds the pairs of A within 1 to 5, row 3 those of 6 with 1 to 4, and
    // row 4 the pair {5, 6}. The other rows stay, because {1, 8}, {1, 9} and {10, 11} are each in
    // one row alone.
    const Caso casi[] = {
        {"empty store", 1, {}, {}},
        {"one column stays", 4, {A}, {A}},
        {"of two equal columns the higher row goes", 1, {A, B, A}, {A, B}},
        {"the gap takes the last row", 2, {A, A, C, B}, {A, B, C}},
        // Rows 2 and 4 go; row 2 first takes row 4, itself removed, then row 3.
        {"the last row removed fills no gap", 3, {A, A, B, B}, {A, B}},
        // A shares five numbers with D but holds only one of D's 5-subsets whole.
        {"five in common is no cover in mode 1", 1, {A, D}, {A, D}},
        // In mode 4 each pair of A is in one of the other columns: A goes, the last row takes
        // its place.
        {"every pair covered",
         4,
         {A, {1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 6, 9}, {5, 6, 10, 11, 12, 13}},
         {{5, 6, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 8}, {1, 2, 3, 4, 6, 9}}},
    };
    for (const Caso& c : casi) {
        const Esito e = Elimina(c.modo, c.prima);
        ASSERT_TRUE(e.completato) << c.nome;
        EXPECT_EQ(e.c.ColonneInMemoria, static_cast<int64_t>(c.dopo.size())) << c.nome;
        EXPECT_EQ(e.c.ColonneFinali, static_cast<int64_t>(c.dopo.size())) << c.nome;
        // Only the live rows are compared; past the new end the store still holds old contents.
        EXPECT_EQ(std::vector<Colonna6>(e.righe.begin(), e.righe.begin() + e.c.ColonneInMemoria),
                  c.dopo)
            << c.nome;
    }
}

TEST(ColonneInPiu, OtherModesChangeNothingButTheExaminedCount) {
    const std::vector<Colonna6> colonne = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}};
    // Two equal columns would lose one in modes 1 to 4, so their survival shows that the removal
    // did not run.
    for (int modo : {0, 5, 8, 14}) {
        const Esito e = Elimina(modo, colonne, 3);
        EXPECT_TRUE(e.completato);
        EXPECT_EQ(e.righe, colonne);
        EXPECT_EQ(e.c.ColonneInMemoria, 2);
        EXPECT_EQ(e.c.ColonneFinali, 5);
        EXPECT_EQ(e.c.ColonneEsaminate, 2); // was 0
        EXPECT_EQ(Elimina(modo, colonne, 0, 0, 77).c.ColonneEsaminate, 77);
    }
}

TEST(ColonneInPiu, WorkingFileColumnsCountAmongTheFinal) {
    const Esito e = Elimina(1, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}, 4);
    EXPECT_EQ(e.c.ColonneInMemoria, 1);
    EXPECT_EQ(e.c.ColonneFinali, 5);
}

TEST(ColonneInPiu, StopLeavesTheStoreMarkedAndUncompacted) {
    // At the start: nothing happens, not even the examined count.
    Esito e = Elimina(1, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}}, 0, 1);
    EXPECT_FALSE(e.completato);
    EXPECT_EQ(e.c.ColonneEsaminate, 0);
    // The duplicate in row 2 still has its first number, so it was not marked.
    EXPECT_EQ(e.righe[1][0], 1);

    // At the first progress step, after 51 columns: 60 copies of one column, of which the
    // last 51 are taken out by then.
    const std::vector<Colonna6> copie(60, Colonna6{1, 2, 3, 4, 5, 6});
    e = Elimina(4, copie, 0, 2);
    EXPECT_FALSE(e.completato);
    EXPECT_EQ(e.aggiornamenti, 1);
    // The row count changes only in the compaction, which a stop skips, while the final count has
    // already gone down from 60 to 9.
    EXPECT_EQ(e.c.ColonneInMemoria, 60);
    EXPECT_EQ(e.c.ColonneFinali, 9);
    for (int r = 0; r < 60; ++r)
        EXPECT_EQ(e.righe[static_cast<size_t>(r)][0], r >= 9 ? 0 : 1) << r;

    // Run through: one column left.
    e = Elimina(4, copie);
    EXPECT_TRUE(e.completato);
    EXPECT_EQ(e.aggiornamenti, 1);
    EXPECT_EQ(e.c.ColonneFinali, 1);
}

TEST(ColonneInPiu, ProgressIntervalGrowsShorterForLargeStores) {
    EXPECT_EQ(IntervalloColonneInPiu(10000), 50);
    EXPECT_EQ(IntervalloColonneInPiu(10001), 10);
}

TEST(ColonneInPiu, CoverageThresholds) {
    MemoriaColonne m;
    m.Alloca(4);
    // A column is covered when each of its subsets of the given size has more numbers than the
    // threshold in common with some row. {1, 2, 3, 4, 6} shares four with row 1, which is not more
    // than 4.
    Metti(m, {{1, 2, 3, 4, 5, 40}, {10, 20, 30, 41, 42, 43}});
    const uint8_t colonna[6] = {1, 2, 3, 4, 5, 6};
    // Mode 1 (threshold 4): the 5-subsets with the 6 are not held whole by any row.
    EXPECT_FALSE(ColonnaCoperta(5, 4, m, 2, colonna));
    const uint8_t dentro[6] = {1, 2, 3, 4, 5, 40};
    EXPECT_TRUE(ColonnaCoperta(5, 4, m, 2, dentro)); // an equal column
    // Threshold 0 (modes 8, 11, 13, 14): one number in common covers.
    const uint8_t sparsa[6] = {1, 10, 45, 46, 47, 48};
    EXPECT_FALSE(ColonnaCoperta(2, 0, m, 2, sparsa)); // {45, 46} is in no row
    // 45 is in no row, but each pair that holds it holds a number that is.
    const uint8_t unoAParte[6] = {1, 2, 10, 20, 30, 45};
    EXPECT_TRUE(ColonnaCoperta(2, 0, m, 2, unoAParte));
    // With threshold 1 both numbers of a pair must be in the same row, and {1, 45} is in none.
    EXPECT_FALSE(ColonnaCoperta(2, 1, m, 2, unoAParte));
    const uint8_t tutti[6] = {1, 2, 3, 10, 20, 30};
    EXPECT_TRUE(ColonnaCoperta(5, 0, m, 2, tutti));
    EXPECT_TRUE(ColonnaCoperta(2, 0, m, 2, tutti));
    // An empty store covers nothing.
    EXPECT_FALSE(ColonnaCoperta(3, 0, m, 0, tutti));
    // A column equal to a stored one is covered in every mode (thresholds g - 1 = 0 to 4).
    for (int soglia = 0; soglia <= 4; ++soglia) {
        // The threshold is held below the subset size: a pair can't share more than two numbers
        // with a row, so threshold 2 or above would cover nothing.
        EXPECT_TRUE(ColonnaCoperta(5, soglia, m, 2, dentro)) << soglia;
        EXPECT_TRUE(ColonnaCoperta(4, std::min(soglia, 3), m, 2, dentro)) << soglia;
        EXPECT_TRUE(ColonnaCoperta(3, std::min(soglia, 2), m, 2, dentro)) << soglia;
        EXPECT_TRUE(ColonnaCoperta(2, std::min(soglia, 1), m, 2, dentro)) << soglia;
    }
}

TEST(ColonneInPiu, RedundancyTestSkipsItselfAndRemovedRows) {
    MemoriaColonne m;
    m.Alloca(4);
    Metti(m, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
    const uint8_t colonna[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_FALSE(ColonnaInPiu(5, 4, m, 1, 1, colonna)); // only itself
    EXPECT_TRUE(ColonnaInPiu(5, 4, m, 2, 1, colonna));
    // The row count passed below is still 2, so it is the mark that takes row 2 out of the test.
    m(2, 1) = 0; // row 2 taken out
    EXPECT_FALSE(ColonnaInPiu(5, 4, m, 2, 1, colonna));
}

// The engine in the modes 1 to 4 against the plain steps: each accepted column kept when the
// scan of the store finds it uncovered, then the removal pass as a scan.
TEST(ColonneInPiu, EngineRunsThePassAtTheEnd) {
    test::CartellaTemporanea cartella;
    std::mt19937 g(5);
    auto tra = [&](int a, int b) {
        return a + static_cast<int>(g() % static_cast<unsigned>(b - a + 1));
    };
    class SenzaStop : public AvanzamentoSviluppo {
    public:
        bool StopRichiesto() override { return false; }
    };
    for (int caso = 0; caso < 24; ++caso) {
        IngressoSviluppo in = test::IngressoVuoto();
        in.FileLavoro = cartella / "zuv.zuv";
        std::vector<int> numeri;
        while (static_cast<int>(numeri.size()) < tra(8, 12)) {
            const int x = tra(1, 49);
            if (in.NumeriPronostico[static_cast<size_t>(x)] == 0) {
                in.NumeriPronostico[static_cast<size_t>(x)] = 1;
                numeri.push_back(x);
            }
        }
        std::sort(numeri.begin(), numeri.end());
        // Slot 111 switches on row 1 of ValoriSomma, filled just below with about two sums in
        // three allowed. Six numbers up to 49 add up to 279 at most, within the 280 filled.
        in.Condizioni.AttivazioneCondiz[111] = 1;
        for (int v = 0; v <= 280; ++v)
            in.Condizioni.ValoriSomma[1][static_cast<size_t>(v)] = tra(0, 2) != 0;
        in.ModoOrtogonale = caso % 4 + 1;
        in.OpzioneGaranzia = in.ModoOrtogonale + 1;
        in.GaranziaSistema = 6 - in.ModoOrtogonale;
        // Every third case has room for a few columns only, so that the rest goes to the working
        // file. Twelve numbers give at most 924 columns, so with 5000 nothing overflows.
        in.CapacitaColonne = caso % 3 == 0 ? tra(3, 20) : 5000;
        in.Thread = caso % 2 + 1;
        const int k = 6 - in.ModoOrtogonale, soglia = k - 1;

        MemoriaColonne rif;
        rif.Alloca(5000);
        int64_t inMemoria = 0;
        std::vector<Colonna6> file;
        const int n = static_cast<int>(numeri.size());
        // The numbers are sorted and the loops nested, so columns come in ascending order. The
        // order matters: an accepted column decides which later ones count as covered.
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                for (int c = b + 1; c < n; ++c)
                    for (int d = c + 1; d < n; ++d)
                        for (int e = d + 1; e < n; ++e)
                            for (int f = e + 1; f < n; ++f) {
                                const uint8_t col[6] = {static_cast<uint8_t>(numeri[a]),
                                                        static_cast<uint8_t>(numeri[b]),
                                                        static_cast<uint8_t>(numeri[c]),
                                                        static_cast<uint8_t>(numeri[d]),
                                                        static_cast<uint8_t>(numeri[e]),
                                                        static_cast<uint8_t>(numeri[f])};
                                int somma = 0;
                                for (uint8_t x : col)
                                    somma += x;
                                if (!in.Condizioni.ValoriSomma[1][static_cast<size_t>(somma)])
                                    continue;
                                // Coverage is asked of the rows in memory alone. Once the store is
                                // full, columns sent to the file cover nothing, so two that
                                // overlap may both be written there.
                                if (ColonnaCoperta(k, soglia, rif, inMemoria, col)) continue;
                                if (inMemoria < in.CapacitaColonne) {
                                    ++inMemoria;
                                    std::copy_n(col, 6, rif.Riga(static_cast<int32_t>(inMemoria)));
                                } else {
                                    file.push_back(
                                        {col[0], col[1], col[2], col[3], col[4], col[5]});
                                }
                            }
        ContatoriSviluppo attesi;
        attesi.ColonneInMemoria = inMemoria;
        attesi.ColonneFinali = inMemoria + static_cast<int64_t>(file.size());
        // Any value but zero keeps the reference from filling it in; the examined count is not
        // compared here.
        attesi.ColonneEsaminate = 1;
        RiferimentoInPiu passo;
        ASSERT_TRUE(
            passo.Elimina(in.ModoOrtogonale, rif, attesi, static_cast<int64_t>(file.size())));

        MemoriaColonne memoria;
        memoria.Alloca(5000);
        SenzaStop finestre;
        const RisultatoSviluppo r = SviluppaColonne(in, memoria, finestre);
        ASSERT_EQ(r.esito, EsitoSviluppo::Completato) << caso;
        EXPECT_EQ(r.contatori.ColonneInMemoria, attesi.ColonneInMemoria) << caso;
        EXPECT_EQ(r.contatori.ColonneFinali, attesi.ColonneFinali) << caso;
        EXPECT_EQ(r.contatori.ColonneTotali, attesi.ColonneFinali) << caso;
        EXPECT_EQ(test::RigheMemoria(memoria, r.contatori.ColonneInMemoria),
                  test::RigheMemoria(rif, attesi.ColonneInMemoria))
            << caso;
        std::istringstream righe(cartella.Leggi("zuv.zuv"));
        std::vector<Colonna6> letti;
        Colonna6 x;
        while (righe >> x[0] >> x[1] >> x[2] >> x[3] >> x[4] >> x[5])
            letti.push_back(x);
        // The expected list was built before the removal pass, so this also shows that the pass
        // takes nothing out of the working file.
        EXPECT_EQ(letti, file) << caso;
    }
}

// A stop seen as the pass starts ends the run stopped, with nothing kept.
TEST(ColonneInPiu, StopAtThePassEmptiesTheRun) {
    test::CartellaTemporanea cartella;
    class StopAllaSeconda : public AvanzamentoSviluppo {
    public:
        bool StopRichiesto() override { return ++domande == 2; }
        int domande = 0;
    };
    IngressoSviluppo in = test::IngressoVuoto();
    in.FileLavoro = cartella / "zuv.zuv";
    for (int x = 1; x <= 9; ++x)
        in.NumeriPronostico[static_cast<size_t>(x)] = 1;
    in.ModoOrtogonale = 1;
    in.OpzioneGaranzia = 2;
    // Nine numbers give 84 columns, so the store can't fill up.
    in.CapacitaColonne = 100;
    MemoriaColonne memoria;
    memoria.Alloca(100);
    StopAllaSeconda finestre; // the first question is the prologue's, the second the pass's
    const RisultatoSviluppo r = SviluppaColonne(in, memoria, finestre);
    EXPECT_EQ(r.esito, EsitoSviluppo::Interrotto);
    // Exactly two questions: none is asked while the columns are developed, and none after the
    // stop.
    EXPECT_EQ(finestre.domande, 2);
    EXPECT_EQ(r.contatori.ColonneInMemoria, 0);
    EXPECT_EQ(r.contatori.ColonneFinali, 0);
    EXPECT_EQ(memoria(1, 1), 0);
}

} // namespace
} // namespace numelio
