#pragma once
// The commands of numelio-tabelle, kept apart from main() so the benchmark can call them.

#include <string>
#include <vector>

namespace numelio::tavole {

int EseguiComando(const std::vector<std::string>& argomenti);

} // namespace numelio::tavole
