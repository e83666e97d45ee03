#pragma once
// "Taratura Universale:": the editor of the universal slip's calibration. The player draws the
// shape of one panel on a 22 x 22 grid (which cells take a number, in which writing order the
// numbers fill them, how many), chooses the panels across and down, sets where and how large
// the marks are printed, where the slip label goes and how much ink a mark takes, watches the
// result on a sketch, prints a test slip with every cell of every panel marked, and saves the
// calibration under its name (vosk/<name>.txx and .txr, with the ink in vosk/variestampa.txt),
// or opens another one through the calibration manager.
//
// Two views share the grid: the shape view and the print-settings view with the sketch; the
// view button switches them. The shape and values are the editor's model (print/ModelloTaratura.h);
// the panel shape it numbers becomes the program's (FormaPannello) on every switch of view,
// save and test slip.

#include "common/Messaggi.h"
#include "print/ModelloTaratura.h"
#include "print/Stampante.h"

#include <QDialog>
#include <array>
#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class ModelloGrigliaTaratura;
class SchizzoTaratura;
class frm_PrinterPreview;

class PannelloCreazone : public QDialog {
    Q_OBJECT
public:
    PannelloCreazone(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                     ServiziStampa servizi, QWidget* parent = nullptr);
    ~PannelloCreazone() override;

    // The name window of a "save as" (TestoScambio in, the answer back there); the button is
    // disabled until one is given.
    void ImpostaChiediNome(std::function<void()> chiedi);
    // The calibration manager (FileScelto ".txx" in, the chosen name + ".txx" or "" back).
    std::function<void()> ScegliTaratura;
    // Shows the test slip on screen; by default modally.
    std::function<void(frm_PrinterPreview&)> MostraAnteprima;

    // The commands.
    void ApriTaratura();               // TastiColViveo(0)
    void Salva();                      // TastiColViveo(1)
    void SalvaConNome();               // TastiColViveo(2)
    void CambiaVista();                // CommOkAnn(2)
    void ProvaSchedina(bool stampata); // CommOkAnn(5) and (6)
    void Conferma();                   // CommOkAnn(1) "OK"
    void InvertiCasella(int riga, int colonna);
    void MemorizChiudiValori2();

    const ModelloTaratura& Forma() const { return forma_; }
    const ValoriEditorTaratura& Valori() const { return valori_; }
    bool TaraturaModificata() const { return modificata_; }
    bool VistaStampa() const;
    QTableView* MSFlStampa() const { return griglia_; }
    QRadioButton* OptPannelli(int i) const { return optPannelli_[i]; }
    QRadioButton* OptRighe(int i) const { return optRighe_[i]; }
    QRadioButton* OptVerOri(int i) const { return optVerOri_[i]; }
    QRadioButton* OptScrittaN(int i) const { return optScrittaN_[i]; }
    QComboBox* CombNumeri() const { return combNumeri_; }
    QPushButton* CommOkAnn(int i) const { return commOkAnn_[i]; }
    QPushButton* TastiColViveo(int i) const { return tasti_[i]; }
    QPushButton* ComPosStampa(int i) const { return comPosStampa_[i]; }
    QPushButton* ComSpazAB(int i) const { return comSpazAB_[i]; }
    QLabel* LabFinestre(int i) const { return labFinestre_[i]; }
    QSlider* Slider1(int i) const { return slider_[i]; }
    SchizzoTaratura* Picture1() const { return schizzo_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int risultato) override;

private:
    void Costruisci();
    QGroupBox* CostruisciForma();
    QGroupBox* CostruisciStampa();
    void Carica();
    void LeggiVarieStampa();
    void LeggiTaratura();
    void LeggiFormaPannello();
    void SalvaTaratura();
    void SalvaFormaPannello();
    void MostraValori();
    void MostraEtichette();
    void Didascalia();
    void DidascalieDirezione();
    void SceltaOpzioni();
    void NumeraCaselle();
    void DisegnaAnteprima();
    void CambioValore();
    void CambioOrientamento(bool verticale);
    void ChiediSalvaTaratura();
    bool VerificaEsistenzaTaratura(const std::string& nome);
    void Pubblica();
    void Riferisci(const Esito& e);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    ServiziStampa servizi_;
    std::function<void()> ChiediNome;

    ModelloTaratura forma_;
    ValoriEditorTaratura valori_;
    int32_t StampaEtichetta_ = 0;
    int32_t StampaEtichettaSalvata_ = 0;
    int32_t ModoStampa_ = 0;
    bool modificata_ = false;
    int RispostaSalva_ = 0;
    bool caricamento_ = false; // the window sets its own controls: no handler reacts

    ModelloGrigliaTaratura* modello_ = nullptr;
    QTableView* griglia_ = nullptr;
    SchizzoTaratura* schizzo_ = nullptr;
    QGroupBox* vistaForma_ = nullptr;
    QGroupBox* vistaStampa_ = nullptr;
    std::array<QRadioButton*, 10> optPannelli_{};
    std::array<QRadioButton*, 7> optRighe_{};
    std::array<QRadioButton*, 2> optVerOri_{};
    std::array<QRadioButton*, 2> optScrittaN_{};
    QComboBox* combNumeri_ = nullptr;
    std::array<QPushButton*, 7> commOkAnn_{};
    std::array<QPushButton*, 3> tasti_{};
    std::array<QPushButton*, 5> comPosStampa_{};
    std::array<QPushButton*, 16> comSpazAB_{};
    std::array<QLabel*, 9> labFinestre_{};
    std::array<QSlider*, 5> slider_{};
};

} // namespace numelio
