#pragma once
// Every draw of the working archive as a model of three columns: the date, the six numbers with
// their dashes, and the bonus with the second bonus ("12 - 03").

#include "archive/CopiaArchivio.h"
#include "shell/ui/ModelloTabella.h"

#include <vector>

namespace numelio {

class ModelloColonneUsciteTutte : public ModelloTabella {
    Q_OBJECT
public:
    using ModelloTabella::ModelloTabella;

    void Imposta(std::vector<RigaVista> righe);
    // The heading of the bonus column: the game's own word for its bonus number.
    void ImpostaParolaBonus(const QString& parola) { parolaBonus_ = parola; }

protected:
    int Righe() const override { return static_cast<int>(righe_.size()); }
    int Colonne() const override { return 3; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;

private:
    std::vector<RigaVista> righe_;
    QString parolaBonus_ = QStringLiteral("Zusatzzahl");
};

} // namespace numelio
