#pragma once
// "Imposta livelli:" (livellazione): the limits of the forty recovery levels on the left, with
// the number of recovery values in force at each level ("Liv. inser."), and the forty level
// sums on the right, a row each: a click on a level's cell puts it into the sum or takes it
// out, and each sum has its own Min and Max. A Min or Max is typed in a box over its cell
// (a double click, Enter, Space or a digit opens it; Enter, Space or a click in it stores the
// value; Escape, a click elsewhere or a scroll leaves it). The tables change in place; the
// window's edit cycle does the rest (conditions/ui/FinestraModifica.h).

#include "conditions/EditoreLivelli.h"
#include "conditions/ui/FinestraModifica.h"

#include <QTableView>
#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace numelio {

class EditoreInCella;
class ModelloCelle;

class FinestraLivelli : public FinestraModifica {
    Q_OBJECT
public:
    FinestraLivelli(StatoProgramma& stato, const CartellaProgramma& cartella,
                    ServiziModifica servizi, QWidget* parent = nullptr);
    ~FinestraLivelli() override;

    EditoreLivelli& Editore() { return *editore_; }
    QTableView* MSFLivello() const { return livelli_; }
    QTableView* MSFLiv2() const { return somme_; }
    EditoreInCella* ListUna() const { return listUna_; }
    EditoreInCella* ListDue() const { return listDue_; }
    QPushButton* ComButt(int i) const { return comButt_[static_cast<size_t>(i)]; }
    QLabel* Label1() const { return label1_; }

    // The columns of the grids that hold limits: the level grid's 0 Min, 1 Max, 2 "Liv. inser.";
    // the sum grid's 0 to 39 the levels, 40 Min, 41 Max, 42 "Somma Liv.".
    static constexpr int ColonnaMinSomma = 40;
    static constexpr int ColonnaMaxSomma = 41;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Costruisci();
    void ApriEditore(QTableView* vista, const QModelIndex& cella, bool daDoppioClic,
                     const QString& testo);
    void Memorizza(QTableView* vista, const QModelIndex& cella, const QString& testo);
    void CambiaSomma(const QModelIndex& cella);
    void Ridipingi();

    std::unique_ptr<EditoreLivelli> editore_;
    QTableView* livelli_ = nullptr;
    QTableView* somme_ = nullptr;
    ModelloCelle* modelloLivelli_ = nullptr;
    ModelloCelle* modelloSomme_ = nullptr;
    EditoreInCella* listUna_ = nullptr;
    EditoreInCella* listDue_ = nullptr;
    QLabel* label1_ = nullptr;
    std::array<QPushButton*, 2> comButt_{};
};

} // namespace numelio
