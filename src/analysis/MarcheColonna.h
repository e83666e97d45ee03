#pragma once
// A column marked by hand on a 7 x 7 board of the numbers 1 to 49, as the draw check and the
// column debug window keep it.
//
// The draw check marks the drawn column `NumeriEstratti`: per number 0 not drawn, 1 drawn, 2
// the bonus; entry 0 is the bonus's number (0 when there is none). At most six numbers are
// drawn and one is the bonus: the report and the check read six drawn numbers, never seven.
// The debug window marks at most six numbers with 1 (`NumeriDebug`).
//
// Both keep their marks in a small file of the program's folder (vosk/colonnavincente.txt,
// vosk/colonnadebug.txt): NumeroMassimo lines, line n the mark of number n in the print style
// (" 1 "). The reader keeps only what the window can hold; the writer writes the whole file to
// a temporary name and renames it over the old one.
//
// The board's edits: a toggle (a click), a mark (space, "+", "S", "s") and an unmark (Backspace,
// "-", "C", "c"); the rules of each board are below. "<P>" takes the drawn column at random
// from the forecast.

#include "common/Esito.h"

#include <array>
#include <cstdint>
#include <filesystem>

namespace numelio {

class Casuale;
class CartellaProgramma;

using MarcheNumeri = std::array<int32_t, 91>;

enum class ModoMarca { Alterna = 0, Segna = 1, Togli = 2 };

inline constexpr const char* FileMarcheVincente = "vosk/colonnavincente.txt";
inline constexpr const char* FileMarcheDebug = "vosk/colonnadebug.txt";

// How many numbers 1 to NumeroMassimo hold the mark.
int ContaMarche(const MarcheNumeri& marche, int32_t NumeroMassimo, int32_t marca = 1);

// Reads the drawn column's marks. A value other than 0, 1 or 2, a seventh 1 and a second 2 are
// taken as 0; entry 0 becomes the number marked 2. A missing or short file leaves the numbers
// it does not reach as they were in `marche` (passed through the same rules).
void LeggiMarcheVincente(const std::filesystem::path& file, int32_t NumeroMassimo,
                         MarcheNumeri& marche);
// Reads the debug marks: only a 1 marks a number, at most six; everything else (a missing
// file included) leaves the number unmarked.
MarcheNumeri LeggiMarcheDebug(const std::filesystem::path& file, int32_t NumeroMassimo);
// Writes lines 1 to NumeroMassimo (" 0 ", " 1 ", " 2 ").
Esito ScriviMarche(const std::filesystem::path& file, int32_t NumeroMassimo,
                   const MarcheNumeri& marche);

// The draw check's board: applies `modo` to number n. A toggle on the bonus clears it (and
// entry 0) first; a toggle then unmarks a drawn number, or marks one while fewer than six are
// drawn. A mark does nothing with six drawn, else makes n drawn (a bonus on n included; entry 0
// then stays). An unmark clears n's mark.
void SegnaNumeroSpoglio(MarcheNumeri& marche, int32_t NumeroMassimo, int n, ModoMarca modo);

// The debug board: a toggle unmarks a marked number or marks one while fewer than six are
// marked; a mark needs fewer than six marked; an unmark always clears.
void SegnaNumeroDebug(MarcheNumeri& marche, int32_t NumeroMassimo, int n, ModoMarca modo);

// The column viewer's quick check: a toggle clears a drawn number or the bonus, or marks one
// while fewer than six are drawn; a mark makes n drawn while fewer than six are (a bonus on n
// included); an unmark clears n. Entry 0 is cleared with the bonus it names.
void SegnaNumeroVisore(MarcheNumeri& marche, int32_t NumeroMassimo, int n, ModoMarca modo);

// The column viewer's editor of one column: a toggle and a mark both unmark a marked number or
// mark one while fewer than six are marked; an unmark does nothing.
void SegnaNumeroColonna(MarcheNumeri& marche, int32_t NumeroMassimo, int n, ModoMarca modo);

// "<P>": clears the drawn column, then with `conFisse` marks every fixed number of the forecast
// (NumeriPronostico 2), each lowering the picks by one; picks min(6, forecast size,
// NumeriSpoglio) in all, each a forecast number not yet marked drawn at random (uniformly from
// 1 to NumeroMassimo until one fits). With NumeriSpoglio 5 or 6 and more than six forecast
// numbers one more becomes the bonus (mark 2, entry 0 its number). Returns how many numbers
// were marked drawn.
int NumeriDalPronostico(MarcheNumeri& marche, const std::array<int32_t, 91>& NumeriPronostico,
                        int32_t NumeroMassimo, int NumeriSpoglio, bool conFisse,
                        Casuale& casuale);

// The number of board cell (riga, colonna), 0 to 6 each, and back.
inline int NumeroDellaCella(int riga, int colonna) {
    return riga * 7 + colonna + 1;
}

} // namespace numelio
