#pragma once
// The two windows that group conditions: "Link:" (Links), whose links tolerate failures within
// their ranges, and "Punti tra Condizioni:" (LinksPunti), whose point boards add up the values
// of their conditions. They are one window told which it is: the same two lists ("Condizioni
// in Gioco" and the group's own), the "<>" move between them, the groups 1 to 15 by "--" and
// "+", "Elimina", "Ordina", the range rows, the editor of a condition on a right click, and a
// statistics panel of the group over the draws in play. What differs (the tables, the range
// rows, the texts, the statistics, the development's code) is the window's profile; the editing
// itself is the core model's (conditions/GruppiCondizioni.h).

#include "conditions/GruppiCondizioni.h"
#include "conditions/ui/FinestraModifica.h"

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;

namespace numelio {

class ModelloCelle;

class FinestraGruppi : public FinestraModifica {
    Q_OBJECT
public:
    FinestraGruppi(StatoProgramma& stato, const CartellaProgramma& cartella,
                   ServiziModifica servizi, TipoGruppo tipo, QWidget* parent = nullptr);
    ~FinestraGruppi() override;

    GruppiCondizioni& Gruppi() { return *gruppi_; }
    QTableView* MSFLink1() const { return lista_[0]; }
    QTableView* MSFLink2() const { return lista_[1]; }
    QTableView* MSFColFilRis() const { return statistiche_; }
    // 0 "<>", 1 "--", 2 "+", 3 "Elimina", 4 "Ordina", 5 the statistics, 6 the search settings.
    QPushButton* ComTogAgg(int i) const { return comTogAgg_[static_cast<size_t>(i)]; }
    // 0 "Annulla", 1 "OK".
    QPushButton* CommOkAnn(int i) const { return commOkAnn_[static_cast<size_t>(i)]; }
    // The range rows' Da (0) and A (1): Combo1 the group's, CombTra the links' summed excess,
    // CombTraL the wrong groups.
    QComboBox* Combo(GruppiCondizioni::Riga r, int i) const;
    QGroupBox* FrameGruppo() const { return frameGruppo_; }
    QGroupBox* FrameStatistiche() const { return frameStatistiche_; }
    QLabel* LabLinkNum() const { return labLinkNum_; }
    QLabel* Label1() const { return label1_; }
    QLabel* LabSt() const { return labSt_; }

    // The grid "<>" moves from: the one that last had the focus (1 or 2).
    int GrigliaAttiva() const { return grigliaAttiva_; }
    // The statistics of the group shown, when the panel is open.
    void Statistiche();

protected:
    void PrimaDelCalcolo() override;
    void RicostruisciDerivate() override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Costruisci();
    QWidget* CreaRigaIntervallo(GruppiCondizioni::Riga r, const QString& etichetta);
    // The lists and the texts of the group shown; `dopoSpostamento`: after a move "<>".
    void Mostra(bool dopoSpostamento = false);
    void MostraIntervalli();
    void Scegli(GruppiCondizioni::Riga r, int i, int indice);
    void Sposta();
    void Naviga(bool avanti);
    void Elimina();
    void MostraStatistiche(bool mostra);
    void ApriCondizione(int slot);

    TipoGruppo tipo_;
    std::unique_ptr<GruppiCondizioni> gruppi_;
    std::array<QTableView*, 2> lista_{};
    std::array<ModelloCelle*, 2> modelloLista_{};
    QTableView* statistiche_ = nullptr;
    ModelloCelle* modelloStatistiche_ = nullptr;
    std::vector<std::string> testiStatistiche_;
    std::array<QPushButton*, 7> comTogAgg_{};
    std::array<QPushButton*, 2> commOkAnn_{};
    std::array<std::array<QComboBox*, 2>, 3> combo_{};
    QGroupBox* frameGruppo_ = nullptr;
    QGroupBox* frameStatistiche_ = nullptr;
    QLabel* labLinkNum_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* labSt_ = nullptr;
    int grigliaAttiva_ = 1;
    bool statisticheVisibili_ = false;
    bool inRiempimento_ = false;
};

} // namespace numelio
