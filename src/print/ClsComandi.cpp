/*
 * Reads the values of a recorded command in the type the replay asks for, whatever type they were
 * stored in, and falls back to 0, an empty text, false or null where no conversion exists.
 */
#include "print/ClsComandi.h"

#include "common/FormatoNumeri.h"

namespace numelio {

double ClsComandi::Numero(int i) const {
    // Positions count from 1, so i must lie in 1 to 5.
    const ValoreComando& v = P[static_cast<size_t>(i - 1)];
    if (const double* d = std::get_if<double>(&v)) return *d;
    if (const bool* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
    if (const std::string* s = std::get_if<std::string>(&v)) {
        // Leading digits are enough ("12a" reads 12); a text without a number, or one too large,
        // throws and reads 0.
        try {
            return std::stod(*s);
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

std::string ClsComandi::Testo(int i) const {
    const ValoreComando& v = P[static_cast<size_t>(i - 1)];
    if (const std::string* s = std::get_if<std::string>(&v)) return *s;
    if (const double* d = std::get_if<double>(&v)) {
        std::string t = StrDoppio(*d);
        if (!t.empty() && t[0] == ' ') t.erase(0, 1);
        return t;
    }
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    return {};
}

bool ClsComandi::Vero(int i) const {
    const ValoreComando& v = P[static_cast<size_t>(i - 1)];
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    // A text counts by its number: "2" is true, "0" and "abc" are false.
    return Numero(i) != 0;
}

std::shared_ptr<const Immagine> ClsComandi::Figura(int i) const {
    const ValoreComando& v = P[static_cast<size_t>(i - 1)];
    if (const auto* f = std::get_if<std::shared_ptr<const Immagine>>(&v)) return *f;
    return nullptr;
}

} // namespace numelio
