#pragma once
// The six statistics tables of the numbers and what differs between them, described once as
// data: the computation each table runs, and the three outputs of its grid, the text file
// (title block, the columns written and their widths), the workbook (the columns copied, the
// body rows, the last formatted row, the column width) and the printed listing (titles, header
// lines, the row's layout and places, page breaks). The outputs copy the grid's texts in the
// order shown; only their titles follow what the user chose in the window.

#include "common/EsportazioneExcel.h"
#include "common/EsportazioneTesto.h"
#include "print/ListatoStampa.h"
#include "statistics/StatisticheNumeri.h"

#include <string>

namespace numelio {

enum class StatisticaNumeri {
    Ritardi,   // StatisticheS: the delays of the last 300 draws
    Cicli,     // StatAnalisi3: hot and cold numbers over cycles
    Frequenze, // StatAnalisi4: the 49 numbers
    Bonus,     // StatAnalisi5: the two bonus columns
    Ambi,      // StatAmbi: pairs
    Terni,     // StataaTerni: the triples of a number
};

// What the window's own controls hold.
struct SceltaStatistica {
    int lunghezzaCiclo = 8; // the cycle length (Cicli)
    bool freddi = false;    // the cold view (Cicli)
    bool superzahl = false; // the second bonus column (Bonus)
    int numeroScelto = 0;   // the number chosen (Ambi: 0 for all pairs; Terni)
};

TabellaStatistica CalcolaStatisticaNumeri(StatisticaNumeri tipo, EstrazioniStatistica estrazioni,
                                          int64_t N, int NumeroMassimo,
                                          const SceltaStatistica& scelta);

// The first line of the text files and the header line of the listings.
std::string RigaVersioneStatistiche();

ProfiloTesto ProfiloTestoStatistica(StatisticaNumeri tipo, const SceltaStatistica& scelta);
ProfiloFoglio ProfiloFoglioStatistica(StatisticaNumeri tipo);
ProfiloListato ProfiloStampaStatistica(StatisticaNumeri tipo, const SceltaStatistica& scelta);

} // namespace numelio
