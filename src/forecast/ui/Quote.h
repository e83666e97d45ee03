#pragma once
// "Quote:": divides the cost of the current system among 1 to 9,999 shares and shows the cost of
// one share. The chosen count is kept in QuoteSistema, which printouts and saved systems carry.

#include "common/Currency.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QScrollBar;

namespace numelio {

struct StatoProgramma;

class Quote : public QDialog {
    Q_OBJECT
public:
    // `NumeriInGioco`: the count of numbers of the forecast, as the forecast window shows it.
    Quote(StatoProgramma& stato, int32_t NumeriInGioco, QWidget* parent = nullptr);

    QLineEdit* Quotes() const { return quotes_; }
    QScrollBar* Barra() const { return barra_; }
    QLabel* CostoQuota() const { return quota_; }
    QLabel* CostoTotale() const { return costo_; }

    void accept() override;

protected:
    void done(int risultato) override;

private:
    void CalcolaQuota();

    StatoProgramma& stato_;
    Currency costoSistema_;
    bool caricamento_ = true;
    QLineEdit* quotes_ = nullptr;
    QScrollBar* barra_ = nullptr;
    QLabel* costo_ = nullptr;
    QLabel* quota_ = nullptr;
};

} // namespace numelio
