#pragma once
// The table of guaranteed wins of the column viewer. For k = 3, 4, 5 and 6 drawn forecast
// numbers it takes every choice of k of them (with the capogiochi option, only the choices that
// hold the first min(c, k) capogiochi of the range), counts how many columns of the range score
// each level h = 2 to k (exactly h of the chosen numbers), and sorts the choices into classes:
// the best level b reached and how many columns reach it, 1 to 4 or "5 or more", plus the
// choices that win nothing. One row per class that occurred, best levels first, gives the
// count at level b (the class's own number, or the range for "5 or more"), the range of the
// counts at every level below it and the class's share of the choices; the last class row of a
// block is what the columns guarantee.
//
// The rows go into a grid of seven columns: "Numeri" (the block: "3", "4", "5", "Sei"), the
// levels "Sei" to "Due" (level h in column 7 - h) and "Per%". A separator row opens the blocks
// of 4, 5 and 6, also when no choice was examined.

#include "analysis/ConteggioVincite.h"
#include "analysis/TabellaVincite.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

inline constexpr std::array<const char*, 7> IntestazioniGarantite{
    "Numeri", "Sei", "Cinque", "Quattro", "Tre", "Due", "Per%"};

class ProfiloGarantite : public ProfiloVincite {
public:
    explicit ProfiloGarantite(int k) : k_(k) {}

    std::unique_ptr<ProfiloVincite> Vuoto() const override;
    void Esito(const int64_t* W) override;
    void Unisci(const ProfiloVincite& altro) override;

    struct Classe {
        int64_t scelte = 0;
        std::array<Estremi, 7> livelli; // levels 2 to 6
    };
    int K() const { return k_; }
    // Class (b, c): best level b (2 to k), c = 1 to 4 columns at b, 5 for five or more.
    const Classe& Di(int b, int c) const { return classi_[static_cast<size_t>(b)][static_cast<size_t>(c)]; }
    int64_t Nessuna() const { return nessuna_; }
    int64_t Esaminate() const { return esaminate_; }

private:
    int k_;
    std::array<std::array<Classe, 6>, 7> classi_{};
    int64_t nessuna_ = 0;
    int64_t esaminate_ = 0;
};

// The rows of one block (the separator first for k of 4 or more).
RigheTabella RigheGarantite(const ProfiloGarantite& profilo);

struct IngressoGarantite {
    std::vector<uint8_t> colonne;          // six numbers a column: the range
    std::array<int32_t, 91> pronostico{};  // the listed system's marks (1 played, 2 fixed)
    int32_t NumeroMassimo = 49;
    // The numbers every column of the range holds, ascending, when the capogiochi option
    // applies; empty otherwise.
    std::vector<int> capogiochi;
};

struct EsitoGarantite {
    RigheTabella righe; // the blocks done, in order 3 to 6
    int blocchi = 0;    // how many of the four blocks were done
    bool fermato = false;
    bool Completo() const { return blocchi == 4; }
};

// The four blocks in order; a stop keeps the blocks done before it. `thread` as ContaVincite.
EsitoGarantite CalcolaGarantite(const IngressoGarantite& ingresso, ControlloLavoro& controllo,
                                int thread = 0);

// The forecast numbers of a list of marks (1 to NumeroMassimo marked 1 or 2), ascending.
std::vector<int> NumeriDelPronostico(const std::array<int32_t, 91>& pronostico,
                                     int32_t NumeroMassimo);

} // namespace numelio
