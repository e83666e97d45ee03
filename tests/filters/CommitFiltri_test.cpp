/*
 * These tests follow filter columns from the editor's list into the program's tables, back into a
 * list, through a saved system and into a development. MemorizzaColonneFiltro is the working
 * commit: it returns 0, or the number of the first missing row, and shows nothing itself.
 * ControllaColonneFiltro is the commit behind "OK": it also checks codes and recovery levels, may
 * ask a question, and reports the row and level at fault. The last test compares the engine's
 * columns with those chosen by a separate, plain reading of the same codes.
 */
#include "common/FileTesto.h"
#include "common/MemoriaColonne.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "filters/CommitFiltri.h"
#include "support/CartellaTemporanea.h"
#include "support/Pronostici.h"
#include "systems/FileSistema.h"

#include <deque>
#include <gtest/gtest.h>

namespace numelio {
namespace {

// Unless told otherwise, a row gets one accept code, for zero points, which is enough to pass the
// check for missing codes.
RigaFiltro Riga(std::initializer_list<int> numeri, std::array<uint8_t, 7> punti = {1}) {
    RigaFiltro r;
    for (int n : numeri)
        r.numeri.set(static_cast<size_t>(n));
    r.punti = punti;
    return r;
}

// Answers the questions in turn and keeps every message shown.
class Risposte : public Messaggi {
public:
    explicit Risposte(std::deque<int> r = {}) : risposte_(std::move(r)) {}
    int Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) override {
        mostrati.push_back({modo, titolo, righe});
        // When the prepared answers run out the reply is 2, which the cases below use as "no"; 1
        // is "yes".
        if (risposte_.empty()) return 2;
        const int r = risposte_.front();
        risposte_.pop_front();
        return r;
    }
    struct Mostrato {
        int modo;
        std::string titolo;
        RigheAvviso righe;
    };
    std::vector<Mostrato> mostrati;

private:
    std::deque<int> risposte_;
};

class CommitFiltriTest : public ::testing::Test {
protected:
    std::unique_ptr<StatoProgramma> s = std::make_unique<StatoProgramma>();
    ElencoFiltri elenco;
    // Every test begins with a new state set to the program's initial values, so no filter column
    // is left from another test.
    void SetUp() override { ImpostaValoriIniziali(*s); }
};

TEST_F(CommitFiltriTest, AnEmptyListCommitsNoneWorkingAndOneEmptyOnOk) {
    EXPECT_EQ(MemorizzaColonneFiltro(elenco, *s), 0);
    EXPECT_EQ(s->NumColonneFiltro, 0);
    Risposte m;
    EXPECT_TRUE(ControllaColonneFiltro(elenco, *s, m).riuscito);
    // The commit on "OK" adds one empty row after the last filled one: an empty list gives 1, and
    // a list of two gives 3 further down. The working commit adds none.
    EXPECT_EQ(s->NumColonneFiltro, 1);
    EXPECT_TRUE(m.mostrati.empty());
    for (size_t n = 0; n <= 90; ++n)
        EXPECT_EQ(s->NumeriFiltro(1, n), 0);
}

TEST_F(CommitFiltriTest, AFullListCommitsTenThousand) {
    // The numbers run from 1 to 49 and no row is empty, so there is no gap. At 10000 rows the
    // table is full and "OK" can add no empty row, so the count stays at 10000.
    for (int r = 1; r <= 10000; ++r)
        elenco[r] = Riga({r % 49 + 1});
    EXPECT_EQ(MemorizzaColonneFiltro(elenco, *s), 0);
    EXPECT_EQ(s->NumColonneFiltro, 10000);
    Risposte m;
    EXPECT_TRUE(ControllaColonneFiltro(elenco, *s, m).riuscito);
    EXPECT_EQ(s->NumColonneFiltro, 10000);
    // 10000 % 49 is 4, so the last row holds the number 5.
    EXPECT_EQ(s->NumeriFiltro(10000, 10000 % 49 + 1), 1);
}

TEST_F(CommitFiltriTest, TheCodesAndOnlyTheRecoveryLevelsReachTheTables) {
    // Code 2 marks a recovery value, and only such a value keeps its level. Levels 0 to 6 belong
    // to the points and 7 to 13 to the consecutives, so 8 is consecutive value 1, whose code is 2,
    // and 9 is consecutive value 2, whose code is only 1.
    RigaFiltro r = Riga({3, 7, 12, 45}, {1, 0, 0, 2, 0, 0, 0});
    r.consecutivi = {0, 2, 1, 0, 0, 0, 0};
    r.livelli[3] = 2;  // "B "
    r.livelli[8] = 40; // "VV" on the consecutive value 1
    r.livelli[9] = 5;  // not a recovery value: no level
    elenco[1] = r;
    EXPECT_EQ(MemorizzaColonneFiltro(elenco, *s), 0);
    ASSERT_EQ(s->NumColonneFiltro, 1);
    EXPECT_GE(s->NumeriFiltro.Colonne(), 91u);
    for (int n = 1; n <= 49; ++n)
        EXPECT_EQ(s->NumeriFiltro(1, static_cast<size_t>(n)),
                  n == 3 || n == 7 || n == 12 || n == 45);
    EXPECT_EQ(s->PuntiFiltro(1, 0), 1);
    EXPECT_EQ(s->PuntiFiltro(1, 3), 2);
    EXPECT_EQ(s->ConsecutiviFiltro(1, 1), 2);
    EXPECT_EQ(s->ConsecutiviFiltro(1, 2), 1);
    EXPECT_EQ(s->LivelliFiltro(1, 3), 2);
    EXPECT_EQ(s->LivelliFiltro(1, 8), 40);
    EXPECT_EQ(s->LivelliFiltro(1, 9), 0);

    // And back into a list, as the editor opens.
    ElencoFiltri riletto;
    // The commit dropped this level, so it is cleared in the expected row before the comparison.
    r.livelli[9] = 0;
    RiempiElenco(riletto, *s, 49);
    EXPECT_EQ(riletto[1], r);
    EXPECT_TRUE(riletto[2].SenzaNumeri());
}

TEST_F(CommitFiltriTest, AGapRefusesTheWorkingCommitAndLeavesTheTables) {
    for (int r : {1, 2, 3, 4, 9})
        elenco[r] = Riga({r});
    // Rows 5 to 8 are empty and row 9 is not, so the first missing row, 5, comes back. Nothing is
    // committed, not even the four good rows before the gap.
    ASSERT_EQ(MemorizzaColonneFiltro(elenco, *s), 5);
    EXPECT_EQ(s->NumColonneFiltro, 0);
    Risposte m;
    // The working commit has no access to the messages, so its caller has to show this one with
    // the row it got back.
    AvvisoColonnaMancante(m, 5);
    ASSERT_EQ(m.mostrati.size(), 1u);
    EXPECT_EQ(m.mostrati[0].titolo, "Colonna filtro mancante:");
    EXPECT_EQ(m.mostrati[0].righe[0], "Nella colonna N° 5");
}

TEST_F(CommitFiltriTest, Validation) {
    struct Caso {
        const char* nome;
        std::vector<RigaFiltro> righe; // rows 1, 2, ...; an empty one is no filter column
        std::deque<int> risposte;
        bool riuscito;
        int riga;
        // This is -1 when the fault is not a missing level. Otherwise it is the place of the
        // level, with the consecutives after the seven points: consecutive value 5 gives 7 + 5 =
        // 12.
        int livello;
        const char* titolo; // of the last message, "" for none
        int32_t commesse;   // NumColonneFiltro after a pass
    };
    RigaFiltro recuperoSenzaLivello = Riga({4, 5}, {0, 0, 2, 0, 0, 0, 0});
    RigaFiltro consecutivoSenzaLivello = Riga({4, 5}, {0, 0, 2, 0, 0, 0, 0});
    // The recovery on 2 points gets its level here, so the check goes past it and stops at the
    // consecutive value.
    consecutivoSenzaLivello.livelli[2] = 3;
    consecutivoSenzaLivello.consecutivi[5] = 2;
    RigaFiltro senzaCodici = Riga({4}, {});
    senzaCodici.livelli[2] = 1; // a level alone is no code
    const std::vector<Caso> casi = {
        {"gap",
         {Riga({1}), Riga({2}), Riga({3}), RigaFiltro{}, {}, {}, Riga({7})},
         {},
         false,
         4,
         -1,
         "Colonna filtro mancante:",
         0},
        {"list of two", {Riga({1}), Riga({2})}, {}, true, 0, -1, "", 3},
        {"recovery, yes",
         {Riga({1}), recuperoSenzaLivello},
         {1},
         false,
         2,
         2,
         "Recupero Senza Livello:",
         0},
        {"recovery, no",
         {Riga({1}), recuperoSenzaLivello},
         {2},
         true,
         0,
         -1,
         "Recupero Senza Livello:",
         3},
        {"consecutive recovery",
         {consecutivoSenzaLivello},
         {1},
         false,
         1,
         12,
         "Recupero Senza Livello:",
         0},
        {"no codes",
         {Riga({1}), senzaCodici},
         {},
         false,
         2,
         -1,
         "Punti o consecutivi mancanti:",
         0},
    };
    for (const Caso& c : casi) {
        ElencoFiltri e;
        for (size_t i = 0; i < c.righe.size(); ++i)
            e[static_cast<int32_t>(i) + 1] = c.righe[i];
        // Each case has its own state, so the 0 expected after a refusal cannot be a count left by
        // the case before.
        auto stato = std::make_unique<StatoProgramma>();
        ImpostaValoriIniziali(*stato);
        Risposte m(c.risposte);
        const EsitoControllo esito = ControllaColonneFiltro(e, *stato, m);
        EXPECT_EQ(esito.riuscito, c.riuscito) << c.nome;
        EXPECT_EQ(esito.riga, c.riga) << c.nome;
        EXPECT_EQ(esito.livello, c.livello) << c.nome;
        EXPECT_EQ(m.mostrati.empty() ? "" : m.mostrati.back().titolo, c.titolo) << c.nome;
        EXPECT_EQ(stato->NumColonneFiltro, c.commesse) << c.nome;
    }
    // The gap's message names the empty row, whose codes were emptied.
    ElencoFiltri e;
    e[1] = Riga({1});
    // This row has codes but no numbers, so it counts as empty although row 3 follows it.
    e[2] = Riga({}, {1, 1, 0, 0, 0, 0, 0});
    e[3] = Riga({3});
    Risposte m;
    EXPECT_FALSE(ControllaColonneFiltro(e, *s, m).riuscito);
    EXPECT_EQ(m.mostrati.back().righe[0], "Nella colonna N° 2");
    EXPECT_EQ(m.mostrati.back().righe[3], "tra una colonna filtro e l'altra:");
    EXPECT_EQ(e[2], RigaFiltro{});
}

// The columns a plain reading of the accept codes keeps: for each filter column, its code for
// the points and for the longest run of hits that follow one another in it.
bool AccettataDa(const std::array<int, 6>& c, const RigaFiltro& f) {
    // The numbers of the column must be in ascending order, since each hit is compared only with
    // the one before it.
    int punti = 0, corsa = 0, migliore = 0, ultimo = 0;
    for (int n : c) {
        if (!f.numeri[static_cast<size_t>(n)]) continue;
        ++punti;
        // Two hits follow one another when no other number of the filter lies between them,
        // however far apart they are. In a filter of 3, 7 and 11, the hits 3 and 7 make a run of
        // two, but 3 and 11 make two runs of one.
        bool vicini = ultimo != 0;
        for (int x = ultimo + 1; x < n && vicini; ++x)
            if (f.numeri[static_cast<size_t>(x)]) vicini = false;
        corsa = vicini ? corsa + 1 : 1;
        migliore = std::max(migliore, corsa);
        ultimo = n;
    }
    // A set of codes that is all zero sets no condition. Without this test, a filter with codes
    // only for the consecutives would refuse every column on its points.
    auto usati = [](const std::array<uint8_t, 7>& a) {
        return std::any_of(a.begin(), a.end(), [](uint8_t x) { return x != 0; });
    };
    if (usati(f.punti) && f.punti[static_cast<size_t>(punti)] == 0) return false;
    if (usati(f.consecutivi) && f.consecutivi[static_cast<size_t>(migliore)] == 0) return false;
    return true;
}

std::vector<RigaFiltro> DueFiltri() {
    // The first filter accepts one to three points. The second has no code for the points and
    // accepts a longest run of up to two. Number 7 is in both, so one hit can count for each.
    RigaFiltro a = Riga({3, 7, 11, 15, 19, 22}, {0, 1, 1, 1, 0, 0, 0});
    RigaFiltro b = Riga({26, 30, 34, 38, 42, 47, 7}, {});
    b.consecutivi = {1, 1, 1, 0, 0, 0, 0};
    return {a, b};
}

std::vector<std::array<int, 6>> Sviluppate(const IngressoSviluppo& in) {
    MemoriaColonne memoria;
    // Twelve numbers give at most 924 columns, so 1000 rows hold any result of this test. Rows and
    // places in the memory are counted from 1.
    memoria.Alloca(1000);
    class Nessuno : public AvanzamentoSviluppo {
        void Inizio(const InizioSviluppo&) override {}
        void Avanzamento(const ProgressoSviluppo&) override {}
        bool StopRichiesto() override { return false; }
    } avanzamento;
    const RisultatoSviluppo r = SviluppaColonne(in, memoria, avanzamento);
    std::vector<std::array<int, 6>> c;
    for (int64_t i = 1; i <= r.contatori.ColonneCondizionate; ++i) {
        std::array<int, 6> col{};
        for (int k = 1; k <= 6; ++k)
            col[static_cast<size_t>(k - 1)] = memoria(static_cast<int32_t>(i), k);
        c.push_back(col);
    }
    return c;
}

std::vector<std::array<int, 6>> Attese(const std::vector<RigaFiltro>& filtri) {
    std::vector<std::array<int, 6>> attese;
    // All the columns of 49 numbers are walked and those outside the twelve of the forecast are
    // dropped. The order of the walk is kept, because the vectors are compared place by place with
    // the engine's result.
    for (const auto& c : test::ColonneIntegrali<std::array<int, 6>>(49)) {
        bool inGioco = true;
        for (int n : c)
            inGioco = inGioco && (n == 3 || n == 7 || n == 11 || n == 15 || n == 19 || n == 22 ||
                                  n == 26 || n == 30 || n == 34 || n == 38 || n == 42 || n == 47);
        if (!inGioco) continue;
        bool ok = true;
        for (const RigaFiltro& f : filtri)
            ok = ok && AccettataDa(c, f);
        if (ok) attese.push_back(c);
    }
    return attese;
}

// A committed list, and the same list saved with the system and read back, develop exactly
// the columns the plain reading accepts.
TEST_F(CommitFiltriTest, TheDevelopmentKeepsWhatTheFilterColumnsAccept) {
    const auto filtri = DueFiltri();
    for (size_t i = 0; i < filtri.size(); ++i)
        elenco[static_cast<int32_t>(i) + 1] = filtri[i];
    Risposte m;
    // Two filters are committed as three rows, so this also shows that the empty row at the end
    // refuses no column.
    ASSERT_TRUE(ControllaColonneFiltro(elenco, *s, m).riuscito);
    s->Condizioni.AttivazioneCondiz[0] = 1;
    s->NumeriPronostico = test::Pronostico({3, 7, 11, 15, 19, 22, 26, 30, 34, 38, 42, 47});
    s->OpzioneGaranzia = 1;
    test::CartellaTemporanea tmp;
    // The engine's input is taken from the state only after the filters, the forecast and the
    // guarantee are set.
    IngressoSviluppo in = FotografiaSviluppo(*s, tmp / "zuv.zuv");
    in.CapacitaColonne = 1000;
    const auto attese = Attese(filtri);
    // These limits keep the comparison from passing on a trivial result: the filters must refuse
    // some of the 924 columns and still leave more than ten.
    ASSERT_GT(attese.size(), 10u);
    ASSERT_LT(attese.size(), 924u);
    EXPECT_EQ(Sviluppate(in), attese);

    ScrittoreTesto w;
    ASSERT_TRUE(ScriviFileSistema(w, *PrendiDatiSistema(*s), 49, false));
    LettoreTesto r(w.Prendi());
    auto d = std::make_unique<DatiSistema>();
    ASSERT_EQ(LeggiFileSistema(r, 49, false, *d), FaseLettura::Completo);
    // Only the filter tables and the conditions are replaced by those read back. The forecast
    // stays the same, so a different result could come only from saving and reading them.
    in.NumColonneFiltro = d->NumColonneFiltro;
    in.NumeriFiltro = d->NumeriFiltro;
    in.PuntiFiltro = d->PuntiFiltro;
    in.ConsecutiviFiltro = d->ConsecutiviFiltro;
    in.LivelliFiltro = d->LivelliFiltro;
    in.Condizioni = d->Condizioni;
    EXPECT_EQ(Sviluppate(in), attese);
}

} // namespace
} // namespace numelio
