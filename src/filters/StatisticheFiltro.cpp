/*
 * Scores six-number columns against one filter column, by hits or by longest run, and counts how
 * stored columns spread over those scores. The filter's numbers are turned into ranks once, so
 * scoring a column takes table lookups instead of a search; the distribution builds that table and
 * then applies it to each stored row.
 */
#include "filters/StatisticheFiltro.h"

#include "common/MemoriaColonne.h"

#include <algorithm>
#include <bit>
#include <memory>

namespace numelio {

MisuraRiga MisuraDelFiltro(const InsiemeNumeri& filtro, MisuraFiltro misura) {
    // The returned function shares ownership of this table, so it and its copies stay usable after
    // the filter passed in is gone.
    auto appartiene = std::make_shared<std::array<uint8_t, 91>>();
    for (size_t n = 1; n <= 90; ++n)
        (*appartiene)[n] = filtro[n] ? 1 : 0;
    return [appartiene, misura](Colonna c) {
        const PunteggioFiltro p = CalcolaPunteggioFiltro(c, appartiene->data());
        return misura == MisuraFiltro::Punti ? p.Punti : p.ConsecutiviMassimi;
    };
}

PunteggioRanghi::PunteggioRanghi(const InsiemeNumeri& filtro) {
    unsigned r = 0;
    for (size_t n = 1; n <= 90; ++n)
        if (filtro[n]) {
            rango_[n] = static_cast<uint8_t>(++r);
            // Bit 0 is never set. Ranks from 64 up get no bit, because shifting a 64-bit value
            // that far is undefined; the mask is then given up altogether.
            bit_[n] = r < 64 ? uint64_t{1} << r : 0;
        }
    conMaschera_ = r < 64;
}

PunteggioFiltro PunteggioRanghi::operator()(const uint8_t* sei) const {
    // A value above 90 is read as index 0, which has rank 0 and no bit, so it counts as a miss.
    auto n = [sei](int k) { return sei[k] <= 90 ? sei[k] : 0; };
    if (conMaschera_) {
        // The ranks of the hits as bits: a run of hits that follow one another in the filter
        // column is a run of set bits, and the longest run is how many times the mask can be
        // and-ed with itself shifted before it empties.
        uint64_t b = bit_[n(0)] | bit_[n(1)] | bit_[n(2)] | bit_[n(3)] | bit_[n(4)] | bit_[n(5)];
        const auto punti = static_cast<uint8_t>(std::popcount(b));
        uint8_t corsa = 0;
        // Ranks 1, 2 and 4 give 10110; and-ed with 101100 it leaves 100, then nothing: two passes,
        // longest run 2.
        for (; b; b &= b << 1)
            ++corsa;
        return {punti, corsa};
    }
    unsigned punti = 0, corsa = 0, migliore = 0, prima = 0;
    for (int k = 0; k < 6; ++k) {
        const unsigned r = rango_[n(k)];
        if (r == 0) continue;
        ++punti;
        // Comparing with the previous hit needs the column's numbers in ascending order, which the
        // mask above does not.
        corsa = r == prima + 1 ? corsa + 1 : 1;
        prima = r;
        migliore = std::max(migliore, corsa);
    }
    return {static_cast<uint8_t>(punti), static_cast<uint8_t>(migliore)};
}

std::optional<std::array<int64_t, 7>> DistribuzioneFiltro(const MemoriaColonne& memoria,
                                                          int64_t colonne,
                                                          const InsiemeNumeri& filtro,
                                                          MisuraFiltro misura) {
    if (colonne > MassimoColonneDistribuzione) return std::nullopt;
    std::array<int64_t, 7> conti{};
    // A store without memory gives seven zeros, while an empty result is kept for a request above
    // the limit.
    if (!memoria.Allocata()) return conti;
    colonne = std::clamp<int64_t>(colonne, 0, memoria.Capacita());
    const PunteggioRanghi punteggio(filtro);
    const bool punti = misura == MisuraFiltro::Punti;
    for (int64_t c = 1; c <= colonne; ++c) {
        const PunteggioFiltro p = punteggio(memoria.Riga(static_cast<int32_t>(c)));
        ++conti[punti ? p.Punti : p.ConsecutiviMassimi];
    }
    return conti;
}

} // namespace numelio
