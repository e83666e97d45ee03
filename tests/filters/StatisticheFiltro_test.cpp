/*
 * Scores six-number columns against a filter column in two ways, by points and by longest
 * consecutive run, and checks what is built on those scores. Riferimento works both measures out
 * the slow way and is the yardstick for the production scorer, first on random columns, then on an
 * archive of real draws. Counts sit in arrays indexed by the score, 0 to 6. The last two tests do
 * no scoring: one turns ready-made figures into display texts, the other marks acceptance tables
 * by hand and checks which minimum is refused.
 */
#include "archive/FileArchivio.h"
#include "common/MemoriaColonne.h"
#include "common/StatoFiltri.h"
#include "conditions/StatisticheConteggi.h"
#include "filters/LimitiUguali.h"
#include "filters/StatisticheFiltro.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace numelio {
namespace {

InsiemeNumeri Numeri(std::initializer_list<int> n) {
    InsiemeNumeri s;
    for (int x : n)
        s.set(static_cast<size_t>(x));
    return s;
}

// Points and consecutive value written out from their definition: the run starts again when a
// number of the filter column lies between two hits.
std::pair<int, int> Riferimento(const std::array<int, 6>& c, const InsiemeNumeri& f) {
    // c must be in ascending order; precedente = 0 means no hit yet, which works because numbers
    // start at 1. With the filter 3, 7, 12, 20, 33 and the column 3, 7, 15, 20, 33, 40, the run
    // reaches 2 at 7, restarts at 20 because 12 lies between, and is 2 again at 33: 4 points,
    // longest run 2.
    int punti = 0, r = 0, b = 0, precedente = 0;
    for (int n : c) {
        // A drawn number outside the filter column is skipped and does not break the run: 2, 10,
        // 20, 30, 40, 49 against 2 and 49 gives a run of 2.
        if (!f[static_cast<size_t>(n)]) continue;
        ++punti;
        bool tra = false;
        if (precedente != 0)
            for (int x = precedente + 1; x < n; ++x)
                tra = tra || f[static_cast<size_t>(x)];
        r = (precedente == 0 || tra) ? 1 : r + 1;
        b = std::max(b, r);
        precedente = n;
    }
    return {punti, b};
}

TEST(StatisticheFiltro, TheTwoMeasures) {
    const struct {
        std::array<int, 6> colonna;
        InsiemeNumeri filtro;
        int punti, consecutivi;
    } casi[] = {
        {{3, 7, 15, 20, 33, 40}, Numeri({3, 7, 12, 20, 33}), 4, 2},
        {{1, 2, 3, 4, 5, 6}, Numeri({1, 2, 3, 4, 5, 6}), 6, 6},
        {{1, 3, 5, 20, 30, 40}, Numeri({1, 2, 3, 4, 5, 6}), 3, 1},
        {{8, 9, 10, 11, 12, 13}, Numeri({1, 2, 3, 4, 5, 6}), 0, 0},
        {{1, 2, 3, 4, 5, 6}, Numeri({}), 0, 0},
        {{2, 10, 20, 30, 40, 49}, Numeri({2, 49}), 2, 2},
    };
    for (const auto& c : casi) {
        std::array<uint8_t, 6> sei{};
        for (size_t k = 0; k < 6; ++k)
            sei[k] = static_cast<uint8_t>(c.colonna[k]);
        const PunteggioFiltro p = PunteggioRanghi(c.filtro)(sei.data());
        EXPECT_EQ(p.Punti, c.punti);
        EXPECT_EQ(p.ConsecutiviMassimi, c.consecutivi);
        EXPECT_EQ(MisuraDelFiltro(c.filtro, MisuraFiltro::Punti)(Colonna(sei)), c.punti);
        EXPECT_EQ(MisuraDelFiltro(c.filtro, MisuraFiltro::Consecutivi)(Colonna(sei)),
                  c.consecutivi);
    }
}

TEST(StatisticheFiltro, TheRanksAgreeWithTheDefinitionOnRandomColumns) {
    std::mt19937 g(20261219);
    for (int prova = 0; prova < 20000; ++prova) {
        // Mostly the numbers of a game of 49; now and then of 90, with filter columns of more
        // numbers than a mask of ranks holds.
        const int massimo = prova % 10 == 0 ? 90 : 49;
        InsiemeNumeri f;
        // membri counts picks with repetition, so the set usually ends up smaller: 180 picks out
        // of 90 leave about 78 different numbers on average. 0 picks test the empty filter column.
        const int membri = std::uniform_int_distribution<int>(0, massimo == 90 ? 180 : 49)(g);
        for (int i = 0; i < membri; ++i)
            f.set(static_cast<size_t>(std::uniform_int_distribution<int>(1, massimo)(g)));
        std::vector<int> tutti(static_cast<size_t>(massimo));
        for (int n = 0; n < massimo; ++n)
            tutti[static_cast<size_t>(n)] = n + 1;
        // The first six of a shuffled range are distinct without retries. They are sorted because
        // Riferimento searches only upward from the previous hit.
        std::shuffle(tutti.begin(), tutti.end(), g);
        std::array<int, 6> c{};
        std::copy_n(tutti.begin(), 6, c.begin());
        std::sort(c.begin(), c.end());
        std::array<uint8_t, 6> sei{};
        for (size_t k = 0; k < 6; ++k)
            sei[k] = static_cast<uint8_t>(c[k]);
        const auto [punti, consecutivi] = Riferimento(c, f);
        const PunteggioFiltro p = PunteggioRanghi(f)(sei.data());
        // ASSERT ends the test at the first mismatch instead of reporting it again over thousands
        // of rounds.
        ASSERT_EQ(p.Punti, punti);
        ASSERT_EQ(p.ConsecutiviMassimi, consecutivi);
    }
}

TEST(StatisticheFiltro, TheDistributionOfTheStoredColumns) {
    MemoriaColonne m;
    m.Alloca(10);
    const uint8_t colonne[3][6] = {
        {1, 2, 3, 4, 5, 6}, {1, 3, 5, 20, 30, 40}, {7, 8, 9, 10, 11, 12}};
    // Rows and places in the table count from 1, those in the array from 0.
    for (int r = 0; r < 3; ++r)
        for (int k = 1; k <= 6; ++k)
            m(r + 1, k) = colonne[r][k - 1];
    const InsiemeNumeri f = Numeri({1, 2, 3, 4, 5, 6});
    // By run the three columns score 6, 1 and 0, by points 6, 3 and 0. Slot v counts the columns
    // scoring v, so the slots add up to the 3 columns asked for, not to the 10 allocated.
    EXPECT_EQ(*DistribuzioneFiltro(m, 3, f, MisuraFiltro::Consecutivi),
              (std::array<int64_t, 7>{1, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(*DistribuzioneFiltro(m, 3, f, MisuraFiltro::Punti),
              (std::array<int64_t, 7>{1, 0, 0, 1, 0, 0, 1}));
    // Zero columns are a valid request answered with seven zeros, whereas the oversized count at
    // the end yields no distribution at all.
    EXPECT_EQ(*DistribuzioneFiltro(m, 0, f, MisuraFiltro::Punti), (std::array<int64_t, 7>{}));
    // Without numbers every column scores 0.
    EXPECT_EQ(*DistribuzioneFiltro(m, 3, InsiemeNumeri{}, MisuraFiltro::Consecutivi),
              (std::array<int64_t, 7>{3, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(DistribuzioneFiltro(m, 2000001, f, MisuraFiltro::Punti));
}

// Over a real archive, a filter column's table by value and by year, as the editor shows it,
// equals a plain count written from the definitions.
TEST(StatisticheFiltro, ThePolishArchiveCountedPlainly) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(letto.aperto);
    const auto& e = letto.estrazioni;
    // Keeps a nearly empty archive from passing the comparisons below with hardly a draw counted.
    ASSERT_GT(e.size(), 1000u);
    const InsiemeNumeri f = Numeri({3, 7, 12, 20, 33, 41, 45, 49});
    for (MisuraFiltro misura : {MisuraFiltro::Punti, MisuraFiltro::Consecutivi}) {
        const StatisticheConteggio s = CalcolaStatisticheConteggio(
            MisuraDelFiltro(f, misura), e, static_cast<int64_t>(e.size()), 7);
        const int64_t E = static_cast<int64_t>(e.size());
        std::array<int64_t, 7> usciti{}, ultima{}, assenza{}, massima{};
        std::vector<std::pair<int32_t, std::array<int64_t, 7>>> anni;
        for (int64_t i = 0; i < E; ++i) {
            const auto [p, c] = Riferimento(e[static_cast<size_t>(i)].numeri, f);
            const int v = misura == MisuraFiltro::Punti ? p : c;
            ++usciti[static_cast<size_t>(v)];
            ultima[static_cast<size_t>(v)] = i + 1;
            // Each draw lengthens the absence of the six values it did not score.
            for (int w = 0; w <= 6; ++w)
                if (w != v) ++assenza[static_cast<size_t>(w)];
            // The maximum has to be taken before the absence is reset. It covers only gaps closed
            // by an appearance: a value seen at draws 2 and 5 out of 10 has gaps 1 and 2, so a
            // maximum of 2, while its current delay is 10 - 5 = 5. A value never seen keeps
            // maximum 0 and delay E.
            massima[static_cast<size_t>(v)] =
                std::max(massima[static_cast<size_t>(v)], assenza[static_cast<size_t>(v)]);
            assenza[static_cast<size_t>(v)] = 0;
            const int32_t anno = e[static_cast<size_t>(i)].anno;
            // A new row opens whenever the year differs from the previous draw's, so this count
            // relies on the draws of a year standing together.
            if (anni.empty() || anni.back().first != anno) anni.push_back({anno, {}});
            ++anni.back().second[static_cast<size_t>(v)];
        }
        for (size_t v = 0; v <= 6; ++v) {
            EXPECT_EQ(s.valori[v].Usciti, usciti[v]) << v;
            EXPECT_EQ(s.valori[v].Ritardo, usciti[v] ? E - ultima[v] : E) << v;
            EXPECT_EQ(s.valori[v].RitardoMax, massima[v]) << v;
        }
        // The loop below indexes the computed rows by the expected count, so a difference in size
        // must stop here.
        ASSERT_EQ(s.anni.righe.size(), anni.size());
        for (size_t r = 0; r < anni.size(); ++r) {
            EXPECT_EQ(s.anni.righe[r].anno, anni[r].first);
            for (size_t v = 0; v <= 6; ++v)
                EXPECT_EQ(s.anni.righe[r].usciti[v], anni[r].second[v]);
        }
        // "Media": each value's appearances over the year rows, cut to four characters.
        for (size_t v = 0; v <= 6; ++v) {
            // Rounding to two decimals comes before the cut: 12.3456 becomes 12.35, then "12,3".
            const double media = static_cast<double>(usciti[v]) / static_cast<double>(anni.size());
            char atteso[32];
            std::snprintf(atteso, sizeof atteso, "%.2f", media);
            std::string t(atteso);
            std::replace(t.begin(), t.end(), '.', ',');
            EXPECT_EQ(TestoMedia(s.anni.media[v]), t.substr(0, 4)) << v;
        }
    }
}

// The cycle's figures as the editor shows them.
TEST(StatisticheFiltro, TheCycleAsShown) {
    const struct {
        int64_t usciti, ritardo;
        double ciclo;
        const char* testo;
        ColoreCiclo colore;
    } casi[] = {{20, 12, 2.4, "2,40", ColoreCiclo::Rosso},
                {20, 7, 1.4, "1,40", ColoreCiclo::Arancio},
                {20, 3, 0.6, "0,60", ColoreCiclo::Normale},
                {5, 0, 12.3456, "12,3", ColoreCiclo::Rosso},
                {5, 0, 1.996, "2,00", ColoreCiclo::Rosso}};
    for (const auto& c : casi) {
        // Ciclo is set directly, not derived. The first three cases match delay over frequency, 12
        // / 5 = 2.4, but the last two have delay 0 and still show red. 1.996 must read "2,00",
        // which a cut without rounding would turn into "1,99".
        MisureUscite m;
        m.Usciti = c.usciti;
        m.Ritardo = c.ritardo;
        m.Frequenza = *Currency::DaDouble(5.0);
        m.Ciclo = *Currency::DaDouble(c.ciclo);
        const TestiConteggio t = TestiDelConteggio(m);
        EXPECT_EQ(t.frequenza, "5,00");
        EXPECT_EQ(t.ciclo, c.testo);
        EXPECT_EQ(t.colore, c.colore) << c.testo;
    }
}

TEST(LimitiUguali, TheMinimaThatOkRefuses) {
    StatoFiltri f;
    f.NumColonneFiltro = 4;
    f.PuntiFiltro.Ridimensiona(5, 7);
    f.ConsecutiviFiltro.Ridimensiona(5, 7);
    for (size_t k = 1; k <= 4; ++k) {
        f.PuntiFiltro(k, 3) = k <= 2 ? 1 : 0; // two filter columns accept 3 points
        f.PuntiFiltro(k, 5) = 2;              // four accept 5 points, as a recovery
        f.ConsecutiviFiltro(k, 6) = 1;
    }
    // Codes 1 and 2 both count as accepting a value, hence 4 for the recoveries at 5 points. Row 0
    // of the tables is not a filter column.
    const ColonneAmmesse a = ContaColonneAmmesse(f);
    EXPECT_EQ(a.punti[3], 2);
    EXPECT_EQ(a.punti[5], 4);
    EXPECT_EQ(a.consecutivi[6], 4);
    const struct {
        int valore; // 0..6 points, 7..13 consecutive
        int32_t minimo, massimo;
        int fallito;
    } casi[] = {
        {3, 2, SenzaLimite, 3},                // a minimum without a maximum
        {3, 2, 3, -1},          {3, 3, 3, 3},  // above the two that accept it
        {5, 5, 6, 5},                          // above the four
        {5, 4, 4, -1},          {3, 0, 1, -1}, // a maximum alone
        {13, 2, 1, 13},                        // above its maximum
        {13, 4, 5, -1},
    };
    for (const auto& c : casi) {
        // A fresh copy with all maxima unlimited leaves one limited value per case. The counts in
        // a stay valid because only limits change, not marks.
        StatoFiltri g = f;
        g.PuntiUgualiMax.fill(SenzaLimite);
        g.ConsecUgualiMax.fill(SenzaLimite);
        auto& minimo = c.valore < 7 ? g.PuntiUgualiMin : g.ConsecUgualiMin;
        auto& massimo = c.valore < 7 ? g.PuntiUgualiMax : g.ConsecUgualiMax;
        // 13 is at least 7, so it selects the consecutive limits, at index 13 % 7 = 6. The result
        // uses the same numbering, with -1 when nothing is refused.
        minimo[static_cast<size_t>(c.valore % 7)] = c.minimo;
        massimo[static_cast<size_t>(c.valore % 7)] = c.massimo;
        EXPECT_EQ(VerificaLimitiUguali(g, a), c.fallito) << c.valore << " " << c.minimo;
    }
    // Without filter columns every minimum above 0 is refused.
    StatoFiltri vuoto;
    // With maxima of 10, the minimum of 1 can only fail for lack of filter columns. 7 is the
    // consecutive value 0.
    vuoto.PuntiUgualiMax.fill(10);
    vuoto.ConsecUgualiMax.fill(10);
    vuoto.ConsecUgualiMin[0] = 1;
    EXPECT_EQ(VerificaLimitiUguali(vuoto, ContaColonneAmmesse(vuoto)), 7);
    // The table shows "no limit" as 0 and reads 0 back as "no limit", so a real maximum of 0
    // cannot be entered there.
    EXPECT_EQ(MassimoMostrato(SenzaLimite), 0);
    EXPECT_EQ(MassimoDellaTabella(0), SenzaLimite);
    EXPECT_EQ(MassimoDellaTabella(7), 7);
}

} // namespace
} // namespace numelio
