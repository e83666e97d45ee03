#pragma once
// The distribution of the numbers in the current system: for each number, how many columns hold
// it. The count reads every column once, the column store first and then the working file for
// the columns beyond it, and keeps the counts in RisultatiSegni. The chart draws one bar per
// number on a millimetre grid: 0.68 mm per percent of the columns, standing on the baseline at
// 72.5 mm.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>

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

// Counts the columns of the current system. Every tenth column `avanzamento` is told the column
// and the counts so far; the count stops when `stop` becomes true. The counts go into
// RisultatiSegni only when the count finished.
EsitoConteggio
ContaSegni(StatoProgramma& stato, const std::filesystem::path& fileLavoro,
           const std::atomic<bool>& stop,
           const std::function<void(int64_t colonna, const ConteggiSegni&)>& avanzamento,
           ConteggiSegni& conteggi);

// Whether RisultatiSegni holds the counts of the current system.
bool SegniContati(const StatoProgramma& stato);

} // namespace numelio
