/*
 * Keeps its own copy of the rows, already formatted as text, so a cell is only a choice of field;
 * Imposta() replaces them all and then reloads the table.
 */
#include "archive/ui/ModelloColonneUsciteTutte.h"

namespace numelio {

void ModelloColonneUsciteTutte::Imposta(std::vector<RigaVista> righe) {
    righe_ = std::move(righe);
    Ricarica();
}

QString ModelloColonneUsciteTutte::Testo(int riga, int colonna) const {
    const RigaVista& v = righe_[static_cast<size_t>(riga)];
    return QString::fromStdString(colonna == 0 ? v.data : colonna == 1 ? v.numeri : v.bonus);
}

QString ModelloColonneUsciteTutte::Intestazione(int colonna) const {
    if (colonna == 2) return parolaBonus_;
    return colonna == 0 ? QStringLiteral("Data") : QStringLiteral("Numeri usciti");
}

} // namespace numelio
