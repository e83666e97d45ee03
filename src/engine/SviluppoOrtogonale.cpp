/*
 * Builds the columns of one orthogonal mode, or takes them from a built-in table, and records the
 * outcome in the program's state. SviluppaOrtogonale tries the table first and falls back on
 * CostruisciOrtogonale, which checks the input and hands it to a Costruzione object. There a
 * packing fills the store, a scan queues the subsets left uncovered, and builds turn the queue
 * into further columns; all of them share the store, the index of kept columns and the running
 * result. ConcludiOrtogonale comes last, and only there are the rows and counts of a run that
 * ended early cleared.
 */
#include "engine/SviluppoOrtogonale.h"

#include "common/Casuale.h"
#include "common/Combinazioni.h"
#include "common/Costo.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "engine/ColonneAccettate.h"
#include "engine/PreparaRidotto.h"
#include "engine/ScelteSviluppatore.h"
#include "reduced/CostruisciRidotto.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace numelio {

namespace {

// The members of the covering phase: the size of the subsets scanned, the size judged for
// coverage, and the count of numbers in common that extends a column.
enum class Membro { Cinque, Quattro, Tre, Due };

// Modes 4 and 14 fall through to Due, since CostruisciOrtogonale admits only 1 to 14.
Membro MembroDelModo(int32_t modo) {
    if (modo == 1 || (modo >= 5 && modo <= 8)) return Membro::Cinque;
    if (modo == 2 || (modo >= 9 && modo <= 11)) return Membro::Quattro;
    if (modo == 3 || modo == 12 || modo == 13) return Membro::Tre;
    return Membro::Due;
}

// Costruisci restarts the generator from this value at every call, so the same input builds the
// same columns.
constexpr int64_t SemeCostruzione = -1;
constexpr size_t SogliaAttesa = 50;
constexpr int MassimoFallimenti = 20;

// One run over one forecast: the constructor turns mode and forecast into sizes and tables, then
// Esegui is called once. Nothing resets the members for a second run.
class Costruzione {
public:
    Costruzione(const IngressoOrtogonale& in, MemoriaColonne& memoria, AvanzamentoOrtogonale& av)
        : memoria_(memoria), av_(av) {
        // The mode must already be known to lie in 1 to 14, since it indexes the table directly.
        const DescrizioneModoOrtogonale& m = ModiOrtogonali[in.ModoOrtogonale - 1];
        g_ = m.garanzia;
        membro_ = MembroDelModo(in.ModoOrtogonale);
        // Pairs are scanned as triples. The third number does not count for coverage; it gives the
        // build entries that overlap in two numbers and can be joined.
        k_ = membro_ == Membro::Due ? 3 : m.estratti;
        soglia_ = g_ - 1;
        // Numbers in common that let an entry extend a column. With guarantee 4 it is 3: column 1
        // 2 3 4 5 and entry 1 2 3 8 9 share three, so 9 joins.
        regola_ = membro_ == Membro::Due ? 2 : soglia_;
        indice_ = IndiceComuni(g_);
        for (int32_t x = 1; x <= in.NumeroMassimo && x <= 90; ++x) {
            const int32_t v = in.NumeriPronostico[static_cast<size_t>(x)];
            if (v <= 0) continue;
            // The numbers go in ascending, and the lexicographic scans and the search for an
            // entry's largest missing number rely on it.
            N_[static_cast<size_t>(n_++)] = static_cast<uint8_t>(x);
            fisso_[static_cast<size_t>(x)] = v == 2;
            F_ += v == 2 ? 1 : 0;
        }
        capienza_ = std::min<int64_t>(in.CapacitaColonne, memoria.Capacita());
    }

    // Runs the phases in order. Each returns false when the run ends early, and r_ then already
    // holds the reason. Fewer than six numbers give Completato with no columns.
    RisultatoCostruzione Esegui() {
        if (n_ < 6) return r_;
        if (!Impacchetta()) return r_;
        r_.ElementiEsaminati = 0;
        if (!Scansione()) return r_;
        // From here on a build that falls short is retried or forced instead of left waiting, so
        // the next call empties the queue unless the store fills up.
        scansione_ = false;
        if (!Costruisci()) return r_;
        // Until here a row keeps the order in which its numbers were added; an early return skips
        // this sorting.
        for (int64_t c = 1; c <= r_.ColonneFinali; ++c) {
            uint8_t* riga = memoria_.Riga(static_cast<int32_t>(c));
            std::sort(riga, riga + 6);
        }
        return r_;
    }

private:
    // A waiting subset: the first q places of x, ascending. q is k_, or 2 for the pairs with the
    // highest number.
    struct Voce {
        std::array<uint8_t, 5> x{};
        uint8_t q = 0;
    };

    // A kept column, in building order; false at the capacity stop.
    bool Conserva(const uint8_t* col) {
        if (r_.ColonneFinali >= capienza_) {
            r_.esito = EsitoOrtogonale::Capienza;
            return false;
        }
        // Rows count from 1, so the counter is raised before the row is addressed.
        ++r_.ColonneFinali;
        std::memcpy(memoria_.Riga(static_cast<int32_t>(r_.ColonneFinali)), col, 6);
        uint8_t ordinata[6];
        std::memcpy(ordinata, col, 6);
        std::sort(ordinata, ordinata + 6);
        indice_.Aggiungi(ordinata);
        return true;
    }

    bool Passo(int64_t esaminati, int64_t totale) {
        av_.Passo(esaminati, totale, r_.ColonneFinali);
        if (av_.StopRichiesto()) {
            r_.esito = EsitoOrtogonale::Interrotto;
            return false;
        }
        return true;
    }

    // The numbers in x are distinct, so a result equal to F_ means that every fixed number is
    // among them.
    int Fissi(const uint8_t* x, int q) const {
        int f = 0;
        for (int i = 0; i < q; ++i)
            f += fisso_[x[i]] ? 1 : 0;
        return f;
    }

    // ---- phase 1 ----

    // The columns enumerated up to the end of the run of those that begin with N(i0), N(i1),
    // N(i2).
    int64_t EsaminateFinoA(const int* i) const {
        // Columns left out are counted too, so progress stays exact. With 8 numbers, positions 0 1
        // 2 give C(5,3) = 10; positions 0 1 3 add their own C(4,3) = 4, making 14 of 28.
        int64_t conto = 0;
        int prima = -1;
        for (int d = 0; d < 3; ++d) {
            for (int j = prima + 1; j < i[d]; ++j)
                conto += Binomiale(n_ - 1 - j, 5 - d);
            prima = i[d];
        }
        return conto + Binomiale(n_ - 1 - i[2], 3);
    }

    bool Impacchetta() {
        uint8_t col[6];
        int indici[6];
        const int e = Scendi(0, 0, col, indici);
        if (e == 1) return false;
        r_.ElementiEsaminati = Binomiale(n_, 6);
        return true;
    }

    // 0 go on, 1 the run ends, 2 a column was kept: back to depth g - 1, since every other
    // column that begins with its first g numbers shares them with it.
    int Scendi(int d, int da, uint8_t* col, int* indici) {
        // The limit leaves enough numbers for the places still to fill: with 10 numbers the first
        // place stops at position 4.
        for (int i = da; i <= n_ - 6 + d; ++i) {
            // A fixed number passed over: no later column at this depth holds every one.
            if (i > da && fisso_[N_[static_cast<size_t>(i - 1)]]) break;
            col[d] = N_[static_cast<size_t>(i)];
            indici[d] = i;
            const bool respinte = d + 1 >= g_ && indice_.CondivideConUltimo(col, d + 1);
            if (!respinte) {
                if (d < 5) {
                    const int e = Scendi(d + 1, i + 1, col, indici);
                    if (e == 1) return 1;
                    // With guarantee 3 a kept column unwinds from depth 5 to depth 2, where the
                    // loop goes on with the next third number.
                    if (e == 2 && d > g_ - 1) return 2;
                } else if (Fissi(col, 6) == F_) {
                    if (!Conserva(col)) return 1;
                    if (d > g_ - 1) return 2;
                }
            }
            if (d == 2 && !Passo(EsaminateFinoA(indici), Binomiale(n_, 6))) return 1;
        }
        return 0;
    }

    // ---- phase 2 ----

    bool Coperto(const uint8_t* x) const {
        // For Due only the first two numbers of a triple are judged, so a triple that begins with
        // an uncovered pair is queued even when a kept column holds another of its pairs.
        return indice_.CondivideParte(x, membro_ == Membro::Due ? 2 : k_);
    }

    // A subset not yet covered joins the queue; more than 50 waiting start a build.
    bool Accoda(const uint8_t* x, int q) {
        // False only when a build hits the capacity. A build that merely falls short leaves the
        // queue above 50, and the next entry triggers another attempt.
        Voce v;
        std::copy(x, x + q, v.x.begin());
        v.q = static_cast<uint8_t>(q);
        attesa_.push_back(v);
        if (attesa_.size() > SogliaAttesa) return Costruisci();
        return true;
    }

    // Coverage is judged against the columns kept so far, including those built during the scan,
    // so a subset met later may need no entry.
    bool Scansione() {
        const int64_t totale = Binomiale(n_, k_);
        uint8_t x[5];
        int64_t& esaminati = r_.ElementiEsaminati;
        // The subsets in lexicographic order; a step after each value of the second number
        // for five, of the first for the others.
        const int passo = membro_ == Membro::Cinque ? 1 : 0;
        std::array<int, 5> i{};
        for (int d = 0; d < k_; ++d)
            i[static_cast<size_t>(d)] = d;
        if (k_ > n_) return true;
        for (;;) {
            for (int d = 0; d < k_; ++d)
                x[d] = N_[static_cast<size_t>(i[static_cast<size_t>(d)])];
            ++esaminati;
            if (Fissi(x, k_) == F_ && !Coperto(x) && !Accoda(x, k_)) return false;
            // The next subset.
            int d = k_ - 1;
            // Finds the rightmost position that can still advance: with 6 numbers and subsets of
            // 3, positions 0 4 5 move on to 1 2 3. After the last subset d is -1, which also gives
            // a closing progress step.
            while (d >= 0 && i[static_cast<size_t>(d)] == n_ - k_ + d)
                --d;
            if (d <= passo && !Passo(esaminati, totale)) return false;
            if (d < 0) break;
            ++i[static_cast<size_t>(d)];
            for (int e = d + 1; e < k_; ++e)
                i[static_cast<size_t>(e)] = i[static_cast<size_t>(e - 1)] + 1;
        }
        // No triple holds a pair with the highest number in play: those pairs are judged too.
        if (membro_ == Membro::Due) {
            for (int a = 0; a + 1 < n_; ++a) {
                const uint8_t coppia[2] = {N_[static_cast<size_t>(a)],
                                           N_[static_cast<size_t>(n_ - 1)]};
                ++esaminati;
                if (Fissi(coppia, 2) == F_ && !indice_.CondivideParte(coppia, 2) &&
                    !Accoda(coppia, 2))
                    return false;
            }
            if (!Passo(esaminati, totale)) return false;
        }
        return true;
    }

    static bool Contiene(const uint8_t* col, int q, uint8_t x) {
        return std::find(col, col + q, x) != col + q;
    }

    // The forced completion of a column that would not reach six numbers.
    void Forza(uint8_t* col, int& q) {
        // The forced column starts from the front entry, so at least that entry leaves the queue
        // and the retries cannot go on for ever.
        const Voce& prima = attesa_.front();
        q = prima.q;
        std::copy(prima.x.begin(), prima.x.begin() + prima.q, col);
        const uint8_t* riga1 = r_.ColonneFinali >= 1 ? memoria_.Riga(1) : nullptr;
        auto daRiga1 = [&](int quanti) {
            for (int p = 0; p < 6 && quanti > 0 && riga1 && q < 6; ++p)
                if (!Contiene(col, q, riga1[p])) {
                    col[q++] = riga1[p];
                    --quanti;
                }
        };
        switch (membro_) {
        case Membro::Cinque:
            // The last number of kept column 1 outside the entry.
            for (int p = 5; p >= 0 && riga1; --p)
                if (!Contiene(col, q, riga1[p])) {
                    col[q++] = riga1[p];
                    break;
                }
            break;
        case Membro::Quattro: {
            bool fatta = false;
            for (const Voce& v : attesa_) {
                int comuni = 0;
                for (int j = 0; j < v.q; ++j)
                    comuni += Contiene(col, q, v.x[static_cast<size_t>(j)]) ? 1 : 0;
                // Two in common and two missing fill the six places exactly: 1 2 3 4 with 3 4 8 9
                // gives 1 2 3 4 8 9.
                if (comuni != 2 || v.q - comuni != 2) continue;
                for (int j = 0; j < v.q; ++j)
                    if (!Contiene(col, q, v.x[static_cast<size_t>(j)]))
                        col[q++] = v.x[static_cast<size_t>(j)];
                fatta = true;
                break;
            }
            if (!fatta) daRiga1(2);
            break;
        }
        case Membro::Tre:
        case Membro::Due: {
            bool fatta = false;
            for (const Voce& v : attesa_) {
                bool disgiunta = true;
                for (int j = 0; j < v.q; ++j)
                    disgiunta = disgiunta && !Contiene(col, q, v.x[static_cast<size_t>(j)]);
                // Queued entries hold every fixed number, so with one in play no two are disjoint
                // and the fill from column 1 is used.
                if (!disgiunta || q + v.q > 6) continue;
                std::copy(v.x.begin(), v.x.begin() + v.q, col + q);
                q += v.q;
                fatta = true;
                break;
            }
            if (!fatta) daRiga1(3);
            break;
        }
        }
        // A short entry of the highest number's pairs leaves room: kept column 1, then the
        // forecast's numbers in order.
        daRiga1(6);
        // At least six numbers are in play, so this loop brings q to 6, and the caller's mask
        // reads all six places.
        for (int i = 0; i < n_ && q < 6; ++i)
            if (!Contiene(col, q, N_[static_cast<size_t>(i)]))
                col[q++] = N_[static_cast<size_t>(i)];
    }

    // The build routine; false when the run ends (the capacity stop). The column's numbers are
    // also held as a mask of bits, so that an entry's numbers in common are a few bit tests.
    bool Costruisci() {
        generatore_.Riavvia(SemeCostruzione);
        for (;;) {
            if (attesa_.empty()) return true;
            uint8_t col[6] = {};
            // A single entry needs no draw. Otherwise Reale must stay below 1 for the index to
            // fall inside the queue.
            const size_t seme = attesa_.size() == 1
                                    ? 0
                                    : static_cast<size_t>(generatore_.Reale() *
                                                          static_cast<double>(attesa_.size()));
            // The seed holds every fixed number, so the column built around it does too.
            const Voce& s = attesa_[seme];
            int q = s.q;
            std::copy(s.x.begin(), s.x.begin() + s.q, col);
            uint64_t dentro = 0;
            for (int j = 0; j < q; ++j)
                dentro |= uint64_t{1} << col[j];
            // One pass in queue order, where numbers added early count for later entries. For Due,
            // seed 3 7 12 meets 3 7 20 and takes 20, then 12 20 31 matches as well and gives 31. A
            // pair can match but has nothing missing to give.
            for (size_t e = 0; e < attesa_.size() && q < 6; ++e) {
                const Voce& v = attesa_[e];
                int comuni = 0;
                for (int j = 0; j < v.q; ++j)
                    comuni += static_cast<int>((dentro >> v.x[static_cast<size_t>(j)]) & 1);
                if (comuni != regola_) continue;
                for (int j = v.q - 1; j >= 0; --j) {
                    const uint8_t x = v.x[static_cast<size_t>(j)];
                    if (!((dentro >> x) & 1)) {
                        col[q++] = x;
                        dentro |= uint64_t{1} << x;
                        break;
                    }
                }
            }
            if (q < 6) {
                // Too few entries overlap so far; they stay queued for what the scan still brings.
                if (scansione_) return true;
                // The generator is not restarted here, so a retry can draw another seed.
                if (++falliti_ <= MassimoFallimenti) continue;
                Forza(col, q);
                // Forza replaces the whole column, so the mask is rebuilt from nothing.
                dentro = 0;
                for (int j = 0; j < 6; ++j)
                    dentro |= uint64_t{1} << col[j];
            }
            falliti_ = 0;
            // Entries wholly inside the column leave, the seed or the forced front entry among
            // them, so each column shortens the queue. The last entry moves into the gap, hence e
            // stays put to test it, and the queue's order changes.
            for (size_t e = 0; e < attesa_.size();) {
                const Voce& v = attesa_[e];
                bool tutti = true;
                for (int j = 0; j < v.q && tutti; ++j)
                    tutti = (dentro >> v.x[static_cast<size_t>(j)]) & 1;
                if (tutti) {
                    attesa_[e] = attesa_.back();
                    attesa_.pop_back();
                } else {
                    ++e;
                }
            }
            if (!Conserva(col)) return false;
        }
    }

    MemoriaColonne& memoria_;
    AvanzamentoOrtogonale& av_;
    RisultatoCostruzione r_;
    int g_ = 0, k_ = 0, soglia_ = 0, regola_ = 0;
    Membro membro_ = Membro::Cinque;
    int n_ = 0, F_ = 0;
    // Filled by position from 0, with n_ entries in use; fisso_ is indexed by the number itself.
    std::array<uint8_t, 91> N_{};
    std::array<bool, 91> fisso_{};
    IndiceComuni indice_;
    int64_t capienza_ = 0;
    std::vector<Voce> attesa_;
    bool scansione_ = true;
    int falliti_ = 0;
    Casuale generatore_;
};

} // namespace

// A refused input gives the default result: Completato with no columns.
RisultatoCostruzione CostruisciOrtogonale(const IngressoOrtogonale& in, MemoriaColonne& memoria,
                                          AvanzamentoOrtogonale& av) {
    // The index of the kept columns and the build's masks hold the numbers 1 to 63.
    if (in.ModoOrtogonale < 1 || in.ModoOrtogonale > 14 || !memoria.Allocata() ||
        in.NumeroMassimo > 63)
        return {};
    return Costruzione(in, memoria, av).Esegui();
}

RisultatoOrtogonale SviluppaOrtogonale(const IngressoOrtogonale& in, const AmbienteRidotti& a,
                                       MemoriaColonne& memoria, AvanzamentoOrtogonale& av) {
    RisultatoOrtogonale r;
    r.TipoSistema = "Ortogonale " + EtichettaOrtogonale(in.ModoOrtogonale);
    const ContoPronostico conto = ContaNumeriPronostico(in.NumeriPronostico, in.NumeroMassimo);
    r.NumeriFissiRidotto = conto.Fissi;
    r.NomeRidotto = "R0N00F0G00V00";
    if (in.ModoOrtogonale < 1 || in.ModoOrtogonale > 14) return r;
    const DescrizioneModoOrtogonale& m = ModiOrtogonali[in.ModoOrtogonale - 1];
    if (RidottoAdatto(conto.Giocati, conto.Fissi, m.garanzia)) {
        const RidottoTrovato t = ApriRidProgramma(
            CodiceOrtogonaleDi(conto.Giocati, conto.Fissi, m.garanzia, m.estratti), conto.Fissi, a);
        // A lookup that neither serves a table nor reports damage falls through to the
        // construction, with its code already noted here.
        r.NomeRidotto = t.codice;
        if (t.esito == EsitoRicerca::Manomesso) {
            r.esito = EsitoOrtogonale::Manomesso;
            return r;
        }
        if (t.esito == EsitoRicerca::Servito) {
            std::vector<ColonnaSei> colonne;
            if (!CostruisciRidotto(t, in.NumeriPronostico, in.NumeroMassimo, colonne)) {
                r.esito = EsitoOrtogonale::Manomesso;
                return r;
            }
            const int64_t N = static_cast<int64_t>(colonne.size());
            // Checked before the first row is written, so a table goes in whole or not at all.
            if (N > std::min<int64_t>(in.CapacitaColonne, memoria.Capacita())) {
                r.esito = EsitoOrtogonale::Capienza;
                return r;
            }
            for (int64_t c = 0; c < N; ++c)
                for (int j = 0; j < 6; ++j)
                    memoria(static_cast<int32_t>(c + 1), j + 1) = static_cast<uint8_t>(
                        colonne[static_cast<size_t>(c)][static_cast<size_t>(j)]);
            r.tabella = true;
            r.ColonneFinali = N;
            return r;
        }
    }
    const RisultatoCostruzione c = CostruisciOrtogonale(in, memoria, av);
    r.esito = c.esito;
    r.ElementiEsaminati = c.ElementiEsaminati;
    r.ColonneFinali = c.ColonneFinali;
    return r;
}

RisultatoSviluppo ConcludiOrtogonale(StatoProgramma& s, const RisultatoOrtogonale& r) {
    RisultatoSviluppo fine;
    s.TipoSistema = r.TipoSistema;
    s.NomeRidotto = r.NomeRidotto;
    s.NumeriFissiRidotto = r.NumeriFissiRidotto;
    s.NumPrevisioni = 0;
    s.SistemaSviluppato = true;
    s.ColonneNonSalvate = true;
    s.SistemaModificato = true;
    s.ColonneCondizionate = 0;
    AzzeraRisultatiSistema(s);
    // A stop, a full store and a damaged table are treated alike: the state is marked as
    // interrupted whatever the cause.
    if (r.esito != EsitoOrtogonale::Completato) {
        fine.esito = EsitoSviluppo::Interrotto;
        s.InterrompiCalcolo = true;
        s.SistemaPresente = false;
        s.ColonneFinali = s.ColonneInMemoria = s.ColonneTotali = 0;
        // Rows kept before the run ended are still in the store, so it is wiped.
        if (s.Memoria.Allocata()) std::memset(s.Memoria.Riga(0), 0, s.Memoria.Byte());
        CostoDelSistema(s);
        fine.testiFinali = {{3, Str(0)}, {4, Str(r.ElementiEsaminati)}, {2, "0"}};
        fine.TestoStato = "Colonne finali = 0";
        return fine;
    }
    s.SistemaPresente = true;
    s.ColonneFinali = s.ColonneInMemoria = s.ColonneTotali = r.ColonneFinali;
    if (r.tabella) {
        s.DifferenzaAttiva = 0;
        s.DifferenzaColonne = 0;
        s.CoperturaSistema = 100;
        // Guarantees 5, 4, 3 and 2 become options 2, 3, 4 and 5; any other value gives 1.
        s.OpzioneGaranzia =
            s.GaranziaSistema >= 2 && s.GaranziaSistema <= 5 ? 7 - s.GaranziaSistema : 1;
    }
    CalcolaCosto(s, s.ColonneFinali > 0 ? s.ColonneFinali : s.ColonneCondizionate);
    fine.contatori.ColonneFinali = fine.contatori.ColonneInMemoria = r.ColonneFinali;
    fine.testiFinali = {{3, Str(r.ColonneFinali)}, {4, Str(r.ElementiEsaminati)}};
    fine.TestoStato = "Colonne finali = " + Str(r.ColonneFinali);
    return fine;
}

} // namespace numelio
