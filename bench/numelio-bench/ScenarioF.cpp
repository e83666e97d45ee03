// Scenario F of numelio-bench: the forecast 1..30 with no condition in force, reduced to the
// guarantee "4 punti" (OpzioneGaranzia 3) at 90 % coverage. Prints the kept count and the time
// of the reduction after the development.

#include "ScenariSviluppo.h"
#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "engine/RiduzioneGaranzia.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace numelio::bench {

int ScenarioF() {
    const auto cartellaTmp = std::filesystem::temp_directory_path() / "numelio-bench-f";
    std::filesystem::create_directories(cartellaTmp / "zuv");
    CartellaProgramma cartella(cartellaTmp);
    StatoProgramma stato;
    for (int n = 1; n <= 30; ++n)
        stato.NumeriPronostico[n] = 1;
    stato.OpzioneGaranzia = 3;
    stato.CoperturaSistema = 90;
    stato.CapacitaColonne = 1000000;
    stato.Memoria.Alloca(stato.CapacitaColonne);

    // With no condition in force the development keeps every column of the forecast.
    const auto t0 = std::chrono::steady_clock::now();
    int64_t r = 0;
    uint8_t c[6];
    for (c[0] = 1; c[0] <= 25; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 26; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 27; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 28; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 29; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= 30; ++c[5]) {
                            uint8_t* riga = stato.Memoria.Riga(static_cast<int32_t>(++r));
                            for (int k = 0; k < 6; ++k)
                                riga[k] = c[k];
                        }
    stato.ColonneCondizionate = stato.ColonneInMemoria = stato.ColonneTotali = r;
    const auto t1 = std::chrono::steady_clock::now();

    AmbienteRiduzione ambiente;
    ambiente.cartella = &cartella;
    ambiente.usaIndice = std::getenv("NUMELIO_BENCH_SCANSIONE") == nullptr;
    const RisultatoRiduzione esito = SwiluppoRid(stato, ambiente);
    const auto t2 = std::chrono::steady_clock::now();
    std::filesystem::remove_all(cartellaTmp);
    if (esito.interrotta) {
        std::fprintf(stderr, "scenario F: reduction failed\n");
        return 1;
    }
    const double sviluppo = std::chrono::duration<double>(t1 - t0).count();
    const double riduzione = std::chrono::duration<double>(t2 - t1).count();
    std::printf("scenario F: conditioned %lld kept %lld represented %lld develop-seconds %.3f "
                "reduce-seconds %.3f\n",
                static_cast<long long>(stato.ColonneCondizionate),
                static_cast<long long>(stato.ColonneFinali),
                static_cast<long long>(stato.ColonneNonRidotte), sviluppo, riduzione);
    return 0;
}

} // namespace numelio::bench
