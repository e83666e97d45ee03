#pragma once
// "Spoglio:": the check of the current system against one drawn column. The player marks the
// drawn numbers on the 7 x 7 board (or takes them at random from the forecast with "<P>"); the
// check counts the system's columns by points, draws the bars of the classes 0 to 6 and lists
// the winning play slips; another button checks every saved system. The marks are kept in
// vosk/colonnavincente.txt from one opening to the next.
//
// The checks run on the runner: the window's buttons then only stop them (a close asked during
// a check stops it and closes the window once it has stopped). Until the player touches the
// board, every activation of the window checks again, so the first opening shows the current
// system's result at once.
//
// Windows that check columns of their own hand them in (ImpostaColonne) and hide the buttons
// that concern the current system (NascondiPulsantiSistema).
//
// Below the check, "Debug" shows the condition report of the drawn column (analysis/
// RapportoCondizioni.h): every condition in force with the value the drawn column takes and
// whether it is allowed, then the filter columns, the boards, the levels, the links and the
// point boards; "<>" reduces it to the failing rows and back. The report is rebuilt after every
// check while it is shown. A right click or a key released on a row opens the editor of the
// row's condition (analysis/EditoriRapporto.h) and checks again; a middle click opens it only.
// The frame "Archivio, Ultime 5000 Colonne:" steps the drawn column through the last 5,000
// draws of the archive, checking each; "Stampa Debug" and "Stampa Debug Errori" print the
// report's rows, or its light red ones, on the listing printer.

#include "analysis/ArchivioRecente.h"
#include "analysis/ColonneSistema.h"
#include "analysis/MarcheColonna.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QStackedWidget;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class CorniceGriglia;
class EsecutoreLavori;
class GraficoBarre;
class Messaggi;
class ModelloRapporto;
class ModelloVincite;
class TabelloneNumeri;
struct ContiInCorso;
struct EsitoSpoglio;

// What the window needs of the program besides its state.
struct ServiziSpoglio {
    // Shows the window registered under a name (a condition editor, the levels window) and
    // returns once it closes, or runs the routine of that name; false when nothing is
    // registered under it.
    std::function<bool(std::string_view nome)> apri;
};

class Spoglio : public QDialog {
    Q_OBJECT
public:
    Spoglio(StatoProgramma& stato, const CartellaProgramma& cartella, EsecutoreLavori& lavori,
            Messaggi& messaggi, QWidget* parent = nullptr, ServiziSpoglio servizi = {});
    ~Spoglio() override;

    // The columns the check reads (the current system's by default).
    void ImpostaColonne(std::function<ColonneSistema()> colonne);
    void NascondiPulsantiSistema();

    // The next opening puts the mouse pointer on the check button.
    static void CursoreAllaProssimaApertura();

    QPushButton* Pulsante(int indice) const { return vai_[static_cast<size_t>(indice)]; }
    TabelloneNumeri* Tabellone() const { return tabellone_; }
    QTableView* Vincite() const;
    ModelloVincite* ModelloDelleVincite() const { return modello_; }
    GraficoBarre* Grafico() const { return grafico_; }
    QLabel* Conteggio(int classe) const { return conteggi_[static_cast<size_t>(classe)]; }
    QCheckBox* ConFisse() const { return check1_; }
    QScrollBar* QuantiNumeri() const { return hScroll2_; }
    // "" idle, "Avvio" while a check runs, "Stop" or "Esci" once asked.
    const std::string& StatoSpoglio() const { return statoSpoglio_; }
    bool InCorso() const { return statoSpoglio_ == "Avvio" || statoSpoglio_ == "Stop" ||
                                  statoSpoglio_ == "Esci"; }
    int InterazioneUtente() const { return interazione_; }

    // The condition report (MSFlCondizion), the archive navigation and the printouts.
    QTableView* Rapporto() const;
    ModelloRapporto* ModelloDelRapporto() const { return modelloRapporto_; }
    bool RapportoVisibile() const { return rapportoVisibile_; }
    bool SoloErrori() const { return soloErrori_; }
    QPushButton* Archivio(int indice) const { return commArc_[static_cast<size_t>(indice)]; }
    QPushButton* StampaDebug(int indice) const { return stampaDebug_[static_cast<size_t>(indice)]; }
    QLabel* EtichettaArchivio() const { return labArch_; }
    QGroupBox* CorniceArchivio() const { return frame1_; }
    const ArchivioRecente& UltimeEstrazioni() const { return archivio_; }

    // The buttons' work, as their clicks run it.
    void IniziaSpoglio();
    void SpogliaTutti();
    void NumeriDaPronostico();
    void CancellaColonna();
    void Interrompi();
    // "Debug": shows the report (and builds it) or hides it; "<>": the errors-only view on or
    // off, the report built and shown.
    void MostraRapporto();
    void CambiaSoloErrori();
    void AnalizzaCondizioniColonna();
    // The archive navigation: 0 "<---", 1 "-->", 2 "<<", 3 ">>".
    void MuoviArchivio(int indice);
    // 0 "Stampa Debug", 1 "Stampa Debug Errori".
    void StampaRapporto(int indice);
    // The editor of the report's current row; nothing after a left click (InterazioneUtente 1).
    void ApriCondizioneRiga();
    // Esc and "the button 3": closes, or during a check stops it and closes once stopped.
    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ColoraNumeri();
    void Segna(int numero, ModoMarca modo);
    void TastoTabellone(int numero, const QString& testo);
    void Occupato(bool occupato, bool tutti);
    void MostraGrafico(bool grafico);
    void MostraBarre(const std::array<int64_t, 7>& vincite, int64_t totali);
    void FineSpoglio(const EsitoSpoglio& esito);
    void Chiudi();
    void AggiornaDebug();
    void RilascioRapporto(int pulsante);
    void DopoSpoglio();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    EsecutoreLavori& lavori_;
    Messaggi& messaggi_;
    ServiziSpoglio servizi_;
    std::function<ColonneSistema()> colonne_;

    TabelloneNumeri* tabellone_;
    std::array<QPushButton*, 10> vai_{};
    QCheckBox* check1_;
    QScrollBar* hScroll2_;
    QLabel* label3_;
    QStackedWidget* vista_;
    GraficoBarre* grafico_;
    std::array<QLabel*, 7> conteggi_{};
    ModelloVincite* modello_;
    CorniceGriglia* cornice_;
    QGroupBox* frame1_;
    std::array<QPushButton*, 4> commArc_{};
    QLabel* labArch_;
    std::array<QPushButton*, 2> stampaDebug_{};
    ModelloRapporto* modelloRapporto_;
    CorniceGriglia* corniceRapporto_;
    ArchivioRecente archivio_;
    bool rapportoVisibile_ = false;
    bool soloErrori_ = false;
    // After the check: the report cell to make current again, the button to take the focus.
    std::optional<std::pair<int, int>> cellaDaRipristinare_;
    QWidget* fuocoDopo_ = nullptr;

    std::string statoSpoglio_;
    int interazione_ = 0; // InterazioneUtente: 0 until the player touches the board
    int numeriSpoglio_ = 6;
    uint64_t lavoro_ = 0;
    std::shared_ptr<ContiInCorso> inCorso_;
    int64_t totaliInCorso_ = 0;
    bool chiusa_ = false;
};

} // namespace numelio
