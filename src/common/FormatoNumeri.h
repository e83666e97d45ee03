#pragma once
// Number texts in the old program's forms. The run-time prints a number with a leading blank
// (or its "-") and no "0" before the decimal point ("Str" form: " 12", " .5", "-1.25"); single
// precision values show at most 7 significant digits, double precision 15, switching to the
// exponent form ("1E+07", "1.5E-05") where the run-time does. The display forms the windows
// and printouts use ("6.991.908,00", "0,99", ",33") are built here too, so that every window
// shows the same text for the same value.

#include <cstdint>
#include <string>

#include "common/Currency.h"

namespace numelio {

// Plain number text without the sign blank, as the run-time writes a value: "12", ".5", "-3".
std::string TestoIntero(int64_t n);
std::string TestoSingolo(float x);
std::string TestoDoppio(double x);
inline std::string TestoValuta(Currency c) { return c.TestoNumero(); }

// The "Str" form: the plain text with a blank in front of a value that is not negative.
std::string Str(int64_t n);
std::string StrSingolo(float x);
std::string StrDoppio(double x);
std::string StrValuta(Currency c);

// Digits grouped in threes with "." ("1234567" -> "1.234.567"); a leading "-" is kept.
std::string RaggruppaMigliaia(const std::string& cifre);

// Fixed decimals, Italian separators, half away from zero: (1234.567, 2) -> "1.234,57".
// With zeroPrimaVirgola false a value below 1 loses its leading zero (0.33 -> ",33").
std::string FormatoItaliano(double x, int decimali, bool raggruppa = true,
                            bool zeroPrimaVirgola = true);

// Fixed decimals with "." and no grouping, half away from zero: (5.0, 2) -> "5.00".
std::string FormatoPunto(double x, int decimali);

// A picture of zeros ("00.000", "000.0000"): at least `interi` digits before the comma, with
// zeros in front, and exactly `decimali` after it, half away from zero: (5.25, 2, 3) ->
// "05,250", (100, 2, 3) -> "100,000". A negative value keeps its "-" before the zeros.
std::string FormatoZeri(double x, int interi, int decimali);

// The reduction factor text (columns before the reduction / final columns): the single
// precision text cut, never rounded, to two decimals with a comma, padded to six characters
// ("2,5   ", "12,5  ", "142,85"); from 1,000 up the plain text with its point ("1234.5").
std::string TestoFattoreRiduzione(float fattore);

// Reads a number as the run-time's Val does: leading blanks skipped, digits with an optional
// sign, point and exponent, stopping at the first character that does not fit; "" gives 0.
double Val(const std::string& testo);

} // namespace numelio
