#pragma once
// The bench of the window tests of the checks of a system: a program folder of its own, a state
// with a column store of 500 rows and the system "prova", the messages and the runner, and the
// forecast 1..10 developed without conditions (210 columns).

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <filesystem>
#include <memory>

namespace numelio::test {

struct BancoSpoglio {
    CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    std::unique_ptr<StatoProgramma> stato = std::make_unique<StatoProgramma>();
    MessaggiSilenziosi messaggi;
    EsecutoreLavori lavori{messaggi};

    BancoSpoglio() {
        std::filesystem::create_directories(dir / "zuv");
        std::filesystem::create_directories(dir / "vosk");
        stato->NumeroMassimo = 49;
        stato->CapacitaColonne = 500;
        stato->Memoria.Alloca(500);
        stato->NomeSistema = "prova";
    }
    // Develops the forecast 1..10 without conditions; the system's columns (210).
    int64_t Sviluppa() {
        class SenzaStop : public AvanzamentoSviluppo {
        public:
            bool StopRichiesto() override { return false; }
        };
        for (int n = 1; n <= 10; ++n)
            stato->NumeriPronostico[static_cast<size_t>(n)] = 1;
        const IngressoSviluppo in = FotografiaSviluppo(*stato, dir / "zuv" / "zuv.zuv");
        SenzaStop a;
        ApplicaRisultatoSviluppo(*stato, SviluppaColonne(in, stato->Memoria, a));
        return stato->ColonneTotali;
    }
};

} // namespace numelio::test
