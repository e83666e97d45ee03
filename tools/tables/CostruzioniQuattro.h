#pragma once
// The four-number base tables of the module MQuattroQuattro that are given in full, follow a
// rule or are put together from other tables of the data folder: each family a data file and
// its builder.

#include "SeiComuni.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace numelio::tavole {

std::vector<std::pair<std::string, std::function<std::vector<TabellaRidotta>(const sei::Dati&)>>>
FamiglieQuattro();

} // namespace numelio::tavole
