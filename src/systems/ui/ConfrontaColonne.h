#pragma once
// "Confronta Colonne:": makes a new saved system out of one or two saved ones with one of the
// fourteen operators of OperatoriConfronto (systems/OperatoriConfronto.h). The player chooses
// the operator, the systems from the lists of saved systems with columns, the name of the new
// system and, for some operators, their fields; the layout follows the operator. The run goes
// on the runner of long work; "Annulla" stops it and leaves every file as it was. A run asks
// first whether to save a modified current system, since it empties the current system's
// columns, as it always has; "Annulla" there runs nothing. The new system is listed at once and
// opens like any saved system.

#include "systems/OperatoriConfronto.h"

#include "systems/ui/DialogoConLavoro.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class EsecutoreLavori;
class FinestreSistema;

class ConfrontaColonne : public DialogoConLavoro {
    Q_OBJECT
public:
    ConfrontaColonne(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                     EsecutoreLavori& lavori, FinestreSistema* finestre, QWidget* parent = nullptr);
    ~ConfrontaColonne() override;

    // ComboS1(0) and (1) the systems, (3) the operator.
    QComboBox* ComboS1(int i) const { return i == 3 ? operatore_ : sistemi_[i]; }
    QLineEdit* Text2() const { return text2_; }
    QPushButton* CommElimina(int i) const;
    QPushButton* ComAttesa() const { return attesa_; }
    QPushButton* ComMostra() const { return mostra_; }
    QLabel* Labnome(int i) const { return labnome_[i]; }
    QLineEdit* TextColUsc(int i) const { return colUsc_[i]; }
    QScrollBar* Scrol1(int i) const { return scrol_[i]; }
    QLineEdit* TexPicche(int i) const { return picche_[i]; }
    QLineEdit* TexPiccheDue(int i) const { return piccheDue_[i]; }
    QLineEdit* TexCons1(int i) const { return cons_[i]; }
    QLineEdit* Tex1(int i) const { return tex1_[i - 1]; }
    QLineEdit* Tex2(int i) const { return tex2_[i - 1]; }
    QGroupBox* Frame2(int i) const { return frame2_[i]; }
    QGroupBox* Frame6() const { return frame6_; }
    QGroupBox* Frame7() const { return frame7_; }
    QTableWidget* MSFSegni() const { return segni_; }
    bool ConfrontoInCorso() const { return inCorso_; }

    // Selects an operator, or a system of list 0 or 1 by its name, as a click in the list does.
    void ScegliOperatore(std::string_view nome);
    void ScegliSistema(int lista, const std::string& nome);

    void Esegui();       // the run command
    void Annulla();      // "Annulla" during a run
    void NuovoCalcolo(); // "Nuovo Calcolo"
    void MostraSegni();  // "Mostra Segni:"

protected:
    bool InLavoro() const override { return inCorso_; }
    void EscInLavoro() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ElencaSistemi();
    void Scelta(int indice);
    void LeggiNomiSistemi();
    void RiattivaComandi();
    void Concludi(const EsitoConfronto& esito);
    void Occupato(bool occupato);
    const DescrizioneOperatore* Operatore() const;
    int64_t ColonneDi(int lista) const;
    CampiConfronto Campi() const;
    void IntervalloDigitato(int i);
    void IntervalloLasciato(int i);
    void BarraLasciata(int i);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    EsecutoreLavori& lavori_;
    FinestreSistema* finestre_;

    QComboBox* sistemi_[2];
    QLabel* etichettaSecondo_;
    QComboBox* operatore_;
    QLineEdit* text2_;
    QProgressBar* pictCalcolo_;
    QLabel* labnome_[9] = {};
    QPushButton* esegui_;
    QPushButton* chiudi_;
    QPushButton* annulla_;
    QPushButton* nuovoCalcolo_;
    QPushButton* attesa_;
    QGroupBox* frame2_[4];
    QGroupBox* frame6_;
    QGroupBox* frame7_;
    QLineEdit* colUsc_[4];
    QScrollBar* scrol_[4];
    QLineEdit* picche_[6];
    QLineEdit* piccheDue_[6];
    QLineEdit* cons_[6];
    QLineEdit* tex1_[5];
    QLineEdit* tex2_[5];
    QPushButton* mostra_;
    QTableWidget* segni_;

    std::string nomi_[2]; // NomeSistemaUno, NomeSistemaDue
    int64_t colonneScelto_ = 0; // ColonneSistemaScelto
    bool inCorso_ = false;      // ConfrontoInCorso
    bool ripristino_ = false;   // RipristinoScelte
    bool digitazione_ = false;  // DigitazioneIntervallo
    std::shared_ptr<ContatoriColonne> contatori_;
};

} // namespace numelio
