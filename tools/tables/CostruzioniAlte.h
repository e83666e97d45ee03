#pragma once
// The families of six-number tables of guarantees from 3 if 3 to 5 if 5 that are given in
// full, follow a rule or are put together: each a data file and its builder, which reads what
// it builds on from the data folder.

#include "SeiComuni.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace numelio::tavole {

std::vector<std::pair<std::string, std::function<std::vector<TabellaRidotta>(const sei::Dati&)>>>
FamiglieAlte();

} // namespace numelio::tavole
