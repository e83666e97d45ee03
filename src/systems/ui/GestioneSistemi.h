#pragma once
// "Gestione sistemi:": the modal window that lists the saved systems of the folder zuv/ (title,
// name, columns) and opens one as the current system, plainly or in one of the three rework
// modes, or deletes one with its columns file and, on request, its participants sheet.
//
// Opening runs on the program's runner (the columns file may hold millions of lines) while the
// window shows the progress and only "Annulla" stays usable; the open's end is handled when the
// runner hands it back. Enter or a double click on the list opens the highlighted system,
// Delete deletes it, the arrow keys move through the list; an empty row opens and deletes
// nothing.

#include "systems/ui/ElencoFileSalvati.h"

#include "systems/SistemaCorrente.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class FinestreSistemaReali;
class EsecutoreLavori;

class GestioneSistemi : public QDialog {
    Q_OBJECT
public:
    GestioneSistemi(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                    EsecutoreLavori& lavori, FinestreSistemaReali* finestre,
                    QWidget* parent = nullptr);
    ~GestioneSistemi() override;

    ElencoFileSalvati* MSFGestioneS() const { return elenco_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* CommApri() const { return apri_; }
    QPushButton* CommGestione() const { return elimina_; }
    QPushButton* CommApriEsci() const { return chiudi_; }
    QPushButton* CommAnnCaric() const { return annullaCarico_; }
    QCheckBox* CheckAprChiudi() const { return aprChiudi_; }
    QCheckBox* CheckRical() const { return rical_; }
    QRadioButton* OptRielaborazione(int i) const { return opzioni_[i]; }
    QGroupBox* Frame3() const { return frame3_; }
    QLabel* Label1() const { return label1_; }
    bool InAttesaCondizioni() const { return attesaCondizioni_; }
    // An open runs.
    bool InCaricamento() const { return caricamento_; }

    // The commands, as the buttons and keys run them.
    void Apri();
    void Elimina();

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void ElencaSistemi();
    void CambioRiga();
    void StatoCaricamento(bool caricamento);
    void AlternaRielabora();
    // The open of `nome` itself, on the runner; `poi` gets whether it was accepted, on the
    // window thread.
    void LeggiCorrente(const std::string& nome, std::function<void(bool aperto)> poi,
                       RecuperoColonne recupero = RecuperoColonne::Nessuno);
    void FineApertura();
    void AvvisaRielaborazione(bool spuntata);
    std::string NomeCorrente();
    int64_t TotaleCorrente() const;

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    EsecutoreLavori& lavori_;
    FinestreSistemaReali* finestre_;

    QGroupBox* frame2_;
    ElencoFileSalvati* elenco_;
    QLineEdit* text1_;
    QPushButton* apri_;
    QPushButton* elimina_;
    QPushButton* chiudi_;
    QPushButton* annullaCarico_;
    QPushButton* aiuto_;
    QCheckBox* aprChiudi_;
    QCheckBox* rical_;
    QGroupBox* frame3_;
    QRadioButton* opzioni_[3];
    QButtonGroup* gruppoOpzioni_;
    QLabel* label1_;
    QProgressBar* pictCalcolo_;

    bool attesaCondizioni_ = false;
    bool caricamento_ = false;
    std::string nomeColonnare_;
    int64_t memoriaColonnare_ = 0;
    int64_t totaleColonnare_ = 0;
    int32_t chiudiAllApertura_ = 1;
};

} // namespace numelio
