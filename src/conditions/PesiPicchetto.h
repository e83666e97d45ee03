#pragma once
// The weight tables ("picchetti"): ten tables of a weight per number, with two decimals, which
// the weighted-sum condition can add up over a set of numbers in place of the numbers
// themselves. A weight is kept times 100 (8,13 as 813) in PesiNumeri (table 1 to 10, number
// 1 to 90); only the numbers 1 to NumeroMassimo are shown and edited.
//
// Weights and the limits of the weighted sums are typed and shown as weight texts: a decimal
// number with no leading zeros, a comma and at most two decimals, further decimals cut, zero
// written "0" (FormattaPeso). A typed value passes through a buffer of seven characters, so a
// longer text is cut to its first seven, and a whole part above 10000 becomes 9999.
//
// The player keeps the ten tables in the file "picchetto/picchetto.txt" (systems/FilePicchetto.h).
//
// A table can also be generated from the draws in play: per number its appearances, its mean
// interval ("Frequenza"), its current delay, its longest ended delay, or its cycle (the current
// delay in mean intervals).

#include "common/TabelleCondizioni.h"
#include "conditions/TestoNumerico.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

using TabellePesi = Tabella2<int32_t, 11, 91>;

// The value of a weight text, times 100 and rounded ("12,34" -> 1234, "5," -> 500).
int64_t CentesimiDelTesto(std::string_view testo);

// The weight text of a stored value ("813" -> "8,13", 1250 -> "12,5", 50 -> "0,5").
std::string TestoPeso(int64_t centesimi);

// A typed value as a commit makes it: the first seven characters, FormattaPeso, 9999 for a
// whole part above 10000, "0" for a value of 0; and what it stores (times 100).
struct ValorePeso {
    std::string testo;
    int32_t centesimi = 0;
};
ValorePeso ValoreDigitato(std::string_view testo);

// Number n's cells in the 10 x 10 weight grid: its label in column 2 (n - 1) / 10 and its
// weight in the next column, both in row (n - 1) % 10; and the number of a weight cell (0 for
// a label cell or the blank cells beyond NumeroMassimo).
struct CellaPeso {
    int riga = 0, colonna = 0;
};
CellaPeso CellaDelPeso(int numero);
int NumeroDellaCellaPeso(int riga, int colonna, int NumeroMassimo);

// The generation of a table from the draws in play (oldest first; at most EstrazioniInGioco
// of them are read): the text of each number's weight cell, numbers 1 to NumeroMassimo.
enum class ModoGenerazione : uint8_t { Usciti, Frequenza, Ritardo, RitardoMassimo, Ciclo };
std::vector<std::string> GeneraPicchetto(const std::vector<std::array<int32_t, 6>>& estrazioni,
                                         int64_t EstrazioniInGioco, int NumeroMassimo,
                                         ModoGenerazione modo);

// A table is empty when none of its numbers 1 to NumeroMassimo weighs above 0.
bool TabellaPesiVuota(const TabellePesi& pesi, int tabella, int NumeroMassimo);
// Six passes, each moving every table that stands behind an empty one up one place. Returns,
// for each table 1 to 10, the number it has now, so that every set that names a table can
// follow it (entry 0 is 0).
std::array<uint8_t, 11> CompattaPicchetti(TabellePesi& pesi, int NumeroMassimo);
// The sets 1 to `insiemi` follow their tables.
void RinumeraTabelle(std::array<uint8_t, 51>& TabellaPicchetto, int insiemi,
                     const std::array<uint8_t, 11>& nuovoNumero);

} // namespace numelio
