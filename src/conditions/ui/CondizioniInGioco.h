#pragma once
// "Condizioni:", the permanent overview of the conditions: one cell per condition family and
// tool. A left click, Enter or Space opens the cell's window; a right click switches
// sub-conditions on and off (a context menu, or a flip for the one-flag families) and then
// develops again at once while "Calcolo Immediato:" is on. The colours say what is in force.
// A cell whose window is not part of the program is shown disabled and opens nothing.

#include <QWidget>
#include <functional>

class QLabel;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CalcoloImmediato;
class ControlloreCalcolo;
class Messaggi;
struct MenuCondizione;

class CondizioniInGioco : public QWidget {
    Q_OBJECT
public:
    struct Servizi {
        Messaggi* messaggi = nullptr;
        ControlloreCalcolo* controllore = nullptr;
        // Whether a window is part of the program, and opening it (modal windows return when
        // they have closed).
        std::function<bool(const std::string&)> registrata;
        std::function<void(const std::string&)> apri;
        // Tick mark of an entry of the condition menu.
        std::function<void(int voce, bool spuntata)> spunta;
        // F2 to F12 go to the forecast window.
        std::function<void(int tasto)> tastoPronostico;
        std::function<void()> aiuto;
        // Shows a context menu and returns the index chosen, or -1 (tests answer here).
        std::function<int(const MenuCondizione&)> mostraMenu;
    };

    CondizioniInGioco(StatoProgramma& stato, Servizi servizi, QWidget* parent = nullptr);

    QTableWidget* MSFlexGrid3() const { return griglia_; }
    QLabel* LabModifichato() const { return labModificato_; }

    void AggiornaGrigliaCondizioni();
    void ApriFinestraCondizione();
    void MostraCondizioniModificate(bool si);
    // A click on the current cell with the mouse button (1 left, 2 right).
    void Clic(int pulsante);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    int MostraMenu(const MenuCondizione& menu);

    StatoProgramma& stato_;
    Servizi servizi_;
    QTableWidget* griglia_ = nullptr;
    QLabel* labModificato_ = nullptr;
    CalcoloImmediato* calcolo_ = nullptr;
    QWidget* cornice_ = nullptr; // the sub-window that holds it, whose place is remembered
};

} // namespace numelio
