#pragma once
// "Quadro": the window of the twenty AND/OR boards of filter columns. It shows one board at a
// time in a list of up to 1,000 filter columns, whose current row is edited on the number board
// and the presence grid and written back at once; the board's limits ("Colonne Indovinate:",
// "Punti Tra:"), its logic ("AND", "OR") and its activation ("Attivazione") are beside it, the
// accepted counts of passing OR boards and the list of the boards below.
//
// The limits, the activation and the OR counts change the tables at once; the list reaches the
// board's tables before each immediate re-development (unchecked), and checked at a switch to
// another board and at "OK" (filters/QuadriAndOr.h). "OK" then switches empty boards off and
// needs an accepted OR count when an OR board is active. Every other way out gives back every
// board as the window found it (a copy taken at opening; andor/AndOr.txt is written too) and,
// when a development ran from here, empties the columns developed under the abandoned boards.
//
// Its commands import filter columns (board files, draws, saved systems, text files), save the
// board as a board file, change the presences of a range, delete a range, replace a number, and
// show the statistics of the edited filter column over the draws in play (by value and by year),
// the distribution of the developed system over it and the number frequencies.

#include "filters/EditoreFiltri.h"
#include "filters/ElencoFiltri.h"
#include "filters/QuadriAndOr.h"
#include "filters/ui/FinestraElencoFiltri.h"
#include "systems/BloccoAndOr.h"

#include <QDialog>
#include <array>
#include <filesystem>
#include <memory>

class QComboBox;
class QLabel;
class QRadioButton;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class ModelloRigaQuadri;

// The same services as the filter-column editor's.
using ServiziColAndOr = ServiziColonneFiltro;

class ColAndOr : public FinestraElencoFiltri {
    Q_OBJECT
public:
    ColAndOr(StatoProgramma& stato, const CartellaProgramma& cartella, ServiziColAndOr servizi,
             QWidget* parent = nullptr);
    ~ColAndOr() override;

    int QuadroCorrente() const { return quadro_; }
    int32_t MassimoQuadriOr() const { return massimoQuadriOr_; }

    // Its own controls, named as the window names them.
    QRadioButton* Option1(int i) const { return opzioni_[static_cast<size_t>(i)]; }
    QComboBox* Combo1(int i) const { return combo_[static_cast<size_t>(i)]; }
    // texstat11, texstat22 ("Colonne Indovinate:"), texstat1, texstat2 ("Punti Tra:").
    QLabel* TexstatLimite(int i) const { return limiti_[static_cast<size_t>(i)]; }
    QLabel* Texstati() const { return texstati_; }
    QTableView* MSFlQuadri() const { return quadri_; }
    QTableView* MSFQuadro() const { return quadriOr_; }
    PannelliStatisticheFiltro* Pannelli() const { return pannelli_; }
    // The OR count c is painted as a refused close left it.
    bool ConteggioGiallo(int c) const { return gialli_[static_cast<size_t>(c)]; }

    void Comando(int indice);
    // Switches to board k (1 to 20); false when the board on show was refused.
    bool CambiaQuadro(int k);

    void done(int risultato) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Esc is "Annulla "; the close box closes as the last "OK" left the window.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Costruisci();
    void CostruisciQuadriOr(QWidget* genitore);
    void MostraQuadro();
    void Mostra();
    void Scrivi(bool completo);
    void Modificato();
    void AggiornaQuadro();
    void AggiornaLimiti();
    void ColoraElencoQuadri();
    void MostraLogicaQuadro();
    uint8_t LogicaScelta() const;
    void SegnaOr(int c);
    void EliminaRigheSelezionate();
    void Adotta(int32_t ultima);
    void Importa();
    void CaricaFileQuadro(const std::filesystem::path& file);
    void ImportaTesto();
    bool TroppeColonne(int64_t totale);
    void AvvisoFileRotto(const std::string& motivo, const std::string& nome);
    void Salva();
    void CambiaPunteggi();
    void ApriIntervallo(bool elimina);
    void StatisticheColonna();
    void Ok();

    std::unique_ptr<TabelleQuadri> copia_;
    AttivazioniQuadri attivazioniRun_;
    int quadro_ = 1;
    int32_t massimoQuadriOr_ = 20;
    bool uscitaConOk_ = false;
    bool modificato_ = false;
    bool perAnno_ = false;
    int trascinaOr_ = 0; // 1 marking, 2 unmarking, while a drag over the OR counts goes on
    bool trascinatoOr_ = false;
    int ultimaOr_ = -1;
    std::array<bool, 21> gialli_{};

    std::array<QRadioButton*, 2> opzioni_{};
    std::array<QComboBox*, 4> combo_{};
    std::array<QLabel*, 4> limiti_{};
    QLabel* texstati_ = nullptr;
    ModelloRigaQuadri* modelloQuadri_ = nullptr;
    ModelloRigaQuadri* modelloOr_ = nullptr;
    QTableView* quadri_ = nullptr;
    QTableView* quadriOr_ = nullptr;
    QWidget* superficie_ = nullptr;
};

} // namespace numelio
