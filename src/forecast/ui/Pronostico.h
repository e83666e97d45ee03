#pragma once
// The forecast window "Pronostico:": the 7 x 7 board where the player marks the numbers to play
// and up to four fixed numbers, the dashboard of every development (counters, progress bar,
// times), the command buttons, the two statistics frames and the music player. It is loaded at
// start-up and stays until the program ends: it refuses every close while the program runs.
//
// The development itself and the windows of other parts of the program are reached through
// the hooks in ServiziPronostico, which the main window's registration fills in; a hook left
// empty makes its command do nothing.

#include "forecast/Cruscotto.h"
#include "forecast/StatistichePronostico.h"

#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QLineEdit;
class QTableWidget;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;
class TavolaPronostico;
class GrigliaPronostico;
class LettoreMidi;

// What the forecast window asks of the rest of the program.
struct ServiziPronostico {
    // Runs a development of the forecast (the driver, on its worker thread) and calls `fine` on
    // the window thread when it has ended.
    std::function<void(std::function<void()> fine)> SviluppaSistema;
    // The immediate recalculation of the forecast (the driver's controller); empty: a change
    // only raises the stop request of a running development.
    std::function<void()> CalcoloImmediato;
    // The immediate recalculation of another window (its launcher code, progress bar and count
    // label): answers the function the window calls after each change. The controller also
    // refuses the window's first close while its run lasts.
    std::function<std::function<void()>(QWidget* finestra, int codice, QProgressBar* barra,
                                        QLabel* segno)>
        ImmediatoPer;
    // Empties the current system's columns.
    std::function<void()> AzzeraColonne;
    // Clears the distributions of the last development.
    std::function<void()> AzzeraRisultatiCondizioni;
    // Enables the main window's commands that need columns.
    std::function<void()> AbilitaMenuSistema;
    // Opens another window or runs a routine by its registered name (common/NomiFinestre.h);
    // false when nothing is registered under the name.
    std::function<bool(std::string_view nome)> ApriFinestra;
    // Whether something is registered under a name; a command whose window is not there is
    // disabled. Empty: every name that ApriFinestra reaches counts as there.
    std::function<bool(std::string_view nome)> Disponibile;
    // Chooses a personal reduced system of the folder "ridotti": its file name, empty when none
    // was chosen; nullopt when there is no picker (the window then asks with a file dialog).
    std::function<std::optional<std::string>()> ScegliRidottoPersonale;
    // The main window's "Musica midi" command is enabled while the music frame is closed.
    std::function<void(bool)> AbilitaMusica;
    // The window of the conditions in force, disabled while a development started here runs.
    std::function<void(bool)> AbilitaCondizioni;
    // A panel (1 to 4) of the main window's status bar.
    std::function<void(int, const std::string&)> ScriviPannello;
    // The program's message form.
    Messaggi* messaggi = nullptr;
};

class Pronostico : public QWidget, public Cruscotto {
    Q_OBJECT
public:
    Pronostico(StatoProgramma& stato, const CartellaProgramma& cartella,
               ServiziPronostico servizi = {}, QWidget* parent = nullptr);
    ~Pronostico() override;

    ServiziPronostico& Servizi() { return servizi_; }
    TavolaPronostico& Tavola() { return *tavola_; }
    GrigliaPronostico* Griglia() const { return griglia_; }
    QPushButton* Comando(int indice) const;
    QLabel* Etichetta(int indice) const { return labba_[static_cast<size_t>(indice)]; }

    // Repaints the board and the counters after the whole forecast was replaced.
    void AggiornaPronostico();
    // The column counters, the reduction factor and the cost of the system's columns.
    void AggiornaContatoriColonne();
    // The cost label from the columns the system holds (nothing held costs "0").
    void MostraCosto();
    // The command buttons, by their index (0 develop, 2 stop, ...).
    void CalcSviluppo(int indice);
    // The command of a function key, F2 to F12: the key runs it on its release while it is
    // enabled, and it is enabled only while its window is there and no development runs.
    QAction* Tasto(int tasto) const;
    // Enables the buttons and keys whose windows are there (after a registration).
    void AggiornaComandi();
    // The forecast's part of a new system: the board and the mark-all and clear-all buttons
    // open again, out of any rework, with the guarantee "6".
    void NuovoSistema();
    // Out of any rework of a saved system's columns: the board's caption "Pronostico:", the
    // rework label hidden, the board open again (unless locked or a development runs).
    void LasciaRielaborazione();
    // Runs the immediate recalculation when a change asked for it.
    void RichiediRicalcolo();

    // The lock of the board ("Blocca"/"Sblocca"): the driver enables the board after a run only
    // while it is unlocked.
    bool Bloccato() const;
    void AlternaBlocco();

    // While a development runs, the buttons that would start another or replace the system are
    // disabled and the stop button is shown; the board is closed, except in an immediate
    // recalculation, where a change on it restarts the run.
    void MostraSviluppoInCorso(bool inCorso);

    // Cruscotto, from any thread.
    void Contatore(int indice, const std::string& testo) override;
    void Avanzamento(bool visibile, double frazione) override;
    void Tempi(const std::string& stimato, const std::string& trascorso) override;
    void ColoreRidotte(bool riduzione) override;

    void ImpostaCaption(const std::string& NomeSistema);
    void ImpostaSuperStar(bool giocata);

    // The frames below the board.
    bool StatistichePronosticoVisibili() const;
    bool FrequenzaVisibile() const;
    bool MusicaVisibile() const;
    void MostraStatistichePronostico();
    void MostraFrequenzaNumeri();
    QTableWidget* GrigliaStatistiche() const { return statistiche_; }
    QTableWidget* GrigliaFrequenza() const { return frequenza_; }
    QTableWidget* GrigliaMidi() const { return midi_; }
    void ChiudiMidi();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void CostruisciFinestra();
    QWidget* CostruisciContatori();
    QWidget* CostruisciComandi();
    QGroupBox* CostruisciStatistiche();
    QGroupBox* CostruisciFrequenza();
    QGroupBox* CostruisciMusica();
    void CaricaImmagineArchivio();
    void MostraContatori(const struct ContatoriTavola& c);
    void SviluppaPronostico();
    void ApplicaRidotto();
    void AlternaFrame(int quale);
    void AdattaDimensioni();
    void OrdinaFrequenza(int colonna);
    void ScegliMidi(int riga);
    void ImpostaVolume();
    void SvuotaColonneSistema();
    void SulThreadDellaFinestra(std::function<void()> f);
    bool Disponibile(std::string_view chiave) const;
    bool ComandoDisponibile(int indice) const;
    void CostruisciTasti();

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    ServiziPronostico servizi_;
    std::unique_ptr<TavolaPronostico> tavola_;
    std::unique_ptr<LettoreMidi> musica_;

    QGroupBox* frame1_ = nullptr;
    GrigliaPronostico* griglia_ = nullptr;
    std::array<QLabel*, 11> labba_{};
    std::array<QPushButton*, 15> comandi_{};
    std::map<int, QAction*> tasti_;
    int tastoPremuto_ = 0; // the function key whose press reached this window
    QProgressBar* pictCalcolo_ = nullptr;
    QLabel* tempoStimato_ = nullptr;
    QLabel* tempoTrascorso_ = nullptr;
    QLabel* numConcorso_ = nullptr;
    QLabel* labRicalcolo_ = nullptr;
    QLabel* image1_ = nullptr;
    QPushButton* comRossoNero_ = nullptr;
    QPushButton* commSuperStar_ = nullptr;
    QCheckBox* checkItaEst_ = nullptr;
    QGroupBox* fram_ = nullptr;
    QGroupBox* framFrequenza_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    QTableWidget* statistiche_ = nullptr;
    QTableWidget* frequenza_ = nullptr;
    QTableWidget* midi_ = nullptr;
    QSlider* slider1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<uint8_t, 7> ordineColonna_{};
    std::vector<MisureUscite> misureFrequenza_;
    int64_t colonneRidotto_ = 0;
    int64_t garanziaRidotto_ = 0;
};

} // namespace numelio
