#pragma once
// "Esporta,   Importa:": copies saved systems (settings file and columns file) and crossword
// schemes between the program's folders zuv/ and andor/ and the root folder of a volume the
// player picks, typically a removable one. The list shows what the chosen way can copy; Enter,
// a double click or "Esporta" / "Importa" copies the current row, on the runner of long work.
// A copy that would replace a file asks first; every failure is reported.

#include "systems/ui/DialogoConLavoro.h"

#include <QString>
#include <filesystem>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class EsecutoreLavori;
class ElencoFileSalvati;
struct VoceCopia;

struct UnitaDisco {
    QString nome;                 // as the drive list shows it
    std::filesystem::path radice; // its root folder
};

// The mounted volumes of the machine, the one that holds the current folder first.
std::vector<UnitaDisco> UnitaDelSistema();

class Importa : public DialogoConLavoro {
    Q_OBJECT
public:
    // With no volumes given, the machine's own.
    Importa(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
            EsecutoreLavori& lavori, std::vector<UnitaDisco> unita = {}, QWidget* parent = nullptr);
    ~Importa() override;

    QRadioButton* Option1(int i) const { return modi_[i]; }
    QComboBox* Drive1() const { return drive_; }
    ElencoFileSalvati* MSFGestioneS() const { return elenco_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* CommApri() const { return apri_; }
    QPushButton* CommVisInv() const { return attesa_; }
    QLabel* Label1() const { return label1_; }
    bool InCorso() const { return inCorso_; }

    void Copia();

protected:
    bool InLavoro() const override { return inCorso_; }

private:
    void Elenca();
    bool Importazione() const;
    std::filesystem::path Radice() const;

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    EsecutoreLavori& lavori_;
    std::vector<UnitaDisco> unita_;
    std::vector<VoceCopia> voci_;
    QRadioButton* modi_[2];
    QComboBox* drive_;
    ElencoFileSalvati* elenco_;
    QLineEdit* text1_;
    QPushButton* apri_;
    QPushButton* attesa_;
    QLabel* label1_;
    bool inCorso_ = false;
};

} // namespace numelio
