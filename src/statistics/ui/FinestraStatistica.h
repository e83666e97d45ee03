#pragma once
// The frame of the six statistics windows of the numbers, configured by a profile per window:
// its caption, its fixed width and least height, the grid's column widths and row heights,
// which of the picture buttons it shows (the copy into the forecast only where the grid has
// one row per number), the help picture, the sort on a heading click, and its own controls
// (the cycle length with "Caldi" and "Freddi", the bonus column, the number whose pairs or
// triples are shown). Every window reads the draws in play afresh at each computation: when
// it opens, when one of its controls changes, after the search settings (button 4). The
// position is the one pair of saved places that the six windows share (entries 81 and 82):
// whichever closed last decides where the next one opens.
//
// The buttons, by index: 0 the workbook, 1 the copy into the forecast, 2 the text file, 3 the
// printout into the preview, 4 the search settings and a new computation, 5 closes (Esc).

#include "statistics/ProfiliStatistiche.h"

#include <QWidget>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class CorniceGriglia;
class Messaggi;
class ModelloStatistica;

enum class ControlliStatistica { Nessuno, Cicli, Bonus, Ambi, Terni };

struct ProfiloFinestraStatistica {
    std::string_view nome;
    StatisticaNumeri tipo;
    const char* caption;
    const char* cornice;                  // the caption of the grid's frame
    int larghezza, altezzaMinima;         // twips
    bool esportaPronostico;               // button 1 shown
    int32_t codiceScambio;                // CodiceScambio before the copy into the forecast
    bool aiuto;                           // the help picture
    bool ordinabile;                      // sorted by a click on a heading
    std::vector<int> larghezzeColonne;    // twips
    int altezzaRiga, altezzaIntestazioni; // twips
    ControlliStatistica controlli;
};

const ProfiloFinestraStatistica& ProfiloFinestra(StatisticaNumeri tipo);

struct ServiziStatistica {
    Messaggi* messaggi = nullptr;
    // The search settings, modal; none: button 4 disabled.
    std::function<void()> ricerca;
    // After a copy into the forecast: the forecast window out of any rework, repainted.
    std::function<void()> pronosticoCambiato;
};

class FinestraStatistica : public QWidget {
    Q_OBJECT
public:
    FinestraStatistica(StatoProgramma& stato, const CartellaProgramma& cartella,
                       StatisticaNumeri tipo, ServiziStatistica servizi, QWidget* parent = nullptr);
    ~FinestraStatistica() override;

    const ProfiloFinestraStatistica& Profilo() const { return profilo_; }

    // The window's computation over the draws in play (with the choice its controls hold).
    void Calcola();
    SceltaStatistica Scelta() const;

    // Button 1: the copy of rows into the forecast (StatEsportaPronostico).
    void EsportaPronostico();

    // The controls, named as the window names them (for the tests).
    CorniceGriglia* Cornice() const { return cornice_; }
    ModelloStatistica* Modello() const { return modello_; }
    QTableView* MSFrequenza() const;
    QPushButton* ComandiF(int i) const { return comandi_[static_cast<size_t>(i)]; }
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combos() const { return combos_; }
    QPushButton* CommCalFre(int i) const { return caldiFreddi_[static_cast<size_t>(i)]; }
    QPushButton* ImageHelp() const { return aiuto_; }
    QLabel* Label1() const { return label1_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Costruisci();
    void CostruisciControlli(QVBoxLayout* colonna);
    void ScegliVista(bool freddi);
    void AdattaColonne();
    void FissaLarghezza();
    QWidget* Finestra(); // the sub-window that holds the frame, or the frame itself

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    const ProfiloFinestraStatistica& profilo_;
    ServiziStatistica servizi_;
    SceltaStatistica calcolata_; // the choice of the table shown: its outputs' titles follow it
    bool freddi_ = false;
    bool primaVolta_ = true;

    ModelloStatistica* modello_ = nullptr;
    CorniceGriglia* cornice_ = nullptr;
    std::array<QPushButton*, 6> comandi_{};
    QComboBox* combo1_ = nullptr;
    QComboBox* combos_ = nullptr;
    std::array<QPushButton*, 2> caldiFreddi_{};
    QPushButton* aiuto_ = nullptr;
    QLabel* label1_ = nullptr;
};

} // namespace numelio
