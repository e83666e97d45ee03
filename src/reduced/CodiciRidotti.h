#pragma once
// The system codes of the built-in reduced and orthogonal systems, and the one code table that
// says which codes the lookup knows and what serves each.
//
// A code (`CodiceRidotto`) is 13 characters: "R" reduced or "O" orthogonal; d, the numbers of a
// column, fixed ones included; "N" and nn, the numbers in play besides the fixed ones; "F" and
// f, the fixed numbers; "G", k and m (k points whenever m drawn numbers are among those played);
// "V" and the variant. "R0N00F0G00V00" and "O0N00F0G00V00" are the null codes: the one column
// "1 2 3 4 5 6".
//
// The lookup asks six modules in turn, each with the codes its tables serve; the first module
// that knows a code decides, and a code that none knows is asked once more with "R" as its
// first letter, of every module but the first. The code table holds every code of every module,
// in the modules' order and each module's own order of tests, with its target: the module's
// one-row table, a table of the data (named as its routine was: Tabella + the name), the table
// file of its base code, or the generator of the orthogonal systems of guarantee 1 on 2. It is
// written below (CodiciRidotti.cpp) as a list of rules over ranges of nn, in the words of the
// modules' own descriptions, and expanded once.
//
// The gaps inside some families (codes that no module names while their neighbours have
// tables) stay unknown unless the data holds a table for them: they stand in the code table,
// marked, after their module's own codes, and count only when the table source has their table.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

// The six modules, in the order of the lookup's first pass.
enum class ModuloRidotti : uint8_t {
    MSeiSei2,
    MSeiSei,
    MCinqueCinque,
    MQuattroQuattro,
    MTreTre,
    MDueDue,
};
inline constexpr int NumeroModuli = 6;

// The module's name as the data names it ("MSeiSei2"), and its dispatcher's ("CercaTabellaSei2").
const char* NomeModulo(ModuloRidotti m);
const char* NomeDispatcher(ModuloRidotti m);
// The module a data table names; false for an unknown name.
bool ModuloDaNome(std::string_view nome, ModuloRidotti& m);

enum class Bersaglio : uint8_t {
    TabellaUnica, // the module's one-row table: "1 2 3 4 5 6" down to "1 2"
    Tabella,      // a table of the data
    File,         // the table file of the base code (LeggiTabellaFile)
    GeneraG12,    // GeneraOrtogonaleG12
};

struct VoceCodice {
    std::string codice; // 13 characters
    ModuloRidotti modulo;
    Bersaglio bersaglio;
    std::string tabella; // Bersaglio::Tabella: the routine's name without "Tabella"
    bool lacuna = false; // a gap: known only when the table source holds its table
};

class FonteTabelle;

// Every entry, module after module, each module's codes in its order of tests. A code known to
// several modules stands once for each of them (the null codes six times, "O4N04F1G33V01"
// twice).
const std::vector<VoceCodice>& TabellaCodici();

// The entry that decides a code in the lookup's first pass (all six modules) or second pass
// (all but MSeiSei2); nullptr when none knows it. The comparison is exact. A gap counts only
// when `tabelle` holds its table.
const VoceCodice* CercaCodice(std::string_view codice, bool secondoPasso,
                              const FonteTabelle* tabelle);

// The fields of a code. Each reads its characters as the lookup does: a digit is its value,
// anything else 0.
int CifraD(std::string_view codice);   // character 2
int NumeriNN(std::string_view codice); // characters 4 and 5
int CifraF(std::string_view codice);   // character 7
bool CodiceNullo(std::string_view codice);

// The routine name of a code by the modules' rule: its first ten characters, then "V" and the
// variant when the variant is not "01" ("O6N26F0G35V02" -> "O6N26F0G35V02", "O6N20F0G22V01" ->
// "O6N20F0G22").
std::string NomeProprio(std::string_view codice13);

// The base code of a code with f = 1 to 4 fixed numbers: d, k and m lowered by f and "F0"
// ("R6N61F3G56V01" -> "R3N61F0G23V01"); any other code with its seventh character made "0".
std::string CodiceBase(std::string_view codice13);

// The base codes whose table files the program reads (778, all variant "01").
std::span<const std::string> CodiciFileTabella();

} // namespace numelio
