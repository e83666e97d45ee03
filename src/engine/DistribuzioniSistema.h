#pragma once
// The counting of the distribution counters (common/DistribSistema.h): a development, the
// batch reduction inside it and the reduction to a guarantee add each column they store while
// the statistics option (OpzioniSviluppo, either bit) is on. Tables gathered apart (one per
// worker) and added at the end hold the same counts.
//
// A value beyond the bounds of its table (a delay sum above 281 or 300, a pair delay above
// 5,000) is simply not counted, and every other table still counts the column.

#include "common/DistribSistema.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace numelio {

struct StatoProgramma;
struct ListeCondizioni;

// Everything a tally reads besides the column, fixed for a whole run.
struct ContestoDistribuzioni {
    // The rank of each forecast number (6 for the lowest, 7 for the next...), 0 elsewhere.
    std::array<int32_t, 91> OrdinePronostico{};
    std::array<int32_t, 91> RitardoAttuale{};
    std::array<int32_t, 91> RitardoAmbata{};
    Tabella2<int32_t, 91, 91> RitardoAmbi{}; // pair a < b at [a][b]
    std::array<int32_t, 92> NumeriUltimeUscite{};
    // The defined patterns (a cell that is not "-") and sequences (a length above 0), by
    // number, in Schemi[0..NumSchemi) and Sequele[0..NumSequele); each is counted in the row
    // of its own number, wherever it stands among the eleven.
    int32_t NumSchemi = 0;
    std::array<uint8_t, 11> Schemi{};
    int32_t NumSequele = 0;
    std::array<uint8_t, 11> Sequele{};
    // The measure of every pattern and sequence (1..11) by the parity bits of a column (bit
    // p - 1 set when position p is even).
    Tabella2<uint8_t, 12, 64> Concordanze{};
    Tabella2<uint8_t, 12, 64> Sequela{};
};

// The context from the run's own tables and lists.
ContestoDistribuzioni PreparaContestoDistribuzioni(const TabelleCondizioni& condizioni,
                                                   const ListeCondizioni& liste,
                                                   const std::array<int32_t, 91>& NumeriPronostico,
                                                   int32_t NumeroMassimo,
                                                   const std::array<int32_t, 91>& RitardoAttuale,
                                                   const std::array<int32_t, 91>& RitardoAmbata,
                                                   const Tabella2<int32_t, 91, 91>& RitardoAmbi);
// The same from the program's state.
ContestoDistribuzioni PreparaContestoDistribuzioni(const StatoProgramma& stato);

// One stored column into the counters: every measure but the comparison with the winning
// columns (rows 35 and 36 of DistribConteggi), as the reductions count the columns they keep.
void ContaDistribuzioni(DistribSistema& d, const ContestoDistribuzioni& x,
                        std::span<const uint8_t, 6> colonna);

// The development's own tally of a column it stored: the same counters and rows 35 and 36.
void AggiornaDistribuzioni(DistribSistema& d, const ContestoDistribuzioni& x,
                           std::span<const uint8_t, 6> colonna);

// Empties the counters of the developed system: at the start of every development, reduction
// or rework, after a stopped or failed one, and whenever the system's columns are replaced or
// emptied.
void AzzeraRisultatiCondizioni(StatoProgramma& stato);

// Tables gathered apart, one per worker thread, added together at the end.
class DistribuzioniPerLavoratore {
public:
    DistribuzioniPerLavoratore(const ContestoDistribuzioni& contesto, int lavoratori);
    ~DistribuzioniPerLavoratore();
    // Counts `quante` columns of six numbers each (as AggiornaDistribuzioni does) into worker
    // w's table.
    void Conta(int w, const uint8_t* colonne, int64_t quante);
    // The sum of every worker's table added to `d`.
    void AggiungiA(DistribSistema& d) const;

private:
    struct Tabelle; // a worker's counters, the measures of a few patterns counted by pattern
    const ContestoDistribuzioni& contesto_;
    std::vector<std::unique_ptr<Tabelle>> tabelle_;
};

} // namespace numelio
