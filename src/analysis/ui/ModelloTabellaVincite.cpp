/*
 * Shows rows of ready-made texts under headings fixed at construction, whose number also sets the
 * number of columns. Mostra replaces the rows and Aggiungi appends to them, and both reload the
 * grid.
 */
#include "analysis/ui/ModelloTabellaVincite.h"

namespace numelio {

ModelloTabellaVincite::ModelloTabellaVincite(QStringList intestazioni, QObject* parent)
    : ModelloTabella(parent), intestazioni_(std::move(intestazioni)) {}

void ModelloTabellaVincite::Mostra(RigheTabella righe) {
    righe_ = std::move(righe);
    Ricarica();
}

void ModelloTabellaVincite::Aggiungi(const RigheTabella& righe) {
    righe_.insert(righe_.end(), righe.begin(), righe.end());
    Ricarica();
}

QString ModelloTabellaVincite::Testo(int riga, int colonna) const {
    const RigaVincite& r = righe_[static_cast<size_t>(riga)];
    // A row may hold fewer cells than there are headings; the cells it lacks are blank.
    return colonna < static_cast<int>(r.celle.size())
               ? QString::fromStdString(r.celle[static_cast<size_t>(colonna)])
               : QString();
}

QString ModelloTabellaVincite::Intestazione(int colonna) const {
    return intestazioni_.value(colonna);
}

QColor ModelloTabellaVincite::ColoreSfondo(int riga, int colonna) const {
    // The first cell of a separator stays unpainted, and an invalid colour is returned for it as
    // for ordinary rows.
    if (colonna > 0 && righe_[static_cast<size_t>(riga)].Separatore()) return ColoreSeparatore;
    return {};
}

bool ModelloTabellaVincite::Grassetto(int riga, int) const {
    return righe_[static_cast<size_t>(riga)].tipo == TipoRigaVincite::Totale;
}

Qt::Alignment ModelloTabellaVincite::Allineamento(int, int colonna) const {
    // The last column follows the headings: with five of them it is column 4.
    if (colonna == Colonne() - 1) return Qt::AlignLeft | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

} // namespace numelio
