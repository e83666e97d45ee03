#include "engine/LavoriStandard.h"

#include "common/CartellaProgramma.h"
#include "common/Combinazioni.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/AvvioSviluppo.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/MescolaLeColonne.h"
#include "engine/MisureColonna.h"
#include "engine/Motore.h"
#include "engine/RiduzioneGaranzia.h"

#include <algorithm>
#include <memory>

namespace numelio {

namespace {

// The engine's progress goes to the development's windows; the stop request is the state's.
class AvanzamentoDriver : public AvanzamentoSviluppo {
public:
    AvanzamentoDriver(const StatoProgramma& s, SchermoSviluppo& schermo)
        : s_(s), schermo_(schermo) {}
    void Inizio(const InizioSviluppo& i) override { schermo_.InizioMotore(i); }
    void Avanzamento(const ProgressoSviluppo& p) override { schermo_.AvanzamentoMotore(p); }
    bool StopRichiesto() override { return s_.InterrompiCalcolo.load(); }
    const std::atomic<bool>* SegnaleStop() const override { return &s_.InterrompiCalcolo; }

private:
    const StatoProgramma& s_;
    SchermoSviluppo& schermo_;
};

// The message form answers on the window thread.
class MessaggiDallaFinestra : public Messaggi {
public:
    MessaggiDallaFinestra(Messaggi& m, SchermoSviluppo& schermo) : m_(m), schermo_(schermo) {}
    int Avviso(int modo, const std::string& titolo, const RigheAvviso& righe) override {
        int risposta = 0;
        schermo_.SulThreadFinestra([&] { risposta = m_.Avviso(modo, titolo, righe); });
        return risposta;
    }

private:
    Messaggi& m_;
    SchermoSviluppo& schermo_;
};

} // namespace

LavoriStandard::LavoriStandard(StatoProgramma& stato, const CartellaProgramma& cartella,
                               Messaggi& messaggi, SchermoSviluppo& schermo)
    : stato_(stato), cartella_(cartella), messaggi_(messaggi), schermo_(schermo) {}

void LavoriStandard::SviluppoS() {
    // The start reads and writes the state: it runs on the window thread, the engine here.
    schermo_.SulThreadFinestra([this] { AvviaSviluppo(stato_, [] {}); });
    SviluppaColonne();
}

void LavoriStandard::SviluppaColonne() {
    IngressoSviluppo ingresso;
    schermo_.SulThreadFinestra([&] {
        ingresso = FotografiaSviluppo(stato_, cartella_("zuv/zuv.zuv"));
        ingresso.Thread = Thread;
        // The previous system's counts go as the run starts; the run's own come with its end.
        AzzeraRisultatiCondizioni(stato_);
        // The store must hold the run's columns up to its capacity.
        int n = 0;
        for (int k = 1; k <= stato_.NumeroMassimo; ++k)
            n += stato_.NumeriPronostico[k] > 0;
        const int64_t servono = std::min<int64_t>(stato_.CapacitaColonne, Binomiale(n, 6));
        if (stato_.Memoria.Capacita() < servono)
            stato_.Memoria.Alloca(static_cast<int32_t>(servono));
    });
    AvanzamentoDriver avanzamento(stato_, schermo_);
    const RisultatoSviluppo risultato =
        numelio::SviluppaColonne(ingresso, stato_.Memoria, avanzamento);
    schermo_.SulThreadFinestra([&] {
        ApplicaRisultatoSviluppo(stato_, risultato);
        MostraAvvisoSviluppo(risultato, messaggi_);
    });
    schermo_.FineMotore(risultato);
}

void LavoriStandard::SwiluppoRid() {
    MessaggiDallaFinestra messaggi(messaggi_, schermo_);
    AmbienteRiduzione ambiente;
    ambiente.cartella = &cartella_;
    ambiente.messaggi = &messaggi;
    ambiente.avanzamento = [this](const QuadroRiduzione& q) { schermo_.AvanzamentoRiduzione(q); };
    // The reduction writes the state from this thread as it goes, its counters included; what
    // they read of the conditions and the forecast is taken first, on the window thread.
    std::unique_ptr<ContestoDistribuzioni> contesto;
    schermo_.SulThreadFinestra([&] {
        if (stato_.OpzioniSviluppo > 0)
            contesto =
                std::make_unique<ContestoDistribuzioni>(PreparaContestoDistribuzioni(stato_));
    });
    ambiente.azzeraRisultati = [this] { AzzeraRisultatiCondizioni(stato_); };
    ambiente.contaDistribuzioni = [this, &contesto](const int32_t colonna[7]) {
        if (!contesto) return;
        uint8_t sei[6];
        for (int k = 0; k < 6; ++k)
            sei[k] = static_cast<uint8_t>(colonna[k + 1]);
        ContaDistribuzioni(stato_.DistribSistema, *contesto, Colonna(sei));
    };
    const RisultatoRiduzione esito = numelio::SwiluppoRid(stato_, ambiente);
    schermo_.RisultatiRiduzione(esito);
}

void LavoriStandard::SvilRicalcolaSistema() {
    stato_.InterrompiCalcolo = false;
}

void LavoriStandard::SviluppoOrtogonale() {
    stato_.InterrompiCalcolo = false;
}

void LavoriStandard::MescolaLeColonne() {
    schermo_.SulThreadFinestra([this] { numelio::MescolaLeColonne(stato_); });
}

} // namespace numelio
