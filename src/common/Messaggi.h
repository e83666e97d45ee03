#pragma once
// How the core asks the user something: through the program's own message form. The core names
// the mode, the title and the four lines; the window layer shows the form and returns the answer
// code (1 "Sì", 2 the second button, 3 "Annulla" of mode 120, plus 10 when "Non visualizzare
// questo messaggio" was ticked; the mode itself when the form was closed by its close box).
// A test hands in its own answers.

#include <array>
#include <string>

namespace numelio {

using RigheAvviso = std::array<std::string, 4>;

class Messaggi {
public:
    virtual ~Messaggi() = default;
    virtual int Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) = 0;
};

// The notice of a command or a long job that failed: title "Errore:" in this mode, the reason
// on the third line. The program and the current system stay as they were.
inline constexpr int ModoErrore = 114;
inline RigheAvviso RigheFallimento(const std::string& motivo) {
    return {"", "Il comando non e riuscito:", motivo, ""};
}

// Answers every message with a fixed code and remembers the last one shown (for tests and for
// work that runs without windows).
class MessaggiSilenziosi : public Messaggi {
public:
    explicit MessaggiSilenziosi(int risposta = 2) : risposta_(risposta) {}
    int Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) override {
        ultimoModo = modo;
        ultimoTitolo = titolo;
        ultimeRighe = righe;
        ++mostrati;
        return risposta_;
    }
    int ultimoModo = 0;
    std::string ultimoTitolo;
    RigheAvviso ultimeRighe;
    int mostrati = 0;

private:
    int risposta_;
};

} // namespace numelio
