#pragma once
// One command recorded by EasyPrint: its code (1 to 22) and up to five values. A picture is
// held as a copy of its own, so the caller's may be gone by the time the page is replayed.

#include "print/DocumentoStampa.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace numelio {

using ValoreComando =
    std::variant<std::monostate, double, std::string, bool, std::shared_ptr<const Immagine>>;

class ClsComandi {
public:
    int16_t Comando = 0;
    std::array<ValoreComando, 5> P{}; // P1 to P5

    // A value as a number (an empty value reads 0, a Boolean True -1), as a text, as a
    // Boolean, as a picture.
    double Numero(int i) const;
    std::string Testo(int i) const;
    bool Vero(int i) const;
    std::shared_ptr<const Immagine> Figura(int i) const;
};

} // namespace numelio
