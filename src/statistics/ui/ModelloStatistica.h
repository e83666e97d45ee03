#pragma once
// A statistics table of the numbers in its grid: the cells as the table wrote them, sorted by
// the numbers the table gave them, the Ciclo cell in the colour and weight of its band, and,
// where the window asks, one column painted as a band of colour.

#include "shell/ui/ModelloTabella.h"
#include "statistics/TabellaStatistica.h"

#include <QColor>

namespace numelio {

class ModelloStatistica : public ModelloTabella {
    Q_OBJECT
public:
    explicit ModelloStatistica(QObject* parent = nullptr);

    // A new table: its rows shown in their natural order.
    void Imposta(TabellaStatistica tabella);
    const TabellaStatistica& Tabella() const { return tabella_; }

    void ImpostaSfondoColonna(int colonna, QColor colore);
    // The headings wrap their words (tall heading rows).
    void ImpostaIntestazioniACapo(bool aCapo) { aCapo_ = aCapo; }

    QVariant headerData(int sezione, Qt::Orientation o, int ruolo = Qt::DisplayRole) const override;

protected:
    int Righe() const override;
    int Colonne() const override;
    QString Testo(int riga, int colonna) const override;
    QString Intestazione(int colonna) const override;
    double Chiave(int riga, int colonna) const override;
    QColor ColoreTesto(int riga, int colonna) const override;
    QColor ColoreSfondo(int riga, int colonna) const override;
    bool Grassetto(int riga, int colonna) const override;

private:
    TabellaStatistica tabella_;
    int colonnaSfondo_ = -1;
    QColor sfondo_;
    bool aCapo_ = false;
};

} // namespace numelio
