#pragma once
// "Imposta sistema:", the development options window. It edits working copies of the options
// (ScelteSviluppatore) and keeps its controls consistent while the user works; "OK" commits
// them, "Annulla" and the close box commit nothing. The window reaches the main window's
// commands that depend on these options through the hooks its caller fills in.

#include "engine/ScelteSviluppatore.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace numelio {

struct StatoProgramma;
class Messaggi;

class Sviluppatore : public QDialog {
    Q_OBJECT
public:
    // The main window's commands the options switch on and off.
    struct Comandi {
        std::function<void(bool)> statistiche; // "Condizioni sul sistema" and its button
        std::function<void(bool)> soloCalcolo; // the count-only development button
        std::function<void()> cursoreSuSviluppo;
        std::function<void()> aiuto; // the program's help at this window's topic
    };

    Sviluppatore(StatoProgramma& stato, Messaggi& messaggi, Comandi comandi = {},
                 QWidget* parent = nullptr);

    // What the commit left for the forecast window; valid after "OK".
    const EsitoSviluppatore& Esito() const { return esito_; }
    bool Confermato() const { return confermaOk_; }

    // The controls, named as the program names them (for the window's tests).
    QRadioButton* Option1(int i) const { return garanzie_[i]; }
    QSlider* HScroll1() const { return copertura_; }
    QLineEdit* Text1() const { return testoCopertura_; }
    QCheckBox* Check1() const { return statistiche_; }
    QCheckBox* Check2() const { return differenza_; }
    QCheckBox* Check3() const { return ortogonale_; }
    QCheckBox* Check5() const { return avvisa_; }
    QCheckBox* Check8() const { return immediato_; }
    QRadioButton* OptImmediato() const { return calcoloReale_; }
    QRadioButton* Option2(int i) const { return suoni_[i]; }
    QScrollBar* VScroll1() const { return spinner_; }
    QLineEdit* TexMR() const { return testoDifferenza_; }
    QComboBox* Combs() const { return modi_; }
    QPushButton* CmdCosto() const { return prezzo_; }
    QLineEdit* TexNumConcorso() const { return concorso_; }
    QPushButton* Ok() const { return ok_; }
    QPushButton* Annulla() const { return annulla_; }

    // A step of the price, as a left (up) or right (down) click does.
    void CambiaPrezzo(bool aumenta);

protected:
    void done(int risultato) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Costruisci();
    void Apri();
    void ApplicaSceltaGaranzia(int i);
    void MostraSceltaGaranzia();
    void RegolaCalcoloReale();
    void RegolaDifferenza(bool spuntata);
    void RegolaOrtogonale(bool spuntata);
    void AbilitaGaranzie(bool si);
    void AbilitaCopertura(bool si);
    void Statistiche(bool si);
    void SoloCalcolo(bool si);

    StatoProgramma& stato_;
    Messaggi& messaggi_;
    Comandi comandi_;
    ScelteSviluppatore scelte_;
    EsitoSviluppatore esito_;
    bool confermaOk_ = false;

    QRadioButton* garanzie_[5] = {};
    QSlider* copertura_ = nullptr;
    QLineEdit* testoCopertura_ = nullptr;
    QCheckBox* differenza_ = nullptr;
    QScrollBar* spinner_ = nullptr;
    QLineEdit* testoDifferenza_ = nullptr;
    QCheckBox* ortogonale_ = nullptr;
    QComboBox* modi_ = nullptr;
    QCheckBox* immediato_ = nullptr;
    QRadioButton* calcoloReale_ = nullptr;
    QCheckBox* statistiche_ = nullptr;
    QCheckBox* salvaColonne_ = nullptr;
    QCheckBox* avvisa_ = nullptr;
    QRadioButton* suoni_[2] = {};
    QCheckBox* mescola_ = nullptr;
    QPushButton* prezzo_ = nullptr;
    QLineEdit* concorso_ = nullptr;
    QRadioButton* schedine_[2] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* annulla_ = nullptr;
};

} // namespace numelio
