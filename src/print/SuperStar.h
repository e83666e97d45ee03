#pragma once
// The SuperStar numbers: an extra number from 1 to 90 played on each slip. The player chooses a
// pool of numbers and how many of them go on each slip; for every slip ScegliSuperStar draws
// that many different numbers of the pool (those up to the game's highest number) and marks
// them in slot 3 of the slip's marks. The choice is kept in vosk/superstar.txt: 91 lines with
// the pool's flags of the numbers 0 to 90 as bare digits, then the count in the print style.
//
// SceltaSuperStar is the choice window's working state: a copy of the pool edited with the
// mouse and the keys, the count offered in its list (at most 12 from the grid, up to the pool's
// size when typed, with a pool of at most 38), and what "OK" keeps.

#include "common/Casuale.h"
#include "common/Esito.h"
#include "print/SegniSchedina.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace numelio {

using PoolSuperStar = std::array<uint8_t, 91>;

inline constexpr const char* FileSuperStar = "vosk/superstar.txt";

// Marks slot 3 at QuantiSuperStar different numbers drawn from the pool; with an empty pool and
// a count of 0, at one number drawn from 1 to NumeroMassimo; with fewer numbers in the pool
// than the count, or a count of 0 and a pool, at none.
void ScegliSuperStar(const PoolSuperStar& NumeriSuperStar, int32_t QuantiSuperStar,
                     int32_t NumeroMassimo, Casuale& caso, SegniSchedina& Segni);

std::string TestoSuperStar(const PoolSuperStar& NumeriSuperStar, int32_t QuantiSuperStar);
Esito SalvaSuperStar(const std::filesystem::path& file, const PoolSuperStar& NumeriSuperStar,
                     int32_t QuantiSuperStar);
// Reads the pool and the count back; stops at the first value that is missing or does not fit
// (values already read stay). Fails when the file does not open or is damaged.
Esito CaricaSuperStar(const std::filesystem::path& file, PoolSuperStar& NumeriSuperStar,
                      int32_t& QuantiSuperStar);

class SceltaSuperStar {
public:
    // What the next refresh does to the current cell.
    enum class Azione { Nulla = 0, Scegli = 1, Togli = 3, Inverti = 5 };
    static constexpr int MassimoDallaGriglia = 12;
    static constexpr int MassimoPerDigitare = 38;

    // `QuantiSuperStar` is the program's own value: every use of the grid, the list and the
    // clear button sets it at once, whatever closes the window.
    SceltaSuperStar(const PoolSuperStar& NumeriSuperStar, int32_t& QuantiSuperStar);

    bool Scelto(int n) const { return scelti_[n] == 1; }
    int QuantiScelti() const { return quantiScelti_; }
    int QuantiPerSchedina() const { return perSchedina_; }
    // The frame's caption, the list's last item (items 1 to it) and the list's text.
    int Titolo() const { return titolo_; }
    int VociElenco() const { return voci_; }
    const std::string& TestoElenco() const { return testoElenco_; }
    // The current cell, the number 1 to 90 (row = (n - 1) / 10, column = (n - 1) % 10).
    int Corrente() const { return corrente_; }

    // The grid's current cell moved there (arrows, selection), nothing else changing.
    void ImpostaCorrente(int n) {
        if (n >= 1 && n <= 90) corrente_ = n;
    }
    // A click on number n after a mouse-up of `tasto` (1 left, 2 right, 4 middle): the right
    // and middle buttons only select, the left one toggles.
    void Clic(int n, int tasto);
    // A key typed on the grid: backspace, "-", "C" and "c" clear the current number; blank,
    // "+", "S" and "s" choose it; then, whatever the key, the current cell moves one on.
    void Tasto(int codice);
    // An item picked from the list.
    void VoceScelta(const std::string& testo);
    // The list left after typing: the typed count is checked and the list's text put right.
    void FineDigitazione(const std::string& testo);
    // The clear button.
    void Cancella();
    // "OK": the typed count is checked first, then the pool and the count are kept.
    void Conferma(const std::string& testo, PoolSuperStar& NumeriSuperStar);

private:
    void Aggiorna(Azione azione);
    void Elenco(int ultimo);

    std::array<int16_t, 91> scelti_{};
    int32_t& quantiSuperStar_;
    int quantiScelti_ = 0;
    int perSchedina_ = 0;
    int titolo_ = 0;
    int voci_ = 0;
    std::string testoElenco_;
    int corrente_ = 1;
};

} // namespace numelio
