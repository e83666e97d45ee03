#pragma once
// The archive editor's grid as a model: one row per shown draw, 65 columns (the date, the six
// numbers, the bonus number and the 62 condition values of the draw). The condition values are
// computed when a row is first asked for and kept until the draws change.

#include "archive/EditorArchivio.h"
#include "engine/ValoriEstrazione.h"

#include <QAbstractTableModel>
#include <array>
#include <optional>
#include <vector>

namespace numelio {

class ModelloColonneUscite : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int Colonne = PrimaColonnaValori + NumeroValoriEstrazione; // 65

    explicit ModelloColonneUscite(ArchivioEditor& archivio, QObject* parent = nullptr);

    int rowCount(const QModelIndex& = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return Colonne; }
    QVariant data(const QModelIndex& i, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation o, int ruolo = Qt::DisplayRole) const override;

    // The value of a cell as the statistics read it (columns 2 to 64).
    int32_t Valore(int riga, int colonna) const;
    // Column headings; the bonus column bears the game's own word for it.
    static QString Intestazione(int colonna, const QString& parolaBonus);
    QString Intestazione(int colonna) const { return Intestazione(colonna, parolaBonus_); }
    void ImpostaParolaBonus(const QString& parola) { parolaBonus_ = parola; }

    // Call after the draws changed (a draw added or removed).
    void Ricarica();

private:
    QString parolaBonus_ = QStringLiteral("Zusatzzahl");
    const std::array<int32_t, NumeroValoriEstrazione>& Valori(int riga) const;

    ArchivioEditor& archivio_;
    mutable std::vector<std::optional<std::array<int32_t, NumeroValoriEstrazione>>> valori_;
};

} // namespace numelio
