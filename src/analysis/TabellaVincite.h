#pragma once
// The rows of the two win tables, the guaranteed wins of the column viewer and the win
// distribution of the current system, as the windows show them and the exports read them: one
// text per cell, and the row's kind. A separator row stands between the blocks of two outcome
// sizes; it holds no text and its cells past the first are painted light cyan. A total row
// closes each block of the distribution.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

enum class TipoRigaVincite { Classe, Totale, Separatore };

struct RigaVincite {
    TipoRigaVincite tipo = TipoRigaVincite::Classe;
    std::array<std::string, 8> celle;

    bool Separatore() const { return tipo == TipoRigaVincite::Separatore; }
};

using RigheTabella = std::vector<RigaVincite>;

// The counts of a class at one level: one value (" 4") or a range (" 3-17"); a value never
// set reads as 0.
std::string TestoIntervallo(int64_t minimo, int64_t massimo);

// A class's share of the examined outcomes in per cent, as "00.000": quanti / (esaminati / 100).
std::string QuotaVincite(int64_t quanti, int64_t esaminati);

// The smallest and the largest of the values one class saw at one level; unset until the
// first value.
struct Estremi {
    int64_t minimo = 0;
    int64_t massimo = 0;
    bool visto = false;

    void Aggiungi(int64_t v) {
        if (!visto) {
            minimo = massimo = v;
            visto = true;
            return;
        }
        if (v < minimo) minimo = v;
        if (v > massimo) massimo = v;
    }
    void Unisci(const Estremi& altro) {
        if (!altro.visto) return;
        Aggiungi(altro.minimo);
        Aggiungi(altro.massimo);
    }
    std::string Testo() const { return TestoIntervallo(minimo, massimo); }
};

} // namespace numelio
