#pragma once
// How a column development comes about. With a guarantee, a coverage of 100 % and nothing in
// force, the ready-made reduced system of the forecast is taken as it stands when a table
// serves it (AdottaRidottoPronto). Otherwise, with a guarantee or an orthogonal mode, the
// columns of a built-in table that fits the forecast go through the conditions first
// (PreparaRidotto.h, SviluppoRidotto.h): when every one passes the table is the system; when
// some fail the engine develops the forecast after the ones kept; without a table it develops
// from scratch. LavoriStandard runs these steps.

#include "reduced/ApriRidProgramma.h"
#include "reduced/EtichetteRidotto.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

// The code of the ready-made system of the forecast: "R6N" and the played numbers as two
// digits, "F" and the fixed ones, "G" and the guarantee, "6" ("R6N08F1G46"); "R0N00F0G00V00"
// when the forecast has no such system.
std::string CodiceRidottoPronto(int giocati, int fissi, int32_t GaranziaSistema);

// Whether the ready-made system may stand for the development: a guarantee, a coverage of
// 100 %, and no condition (any slot) and no AND/OR board in force.
bool RidottoProntoPossibile(const StatoProgramma& stato);

struct RidottoPronto {
    bool adottato = false;  // a table serves the forecast: its columns are the system
    bool manomesso = false; // its table cannot become columns of the forecast
    std::string NomeRidotto;
    int32_t NumeriFissiRidotto = 0;
    std::vector<ColonnaSei> colonne;
    // What the system stands for: the forecast's C(p + f, 6) columns examined, the C(p, 6 - f)
    // that hold its f fixed numbers conditioned.
    int64_t esaminate = 0, condizionate = 0;
};

// Looks the forecast's ready-made system up, when it may apply. Reads the state only.
RidottoPronto AdottaRidottoPronto(const StatoProgramma& stato, const AmbienteRidotti& ambiente);

} // namespace numelio
