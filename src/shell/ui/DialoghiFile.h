#pragma once
// The file and printer dialogs every window uses. The open dialog accepts only an existing
// file; the save dialog asks before it overwrites one. A cancelled dialog gives the empty text.

#include <QString>

class QWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;

enum class ModoDialogo { Salva = 0, Apri = 1 };

// The filter of a dialog from the old pair of a description and patterns separated by ";"
// ("File testo (*.txt)", "*.txt").
QString FiltroDialogo(const QString& descrizione, const QString& modelli);

// The general dialog: the chosen path, also left in FileScelto (empty on cancel). A mode other
// than 1 is the save dialog.
QString ScegliFile(QWidget* owner, StatoProgramma& stato, int modo, const QString& titolo,
                   const QString& nome, const QString& filtro, const QString& cartella,
                   const QString& estensione = {});
// The same, under the name the filter-column windows use.
QString ScegliFileFiltro(QWidget* owner, StatoProgramma& stato, int modo, const QString& titolo,
                         const QString& nome, const QString& filtro, const QString& cartella,
                         const QString& estensione = {});
// The dialog without FileScelto: the path only.
QString ScegliPercorso(QWidget* owner, int modo, const QString& titolo, const QString& nome,
                       const QString& filtro, const QString& cartella,
                       const QString& estensione = {});

// The background picture: records the chosen path in vosk/foto.txt; returns it.
QString ScegliSfondo(QWidget* owner, const CartellaProgramma& cartella);

// The printer set-up; nothing chosen there is kept.
void ImpostaStampante(QWidget* owner);

} // namespace numelio
