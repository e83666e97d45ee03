/*
 * Hands the print engines the program's shared services and gives EasyPrint its modal preview. The
 * metrics, the message boxes and the preview opener are static, so every call hands out the same
 * ones.
 */
#include "print/ui/StampaProgramma.h"

#include "print/ui/F_Anteprima.h"
#include "print/ui/MessaggiStandardQt.h"
#include "print/ui/MetricheQt.h"
#include "print/ui/ServizioStampanti.h"

#include <QApplication>
#include <QScreen>

namespace numelio {

namespace {

class AnteprimaProgramma : public AnteprimaModale {
public:
    void Mostra(EasyPrint& motore) override {
        // An open modal window is preferred as the parent, so the preview stacks above it.
        QWidget* genitore = QApplication::activeModalWidget();
        if (!genitore) genitore = QApplication::activeWindow();
        F_Anteprima finestra(genitore);
        finestra.Init(motore);
        finestra.ShowFirstPage();
        finestra.exec();
    }
};

} // namespace

ServiziStampa ServiziProgramma() {
    static MetricheQt metriche;
    static MessaggiStandardQt messaggi;
    ServizioStampanti& s = ServizioStampanti::Programma();
    // A message object set earlier by a caller is kept.
    if (!s.messaggi) s.messaggi = &messaggi;
    const QScreen* schermo = QApplication::primaryScreen();
    return ServiziStampa{s, metriche, messaggi, schermo ? schermo->logicalDotsPerInchX() : 96.0};
}

std::unique_ptr<EasyPrint> NuovoEasyPrint() {
    static AnteprimaProgramma finestra;
    return std::make_unique<EasyPrint>(ServiziProgramma(), &finestra);
}

} // namespace numelio
