#pragma once
// Orthogonal development with nothing in force. A mode of guarantee g on k numbers (the
// fourteen of ScelteSviluppatore.h) asks that any k drawn numbers of the forecast find a column
// holding g of them. The forecast's orthogonal code is looked up first; a built-in table, its
// positions turned into the forecast's numbers, is the system at once. When none fits, the
// system is built here in two phases:
//
//   1. a packing: the forecast's columns in lexicographic order, each kept when it shares at
//      most g - 1 numbers with every column kept before it;
//   2. a covering: every k-subset of the forecast (for k = 2, every triple a < b < c, judged by
//      its pair a, b; then the pairs with the highest number, which no triple holds) that no
//      kept column holds g numbers of is queued, and columns are built around the queued
//      subsets: a seed subset drawn from a generator restarted at one fixed seed at every
//      entry, then every queued subset that shares the member's count with the column gives it
//      its largest missing number. A build that cannot reach six numbers gives up during the
//      scan, and is retried after it; the 21st failure in a row is settled by a forced
//      completion. The queue grows as it must.
//
// With fixed numbers only the columns and subsets that hold every fixed number take part.
// "Shares g numbers with a kept column" is answered by the bitmap of the g-subsets of the kept
// columns (IndiceComuni, ColonneAccettate.h); phase 1 leaves out a whole run of columns at once
// when their common first numbers already share g with a kept column (every one of them would
// be rejected), so the kept columns are those of the plain enumeration.
//
// The stop request is seen at the progress steps (after each value of the third number in
// phase 1; of the second number, or of the first for the smaller subsets, in a scan). More kept
// columns than the store's capacity stop the run: the system is then empty.

#include "common/MemoriaColonne.h"
#include "engine/Motore.h"
#include "reduced/ApriRidProgramma.h"

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

struct StatoProgramma;

struct IngressoOrtogonale {
    int32_t ModoOrtogonale = 0;
    int32_t NumeroMassimo = 49;
    std::array<int32_t, 91> NumeriPronostico{}; // 1 played, 2 fixed
    int32_t CapacitaColonne = 0;
};

class AvanzamentoOrtogonale {
public:
    virtual ~AvanzamentoOrtogonale() = default;
    // A progress step: `esaminati` of `totale` columns (phase 1) or subsets (a scan), `finali`
    // columns kept so far.
    virtual void Passo(int64_t /*esaminati*/, int64_t /*totale*/, int64_t /*finali*/) {}
    virtual bool StopRichiesto() = 0;
};

enum class EsitoOrtogonale {
    Completato,
    Interrotto, // the user's stop: the system is empty
    Capienza,   // more kept columns than the store holds: "Interruzione calcolo:", empty
    Manomesso,  // the built-in table could not become columns: "Ridotto manomesso:", empty
};

struct RisultatoCostruzione {
    EsitoOrtogonale esito = EsitoOrtogonale::Completato;
    int64_t ElementiEsaminati = 0; // columns or subsets enumerated by the last phase
    int64_t ColonneFinali = 0;     // rows 1.. of the store, each ascending
};

// The construction of the system of the mode over the forecast, into the store.
RisultatoCostruzione CostruisciOrtogonale(const IngressoOrtogonale& ingresso,
                                          MemoriaColonne& memoria,
                                          AvanzamentoOrtogonale& avanzamento);

struct RisultatoOrtogonale {
    EsitoOrtogonale esito = EsitoOrtogonale::Completato;
    bool tabella = false; // a built-in table gave the system
    std::string NomeRidotto;
    int32_t NumeriFissiRidotto = 0;
    std::string TipoSistema; // "Ortogonale " + the mode's label
    int64_t ElementiEsaminati = 0;
    int64_t ColonneFinali = 0;
};

// The whole development: the lookup of the forecast's orthogonal code, then the table's
// columns or the construction. A forecast that no table can fit (at most six numbers in play,
// or no fewer fixed numbers than the guarantee) goes straight to the construction.
RisultatoOrtogonale SviluppaOrtogonale(const IngressoOrtogonale& ingresso,
                                       const AmbienteRidotti& ambiente, MemoriaColonne& memoria,
                                       AvanzamentoOrtogonale& avanzamento);

// The end of every road (ConcludiOrtogonale): the system's title, counters and flags, the cost,
// and, after a stop (the user's, the capacity's, a damaged table), the empty system. A table's
// system also brings the options in line with a ready-made one (coverage 100 %, no difference
// between columns, the guarantee of the mode). Returns the texts the windows show.
RisultatoSviluppo ConcludiOrtogonale(StatoProgramma& stato, const RisultatoOrtogonale& r);

} // namespace numelio
