#pragma once
// The four-number tables of 3 if 4 that are given in full (those searched are listed in
// Cercate.cpp).

#include "SeiComuni.h"

#include <vector>

namespace numelio::tavole {

std::vector<TabellaRidotta> TreDiQuattroElencate();

} // namespace numelio::tavole
