#pragma once
// The filter columns and their accept tables, and the twenty AND/OR boards.

#include "common/Tabella2.h"
#include "common/TabellaDinamica.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

// Position of number n (1 to N) of filter column c (1 to the board's count) in a board's table.
inline size_t IndiceQuadro(int32_t c, int32_t n, int32_t NumeroMassimo) {
    return static_cast<size_t>(c) * static_cast<size_t>(NumeroMassimo + 1) + static_cast<size_t>(n);
}

struct StatoFiltri {
    // Filter columns: (column 0..NumColonneFiltro, number 0..90) and their accept tables.
    int32_t NumColonneFiltro = 0;
    TabellaDinamica<uint8_t> NumeriFiltro;
    TabellaDinamica<uint8_t> PuntiFiltro;       // (column, points 0..6)
    TabellaDinamica<uint8_t> ConsecutiviFiltro; // (column, consecutive hits 0..6)
    TabellaDinamica<int32_t> LivelliFiltro;     // (column, 0..6 points, 7..13 consecutive hits)
    std::array<int32_t, 7> PuntiUgualiMin{};
    std::array<int32_t, 7> PuntiUgualiMax{}; // 11111 = no limit
    std::array<int32_t, 7> ConsecUgualiMin{};
    std::array<int32_t, 7> ConsecUgualiMax{};
    // The twenty AND/OR boards, 1 to 20 (index 0 unused, except in QuadriOrAmmessi). Board k
    // holds ColonneQuadro[k] filter columns (at most 1,000); number n belongs to its filter
    // column c (1 to ColonneQuadro[k]) when QuadriFiltro[k][IndiceQuadro(c, n, NumeroMassimo)]
    // is 1, and PresenzeQuadro[k][c][p] is 1 when that filter column counts as hit by a column
    // with p numbers in common with it.
    std::array<std::vector<uint8_t>, 21> QuadriFiltro;
    std::array<uint8_t, 21> QuadroAttivo{}; // 1 when the board takes part
    // "Colonne Indovinate:" and "Punti Tra:" maxima; 0 = no maximum (10000 during a run).
    std::array<int32_t, 21> IndovinateMax{};
    std::array<int32_t, 21> PuntiTraMax{};
    std::array<uint8_t, 21> LogicaQuadro{}; // 1 AND, 0 OR
    std::array<int32_t, 21> IndovinateMin{};
    std::array<int32_t, 21> PuntiTraMin{};
    std::array<uint8_t, 21> QuadriOrAmmessi{}; // entry m: 1 when m passing OR boards suffice
    std::array<int32_t, 21> ColonneQuadro{};
    std::array<Tabella2<uint8_t, 1001, 7>, 21> PresenzeQuadro{};
    std::array<std::string, 21> LettereQuadro;
};

} // namespace numelio
