#pragma once
// The controls of the comparison with the last winning columns ("Confronta colonne vincenti:")
// beside the count frame's grids: the number K of latest draws in play the conditions compare
// with ("Ultime colonne uscite da confrontare:"), the range "Da:" to "A:" of draws its
// statistics measure, with "Vai", and the grid of the winning columns compared, 2 to 11 of them
// (kept in vosk/DistInVert.txt), ending with the draw "A:" whose numbers show in orange.
//
// The range boxes take digits only: a blank sets "0", a number above the draws in play is cut
// to their count, and leaving one box puts the other in order ("A:" never below "Da:").

#include <QWidget>
#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;

class PannelloConfronto : public QWidget {
    Q_OBJECT
public:
    PannelloConfronto(StatoProgramma& stato, const CartellaProgramma& cartella, int ultimeColonne,
                      QWidget* parent = nullptr);

    int64_t Da() const;
    int64_t A() const;
    int ColonneConfronto() const;
    // The draws compared with each measured one: the winning columns shown, less one.
    int Precedenti() const;
    // "OK": the number of winning columns shown is kept for the next opening.
    bool SalvaColonne() const;
    // After a new choice of the draws in play: the boxes' limit follows their count.
    void AggiornaLimite();
    void MostraColonneVincenti();

    // The controls (for the tests).
    QScrollBar* HScroll1() const { return hScroll1_; }
    QLabel* Label2() const { return label2_; }
    QLineEdit* TextColUsc2(int i) const { return testo_[i]; }
    QScrollBar* Scrol1(int i) const { return scrol1_[i]; }
    QPushButton* CommVai() const { return vai_; }
    QTableWidget* MSFlCVincenti() const { return vincenti_; }
    QGroupBox* Frame6() const { return frame6_; }

signals:
    void UltimeColonneCambiate(int k);
    void Vai();
    // The number of winning columns changed: the statistics follow while they are shown.
    void ColonneCambiate();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void TestoCambiato(int i);
    void Lascia(int i);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    int64_t limite_ = 0;
    bool digitazione_ = false;
    QScrollBar* hScroll1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* testo_[2] = {};
    QScrollBar* scrol1_[3] = {};
    QPushButton* vai_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    QTableWidget* vincenti_ = nullptr;
};

} // namespace numelio
