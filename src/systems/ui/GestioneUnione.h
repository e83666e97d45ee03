#pragma once
// "Apri sistemi colonnari:": the modal picker in which another window lets the player choose,
// or delete, a saved file, either a saved system (its columns file) or a saved picchetto set.
// It opens nothing itself. The caller chooses the list with NomeRidotto ("PicchettoPiu" for
// the picchetto sets, anything else for the systems) and reads the answer there when the
// window closes: the system's name followed by ".cna", or the set's name; a refusal leaves
// the value the caller set. The current system is listed with its title and column total as
// held in memory. Enter or a double click chooses, Delete deletes, an empty row does neither.

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class ElencoFileSalvati;

class GestioneUnione : public QDialog {
    Q_OBJECT
public:
    GestioneUnione(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   QWidget* parent = nullptr);

    ElencoFileSalvati* MSFGestioneS() const { return elenco_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* CommApri() const { return apri_; }
    QPushButton* CommGestione() const { return elimina_; }
    QPushButton* ComChiudi() const { return chiudi_; }
    bool Picchetto() const { return picchetto_; }

    void Scegli();
    void Elimina();

private:
    void Elenca();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    bool picchetto_;
    QGroupBox* frame2_;
    ElencoFileSalvati* elenco_;
    QLineEdit* text1_;
    QPushButton* apri_;
    QPushButton* elimina_;
    QPushButton* chiudi_;
};

// The value of NomeRidotto that asks for the picchetto sets.
inline constexpr const char* NomeElencoPicchetto = "PicchettoPiu";

} // namespace numelio
