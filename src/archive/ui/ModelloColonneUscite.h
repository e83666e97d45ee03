#pragma once
// The archive editor's grid as a model: one row per shown draw, 65 columns (the date, the six
// numbers, the bonus number and the 62 condition values of the draw). The condition values are
// computed when a row is first asked for and kept until the draws change.

#include "archive/EditorArchivio.h"
#include "engine/ValoriEstrazione.h"
#include "shell/ui/ModelloTabella.h"

#include <array>
#include <optional>
#include <vector>

namespace numelio {

class ModelloColonneUscite : public ModelloTabella {
    Q_OBJECT
public:
    static constexpr int NumeroColonne = PrimaColonnaValori + NumeroValoriEstrazione; // 65

    explicit ModelloColonneUscite(ArchivioEditor& archivio, QObject* parent = nullptr);

    // The value of a cell as the statistics read it (columns 2 to 64).
    int32_t Valore(int riga, int colonna) const;
    // The column headings; the bonus column bears the game's own word for its bonus number.
    static QString TitoloColonna(int colonna, const QString& parolaBonus);
    void ImpostaParolaBonus(const QString& parola) { parolaBonus_ = parola; }

    // Call after the draws changed (a draw added or removed).
    void Ricarica();

protected:
    int Righe() const override;
    int Colonne() const override { return NumeroColonne; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override {
        return TitoloColonna(colonna, parolaBonus_);
    }

private:
    const std::array<int32_t, NumeroValoriEstrazione>& Valori(int riga) const;

    ArchivioEditor& archivio_;
    QString parolaBonus_ = QStringLiteral("Zusatzzahl");
    mutable std::vector<std::optional<std::array<int32_t, NumeroValoriEstrazione>>> valori_;
};

} // namespace numelio
