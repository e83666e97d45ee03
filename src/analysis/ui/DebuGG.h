#pragma once
// "Debug della colonna Vincente.!": six numbers marked by hand on the 7 x 7 board and the 90
// measures of that column (analysis/ListatoDebug.h), refreshed at every change of the marks;
// the listing can be saved as a text file or printed. The marks are kept in
// vosk/colonnadebug.txt from one opening to the next. A child window of the main window.

#include "analysis/ListatoDebug.h"
#include "analysis/MarcheColonna.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class TabelloneNumeri;
class ZUVNumelio;

class DebuGG : public QWidget {
    Q_OBJECT
public:
    DebuGG(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
           QWidget* parent = nullptr);

    TabelloneNumeri* Tabellone() const { return tabellone_; }
    QTableWidget* Listato() const { return listato_; }
    QPushButton* Pulsante(int indice) const { return vai_[static_cast<size_t>(indice)]; }
    QLabel* AvvisoRitardi() const { return avvisoRitardi_; }
    const MarcheNumeri& NumeriDebug() const { return numeri_; }

    // The buttons' work: clear, save to a path (the dialog's choice), print.
    void Cancella();
    bool SalvaListato(const QString& percorso);
    void SalvaListatoDebug();
    void StampaListatoDebug();

    // The slots of CoordinateFinestre that keep its place.
    static constexpr int SlotPosizione = 73;

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Segna(int numero, ModoMarca modo);
    void Aggiorna();
    std::array<uint8_t, 6> Colonna() const;

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    MarcheNumeri numeri_{};
    std::optional<std::array<int32_t, 91>> ritardi_; // RitardiDebug, taken at opening
    TabelloneNumeri* tabellone_;
    QTableWidget* listato_;
    std::array<QPushButton*, 4> vai_{};
    QLabel* avvisoRitardi_;
};

// Opens the window in the main window, or brings the open one to the front.
void ApriDebuGG(StatoProgramma& stato, const CartellaProgramma& cartella, ZUVNumelio& principale);

} // namespace numelio
