#pragma once
// The statistics of a value-set measure: for every value, how often the measure took it over
// the draws in play (appearances, mean interval, current delay, longest ended absence, the
// cycle = delay / mean interval, the share of the draws) and how many developed columns take
// it. The texts follow the statistics grids of the program: counts with one leading blank,
// the others with two decimals (Italian separator), cycle and share cut to four characters;
// a cycle of 1 or more is orange, of 2 or more red, judged on the text as shown.

#include "archive/RigaVincente.h"
#include "common/EsportazioneExcel.h"
#include "common/EsportazioneTesto.h"
#include "conditions/EditoreValori.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

struct StatisticaValore {
    int64_t usciti = 0;
    int64_t ritardo = 0;
    int64_t ritardoMassimo = 0;
    double frequenza = 0;   // mean interval, four decimals
    double ciclo = 0;       // four decimals
    double percentuale = 0; // four decimals
};

enum class ColoreCiclo { Normale, Arancio, Rosso };

struct TestiStatistica {
    std::string usciti, frequenza, ritardo, ritardoMassimo, ciclo, percentuale;
    ColoreCiclo colore = ColoreCiclo::Normale;
};

// One pass over the first `inGioco` draws (oldest first) for sub-condition k, with the
// profile's measure, counted by the statistics of the draws in play (archive/
// StatisticheUscite.h); one entry per value 0 to valoreMassimo. The draws whose measure lies
// above the table (a delay sum above 280) count in `oltre`, as if they were one value of their
// own, and under no value of the table.
std::vector<StatisticaValore> CalcolaStatisticheArchivio(const StatoProgramma& stato,
                                                         const ProfiloValori& profilo, int k,
                                                         const std::vector<Estrazione>& estrazioni,
                                                         int64_t inGioco,
                                                         StatisticaValore* oltre = nullptr);

TestiStatistica TestiDi(const StatisticaValore& s);

// Two decimals with the Italian separator, no grouping; and cut to four characters.
std::string DueDecimali(double x);
std::string QuattroCaratteri(const std::string& testo);
ColoreCiclo ColoreDelCiclo(const std::string& testo);
std::string TestoConteggio(int64_t n);

// The text file of a statistics table: the version line, two empty lines, then one line per
// row of eight cell texts (the headings first), each left-aligned in its fixed field (16, five
// of 15, two of 10 characters).
ProfiloTesto ProfiloTestoValori();
ProfiloTesto ProfiloTestoValori(const std::string& primaRiga);

// The version text of the exports' first line and of the printout's title, followed, in the
// windows whose exports name the user, by a label and IntestazioneNome.
std::string VersioneIntestata(const ProfiloValori& profilo, const std::string& IntestazioneNome);
// The text file of a window's table: "ZUV-Pavilorn", its blanks, "Versione: " and the above.
ProfiloTesto ProfiloTestoValori(const ProfiloValori& profilo, const std::string& IntestazioneNome);
// The workbook of a window's table: its body rows and the rows its formats reach.
ProfiloFoglio ProfiloFoglioValori(const ProfiloValori& profilo);

// How many columns of the developed system take each value of the measure of sub-condition k,
// as the development counted them into the distribution counters (all 0 when it did not).
std::vector<int64_t> DistribuzioneSistema(const StatoProgramma& stato, const ProfiloValori& profilo,
                                          int k);

} // namespace numelio
