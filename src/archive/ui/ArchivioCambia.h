#pragma once
// The choice of the country archive, shown at every start before anything reads the draws: the
// player confirms the archive in use or picks another of the six. Closing the window, by "OK"
// or its close box, applies a change: the master copy replaces the working archive and the
// draws in play, the archive as a system is rebuilt and the choice is recorded.

#include "archive/ui/ContestoArchivio.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>

namespace numelio {

class ArchivioCambia : public QDialog {
    Q_OBJECT
public:
    ArchivioCambia(ContestoArchivio contesto, QWidget* parent = nullptr);

    int16_t IndiceArchivio() const { return IndiceArchivio_; }
    int16_t IndiceScelto() const { return IndiceScelto_; }
    void Scegli(int indice);

protected:
    void done(int r) override;

private:
    ContestoArchivio c_;
    int16_t IndiceArchivio_ = 0;
    int16_t IndiceScelto_ = 0;
    bool chiuso_ = false;
    QButtonGroup* Option1_;
    QLabel* gioco_;
};

} // namespace numelio
