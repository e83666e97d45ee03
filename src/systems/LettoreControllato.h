#pragma once
// A reader of a settings file that takes nothing on trust. Each value is read as the type that
// stands in its place and checked against the range its table accepts; the first value that
// is missing, is not a number or lies outside its range stops the reading with an
// ErroreLettura that names the line, so that a damaged file is refused whole and the current
// system is never left half overwritten.

#include "common/FileTesto.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace numelio {

class ErroreLettura : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LettoreControllato {
public:
    explicit LettoreControllato(LettoreTesto& lettore) : lettore_(lettore) {}

    // A whole number between minimo and massimo (a value with decimals is rounded half to
    // even, as the run-time stores it into a whole type).
    int64_t Intero(int64_t minimo, int64_t massimo, const char* cosa);
    int64_t Byte(const char* cosa) { return Intero(0, 255, cosa); }
    int64_t Integer(const char* cosa) { return Intero(-32768, 32767, cosa); }
    int64_t Long(const char* cosa) { return Intero(INT32_MIN, INT32_MAX, cosa); }
    // A cell of a value table: 0 not allowed, 1 allowed, 2 recovery.
    int64_t Cella(const char* cosa) { return Intero(0, 2, cosa); }
    // A recovery level, 0 (none) to 40.
    int64_t Livello(const char* cosa) { return Intero(0, 40, cosa); }
    // Any number (read and discarded, or converted by the caller).
    double Numero(const char* cosa);
    std::string Testo(const char* cosa);

    bool FineFile() { return lettore_.FineFile(); }
    int64_t Riga() const { return lettore_.NumeroRiga(); }

    [[noreturn]] void Guasto(const std::string& motivo, const char* cosa) const;

private:
    LettoreTesto& lettore_;
};

// True when the text is a number as the run-time writes one: an optional sign, digits with an
// optional point (".5" included), an optional exponent.
bool TestoNumerico(const std::string& testo);

} // namespace numelio
