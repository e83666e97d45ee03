#pragma once
// "Grafico vincite:": the modal win graph of the current system. Every outcome of six forecast
// numbers (with the option, only those that hold every fixed number) gets the best points a
// column of the system scores against it; seven bars give the share of the outcomes for 0 to
// 6 points. The computation runs on the runner at the first activation, unless the graph kept
// for the same system is shown at once; a stop closes the window; the graph prints with the
// system's name and the date.

#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class EsecutoreLavori;
class GraficoBarre;
class Messaggi;
struct EsitoPunti;

class Comfronto : public QDialog {
    Q_OBJECT
public:
    Comfronto(StatoProgramma& stato, const CartellaProgramma& cartella, EsecutoreLavori& lavori,
              Messaggi& messaggi, QWidget* parent = nullptr);
    ~Comfronto() override;

    // Esci(1) runs, Esci(0) stops a run or closes; ComStampa prints.
    QPushButton* Esci(int indice) const { return esci_[static_cast<size_t>(indice)]; }
    QPushButton* ComStampa() const { return comStampa_; }
    QCheckBox* Check1() const { return check1_; }
    QGroupBox* Frame1() const { return frame1_; }
    GraficoBarre* Grafico() const { return grafico_; }
    bool InCorso() const;
    int GraficoMostrato() const { return GraficoMostrato_; }

    void Avvia();
    void Stampa();
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FineCalcolo(const EsitoPunti& e);
    void Chiudi();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    EsecutoreLavori& lavori_;
    Messaggi& messaggi_;
    GraficoBarre* grafico_;
    std::array<QPushButton*, 2> esci_{};
    QPushButton* comStampa_;
    QGroupBox* frame1_;
    QProgressBar* PictCalcolo_;
    QCheckBox* check1_;

    int StatoCalcoloGrafico_ = 0;
    bool GraficoConCapogiochi_ = false;
    int GraficoMostrato_ = 0;
    bool attivata_ = false;
    bool chiusa_ = false;
    uint64_t lavoro_ = 0;
};

} // namespace numelio
