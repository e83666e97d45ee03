#pragma once
// A board file: the filter columns of one AND/OR board with their presences, the file
// andor/<name>.car. For N filter columns (1 to 1,000) it holds 2 N lines ended by CR LF: first
// the numbers line of each filter column, then its presences line, in list order (line k and
// line N + k are the same filter column). No header, count or version; the board's limits,
// logic and activation are not in it.
//
// - A numbers line is the list's numbers text without its leading blank: 3, 15 and 27 are
//   "3    15  27  ".
// - A presences line holds the digits of the points values that make the filter column a hit,
//   ascending and without separators ("34"); it is empty for a filter column without presences.
//
// N is half the number of lines, an exact half going to the even number (5 lines are 2 filter
// columns and a line too many, 7 lines are 4 and one missing). The reader takes the file whole
// before anything is added: a numbers line without numbers, with anything but numbers 1 to
// NumeroMassimo or with one twice, a presences line with a character other than the digits 0
// to 6 or with one twice, a file that ends before its 2 N lines, an empty file or one of more
// than 2,000 lines refuse it, naming the line. The room left on the board is the caller's to
// check (`conteggio` is N).

#include "common/Esito.h"
#include "filters/ElencoFiltri.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace numelio {

inline constexpr const char* CartellaQuadri = "andor";
inline constexpr const char* EstensioneQuadro = ".car";

// The lines of the rows before the first row without numbers.
std::string TestoFileQuadro(const ElencoFiltri& elenco, int32_t NumeroMassimo);
// Written whole or not at all; an error when there is no filter column to save.
Esito SalvaFileQuadro(const std::filesystem::path& file, const ElencoFiltri& elenco,
                      int32_t NumeroMassimo);

LetturaFiltri LeggiTestoQuadro(std::string_view testo, int32_t NumeroMassimo);
LetturaFiltri LeggiFileQuadro(const std::filesystem::path& file, int32_t NumeroMassimo);

} // namespace numelio
