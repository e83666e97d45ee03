#pragma once
// The game and the forecast, the column store and the counts of the current system. Tables
// indexed by number run 0 to 90.

#include "common/Combinazioni.h"
#include "common/DistribSistema.h"
#include "common/MemoriaColonne.h"

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

using TabellaRisultatiVincite = std::array<std::array<std::string, 8>, 101>;
using TabellaRisultatiGrafico = std::array<std::array<std::string, 7>, 4>;

struct StatoPronostico {
    int32_t NumeroMassimo = 0;
    std::array<int32_t, 91> NumeriPronostico{}; // 0 free, 1 played, 2 fixed
    int32_t NumeriFissi = 0;                    // at most 4
    int32_t NumeriFissiRidotto = 0;             // the fixed numbers a reduced system is built on
    std::array<uint8_t, 91> NumeroPari{};
    std::array<int32_t, 7> ColonnaCorrente{}; // entries 1..6, entry 0 holds 0

    // The column store and the counts of the current system.
    int32_t CapacitaColonne = 0;
    MemoriaColonne Memoria; // the old program's MemoriaColonne
    int64_t ColonneInMemoria = 0;
    int64_t ColonneTotali = 0;
    int64_t ColonneCondizionate = 0;
    int64_t ColonneFinali = 0;
    TabellaNumeri ColonneIntegrali{};
    int64_t ColonneNonRidotte = 0; // before the reduction to a guarantee
    // The kept results of the analysis windows for the current system, shown again at once
    // while it stays the same; AzzeraRisultatiSistema empties all three whenever the columns
    // or the forecast change.
    // Per number, how many columns of the current system hold it; all 0 until the distribution
    // chart counts the system.
    std::array<int32_t, 91> RisultatiSegni{};
    // The finished win distribution table: cell (1, 0) holds its row count R (headings
    // included) in digits, every other cell (r, c), r = 1 to R - 1, the text of table row r;
    // an empty cell (1, 0) means no table.
    TabellaRisultatiVincite RisultatiVincite{};
    // The win graph: for k = 0 to 6 points, (0, k) the share as shown, (1, k) and (2, k) the
    // bar's top and height in millimetres; all empty when there is no result.
    TabellaRisultatiGrafico RisultatiGrafico{};
    // How many columns of the developed system take each value of each condition measure,
    // filled while a development stores its columns with the statistics option on; zero at
    // start and emptied by AzzeraRisultatiCondizioni.
    numelio::DistribSistema DistribSistema{};
};

// The numbers of the forecast (1 to NumeroMassimo) by their mark: in play (played or fixed),
// played, fixed.
struct ContoPronostico {
    int32_t InGioco = 0;
    int32_t Giocati = 0;
    int32_t Fissi = 0;
};
ContoPronostico ContaNumeriPronostico(const std::array<int32_t, 91>& NumeriPronostico,
                                      int32_t NumeroMassimo);
ContoPronostico ContaNumeriPronostico(const StatoPronostico& pronostico);

// Empties the kept results of the current system (RisultatiSegni, RisultatiVincite,
// RisultatiGrafico): whoever replaces or changes its columns or its forecast calls it.
void AzzeraRisultatiSistema(StatoPronostico& pronostico);

// Whether the forecast has the six numbers in play that a development needs at the least.
bool SeiNumeriInGioco(const StatoPronostico& pronostico);

} // namespace numelio
