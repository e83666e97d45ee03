#pragma once
// "Apri Tararura di stampa:": the calibration manager. It lists the saved calibrations of the
// universal slip (one row per .txx file of vosk/, in lower case) and opens one (its name and
// ".txx" left in FileScelto) or deletes one after a question (both its files). Enter, a double
// click or any key but Delete on the list opens; Delete deletes. Leaving without opening
// leaves FileScelto empty.

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;

class GestionePanello : public QDialog {
    Q_OBJECT
public:
    GestionePanello(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                    QWidget* parent = nullptr);

    QTableWidget* MSFGestioneS() const { return elenco_; }
    QLineEdit* Text1() const { return text1_; }
    QPushButton* CommApri() const { return apri_; }
    QPushButton* CommGestione() const { return elimina_; }
    QPushButton* CommApriEsci() const { return esci_; }

    void Apri();
    void Elimina();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int risultato) override;

private:
    void ElencaTarature();
    void RimuoviRigaTaratura();
    void Colora();
    std::string NomeCorrente() const;

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    std::string estensione_;
    bool ultima_ = false; // the list holds one row: a deletion empties it instead
    bool elencoInCorso_ = false;
    bool scelta_ = false;
    QTableWidget* elenco_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QPushButton* apri_ = nullptr;
    QPushButton* elimina_ = nullptr;
    QPushButton* esci_ = nullptr;
};

} // namespace numelio
