#pragma once
// The families of six-number tables of the second module (MSeiSei2): the orthogonal tables of
// 3 if 5 with their variants and the reduced tables of 2, 3, 4 and 5 points for six drawn
// numbers. Each is a data file and its builder, which reads the tables it is put together from
// in the data folder.

#include "SeiComuni.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace numelio::tavole {

std::vector<std::pair<std::string, std::function<std::vector<TabellaRidotta>(const sei::Dati&)>>>
FamiglieSecondoModulo();

} // namespace numelio::tavole
