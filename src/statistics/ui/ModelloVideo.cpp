/*
 * Shows a grid of fixed size whose texts are fetched from a replaceable function at each request,
 * so no cell is stored here.
 */
#include "statistics/ui/ModelloVideo.h"

namespace numelio {

ModelloVideo::ModelloVideo(int righe, int colonne, QObject* parent)
    : ModelloTabella(parent), righe_(righe), colonne_(colonne) {}

void ModelloVideo::Imposta(QString intestazione, Celle celle) {
    intestazione_ = std::move(intestazione);
    celle_ = std::move(celle);
    Ricarica();
    // The caption changes with the view, so the headings are announced separately.
    emit headerDataChanged(Qt::Horizontal, 0, colonne_ - 1);
}

// Until a function is set, cells are blank.
QString ModelloVideo::Testo(int riga, int colonna) const {
    return celle_ ? QString::fromStdString(celle_(riga, colonna)) : QString();
}

QString ModelloVideo::Intestazione(int colonna) const {
    return colonna == 0 ? intestazione_ : QString();
}

Qt::Alignment ModelloVideo::Allineamento(int, int) const {
    return Qt::AlignLeft | Qt::AlignTop;
}

} // namespace numelio
