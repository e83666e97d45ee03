#include "archive/ui/ModelloColonneUscite.h"

namespace numelio {

namespace {
// Position of "Somma ritardi" among the condition values.
constexpr size_t IndiceSommaRitardi = 51;
} // namespace

ModelloColonneUscite::ModelloColonneUscite(ArchivioEditor& archivio, QObject* parent)
    : QAbstractTableModel(parent), archivio_(archivio) {
    valori_.resize(archivio_.righe.size());
}

int ModelloColonneUscite::rowCount(const QModelIndex&) const {
    return static_cast<int>(archivio_.righe.size());
}

void ModelloColonneUscite::Ricarica() {
    beginResetModel();
    valori_.assign(archivio_.righe.size(), std::nullopt);
    endResetModel();
}

QString ModelloColonneUscite::Intestazione(int colonna, const QString& parolaBonus) {
    if (colonna == 0) return QStringLiteral("Data");
    if (colonna == 1) return QStringLiteral("Numeri usciti");
    if (colonna == 2) return parolaBonus;
    if (colonna >= PrimaColonnaValori && colonna < Colonne)
        return QString::fromUtf8(
            IntestazioniValoriEstrazione[static_cast<size_t>(colonna - PrimaColonnaValori)]);
    return {};
}

const std::array<int32_t, NumeroValoriEstrazione>& ModelloColonneUscite::Valori(int riga) const {
    auto& v = valori_[static_cast<size_t>(riga)];
    if (!v) {
        const auto& e = archivio_.righe[static_cast<size_t>(riga)];
        std::array<uint8_t, 6> c{};
        for (size_t k = 0; k < 6; ++k)
            c[k] = static_cast<uint8_t>(e.numeri[k]);
        // The delays come from the run over the shown draws, kept with the draws.
        std::array<int32_t, 91> ritardi{};
        v = ValoriEstrazione(Colonna(c), ritardi);
        (*v)[IndiceSommaRitardi] = archivio_.sommaRitardi[static_cast<size_t>(riga)];
    }
    return *v;
}

int32_t ModelloColonneUscite::Valore(int riga, int colonna) const {
    if (riga < 0 || riga >= rowCount()) return 0;
    if (colonna == 2) return archivio_.righe[static_cast<size_t>(riga)].bonus;
    if (colonna < PrimaColonnaValori || colonna >= Colonne) return 0;
    return Valori(riga)[static_cast<size_t>(colonna - PrimaColonnaValori)];
}

QVariant ModelloColonneUscite::data(const QModelIndex& i, int ruolo) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    if (ruolo == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (ruolo != Qt::DisplayRole) return {};
    const auto& e = archivio_.righe[static_cast<size_t>(i.row())];
    switch (i.column()) {
    case 0:
        return QString::fromStdString(std::string(e.Data()));
    case 1:
        return QString::fromStdString(std::string(e.Numeri()));
    case 2:
        return QString::fromStdString(e.riga.substr(17, 2));
    default:
        return Valore(i.row(), i.column());
    }
}

QVariant ModelloColonneUscite::headerData(int sezione, Qt::Orientation o, int ruolo) const {
    if (ruolo != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) return Intestazione(sezione);
    return sezione + 1;
}

} // namespace numelio
