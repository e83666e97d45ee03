#pragma once
// What the main window calls to reach the draw archive: the two start-up steps (the choice of
// the country archive, then the count and the delay tables) and the commands of the Archivio
// menu. Each command opens its window modally over the parent and, where the archive may have
// changed, recounts the draws in play and their current delays afterwards.

#include "archive/ui/ContestoArchivio.h"

#include <QWidget>

namespace numelio {

class EsecutoreLavori;

// Start-up: the country choice, then ArchivioF, AmbataC, AmboSx and RitardiVari.
void SceltaArchivioAllAvvio(QWidget* parent, ContestoArchivio contesto);
void TabelleRitardiAllAvvio(ContestoArchivio contesto);

// Archivio menu.
void ApriBackupArchivio(QWidget* parent, ContestoArchivio contesto);     // "Backup Archivio"
void ApriRipristinoArchivio(QWidget* parent, ContestoArchivio contesto); // "Ripristina Archivio"
// Either of the two, as TestoScambio says.
void ApriCopiaArchivio(QWidget* parent, ContestoArchivio contesto);
void ApriTuttoArchivio(QWidget* parent, ContestoArchivio contesto); // "Visualizza tutto l'archivio"
void ApriRicerca(QWidget* parent, ContestoArchivio contesto);       // "Impostazioni di Ricerca"
void ApriEditorArchivio(QWidget* parent, ContestoArchivio contesto); // "Aggiornamento archivio"
void ApriCollegamento(QWidget* parent, ContestoArchivio contesto,
                      EsecutoreLavori& lavori); // "Aggiornamento tramite Internet"
void ApriCollegamentoAgg(QWidget* parent, ContestoArchivio contesto); // the program update check

} // namespace numelio
