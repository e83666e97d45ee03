#pragma once
// The frame shared by the count-condition windows, configured by a profile
// (conditions/EditoreConteggi.h): the value grid of the counts with its clicks, drags and keys,
// the level of each count (or of each row), the activation of each row as boxes or as a column,
// the list of sub-conditions of a window that shows one at a time, the parity patterns and the
// "<--Canc." column where the profile has them, the clear command, the live re-development
// while "Calcolo Immediato:" is on, and the statistics of the current row over the draws in
// play, value by value and year by year, with how the developed system is spread over them.
// "OK" keeps the changes (after asking about recovery values without a level), "Annulla" and
// the close box put back what the window found. A new count window is a new profile: this
// frame needs nothing of its own.

#include "conditions/EditoreConteggi.h"
#include "conditions/ui/FinestraValori.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;

namespace numelio {

class CartellaProgramma;
class CalcoloImmediato;
class ModelloAnniConteggi;
class ModelloGrigliaConteggi;
class ModelloLivelliConteggi;
class ModelloSchemi;
class ModelloStatisticheConteggi;
class PannelloConfronto;

// The same services as the value-set windows.
using ServiziFinestraConteggi = ServiziFinestraValori;

class FinestraConteggi : public QDialog {
    Q_OBJECT
public:
    FinestraConteggi(StatoProgramma& stato, const CartellaProgramma& cartella,
                     const ProfiloConteggi& profilo, ServiziFinestraConteggi servizi,
                     QWidget* parent = nullptr);
    ~FinestraConteggi() override;

    EditoreConteggi& Editore() { return *editore_; }

    // The controls (for the tests).
    QTableView* Griglia() const { return griglia_; }
    QTableView* GrigliaLivelli() const { return livelli_; }
    QTableView* MSFColFil() const { return schemi_; }
    QTableWidget* MSFlCancella() const { return cancellazioni_; }
    QTableWidget* MSFlexGrid6() const { return lista_; }
    QCheckBox* CheckCol(int r) const;
    QComboBox* CombRec() const { return combo_; }
    // The button array by index: 1 "OK", 2 the statistics, 6 the draws in play, and "Annulla"
    // at 0 or, in the windows with a clear button at 0, at 3.
    QPushButton* Pulsante(int i) const;
    QPushButton* PulsanteAnnulla() const;
    QGroupBox* Frame1() const { return frame1_; }
    QGroupBox* Frame3() const { return frame3_; }
    QGroupBox* FramSviluppo() const { return framSviluppo_; }
    QLabel* LabSegno() const { return labSegno_; }
    QLabel* LabSeg() const { return labSeg_; }
    QTableView* MSFlexGrid2() const { return grigliaValori_; }
    QTableView* MSFlexGrid1() const { return grigliaAnni_; }
    // The comparison with the last winning columns, in the window that has it.
    PannelloConfronto* Confronto() const { return confronto_; }

    // A level chosen for cell (r, v) of the editor, as the level combo chooses it.
    void ScegliLivello(int r, int v, int livello);
    // The statistics routines.
    void MostraDistribSistema();
    void CalcolaStatisticheArchivio();
    // A click on a heading of the per-year table.
    void OrdinaAnni(int colonna);

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Costruisci();
    QTableView* NuovaGriglia(const char* nome, bool intestazioni);
    void Adatta(QTableView* vista, int larghezzaPrima, int larghezzaUltima);
    bool EventoGriglia(QEvent* evento);
    bool EventoSchemi(QEvent* evento);
    void ClicLivelli(const QModelIndex& indice);
    void RigaCorrente(int r);
    void Ridisegna();
    void Applica();
    void AggiornaStatistiche();
    void PannelloStatistiche();
    void Azzera();
    void AvvisaSeRifiutata();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    const ProfiloConteggi& profilo_;
    ServiziFinestraConteggi servizi_;
    std::unique_ptr<EditoreConteggi> editore_;
    CalcoloImmediato* calcolo_ = nullptr;
    bool confermato_ = false;
    bool interno_ = false; // the window itself sets a box, a row or a cell
    int ultimaRiga_ = -1;
    Qt::MouseButton premuto_ = Qt::NoButton;
    int rigaLivello_ = 0, valoreLivello_ = 0;

    ModelloGrigliaConteggi* modello_ = nullptr;
    ModelloLivelliConteggi* modelloLivelli_ = nullptr;
    ModelloSchemi* modelloSchemi_ = nullptr;
    ModelloStatisticheConteggi* modelloValori_ = nullptr;
    ModelloAnniConteggi* modelloAnni_ = nullptr;
    QTableView* griglia_ = nullptr;
    QTableView* livelli_ = nullptr;
    QTableView* schemi_ = nullptr;
    QTableWidget* cancellazioni_ = nullptr;
    QTableWidget* lista_ = nullptr;
    std::vector<QCheckBox*> box_;
    QComboBox* combo_ = nullptr;
    std::array<QPushButton*, 7> pulsanti_{};
    QGroupBox* framSviluppo_ = nullptr;
    QProgressBar* pictCalcolo_ = nullptr;
    QLabel* labSegno_ = nullptr;
    QLabel* labSeg_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QTableView* grigliaValori_ = nullptr;
    QTableView* grigliaAnni_ = nullptr;
    PannelloConfronto* confronto_ = nullptr;
};

} // namespace numelio
