#pragma once
// "Somma punti uguali:": the limits on equal scores of the filter columns (filters/
// LimitiUguali.h), a "Minimo" and a "Massimo" for each points value and each consecutive value,
// with beside each minimum the most it may be (the filter columns that accept the value). Every
// key stores its box's value at once, and with "Calcolo Immediato:" on the system is developed
// again (launcher code 24). "OK" keeps the limits when every minimum is possible; "Annulla" and
// the close box put back those of the opening and, when a development ran from here, empty the
// columns developed under the abandoned limits. A close asked during a run stops the run and is
// refused once.

#include <QDialog>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class ControlloreCalcolo;
class CalcoloImmediato;

struct ServiziUguali {
    Messaggi* messaggi = nullptr;
    ControlloreCalcolo* controllore = nullptr; // none: no live development
    std::function<void()> azzeraColonne;
};

class ColonneFiltroUguali : public QDialog {
    Q_OBJECT
public:
    ColonneFiltroUguali(StatoProgramma& stato, const CartellaProgramma& cartella,
                        ServiziUguali servizi, QWidget* parent = nullptr);
    ~ColonneFiltroUguali() override;

    // The boxes: the minima and maxima of the points (TexPicche, TexPiccheDue) and of the
    // consecutive values (TexPiccheTre, TexPiccheQua), and the bounds of the minima.
    QLineEdit* Minimo(int misura, int valore) const;
    QLineEdit* Massimo(int misura, int valore) const;
    QLabel* Ammesse(int misura, int valore) const;
    QPushButton* Command1(int i) const { return comandi_[static_cast<size_t>(i)]; }
    QGroupBox* FramSviluppo() const { return framSviluppo_; }
    // A development ran from this window.
    bool SviluppoEseguito() const { return sviluppoEseguito_; }

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Salva(QLineEdit* box);
    void Azzera(int misura);
    void Mostra();

    StatoProgramma& stato_;
    ServiziUguali servizi_;
    std::array<std::array<int32_t, 7>, 4> copia_{};
    std::array<std::array<QLineEdit*, 7>, 4> box_{}; // min, max of the points; of the consecutive
    std::array<std::array<QLabel*, 7>, 2> ammesse_{};
    std::array<QPushButton*, 4> comandi_{};
    QGroupBox* framPunti_ = nullptr;
    QGroupBox* framSviluppo_ = nullptr;
    QProgressBar* pictCalcolo_ = nullptr;
    QLabel* labSegno_ = nullptr;
    CalcoloImmediato* calcolo_ = nullptr;
    bool confermati_ = false;
    bool sviluppoEseguito_ = false;
};

} // namespace numelio
