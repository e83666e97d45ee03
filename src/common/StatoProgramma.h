#pragma once
// The program-wide state: every variable that the windows, the engines and the files share,
// under its own name. The application owns one instance and hands it to whoever needs it; a
// test builds a fresh one.
//
// The variables are grouped by subsystem, one part each, and the state is all the parts at
// once: the forecast and the column store; the conditions; the filter columns and boards; the
// run state of a development; the current system; the development options; the cost and
// printing; the archive and the draws in play; and the variables that carry values from one
// window to the next. Every variable keeps its name (stato.NumeroMassimo), and code that needs
// only one part can include only that part and take it.

#include "common/StatoArchivio.h"
#include "common/StatoCalcolo.h"
#include "common/StatoCondizioni.h"
#include "common/StatoFiltri.h"
#include "common/StatoOpzioni.h"
#include "common/StatoPronostico.h"
#include "common/StatoScambio.h"
#include "common/StatoSistema.h"
#include "common/StatoStampa.h"

namespace numelio {

struct StatoProgramma : StatoPronostico,
                        StatoCondizioni,
                        StatoFiltri,
                        StatoCalcolo,
                        StatoSistema,
                        StatoOpzioni,
                        StatoStampa,
                        StatoArchivio,
                        StatoScambio {
    StatoProgramma();
    StatoProgramma(const StatoProgramma&) = delete;
    StatoProgramma& operator=(const StatoProgramma&) = delete;
};

// The development options a run goes by: the saved ones, or, for a run whose tally a window
// asked for (DistribuzioneRichiesta), the tally alone without the statistics window (2).
inline int32_t OpzioniDelCalcolo(const StatoProgramma& s) {
    return s.DistribuzioneRichiesta ? 2 : s.OpzioniSviluppo;
}

// The start values the main window's load step gives the shared tables, before any window
// reads them: the game's highest number, coverage and shares, the "no limit" of the equal-score
// tables, integral development, the empty filter tables and boards, the board letters, the
// parity table, the level names, the default patterns and the binomial table. The column store
// is allocated separately (PreparaMemoriaColonne), since its size depends on the machine.
void ImpostaValoriIniziali(StatoProgramma& stato);

} // namespace numelio
