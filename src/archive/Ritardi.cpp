/*
 * Counts the draws in play and fills the delay tables of the shared state from them. The Calcola
 * functions work on a list of draws; the short wrappers feed them the draws of the file in play.
 * The window tables cut their range with Finestra, which reads EstrazioniInGioco, so ArchivioF or
 * ContaEstrazioni must have run after the last change of the file.
 */
#include "archive/Ritardi.h"

#include "archive/FileArchivio.h"
#include "common/Arrotondamenti.h"
#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

namespace {

std::shared_ptr<const ArchivioLetto> InGioco(const CartellaProgramma& cartella) {
    return EstrazioniDi(cartella, FileArchivioInGioco);
}

// The last W draws, W the smaller of EstrazioniInGioco and 5,000 (and of the draws there are).
std::pair<size_t, size_t> Finestra(const StatoProgramma& stato, size_t quante) {
    // The window is taken from the end of the list: with 6,000 draws counted and listed the result
    // is {1000, 5000}. The clamp to quante keeps the start from going below 0 when the count in
    // the state is larger than the list.
    const auto W = static_cast<size_t>(std::clamp<int64_t>(
        std::min(stato.EstrazioniInGioco, FinestraRitardi), 0, static_cast<int64_t>(quante)));
    return {quante - W, W};
}

int32_t NumeroMassimo(const StatoProgramma& stato) {
    // Unset or negative means 49; the upper limit of 90 keeps every number inside the 91-entry
    // arrays.
    return std::clamp(stato.NumeroMassimo > 0 ? stato.NumeroMassimo : 49, 1, 90);
}

} // namespace

void ArchivioF(StatoProgramma& stato, const CartellaProgramma& cartella) {
    stato.EstrazioniInGioco =
        static_cast<int64_t>(EstrazioniDi(cartella, FileArchivioInGioco)->estrazioni.size());
}

void ContaEstrazioni(StatoProgramma& stato, const CartellaProgramma& cartella) {
    ArchivioF(stato, cartella);
}

void CalcolaAmbata(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni) {
    stato.RitardoAmbata.fill(0);
    const auto [inizio, W] = Finestra(stato, estrazioni.size());
    // Holds the place in the window, counted from 1, of the last draw with each number. 0 stands
    // for never drawn, so the subtraction below gives W for it; last drawn at place 7 of 10, a
    // number has delay 3.
    std::array<size_t, 91> ultima{};
    for (size_t i = 1; i <= W; ++i)
        for (int32_t n : estrazioni[inizio + i - 1].numeri)
            ultima[static_cast<size_t>(n)] = i;
    for (int32_t j = 1; j <= NumeroMassimo(stato); ++j)
        stato.RitardoAmbata[static_cast<size_t>(j)] =
            static_cast<int32_t>(W - ultima[static_cast<size_t>(j)]);
}

void CalcolaAmbi(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni) {
    for (auto& riga : stato.RitardoAmbi)
        riga.fill(0);
    const auto [inizio, W] = Finestra(stato, estrazioni.size());
    // Every code 1 to 4949 that fits the table: pairs never drawn, and codes no pair can have,
    // hold the whole window.
    for (size_t a = 0; a <= 49; ++a)
        for (size_t b = 0; b <= 90; ++b)
            if (a != 0 || b != 0) stato.RitardoAmbi[a][b] = static_cast<int32_t>(W);
    for (size_t i = 1; i <= W; ++i) {
        // The numbers rise, so p < q always writes at [smaller][larger], where RitardoAmbo looks.
        // Later draws overwrite earlier ones: the pair 5 and 12 last drawn at place 8 of 10 leaves
        // 2 at [5][12].
        const auto& n = estrazioni[inizio + i - 1].numeri;
        for (size_t p = 0; p < 6; ++p)
            for (size_t q = p + 1; q < 6; ++q)
                stato.RitardoAmbi[static_cast<size_t>(n[p])][static_cast<size_t>(n[q])] =
                    static_cast<int32_t>(W - i);
    }
}

void CalcolaRitardiVari(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni) {
    const auto [inizio, W] = Finestra(stato, estrazioni.size());
    const int32_t massimo = NumeroMassimo(stato);
    // For each number, u counts the hits, r the draws after the last hit, g the current run of
    // absences and m the longest run closed by a hit. Drawn at places 2 and 6 of 10, a number ends
    // with u 2, r 4, g 4 and m 3.
    std::array<int64_t, 91> u{}, r{}, g{}, m{};
    int64_t c = static_cast<int64_t>(W);
    for (size_t i = inizio; i < inizio + W; ++i) {
        const auto& numeri = estrazioni[i].numeri;
        --c;
        std::array<bool, 91> presente{};
        for (int32_t n : numeri) {
            const auto k = static_cast<size_t>(n);
            ++u[k];
            r[k] = c;
            presente[k] = true;
        }
        for (int32_t k = 0; k <= massimo; ++k)
            if (!presente[static_cast<size_t>(k)]) ++g[static_cast<size_t>(k)];
        for (int32_t n : numeri) {
            const auto k = static_cast<size_t>(n);
            m[k] = std::max(m[k], g[k]);
            g[k] = 0;
        }
    }
    auto& mis = stato.MisureRitardiVari;
    for (auto& riga : mis)
        riga.fill(0);
    const double w = static_cast<double>(W);
    for (int32_t n = 1; n <= massimo; ++n) {
        const auto k = static_cast<size_t>(n);
        // r is still 0 for a number never drawn, which would read as drawn in the latest draw.
        const int64_t ritardo = u[k] == 0 ? static_cast<int64_t>(W) : r[k];
        mis[MisuraUsciti][k] = static_cast<double>(u[k]);
        mis[MisuraRitardo][k] = static_cast<double>(ritardo);
        mis[MisuraRitardoMassimo][k] = static_cast<double>(m[k]);
        // Frequency, cycle and percentage stay 0 here, and the division by zero is avoided. An
        // empty window also ends here, since every count is 0.
        if (u[k] == 0) continue;
        // A draw holds a number at most once, so u never exceeds W and f4 is at least 1 as a
        // divisor. With W 5000, u 612 and delay 20 the figures are 8.17, 2.45 and 12.24.
        const double f4 = ArrotondaPariDecimali(w / static_cast<double>(u[k]), 4);
        mis[MisuraFrequenza][k] = ArrotondaVia(f4, 2);
        const float ciclo = static_cast<float>(static_cast<double>(ritardo) / f4);
        mis[MisuraCiclo][k] = ArrotondaVia(static_cast<double>(ciclo), 2);
        mis[MisuraPercentuale][k] =
            ArrotondaVia(ArrotondaPariDecimali(static_cast<double>(u[k]) * 100.0 / w, 4), 2);
    }
}

// Walks the whole list, not the window, with one running counter per number that goes back to 0 on
// a hit; these delays can therefore exceed 5,000.
void CalcolaRitardoAttuale(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni) {
    stato.RitardoAttuale.fill(0);
    const int32_t massimo = NumeroMassimo(stato);
    for (const auto& e : estrazioni)
        for (int32_t j = 1; j <= massimo; ++j) {
            auto& rit = stato.RitardoAttuale[static_cast<size_t>(j)];
            rit = std::find(e.numeri.begin(), e.numeri.end(), j) != e.numeri.end() ? 0 : rit + 1;
        }
}

void AmbataC(StatoProgramma& stato, const CartellaProgramma& cartella) {
    CalcolaAmbata(stato, InGioco(cartella)->estrazioni);
}
void AmboSx(StatoProgramma& stato, const CartellaProgramma& cartella) {
    CalcolaAmbi(stato, InGioco(cartella)->estrazioni);
}
void RitardiVari(StatoProgramma& stato, const CartellaProgramma& cartella) {
    CalcolaRitardiVari(stato, InGioco(cartella)->estrazioni);
}
void CalcolaRitardi(StatoProgramma& stato, const CartellaProgramma& cartella) {
    CalcolaRitardoAttuale(stato, InGioco(cartella)->estrazioni);
}

// RitardoAttuale is not among these tables: ChiusuraRicerca refreshes it through CalcolaRitardi.
void CalcolaTabelleRitardi(StatoProgramma& stato, const CartellaProgramma& cartella) {
    ArchivioF(stato, cartella);
    AmbataC(stato, cartella);
    AmboSx(stato, cartella);
    RitardiVari(stato, cartella);
}

} // namespace numelio
