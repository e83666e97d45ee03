#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/ServiziAvvio.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("numelio");
    QApplication::setOrganizationName("numelio");

    using namespace numelio;
    CartellaProgramma cartella(CartellaProgramma::DaAmbiente());
    const Esito preparata =
        cartella.Prepara(CartellaDatiSpediti(QCoreApplication::applicationDirPath().toStdString()));
    if (!preparata) {
        QMessageBox::critical(nullptr, "Errore:", QString::fromStdString(preparata.messaggio));
        return 1;
    }

    StatoProgramma stato;
    CeilFileSi(stato, cartella);
    ZUVNumelio finestra(stato, cartella, RegistroFinestre::Programma());
    finestra.CaricaCondizioniInGioco();
    finestra.CaricaPronostico();
    finestra.show();
    CancellaFileTemporanei(cartella);
    return app.exec();
}
