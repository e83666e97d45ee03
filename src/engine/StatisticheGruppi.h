#pragma once
// How the draws in play would have fared against the link or the point board on display in its
// window: for a link, how many draws fail exactly 0, 1, 2 ... of its conditions; for a point
// board, how many draws take an allowed value on every one of its conditions and score exactly
// so many points, and how many fail one of them.
//
// Each drawn column is judged by the development's own code (EsaminaColonna), with a plan made
// for the purpose from the conditions as they stand: the group's slots are the only conditions
// in force. For a link they all belong to the one link, so that every failure is counted by it
// and none rejects; for a point board they all belong to the one board and are linked to
// nothing, so that a failure fails the board. So a drawn column is measured exactly as a
// developed one: a parity pattern or sequence by its own definition (not "the first N
// defined"), the consecutive numbers of the forecast by the forecast's ranks, and a value beyond
// its table (a sum of delays above 280, an ambata sum above 300) is not allowed.

#include "engine/EsameColonne.h"
#include "engine/Motore.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

using NumeriDiEstrazione = std::array<int32_t, 6>; // ascending, 1 to NumeroMassimo

// What the measures of a drawn column read besides the condition tables: the game, the
// forecast (its ranks), the parity table and the two delays of each number. The rest of a
// development's input stays empty.
IngressoSviluppo IngressoPerGruppi(const StatoProgramma& stato);

// The plans: `base` as IngressoPerGruppi gives it, `numero` 1 to 15.
std::unique_ptr<PianoSviluppo> PianoDelLink(const IngressoSviluppo& base, int numero);
std::unique_ptr<PianoSviluppo> PianoDelQuadro(const IngressoSviluppo& base, int numero);

// Draws by the number of the link's conditions they fail.
struct StatisticaLink {
    std::array<int64_t, 201> perErrori{};
    int64_t estrazioni = 0;
};
StatisticaLink StatisticheLink(const IngressoSviluppo& base, int numero,
                               std::span<const NumeriDiEstrazione> estrazioni);

// Draws that pass every condition of the board, by their points (0 to 3,000), and draws that
// fail one; a draw above 3,000 points is read but counted in neither.
inline constexpr int PuntiMassimiStatistica = 3000;
struct StatisticaQuadro {
    std::vector<int64_t> perPunti = std::vector<int64_t>(PuntiMassimiStatistica + 1, 0);
    int64_t sbagliate = 0;
    int64_t estrazioni = 0;
};
StatisticaQuadro StatisticheQuadro(const IngressoSviluppo& base, int numero,
                                   std::span<const NumeriDiEstrazione> estrazioni);

// The shares as the panels show them: `conte` x 100 / `estrazioni`, kept to four decimals,
// written with two decimals and the decimal comma. The link panel shows the first four
// characters ("0,00", "3,33", "12,5", "100,"); the board panel fits the text to five (cut, or
// padded with blanks on the right: "2,50 ", "100,0"). With no draws the share is 0.
std::string PercentualeLink(int64_t conte, int64_t estrazioni);
std::string PercentualeQuadro(int64_t conte, int64_t estrazioni);

} // namespace numelio
