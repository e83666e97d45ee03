#pragma once
// The limits on equal scores ("Somma punti uguali:"): for each points value k (0 to 6) the
// least and the greatest number of filter columns that may give a developed column exactly k
// points, and the same for each consecutive value. The tables keep 11111 for a maximum without
// limit (PuntiUgualiMax, ConsecUgualiMax); the window shows it, and takes it, as 0.
//
// A minimum is checked on "OK" against the filter columns that accept its value at all (their
// code for it is not 0: no more can score it) and against its maximum: a minimum above 0 needs
// a maximum at least as large, since a minimum alone would do nothing (the development tests
// the limits only once some maximum is set).

#include <array>
#include <cstdint>

namespace numelio {

struct StatoFiltri;
class Messaggi;

inline constexpr int32_t SenzaLimite = 11111;

struct ColonneAmmesse {
    std::array<int32_t, 7> punti{};
    std::array<int32_t, 7> consecutivi{};
};
ColonneAmmesse ContaColonneAmmesse(const StatoFiltri& filtri);

// A table's maximum as the window shows it, and back.
inline int32_t MassimoMostrato(int32_t massimo) {
    return massimo == SenzaLimite ? 0 : massimo;
}
inline int32_t MassimoDellaTabella(int32_t mostrato) {
    return mostrato == 0 ? SenzaLimite : mostrato;
}

// The first value whose minimum fails (0 to 6 the points values, 7 to 13 the consecutive
// ones; the points first), -1 when none does.
int VerificaLimitiUguali(const StatoFiltri& filtri, const ColonneAmmesse& ammesse);

// "Errore:", the minimum above what is possible.
void AvvisoMinimoSuperiore(Messaggi& messaggi);

} // namespace numelio
