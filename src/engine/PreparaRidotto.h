#pragma once
// The built-in tables that fit a development. With a guarantee or an orthogonal mode the
// development first takes the columns of the forecast's built-in system through the conditions
// in force (SviluppoRidotto.h), and the engine then develops after the ones that passed.
// `PreparaRidotto` names the system codes of the forecast, looks them up and turns what it
// finds into columns of the forecast's numbers, the candidates:
//   - a guarantee g: the reduced system "R6N" p "F" f "G" g "6";
//   - the orthogonal modes 5 to 14: the orthogonal system "O6N" p "F" f "G" g k of the mode;
//   - the modes 1 to 4 (g = k): the orthogonal system, then the reduced one of guarantee g + 1
//     (at most 5), then random columns of the forecast up to a fifth of its columns (at most
//     20,000 candidates in all), drawn from a fixed seed so that a forecast always gets the same.
// A forecast that no table can fit (fewer than seven numbers in play, or no fewer fixed numbers
// than the guarantee) has its own single column, once.

#include "reduced/ApriRidProgramma.h"
#include "reduced/EtichetteRidotto.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

// The label of an orthogonal mode, "Gar.4  con 5 Numeri" (two blanks before "con"); empty for a
// mode outside 1 to 14.
std::string EtichettaOrtogonale(int32_t ModoOrtogonale);

// The title and the guarantee g and count k of an orthogonal mode (ImpostaOrtogonale): the
// title "Ortogonale " + label + " L.6"; g and k 0 outside the modes.
struct ModoOrtogonaleImpostato {
    int garanzia = 0, estratti = 0;
    std::string TipoSistema;
};
ModoOrtogonaleImpostato ImpostaOrtogonale(int32_t ModoOrtogonale);

// The ten-character codes of a forecast of `giocati` played and `fissi` fixed numbers:
// "R6N08F1G46" (reduced, guarantee g if 6) and "O6N12F0G45" (orthogonal, g if k).
std::string CodiceRidottoDi(int giocati, int fissi, int garanzia);
std::string CodiceOrtogonaleDi(int giocati, int fissi, int garanzia, int estratti);
// Whether a table can fit the forecast: at least seven numbers in play and fewer fixed numbers
// than the guarantee.
bool RidottoAdatto(int giocati, int fissi, int garanzia);

struct IngressoRidotto {
    int32_t NumeroMassimo = 49;
    std::array<int32_t, 91> NumeriPronostico{};
    int32_t GaranziaSistema = 0;
    int32_t ModoOrtogonale = 0;
    AmbienteRidotti ambiente;
};

struct CandidatiRidotto {
    // Whether a table was prepared: the candidates go through the conditions. Without one (a
    // guarantee whose code no table serves, an orthogonal mode with no table and no random
    // column) the development starts from scratch.
    bool preparati = false;
    std::vector<ColonnaSei> colonne;
    // A table that cannot become columns of the forecast: "Ridotto manomesso:" is to be shown
    // once for NomeRidotto, and the development ends as after a stop.
    bool manomesso = false;
    std::string NomeRidotto;        // the last code looked up, as the lookup left it
    int32_t NumeriFissiRidotto = 0; // the forecast's fixed numbers
    int32_t CodiceScambio = 0;      // the columns of the reduced table of the modes 1 to 4
    // The orthogonal mode's title, in the modes 1 to 14.
    std::optional<std::string> TipoSistema;
};

CandidatiRidotto PreparaRidotto(const IngressoRidotto& ingresso);

// The columns of the random top-up of the modes 1 to 4: `quante` columns of six forecast numbers
// (played or fixed), each drawn number by number from the seed -1 and sorted.
std::vector<ColonnaSei> ColonneCasuali(const std::array<int32_t, 91>& NumeriPronostico,
                                       int32_t NumeroMassimo, int64_t quante);

inline constexpr int64_t MassimoCandidati = 20000;

} // namespace numelio
