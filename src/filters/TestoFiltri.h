#pragma once
// Filter columns from a plain text file, one filter column a line: any text in which only the
// digits count. A digit starts a number, which takes the next digit too ("123" gives 12 and
// 3, "07" gives 7); every other character separates. Of a line's numbers those from 1 to
// NumeroMassimo are taken, each once; zero, larger numbers and repeats are dropped, and a
// line that keeps no number gives no filter column. Every line counts against the list's
// room, blank ones included: `conteggio` holds the lines read.

#include "filters/ElencoFiltri.h"

#include <filesystem>
#include <string_view>

namespace numelio {

LetturaFiltri LeggiTestoFiltri(std::string_view testo, int32_t NumeroMassimo);
LetturaFiltri LeggiFileTestoFiltri(const std::filesystem::path& file, int32_t NumeroMassimo);

} // namespace numelio
