#pragma once
// "Confronta Sistema Archivio:": how the current system would have scored over every draw in
// play (analysis/ConfrontoArchivio.h). The run starts as soon as the window first shows, runs on
// the runner and lists, while it goes on, the draws in which some column scored and the totals
// of each year, with the running totals of each points class; at its end the statistics per
// class fill the grid. "Annulla calcolo" (or a close asked during the run) stops it after the
// current draw: the lists keep what they have and the grid keeps the statistics of the last
// complete run, marked as such. One button runs it again, the other first opens the search
// settings of the draws in play.

#include "analysis/ConfrontoArchivio.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class EsecutoreLavori;
class Messaggi;

struct ServiziConfrontiamo {
    // Shows the search settings of the draws in play and returns once they close; none: the
    // button that opens them is disabled.
    std::function<void()> ricerca;
};

class Confrontiamo : public QDialog {
    Q_OBJECT
public:
    Confrontiamo(StatoProgramma& stato, const CartellaProgramma& cartella, EsecutoreLavori& lavori,
                 Messaggi& messaggi, QWidget* parent = nullptr, ServiziConfrontiamo servizi = {});
    ~Confrontiamo() override;

    QPushButton* Esci(int indice) const { return esci_[static_cast<size_t>(indice)]; }
    QListWidget* ListaEstrazioni() const { return estrazioni_; }
    QListWidget* ListaAnni() const { return anni_; }
    QTableWidget* Statistiche() const { return statistiche_; }
    QLabel* Totale(int classe) const { return totali_[static_cast<size_t>(classe)]; }
    QLabel* AvvisoStatistiche() const { return vecchie_; }
    bool InCorso() const { return lavoro_ != 0; }

    // The start action (esci(1)), and the search settings first (esci(2)).
    void Avvia();
    void Ricerca();
    // esci(0): stops a run, or closes.
    void Annulla();
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Occupato(bool occupato);
    void Segui();
    void Fine(EsitoConfrontoArchivio esito);
    void Chiudi();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    EsecutoreLavori& lavori_;
    Messaggi& messaggi_;
    ServiziConfrontiamo servizi_;

    std::array<QPushButton*, 3> esci_{};
    QListWidget* estrazioni_;
    QListWidget* anni_;
    QTableWidget* statistiche_;
    QLabel* vecchie_;
    QGroupBox* frame2_;
    QProgressBar* pictCalcolo_;
    QLabel* labelCarica_;
    std::array<QLabel*, 7> totali_{};

    uint64_t lavoro_ = 0;
    std::shared_ptr<ConfrontoInCorso> inCorso_;
    size_t righeMostrate_ = 0, anniMostrati_ = 0;
    bool avviato_ = false;     // ConfrontoAvviato: the first activation started the run
    bool completato_ = false;  // the last run gave its statistics
    bool fermataChiusura_ = false; // a close stopped the run: the next close closes
    bool chiusa_ = false;
};

} // namespace numelio
