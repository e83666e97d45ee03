#pragma once
// "Colonne sul video:": the modal window that lists the columns of the current system or of
// one saved system, one per row, and is the hub of the column tools. The player edits, deletes
// and inserts columns on a 7 x 7 board, checks the selected columns against one draw, charts
// their best score over every outcome of six forecast numbers and the spread of their numbers,
// sees the capogiochi (the numbers every listed column holds) and the table of guaranteed
// wins, opens another saved system and saves the one opened.
//
// Edits change only the list until they are confirmed: the current system's go back into the
// column store, a saved system's are written to its files. The charts and the wins table work
// on the selected rows (a single selected row stands for the whole list) and keep their
// result for that selection until it changes. The listing, the best-score chart, the check
// and the wins table run on the runner; "Stop", "Chiudi", Esc and the close box stay live.

#include "analysis/ElencoColonne.h"
#include "analysis/MarcheColonna.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class CorniceGriglia;
class EsecutoreLavori;
class FinestreSistema;
class GraficoBarre;
class Messaggi;
class ModelloElenco;
class ModelloTabellaVincite;
class TabelloneNumeri;
class VistaGraficoSegni;
struct PuntiInCorso;
struct SpoglioInCorso;

class ColonneSulVideo : public QDialog {
    Q_OBJECT
public:
    ColonneSulVideo(StatoProgramma& stato, const CartellaProgramma& cartella,
                    EsecutoreLavori& lavori, Messaggi& messaggi, FinestreSistema* finestre,
                    QWidget* parent = nullptr);
    ~ColonneSulVideo() override;

    // The commands of the button array TastiColViveo (0 to 11) and of the board's Pron (0 to
    // 6), as their clicks run them.
    void Comando(int indice);
    void Pron(int indice);
    // Selects rows da to a of the list (1-based), the current row on da.
    void SelezionaRighe(int64_t da, int64_t a);

    QPushButton* Tasto(int indice) const { return tasti_[static_cast<size_t>(indice)]; }
    QPushButton* PulsanteScheda(int indice) const { return pron_[static_cast<size_t>(indice)]; }
    QTableView* MSFlexGrid1() const { return lista_; }
    TabelloneNumeri* MSFCV() const { return scheda_; }
    QGroupBox* FramCV() const { return framCV_; }
    QGroupBox* Frame2() const { return frame2_; }
    QGroupBox* Frame3() const { return frame3_; }
    QCheckBox* Check1() const { return check1_; }
    QLineEdit* TextColUsc(int i) const { return caselle_[static_cast<size_t>(i)]; }
    GraficoBarre* GraficoProbabilita() const { return probabilita_; }
    GraficoBarre* GraficoSpoglio() const { return grafSpoglio_; }
    VistaGraficoSegni* Torta() const { return torta_; }
    ModelloTabellaVincite* Vincite() const { return vincite_; }
    QLabel* InserisciModifica() const { return titolo_; }

    const ElencoColonne& Elenco() const { return elenco_; }
    const std::string& NomeElenco() const { return NomeElenco_; }
    int ElencoModificato() const { return ElencoModificato_; }
    const std::string& StatoCalcolo() const { return StatoCalcolo_; }
    const std::string& PannelloAttivo() const { return PannelloAttivo_; }
    const std::array<std::string, 3>& RisultatiPronti() const { return RisultatiPronti_; }
    const std::array<int64_t, 8>& ConteggioSpoglio() const { return ConteggioSpoglio_; }
    int64_t PrimaRiga() const { return PrimaRiga_; }
    int64_t UltimaRiga() const { return UltimaRiga_; }
    // A listing or a computation is running.
    bool InCorso() const;

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The listing.
    void AggiornaElenco();
    void FineElenco(ElencoCaricato caricato);
    void AbilitaComandi(bool abilitati);
    bool SistemaInCorso() const;
    void RigheInVista();

    // The selection and the row range.
    RigheScelte Selezione() const;
    void PreparaSelezione();
    void AggiornaIntervallo();
    void Evidenzia();
    void CambioCasella(int indice);
    void LasciaCasella(int indice);

    // Editing.
    void EliminaColonne();
    void ApriScheda(int modo);
    void ConfermaColonna(int quale);
    void ChiudiScheda();
    void TastoScheda(int numero, const QString& testo);
    void SegnaCasella(int numero, ModoMarca modo);
    QColor ColoreScheda(int numero) const;

    // The lower panel.
    void ApriGrafico(int comando);
    void StimaProbabilita();
    void MostraProbabilita(const std::array<int64_t, 7>& punti, int64_t esiti);
    void ContaPresenzeTorta();
    void Spoglio();
    void EseguiSpoglio();
    void MostraSpoglio(const std::array<int64_t, 8>& conteggi, bool finale);
    void EstrazioneCasuale();
    void CancellaScheda();
    void VinciteGarantite();
    void Stop();
    void ChiudiPannello();
    void ScriviCapogiochi();
    void MostraCapogiochi();
    void Titolo(const QString& testo);
    void Occupato(bool occupato);

    // Saving.
    void ChiediSalvataggio();
    bool SalvaModifiche();
    void SalvaColNome();
    void Chiudi();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    EsecutoreLavori& lavori_;
    Messaggi& messaggi_;
    FinestreSistema* finestre_;

    ElencoColonne elenco_;
    ModelloElenco* modello_;
    QTableView* lista_;
    std::array<QPushButton*, 12> tasti_{};
    std::array<QPushButton*, 7> pron_{};
    QGroupBox* frame1_;
    std::array<QLabel*, 2> label1_{};
    QGroupBox* framCV_;
    TabelloneNumeri* scheda_;
    QGroupBox* frame4_;
    std::array<QLineEdit*, 2> caselle_{};
    QGroupBox* frame3_;
    QCheckBox* check1_;
    QLabel* titolo_;
    QStackedWidget* pannello_;
    GraficoBarre* probabilita_;
    VistaGraficoSegni* torta_;
    GraficoBarre* grafSpoglio_;
    QGroupBox* frame2_;
    ModelloTabellaVincite* vincite_;
    CorniceGriglia* cornice_;

    // The window's variables (all reset when it loads).
    std::string NomeElenco_;
    int ElencoModificato_ = 0;
    MarcheNumeri NumeriScheda_{};
    std::array<int32_t, 91> PronosticoElenco_{};
    std::array<int32_t, 91> PronosticoScheda_{};
    std::string TitoloElenco_;
    std::array<std::string, 3> RisultatiPronti_{};
    std::string PannelloAttivo_;
    std::string StatoCalcolo_;
    int64_t PrimaRiga_ = 0, UltimaRiga_ = 0;
    int64_t preparataDa_ = 0, preparataA_ = 0;
    std::vector<uint8_t> selezione_;
    std::array<int32_t, 91> presenzeSelezione_{};
    int CaricamentoInCorso_ = 0;
    int Chiusura_ = 0;
    int StatoVideo_ = 0;
    int EsitoChiusura_ = 0;
    int ModoScheda_ = 0;
    int ModoModifica_ = 0;
    int TastoRitorno_ = 0;
    int TortaAperta_ = 0;
    int TastoAccettato_ = 0;
    bool ConfrontaCapogiochi_ = true;
    std::array<int64_t, 8> ConteggioSpoglio_{};
    // The kept probability chart.
    std::array<double, 7> AltezzeProbabilita_{};
    QStringList EtichetteProbabilita_;
    // The kept distribution.
    std::array<int64_t, 91> PresenzeTorta_{};
    int64_t righeTorta_ = 0;

    uint64_t lavoro_ = 0;
    bool attivata_ = false;
    bool chiusa_ = false;
    std::shared_ptr<PuntiInCorso> puntiInCorso_;
    std::shared_ptr<SpoglioInCorso> spoglioInCorso_;
};

} // namespace numelio
