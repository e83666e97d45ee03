/*
 * Draws one page of a print document on a white sheet inside a scroll area. The view holds the
 * paper size in millimetres and the scale; the scrolled widget holds the page and its look, and
 * reads the size back through its pointer to the view. Setters that change the geometry resize the
 * sheet and repaint it, while those that change only its look just ask for a repaint. The document
 * is borrowed by pointer, so it must stay alive while it is shown.
 */
#include "print/ui/VistaPagina.h"

#include "print/ui/PittorePagina.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace numelio {

// The area inside the scrolled view: the sheets, the page and the grid.
class FoglioPagina : public QWidget {
public:
    explicit FoglioPagina(VistaPagina* vista) : QWidget(vista), vista_(vista) {
        // Qt no longer clears this widget's background, so paintEvent has to fill the whole area,
        // even when the sheet is hidden.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    const DocumentoStampa* documento = nullptr;
    size_t pagina = 0;
    int margine = 7;
    bool ombre = false;
    bool trascina = false;
    bool visibile = true;
    QColor sfondo = QColor(128, 128, 128);
    std::vector<double> grigliaX, grigliaY;
    QColor coloreGriglia;

    QSize Pagina() const {
        return {static_cast<int>(std::lround(vista_->larghezzaMm_ * vista_->scala_)),
                static_cast<int>(std::lround(vista_->altezzaMm_ * vista_->scala_))};
    }
    QRect RettPagina() const { return QRect(QPoint(margine, margine), Pagina()); }
    void Dimensiona() {
        // The margin counts on both sides, and the shadows add 3 pixels at the right and bottom.
        // A4 at 96 dots per inch is 794 by 1123 pixels, so a margin of 7 makes the widget 808 by
        // 1137, or 811 by 1140 with shadows.
        const QSize p = Pagina();
        resize(p.width() + 2 * margine + (ombre ? 3 : 0),
               p.height() + 2 * margine + (ombre ? 3 : 0));
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), sfondo);
        if (!visibile) return;
        const QRect r = RettPagina();
        const double mm = vista_->scala_;
        if (ombre) {
            // Two sheets behind the page, 2 and 1 mm to the right and below.
            p.fillRect(r.translated(static_cast<int>(2 * mm), static_cast<int>(2 * mm)),
                       QColor(64, 64, 64));
            p.fillRect(r.translated(static_cast<int>(mm), static_cast<int>(mm)),
                       QColor(160, 160, 160));
        }
        p.fillRect(r, Qt::white);
        p.save();
        // From here to restore() the origin is the page corner and nothing is drawn outside the
        // paper.
        p.setClipRect(r);
        p.translate(r.topLeft());
        if (!grigliaX.empty() || !grigliaY.empty()) {
            // A pen of width 0 is one pixel wide at any scale. The grid is drawn before the page,
            // so the page's content lies on top of it.
            QPen pen(coloreGriglia, 0, Qt::DotLine);
            p.setPen(pen);
            for (double x : grigliaX)
                p.drawLine(QPointF(x * mm, 0), QPointF(x * mm, r.height()));
            for (double y : grigliaY)
                p.drawLine(QPointF(0, y * mm), QPointF(r.width(), y * mm));
        }
        if (documento) DipingiPagina(p, *documento, pagina, mm);
        p.restore();
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (!trascina || e->button() != Qt::LeftButton || !RettPagina().contains(e->pos())) return;
        premuto_ = true;
        // Global coordinates are needed because scrolling moves this widget under the pointer,
        // which would shift local ones during the drag.
        inizio_ = e->globalPosition().toPoint();
        h0_ = vista_->horizontalScrollBar()->value();
        v0_ = vista_->verticalScrollBar()->value();
        setCursor(Qt::ClosedHandCursor);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!premuto_) {
            if (trascina)
                setCursor(RettPagina().contains(e->pos()) ? Qt::OpenHandCursor : Qt::ArrowCursor);
            return;
        }
        // Dragging 30 pixels to the left gives d.x() = 30, so a bar that started at 100 goes to
        // 130 and the page follows the pointer.
        const QPoint d = inizio_ - e->globalPosition().toPoint();
        // A bar that would leave its range stays where it is; the other still follows.
        QScrollBar* h = vista_->horizontalScrollBar();
        QScrollBar* v = vista_->verticalScrollBar();
        if (h0_ + d.x() >= h->minimum() && h0_ + d.x() <= h->maximum()) h->setValue(h0_ + d.x());
        if (v0_ + d.y() >= v->minimum() && v0_ + d.y() <= v->maximum()) v->setValue(v0_ + d.y());
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        premuto_ = false;
        if (trascina) setCursor(Qt::OpenHandCursor);
    }

private:
    VistaPagina* vista_;
    bool premuto_ = false;
    QPoint inizio_;
    int h0_ = 0, v0_ = 0;
};

VistaPagina::VistaPagina(QWidget* parent) : QScrollArea(parent) {
    foglio_ = new FoglioPagina(this);
    foglio_->setObjectName("PicPrinter");
    setWidget(foglio_);
    setAlignment(Qt::AlignCenter);
    // The scroll area must not stretch the sheet, whose size comes from Dimensiona.
    setWidgetResizable(false);
    ImpostaSfondo(QColor(128, 128, 128));
    foglio_->Dimensiona();
}

void VistaPagina::Mostra(const DocumentoStampa* documento, size_t pagina) {
    foglio_->documento = documento;
    foglio_->pagina = pagina;
    foglio_->update();
}

void VistaPagina::ImpostaFoglio(double larghezzaMm, double altezzaMm, double pxPerMm) {
    larghezzaMm_ = larghezzaMm;
    altezzaMm_ = altezzaMm;
    scala_ = pxPerMm;
    foglio_->Dimensiona();
}

QSize VistaPagina::DimensioneFoglio() const {
    return foglio_->Pagina();
}

void VistaPagina::ImpostaMargine(int px) {
    foglio_->margine = px;
    foglio_->Dimensiona();
}

void VistaPagina::ImpostaOmbre(bool si) {
    foglio_->ombre = si;
    foglio_->Dimensiona();
}

void VistaPagina::ImpostaSfondo(const QColor& colore) {
    foglio_->sfondo = colore;
    QPalette p = viewport()->palette();
    // The viewport takes the same colour, so no edge shows where the sheet widget is smaller than
    // the view.
    p.setColor(QPalette::Window, colore);
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
    foglio_->update();
}

void VistaPagina::ImpostaGriglia(std::vector<double> x, std::vector<double> y,
                                 const QColor& colore) {
    foglio_->grigliaX = std::move(x);
    foglio_->grigliaY = std::move(y);
    foglio_->coloreGriglia = colore;
    foglio_->update();
}

void VistaPagina::ImpostaTrascinamento(bool si) {
    foglio_->trascina = si;
    // With tracking on, moves also arrive while no button is held, which the open-hand cursor over
    // the page needs.
    foglio_->setMouseTracking(si);
}

void VistaPagina::MostraFoglio(bool si) {
    foglio_->visibile = si;
    foglio_->update();
}

bool VistaPagina::FoglioVisibile() const {
    return foglio_->visibile;
}

void VistaPagina::AzzeraScroll() {
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

QWidget* VistaPagina::Foglio() const {
    return foglio_;
}

} // namespace numelio
