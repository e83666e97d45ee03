#pragma once
// The sources the editor's import windows take filter columns from, each read whole before a
// row is added: the draws in play (their six numbers, never the bonus), a saved system's
// columns file (six numbers a line, every line checked as a column) and, for the matrices and
// the text files, MatriceFiltro.h and TestoFiltri.h. Every row a window imports gets the same
// codes and levels, chosen once in the window (`presenze`).

#include "archive/RigaVincente.h"
#include "filters/ElencoFiltri.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace numelio {

// The draws of the range (1 = the first draw in play), as filter columns.
std::vector<RigaFiltro> RigheDaEstrazioni(std::span<const Estrazione> estrazioni,
                                          IntervalloRighe intervallo, const RigaFiltro& presenze);

// The columns of a saved system's columns file, at most `massimo` of them; `oltre` tells that
// the file holds more.
struct ColonneSistemaLette {
    LetturaFiltri lettura;
    bool oltre = false;
};
ColonneSistemaLette LeggiColonneSistema(const std::filesystem::path& fileColonne,
                                        int32_t NumeroMassimo, int32_t massimo = MassimoFiltri);

// The columns of the range, with the presences.
std::vector<RigaFiltro> RigheDelSistema(const std::vector<RigaFiltro>& colonne,
                                        IntervalloRighe intervallo, const RigaFiltro& presenze);

} // namespace numelio
