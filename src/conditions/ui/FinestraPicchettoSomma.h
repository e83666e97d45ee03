#pragma once
// "Somma + Somma Picchetto" (PicchettoSomma): the weighted-sum sets of the condition. The list
// holds up to fifty sets; the one being edited is marked on the 7 x 7 board (a click toggles a
// number, a drag with the left button marks and with the right one unmarks, the keys "S" and
// "C" mark and unmark and step on), with its kind of sum, "Somma" or a weight table whose
// weights and reachable sums are shown. Its five allowed ranges and five recovery ranges with
// their levels are typed into the ranges grid and reach the tables at once; numbers and kinds
// reach them only when the list is committed (conditions/ListaPicchetto.h).
//
// "OK" checks every set and commits; "Annulla" and the close box give back the tables of the
// opening. The sets can be saved under a name and imported from a saved file
// (systems/FilePicchetto.h); "Modifica Picchetti" opens the weight tables, and the sets follow
// tables that moved.

#include "conditions/ui/FinestraModifica.h"

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace numelio {

class EditoreInCella;
class GrigliaPesi;
class ListaPicchetto;
class ModelloCelle;
class TabelloneNumeri;

class FinestraPicchettoSomma : public FinestraModifica {
    Q_OBJECT
public:
    FinestraPicchettoSomma(StatoProgramma& stato, const CartellaProgramma& cartella,
                           ServiziModifica servizi, QWidget* parent = nullptr);
    ~FinestraPicchettoSomma() override;

    ListaPicchetto& Lista() { return *lista_; }
    QTableView* MSFGrande() const { return grande_; }
    TabelloneNumeri* MSFQuadrante() const { return quadrante_; }
    QTableView* MSFPunti() const { return punti_; }
    EditoreInCella* Text1() const { return editore_; }
    GrigliaPesi* Picchetto90() const { return griglia_; }
    QGroupBox* Frame1() const { return frame1_; }
    QGroupBox* FramePicchetto() const { return framePicchetto_; }
    QLabel* texstat() const { return texstat_; }
    QComboBox* CombRec(int r) const { return combRec_[static_cast<size_t>(r)]; }
    QCheckBox* CheckCol() const { return checkCol_; }
    // 1 "Somma", 0 "Picchetto"; the tables 1 to 10.
    QRadioButton* Option1(int i) const { return option1_[static_cast<size_t>(i)]; }
    QRadioButton* Option2(int t) const { return option2_[static_cast<size_t>(t)]; }
    // 0 delete, 1 "OK", 2 "Modifica Picchetti", 5 "Annulla", 6 import, 7 save.
    QPushButton* Cancella(int i) const { return cancella_[static_cast<size_t>(i)]; }

    void EliminaFiltri();
    void ImportaColonne();
    void SalvaColonne();
    void ModificaPicchetti();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    bool PuoChiudere() override;

private:
    void Costruisci();
    void CostruisciIntervalli();
    // The list's current row, the board, the kind, the ranges and the reachable sums again.
    void Mostra();
    void ChiudiEditore();
    void ApriCasella(const QModelIndex& cella);
    void ApplicaIntervallo(const QString& testo);
    // A change waits for the immediate development; a request starts it.
    void Richiedi();
    Messaggi& Avvisi();

    std::unique_ptr<ListaPicchetto> lista_;
    std::unique_ptr<Messaggi> silenziosi_;
    bool modificaInSospeso_ = false;
    bool ignoraCambioRiga_ = false;
    bool riempimento_ = false;
    bool chiusuraEditore_ = false;
    int numeroPremuto_ = 0;
    bool trascinato_ = false;
    uint8_t attivazione_ = 0;
    QTableView* grande_ = nullptr;
    ModelloCelle* modelloGrande_ = nullptr;
    TabelloneNumeri* quadrante_ = nullptr;
    QLabel* texstat_ = nullptr;
    std::array<QRadioButton*, 2> option1_{};
    std::array<QRadioButton*, 11> option2_{};
    QButtonGroup* gruppoTabelle_ = nullptr;
    QGroupBox* framePicchetto_ = nullptr;
    GrigliaPesi* griglia_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    QTableView* punti_ = nullptr;
    ModelloCelle* modelloPunti_ = nullptr;
    EditoreInCella* editore_ = nullptr;
    std::array<QComboBox*, 6> combRec_{};
    QCheckBox* checkCol_ = nullptr;
    std::array<QPushButton*, 8> cancella_{};
};

} // namespace numelio
