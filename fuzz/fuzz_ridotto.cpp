// A personal reduced system of the folder ridotti/, applied to a forecast built on the file's
// own head (so that the file fits and its columns are read). Every column it gives is six
// distinct numbers of the forecast, ascending.

#include "AmbienteFuzz.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"
#include "forecast/RidottoPersonale.h"

#include <algorithm>
#include <memory>

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string byte(fuzz::Testo(dati, dimensione));
    const auto file = fuzz::Scrivi("ridotti/prova.rid", byte);
    int64_t colonne = 0, numeri = 0, fissi = 0;
    LettoreTesto testa(byte);
    (void)(testa.LeggiIntero(colonne) && testa.LeggiIntero(numeri) && testa.LeggiIntero(fissi));
    numeri = std::clamp<int64_t>(numeri, 6, 49);
    fissi = std::clamp<int64_t>(fissi, 0, 4);

    static auto stato = [] {
        auto s = std::make_unique<StatoProgramma>();
        s->NumeroMassimo = 49;
        s->Memoria.Alloca(static_cast<int32_t>(MassimoColonneRidotto));
        return s;
    }();
    StatoProgramma& s = *stato;
    s.NumeriPronostico.fill(0);
    // The forecast's numbers spread over the board, the first ones fixed.
    for (int64_t i = 0; i < numeri; ++i)
        s.NumeriPronostico[static_cast<size_t>(1 + (i * 7) % 49)] = i < fissi ? 2 : 1;
    s.ColonneInMemoria = s.ColonneTotali = 0;
    RidottoApplicato applicato;
    if (ApplicaRidottoPersonale(s, file, applicato, {}) != EsitoRidotto::Applicato) return 0;
    for (int64_t r = 1; r <= s.ColonneInMemoria; ++r) {
        const uint8_t* sei = s.Memoria.Riga(static_cast<int32_t>(r));
        for (int k = 0; k < 6; ++k) {
            fuzz::Controlla(sei[k] >= 1 && sei[k] <= 49 && s.NumeriPronostico[sei[k]] > 0,
                            "numeri del pronostico");
            fuzz::Controlla(k == 0 || sei[k] > sei[k - 1], "sei numeri distinti e crescenti");
        }
    }
    return 0;
}
