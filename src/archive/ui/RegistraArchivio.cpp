// The draw archive's windows and routines in the main window's registry: the start-up's choice
// of the country archive and its delay tables, the recounts the menus run after the archive
// windows, and the windows of the Archivio menu.

#include "archive/Ritardi.h"
#include "archive/ui/ComandiArchivio.h"
#include "common/NomiFinestre.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"

namespace numelio {

namespace {

using Apertura = void (*)(QWidget*, ContestoArchivio);
using Routine = void (*)(StatoProgramma&, const CartellaProgramma&);

ApriFinestra Finestra(Apertura apri) {
    return [apri](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
        apri(&z, ContestoArchivio{s, c, z.Avvisi()});
    };
}

ApriFinestra Calcolo(Routine r) {
    return [r](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio&) { r(s, c); };
}

} // namespace

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ArchivioCambia, Finestra(SceltaArchivioAllAvvio));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ArchivioF, Calcolo(ArchivioF));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::AmbataC, Calcolo(AmbataC));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::AmboSx, Calcolo(AmboSx));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::RitardiVari, Calcolo(RitardiVari));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ContaEstrazioni, Calcolo(ContaEstrazioni));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CalcolaRitardi, Calcolo(CalcolaRitardi));
// "Backup Archivio" and "Ripristina Archivio" open the same window; the menu says which by
// TestoScambio ("DuplicaArchivio" for the backup).
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CopiaArchivio, Finestra(ApriCopiaArchivio));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ColonneUsciteTutte, Finestra(ApriTuttoArchivio));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Ricerca, Finestra(ApriRicerca));
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ColonneUscite, Finestra(ApriEditorArchivio));
// The update merges its download on the program's runner of long work.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Collegamento,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              ApriCollegamento(&z, ContestoArchivio{s, c, z.Avvisi()}, z.Lavori());
                          });
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CollegamentoAgg, Finestra(ApriCollegamentoAgg));

} // namespace numelio
