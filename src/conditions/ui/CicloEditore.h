#pragma once
// What every condition editor window does alike around its live development ("Calcolo
// Immediato:"): its progress frame; at its opening, whether the development runs live, what its
// count label reads and whether the statistics open by themselves, and the live loop itself; at
// its closing, the refusal of a close asked while a live run lasts (the run is stopped and a
// later close goes through).

#include <QString>
#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QWidget;

namespace numelio {

struct StatoProgramma;
class CalcoloImmediato;
class ControlloreCalcolo;

// The progress frame "FramSviluppo" with its bar "PictCalcolo" and its count "LabSegno", hidden.
struct ProgressoEditore {
    QGroupBox* frame = nullptr;
    QProgressBar* barra = nullptr;
    QLabel* segno = nullptr;
};
ProgressoEditore CreaProgresso(QWidget* finestra);

struct AvvioEditore {
    bool immediato = false;   // the live development runs from this window
    bool statistiche = false; // the statistics open with the window
    QString segno;            // the count label: "Sistema" or "Previsioni" and the count
};

// `immediato`: what the editor itself allows (on with "Calcolo Immediato:", and mostly off in
// an orthogonal mode). A window that counts the forecast columns in calculation mode 2
// (`previsioni`) has no live development there while a rework, a guarantee or a column
// difference is set, and then does not open its statistics by itself either.
AvvioEditore AvvioDellEditore(const StatoProgramma& stato, bool immediato, bool previsioni);

// The live loop of a window (FinestraCalcolo `codice`) on its progress frame: `abilita` runs
// before (false) and after (true) each run, `finito` when a development has ended.
CalcoloImmediato* CreaCalcolo(QWidget* finestra, ControlloreCalcolo& controllore, int codice,
                              const ProgressoEditore& progresso, std::function<void(bool)> abilita,
                              std::function<void()> finito);

// Deletes a window's children (its views, their models, the live loop) before the window's own
// members go: the models read the editor the window owns, so the destructor of an editor
// window calls this first.
void SmontaFigli(QWidget* finestra);

// The first steps of a close: false (the close refused) while a live run lasts, which is asked
// to stop; otherwise the live loop is told to end and the window's position is stored.
bool ChiusuraConsentita(QWidget* finestra, StatoProgramma& stato, CalcoloImmediato* calcolo,
                        int coordinate);

} // namespace numelio
