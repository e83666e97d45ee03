#pragma once
// The windows' side of a development: the main window's menus, toolbar and status bar, the
// forecast window's dashboard and the launching window's progress bar and count. The driver
// calls it from its worker thread; each call is handed over to the window thread in order, and
// SulThreadFinestra waits for its work to be done there: through the job of the runner that
// carries the development (ImpostaLavoro), whose waits serve it.

#include "engine/SchermoSviluppo.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <map>

class QLabel;
class QProgressBar;

namespace numelio {

struct StatoProgramma;
class ControlloLavoro;
class Cruscotto;
class ZUVNumelio;

class SchermoFinestre : public QObject, public SchermoSviluppo {
    Q_OBJECT
public:
    explicit SchermoFinestre(StatoProgramma& stato, QObject* parent = nullptr);

    void ImpostaPrincipale(ZUVNumelio* principale);
    void ImpostaCruscotto(Cruscotto* cruscotto) { cruscotto_ = cruscotto; }
    // The progress bar and the count label of a launching window (its FinestraCalcolo code).
    void ImpostaProgresso(int codice, QProgressBar* barra, QLabel* segno);
    void RimuoviProgresso(int codice);
    // The job that carries the development, set by the job itself while it runs.
    void ImpostaLavoro(ControlloLavoro* lavoro) { lavoro_ = lavoro; }
    // The forecast grid's frame; called at the end of a run unless the forecast is locked.
    std::function<void()> abilitaPronostico;
    std::function<void(bool)> mostraCondizioniModificate;
    std::function<void()> aggiornaGrigliaCondizioni;
    std::function<void()> suonoFineCalcolo;

    void BloccaComandi() override;
    void SbloccaComandi() override;
    void ProteggiSistema() override;
    void AbilitaBarra(bool si) override;
    void MostraStatisticheInCorso(bool si) override;
    void AbilitaMenuSistema(bool si) override;
    void AbilitaPronostico() override;
    void AzzeraEliminate() override;
    void MostraCondizioniModificate(bool si) override;
    void AggiornaGrigliaCondizioni() override;
    void SuonoFineCalcolo() override;
    void InizioMotore(const InizioSviluppo& inizio) override;
    void ColoreRidotte(bool riduzione) override;
    void AvanzamentoMotore(const ProgressoSviluppo& progresso) override;
    void FineMotore(const RisultatoSviluppo& risultato) override;
    void AvanzamentoRiduzione(const QuadroRiduzione& quadro) override;
    void RisultatiRiduzione(const RisultatoRiduzione& esito) override;
    void SulThreadFinestra(const std::function<void()>& lavoro) override;

private:
    void Posta(std::function<void()> f);
    void Contatore(int indice, const std::string& testo);
    void Barra(int codice, double frazione, const std::string& segno);
    void Menu(bool si, bool ancheSistema);

    StatoProgramma& stato_;
    QPointer<ZUVNumelio> principale_;
    Cruscotto* cruscotto_ = nullptr;
    struct Progresso {
        QPointer<QProgressBar> barra;
        QPointer<QLabel> segno;
    };
    std::map<int, Progresso> progressi_;
    std::atomic<ControlloLavoro*> lavoro_{nullptr};
};

} // namespace numelio
