#pragma once
// Which store rows the reduction has not read yet and no kept column covers, kept as a count per
// column rank instead of marks in the store. A column is ranked among the columns of the
// numbers that occur in the store (colex order of their six labels), so the table holds
// C(m, 6) counters for the m numbers in play: 14 MB at 49 numbers.
//
// Marking the rows a kept column covers (those that share at least t numbers with it) then
// costs the columns near it, not a scan of the whole store: at guarantee 4 over 30 numbers a
// kept column has 4,285 neighbours against 593,775 rows. Where the neighbourhood is larger than
// the rows still to read (small t, few rows left), the rows are scanned instead. Both ways give
// the count of newly covered rows exactly, duplicates included.

#include <cstdint>
#include <vector>

namespace numelio {

class MemoriaColonne;

class IndiceCopertura {
public:
    // Indexes rows 1..righe of the store for columns covered when sharing `t` numbers.
    // False when the store cannot be indexed (a number outside 1..63, or too many numbers).
    bool Costruisci(const MemoriaColonne& memoria, int64_t righe, int t);

    // A store row is read: true when it was neither covered nor read before (it is taken).
    bool Prendi(const uint8_t* riga);

    // A column is kept: covers every untaken row among rows `prima`..`ultima` and returns how
    // many it covered. Rows outside that range were read already (their counts are 0).
    int64_t Segna(const int32_t colonna[6], uint64_t maschera, int64_t prima, int64_t ultima,
                  const MemoriaColonne& memoria);

private:
    int64_t Rango(const uint8_t* riga) const;
    int64_t RangoEtichette(const int lab[6]) const;
    int64_t SegnaVicini(const int32_t colonna[6]);
    int64_t SegnaScorrendo(uint64_t maschera, int64_t prima, int64_t ultima,
                           const MemoriaColonne& memoria);

    int t_ = 0;
    int m_ = 0;
    int etichetta_[64] = {}; // number -> label 0..m-1, -1 when absent
    int numero_[64] = {};    // label -> number
    int64_t binom_[65][7] = {};
    std::vector<uint16_t> conteggio_;
};

} // namespace numelio
