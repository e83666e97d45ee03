#pragma once
// The bench of the condition editors' window tests: a program folder of its own, a state with
// a column store and a forecast of twelve numbers, and the messages and the runner a
// development needs.

#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/ui/EsecutoreLavori.h"
#include "support/CartellaTemporanea.h"

#include <filesystem>

namespace numelio::test {

inline constexpr int Pronostico12[12] = {3, 7, 11, 15, 19, 22, 26, 30, 34, 38, 42, 47};

struct BancoCondizioni {
    CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    EsecutoreLavori lavori{messaggi};

    BancoCondizioni() {
        std::filesystem::create_directories(tmp / "zuv");
        s.CapacitaColonne = 10000;
        s.Memoria.Alloca(s.CapacitaColonne);
        for (int n : Pronostico12)
            s.NumeriPronostico[static_cast<size_t>(n)] = 1;
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
        s.TipoCondizione = 1;
    }
};

} // namespace numelio::test
