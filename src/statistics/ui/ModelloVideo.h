#pragma once
// The one model of every grid of "Condizioni sul sistema in corso:": a fixed number of rows and
// columns whose texts, and the caption of the heading, come from the view on show
// (statistics/VisteSistema.h) and are made when the view asks for them.

#include "shell/ui/ModelloTabella.h"

#include <functional>
#include <string>

namespace numelio {

class ModelloVideo : public ModelloTabella {
    Q_OBJECT
public:
    using Celle = std::function<std::string(int riga, int colonna)>;

    ModelloVideo(int righe, int colonne, QObject* parent = nullptr);

    void Imposta(QString intestazione, Celle celle);

protected:
    int Righe() const override { return righe_; }
    int Colonne() const override { return colonne_; }
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    Qt::Alignment Allineamento(int riga, int colonna) const override;

private:
    int righe_, colonne_;
    QString intestazione_;
    Celle celle_;
};

} // namespace numelio
