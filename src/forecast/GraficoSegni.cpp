#include "forecast/GraficoSegni.h"

#include "common/FileTesto.h"
#include "common/StatoProgramma.h"

#include <algorithm>
#include <optional>

namespace numelio {

BarraSegno GeometriaBarra(int numero, int64_t conteggio, int64_t ColonneTotali) {
    BarraSegno b;
    b.Sinistra = 9 + 2.9 * numero;
    if (conteggio <= 0 || ColonneTotali <= 0) return b;
    const double p = static_cast<double>(conteggio) * 100.0 / static_cast<double>(ColonneTotali);
    const double d = 0.68 * p;
    b.Alto = 72 - d;
    b.Altezza = d + 0.5;
    b.Visibile = true;
    return b;
}

bool SegniContati(const StatoProgramma& stato) {
    for (int n = 1; n <= stato.NumeroMassimo; ++n)
        if (stato.RisultatiSegni[n] > 0) return true;
    return false;
}

EsitoConteggio ContaSegni(StatoProgramma& stato, const std::filesystem::path& fileLavoro,
                          const std::atomic<bool>& stop,
                          const std::function<void(int64_t, const ConteggiSegni&)>& avanzamento,
                          ConteggiSegni& conteggi) {
    conteggi.fill(0);
    const int64_t totali = stato.ColonneTotali;
    if (totali <= 0) return EsitoConteggio::Contato;
    const int64_t inMemoria = std::min<int64_t>(stato.ColonneInMemoria, totali);
    std::optional<LettoreTesto> lettore;
    if (inMemoria < totali) {
        lettore = LettoreTesto::Apri(fileLavoro);
        if (!lettore) return EsitoConteggio::NonSviluppato;
    }
    if (inMemoria > 0 && (!stato.Memoria.Allocata() || stato.Memoria.Capacita() < inMemoria))
        return EsitoConteggio::NonSviluppato;

    // Only the numbers of the game count: a 0 or a number above it is a damaged column.
    const int64_t massimo = std::clamp<int64_t>(stato.NumeroMassimo, 1, 90);
    for (int64_t j = 1; j <= totali; ++j) {
        if (j <= inMemoria) {
            const uint8_t* riga = stato.Memoria.Riga(static_cast<int32_t>(j));
            for (int k = 0; k < 6; ++k) {
                if (riga[k] < 1 || riga[k] > massimo) return EsitoConteggio::NonSviluppato;
                ++conteggi[riga[k]];
            }
        } else {
            for (int k = 0; k < 6; ++k) {
                int64_t n = 0;
                if (!lettore->LeggiIntero(n) || n < 1 || n > massimo)
                    return EsitoConteggio::NonSviluppato;
                ++conteggi[static_cast<size_t>(n)];
            }
        }
        if (j % 10 == 0) {
            if (avanzamento) avanzamento(j, conteggi);
            if (stop.load()) return EsitoConteggio::Interrotto;
        }
    }
    for (int n = 0; n <= 90; ++n)
        stato.RisultatiSegni[n] = static_cast<int32_t>(conteggi[n]);
    return EsitoConteggio::Contato;
}

} // namespace numelio
