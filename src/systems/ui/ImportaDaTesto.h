#pragma once
// "Importa da testo..": imports the columns of a text file into the current system or into a
// new one, which becomes a rework system saved at once. The file is read twice on the runner
// of long work: first every line is checked (a refused file is named with its line, and
// nothing changes), then, once the player has answered the save question of a new system,
// the columns are loaded after those held. While the window is open the save writes the
// columns too.
//
// Also the export of the current system's columns to a text file (EsportaColonneTesto), run
// on the runner behind a small modal window.

#include "systems/ui/DialogoConLavoro.h"

#include <QString>
#include <cstdint>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class EsecutoreLavori;
class FinestreSistema;
struct VerificaTesto;

class ImportaDaTesto : public DialogoConLavoro {
    Q_OBJECT
public:
    ImportaDaTesto(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   EsecutoreLavori& lavori, FinestreSistema* finestre, QWidget* parent = nullptr);
    ~ImportaDaTesto() override;

    QRadioButton* OptAggiungi(int i) const { return opzioni_[i]; }
    QCheckBox* CheckRical() const { return checkRical_; }
    QLabel* Label1() const { return label1_; }
    QPushButton* ComApriTesto() const { return apri_; }
    QPushButton* Command1() const { return chiudi_; }
    QPushButton* ComAttesa() const { return attesa_; }
    bool InCorso() const { return inCorso_; }

    // Imports the file (what "Apri sistema Testo  (.txt)" does once a file is chosen).
    void Importa(const QString& percorso);

protected:
    bool InLavoro() const override { return inCorso_; }

private:
    void Spiega();
    void Occupato(bool occupato);
    void Verificata(const std::string& percorso, bool nuovo, const VerificaTesto& verifica);
    void Caricata(const VerificaTesto& verifica, const VerificaTesto& caricate);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    EsecutoreLavori& lavori_;
    FinestreSistema* finestre_;
    QRadioButton* opzioni_[2];
    QCheckBox* checkRical_;
    QLabel* label1_;
    QPushButton* apri_;
    QPushButton* chiudi_;
    QPushButton* attesa_;
    int32_t salvaColonnePrima_;
    bool inCorso_ = false;
    int fase_ = 0; // 1 the check runs, 2 the load runs
};

// The export of "Salva colonne su file di testo" to the path in FileScelto.
void EsportaColonneTesto(StatoProgramma& stato, Messaggi& messaggi, EsecutoreLavori& lavori,
                         QWidget* parent);

} // namespace numelio
