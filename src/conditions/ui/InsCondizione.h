#pragma once
// "Nati stanchi:", the pruning window (conditions/NatiStanchi.h). When it first shows it lists
// the count values of the developed system ranked by how much more often the system holds them
// than the draws in play did, developing the system first when the last development left no
// tally of it. Selecting a row (double click, right button, Space or Enter) removes that value
// and develops again, off the window thread on the program's runner, with the tally asked for
// that run alone; "Annulla Sviluppo" stops it, and the window refuses to close meanwhile. The
// buttons over the grid sort it: "R" back to the ranking, the first "<>" by measure, the
// others by their column, from the largest down and then up in turn.
//
// The refresh leaves the flags of the current system as the development and the removal set
// them, so a system changed here is still offered for saving.

#include "conditions/ui/CicloEditore.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class ControlloreCalcolo;
class CorniceGriglia;
class Messaggi;
class ModelloNatiStanchi;

struct ServiziInsCondizione {
    Messaggi* messaggi = nullptr;
    ControlloreCalcolo* controllore = nullptr;
    // Repaints the conditions overview after a removal.
    std::function<void()> aggiornaGriglia;
    // The search settings of the draws in play, modal; none: `Cancella` is disabled.
    std::function<void()> ricerca;
};

class InsCondizione : public QDialog {
    Q_OBJECT
public:
    InsCondizione(StatoProgramma& stato, const CartellaProgramma& cartella,
                  ServiziInsCondizione servizi, QWidget* parent = nullptr);
    ~InsCondizione() override;

    QTableView* Griglia() const;
    ModelloNatiStanchi* Modello() const { return modello_; }
    // AggElim(0) "R", AggElim(1 to 8) "<>".
    QPushButton* Ordinamento(int indice) const { return aggElim_[static_cast<size_t>(indice)]; }
    QPushButton* ComAnnulla() const { return comAnnulla_; }
    QPushButton* CommVai() const { return commVai_; }
    QPushButton* Chiudi() const { return command3_; }
    QLabel* LabSegno() const { return progresso_.segno; }
    // A refresh or the window's own development is going on.
    bool Occupata() const { return occupata_; }
    bool InSviluppo() const { return inSviluppo_; }

    // "Avvia Calcolo": the refresh, with the development first when one is due.
    void AvviaCalcolo();
    // The removal of the value of the current row, then a refresh with its development.
    void TogliSelezionato();
    // A sort button.
    void Ordina(int indice);

    void reject() override;
    void done(int risultato) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void PrimaAttivazione();
    void Aggiorna(std::function<void()> poi);
    void Sviluppa();
    void FineSviluppo(bool completato);
    void Statistiche();
    void Elenca();
    void FineSenzaElenco();
    void Concludi();
    void MostraOccupata(bool si);
    void PosizionaOrdinamenti();
    void CellaCorrente(int riga, int colonna);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    ServiziInsCondizione servizi_;

    ModelloNatiStanchi* modello_;
    CorniceGriglia* cornice_;
    QWidget* barraOrdinamenti_;
    std::array<QPushButton*, 9> aggElim_{};
    QPushButton* comAnnulla_;
    QLabel* comAttesa_;
    QWidget* frame4_;
    QPushButton* cancella_;
    QPushButton* commVai_;
    QPushButton* command3_;
    ProgressoEditore progresso_;

    bool sviluppoRichiesto_ = false;   // SviluppoRichiesto
    bool senzaSviluppo_ = false;       // SenzaSviluppo
    bool giaAttivata_ = false;         // GiaAttivata
    std::array<bool, 9> ascendente_{}; // VersoOrdinamento: the next sort goes up
    bool occupata_ = false;
    bool inSviluppo_ = false;
    std::function<void()> poi_; // what the running refresh does when it ends
};

// The menus' and the overview's opening: the notice "Sistema non Sviluppato" and nothing else
// when the system has no conditioned development to show; the window, modal, otherwise.
void ApriInsCondizione(StatoProgramma& stato, const CartellaProgramma& cartella,
                       ServiziInsCondizione servizi, QWidget* parent);

} // namespace numelio
