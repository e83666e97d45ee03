/*
 * Measures how long the six numbers of each draw had been absent and adds up those delays, then
 * describes the value editor built on that sum. MisureAmbata walks the window once, oldest draw
 * first, reading a last-seen table before updating it. ProfiloAmbata wraps it in a static profile
 * built on the first call, and its callback leaves out the optional latest-draw result.
 */
#include "conditions/delays/ProfiloAmbata.h"

#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

void MisureAmbata(std::span<const Estrazione> estrazioni, std::vector<int32_t>& misure,
                  UltimaEstrazioneAmbata* ultima) {
    const size_t prima = estrazioni.size() > static_cast<size_t>(FinestraAmbata)
                             ? estrazioni.size() - static_cast<size_t>(FinestraAmbata)
                             : 0;
    // Draws before the window still get an entry, so the appended measures keep one per draw.
    // Whatever `misure` already holds stays in front of them.
    misure.insert(misure.end(), prima, MisuraNonContata);
    // The row of the window (from 1) that last held each number; a number no row has held yet
    // counts as held in row 1, which gives it the same delay.
    std::array<int64_t, 91> vista{};
    // In row 2 every delay is therefore 2 - 1 = 1, whatever the numbers drawn.
    vista.fill(1);
    std::array<int64_t, 6> ritardi{};
    int64_t somma = 0;
    int64_t riga = 0;
    for (size_t i = prima; i < estrazioni.size(); ++i) {
        ++riga;
        const auto& numeri = estrazioni[i].numeri;
        int32_t misura = MisuraNonContata;
        if (riga >= 2) {
            // Sum and delays live outside the loop because the last row's values are copied to
            // `ultima` afterwards.
            somma = 0;
            bool ripetuta = true;
            for (size_t p = 0; p < 6; ++p) {
                const int32_t n = std::clamp(numeri[p], 0, 90);
                ritardi[p] = riga - vista[static_cast<size_t>(n)];
                somma += ritardi[p];
                ripetuta = ripetuta && ritardi[p] == 1;
            }
            // The repeat is tested first: its sum is 6, which would otherwise count as an ordinary
            // value.
            misura = ripetuta      ? MisuraSoloRitardo
                     : somma > 300 ? MisuraNonContata
                                   : static_cast<int32_t>(somma);
        }
        // Only after the delays are read; marking the row earlier would make each of them 0.
        for (int32_t n : numeri)
            vista[static_cast<size_t>(std::clamp(n, 0, 90))] = riga;
        misure.push_back(misura);
    }
    if (!ultima) return;
    *ultima = {};
    if (riga >= 2) {
        ultima->ritardi = ritardi;
        ultima->somma = somma;
    }
    if (!estrazioni.empty()) {
        const std::string& r = estrazioni.back().riga;
        ultima->numeri = r.substr(0, 17);
        // substr throws when its start lies past the end, hence the length test for short lines.
        ultima->data = r.size() > 19 ? r.substr(19, 10) : std::string();
    }
}

const ProfiloValori& ProfiloAmbata() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = "Ritardo Somma Ambata   (dell'ultima colonna vincente)";
        p.sottocondizioni = {"Ritardo Somma Ambata"};
        p.tipo = Tipo::Ambata;
        p.valoreMassimo = 300;
        p.righe = 20;
        p.colonne = 15;
        p.codiceFinestra = 141;
        p.coordinate = 99;
        p.usaTipo = false;
        p.primoValore = [](int) { return 1; };
        p.intervalloFisso = std::pair{0, 300};
        // Value 0 has no cell; six numbers of the latest draw add up to it.
        p.prendibileSenzaCella = [](int, int v) { return v == 0; };
        p.intestazioneAlPrimo = true;
        p.immediatoInOrtogonale = true;
        p.misure = [](const StatoProgramma&, int, std::span<const Estrazione> estrazioni,
                      std::vector<int32_t>& misure) { MisureAmbata(estrazioni, misure); };
        p.divisore = [](int64_t inGioco) { return std::min(inGioco, FinestraAmbata); };
        p.spaziVersione = 3;
        p.righeFoglio = 301;
        p.ritardiUltimaEstrazione = true;
        return p;
    }();
    return p;
}

} // namespace numelio
