#pragma once
// The entry rules of the fields of "Confronta Colonne:": what each field accepts and how it
// is put right while the player types or leaves it. Every correction is silent.

#include <cstdint>
#include <string>
#include <string_view>

namespace numelio {

// The value of a field: the leading whole number of its text (blanks before it skipped; an
// empty text, or one that opens with no digit, is 0).
int64_t ValoreCampo(std::string_view testo);

// A key the name of the new system ("File Destinazione:") accepts: a letter, a digit, "%",
// the apostrophe, "-" or "_" (the editing keys are the box's own). At most 8 characters.
bool CarattereDestinazione(char32_t c);
inline constexpr int LunghezzaDestinazione = 8;

// A range field ("Da:", "A:") while typed: above the system's column count it becomes the
// count, below 1 it becomes "0".
std::string CorreggiIntervallo(std::string_view testo, int64_t massimo);

// A limit of "Punti da Realizzare:" when left: its value with a leading blank (" 0" when empty).
std::string TestoLimite(std::string_view testo);

// A row of "Consecutivita Differenziata:" when left: the digits 0 to 6 it holds, each once, in
// order (a character that is no digit counts as 0; 7, 8 and 9 are dropped); empty, the row's
// default "0" ... "012345".
std::string TestoConsecutivi(std::string_view testo, int riga);
std::string ConsecutiviPredefiniti(int riga);

// A number of "Sostituzione Segni:" when left: emptied above NumeroMassimo and for "0" or "00".
std::string TestoSegno(std::string_view testo, int32_t NumeroMassimo);

} // namespace numelio
