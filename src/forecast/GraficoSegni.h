#pragma once
// The distribution of the numbers in the current system: for each number, how many columns hold
// it. The count reads every column once, the column store first and then the working file for
// the columns beyond it; it runs off the window thread over a copy of what it reads
// (FotografiaSegni), and a finished count is kept in RisultatiSegni. The chart draws one bar per
// number on a millimetre grid: 0.68 mm per percent of the columns, standing on the baseline at
// 72.5 mm.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace numelio {

struct StatoProgramma;

// A bar of the chart in millimetres from the top left of the window's inner area.
struct BarraSegno {
    double Sinistra = 0;
    double Alto = 72;
    double Altezza = 0.1;
    double Larghezza = 2.65;
    bool Visibile = false;
};

// The bar of number n held by `conteggio` of `ColonneTotali` columns; hidden when the count is 0.
BarraSegno GeometriaBarra(int numero, int64_t conteggio, int64_t ColonneTotali);

inline constexpr double BaseGrafico = 72.5;
inline constexpr double LineaCento = 3.5;

enum class EsitoConteggio { Contato, Interrotto, NonSviluppato };

using ConteggiSegni = std::array<int64_t, 91>;

// What a count reads, taken from the state on the window thread: the column counts, a copy of
// the store's rows in use (six bytes a column) and the working file of the rest.
struct IngressoSegni {
    int64_t ColonneTotali = 0;
    int32_t NumeroMassimo = 49; // only the numbers 1 to it count
    std::vector<uint8_t> righe;
    bool memoriaMancante = false; // the counters name rows the store does not hold
    std::filesystem::path fileLavoro;
};
IngressoSegni FotografiaSegni(const StatoProgramma& stato, const std::filesystem::path& fileLavoro);

// Counts the columns of the snapshot. Every tenth column `avanzamento` is told the column and
// the counts so far; the count stops when `stop` becomes true.
EsitoConteggio
ContaSegni(const IngressoSegni& ingresso, const std::atomic<bool>& stop,
           const std::function<void(int64_t colonna, const ConteggiSegni&)>& avanzamento,
           ConteggiSegni& conteggi);

// Keeps the counts of a finished count in RisultatiSegni.
void RegistraSegni(StatoProgramma& stato, const ConteggiSegni& conteggi);

// Whether RisultatiSegni holds the counts of the current system.
bool SegniContati(const StatoProgramma& stato);

} // namespace numelio
