#pragma once
// The six-number tables given row by row (the small ones of each family), by 13-character code.

#include <string>
#include <vector>

namespace numelio::tavole {

struct Elenco {
    const char* codice;
    const char* righe; // "1 2 3 4 5 6, 1 2 3 7 8 9"
};

const std::vector<Elenco>& ElenchiSei();
// The four-number ones, and the lists their rules use.
const std::vector<Elenco>& ElenchiQuattro();

// The rows of the code's list; throws when there is none.
std::vector<std::vector<int>> RigheElenco(const std::string& codice);

} // namespace numelio::tavole
