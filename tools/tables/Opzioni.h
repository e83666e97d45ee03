#pragma once
// The values of the tool's options: a value must be wholly a number within its range, or the
// command prints its usage and ends with 2 (a value that read as 0 would start a search of
// nothing, or one without end).

#include <cstdint>
#include <string>
#include <vector>

namespace numelio::tavole {

// Whether `testo` is wholly a whole number from `minimo` to `massimo`.
bool LeggiIntero(const std::string& testo, long long minimo, long long massimo, long long& v);

template <class T>
bool LeggiIntero(const std::string& testo, long long minimo, long long massimo, T& v) {
    long long x = 0;
    if (!LeggiIntero(testo, minimo, massimo, x)) return false;
    v = static_cast<T>(x);
    return true;
}

// The same for a seed: any whole number from 0 to 2^64 - 1.
bool LeggiSeme(const std::string& testo, uint64_t& v);

// Whether `testo` is wholly a decimal number from `minimo` to `massimo`.
bool LeggiReale(const std::string& testo, double minimo, double massimo, double& v);

// Whole numbers from `minimo` to `massimo` separated by commas, at least one.
bool LeggiLista(const std::string& testo, long long minimo, long long massimo, std::vector<int>& v);

// The value after option a[i]: false when there is none.
inline bool Valore(const std::vector<std::string>& a, size_t& i, std::string& v) {
    if (i + 1 >= a.size()) return false;
    v = a[++i];
    return true;
}

} // namespace numelio::tavole
