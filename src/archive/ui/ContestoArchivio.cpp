/*
 * Gives the archive windows their common services: keeping window places in the shared state,
 * labels with a link, the report of bad archive lines and the game's word for the bonus. Places
 * are held in twips and converted to pixels only when a window is moved. Saving and restoring
 * apply the same screen test, so a place that fails it is neither stored nor used.
 */
#include "archive/ui/ContestoArchivio.h"

#include "archive/FileArchivio.h"
#include "archive/SceltaArchivio.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

namespace numelio {

namespace {

// A twip is 1/1440 of an inch, so 96 pixels to the inch make 15 twips to the pixel.
constexpr int TwipPerPixel = 15;

// Takes twips. On a 1920 pixel wide area the limit is 28,800 - 1,500 = 27,300 twips, so left must
// be under 1820 pixels. Only the right and bottom limits are tested.
bool SulloSchermo(const QWidget* finestra, int sinistra, int alto) {
    const QScreen* schermo =
        finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo) return false;
    const QRect r = schermo->availableGeometry();
    return sinistra < r.width() * TwipPerPixel - 1500 && alto < r.height() * TwipPerPixel - 2000;
}

} // namespace

void RipristinaPosizione(QWidget* finestra, const StatoProgramma& stato, size_t slotSinistra) {
    // Both slots must exist: for slot 55 the list needs at least 57 entries.
    if (stato.CoordinateFinestre.size() <= slotSinistra + 1) return;
    const int sinistra = stato.CoordinateFinestre[slotSinistra];
    const int alto = stato.CoordinateFinestre[slotSinistra + 1];
    // Slots never written are filled with 0, so a pair with neither value above 0 counts as no
    // stored place.
    if (sinistra <= 0 && alto <= 0) return;
    if (!SulloSchermo(finestra, sinistra, alto)) return;
    // Two windows of different sizes share one saved place: a wide one is drawn back from the
    // right and bottom edges so that it is seen whole.
    QPoint p(sinistra / TwipPerPixel, alto / TwipPerPixel);
    const QScreen* schermo =
        finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    const QRect r = schermo->availableGeometry();
    const QSize d = finestra->frameGeometry().size().expandedTo(finestra->size());
    // On a screen from 0 to 1919, a window 560 wide stored at 1500 goes to 1920 - 560 = 1360. The
    // outer max lets the left edge win when the window is wider than the screen.
    p.setX(std::max(r.left(), std::min(p.x(), r.right() + 1 - d.width())));
    p.setY(std::max(r.top(), std::min(p.y(), r.bottom() + 1 - d.height())));
    finestra->move(p);
}

void SalvaPosizione(const QWidget* finestra, StatoProgramma& stato, size_t slotSinistra) {
    const int sinistra = finestra->x() * TwipPerPixel, alto = finestra->y() * TwipPerPixel;
    // A window outside the limits leaves the earlier stored place as it was.
    if (!SulloSchermo(finestra, sinistra, alto)) return;
    if (stato.CoordinateFinestre.size() <= slotSinistra + 1)
        stato.CoordinateFinestre.resize(slotSinistra + 2, 0);
    stato.CoordinateFinestre[slotSinistra] = sinistra;
    stato.CoordinateFinestre[slotSinistra + 1] = alto;
}

QLabel* EtichettaIndirizzo(const QString& testo, const QString& indirizzo, QWidget* parent) {
    // Both texts go into HTML, where an unescaped quote or & could break the tag.
    auto* l = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                             .arg(indirizzo.toHtmlEscaped(), testo.toHtmlEscaped()),
                         parent);
    l->setTextFormat(Qt::RichText);
    l->setOpenExternalLinks(true);
    return l;
}

void SegnalaRigheNonValide(Messaggi& messaggi) {
    ArchiviInMemoria().ImpostaSegnalatore(
        [&messaggi](const std::filesystem::path& p, const std::vector<RigaScartata>& s) {
            messaggi.Avviso(113, "Archivio:",
                            {"", "Archivio danneggiato: " + p.filename().string(),
                             DescriviScartate(p, s), "Le altre estrazioni sono state lette."});
        });
}

QString ParolaBonus(const StatoProgramma& stato) {
    return QString::fromUtf8(ArchivioDelFile(stato.FileArchivioPaese).parolaBonus);
}

} // namespace numelio
