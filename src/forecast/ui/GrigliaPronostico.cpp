/*
 * Draws the 7 x 7 board and translates Qt events into calls on TavolaPronostico, which holds the
 * marking rules and the current cell. Mouse positions become a row and column through CellaSotto,
 * while painting uses the inverse, Cella, so the two must share the same geometry. When the board
 * answers that a recalculation may run, the widget emits RicalcoloDaRichiedere, and handlers that
 * touched the board end with a repaint.
 */
#include "forecast/ui/GrigliaPronostico.h"

#include "common/StatoProgramma.h"
#include "forecast/TavolaPronostico.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace numelio {

namespace {

// The board's cell colours: palette 0 (free), 12 (played), 14 (fixed).
QColor ColoreStato(int32_t stato) {
    switch (stato) {
    case 1:
        return QColor(0xFF, 0x60, 0x60);
    case 2:
        return QColor(0xFF, 0xFF, 0x00);
    default:
        return QColor(0, 0, 0);
    }
}

// Translates Qt's flags into the board's own bits; several buttons held together add up, as left
// and right give 3.
uint8_t Pulsanti(Qt::MouseButtons b) {
    uint8_t p = 0;
    if (b & Qt::LeftButton) p |= PulsanteSinistro;
    if (b & Qt::RightButton) p |= PulsanteDestro;
    if (b & Qt::MiddleButton) p |= PulsanteCentrale;
    return p;
}

} // namespace

GrigliaPronostico::GrigliaPronostico(StatoProgramma& stato, TavolaPronostico& tavola,
                                     QWidget* parent)
    : QWidget(parent), stato_(stato), tavola_(tavola) {
    setObjectName("MSFlexGrid3");
    // Without tracking, Qt reports moves only while a button is down, and the board would miss the
    // button-free move that ends a drag.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Leaves the right button to the mouse handlers, where it fixes or frees numbers.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// 600 by 550 twips a cell.
QSize GrigliaPronostico::sizeHint() const {
    return {7 * 40 + 2, 7 * 37 + 2};
}
QSize GrigliaPronostico::minimumSizeHint() const {
    return sizeHint();
}

QRectF GrigliaPronostico::Cella(int riga, int colonna) const {
    // One pixel is kept free on each side. At the suggested size of 282 by 261 a cell measures 280
    // / 7 = 40 by 259 / 7 = 37.
    const double w = (width() - 2) / 7.0, h = (height() - 2) / 7.0;
    return QRectF(1 + colonna * w, 1 + riga * h, w, h);
}

QPoint GrigliaPronostico::CentroCella(int numero) const {
    return Cella(TavolaPronostico::RigaDi(numero), TavolaPronostico::ColonnaDi(numero))
        .center()
        .toPoint();
}

bool GrigliaPronostico::CellaSotto(const QPoint& p, int& riga, int& colonna) const {
    if (!rect().contains(p)) return false;
    // With a width of 282, x = 95 gives 94 / 40 = 2.35, so column 2. The clamp catches the right
    // border, where x = 281 gives 7.
    colonna = std::clamp(static_cast<int>((p.x() - 1) / ((width() - 2) / 7.0)), 0, 6);
    riga = std::clamp(static_cast<int>((p.y() - 1) / ((height() - 2) / 7.0)), 0, 6);
    return true;
}

void GrigliaPronostico::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.15);
    p.setFont(f);
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            const int n = TavolaPronostico::Numero(r, c);
            const QRectF cella = Cella(r, c);
            // Numbers above NumeroMassimo are still drawn, but as free.
            const int32_t s = n <= stato_.NumeroMassimo ? stato_.NumeriPronostico[n] : 0;
            p.fillRect(cella, ColoreStato(s));
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(cella);
            p.setPen(s == 0 ? Qt::white : Qt::black);
            p.drawText(cella, Qt::AlignCenter, QString::number(n));
        }
    if (hasFocus()) {
        QPen pen(QColor(0x00, 0xC0, 0xFF));
        pen.setWidth(2);
        p.setPen(pen);
        // The inset keeps the two pixel focus frame inside the cell, clear of its neighbours.
        p.drawRect(Cella(tavola_.RigaCorrente(), tavola_.ColonnaCorrente()).adjusted(2, 2, -2, -2));
    }
}

// A press only takes the focus; the marking happens on release, or during a drag.
void GrigliaPronostico::mousePressEvent(QMouseEvent* e) {
    Q_UNUSED(e);
    setFocus();
}

void GrigliaPronostico::mouseMoveEvent(QMouseEvent* e) {
    int r, c;
    if (!CellaSotto(e->position().toPoint(), r, c)) return;
    // Only a move onto another cell, or with no button pressed, counts as a pointer move over
    // the board's cells.
    if (tavola_.Movimento(r, c, Pulsanti(e->buttons()))) emit RicalcoloDaRichiedere();
    update();
}

void GrigliaPronostico::mouseReleaseEvent(QMouseEvent* e) {
    int r, c;
    // Stores the button before Click needs it. It comes from button(), since buttons() no longer
    // contains the one just released.
    tavola_.Rilascio(Pulsanti(e->button()));
    if (CellaSotto(e->position().toPoint(), r, c)) {
        if (tavola_.Click(r, c)) emit RicalcoloDaRichiedere();
    }
    update();
}

// Arrows stop at the edges because the board ignores cells outside it, whereas a marking character
// wraps to the next row.
void GrigliaPronostico::keyPressEvent(QKeyEvent* e) {
    int r = tavola_.RigaCorrente(), c = tavola_.ColonnaCorrente();
    switch (e->key()) {
    case Qt::Key_Left:
        tavola_.ImpostaCorrente(r, c - 1);
        break;
    case Qt::Key_Right:
        tavola_.ImpostaCorrente(r, c + 1);
        break;
    case Qt::Key_Up:
        tavola_.ImpostaCorrente(r - 1, c);
        break;
    case Qt::Key_Down:
        tavola_.ImpostaCorrente(r + 1, c);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit InvioPremuto();
        return;
    default: {
        const QString testo = e->text();
        // Backspace is not printable, so it is admitted by name. The limit of 128 makes the cast
        // to char lossless.
        if (testo.size() == 1 && (testo[0].isPrint() || testo[0] == QChar('\b')) &&
            testo[0].unicode() < 128) {
            if (tavola_.Carattere(static_cast<char>(testo[0].unicode())))
                emit RicalcoloDaRichiedere();
        } else {
            // Keys the board does not use go to the base class, which lets the parent widget
            // handle them.
            QWidget::keyPressEvent(e);
            return;
        }
    }
    }
    update();
}

} // namespace numelio
