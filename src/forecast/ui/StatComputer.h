#pragma once
// "Pronostico statistico:": fills the played numbers of the forecast at random or by how often
// each number came out in the draws in play, keeping the fixed numbers. Each command writes its
// result at once onto the forecast board, which the player sees change while this window stays
// open; with the immediate recalculation on, each change is developed at once.

#include "common/Casuale.h"
#include "forecast/PronosticoStatistico.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QGroupBox;
class QTimer;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Pronostico;

class StatComputer : public QDialog {
    Q_OBJECT
public:
    StatComputer(StatoProgramma& stato, const CartellaProgramma& cartella, Pronostico& pronostico,
                 QWidget* parent = nullptr);
    ~StatComputer() override;

    QLineEdit* ContoNumeri() const { return texNumComp_; }
    QPushButton* Comando(int indice) const { return commComputer_[static_cast<size_t>(indice)]; }
    QPushButton* Inserisci() const { return commPron_; }
    QSlider* Banda(int indice) const { return slider_[static_cast<size_t>(indice)]; }
    QLabel* EtichettaBanda(int indice) const { return labelPro_[static_cast<size_t>(indice)]; }
    // The progress of an immediate development started from this window.
    QProgressBar* Barra() const { return pictCalcolo_; }
    QLabel* Segno() const { return labSegno_; }

    void CommComputer(int indice);
    void CommPron();

protected:
    void done(int risultato) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Scrivi();
    void RichiediRicalcolo();
    void BandaCambiata();
    bool PuoChiudere();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Pronostico& pronostico_;
    Casuale caso_;
    TabellaScelti scelti_{};
    int32_t numeroRichiesto_ = 0;
    bool ricalcoloRichiesto_ = false;

    QLineEdit* texNumComp_ = nullptr;
    std::array<QPushButton*, 5> commComputer_{};
    std::array<QSlider*, 4> slider_{};
    std::array<QLabel*, 4> labelPro_{};
    QPushButton* commPron_ = nullptr;
    QGroupBox* framSviluppo_ = nullptr;
    QLabel* labSegno_ = nullptr;
    QProgressBar* pictCalcolo_ = nullptr;
    QTimer* orologio_ = nullptr;
    std::function<void()> immediato_;
};

} // namespace numelio
