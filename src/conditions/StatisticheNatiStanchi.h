#pragma once
// The statistics behind "Nati stanchi" (conditions/NatiStanchi.h): for every value 0 to 6 of
// the 37 measures, how it fell over the draws in play (appearances, mean interval, delay,
// longest closed absence, cycle: the one statistics service of the draws in play,
// archive/StatisticheUscite.h), how many developed columns took it (D, the count part of the
// development's tally), a key that sets the two against each other, and the order in which
// the window lists the values.
//
// The key of a value with U appearances is 5 x D / U; a value the draws never took has 10 x D
// (5 x D, doubled); a key of exactly 0 becomes 0.0000001 (doubled as well when U is 0). A
// value is listed when D is above 0 and its key above 0.001.
//
// The order. A threshold starts at the larger of the highest key (rounded to a whole number)
// and the number of listable values, and walks down: by 10 while it stands above 100, by
// 0.001 below, until it would fall under 0.001. At each step the values whose key stands above
// it and that are not listed yet are listed, in measure order and by value within a measure.
// So the list runs from the highest key down in bands, 10 wide above 100 and 0.001 wide below,
// ordered by measure inside a band. The band of every value is computed directly from its key
// (the threshold held in exact thousandths), so the walk never has to be taken step by step,
// however high the top key stands, and every listable value is listed.

#include "archive/RigaVincente.h"
#include "archive/StatisticheUscite.h"
#include "common/DistribSistema.h"
#include "common/TabelleCondizioni.h"
#include "conditions/NatiStanchi.h"
#include "conditions/StatisticheValori.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace numelio {

// By index in MisureNatiStanchi, then by value 0 to 6.
using StatisticheArchivioNatiStanchi =
    std::array<std::array<MisureUscite, 7>, NumeroMisureNatiStanchi>;

// One pass over the first `inGioco` draws, oldest first, each measured once for all 37
// measures. `NumeriPronostico` gives the forecast's numbers (above 0) for the neighbours in
// the forecast, `t` the numbers of the last winning columns compared. The delays count down
// from the draws taken (never more than `inGioco`): a line the reader skipped as damaged is no
// draw.
StatisticheArchivioNatiStanchi ContaMisureArchivio(std::span<const Estrazione> estrazioni,
                                                   int64_t inGioco, const TabelleCondizioni& t,
                                                   const std::array<int32_t, 91>& NumeriPronostico,
                                                   int32_t NumeroMassimo);

// The key of a value taken by `sistema` developed columns and `usciti` draws.
double Punteggio(int64_t sistema, int64_t usciti);

struct ValoreNatiStanchi {
    int numero = 0; // the measure
    int valore = 0;
    int64_t sistema = 0; // D
    MisureUscite archivio;
    double punteggio = 0;
    int64_t rango = 0; // 1 up in the listed order; 0 for a value not listed
};

// Every value of every measure, in measure and value order, with its key.
std::vector<ValoreNatiStanchi> CalcolaPunteggi(const StatisticheArchivioNatiStanchi& archivio,
                                               const DistribSistema& distribuzione);

bool Elencabile(const ValoreNatiStanchi& v);

// The listable values in the listed order, each with its rank.
std::vector<ValoreNatiStanchi> OrdinaValori(const std::vector<ValoreNatiStanchi>& valori);

// The band of a key under a threshold that starts at `inizio` thousandths: the step (1 up) at
// which the key first stands above the threshold; 0 when it never does.
int64_t FasciaDelPunteggio(double punteggio, int64_t inizio);

// The window's grid: its headings and the cells of a listed value.
inline constexpr const char* TitoloNatiStanchi =
    "Nati stanchi:     (Seleziona le condizioni da togliere)";
inline constexpr int ColonneNatiStanchi = 10;
extern const std::array<const char*, ColonneNatiStanchi> IntestazioniNatiStanchi;
struct RigaNatiStanchi {
    std::array<std::string, ColonneNatiStanchi> celle;
    ColoreCiclo colore = ColoreCiclo::Normale; // of the cycle's cell
};
RigaNatiStanchi TestiNatiStanchi(const ValoreNatiStanchi& v);

} // namespace numelio
