#pragma once
// "Ridotti personali", the forecast's picker of the personal reduced systems: each file of
// ridotti/ whose head is whole (four values and a line after them) with its numbers in play,
// guarantee, head numbers and columns, the name in lower case. "Apri", Enter or a double click
// returns the highlighted file's real name; "Annulla" or the close box returns nothing.

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;

class GestRidottiP : public QDialog {
    Q_OBJECT
public:
    GestRidottiP(StatoProgramma& stato, const CartellaProgramma& cartella,
                 QWidget* parent = nullptr);

    // The file chosen (its real name, extension included), empty without a choice.
    const std::string& Scelto() const { return scelto_; }

    QTableWidget* MSFGestioneS() const { return griglia_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* CommApri() const { return apri_; }
    QPushButton* ComChiudi() const { return chiudi_; }

    static constexpr int SlotPosizione = 95;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Apri();

    StatoProgramma& stato_;
    QTableWidget* griglia_;
    QLineEdit* text1_;
    QPushButton* apri_;
    QPushButton* chiudi_;
    std::string scelto_;
};

} // namespace numelio
