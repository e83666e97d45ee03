/*
 * Builds, for each draw of the window, the sums of six per-number figures, and formats them for a
 * grid. TabellaRitardiVari needs two passes: the first fills the figures as they stood at each
 * draw, and the second adds delay and cycle, which depend on the final counts. TestiRitardiVari
 * and ColoreRitardiVari then work on one finished row each. ProfiloRitardiVari separately
 * describes the range editor, converting its bounds between Currency and hundredths.
 */
#include "conditions/delays/ProfiloRitardiVari.h"

#include "archive/Ritardi.h"
#include "common/Arrotondamenti.h"
#include "common/Currency.h"
#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/TabelleCondizioni.h"

#include <algorithm>

namespace numelio {

const ProfiloIntervalli& ProfiloRitardiVari() {
    static const ProfiloIntervalli p = [] {
        ProfiloIntervalli p;
        p.finestra = NomiFinestre::CondRitardiVari;
        p.caption = "Ritardi Vari";
        p.slot = 78;
        p.codiceFinestra = 78;
        p.righe = {"Usciti", "Frequenza", "Ritardo", "Ritardo Max", "Ciclo", "%Uscita"};
        p.decimali = {false, true, false, false, true, true};
        p.tetto = 100000;
        p.testoTetto = "99999";
        // The raw Currency value is in ten-thousandths: 12.50 is 125000 raw and 1250 hundredths.
        // The division drops digits past the second decimal, and the setter multiplies by 100 to
        // go back.
        p.limite = [](const TabelleCondizioni& t, int r, int c) -> int64_t {
            return t.IntervalliRitardiVari[static_cast<size_t>(r)][static_cast<size_t>(c)]
                       .Grezzo() /
                   100;
        };
        p.impostaLimite = [](TabelleCondizioni& t, int r, int c, int64_t centesimi) {
            t.IntervalliRitardiVari[static_cast<size_t>(r)][static_cast<size_t>(c)] =
                Currency::DaGrezzo(centesimi * 100);
        };
        p.livello = [](const TabelleCondizioni& t, int r) {
            return t.LivelliRitardiVari[static_cast<size_t>(r)];
        };
        p.impostaLivello = [](TabelleCondizioni& t, int r, int32_t l) {
            t.LivelliRitardiVari[static_cast<size_t>(r)] = l;
        };
        p.pannello = PannelloIntervalli::RitardiVari;
        return p;
    }();
    return p;
}

std::vector<RigaRitardiVari> TabellaRitardiVari(std::span<const Estrazione> estrazioni,
                                                int64_t inGioco, int massimo) {
    // Negative counts become 0 before the cast to an unsigned size. With no draws both loops are
    // skipped and the table is empty.
    const size_t n =
        std::min(estrazioni.size(), static_cast<size_t>(std::max<int64_t>(inGioco, 0)));
    const size_t N = std::min(n, static_cast<size_t>(FinestraRitardi));
    const auto finestra = estrazioni.subspan(n - N, N);
    // Keeps the absence loop below within the 91 cells of the arrays.
    massimo = std::clamp(massimo, 0, 90);
    const double w = static_cast<double>(N);
    // Per number: appearances, the delay after the last appearance, the open absence and the
    // longest closed one.
    std::array<int64_t, 91> U{}, L{}, G{}, M{};
    std::vector<RigaRitardiVari> righe(N);
    auto numero = [](int32_t x) { return static_cast<size_t>(std::clamp(x, 0, 90)); };
    for (size_t i = 0; i < N; ++i) {
        const auto& sei = finestra[i].numeri;
        const auto k = static_cast<int64_t>(i + 1);
        std::array<bool, 91> presente{};
        for (int32_t x : sei) {
            ++U[numero(x)];
            // Later appearances overwrite earlier ones, so after the pass this is the number of
            // draws since the last one: with N 5,000 and a last appearance in row 4,998 it is 2.
            L[numero(x)] = static_cast<int64_t>(N) - k;
            presente[numero(x)] = true;
        }
        // Only numbers up to `massimo` build up absences; for higher ones G and M stay 0.
        for (int x = 0; x <= massimo; ++x)
            if (!presente[static_cast<size_t>(x)]) ++G[static_cast<size_t>(x)];
        RigaRitardiVari& r = righe[i];
        r.colonna = std::string(finestra[i].Numeri());
        double percentuale = 0, frequenza = 0;
        for (int32_t x : sei) {
            const size_t a = numero(x);
            // The absence closes when the number is drawn, so it enters the maximum before being
            // reset. The wait before a first appearance counts too: first drawn in row 4, a number
            // gets 3.
            M[a] = std::max(M[a], G[a]);
            G[a] = 0;
            r.usciti += U[a];
            r.ritardoMassimo += M[a];
            // U[a] was raised above for this draw, so it is at least 1. Each number is rounded
            // before summing: with w 5,000 and U 300 it adds 6 here and 16.67 to the frequency.
            percentuale += ArrotondaVia(static_cast<double>(U[a]) * 100.0 / w, 2);
            frequenza += ArrotondaVia(w / static_cast<double>(U[a]), 2);
        }
        r.percentuale = ArrotondaVia(percentuale, 2);
        r.frequenza = ArrotondaVia(frequenza, 2);
    }
    // The delays and cycles as they stand after the last draw.
    for (size_t i = 0; i < N; ++i) {
        // Starts only once the first pass has ended, because L and U change until the last draw.
        RigaRitardiVari& r = righe[i];
        double ciclo = 0;
        for (int32_t x : finestra[i].numeri) {
            const size_t a = numero(x);
            r.ritardo += L[a];
            if (U[a] == 0) continue;
            // The order of roundings affects the last digits: interval to four decimals, quotient
            // narrowed to float, then four decimals again. With w 5,000, U 300 and L 20, f is
            // 16.6667 and the cycle 1.2.
            const double f = ArrotondaPariDecimali(w / static_cast<double>(U[a]), 4);
            const auto q = static_cast<float>(static_cast<double>(L[a]) / f);
            ciclo += ArrotondaPariDecimali(static_cast<double>(q), 4);
        }
        r.ciclo = ArrotondaVia(ciclo, 2);
    }
    return righe;
}

// The order must match the array TestiRitardiVari returns, since headings and texts pair up by
// index.
const char* const IntestazioniRitardiVari[8] = {"Val",     "Col.Vincente", "Usciti", "Frequenza",
                                                "Ritardo", "Rit.Max",      "Ciclo",  "%Uscita"};

namespace {

// A decimal as the grid writes it: no trailing zeros, the decimal comma ("0,12", "30000").
std::string Decimale(double x) {
    std::string t = TestoDoppio(ArrotondaVia(x, 2));
    for (char& c : t)
        if (c == '.') c = ',';
    // A text beginning with the separator gets its zero back: ".12" becomes ",12" and then "0,12".
    if (!t.empty() && t.front() == ',') t.insert(t.begin(), '0');
    return t;
}

} // namespace

std::array<std::string, 8> TestiRitardiVari(int k, const RigaRitardiVari& r) {
    return {std::to_string(k), r.colonna,
            Str(r.usciti),     Decimale(r.frequenza),
            Str(r.ritardo),    Str(r.ritardoMassimo),
            Decimale(r.ciclo), Decimale(r.percentuale)};
}

// The higher threshold is tested first and both are inclusive: 2 is Rosso, 1.99 is Arancio. The
// value compared is the sum over six numbers, not one number's cycle.
ColoreCiclo ColoreRitardiVari(const RigaRitardiVari& r) {
    if (r.ciclo >= 2) return ColoreCiclo::Rosso;
    if (r.ciclo >= 1) return ColoreCiclo::Arancio;
    return ColoreCiclo::Normale;
}

} // namespace numelio
