#pragma once
// The six-number tables of the guarantees 2 if 3 to 5 if 5 that follow from a rule, are given
// in full, or are put together from other tables: the 2 if m tables from sections each covered
// by the 2-if-2 table of its size (taken from the data folder, renumbered onto the section),
// the others from the designs of Disegni.h and the searched tables they build on.

#include "reduced/tables/FormatoTabelle.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace numelio::tavole {

// The tables of the data folder by name (`codice`), as the files hold them.
std::map<std::string, TabellaRidotta> TabelleNeiDati(const std::filesystem::path& cartella);

// Every data file of these families: file name and its tables. Tables that build on a table
// the folder does not hold yet are left out, with a line on the error output.
std::vector<std::pair<std::string, std::vector<TabellaRidotta>>>
TabelleSeiGaranzie(const std::map<std::string, TabellaRidotta>& dati);

} // namespace numelio::tavole
