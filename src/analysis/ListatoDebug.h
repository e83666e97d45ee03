#pragma once
// The listing of the column debug window: the value that every condition measure takes for six
// numbers marked by hand, 90 rows from the even and odd patterns to the delay sums. It tests
// nothing: it shows the measures as the conditions read them, every one from
// common/MisureColonna.h, so that a column can be checked by hand against the condition editors.
//
// The rows are one table (name, reader) walked by the window, the text file and the printed
// sheet. "Somma Ritardi" sums the current delays of the draws in play taken when the window
// opened; with no draws in play it has no value and its row stays empty. "Ritardo somma
// Ambata" sums the delays of the last 5,000 draws in play as the program keeps them.
//
// The text file holds 90 lines of 43 characters: the name in 35, the value in 8, each filled
// with blanks on the right and cut when longer. The printed sheet shows rows 1 to 75 in three
// blocks of 25 side by side (name in 25, value in 6) under a heading with the marked numbers.

#include "common/Esito.h"
#include "common/MisureColonna.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

struct ColonnaDebug {
    std::array<uint8_t, 6> numeri{}; // ascending
    MisureColonna misure;
    std::optional<int64_t> SommaRitardi;
    int64_t RitardoSommaAmbata = 0;
};

ColonnaDebug CalcolaColonnaDebug(const std::array<uint8_t, 6>& numeri,
                                 const std::optional<std::array<int32_t, 91>>& RitardiDebug,
                                 const std::array<int32_t, 91>& RitardoAmbata);

struct RigaDebug {
    std::string_view nome;
    std::optional<int64_t> (*valore)(const ColonnaDebug&);
};
inline constexpr int RigheListato = 90;
extern const std::array<RigaDebug, RigheListato> RigheDebug;

// The value texts of rows 1 to 90 (index 0 to 89); empty where a row has no value.
std::array<std::string, RigheListato> ValoriDebug(const ColonnaDebug& colonna);

// The text cut or filled with blanks to `larghezza` characters (UTF-8 text, counted by
// character).
std::string Campo(std::string_view testo, size_t larghezza);

// The 90 lines of the text file (UTF-8, without line ends).
std::vector<std::string> LineeListatoDebug(const std::array<std::string, RigheListato>& valori);
// Writes them (Windows-1252, CR LF) whole to a temporary name, then renames it over `file`.
Esito SalvaListatoDebug(const std::filesystem::path& file,
                        const std::array<std::string, RigheListato>& valori);

// The lines of the printed sheet: an empty line, "DEBUG", an empty line, the numbers line
// ("- 7 - 14 - 22 - 23 - 35 - 49 -"), an empty line and 25 lines of three blocks.
std::string LineaNumeriDebug(const std::array<uint8_t, 6>& numeri);
std::vector<std::string> LineeFoglioDebug(const std::array<std::string, RigheListato>& valori,
                                          const std::array<uint8_t, 6>& numeri);

} // namespace numelio
