#pragma once
// The main window: the multiple-document frame that holds the menus, the toolbar, the status
// bar and every other window of the program. Its menus and toolbar are built from the command
// tables (shell/ComandiPrincipali.h); each command opens the window registered under its
// window's name (shell/ui/RegistroFinestre.h) and is disabled while nothing is registered.

#include "shell/ComandiPrincipali.h"

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QLabel;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class RegistroFinestre;
class Messaggi;
class MessaggiFinestra;
class EsecutoreLavori;

class ZUVNumelio : public QMainWindow {
    Q_OBJECT
public:
    ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella, RegistroFinestre& registro,
               QWidget* parent = nullptr);
    ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella, QWidget* parent = nullptr);
    ~ZUVNumelio() override;

    StatoProgramma& Stato() const { return stato_; }
    const CartellaProgramma& Cartella() const { return cartella_; }
    RegistroFinestre& Registro() const { return registro_; }
    QMdiArea* Area() const { return area_; }
    QToolBar* Barra() const { return barra_; }

    // The command of a menu entry ("MenuFile(2)"), of a toolbar button ("Statistiches") or the
    // action of a top menu ("MenuColSistema"); nullptr when there is none.
    QAction* Azione(std::string_view chiave) const;
    // A top menu ("CondProgramm") or one of the hidden context submenus of the Help menu
    // ("Attivacc" ... "DiFTaSomma11") that the conditions overview pops up.
    QMenu* Sottomenu(std::string_view nome) const;
    // Switches a command on or off as the program's state asks; a command whose window is not
    // registered stays disabled whatever this says.
    void ImpostaAbilitato(std::string_view chiave, bool abilitato);
    bool Abilitato(std::string_view chiave) const;
    // Re-reads the registry (after a registration made once the window stood).
    void AggiornaComandi();

    // The commands that need a developed system.
    void DisabilitaMenuSistema();
    void AbilitaMenuSistema();

    // Puts a modeless window into the main window, brings it to the front and (unless told
    // otherwise) gives it the focus.
    QMdiSubWindow* MostraNonModale(QWidget* finestra, bool conFuoco = true);

    // The permanent windows, built once by the start-up from the registry's factories
    // (placeholders when none is registered).
    void CaricaCondizioniInGioco();
    void CaricaPronostico();
    QMdiSubWindow* Pronostico() const { return pronostico_; }
    QMdiSubWindow* CondizioniInGioco() const { return condizioni_; }

    // Writes the system's name into the captions of the main window and of the forecast.
    void CapitoloNome();

    // Status bar panels 1 to 4.
    void ScriviPannello(int pannello, const QString& testo);

    // Runs a command as if the user had chosen it.
    void EseguiVoce(std::string_view chiave);

    numelio::Messaggi& Avvisi() const;
    // The runner of the program's long work (shell/ui/EsecutoreLavori.h).
    EsecutoreLavori& Lavori() const;

    // The save question before the current system is replaced (1 in DevoChiudere: the user
    // cancelled, the caller abandons what it was doing).
    void SalvareIlFile(int32_t& DevoChiudere);
    // Saves the current system through the system files; false when it was not saved.
    bool SalvaSistema();
    // The overwrite question of "Salva col nome"; the result in SovrascritturaConsentita.
    void ChiediSostituzioneSistema();
    // Closes every window of the program (at shut-down).
    void ChiudiTutteLeFinestre();
    // Rebuilds the background from vosk/foto.txt (no picture: the plain background).
    void TileMDI();
    // The help at the topic of the active window.
    void Aiuto();
    // The help topic of the window that has the focus: its property "argomentoAiuto" when it
    // has one, else its object name (an anchor of data/help/numelio.html).
    QString ArgomentoAttivo() const;

signals:
    // The shut-down has run: the program ends now.
    void Terminato();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    struct StatoVoce {
        QAction* azione = nullptr;
        std::string finestra;
        bool abilitato = true;
        bool sempre = false; // a sequence of the shell's own, not bound to a window
    };

    void CostruisciMenu();
    void CostruisciBarra();
    void Applica(StatoVoce& v);
    void EseguiComando(const Comando& c, bool menuCondizioni, bool menuArchivio);
    void EseguiPulsante(const PulsanteBarra& p);
    void Esegui(AzioneComando azione, std::string_view finestra, Apertura apertura);
    // Refuses, with a notice, a command that would change the forecast, the conditions or the
    // system while a development runs.
    bool RifiutatoDuranteSviluppo(AzioneComando azione, std::string_view finestra);
    bool Apri(std::string_view finestra);
    void NuovoSistema(bool cursoreAttesa);
    void SalvaColNome();
    void Sviluppa(AzioneComando modo);
    void ChiudiFinestre();
    void AvvisaFallimento(AzioneComando azione, const std::exception& e);

    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    RegistroFinestre& registro_;
    QMdiArea* area_;
    QToolBar* barra_ = nullptr;
    std::map<std::string, StatoVoce, std::less<>> voci_;
    std::array<QLabel*, 4> pannelli_{};
    QMdiSubWindow* pronostico_ = nullptr;
    QMdiSubWindow* condizioni_ = nullptr;
    std::unique_ptr<MessaggiFinestra> messaggi_;
    std::unique_ptr<EsecutoreLavori> lavori_;

public:
    // 1 after "Annulla" in a save question.
    int32_t SalvataggioAnnullato = 0;
    int32_t SovrascritturaConsentita = 0;
};

} // namespace numelio
