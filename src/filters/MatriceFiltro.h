#pragma once
// A matrix: a named set of filter columns saved from the editor and imported back into it, the
// file andor/<name>.cac. For N filter columns (1 to 10,000) it holds 2 N lines ended by CR LF:
// first the numbers line of each filter column, then its codes line, in list order (line k and
// line N + k are the same filter column). No header, count or version.
//
// - A numbers line is the list's numbers text without its leading blank: 3, 7, 12 and 45 are
//   "3    7    12  45  ".
// - A codes line joins six fields with the separators "Z" and "ZZ": the accepted points
//   values, "Z", the points values in recovery, "Z", the accepted consecutive values, "Z",
//   the consecutive values in recovery, "ZZ", the points levels (14 characters, or nothing when
//   no points value is a recovery), "ZZ", the consecutive levels. The filter column above with
//   the points 0, 1 and 2 accepted, 6 in recovery at level A and the consecutive values 0 and 1
//   accepted is "012Z6Z01ZZZ------------A ZZ".
//
// The reader takes the file whole before anything is added: a numbers line of anything but
// numbers 1 to NumeroMassimo, each once, a codes line without its six fields or with a code
// digit outside 0 to 6, an odd number of lines or an empty file refuse it, naming the line. A
// level name outside the list is level 0 ("J " is 0), and only a recovery value keeps its
// level.

#include "common/Esito.h"
#include "common/Nomi.h"
#include "filters/ElencoFiltri.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

inline constexpr const char* CartellaMatrici = "andor";
inline constexpr const char* EstensioneMatrice = ".cac";

// The lines of the rows before the first row without numbers.
std::string TestoMatriceFiltro(const ElencoFiltri& elenco, int32_t NumeroMassimo,
                               const NomiDeiLivelli& NomiLivello);
// Written whole or not at all; an error when there is no filter column to save.
Esito SalvaMatriceFiltro(const std::filesystem::path& file, const ElencoFiltri& elenco,
                         int32_t NumeroMassimo, const NomiDeiLivelli& NomiLivello);

// The numbers of a numbers line (blank-separated numbers 1 to NumeroMassimo, each once, at
// least one); false with what is wrong in `cosa`. Board files have the same lines.
bool LeggiNumeriFiltro(std::string_view riga, int32_t NumeroMassimo, InsiemeNumeri& numeri,
                       std::string& cosa);

// The two halves of a matrix or board file: the numbers lines of `filtri` filter columns, then
// as many lines that `leggiSeconda` reads into the same rows, each problem with its line.
using LettoreSecondaMeta = bool (*)(std::string_view riga, RigaFiltro& r, std::string& cosa);
LetturaFiltri LeggiDueMeta(const std::vector<std::string_view>& righe, size_t filtri,
                           int32_t NumeroMassimo, LettoreSecondaMeta leggiSeconda);
// A file of filter columns read whole (LeggiFileFiltri), then by `leggi`.
LetturaFiltri LeggiFileFiltriCon(const std::filesystem::path& file, int32_t NumeroMassimo,
                                 LetturaFiltri (*leggi)(std::string_view, int32_t));

LetturaFiltri LeggiTestoMatrice(std::string_view testo, int32_t NumeroMassimo);
LetturaFiltri LeggiMatriceFiltro(const std::filesystem::path& file, int32_t NumeroMassimo);

} // namespace numelio
