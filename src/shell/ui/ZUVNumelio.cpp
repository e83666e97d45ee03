#include "shell/ui/ZUVNumelio.h"

#include <QMdiArea>
#include <QStatusBar>

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/ServiziAvvio.h"

namespace numelio {

ZUVNumelio::ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella, QWidget* parent)
    : QMainWindow(parent), stato_(stato), cartella_(cartella), area_(new QMdiArea(this)) {
    setObjectName("ZUVNumelio");
    setCentralWidget(area_);
    statusBar();
    resize(1024, 720);
    CapitoloNome();
}

void ZUVNumelio::CapitoloNome() {
    setWindowTitle(QString::fromStdString(CaptionPrincipale(stato_.NomeSistema)));
}

} // namespace numelio
