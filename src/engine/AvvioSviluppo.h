#pragma once
// How a column development comes about. With a guarantee, a coverage of 100 % and nothing in
// force, the ready-made reduced system of the forecast would be taken as it stands; with a
// guarantee or an orthogonal mode the columns of a built-in table that fits the forecast would
// be tested first. The built-in tables are not part of the program yet, so their lookup answers
// "no table" and the engine always develops the forecast from scratch; the code of the
// ready-made system is still named, as the lookup will need it.

#include <cstdint>
#include <functional>
#include <string>

namespace numelio {

struct StatoProgramma;

// The code of the ready-made system of the forecast: "R6N" and the played numbers as two
// digits, "F" and the fixed ones, "G" and the guarantee, "6" ("R6N08F1G46"); "R0N00F0G00V00"
// when the forecast has no such system.
std::string CodiceRidottoPronto(int giocati, int fissi, int32_t GaranziaSistema);

// Whether the ready-made system may stand for the development: a guarantee, a coverage of
// 100 %, and no condition (any slot) and no AND/OR board in force.
bool RidottoProntoPossibile(const StatoProgramma& stato);

// The start of a column development: clears the stop request, names the ready-made system
// when it may apply, and runs the engine (`sviluppaColonne`).
void AvviaSviluppo(StatoProgramma& stato, const std::function<void()>& sviluppaColonne);

} // namespace numelio
