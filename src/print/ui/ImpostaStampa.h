#pragma once
// "Stampa schedine:": the modal window from which the columns of the current system are
// printed on play slips, the coupon first when asked. The player chooses the print mode, the
// slip printer, the range of slips, the slip label, the SuperStar play and the subscription,
// then builds a preview or prints directly; the window also opens the SuperStar choice and the
// calibration editor, and keeps its choices in the settings files (print/ImpostazioniStampa.h)
// when it is left through its save-and-close button.
//
// The slips are recorded on the program's runner (print/CorsaSchedine.h) with the inputs
// copied in; meanwhile the progress frame shows the slips done, "Annulla Stampa " stops the
// run after its next slip, and everything else of the window waits. A print is refused, with
// its notice, when the calibration of the layout in use is missing or damaged; after a failed
// run a direct print sends nothing (a player's stop still prints what was recorded).

#include "common/Messaggi.h"
#include "print/CorsaSchedine.h"
#include "print/ImpostazioniStampa.h"
#include "print/Stampante.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class EsecutoreLavori;
class frm_PrinterPreview;

class ImpostaStampa : public QDialog {
    Q_OBJECT
public:
    ImpostaStampa(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                  EsecutoreLavori& lavori, ServiziStampa servizi, QWidget* parent = nullptr);
    ~ImpostaStampa() override;

    // The load step: false when the window must not be shown (too many columns, no columns,
    // too many slips), its notice given.
    bool Carica();

    // Mirrors "Gioca SuperStar" in the forecast window.
    std::function<void(bool)> SpecchioSuperStar;
    // Opens the SuperStar choice and the calibration editor (the program's own windows unless
    // a caller puts others in).
    std::function<void()> ApriSuperStar;
    std::function<void()> ApriTaratura;
    // Shows the finished preview; by default modally.
    std::function<void(frm_PrinterPreview&)> MostraAnteprima;

    // The commands, as the buttons run them.
    void Anteprima();
    void StampaDiretta();
    void Annulla();
    void SalvaEChiudi();
    // A slip run is under way.
    bool InCorso() const;

    QRadioButton* OpCedola(int i) const { return opCedola_[i]; }
    QPushButton* PulsanteGiu(int i) const { return pulsanteGiu_[i]; }
    QPushButton* PulsStampa(int i) const { return pulsStampa_[i]; }
    QCheckBox* CheckItaEst() const { return checkItaEst_; }
    QPushButton* ComSuperStar() const { return comSuperStar_; }
    QComboBox* Combos() const { return combos_; }
    QComboBox* Combo1() const { return combo1_; }
    QCheckBox* NumProgressivo() const { return numProgressivo_; }
    QScrollBar* HScrollOrizz(int i) const { return i == 5 ? primo_ : ultimo_; }
    QLineEdit* Textboxx(int i) const { return i == 5 ? testoPrimo_ : testoUltimo_; }
    QLineEdit* TextSched(int i) const { return textSched_[i]; }
    QGroupBox* Frames(int i) const;
    QGroupBox* Frame1() const { return frame1_; }
    QGroupBox* Frame2() const { return frame2_; }
    QPushButton* ComStampaTab() const { return comStampaTab_; }
    QLabel* Lab(int i) const { return lab_[i]; }
    const ConteggioSchedine& Conteggio() const { return conteggio_; }
    int64_t PrimaSchedina() const { return impostazioni_.PrimaSchedina; }
    int64_t UltimaSchedina() const { return impostazioni_.UltimaSchedina; }
    const ImpostazioniCorsa& Impostazioni() const { return impostazioni_; }
    int32_t CodiceAbbonamento() const { return impostazioni_.CodiceAbbonamento; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void done(int risultato) override;

private:
    void Costruisci();
    void LeggiImpostazioniStampa();
    bool SalvaImpostazioniStampa();
    void CaricaStampanti();
    bool ContaSchedine();
    void SceltaModo(int i);
    void CambioSuperStar(bool giocata);
    void AggiornaIntervallo();
    void Taratura();
    // The common steps of both print buttons; `diretta` false builds the preview.
    void Stampa(bool diretta);
    void FineCorsa(bool diretta, const EsitoSchedine& esito, int32_t errore);
    void StatoCorsa(bool inCorso, bool diretta);
    void MostraErroreStampante(int32_t numero);
    void Avvisa(const std::string& titolo, const RigheAvviso& righe);
    void RicordaPosizioneFinestra();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    Messaggi& messaggi_;
    EsecutoreLavori& lavori_;
    ServiziStampa servizi_;

    ImpostazioniCorsa impostazioni_;
    VerificaTaratura verifica_;
    ConteggioSchedine conteggio_;
    std::unique_ptr<frm_PrinterPreview> anteprima_;
    struct RisultatoCorsa {
        EsitoSchedine esito;
        int32_t errore = 0; // the number of an unexpected error of the run
    };
    std::optional<RisultatoCorsa> risultato_;
    uint64_t corsa_ = 0;
    bool inCorso_ = false;
    std::string tabulatoPrima_;
    bool caricato_ = false;

    std::array<QRadioButton*, 3> opCedola_{};
    std::array<QPushButton*, 5> pulsanteGiu_{};
    std::array<QPushButton*, 2> pulsStampa_{};
    std::array<QGroupBox*, 11> frames_{};
    std::array<QLineEdit*, 2> textSched_{};
    std::array<QLabel*, 3> lab_{};
    QGroupBox* frame1_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QCheckBox* checkItaEst_ = nullptr;
    QPushButton* comSuperStar_ = nullptr;
    QComboBox* combos_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QPushButton* comPropieta_ = nullptr;
    QPushButton* comStampaTab_ = nullptr;
    QPushButton* imageHelp_ = nullptr;
    QCheckBox* numProgressivo_ = nullptr;
    QScrollBar* primo_ = nullptr;
    QScrollBar* ultimo_ = nullptr;
    QLineEdit* testoPrimo_ = nullptr;
    QLineEdit* testoUltimo_ = nullptr;
};

} // namespace numelio
