#pragma once
// Runs developments on the program's runner of long work (shell/ui/EsecutoreLavori.h), one at a
// time, and drives the immediate recalculation of the windows that re-develop the system after
// each change ("Calcolo Immediato:"). Each such window owns a CalcoloImmediato that names its
// launcher code and its progress widgets; a change asks the controller for a run. A change
// during a run stops it and the newest request wins: the run starts again for the window that
// asked last.
//
// The driver reads and writes the state only in its steps on the window thread, which the
// runner serves; a development that fails is reported through the message form and leaves the
// commands unlocked, as a stopped run does.

#include "engine/SviluppaSistema.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class SchermoFinestre;
class CalcoloImmediato;
class ZUVNumelio;
class EsecutoreLavori;

class ControlloreCalcolo : public QObject {
    Q_OBJECT
public:
    ControlloreCalcolo(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                       EsecutoreLavori& lavori, QObject* parent = nullptr);
    ~ControlloreCalcolo() override;

    // The main window's controller, made on first use.
    static ControlloreCalcolo& Di(ZUVNumelio& principale);

    SchermoFinestre& Schermo() const { return *schermo_; }
    StatoProgramma& Stato() const { return stato_; }

    // One development (the driver) on a worker thread; `fine` runs on the window thread when it
    // has ended. False, and nothing starts, while a development runs.
    bool Sviluppa(std::function<void(EsitoCalcolo)> fine = {});
    bool InCorso() const;

    // A window asks for an immediate recalculation; see CalcoloImmediato.
    void Richiedi(CalcoloImmediato* finestra);
    // The window whose immediate recalculation loop is running, if any.
    CalcoloImmediato* Attivo() const;

    // Worker threads of the engine (0 every core).
    int32_t Thread = 0;

signals:
    void SviluppoFinito(numelio::EsitoCalcolo esito);

private:
    void AvviaCiclo(CalcoloImmediato* finestra);
    void Iterazione(CalcoloImmediato* finestra);
    void Finito(EsitoCalcolo esito, const std::function<void(EsitoCalcolo)>& fine);
    void DopoUnGuasto();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    SchermoFinestre* schermo_;
    // The runner may end before the controller, at the program's end.
    QPointer<EsecutoreLavori> lavori_;
    uint64_t lavoro_ = 0; // the runner's id of the development that runs
    QPointer<CalcoloImmediato> attivo_;
    QPointer<CalcoloImmediato> inAttesa_;
};

} // namespace numelio
