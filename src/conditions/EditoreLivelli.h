#pragma once
// The recovery levels as the level window "Imposta livelli:" edits them: the limits of each of
// the forty levels (how many of a column's values may fall on recovery values of that level)
// and the forty level sums (sets of levels whose hits together have limits of their own).
//
// The window is told, for each level, how many recovery values in force carry it: the counts
// that a development tests ("Liv. inser.", as the engine's ElencaValoriAttivi gives them, so
// the window shows what a run tests). The counts bound everything: opening the window lowers
// each level's limits to its count, takes every level without recovery values out of every sum
// and sets the limits of a sum without members to 0; a Max is capped by its level's count (a
// sum's by its row total, the counts of its members added up); a level without recovery values
// cannot join a sum. A Min never stands above its Max: the Min is lowered to it, and a Max
// typed below the Min lowers the Min too, which is why the window asks for the Max first.
//
// The tables are edited in place; the window's edit cycle keeps the copy that "Annulla" puts
// back.

#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace numelio {

class EditoreLivelli {
public:
    // The columns that hold limits, in the level grid (1 Min, 2 Max) and in the sum grid
    // (41 Min, 42 Max).
    enum class Limite { Min, Max };

    // Opens the window on the tables: the limits lowered to the counts, the sums without the
    // levels that have no recovery values, the limits of an empty sum at 0.
    EditoreLivelli(TabelleCondizioni& t, const std::array<int32_t, 41>& recuperi);

    int32_t Recuperi(int livello) const { return recuperi_[static_cast<size_t>(livello)]; }
    bool ConRecuperi(int livello) const { return Recuperi(livello) >= 1; }

    // Commits a typed limit of a level (1 to 40); true when the shown value changed, which asks
    // for the immediate re-development. Only digits are typed; an empty text is 0.
    bool MemorizzaLimiteLivello(int livello, Limite limite, const std::string& testo);

    // A level joins sum row `riga` (1 to 40) or leaves it; true when the membership changed.
    bool CambiaLivelloSomma(int riga, int livello);
    bool Membro(int riga, int livello) const;
    // The counts of a sum's members added up; nullopt for a sum without members.
    std::optional<int32_t> TotaleSomma(int riga) const;
    // Commits a typed limit of a sum; true when the shown value changed.
    bool MemorizzaLimiteSomma(int riga, Limite limite, const std::string& testo);

    // The cell texts, numbers as the run-time prints them (" 3").
    std::string TestoLimiteLivello(int livello, Limite limite) const;
    std::string TestoRecuperi(int livello) const; // "---" for none
    std::string TestoLimiteSomma(int riga, Limite limite) const;
    std::string TestoTotaleSomma(int riga) const; // empty for a sum without members

    // A typed number: its digits, 0 when there are none, at most the largest 32-bit value.
    static int32_t NumeroDigitato(const std::string& testo);

private:
    void AzzeraSenzaMembri(int riga);

    TabelleCondizioni& t_;
    std::array<int32_t, 41> recuperi_;
};

} // namespace numelio
