#pragma once
// "Distribuzione vincite:": the modal window of the win distribution of the current system.
// For K = 1 to 6 forecast numbers drawn, one block of rows says how the outcomes fare against
// the system's columns (analysis/DistribuzioneVincite.h). The six passes run on the runner at
// the window's first activation, unless the table kept from an earlier complete run of the same
// system is shown at once; "Avvia Calcolo" runs them again, the stop button or the close box
// stop a run (the passes done stay), and the table goes to a text file, a workbook or a
// printed page.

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
class CorniceGriglia;
class EsecutoreLavori;
class Messaggi;
class ModelloTabellaVincite;
struct EsitoDistribuzione;

class Comfronto2 : public QDialog {
    Q_OBJECT
public:
    Comfronto2(StatoProgramma& stato, const CartellaProgramma& cartella, EsecutoreLavori& lavori,
               Messaggi& messaggi, QWidget* parent = nullptr);
    ~Comfronto2() override;

    // ComandiF: 0 the workbook, 1 the run, 2 the text file, 3 the printout, 5 stop or close.
    void Comando(int indice);
    QPushButton* ComandiF(int indice) const { return comandi_[static_cast<size_t>(indice)]; }
    QCheckBox* Check1() const { return check1_; }
    QGroupBox* Frame1() const { return frame1_; }
    QLabel* Label1() const { return label1_; }
    ModelloTabellaVincite* Tabella() const { return tabella_; }
    CorniceGriglia* Cornice() const { return cornice_; }
    bool InCorso() const;
    int DistribuzioneMostrata() const { return DistribuzioneMostrata_; }

    void reject() override;

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Avvia();
    void FineCalcolo(const EsitoDistribuzione& e);
    void Occupato(bool occupato);
    void Chiudi();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    EsecutoreLavori& lavori_;
    Messaggi& messaggi_;
    ModelloTabellaVincite* tabella_;
    CorniceGriglia* cornice_;
    std::array<QPushButton*, 6> comandi_{};
    QGroupBox* frame1_;
    QProgressBar* PictCalcolo_;
    QLabel* label1_;
    QCheckBox* check1_;

    int DistribuzioneMostrata_ = 0;
    bool ConCapogiochi_ = false;
    bool attivata_ = false;
    bool chiusa_ = false;
    uint64_t lavoro_ = 0;
};

} // namespace numelio
