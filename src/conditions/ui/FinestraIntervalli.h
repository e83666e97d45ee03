#pragma once
// The frame shared by the range condition windows, configured by a profile
// (conditions/delays/EditoreIntervalli.h): the range grid edited in the cell, a level combo per
// row, the activation box, the clear command, the two checks of "OK" with their message boxes,
// the snapshot that "Annulla" and the close box put back, the live re-development while
// "Calcolo Immediato:" is on, and the statistics panel the profile names: the pair delays over
// the draws in play beside the developed system's, with the latest draw's delays and the
// table's exports, or the six sums of every winning column of the various delays.

#include "conditions/delays/EditoreIntervalli.h"
#include "conditions/ui/FinestraValori.h"

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;

namespace numelio {

class CartellaProgramma;
class CalcoloImmediato;
class CorniceGriglia;
class ModelloIntervalli;
class ModelloRitardiVari;
class ModelloStatisticheValori;

using ServiziFinestraIntervalli = ServiziFinestraValori;

class FinestraIntervalli : public QDialog {
    Q_OBJECT
public:
    FinestraIntervalli(StatoProgramma& stato, const CartellaProgramma& cartella,
                       const ProfiloIntervalli& profilo, ServiziFinestraIntervalli servizi,
                       QWidget* parent = nullptr);
    ~FinestraIntervalli() override;

    EditoreIntervalli& Editore() { return *editore_; }

    // The controls (for the tests).
    QTableView* MSFPunti() const { return griglia_; }
    QComboBox* CombRec(int r) const { return combo_[static_cast<size_t>(r)]; }
    QCheckBox* CheckCol() const { return check_; }
    QPushButton* Cancella(int i) const { return cancella_[static_cast<size_t>(i)]; }
    QPushButton* ComandiF(int i) const { return comandiF_[static_cast<size_t>(i)]; }
    QRadioButton* Option1(int q) const { return option_[static_cast<size_t>(q)]; }
    QLabel* LabelS(int q) const { return labelS_[static_cast<size_t>(q)]; }
    QLabel* Label1() const { return label1_; }
    QLabel* Label4() const { return label4_; }
    QGroupBox* Frame1() const { return frame1_; }
    QGroupBox* Frame2() const { return frame2_; }
    QGroupBox* FramSviluppo() const { return framSviluppo_; }
    QLabel* LabSegno() const { return labSegno_; }
    QTableView* MSFlexGrid3() const;
    CorniceGriglia* Statistiche() const { return statistiche_; }
    int AmboStatistica() const { return amboStatistica_; }

    // The statistics routines.
    void AggiornaStatistiche();
    void MostraDistribuzioneSistema();
    void CalcolaStatistiche();

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Costruisci();
    void CostruisciPannelloAmbo(QBoxLayout* destra);
    void CostruisciPannelloRitardiVari(QBoxLayout* destra);
    void RiempiLivelli();
    void ConfermaModifica();
    void PannelloStatistiche();
    void Azzera();
    bool Ambo() const;

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    const ProfiloIntervalli& profilo_;
    ServiziFinestraIntervalli servizi_;
    std::unique_ptr<EditoreIntervalli> editore_;
    CalcoloImmediato* calcolo_ = nullptr;
    bool confermato_ = false;
    bool interno_ = false; // the window itself sets a combo or the box
    int amboStatistica_ = 1;

    ModelloIntervalli* modello_ = nullptr;
    QTableView* griglia_ = nullptr;
    std::vector<QComboBox*> combo_;
    QCheckBox* check_ = nullptr;
    std::array<QPushButton*, 7> cancella_{};
    std::array<QPushButton*, 5> comandiF_{};
    std::array<QRadioButton*, 16> option_{};
    std::array<QLabel*, 16> labelS_{};
    QGroupBox* framSviluppo_ = nullptr;
    QProgressBar* pictCalcolo_ = nullptr;
    QLabel* labSegno_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QGroupBox* frame4_ = nullptr;
    QGroupBox* frame5_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label4_ = nullptr;
    ModelloStatisticheValori* modelloAmbo_ = nullptr;
    ModelloRitardiVari* modelloRitardi_ = nullptr;
    CorniceGriglia* statistiche_ = nullptr;
};

} // namespace numelio
