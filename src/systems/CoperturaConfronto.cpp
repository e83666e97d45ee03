// The coverage operators and the point comparison of "Confronta Colonne:". Both judge a column
// against held columns by their common numbers, and both answer from indexes of the held
// columns' subsets, ranked in colex order among the subsets of the numbers 1 to NumeroMassimo:
// a coverage asks whether some (T + 1)-subset of the column lies in a held column; the point
// comparison counts, for each k, how many held columns hold each k-subset of the column, and
// recovers the count of held columns with exactly p common numbers by inclusion-exclusion.

#include "common/Combinazioni.h"
#include "systems/ContestoConfronto.h"

#include <algorithm>
#include <bit>
#include <thread>
#include <vector>

namespace numelio {

namespace {

// The subsets of a column's six positions, by size.
struct SottoinsiemiPosizioni {
    std::vector<std::array<int, 6>> perDimensione[7];
    SottoinsiemiPosizioni() {
        for (int maschera = 1; maschera < 64; ++maschera) {
            std::array<int, 6> pos{};
            int k = 0;
            for (int i = 0; i < 6; ++i)
                if (maschera & (1 << i)) pos[static_cast<size_t>(k++)] = i;
            perDimensione[k].push_back(pos);
        }
    }
};
const SottoinsiemiPosizioni& Posizioni() {
    static const SottoinsiemiPosizioni p;
    return p;
}

// Colex ranks of the k-subsets of 1..N.
class RanghiSottoinsiemi {
public:
    explicit RanghiSottoinsiemi(int32_t N) : N_(N) {
        for (int n = 0; n <= 64; ++n)
            for (int k = 0; k <= 6; ++k)
                binom_[n][k] = Binomiale(n, k);
    }
    int64_t Quanti(int k) const { return binom_[N_][k]; }
    // The rank of the numbers of sorted column `sei` at positions `pos` (k of them).
    int64_t Rango(const uint8_t sei[6], const std::array<int, 6>& pos, int k) const {
        int64_t r = 0;
        for (int i = 0; i < k; ++i)
            r += binom_[sei[pos[static_cast<size_t>(i)]] - 1][i + 1];
        return r;
    }

private:
    int32_t N_;
    int64_t binom_[65][7] = {};
};

void Ordina(const uint8_t in[6], uint8_t out[6]) {
    std::copy(in, in + 6, out);
    std::sort(out, out + 6);
}

} // namespace

void Copertura(ContestoConfronto& c, int T) {
    const int k = T + 1;
    const RanghiSottoinsiemi ranghi(c.N);
    const auto& combinazioni = Posizioni().perDimensione[k];
    std::vector<bool> tenuti(static_cast<size_t>(ranghi.Quanti(k)), false);
    auto segna = [&](const uint8_t ordinata[6]) {
        for (const auto& pos : combinazioni)
            tenuti[static_cast<size_t>(ranghi.Rango(ordinata, pos, k))] = true;
    };
    auto coperta = [&](const uint8_t ordinata[6]) {
        for (const auto& pos : combinazioni)
            if (tenuti[static_cast<size_t>(ranghi.Rango(ordinata, pos, k))]) return true;
        return false;
    };
    uint8_t sei[6], ordinata[6];
    for (int64_t i = 1; i <= c.n1 && c.Leggi(c.Primo(), sei, false); ++i) {
        Ordina(sei, ordinata);
        segna(ordinata);
        c.Passo(i, c.n1 + c.n2);
    }
    for (int64_t i = 1; i <= c.n2 && c.Leggi(c.Secondo(), sei, false); ++i) {
        Ordina(sei, ordinata);
        if (coperta(ordinata)) {
            c.Elimina();
        } else {
            segna(ordinata);
            c.Scrivi(sei);
        }
        c.Passo(c.n1 + i, c.n1 + c.n2);
    }
}

namespace {

// The longest run of common numbers that stand side by side in both sorted columns.
int Consecutivita(const uint8_t h[6], const uint8_t c[6]) {
    int migliore = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            if (h[i] == c[j]) {
                int l = 1;
                while (i + l < 6 && j + l < 6 && h[i + l] == c[j + l])
                    ++l;
                migliore = std::max(migliore, l);
            }
    return migliore;
}

struct RegolePunti {
    std::array<int64_t, 7> minimo{}, massimo{};
    bool differenziata = false;
    bool ammessa[7][7] = {};

    explicit RegolePunti(const CampiConfronto& campi) {
        for (size_t p = 0; p < 6; ++p) {
            minimo[p] = campi.puntiMin[p];
            massimo[p] = campi.puntiMax[p];
            const std::string& testo = campi.consecutivi[p];
            for (size_t i = 0; i <= p; ++i) {
                const int v = i < testo.size() && testo[i] >= '0' && testo[i] <= '9' ? testo[i] - '0' : 0;
                if (v != static_cast<int>(i)) differenziata = true;
            }
            for (char ch : testo)
                if (ch >= '0' && ch <= '6') ammessa[p][ch - '0'] = true;
        }
    }
    bool Passa(const std::array<int64_t, 7>& conteggio) const {
        for (size_t q = 0; q <= 6; ++q)
            if (conteggio[q] < minimo[q] || conteggio[q] > massimo[q]) return false;
        return true;
    }
};

// Counts of the held columns by points through their subsets.
class ConteggiSottoinsiemi {
public:
    ConteggiSottoinsiemi(int32_t N, const std::vector<std::array<uint8_t, 6>>& tenute)
        : ranghi_(N), tenute_(static_cast<int64_t>(tenute.size())) {
        for (int k = 1; k <= 5; ++k)
            conta_[k].assign(static_cast<size_t>(ranghi_.Quanti(k)), 0);
        uguali_.reserve(tenute.size());
        for (const auto& h : tenute) {
            for (int k = 1; k <= 5; ++k)
                for (const auto& pos : Posizioni().perDimensione[k])
                    ++conta_[k][static_cast<size_t>(ranghi_.Rango(h.data(), pos, k))];
            uguali_.push_back(MascheraNumeri(h.data()));
        }
        std::sort(uguali_.begin(), uguali_.end());
    }
    // For 0 to 6 points, the held columns that share exactly that many numbers with c.
    std::array<int64_t, 7> Punti(const uint8_t c[6]) const {
        int64_t A[7] = {tenute_};
        for (int k = 1; k <= 5; ++k)
            for (const auto& pos : Posizioni().perDimensione[k])
                A[k] += conta_[k][static_cast<size_t>(ranghi_.Rango(c, pos, k))];
        const uint64_t m = MascheraNumeri(c);
        const auto r = std::equal_range(uguali_.begin(), uguali_.end(), m);
        A[6] = r.second - r.first;
        std::array<int64_t, 7> E{};
        for (int p = 0; p <= 6; ++p) {
            int64_t e = 0;
            for (int k = p; k <= 6; ++k)
                e += ((k - p) % 2 == 0 ? 1 : -1) * Binomiale(k, p) * A[k];
            E[static_cast<size_t>(p)] = e;
        }
        return E;
    }

private:
    RanghiSottoinsiemi ranghi_;
    int64_t tenute_;
    std::vector<int32_t> conta_[6];
    std::vector<uint64_t> uguali_;
};

} // namespace

void ConfrontaPunti(ContestoConfronto& c) {
    const RegolePunti regole(c.in.campi);
    std::vector<std::array<uint8_t, 6>> tenute;
    uint8_t sei[6];
    for (int64_t i = 1; i <= c.n2; ++i) {
        c.Leggi(c.Secondo(), sei, true);
        if (c.in.campi.da <= i && i <= c.in.campi.a) {
            std::array<uint8_t, 6> h;
            Ordina(sei, h.data());
            tenute.push_back(h);
        }
        c.Passo(i, c.n1 + c.n2);
    }

    if (!regole.differenziata) {
        // A held column counts under its points, except one equal to the column (6 points).
        const ConteggiSottoinsiemi conteggi(c.N, tenute);
        uint8_t ordinata[6];
        for (int64_t i = 1; i <= c.n1 && c.Leggi(c.Primo(), sei, false); ++i) {
            Ordina(sei, ordinata);
            std::array<int64_t, 7> punti = conteggi.Punti(ordinata);
            punti[6] = 0;
            if (regole.Passa(punti))
                c.Scrivi(sei);
            else
                c.Elimina();
            c.Passo(c.n2 + i, c.n1 + c.n2);
        }
        return;
    }

    // With the consecutiveness: every held column against every column, blocks of the first
    // system shared among threads, written in order.
    const unsigned hw = std::thread::hardware_concurrency();
    const size_t fili = std::clamp<size_t>(hw == 0 ? 1 : hw, 1, 8);
    constexpr size_t Blocco = 16384;
    std::vector<std::array<uint8_t, 6>> colonne;
    std::vector<char> passa;
    int64_t lette = 0;
    bool fine = false;
    while (!fine) {
        colonne.clear();
        while (colonne.size() < Blocco && lette < c.n1 && c.Leggi(c.Primo(), sei, false)) {
            std::array<uint8_t, 6> k;
            std::copy(sei, sei + 6, k.data());
            colonne.push_back(k);
            ++lette;
        }
        fine = colonne.size() < Blocco || lette >= c.n1;
        passa.assign(colonne.size(), 0);
        auto giudica = [&](size_t da, size_t a) {
            uint8_t cc[6];
            for (size_t x = da; x < a; ++x) {
                Ordina(colonne[x].data(), cc);
                const uint64_t m = MascheraNumeri(cc);
                std::array<int64_t, 7> conteggio{};
                for (const auto& h : tenute) {
                    const int p = std::popcount(MascheraNumeri(h.data()) & m);
                    const int d = p == 0 ? 0 : Consecutivita(h.data(), cc);
                    if (regole.ammessa[p][d]) ++conteggio[static_cast<size_t>(p)];
                }
                passa[x] = regole.Passa(conteggio) ? 1 : 0;
            }
        };
        const size_t n = colonne.size();
        if (fili == 1 || n * tenute.size() < 200000) {
            giudica(0, n);
        } else {
            std::vector<std::thread> lavoratori;
            const size_t parte = (n + fili - 1) / fili;
            for (size_t f = 0; f < fili; ++f) {
                const size_t da = f * parte, a = std::min(n, da + parte);
                if (da < a) lavoratori.emplace_back(giudica, da, a);
            }
            for (auto& t : lavoratori)
                t.join();
        }
        for (size_t x = 0; x < n; ++x) {
            if (passa[x])
                c.Scrivi(colonne[x].data());
            else
                c.Elimina();
        }
        c.controllo.Avanzamento(static_cast<double>(c.n2 + lette) /
                                static_cast<double>(std::max<int64_t>(1, c.n1 + c.n2)));
        if (c.controllo.Fermato()) throw FallimentoConfronto{EsitoConfrontoTipo::Fermato, {}};
    }
}

} // namespace numelio
