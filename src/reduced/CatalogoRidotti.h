#pragma once
// The catalogue of the built-in reduced systems, `CatalogoRidotti` ("vosk/nomir.rid"): one
// entry a line for every six-number code that a table of the data serves, in the order of the
// code table (CodiciRidotti.h). An entry is 22 characters: the 13-character code, a blank, the
// system's column count left-aligned in the 8 characters from the 15th. The program reads it
// only; the project's table tool writes it from the code table and the data (numelio-tabelle
// catalogo), and a test compares it with them.

#include <filesystem>
#include <string>
#include <vector>

namespace numelio {

class FonteTabelle;

inline constexpr size_t LarghezzaVoceCatalogo = 22;
inline constexpr size_t MassimoVociCatalogo = 1000000;

// The entries the code table and `tabelle` give.
std::vector<std::string> VociCatalogo(const FonteTabelle& tabelle);

// The file: one entry a line, CR LF.
std::string TestoCatalogo(const std::vector<std::string>& voci);

// LeggiNomiRidotti: the values of the catalogue into lista[1], lista[2] ... up to the list's
// last element and at most 1,000,000 values; lista[0] and the elements after the last value
// read keep what they held. A missing or unreadable catalogue leaves the list as it was.
void LeggiNomiRidotti(const std::filesystem::path& catalogo, std::vector<std::string>& lista);

} // namespace numelio
