/*
 * Starts Qt, prepares the program folder, builds the main window and runs the event loop until
 * that window emits Terminato; a failure before the loop ends the process with code 1.
 */
#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/ui/APartenza.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("numelio");
    QApplication::setOrganizationName("numelio");
    // The program ends through its main window's close, never when a last window goes.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs in the program's language.
    numelio::CaricaTraduzioniQt();

    using namespace numelio;
    CartellaProgramma cartella(CartellaProgramma::DaAmbiente());
    const Esito preparata =
        cartella.Prepara(CartellaDatiSpediti(QCoreApplication::applicationDirPath().toStdString()));
    if (!preparata) {
        QMessageBox::critical(nullptr, "Errore:", QString::fromStdString(preparata.messaggio));
        return 1;
    }

    // Declared, like cartella, before the window: the window holds references to both, and locals
    // are destroyed in reverse order.
    StatoProgramma stato;
    auto finestra = AvviaProgramma(stato, cartella, RegistroFinestre::Programma());
    if (!finestra) return 1;
    // Queued, so quit runs from the event loop after the code that emitted Terminato has returned.
    QObject::connect(finestra.get(), &ZUVNumelio::Terminato, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    return app.exec();
}
