/*
 * Looks up the texts of two dashboard counters from the guarantee and the orthogonal mode, without
 * changing the state.
 */
#include "forecast/Cruscotto.h"

#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

namespace numelio {

namespace {

// Guarantee and count of numbers of the orthogonal modes 1 to 14.
constexpr int GaranziaOrtogonale[15] = {0, 5, 4, 3, 2, 4, 3, 2, 1, 3, 2, 1, 2, 1, 1};
constexpr int NumeriOrtogonale[15] = {6, 5, 4, 3, 2, 5, 5, 5, 5, 4, 4, 4, 3, 3, 2};

// Both tables are read only behind this check, so their entry 0 is never used and no index passes
// the end.
bool ModoValido(int32_t m) {
    return m >= 1 && m <= 14;
}

} // namespace

std::string TestoGaranzia(const StatoProgramma& stato) {
    if (stato.GaranziaSistema >= 1 && stato.GaranziaSistema <= 19)
        return Str(stato.GaranziaSistema);
    if (ModoValido(stato.ModoOrtogonale)) return Str(GaranziaOrtogonale[stato.ModoOrtogonale]);
    // Exactly 20 is not above 20, so without an orthogonal mode it gives "6".
    return stato.GaranziaSistema > 20 ? "0" : "6";
}

std::string TestoSu(const StatoProgramma& stato) {
    return ModoValido(stato.ModoOrtogonale) ? TestoIntero(NumeriOrtogonale[stato.ModoOrtogonale])
                                            : "6";
}

} // namespace numelio
