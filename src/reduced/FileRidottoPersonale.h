#pragma once
// The player's own reduced systems, format `RidottoPersonale`: a file of the folder "ridotti"
// named after the system, extension ".rid", CR LF lines, numbers in the print style:
//
//   N   the columns that follow the line "*"
//   P   the numbers in play: how many different numbers the columns use
//   H   the head numbers: how many numbers stand in every column
//   G   the guarantee the player states, 2 to 5
//   *
//   one column a line: its six numbers ascending in 3-character fields (" 1 " for 1 to 9,
//   " 12" for 10 to 49), 18 characters in all
//
// Readers take any lines between G and the first line whose trimmed text is "*". The forecast
// applies such a file to its numbers (forecast/RidottoPersonale.h); the editor Ridotti writes
// and reopens them; the pickers list them (ElencoRidotti.h).

#include "common/Esito.h"
#include "reduced/EtichetteRidotto.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace numelio {

inline constexpr int64_t MassimoColonneEditor = 10000;
inline constexpr int MassimoRigheFinoAsterisco = 5000;

struct RidottoPersonaleFile {
    int64_t N = 0;
    int64_t P = 0, H = 0; // the editor counts them again from the columns
    int64_t G = 5;
    std::vector<ColonnaSei> colonne;
};

// The line of a column: 18 characters, without the line end.
std::string RigaColonnaRidotto(const ColonnaSei& colonna);

// The whole file, written to a temporary name and renamed over the target.
Esito ScriviRidottoPersonale(const std::filesystem::path& percorso, const RidottoPersonaleFile& r);

enum class EsitoLetturaRidotto {
    Letto,
    Vuoto,         // an empty file: a system of no columns
    Mancante,      // it cannot be opened
    TroppeColonne, // N above 10,000: `file.N` says how many
    Guasto,        // a head value, the "*" or a column line that is not what it must be
};

struct LetturaRidotto {
    EsitoLetturaRidotto esito = EsitoLetturaRidotto::Mancante;
    RidottoPersonaleFile file;
    std::string guasto; // the line at fault
};

// Reads a file as the editor does: N (at most 10,000), P and H, G (2 to 5), up to 5,000
// lines until "*", then N columns of six different numbers 1 to NumeroMassimo.
LetturaRidotto LeggiRidottoPersonale(const std::filesystem::path& percorso,
                                     int32_t NumeroMassimo = 49);

// The column of a list row's text or a file line: its six numbers, separated by blanks, each 1
// to NumeroMassimo, all different; false otherwise.
bool LeggiColonnaRidotto(const std::string& riga, int32_t NumeroMassimo, ColonnaSei& colonna);

} // namespace numelio
