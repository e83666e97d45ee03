#pragma once
// The block of the twenty AND/OR boards of filter columns: the same values stored as one
// record of a system's settings file and as the whole of andor/AndOr.txt. The block has no
// length of its own; its size follows from the boards' counts (42 lines when every board is
// empty, two more lines per filter column). Only the order of the values binds the reader.
//
// TabelleQuadri is a copy of the board tables of the program state, so that a block is read
// whole into a fresh copy and put in place only once it proved sound.

#include "common/Esito.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace numelio {

class LettoreControllato;

inline constexpr int32_t MassimoColonneQuadro = 1000;

struct TabelleQuadri {
    std::array<uint8_t, 21> QuadroAttivo{};
    std::array<uint8_t, 21> QuadriOrAmmessi{};
    std::array<uint8_t, 21> LogicaQuadro{};
    std::array<int32_t, 21> IndovinateMin{};
    std::array<int32_t, 21> IndovinateMax{};
    std::array<int32_t, 21> PuntiTraMin{};
    std::array<int32_t, 21> PuntiTraMax{};
    std::array<int32_t, 21> ColonneQuadro{};
    std::array<std::vector<uint8_t>, 21> QuadriFiltro;
    std::array<Tabella2<uint8_t, 1001, 7>, 21> PresenzeQuadro{};

    void PrendiDa(const StatoProgramma& stato);
    void CopiaIn(StatoProgramma& stato) const;
};

// Writes the block; fails, writing nothing, when a board holds more than 1,000 filter columns
// or fewer numbers than its count needs.
Esito SalvaQuadri(ScrittoreTesto& file, const TabelleQuadri& quadri, int32_t NumeroMassimo);

// Reads the block from the reader's position into `quadri`; throws ErroreLettura, naming the
// field and the line, on a value that is missing, not a number or outside what it means: a flag
// (active board, accepted OR count, logic, presence) other than 0 or 1, a negative limit, a
// minimum above its maximum (a maximum of 0 is none), a count above 1,000, a number above
// NumeroMassimo in a filter column. A filter column without numbers is sound: it is written so.
void CaricaQuadri(LettoreControllato& file, TabelleQuadri& quadri, int32_t NumeroMassimo);

// The block as a file of its own (andor/AndOr.txt, the board window's copy of the boards):
// written whole or not at all; read whole into the state, which keeps its boards when the
// file is missing or damaged.
Esito SalvaFileQuadri(const std::filesystem::path& file, const StatoProgramma& stato);
Esito CaricaFileQuadri(const std::filesystem::path& file, StatoProgramma& stato);

} // namespace numelio
