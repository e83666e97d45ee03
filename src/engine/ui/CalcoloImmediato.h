#pragma once
// The immediate recalculation of one window: its launcher code (FinestraCalcolo), its progress
// bar and count label, and the grid it disables while its development runs. The window calls
// Cambiato() after each change and Ferma() from its "OK" and "Annulla"; closing the window
// while its run lasts stops the run and is refused once, the second close is accepted.
//
// A window whose settings reach the tables only by a commit of its own (the filter columns)
// gives a step before each run, which commits and may refuse the run (the loop then ends), and
// a step after it, which puts back what the step before changed for the run alone.

#include <QObject>
#include <QPointer>
#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

namespace numelio {

class ControlloreCalcolo;
struct StatoProgramma;

class CalcoloImmediato : public QObject {
    Q_OBJECT
public:
    struct Impostazioni {
        int codice = 0;                // FinestraCalcolo of the window
        QProgressBar* barra = nullptr; // PictCalcolo
        QLabel* segno = nullptr;       // LabSegno
        std::function<void(bool)> abilitaGriglia;
        bool blocca = false; // lock the main commands as the forecast window does
        std::function<bool()> prima; // false: no run, the loop ends
        std::function<void()> dopo;
    };

    CalcoloImmediato(ControlloreCalcolo& controllore, QWidget* finestra, Impostazioni impostazioni);
    ~CalcoloImmediato() override;

    // A setting of the window changed: re-develop when immediate recalculation is on.
    void Cambiato();
    // "OK" or "Annulla": the loop ends after the run in progress, which is stopped.
    void Ferma();
    bool InCorso() const;

    const Impostazioni& Dati() const { return dati_; }

    // Called by the controller around each run: Prepara() first (false: no run), then
    // PrimaDelCalcolo() and, once the run has ended, DopoIlCalcolo().
    bool Prepara();
    void PrimaDelCalcolo();
    void DopoIlCalcolo();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // The window may outlive the controller at the program's end.
    QPointer<ControlloreCalcolo> controllore_;
    StatoProgramma& stato_;
    QPointer<QWidget> finestra_;
    Impostazioni dati_;
    bool chiusuraRifiutata_ = false;
};

} // namespace numelio
