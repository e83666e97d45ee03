#pragma once
// "SuperStar:": the modal window where the player chooses the pool of SuperStar numbers on a
// grid of the numbers 1 to 90 (a left click toggles a number; blank, "+" or "S" chooses the
// current one and backspace, "-" or "C" clears it, each key moving one cell on) and how many of
// them go on each slip. "OK" keeps the pool and the count and writes them to
// vosk/superstar.txt; " Annulla " and the close box keep the old pool. The count is the
// program's own from the first change on (print/SuperStar.h).

#include "print/SuperStar.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;

class ImSuperStar : public QDialog {
    Q_OBJECT
public:
    ImSuperStar(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                QWidget* parent = nullptr);
    ~ImSuperStar() override;

    QTableWidget* MSFlexGrid3() const { return griglia_; }
    QLineEdit* texNumComp() const { return numero_; }
    QComboBox* CombRec() const { return elenco_; }
    QGroupBox* Frame1() const { return frame1_; }
    QPushButton* Cancella(int i) const { return cancella_[i]; }
    const SceltaSuperStar& Scelta() const { return *scelta_; }

    void Conferma();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Mostra();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    std::unique_ptr<SceltaSuperStar> scelta_;
    bool riempimento_ = false;
    QGroupBox* frame1_ = nullptr;
    QTableWidget* griglia_ = nullptr;
    QLineEdit* numero_ = nullptr;
    QComboBox* elenco_ = nullptr;
    QPushButton* cancella_[3] = {};
};

} // namespace numelio
