#pragma once
// The sub-window of a permanent window (the forecast and the conditions overview): it stays
// open for the whole run and accepts to close only while the program is closing
// (RichiestaChiusura 100).

#include <QMdiSubWindow>

namespace numelio {

struct StatoProgramma;

class SottoFinestraPermanente : public QMdiSubWindow {
    Q_OBJECT
public:
    SottoFinestraPermanente(StatoProgramma& stato, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    StatoProgramma& stato_;
};

} // namespace numelio
