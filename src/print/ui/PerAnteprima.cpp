/*
 * Copies a widget's pixels together with their size in millimetres, and selects a combo box entry
 * at the index CercaVoce finds.
 */
#include "print/ui/PerAnteprima.h"

#include "print/GeometriaStampa.h"
#include "print/ZoomAnteprima.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace numelio {

Immagine CatturaForm(QWidget* finestra) {
    Immagine r;
    if (!finestra) return r;
    const QPixmap pm = finestra->grab();
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    r.larghezza = img.width();
    r.altezza = img.height();
    r.pixel.resize(static_cast<size_t>(r.larghezza) * static_cast<size_t>(r.altezza));
    for (int y = 0; y < r.altezza; ++y) {
        const auto* riga = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
        std::copy(riga, riga + r.larghezza,
                  r.pixel.begin() + static_cast<std::ptrdiff_t>(y) * r.larghezza);
    }
    // Its size on paper is its size on the screen.
    const double dpi = finestra->logicalDpiX() > 0 ? finestra->logicalDpiX() : 96;
    // A high-density screen yields more pixels than the widget's logical size. 200 pixels at ratio
    // 2 count as 100, about 26.5 mm at 96 dpi; without the division the picture would come out
    // twice as large.
    const double ratio = pm.devicePixelRatio() > 0 ? pm.devicePixelRatio() : 1;
    r.larghezzaMm = MmDaPixel(r.larghezza / ratio, dpi);
    r.altezzaMm = MmDaPixel(r.altezza / ratio, dpi);
    return r;
}

bool CercaVoceCombo(const QString& cercato, QComboBox* lista) {
    if (!lista) return false;
    std::vector<std::string> voci;
    for (int i = 0; i < lista->count(); ++i)
        voci.push_back(lista->itemText(i).toStdString());
    // Setting -1 clears the selection, so the list itself is asked afterwards whether an entry is
    // selected.
    lista->setCurrentIndex(CercaVoce(voci, cercato.toStdString()));
    return lista->currentIndex() != -1;
}

} // namespace numelio
