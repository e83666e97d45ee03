#pragma once
// "Colonne filtro AND:": the editor of the current system's filter columns. Its list (10,000
// rows) holds the filter columns; the one of the current row is edited on the number board,
// the presence grid and the level lists, and every edit is written back into its row at once.
// The list reaches the development's tables only by a commit: the working commit before each
// live development and before the tools that work on the tables, the validated final commit on
// "OK" (filters/CommitFiltri.h). "Annulla" and the close box give back the tables and their
// activation as the window found them (a copy taken at opening; andor/Salv.txt is written too)
// and, when a development ran from here, empty the columns developed under the abandoned list.
//
// Its commands import filter columns (matrices, draws, saved systems, text files), save the
// list as a matrix, delete and change ranges, replace a number, set the limits on equal scores,
// and show the statistics of the edited filter column over the draws in play (by value and by
// year), the distribution of the developed system over it and the number frequencies.

#include "filters/EditoreFiltri.h"
#include "filters/ElencoFiltri.h"
#include "filters/FiltroLavoro.h"
#include "filters/StatisticheFiltro.h"
#include "filters/ui/FinestraElencoFiltri.h"
#include "filters/ui/PannelliStatisticheFiltro.h"

#include <QDialog>
#include <filesystem>

class QGroupBox;
class QLabel;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class CorniceGriglia;

class ColonneFiltro : public FinestraElencoFiltri {
    Q_OBJECT
public:
    ColonneFiltro(StatoProgramma& stato, const CartellaProgramma& cartella,
                  ServiziColonneFiltro servizi, QWidget* parent = nullptr);
    ~ColonneFiltro() override;

    // The controls, named as the window names them.
    QLabel* Texstat() const { return texstat_; }
    QLabel* Label1() const { return label1_; }
    // The statistics frames and their grids.
    QGroupBox* Fram() const { return pannelli_->Fram(); }
    QGroupBox* FramFrequenza() const { return pannelli_->FramFrequenza(); }
    QGroupBox* Frame1() const { return pannelli_->Frame1(); }
    CorniceGriglia* MSFLStatistiche() const { return pannelli_->MSFLStatistiche(); }
    CorniceGriglia* MSFlexGrid2() const { return pannelli_->MSFlexGrid2(); }
    CorniceGriglia* MSFrequenza() const { return pannelli_->MSFrequenza(); }
    QTableView* MSFLStatistiche2() const { return pannelli_->MSFLStatistiche2(); }
    int32_t Attivazione() const { return attivazione_; }

    // The command of button Cancella(indice).
    void Comando(int indice);
    void done(int risultato) override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Costruisci();
    void Carica();
    void Scrivi(bool completo);
    void Mostra();
    void AggiornaDopoModifica();
    void Modificato();
    void NascondiStatistiche();
    void CalcolaStatisticheColonna();
    void CalcolaDistribuzioneSistema();
    MisuraFiltro Misura() const;
    void EliminaRigheSelezionate();
    int32_t CommitDiLavoro();
    void Importa();
    void Adotta(int32_t ultima);
    void CaricaMatrice(const std::filesystem::path& file);
    void ImportaTesto();
    bool TroppeColonne(int64_t totale);
    void Salva();
    void CambiaPunteggi();
    void ApriIntervallo(bool elimina);
    void Uguali();

    TabelleFiltri copia_;
    int32_t attivazione_ = 0;
    bool modifica_ = false;
    bool confermato_ = false;
    int vistaStatistica_ = 2;
    uint8_t slot0Salvato_ = 0;

    QWidget* framCol_ = nullptr;
    QLabel* texstat_ = nullptr;
    QLabel* label1_ = nullptr;
};

} // namespace numelio
