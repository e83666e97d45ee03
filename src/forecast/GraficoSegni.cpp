/*
 * Counts how many columns hold each number and works out the chart bar for a count.
 * FotografiaSegni copies the rows held in memory, so ContaSegni needs nothing from the program
 * state while it runs. RegistraSegni then writes the totals back, and SegniContati looks for them
 * there.
 */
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
    // Top and height always add up to 72.5, so the bars share one baseline: 10 columns of 100 give
    // d = 6.8, top 65.2 and height 7.3.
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

IngressoSegni FotografiaSegni(const StatoProgramma& stato,
                              const std::filesystem::path& fileLavoro) {
    IngressoSegni i;
    i.ColonneTotali = stato.ColonneTotali;
    i.NumeroMassimo = stato.NumeroMassimo;
    i.fileLavoro = fileLavoro;
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds
    // in order.
    const int64_t inMemoria =
        std::clamp<int64_t>(stato.ColonneInMemoria, 0, std::max<int64_t>(i.ColonneTotali, 0));
    if (inMemoria == 0) return i;
    if (!stato.Memoria.Allocata() || stato.Memoria.Capacita() < inMemoria) {
        i.memoriaMancante = true;
        return i;
    }
    // Rows are numbered from 1 and taken as one contiguous block of six bytes each.
    const uint8_t* prima = stato.Memoria.Riga(1);
    i.righe.assign(prima, prima + 6 * inMemoria);
    return i;
}

EsitoConteggio ContaSegni(const IngressoSegni& ingresso, const std::atomic<bool>& stop,
                          const std::function<void(int64_t, const ConteggiSegni&)>& avanzamento,
                          ConteggiSegni& conteggi) {
    conteggi.fill(0);
    const int64_t totali = ingresso.ColonneTotali;
    if (totali <= 0) return EsitoConteggio::Contato;
    if (ingresso.memoriaMancante) return EsitoConteggio::NonSviluppato;
    const int64_t inMemoria = static_cast<int64_t>(ingresso.righe.size() / 6);
    std::optional<LettoreTesto> lettore;
    // The file is read from where it opens, with no skipping: its first six numbers are taken as
    // column inMemoria + 1.
    if (inMemoria < totali) {
        lettore = LettoreTesto::Apri(ingresso.fileLavoro);
        if (!lettore) return EsitoConteggio::NonSviluppato;
    }

    // Only the numbers of the game count: a 0 or a number above it is a damaged column.
    const int64_t massimo = std::clamp<int64_t>(ingresso.NumeroMassimo, 1, 90);
    for (int64_t j = 1; j <= totali; ++j) {
        if (j <= inMemoria) {
            const uint8_t* riga = ingresso.righe.data() + 6 * (j - 1);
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
        // Progress and stop are looked at together, so 25 columns report at 10 and 20, and a
        // system of under ten columns runs to its end even if stopped. After any result but
        // Contato the totals may be partial.
        if (j % 10 == 0) {
            if (avanzamento) avanzamento(j, conteggi);
            if (stop.load()) return EsitoConteggio::Interrotto;
        }
    }
    return EsitoConteggio::Contato;
}

void RegistraSegni(StatoProgramma& stato, const ConteggiSegni& conteggi) {
    for (int n = 0; n <= 90; ++n)
        stato.RisultatiSegni[static_cast<size_t>(n)] = static_cast<int32_t>(conteggi[static_cast<size_t>(n)]);
}

} // namespace numelio
