/*
 * Holds two kinds of win list in one model, told apart by sistemi_: the check of one system or the
 * walk over the saved ones. tipi_ runs parallel to righe_ in the walk and is empty otherwise, so
 * the code tests sistemi_ before it reads a type.
 */
#include "analysis/ui/ModelloVincite.h"

namespace numelio {

ModelloVincite::ModelloVincite(QObject* parent) : ModelloTabella(parent) {}

void ModelloVincite::MostraSpoglio(std::vector<RigaTesti> righe) {
    righe_ = std::move(righe);
    tipi_.clear();
    sistemi_ = false;
    colonne_ = false;
    Ricarica();
}

void ModelloVincite::MostraSistemi(const std::vector<RigaSistemiTesti>& righe) {
    righe_.clear();
    tipi_.clear();
    sistemi_ = true;
    colonne_ = false;
    for (const RigaSistemiTesti& r : righe) {
        righe_.push_back(r.testi);
        tipi_.push_back(r.tipo);
        // One row of type Sistema is enough to turn the eighth heading into "Colonne"; a walk of
        // failed systems alone keeps the usual one.
        colonne_ = colonne_ || r.tipo == TipoRigaSistemi::Sistema;
    }
    Ricarica();
    emit headerDataChanged(Qt::Horizontal, 7, 7);
}

void ModelloVincite::Svuota() {
    // sistemi_ keeps its value, which is harmless to the lookups as righe_ and tipi_ are emptied
    // together.
    righe_.clear();
    tipi_.clear();
    colonne_ = false;
    Ricarica();
}

bool ModelloVincite::RigaGuasta(int riga) const {
    return sistemi_ && riga >= 0 && riga < static_cast<int>(tipi_.size()) &&
           tipi_[static_cast<size_t>(riga)] == TipoRigaSistemi::Guasto;
}

QString ModelloVincite::Testo(int riga, int colonna) const {
    return QString::fromStdString(righe_[static_cast<size_t>(riga)][static_cast<size_t>(colonna)]);
}

QString ModelloVincite::Intestazione(int colonna) const {
    if (colonna == 7 && colonne_) return "Colonne";
    return QString::fromUtf8(IntestazioniVincite[static_cast<size_t>(colonna)]);
}

QColor ModelloVincite::ColoreSfondo(int riga, int colonna) const {
    if (sistemi_ && tipi_[static_cast<size_t>(riga)] == TipoRigaSistemi::Separatore && colonna >= 1)
        return QColor(Qt::white);
    if (RigaGuasta(riga) && colonna >= 1) return QColor(0xFF, 0xC0, 0xC0);
    return {};
}

QColor ModelloVincite::ColoreTesto(int riga, int colonna) const {
    if (RigaGuasta(riga) && colonna >= 1) return QColor(0x80, 0, 0);
    return {};
}

Qt::Alignment ModelloVincite::Allineamento(int riga, int colonna) const {
    // The reason of a failed system is running text, so it is aligned left like the first column
    // of the walk.
    if (RigaGuasta(riga) || (sistemi_ && colonna == 0)) return Qt::AlignLeft | Qt::AlignVCenter;
    return colonna == 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

bool ModelloVincite::FissaInFondo(int riga) const {
    // With 12 slips and the totals there are 13 rows and row 12 is held. In the walk no row is
    // held.
    return !sistemi_ && riga == static_cast<int>(righe_.size()) - 1;
}

} // namespace numelio
