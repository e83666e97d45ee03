/*
 * Turns the tokens of a settings file into checked values, with the work layered: Numero fetches a
 * token, has TestoNumerico check its whole text and only then converts it with Val; Intero rounds
 * what Numero gives and tests the range. Every failure leaves as an ErroreLettura carrying the
 * line and the caller's name for the value, so callers need no checks of their own.
 */
#include "systems/LettoreControllato.h"

#include "common/Arrotondamenti.h"
#include "common/FormatoNumeri.h"

#include <cctype>
#include <cmath>

namespace numelio {

bool TestoNumerico(const std::string& t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t cifre = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i, ++cifre;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++cifre;
    }
    // At least one digit must stand before or after the point: "5." and ".5" pass, while "-", "."
    // and an empty text do not.
    if (cifre == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t esponente = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
            ++i, ++esponente;
        if (esponente == 0) return false;
    }
    return i == t.size();
}

void LettoreControllato::Guasto(const std::string& motivo, const char* cosa) const {
    throw ErroreLettura("riga " + std::to_string(lettore_.NumeroRiga()) + ", " + cosa + ": " +
                        motivo);
}

double LettoreControllato::Numero(const char* cosa) {
    std::string testo;
    // Taken before the read, so that the message names the line where the reading began.
    const int64_t riga = lettore_.NumeroRiga();
    if (!lettore_.LeggiTestoNumero(testo))
        throw ErroreLettura("riga " + std::to_string(riga) + ", " + cosa +
                            ": il file finisce prima del valore");
    if (!TestoNumerico(testo))
        throw ErroreLettura("riga " + std::to_string(riga) + ", " + cosa + ": \"" + testo +
                            "\" non e un numero");
    return Val(testo);
}

int64_t LettoreControllato::Intero(int64_t minimo, int64_t massimo, const char* cosa) {
    const int64_t riga = lettore_.NumeroRiga();
    // Rounding comes before the range test, so with limits 0 to 255 a value of -0.5 becomes 0 and
    // passes, while 255.5 becomes 256 and is refused.
    const double x = ArrotondaPari(Numero(cosa));
    // Written as a negation so that a NaN, which fails every comparison, is refused too.
    if (!(x >= static_cast<double>(minimo) && x <= static_cast<double>(massimo)))
        throw ErroreLettura("riga " + std::to_string(riga) + ", " + cosa + ": valore " +
                            TestoDoppio(x) + " fuori dai limiti " + std::to_string(minimo) + ".." +
                            std::to_string(massimo));
    return static_cast<int64_t>(x);
}

std::string LettoreControllato::Testo(const char* cosa) {
    std::string valore;
    if (!lettore_.LeggiTesto(valore))
        throw ErroreLettura("riga " + std::to_string(lettore_.NumeroRiga()) + ", " + cosa +
                            ": il file finisce prima del testo");
    return valore;
}

} // namespace numelio
