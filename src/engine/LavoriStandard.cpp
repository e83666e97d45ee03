#include "engine/LavoriStandard.h"

#include "common/CartellaProgramma.h"
#include "common/Combinazioni.h"
#include "common/Messaggi.h"
#include "common/MisureColonna.h"
#include "common/StatoProgramma.h"
#include "engine/AvvioSviluppo.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/MescolaLeColonne.h"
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
        const int n = ContaNumeriPronostico(stato_).InGioco;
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
    // What the run reads is taken on the window thread; the run works on the column store, the
    // working files and its own distribution tables, and its outcome goes back on the window
    // thread.
    IngressoRiduzione ingresso;
    std::unique_ptr<ContestoDistribuzioni> contesto;
    schermo_.SulThreadFinestra([&] {
        ingresso = AvvioRiduzione(stato_);
        // The previous system's counts go as the run starts; the run's own come with its end.
        AzzeraRisultatiCondizioni(stato_);
        if (ingresso.OpzioniSviluppo > 0)
            contesto =
                std::make_unique<ContestoDistribuzioni>(PreparaContestoDistribuzioni(stato_));
    });
    std::unique_ptr<DistribSistema> distribuzioni;
    if (contesto) {
        distribuzioni = std::make_unique<DistribSistema>();
        ambiente.contaDistribuzioni = [&](const int32_t colonna[7]) {
            uint8_t sei[6];
            for (int k = 0; k < 6; ++k)
                sei[k] = static_cast<uint8_t>(colonna[k + 1]);
            ContaDistribuzioni(*distribuzioni, *contesto, Colonna(sei));
        };
    }
    const FineRiduzione fine =
        RiduciColonne(ingresso, stato_.Memoria, stato_.InterrompiCalcolo, ambiente);
    RisultatoRiduzione esito;
    schermo_.SulThreadFinestra([&] {
        esito = ApplicaRisultatoRiduzione(stato_, fine);
        // An emptied system has no counts.
        if (fine.svuotato)
            AzzeraRisultatiCondizioni(stato_);
        else if (distribuzioni)
            stato_.DistribSistema = *distribuzioni;
    });
    schermo_.RisultatiRiduzione(esito);
}

RigheAvviso AvvisoOrtogonaleMancante() {
    return {"Lo sviluppo ortogonale senza condizioni in vigore",
            "non e ancora disponibile: lo sviluppo lascia il sistema com'e.",
            "Con condizioni in vigore il sistema ortogonale",
            "si costruisce dalle sole colonne condizionate."};
}

RigheAvviso AvvisoRielaborazioneMancante() {
    return {"La rielaborazione delle colonne di un sistema salvato",
            "non e ancora disponibile: le colonne si aprono,",
            "ma lo sviluppo le lascia come sono.", ""};
}

void LavoriStandard::SvilRicalcolaSistema() {
    stato_.InterrompiCalcolo = false;
    MessaggiDallaFinestra(messaggi_, schermo_)
        .Avviso(113, TitoloRielaborazioneMancante, AvvisoRielaborazioneMancante());
}

void LavoriStandard::SviluppoOrtogonale() {
    stato_.InterrompiCalcolo = false;
    MessaggiDallaFinestra(messaggi_, schermo_)
        .Avviso(113, TitoloOrtogonaleMancante, AvvisoOrtogonaleMancante());
}

void LavoriStandard::MescolaLeColonne() {
    schermo_.SulThreadFinestra([this] { numelio::MescolaLeColonne(stato_); });
}

} // namespace numelio
