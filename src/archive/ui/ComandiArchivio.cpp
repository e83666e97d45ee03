/*
 * Runs the archive commands, nearly all by building a dialog on the stack and holding the caller
 * in exec() until it closes. The context is passed by value but holds references, so what a window
 * changes in the state is seen by the whole program. The copy window serves both backup and
 * restore, and TestoScambio tells it which.
 */
#include "archive/ui/ComandiArchivio.h"

#include "archive/Ritardi.h"
#include "archive/ui/ArchivioCambia.h"
#include "archive/ui/Collegamento.h"
#include "archive/ui/CollegamentoAgg.h"
#include "archive/ui/ColonneUscite.h"
#include "archive/ui/ColonneUsciteTutte.h"
#include "archive/ui/CopiaArchivio.h"
#include "archive/ui/Ricerca.h"

namespace numelio {

void SceltaArchivioAllAvvio(QWidget* parent, ContestoArchivio contesto) {
    // The reporter is set before the window opens, so that bad lines met from then on reach the
    // message form.
    SegnalaRigheNonValide(contesto.messaggi);
    ArchivioCambia finestra(contesto, parent);
    finestra.exec();
}

void TabelleRitardiAllAvvio(ContestoArchivio contesto) {
    CalcolaTabelleRitardi(contesto.stato, contesto.cartella);
}

void ApriBackupArchivio(QWidget* parent, ContestoArchivio contesto) {
    // This must precede the construction, since the window's constructor already reads the mode
    // for its title and file list.
    contesto.stato.TestoScambio = "DuplicaArchivio";
    CopiaArchivio finestra(contesto, parent);
    finestra.exec();
    contesto.stato.TestoScambio.clear();
}

void ApriRipristinoArchivio(QWidget* parent, ContestoArchivio contesto) {
    // A text left over from elsewhere could otherwise open the window in backup mode.
    contesto.stato.TestoScambio.clear();
    CopiaArchivio finestra(contesto, parent);
    finestra.exec();
    contesto.stato.TestoScambio.clear();
}

void ApriCopiaArchivio(QWidget* parent, ContestoArchivio contesto) {
    // The caller must have set TestoScambio beforehand.
    CopiaArchivio finestra(contesto, parent);
    finestra.exec();
    contesto.stato.TestoScambio.clear();
}

void ApriTuttoArchivio(QWidget* parent, ContestoArchivio contesto) {
    ColonneUsciteTutte finestra(contesto, parent);
    finestra.exec();
}

void ApriRicerca(QWidget* parent, ContestoArchivio contesto) {
    Ricerca finestra(contesto, parent);
    finestra.exec();
}

void ApriEditorArchivio(QWidget* parent, ContestoArchivio contesto) {
    ColonneUscite finestra(contesto, parent);
    finestra.exec();
}

void ApriCollegamento(QWidget* parent, ContestoArchivio contesto, EsecutoreLavori& lavori) {
    Collegamento finestra(contesto, lavori, parent);
    // The window can be built and still not be ready, and then it is never shown.
    if (finestra.Pronto()) finestra.exec();
}

void ApriCollegamentoAgg(QWidget* parent, ContestoArchivio contesto) {
    CollegamentoAgg finestra(contesto, parent);
    finestra.exec();
}

} // namespace numelio
