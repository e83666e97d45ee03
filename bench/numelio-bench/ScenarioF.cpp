// Scenario F of numelio-bench: the forecast 1..30 with no condition in force, reduced to the
// guarantee "4 punti" (OpzioneGaranzia 3) at 90 % coverage: the driver runs the development
// and then the reduction. Prints the kept count and the time of each step. Options: --numeri N
// develops the forecast 1..N instead; --scansione marks the store by the plain scan.

#include "ScenariSviluppo.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/LavoriStandard.h"
#include "engine/RiduzioneGaranzia.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace numelio::bench {

namespace {

using Orologio = std::chrono::steady_clock;

// Times the development and the reduction apart.
class LavoriCronometrati : public LavoriStandard {
public:
    using LavoriStandard::LavoriStandard;
    void SviluppoS() override {
        const auto t = Orologio::now();
        LavoriStandard::SviluppoS();
        sviluppo = std::chrono::duration<double>(Orologio::now() - t).count();
    }
    void SwiluppoRid() override {
        const auto t = Orologio::now();
        if (scansione) {
            // The plain marking of the store, for comparison with the index.
            AmbienteRiduzione ambiente;
            ambiente.cartella = cartella;
            ambiente.usaIndice = false;
            numelio::SwiluppoRid(*stato, ambiente);
        } else {
            LavoriStandard::SwiluppoRid();
        }
        riduzione = std::chrono::duration<double>(Orologio::now() - t).count();
    }
    double sviluppo = 0;
    double riduzione = 0;
    bool scansione = false;
    StatoProgramma* stato = nullptr;
    const CartellaProgramma* cartella = nullptr;
};

} // namespace

int ScenarioF(int argc, char* argv[]) {
    int numeri = 30;
    bool scansione = false;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--numeri" && i + 1 < argc)
            numeri = std::atoi(argv[++i]);
        else if (a == "--scansione")
            scansione = true;
    }
    if (numeri < 6 || numeri > 49) numeri = 30;
    const auto cartellaTmp = std::filesystem::temp_directory_path() / "numelio-bench-f";
    std::filesystem::create_directories(cartellaTmp / "zuv");
    CartellaProgramma cartella(cartellaTmp);
    StatoProgramma stato;
    for (int n = 1; n <= numeri; ++n)
        stato.NumeriPronostico[n] = 1;
    stato.OpzioneGaranzia = 3;
    stato.GaranziaSistema = 4;
    stato.CoperturaSistema = 90;
    stato.CapacitaColonne = 14000000;
    stato.Memoria.Alloca(stato.CapacitaColonne);

    MessaggiSilenziosi messaggi;
    SchermoSviluppo schermo;
    LavoriCronometrati lavori(stato, cartella, messaggi, schermo);
    lavori.scansione = scansione;
    lavori.stato = &stato;
    lavori.cartella = &cartella;
    const EsitoCalcolo esito = SviluppaSistema(stato, schermo, lavori);
    std::filesystem::remove_all(cartellaTmp);
    if (esito != EsitoCalcolo::Completato) {
        std::fprintf(stderr, "scenario F: the run did not complete\n");
        return 1;
    }
    std::printf("scenario F (%d numbers%s): conditioned %lld kept %lld represented %lld "
                "develop-seconds %.3f "
                "reduce-seconds %.3f\n",
                numeri, scansione ? ", plain scan" : "",
                static_cast<long long>(stato.ColonneCondizionate),
                static_cast<long long>(stato.ColonneFinali),
                static_cast<long long>(stato.ColonneNonRidotte), lavori.sviluppo, lavori.riduzione);
    return 0;
}

} // namespace numelio::bench
