#pragma once
// The frame shared by the value-set condition windows, configured by a profile: the list of
// sub-conditions with their activation boxes, the value grid with its marking modes (Presenze,
// Recupero), the bulk buttons, the SB/TC setting, the recovery level, the live re-development
// while "Calcolo Immediato:" is on, and the statistics panel of the selected measure over the
// draws in play and over the developed system, with its exports. "OK" keeps the changes,
// "Annulla" and the close box put back what the window found.

#include "conditions/EditoreValori.h"

#include <QDialog>
#include <array>
#include <functional>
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
class ControlloreCalcolo;
class CorniceGriglia;
class Messaggi;
class ModelloGrigliaValori;
class ModelloStatisticheValori;

struct ServiziFinestraValori {
    Messaggi* messaggi = nullptr;
    ControlloreCalcolo* controllore = nullptr; // the live re-development; none: no live run
    std::function<void()> condizioniModificate;
    std::function<void()> azzeraColonne;
    std::function<void()> ricerca; // the draws-in-play selection; none: button disabled
    std::function<void()> cursoreSuSviluppo; // the pointer onto the forecast's develop button
};

class FinestraValori : public QDialog {
    Q_OBJECT
public:
    FinestraValori(StatoProgramma& stato, const CartellaProgramma& cartella,
                   const ProfiloValori& profilo, ServiziFinestraValori servizi,
                   QWidget* parent = nullptr);
    ~FinestraValori() override;

    EditoreValori& Editore() { return *editore_; }

    // The controls, named as the window names them (for the tests).
    QTableWidget* MSFlexGrid1() const { return lista_; }
    QTableView* MSFlexGrid2() const { return griglia_; }
    QTableView* MSFlexGrid3() const;
    // The statistics table's frame: its sort, exports and printout.
    CorniceGriglia* Statistiche() const { return statistiche_; }
    QCheckBox* CheckCol(int i) const { return box_[static_cast<size_t>(i)]; }
    QPushButton* ComConRec(int i) const { return comandi_[static_cast<size_t>(i)]; }
    QComboBox* Combos() const { return livello_; }
    QPushButton* Cancella(int i) const { return cancella_[static_cast<size_t>(i)]; }
    QPushButton* ComandiF(int i) const { return comandiF_[static_cast<size_t>(i)]; }
    QGroupBox* Frame1() const { return frame1_; }
    // The draws whose measure lies above the table, shown under it when there are any.
    QLabel* LabOltre() const { return labOltre_; }
    // The delay-sum window's latest draw: its numbers, date, delays and the notice of the cut.
    QGroupBox* Frame2() const { return frame2_; }
    QLabel* Label1() const { return label1_; }
    QLabel* LabelS(int i) const { return labelS_[static_cast<size_t>(i)]; }
    QLabel* Label4() const { return label4_; }
    QGroupBox* FramSviluppo() const { return framSviluppo_; }
    QLabel* LabSegno() const { return labSegno_; }

    // The statistics routines.
    void MostraDistribSistema();
    void CalcolaStatisticheArchivio();
    // The exports of the statistics table, to the given path.
    bool EsportaTesto(const QString& percorso);
    bool EsportaExcel(const QString& percorso);

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Costruisci();
    void SelezionaSottocondizione(int riga);
    void EvidenziaSottocondizione(int riga);
    void ApplicaModifiche();
    void AggiornaStatistiche();
    void PannelloStatistiche();
    void Massivo(int pulsante);
    void MostraModo();
    void MostraRaggiungibili();
    void Ridisegna();
    void MostraUltimaEstrazione(const std::vector<Estrazione>& estrazioni);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    const ProfiloValori& profilo_;
    ServiziFinestraValori servizi_;
    std::unique_ptr<EditoreValori> editore_;
    ModelloGrigliaValori* modello_ = nullptr;
    CalcoloImmediato* calcolo_ = nullptr;
    bool confermato_ = false;
    bool caricamento_ = true;
    bool cambioRigaInterno_ = false;
    int rigaPrecedente_ = -1;

    QTableWidget* lista_ = nullptr;
    QTableView* griglia_ = nullptr;
    ModelloStatisticheValori* modelloStatistiche_ = nullptr;
    CorniceGriglia* statistiche_ = nullptr;
    std::vector<QCheckBox*> box_;
    std::array<QPushButton*, 8> comandi_{};
    std::array<QPushButton*, 4> cancella_{};
    std::array<QPushButton*, 5> comandiF_{};
    QComboBox* livello_ = nullptr;
    QGroupBox* framSviluppo_ = nullptr;
    QProgressBar* pictCalcolo_ = nullptr;
    QLabel* labSegno_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QLabel* labOltre_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    // The latest draw's delays (the delay-sum window).
    QGroupBox* frame2_ = nullptr;
    QLabel* label1_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    std::array<QLabel*, 7> labelS_{};
    QLabel* label4_ = nullptr;
};

} // namespace numelio
