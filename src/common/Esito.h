#pragma once
// The outcome of an operation that can fail for a reason the user must be told: success, or a
// failure with the text that explains it.

#include <string>
#include <utility>

namespace numelio {

struct Esito {
    bool riuscito = true;
    std::string messaggio;

    static Esito Ok() { return {}; }
    static Esito Errore(std::string testo) { return {false, std::move(testo)}; }
    explicit operator bool() const { return riuscito; }
};

} // namespace numelio
