#pragma once
// The settings and options files, read once at start-up and written once at shut-down, in the
// folder vosk/ of the program's folder: the options of development and printing (varie.csv,
// 18 lines), the window positions (quadri.csv, entries 1 to 120 of CoordinateFinestre), the
// printers (stampante.csv), the range of the winning-column comparison (couscit2.txt, one line
// of five numbers) and the identity printed in headers (cedolina.txt, eight lines). None has a
// version field; only the order of the values binds. A missing or short file leaves what it
// does not hold at its start value; nothing here shows a message, and a file that cannot be
// written is left as it was.
//
// A header text holding a comma is written between quotes and read back whole; a text without
// quotes still reads as the old program wrote it.

#include "common/CartellaProgramma.h"

namespace numelio {

struct StatoProgramma;

// The condition defaults, then quadri.csv, stampante.csv, couscit2.txt and cedolina.txt.
void CaricaImpostazioni(StatoProgramma& stato, const CartellaProgramma& cartella);
// Writes the same four files; with the skip flag not 0 quadri.csv is not written and the flag
// goes back to 0.
void SalvaImpostazioni(StatoProgramma& stato, const CartellaProgramma& cartella,
                       int32_t& saltaPosizioni);

// What CaricaOpzioni found: whether the file was read to its end or the last value it needs,
// so that the price is settled and the forecast window's contest label and SuperStar box are
// to be refreshed.
enum class EsitoOpzioni { Letto, Predefiniti };

// Reads varie.csv; with the file missing or a value that does not fit, the defaults (contest 1,
// price 0.50, no option bits, columns not saved, calculation mode 0).
EsitoOpzioni CaricaOpzioni(StatoProgramma& stato, const CartellaProgramma& cartella);
void SalvaOpzioni(const StatoProgramma& stato, const CartellaProgramma& cartella);

// The number of entries of CoordinateFinestre (index 0 is not kept in the file).
inline constexpr int VociPosizioni = 120;

} // namespace numelio
