/*
 * Counts the store's rows by combination rank and zeroes a counter once its rows are covered.
 * Costruisci must return true first, since it sets the labels, the binomials and the table that
 * the other methods index. Prendi then takes rows one at a time, and Segna clears what a kept
 * column covers, by walking ranks or by scanning rows. Both ways change the same counters, so a
 * covered row later fails Prendi.
 */
#include "engine/IndiceCopertura.h"

#include "common/MemoriaColonne.h"

#include <algorithm>
#include <bit>

namespace numelio {

namespace {
void Ordina(int* v, int n) {
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && v[j - 1] > v[j]; --j)
            std::swap(v[j - 1], v[j]);
}

// The neighbourhood is walked only where it is clearly cheaper than a scan of the rows left.
constexpr int64_t CostoVicino = 4;
} // namespace

bool IndiceCopertura::Costruisci(const MemoriaColonne& memoria, int64_t righe, int t) {
    t_ = t;
    conteggio_.clear();
    uint64_t presenti = 0;
    for (int64_t r = 1; r <= righe; ++r) {
        const uint8_t* riga = memoria.Riga(static_cast<int32_t>(r));
        for (int k = 0; k < 6; ++k) {
            // The numbers become bit positions in a 64-bit mask, so 63 is the highest that fits.
            if (riga[k] < 1 || riga[k] > 63) return false;
            presenti |= uint64_t{1} << riga[k];
        }
    }
    m_ = 0;
    for (int n = 0; n < 64; ++n) {
        etichetta_[n] = -1;
        if (presenti & (uint64_t{1} << n)) {
            etichetta_[n] = m_;
            numero_[m_++] = n;
        }
    }
    if (m_ > 49) return false; // the table would not fit
    // Pascal's triangle, row by row. Entries with k > n come out 0, and both the ranks and the
    // neighbourhood size rely on that.
    for (int n = 0; n <= 64; ++n) {
        binom_[n][0] = 1;
        for (int k = 1; k <= 6; ++k)
            binom_[n][k] = n == 0 ? 0 : binom_[n - 1][k - 1] + binom_[n - 1][k];
    }
    // With fewer than six numbers in play the binomial is 0; one counter is kept even so.
    conteggio_.assign(static_cast<size_t>(std::max<int64_t>(binom_[m_][6], 1)), 0);
    for (int64_t r = 1; r <= righe; ++r) {
        uint16_t& c = conteggio_[static_cast<size_t>(Rango(memoria.Riga(static_cast<int32_t>(r))))];
        // One more would wrap the counter to 0 and lose 65,536 duplicates.
        if (c == UINT16_MAX) return false;
        ++c;
    }
    return true;
}

// Labels must be strictly ascending, or ranks collide. Labels 0 to 5 give 0; 0,1,2,3,4,6 give
// C(6,6) = 1.
int64_t IndiceCopertura::RangoEtichette(const int lab[6]) const {
    int64_t rango = 0;
    for (int i = 0; i < 6; ++i)
        rango += binom_[lab[i]][i + 1];
    return rango;
}

int64_t IndiceCopertura::Rango(const uint8_t* riga) const {
    int lab[6];
    for (int i = 0; i < 6; ++i)
        lab[i] = etichetta_[riga[i]];
    Ordina(lab, 6);
    return RangoEtichette(lab);
}

// Takes one copy per call: a row stored three times succeeds three times, unless Segna clears its
// counter in between.
bool IndiceCopertura::Prendi(const uint8_t* riga) {
    uint16_t& c = conteggio_[static_cast<size_t>(Rango(riga))];
    if (c == 0) return false;
    --c;
    return true;
}

// `maschera` must hold the same numbers as `colonna`: the scan reads only the mask, the walk only
// the array. The walk ignores the row range, so rows before `prima` must already have gone through
// Prendi.
int64_t IndiceCopertura::Segna(const int32_t colonna[6], uint64_t maschera, int64_t prima,
                               int64_t ultima, const MemoriaColonne& memoria) {
    if (prima > ultima) return 0;
    // The size of the neighbourhood: s shared labels (s >= t) and 6 - s others.
    int a = 0;
    for (int i = 0; i < 6; ++i)
        if (colonna[i] >= 0 && colonna[i] < 64 && etichetta_[colonna[i]] >= 0) ++a;
    // With t = 4, m = 30 and a = 6: 15 * 276 + 6 * 24 + 1 = 4,285, so the walk is chosen while
    // more than 17,140 rows are left.
    int64_t vicini = 0;
    for (int s = t_; s <= std::min(6, a); ++s)
        vicini += binom_[a][s] * binom_[m_ - a][6 - s];
    if (vicini * CostoVicino < ultima - prima + 1) return SegnaVicini(colonna);
    return SegnaScorrendo(maschera, prima, ultima, memoria);
}

int64_t IndiceCopertura::SegnaScorrendo(uint64_t maschera, int64_t prima, int64_t ultima,
                                        const MemoriaColonne& memoria) {
    int64_t coperte = 0;
    for (int64_t r = prima; r <= ultima; ++r) {
        const uint8_t* riga = memoria.Riga(static_cast<int32_t>(r));
        uint64_t m = 0;
        for (int k = 0; k < 6; ++k)
            m |= uint64_t{1} << riga[k];
        if (std::popcount(m & maschera) < t_) continue;
        uint16_t& c = conteggio_[static_cast<size_t>(Rango(riga))];
        // The first row of a rank collects its duplicates too; zeroing makes the later ones add
        // nothing.
        coperte += c;
        c = 0;
    }
    return coperte;
}

int64_t IndiceCopertura::SegnaVicini(const int32_t colonna[6]) {
    // The kept column's labels among the store's numbers, and every other label.
    int dentro[6];
    int a = 0;
    uint64_t suoi = 0;
    for (int i = 0; i < 6; ++i) {
        if (colonna[i] >= 0 && colonna[i] < 64 && etichetta_[colonna[i]] >= 0) {
            dentro[a++] = etichetta_[colonna[i]];
            suoi |= uint64_t{1} << etichetta_[colonna[i]];
        }
    }
    Ordina(dentro, a);
    int altri[64];
    int na = 0;
    for (int l = 0; l < m_; ++l)
        if (!(suoi & (uint64_t{1} << l))) altri[na++] = l;

    int64_t coperte = 0;
    int scelti[6];
    int idxAltri[6];
    for (int s = t_; s <= std::min(6, a); ++s) {
        const int r = 6 - s;
        // Too few other labels to fill the column; the first subset would already read past
        // `altri`.
        if (r > na) continue;
        // Every s-subset of the column's labels (bit masks over a <= 6 elements).
        for (unsigned sub = 0; sub < (1u << a); ++sub) {
            if (std::popcount(sub) != s) continue;
            int ns = 0;
            for (int i = 0; i < a; ++i)
                if (sub & (1u << i)) scelti[ns++] = dentro[i];
            // Every r-subset of the other labels, in lexicographic order.
            for (int i = 0; i < r; ++i)
                idxAltri[i] = i;
            while (true) {
                int lab[6];
                int p = 0, q = 0, o = 0;
                // Merges two ascending, disjoint lists, so the labels reach RangoEtichette already
                // sorted.
                while (p < ns || q < r) {
                    if (q >= r || (p < ns && scelti[p] < altri[idxAltri[q]]))
                        lab[o++] = scelti[p++];
                    else
                        lab[o++] = altri[idxAltri[q++]];
                }
                uint16_t& c = conteggio_[static_cast<size_t>(RangoEtichette(lab))];
                coperte += c;
                c = 0;
                // Steps to the next subset: with na = 5 and r = 3, 0,3,4 becomes 1,2,3. When r is
                // 0, i starts at -1 and the loop ends after one column.
                int i = r - 1;
                while (i >= 0 && idxAltri[i] == na - r + i)
                    --i;
                if (i < 0) break;
                ++idxAltri[i];
                for (int j = i + 1; j < r; ++j)
                    idxAltri[j] = idxAltri[j - 1] + 1;
            }
        }
    }
    return coperte;
}

} // namespace numelio
