#pragma once
// The cost text of a number of columns: columns times the price per column, plus the SuperStar
// term when it is played, written as every cost label, slip and printout shows it
// ("6.991.908,00"). Costs of at most 0.09 and of a thousand million or more keep the plain
// number text ("0", ".05", "1500000000").

#include <cstdint>
#include <string>

#include "common/Currency.h"

namespace numelio {

struct StatoProgramma;

std::string TestoCostoDi(int64_t NumColonne, Currency PrezzoColonna, int32_t GiocaSuperStar,
                         int32_t QuantiSuperStar);

// Sets stato.TestoCosto. CalcolaCosto2 is the second entry point, with the same result.
void CalcolaCosto(StatoProgramma& stato, int64_t NumColonne);
// The cost of the columns the current system holds (ColonneTotali) into TestoCosto: what the
// cost label shows whenever the system's columns change (opened, developed, stopped,
// emptied). While the player marks the board the label shows the full development instead.
void CostoDelSistema(StatoProgramma& stato);
inline void CalcolaCosto2(StatoProgramma& stato, int64_t NumColonne) { CalcolaCosto(stato, NumColonne); }

} // namespace numelio
