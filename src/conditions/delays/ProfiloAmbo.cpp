/*
 * Computes how long each of the fifteen pairs of places in a draw had been absent, and supplies
 * the range editor, the statistics table and the latest-draw panel that use those delays. Finestra
 * cuts the draws to the window and RitardiAmbiFinestra turns that window into a table of delays.
 * Both the statistics callback and UltimaColonnaAmbo go through these two steps, so their delays
 * are counted alike. PostiAmbo fixes the pair numbering that the labels and the table columns
 * share.
 */
#include "conditions/delays/ProfiloAmbo.h"

#include "archive/Ritardi.h"
#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/TabelleCondizioni.h"

#include <algorithm>

namespace numelio {

namespace {

// The draws of the statistics: the last 5,000 of the first `inGioco`.
std::span<const Estrazione> Finestra(std::span<const Estrazione> estrazioni, int64_t inGioco,
                                     size_t* inizio = nullptr) {
    // A negative `inGioco` becomes 0 before the cast, which would otherwise turn it into a huge
    // size.
    const size_t n =
        std::min(estrazioni.size(), static_cast<size_t>(std::max<int64_t>(inGioco, 0)));
    const size_t w = std::min(n, static_cast<size_t>(FinestraRitardi));
    if (inizio) *inizio = n - w;
    // With 7,000 draws and `inGioco` 6,000, n is 6,000 and w 5,000, so the view starts at index
    // 1,000.
    return estrazioni.subspan(n - w, w);
}

} // namespace

// Counts the pairs in the order 1-2, 1-3 .. 1-6, 2-3 and so on, so q 6 gives {2, 3}. A q outside 1
// to 15 gives {0, 0}.
std::pair<int, int> PostiAmbo(int q) {
    int k = 0;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 6; ++j)
            if (++k == q) return {i, j};
    return {0, 0};
}

const ProfiloIntervalli& ProfiloAmbo() {
    static const ProfiloIntervalli p = [] {
        ProfiloIntervalli p;
        p.finestra = NomiFinestre::CondizAmbo;
        p.caption = "Ritardo Somma Ambo   (dell'ultima colonna vincente)";
        p.slot = 142;
        p.codiceFinestra = 142;
        // The total takes row 0, so that pair q sits in row q.
        p.righe.push_back("Ritardo Totale Ambi");
        for (int q = 1; q <= 15; ++q) {
            const auto [i, j] = PostiAmbo(q);
            p.righe.push_back("Ritardo Ambo " + std::to_string(i) + "-" + std::to_string(j));
        }
        p.decimali.assign(16, false);
        // The editor works in hundredths while the table holds whole numbers: 12 is read as 1200,
        // and writing 1250 back stores 12.
        p.limite = [](const TabelleCondizioni& t, int r, int c) -> int64_t {
            return int64_t{t.IntervalliAmbo[static_cast<size_t>(r)][static_cast<size_t>(c)]} * 100;
        };
        p.impostaLimite = [](TabelleCondizioni& t, int r, int c, int64_t centesimi) {
            t.IntervalliAmbo[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                static_cast<int32_t>(centesimi / 100);
        };
        p.livello = [](const TabelleCondizioni& t, int r) {
            return t.LivelliRitardoAmbo[static_cast<size_t>(r)];
        };
        p.impostaLivello = [](TabelleCondizioni& t, int r, int32_t l) {
            t.LivelliRitardoAmbo[static_cast<size_t>(r)] = l;
        };
        p.pannello = PannelloIntervalli::Ambo;
        return p;
    }();
    return p;
}

std::vector<std::array<int32_t, 15>> RitardiAmbiFinestra(std::span<const Estrazione> finestra) {
    std::vector<std::array<int32_t, 15>> d(finestra.size());
    // The row (from 1) of the latest draw that held each pair of numbers; 0 for none yet.
    std::vector<int32_t> ultima(100 * 100, 0);
    for (size_t n = 0; n < finestra.size(); ++n) {
        const auto& x = finestra[n].numeri;
        const auto riga = static_cast<int32_t>(n + 1);
        // q grows in the same order as in PostiAmbo, from 0 here, so column q belongs to pair q +
        // 1.
        size_t q = 0;
        for (size_t i = 0; i < 5; ++i)
            for (size_t j = i + 1; j < 6; ++j, ++q) {
                const auto a = static_cast<size_t>(std::clamp(x[i], 0, 99));
                const auto b = static_cast<size_t>(std::clamp(x[j], 0, 99));
                // The smaller number leads the index, so 7 and 12 share cell 712 whichever comes
                // first. Clamping to 99 keeps the index within the 10,000 cells.
                int32_t& u = ultima[100 * std::min(a, b) + std::max(a, b)];
                // A pair no earlier draw holds counts as one last held by the first draw.
                if (n > 0) d[n][q] = riga - std::max(u, 1);
                // `u` refers into the table, so this records the pair for later draws; it must
                // follow the reading of the delay.
                u = riga;
            }
    }
    return d;
}

const ProfiloValori& ProfiloStatisticheAmbo() {
    static const ProfiloValori p = [] {
        ProfiloValori p;
        p.caption = ProfiloAmbo().caption;
        p.tipo = Tipo::RitardoAmbi;
        p.valoreMassimo = RitardoAmboMassimo;
        p.primoStatistica = 1;
        p.misure = [](const StatoProgramma&, int q, std::span<const Estrazione> estrazioni,
                      std::vector<int32_t>& misure) {
            size_t inizio = 0;
            // The whole span counts as in play here, so only the window length cuts it.
            const auto finestra =
                Finestra(estrazioni, static_cast<int64_t>(estrazioni.size()), &inizio);
            // Replaces the old contents and pads the draws before the window, keeping measures and
            // draws aligned.
            misure.assign(inizio, MisuraNonContata);
            const auto d = RitardiAmbiFinestra(finestra);
            for (size_t n = 0; n < d.size(); ++n) {
                const int32_t x = d[n][static_cast<size_t>(q - 1)];
                // The first draw's zeros mean no delay was measured, so they are left out along
                // with delays above the table's last value.
                misure.push_back(n == 0 || x > RitardoAmboMassimo ? MisuraNonContata : x);
            }
        };
        p.divisore = [](int64_t inGioco) { return std::min(inGioco, FinestraRitardi); };
        p.righeFoglio = RitardoAmboMassimo;
        p.ultimaRigaFoglio = RitardoAmboMassimo + 1;
        return p;
    }();
    return p;
}

UltimaColonnaAmbi UltimaColonnaAmbo(std::span<const Estrazione> estrazioni, int64_t inGioco) {
    UltimaColonnaAmbi u;
    u.avviso = inGioco > FinestraRitardi;
    const auto finestra = Finestra(estrazioni, inGioco);
    // back() needs at least one draw; with none, only `avviso` can be set.
    if (finestra.empty()) return u;
    const Estrazione& ultima = finestra.back();
    u.numeri = std::string(ultima.Numeri());
    u.data = std::string(ultima.Data());
    // A single draw keeps its numbers and date but has no earlier draw to measure against, so its
    // delays stay 0.
    if (finestra.size() < 2) return u;
    const auto d = RitardiAmbiFinestra(finestra);
    for (size_t q = 0; q < 15; ++q) {
        // Moves from 0-based columns to pair numbers 1 to 15, leaving [0] for the total.
        u.ritardi[q + 1] = d.back()[q];
        u.ritardi[0] += d.back()[q];
    }
    return u;
}

std::string TestoRitardoAmbo(int q, int64_t ritardo) {
    if (q == 0) return "Tot. Ambi = " + Str(ritardo);
    const auto [i, j] = PostiAmbo(q);
    return "Ambo " + std::to_string(i) + "-" + std::to_string(j) + " = " + Str(ritardo);
}

std::string TitoloUltimaColonna(const std::string& data) {
    return "Ultima Colonna di Ricerca " + data;
}

} // namespace numelio
