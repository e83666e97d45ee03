#pragma once
// The column viewer's quick check of its selected columns against one draw: how many score 0
// to 4, 5, 5 plus the bonus ("5+") and 6 (classes 0 to 7), drawn as bars in proportion to the
// checked columns. The rare classes 5, 5+ and 6 stand at fixed tall bars whatever their
// count, so that a single five stays visible beside thousands of low scores; the class 4 bar
// is drawn at the end only.

#include "analysis/MarcheColonna.h"
#include "common/ControlloLavoro.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

namespace numelio {

class Casuale;

// The class of a column (six numbers): its numbers marked 1, 5 with the bonus (mark 2) among
// the others counting 6, six drawn 7.
int ClasseSpoglio(const uint8_t* sei, const MarcheNumeri& NumeriEstratti);

using ConteggioSpoglio = std::array<int64_t, 8>;

struct SpoglioInCorso {
    std::array<std::atomic<int64_t>, 8> classi{};
};

struct EsitoSpoglioRapido {
    ConteggioSpoglio conteggi{};
    int64_t righe = 0; // columns checked
    bool fermato = false;
};

// Checks the columns (six bytes each) in order, polling the stop request after every one.
EsitoSpoglioRapido SpoglioRapido(const std::vector<uint8_t>& colonne, const MarcheNumeri& estratti,
                                 ControlloLavoro& controllo, SpoglioInCorso* inCorso = nullptr);

// The bars' heights in twips over the checked rows (100 per cent = 2,080): classes 0 to 3 in
// proportion, class 4 only when `finale`, classes 5, 5+ and 6 at 1,240, 1,670 and 2,070 when
// found; 0 for a class not shown.
std::array<int, 8> AltezzeSpoglio(const ConteggioSpoglio& conteggi, int64_t righe, bool finale);
inline constexpr int BaseSpoglio = 5280;
inline constexpr int CentoSpoglio = 2080;

// "Inser.": a new draw from the listed system's forecast, min(6, its size) numbers, the fixed
// numbers first when `conCapogiochi`; never a bonus. Returns how many were drawn.
int EstrazioneDalPronostico(MarcheNumeri& estratti, const std::array<int32_t, 91>& pronostico,
                            int32_t NumeroMassimo, bool conCapogiochi, Casuale& casuale);

} // namespace numelio
