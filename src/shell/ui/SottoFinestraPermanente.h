#pragma once
// The sub-window of a permanent window (the forecast and the conditions overview): it stays
// open for the whole run and accepts to close only while the program is closing
// (RichiestaChiusura 100). It opens where it was left at the end of the last run and stores its
// place when it closes (its pair of CoordinateFinestre).

#include <QMdiSubWindow>

namespace numelio {

struct StatoProgramma;

class SottoFinestraPermanente : public QMdiSubWindow {
    Q_OBJECT
public:
    SottoFinestraPermanente(StatoProgramma& stato, int slotSinistra, QWidget* parent = nullptr);
    // Moves the window to its stored place (once it stands in the area).
    void RipristinaPosizione();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    StatoProgramma& stato_;
    int slot_;
};

} // namespace numelio
