#pragma once
// "Ridotti personali:", the picker of the personal-system editor: the personal systems of the
// folder ridotti/ ("Ridotto", with their columns) and the saved systems of zuv/ of at most
// 10,000 columns ("Sistema"), names in lower case. Enter, a double click or "Apri" chooses the
// highlighted row; Delete or the delete button deletes a personal system (never a saved one).
// Each row keeps the real name of its file: the file opened or deleted is the one listed.

#include <QDialog>
#include <cstdint>
#include <string>

class QLineEdit;
class QPushButton;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class ElencoFileSalvati;
class Messaggi;

class GestioneRidotto : public QDialog {
    Q_OBJECT
public:
    GestioneRidotto(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                    QWidget* parent = nullptr);

    // The choice, after the window closed by opening a row: the file's real name with its
    // extension, whether it is a saved system, and the columns its list shows.
    struct Scelta {
        std::string file;
        bool sistema = false;
        int64_t colonne = 0;
    };
    const Scelta& Scelto() const { return scelto_; }

    ElencoFileSalvati* Elenco() const { return elenco_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* CommApri() const { return apri_; }
    QPushButton* CommGestione() const { return elimina_; }
    QPushButton* ComChiudi() const { return chiudi_; }

    static constexpr int SlotPosizione = 89;
    static constexpr int64_t MassimoColonneSistema = 10000;

private:
    void Elenca();
    void Apri();
    void Elimina();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    ElencoFileSalvati* elenco_;
    QLineEdit* text1_;
    QPushButton* apri_;
    QPushButton* elimina_;
    QPushButton* chiudi_;
    Scelta scelto_;
};

} // namespace numelio
