#pragma once
// The frame of the two windows that edit a list of filter columns, the filter-column editor
// and the AND/OR boards: the list, the editor of its current row, and the controls both have
// (the list view, the number board, the presence grid, the activation box, the command
// buttons, the live development's progress and the statistics frames). Each window builds and
// lays out the controls its own way and keeps its own commands, limits and closing.

#include "filters/EditoreFiltri.h"
#include "filters/ElencoFiltri.h"
#include "filters/SegnaPresenze.h"
#include "filters/ui/StrumentiColonneFiltro.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class CalcoloImmediato;
class ModelloElencoFiltri;
class PannelliStatisticheFiltro;
class PresenzeFiltro;
class TabelloneNumeri;

class FinestraElencoFiltri : public QDialog {
    Q_OBJECT
public:
    ElencoFiltri& Elenco() { return elenco_; }
    EditoreFiltri& Editore() { return editore_; }
    bool SviluppoEseguito() const { return sviluppoEseguito_; }

    // The controls, named as the window names them.
    QTableView* MSFGrande() const { return grande_; }
    TabelloneNumeri* MSFQuadrante() const { return quadrante_; }
    PresenzeFiltro* Presenze() const { return presenze_; }
    QCheckBox* CheckCol() const { return checkCol_; }
    // The command button Cancella<i>; none when the window has no such command.
    QPushButton* Cancella(int i) const;
    QGroupBox* FramSviluppo() const { return framSviluppo_; }
    QLabel* LabSegno() const { return labSegno_; }

    // Makes row r current and loads it.
    void VaiARiga(int32_t riga);

protected:
    FinestraElencoFiltri(StatoProgramma& stato, const CartellaProgramma& cartella,
                         ServiziColonneFiltro servizi, ProfiloElenco profiloElenco,
                         ProfiloPresenze profiloPresenze, QWidget* parent);
    ~FinestraElencoFiltri() override;

    void MostraRigaCorrente();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    ServiziColonneFiltro servizi_;
    ElencoFiltri elenco_;
    EditoreFiltri editore_;
    bool sviluppoEseguito_ = false;
    bool saltaCambioRiga_ = false;

    ModelloElencoFiltri* modello_ = nullptr;
    QTableView* grande_ = nullptr;
    TabelloneNumeri* quadrante_ = nullptr;
    PresenzeFiltro* presenze_ = nullptr;
    QCheckBox* checkCol_ = nullptr;
    std::map<int, QPushButton*> cancella_;
    QGroupBox* framSviluppo_ = nullptr;
    QProgressBar* pictCalcolo_ = nullptr;
    QLabel* labSegno_ = nullptr;
    PannelliStatisticheFiltro* pannelli_ = nullptr;
    CalcoloImmediato* calcolo_ = nullptr;
};

} // namespace numelio
