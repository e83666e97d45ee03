#pragma once
// "Esporta sul Pronostico:": the first and the last row of a number-statistics grid to copy
// into the forecast (rows 1 to 49, the first never above the last) and whether the numbers are
// added to those already there. "OK" (Enter) copies and closes; " Annulla ", Esc and the close
// box change nothing. It opens where the statistics windows' shared place points, and stores
// no place of its own.

#include "common/TabellaTesti.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace numelio {

struct StatoProgramma;

class StatEsportaPronostico : public QDialog {
    Q_OBJECT
public:
    // The grid's texts in the order shown.
    StatEsportaPronostico(StatoProgramma& stato, TabellaTesti griglia, QWidget* parent = nullptr);

    QComboBox* Combo1(int i) const { return righe_[static_cast<size_t>(i)]; }
    QCheckBox* Check1() const { return aggiungi_; }
    QPushButton* ComandiF(int i) const { return comandi_[static_cast<size_t>(i)]; }

    void EsportaSulPronostico();

protected:
    void showEvent(QShowEvent* e) override;

private:
    StatoProgramma& stato_;
    TabellaTesti griglia_;
    std::array<QComboBox*, 2> righe_{};
    QCheckBox* aggiungi_ = nullptr;
    std::array<QPushButton*, 2> comandi_{};
};

} // namespace numelio
