#pragma once
// "Distribuzione segni:": how many columns of the current system hold each number, as a bar
// chart (the percentage of the columns) and as a table of counts. The count runs on the
// program's runner over a copy of the system's columns and can be stopped; the counts are kept
// in RisultatiSegni, so that the chart of the same system is drawn again at once.

#include "forecast/GraficoSegni.h"

#include <QDialog>
#include <atomic>
#include <cstdint>
#include <memory>

class QGroupBox;
class QPushButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class VistaGraficoSegni;
class EsecutoreLavori;

class Tortaa : public QDialog {
    Q_OBJECT
public:
    Tortaa(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi* messaggi,
           EsecutoreLavori& lavori, QWidget* parent = nullptr);

    VistaGraficoSegni* Grafico() const { return grafico_; }
    QTableWidget* Tabella() const { return tabella_; }
    QPushButton* Esci(int indice) const { return esci_[static_cast<size_t>(indice)]; }
    QPushButton* Stampa() const { return comStampa_; }
    bool ConteggioInCorso() const { return conteggioInCorso_; }

    // Starts a count of the current system's columns.
    void ContaSegni();
    // Prints the window's picture with the system's name and the date, through the preview.
    void StampaGrafico();

protected:
    void done(int risultato) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void FineConteggio(EsitoConteggio esito);
    void RiprendiComandi();
    void RiempiTabella();
    void MostraProgresso();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi* messaggi_;
    EsecutoreLavori& lavori_;
    VistaGraficoSegni* grafico_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QTableWidget* tabella_ = nullptr;
    QPushButton* esci_[3]{};
    QPushButton* comStampa_ = nullptr;
    int graficoMostrato_ = 0;
    bool conteggioInCorso_ = false;
    uint64_t lavoro_ = 0; // the runner's id of the count
    // The counts so far, written by the count and read by the window as the bars grow.
    using Parziali = std::array<std::atomic<int64_t>, 91>;
    std::shared_ptr<Parziali> parziali_;
    ConteggiSegni conteggi_{};
};

} // namespace numelio
