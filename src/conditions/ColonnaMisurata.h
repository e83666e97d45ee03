#pragma once
// One column measured once for every condition that reads a single value off it: the measures
// of common/MisureColonna.h, its parity pattern, and the figures outside the column that some
// kinds read (the sums of the numbers' delays, the numbers among the last winning columns, the
// neighbours in the forecast). Each kind's measure (`misura` in conditions/TipiCondizione.h)
// reads one value from it, and conditions/ValutazioneSlot.h looks that value up in the kind's
// table. The condition report of a drawn column and the tests of a drawn column against links
// and point boards measure through it; the development engine measures its columns its own
// faster way and is held to the same values by the tests.

#include "common/MisureColonna.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>

namespace numelio {

struct ColonnaMisurata {
    std::array<uint8_t, 6> numeri{}; // ascending
    MisureColonna misure;
    unsigned parita = 0;     // SchemaParita of the numbers
    VicinePronostico vicine; // windows of numbers next to each other in the forecast
    int32_t SommaRitardi = 0; // RitardoAttuale over the six numbers ("Somma Ritardi")
    int32_t SommaAmbata = 0;  // RitardoAmbata over the six numbers ("Ritardo Somma Ambata")
    int32_t UltimeUscite = 0;       // numbers among the last winning columns (count code 46)
    int32_t UltimeUsciteVicine = 0; // numbers next to one of them (code 47)
    // The tables of the parity patterns and sequences; never null once measured.
    const TabelleCondizioni* condizioni = nullptr;
};

// `numeri` ascending, each 1 to 90; `NumeriPronostico` marks the forecast (above 0 played or
// fixed) of the numbers 1 to NumeroMassimo. The tables must outlive the result.
ColonnaMisurata MisuraColonna(const std::array<uint8_t, 6>& numeri, const TabelleCondizioni& t,
                              const std::array<int32_t, 91>& RitardoAttuale,
                              const std::array<int32_t, 91>& RitardoAmbata,
                              const std::array<int32_t, 91>& NumeriPronostico,
                              int32_t NumeroMassimo);

} // namespace numelio
