/*
 * Serves the editor's draws as table cells, reading them directly from the ArchivioEditor it
 * refers to, which must outlive it. Date, numbers and bonus come straight from the draw, while the
 * condition values are computed a row at a time and kept in valori_. That store runs parallel to
 * the draws, so Ricarica() must follow each change to them before a cell is read again.
 */
#include "archive/ui/ModelloColonneUscite.h"

namespace numelio {

namespace {
// Position of "Somma ritardi" among the condition values.
constexpr size_t IndiceSommaRitardi = 51;
} // namespace

ModelloColonneUscite::ModelloColonneUscite(ArchivioEditor& archivio, QObject* parent)
    : ModelloTabella(parent), archivio_(archivio) {
    valori_.resize(archivio_.righe.size());
}

int ModelloColonneUscite::Righe() const {
    return static_cast<int>(archivio_.righe.size());
}

void ModelloColonneUscite::Ricarica() {
    // All rows are dropped, since adding or removing a draw can shift the others. This comes
    // before the base class reloads, so that no old value is served.
    valori_.assign(archivio_.righe.size(), std::nullopt);
    ModelloTabella::Ricarica();
}

QString ModelloColonneUscite::TitoloColonna(int colonna, const QString& parolaBonus) {
    if (colonna == 0) return QStringLiteral("Data");
    if (colonna == 1) return QStringLiteral("Numeri usciti");
    if (colonna == 2) return parolaBonus;
    if (colonna >= PrimaColonnaValori && colonna < NumeroColonne)
        return QString::fromUtf8(
            IntestazioniValoriEstrazione[static_cast<size_t>(colonna - PrimaColonnaValori)]);
    return {};
}

// The row must be in range; it is not checked here. The reference holds until the next Ricarica().
const std::array<int32_t, NumeroValoriEstrazione>& ModelloColonneUscite::Valori(int riga) const {
    auto& v = valori_[static_cast<size_t>(riga)];
    if (!v) {
        const auto& e = archivio_.righe[static_cast<size_t>(riga)];
        std::array<uint8_t, 6> c{};
        for (size_t k = 0; k < 6; ++k)
            c[k] = static_cast<uint8_t>(e.numeri[k]);
        // The delays come from the run over the shown draws, kept with the draws.
        std::array<int32_t, 91> ritardi{};
        // The delays passed are all zero, so the delay sum at index 51, shown in column 54, is
        // then overwritten with the one kept by the editor.
        v = ValoriEstrazione(Colonna(c), ritardi);
        (*v)[IndiceSommaRitardi] = archivio_.sommaRitardi[static_cast<size_t>(riga)];
    }
    return *v;
}

int32_t ModelloColonneUscite::Valore(int riga, int colonna) const {
    // Rows out of range, the two text columns and unknown columns give 0.
    if (riga < 0 || riga >= Righe()) return 0;
    if (colonna == 2) return archivio_.righe[static_cast<size_t>(riga)].bonus;
    if (colonna < PrimaColonnaValori || colonna >= NumeroColonne) return 0;
    return Valori(riga)[static_cast<size_t>(colonna - PrimaColonnaValori)];
}

QString ModelloColonneUscite::Testo(int riga, int colonna) const {
    const auto& e = archivio_.righe[static_cast<size_t>(riga)];
    switch (colonna) {
    case 0:
        return QString::fromStdString(std::string(e.Data()));
    case 1:
        return QString::fromStdString(std::string(e.Numeri()));
    case 2:
        // Cut from the draw's own line, so the bonus appears as written there. substr throws if
        // the line has fewer than 17 characters.
        return QString::fromStdString(e.riga.substr(17, 2));
    default:
        return QString::number(Valore(riga, colonna));
    }
}

} // namespace numelio
