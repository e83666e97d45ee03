#pragma once
// "Unisci sistemi:": joins two saved systems into a third. The player picks "Sistema 1" and
// "Sistema 2" in the picker of saved systems, chooses the way of joining (every column, less
// the second system's twins of the first, or reduced to a guarantee) and starts the merge with
// "Salva col nome", which asks for the new name. The merge runs on the runner of long work;
// "Annulla" stops a reduction, which then ends with the columns kept. The current system is
// saved first only when it is one of the two and has unsaved changes; otherwise nothing of it
// changes.

#include "systems/ui/DialogoConLavoro.h"

#include <cstdint>
#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class EsecutoreLavori;
class FinestreSistema;
struct ContatoriColonne;
struct RisultatoUnione;

class UnisciColonne : public DialogoConLavoro {
    Q_OBJECT
public:
    UnisciColonne(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                  EsecutoreLavori& lavori, FinestreSistema* finestre, QWidget* parent = nullptr);
    ~UnisciColonne() override;

    // CommElimina(0) "Sistema 1" ... (5) "Annulla".
    QPushButton* CommElimina(int i) const { return comandi_[i]; }
    QCheckBox* Check1() const { return check1_; }
    QRadioButton* OptElimina(int i) const { return opzioni_[i]; }
    QLabel* Labnome(int i) const { return labnome_[i]; }
    bool UnioneInCorso() const { return inCorso_; }

    void ScegliSistema(int quale);
    void SalvaColNome();
    void Azzera();

protected:
    bool InLavoro() const override { return inCorso_; }
    void EscInLavoro() override;

private:
    void Unisci(const std::string& nome);
    void Concludi(const RisultatoUnione& esito);
    void MostraSistema(int quale);
    void OpzioniAbilitate(bool abilitate);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    EsecutoreLavori& lavori_;
    FinestreSistema* finestre_;
    QPushButton* comandi_[6];
    QCheckBox* check1_;
    QGroupBox* framElimina_;
    QRadioButton* opzioni_[4];
    QLabel* labnome_[7];
    std::string nomi_[2]; // NomePrimoSistema, NomeSecondoSistema
    std::string nomeUnito_;
    bool inCorso_ = false;
    std::shared_ptr<ContatoriColonne> contatori_;
};

} // namespace numelio
