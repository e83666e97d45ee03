#pragma once
// The three roundings the program uses. The run-time's conversions to whole numbers (and its
// Round) go half to even; formatted output goes half away from zero; Int and Fix cut.

#include <cmath>
#include <cstdint>
#include <optional>

namespace numelio {

// Half to even: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
inline double ArrotondaPari(double x) { return std::nearbyint(x); }

// Half to even at a number of decimals, as Round(x, d).
double ArrotondaPariDecimali(double x, int decimali);

// Half away from zero at a number of decimals, as formatted output does: 2.5 -> 3, -2.5 -> -3.
double ArrotondaVia(double x, int decimali = 0);

// Int: the largest whole number not above x (-2.5 -> -3).
inline double Int(double x) { return std::floor(x); }

// Fix: the whole part, cut towards zero (-2.5 -> -2).
inline double Fix(double x) { return std::trunc(x); }

// CLng: half to even, as a 32-bit value; out-of-range input saturates (a NaN gives 0).
int32_t CLng(double x);

// Half to even, as a whole number: nothing when x (a NaN, an infinity, 1e99) has no 64-bit
// value. Readers take a value of a file through this, so that a number no field can hold is a
// bad value like any other.
std::optional<int64_t> InteroArrotondato(double x);

} // namespace numelio
