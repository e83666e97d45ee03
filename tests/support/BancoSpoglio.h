#pragma once
// The bench of the window tests of the analysis of a system: a program folder of its own, a
// state with a column store and the system "prova", the messages and the runner, and the full
// development of a forecast 1..n (by default 1..10 without conditions: 210 columns).

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <filesystem>
#include <initializer_list>
#include <memory>

namespace numelio::test {

template <class M> struct BancoSistema {
    CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    std::unique_ptr<StatoProgramma> stato = std::make_unique<StatoProgramma>();
    M messaggi;
    EsecutoreLavori lavori{messaggi};

    explicit BancoSistema(int32_t capacita = 500) {
        std::filesystem::create_directories(dir / "zuv");
        std::filesystem::create_directories(dir / "vosk");
        stato->NumeroMassimo = 49;
        stato->CapacitaColonne = capacita;
        stato->Memoria.Alloca(capacita);
        stato->NomeSistema = "prova";
    }
    // Develops the forecast 1..n without conditions, with `fissi` fixed; the system's columns.
    int64_t Sviluppa(int n = 10, std::initializer_list<int> fissi = {}) {
        class SenzaStop : public AvanzamentoSviluppo {
        public:
            bool StopRichiesto() override { return false; }
        };
        for (int x = 1; x <= n; ++x)
            stato->NumeriPronostico[static_cast<size_t>(x)] = 1;
        for (int x : fissi)
            stato->NumeriPronostico[static_cast<size_t>(x)] = 2;
        stato->NumeriFissi = static_cast<int32_t>(fissi.size());
        const IngressoSviluppo in = FotografiaSviluppo(*stato, dir / "zuv" / "zuv.zuv");
        SenzaStop a;
        ApplicaRisultatoSviluppo(*stato, SviluppaColonne(in, stato->Memoria, a));
        return stato->ColonneTotali;
    }
};

struct BancoSpoglio : BancoSistema<MessaggiSilenziosi> {
    using BancoSistema::BancoSistema;
};

} // namespace numelio::test
