#pragma once
// The texts of a filter column, as the editor's list shows it and the matrix files carry it.
// The list itself holds typed rows (ElencoFiltri.h); these are its codecs:
//
// - the numbers text: a blank, then every number in ascending order, one of one digit followed
//   by four blanks and one of two digits by two, so that each number stands five or four places
//   after the one before it: 3, 7, 12 and 45 read " 3    7    12  45  ". Empty without numbers.
// - the codes of a measure: the digits of the values 0 to 6 that carry one code, ascending and
//   with no separator ("012"); empty when none does.
// - the levels of a measure: the seven two-character names of the levels of the values 0 to 6
//   joined in value order, 14 characters ("------------A " for level 1 on the value 6).
// - a level name read back: trimmed, "" and "--" are level 0, "A" to "I" 1 to 9, "L" to "V" 10
//   to 20, "AA" to "II" 21 to 29, "LL" to "VV" 30 to 40; any other text ("J ", "AB") is 0.

#include "common/Nomi.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

// The numbers of a filter column: bit n set for the number n (1 to 90).
using InsiemeNumeri = std::bitset<91>;

std::string TestoNumeri(const InsiemeNumeri& numeri, int32_t NumeroMassimo);

// The digits of the values whose code is `codice`.
std::string TestoCodici(const std::array<uint8_t, 7>& codici, uint8_t codice);

// The names of the seven levels starting at `livelli`.
std::string TestoLivelli(const uint8_t* livelli, const NomiDeiLivelli& NomiLivello);

int32_t LivelloDelNome(std::string_view nome);

// The height of a list row for a filter column of `numeri` numbers, in twips: 230 up to 16,
// then one step per 16 numbers more (420, 630, 840, 1050), 1250 above 80.
int32_t AltezzaRigaFiltro(int numeri);

// The lines of a text: each ends at CR LF, at a lone CR or at a lone LF; a last line without
// an end counts, a final line end adds no empty line.
std::vector<std::string_view> RigheDelTesto(std::string_view testo);

// A file's bytes for the import readers, which take it whole; nothing when it cannot be read
// or is larger than `massimo` (`motivo` says which).
std::optional<std::string> LeggiFileFiltri(const std::filesystem::path& file, std::string& motivo,
                                           size_t massimo = 16u << 20);

} // namespace numelio
