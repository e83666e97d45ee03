#pragma once
// numelio-tabelle catalogo <file>: writes the catalogue of the built-in reduced systems
// (vosk/nomir.rid) from the code table and the tables built into the program; with --controlla
// it compares the file with them instead.

#include <string>
#include <vector>

namespace numelio::tavole {

int ComandoCatalogo(const std::vector<std::string>& argomenti);

} // namespace numelio::tavole
