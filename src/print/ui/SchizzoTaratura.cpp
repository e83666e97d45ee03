/*
 * Works out the dot positions once, when Imposta is given new values, and stores them in slip
 * units; painting only scales them to the widget's present size. A resize therefore needs no new
 * calculation.
 */
#include "print/ui/SchizzoTaratura.h"

#include <QPainter>
#include <algorithm>

namespace numelio {

SchizzoTaratura::SchizzoTaratura(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setMinimumSize(260, 373);
}

void SchizzoTaratura::Imposta(const ArgomentiMarcatura& a, const SchedinaUniversale& u,
                              bool etichetta) {
    a_ = a;
    a_.Segni = nullptr;
    u_ = u;
    // The table is copied and u_ is pointed at the copy, so the caller may change or destroy its
    // own afterwards. With no table given, the shape of the previous call stays in use.
    if (u.Forma) forma_ = *u.Forma;
    u_.Forma = &forma_;
    etichetta_ = etichetta;
    Calcola();
    update();
}

void SchizzoTaratura::Calcola() {
    // Every numbered cell of every panel is shown, as every slot of the marks is set.
    puntini_.clear();
    const GeometriaUniversale g = Geometria(a_, u_);
    const int righe = std::clamp(u_.RighePannello, 0, 22);
    const int colonne = std::clamp(u_.ColonnePannello, 0, 22);
    for (int k = 1; k <= u_.PannelliVerticali; ++k)
        for (int m = 1; m <= u_.PannelliOrizzontali; ++m) {
            // This ends the whole calculation, not just the panel: no dot is placed from the first
            // panel whose slot is 97 or more.
            if (SlotPannello(u_.PannelliOrizzontali, k, m) >= 97) return;
            for (int r = 1; r <= righe; ++r)
                for (int t = 1; t <= colonne; ++t) {
                    if (forma_[r][t] <= 0) continue;
                    if (static_cast<int>(puntini_.size()) == MassimoPuntini) return;
                    puntini_.push_back(PosizioneCella(g, k, m, r, t));
                }
        }
}

void SchizzoTaratura::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // The page, its proportions kept.
    const double scala = std::min((width() - 2) / 20000.0, (height() - 2) / 28700.0);
    const QRectF pagina(1, 1, 20000 * scala, 28700 * scala);
    p.fillRect(pagina, Qt::white);
    p.setPen(Qt::darkGray);
    p.drawRect(pagina);
    // Marks never shrink below one pixel: 60 units at a scale of 0.0139 would be 0.83 pixel and
    // might vanish.
    const double w = std::max(1.0, a_.LarghezzaCasella * scala);
    const double h = std::max(1.0, a_.AltezzaCasella * scala);
    const QColor colore = QColor::fromRgb(Rosso(ColoreInchiostro(a_.Inchiostro)),
                                          Verde(ColoreInchiostro(a_.Inchiostro)),
                                          Blu(ColoreInchiostro(a_.Inchiostro)));
    for (const PuntoSchedina& q : puntini_)
        p.fillRect(QRectF(pagina.left() + q.x * scala, pagina.top() + q.y * scala, w, h), colore);
    if (etichetta_) {
        p.setPen(Qt::black);
        QFont f = font();
        f.setPixelSize(std::max(6, static_cast<int>(250 * scala)));
        p.setFont(f);
        // drawText takes the baseline, so the font's height is added to bring the top of the label
        // near EtichettaY.
        p.drawText(QPointF(pagina.left() + a_.EtichettaX * scala,
                           pagina.top() + a_.EtichettaY * scala + f.pixelSize()),
                   "Nome Schedina N° 6+");
    }
}

} // namespace numelio
