#include "engine/ColonneInPiu.h"

#include "common/Combinazioni.h"
#include "engine/ScelteSviluppatore.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace numelio {

namespace {

// The k-subsets of six positions (0 to 5), in lexicographic order of the positions.
struct Sottoinsiemi {
    int quanti = 0;
    std::array<std::array<uint8_t, 6>, 20> posizioni{};
};

const Sottoinsiemi& SottoinsiemiDi(int k) {
    static const auto tabelle = [] {
        std::array<Sottoinsiemi, 7> t{};
        for (int kk = 0; kk <= 6; ++kk) {
            Sottoinsiemi& s = t[static_cast<size_t>(kk)];
            // Every choice of kk positions, as a list; lexicographic because the first position
            // moves slowest.
            std::array<uint8_t, 6> p{};
            for (int i = 0; i < kk; ++i)
                p[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
            for (;;) {
                s.posizioni[static_cast<size_t>(s.quanti++)] = p;
                int i = kk - 1;
                while (i >= 0 && p[static_cast<size_t>(i)] == 6 - kk + i)
                    --i;
                if (i < 0) break;
                ++p[static_cast<size_t>(i)];
                for (int j = i + 1; j < kk; ++j)
                    p[static_cast<size_t>(j)] =
                        static_cast<uint8_t>(p[static_cast<size_t>(j - 1)] + 1);
            }
        }
        return t;
    }();
    return tabelle[static_cast<size_t>(std::clamp(k, 0, 6))];
}

// Whether row `riga` holds more than `soglia` of the numbers of `colonna` at the positions of
// subset `p` (k of them).
bool RigaCopre(const uint8_t* riga, const uint8_t* colonna, const std::array<uint8_t, 6>& p, int k,
               int32_t soglia) {
    int conta = 0;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < k; ++i)
            if (riga[j] == colonna[p[static_cast<size_t>(i)]]) {
                ++conta;
                break;
            }
    return conta > soglia;
}

// C(n, j) for n = 0 to 255 and j = 0 to 6: the ranks of subsets of numbers up to 255.
const std::array<std::array<uint64_t, 7>, 256>& Binomi() {
    static const auto tabella = [] {
        std::array<std::array<uint64_t, 7>, 256> b{};
        for (int n = 0; n < 256; ++n)
            for (int j = 0; j <= 6; ++j)
                b[static_cast<size_t>(n)][static_cast<size_t>(j)] =
                    static_cast<uint64_t>(Binomiale(n, j));
        return b;
    }();
    return tabella;
}

// How many live stored columns hold each k-subset, by the subset's rank among the k-subsets of
// the numbers 1 to `massimo`: an array while that is small enough, a hash beyond.
class ConteggioSottoinsiemi {
public:
    ConteggioSottoinsiemi(int k, int massimo, int64_t colonne) {
        const int64_t celle = Binomiale(massimo, k);
        denso_ = celle >= 1 && celle <= LimiteDenso;
        if (denso_)
            celle_.assign(static_cast<size_t>(celle), 0);
        else
            sparso_.reserve(static_cast<size_t>(
                std::min<int64_t>(colonne * SottoinsiemiDi(k).quanti, int64_t{1} << 20)));
    }
    uint32_t& operator[](uint64_t rango) { return denso_ ? celle_[rango] : sparso_[rango]; }

private:
    static constexpr int64_t LimiteDenso = int64_t{1} << 23;
    bool denso_ = false;
    std::vector<uint32_t> celle_;
    std::unordered_map<uint64_t, uint32_t> sparso_;
};

// The ranks of the k-subsets of one column (six ascending numbers); returns how many.
int Ranghi(const uint8_t* riga, int k, std::array<uint64_t, 20>& ranghi) {
    const Sottoinsiemi& s = SottoinsiemiDi(k);
    const auto& b = Binomi();
    for (int q = 0; q < s.quanti; ++q) {
        uint64_t r = 0;
        for (int i = 0; i < k; ++i)
            r += b[static_cast<size_t>(
                riga[s.posizioni[static_cast<size_t>(q)][static_cast<size_t>(i)]] - 1)]
                  [static_cast<size_t>(i + 1)];
        ranghi[static_cast<size_t>(q)] = r;
    }
    return s.quanti;
}

} // namespace

bool ColonnaCoperta(int k, int32_t soglia, const MemoriaColonne& memoria, int64_t N,
                    const uint8_t* colonna) {
    const Sottoinsiemi& s = SottoinsiemiDi(k);
    for (int q = 0; q < s.quanti; ++q) {
        bool coperto = false;
        for (int64_t c = 1; c <= N && !coperto; ++c)
            coperto = RigaCopre(memoria.Riga(static_cast<int32_t>(c)), colonna,
                                s.posizioni[static_cast<size_t>(q)], k, soglia);
        if (!coperto) return false;
    }
    return true;
}

bool ColonnaInPiu(int k, int32_t soglia, const MemoriaColonne& memoria, int64_t ColonneInMemoria,
                  int64_t A, const uint8_t* colonna) {
    const Sottoinsiemi& s = SottoinsiemiDi(k);
    for (int q = 0; q < s.quanti; ++q) {
        bool coperto = false;
        for (int64_t c = 1; c <= ColonneInMemoria && !coperto; ++c) {
            const uint8_t* riga = memoria.Riga(static_cast<int32_t>(c));
            if (c == A || riga[0] == 0) continue;
            coperto = RigaCopre(riga, colonna, s.posizioni[static_cast<size_t>(q)], k, soglia);
        }
        if (!coperto) return false;
    }
    return true;
}

int IntervalloColonneInPiu(int64_t ColonneInMemoria) {
    return ColonneInMemoria <= 10000 ? 50 : 10;
}

bool EliminaColonneInPiu(int32_t ModoOrtogonale, MemoriaColonne& memoria, ContatoriSviluppo& c,
                         int64_t ColonneNelFile, const AmbienteColonneInPiu& ambiente) {
    auto stop = [&] { return ambiente.StopRichiesto && ambiente.StopRichiesto(); };
    if (stop()) return false;
    const int intervallo = IntervalloColonneInPiu(c.ColonneInMemoria);
    if (c.ColonneEsaminate == 0) c.ColonneEsaminate = c.ColonneInMemoria;
    if (ModoOrtogonale < 1 || ModoOrtogonale > 4) return true;
    const DescrizioneModoOrtogonale& modo = ModiOrtogonali[ModoOrtogonale - 1];
    const int k = modo.estratti; // = modo.garanzia: a subset is covered only when held whole

    const int64_t N = c.ColonneInMemoria;
    auto riga = [&](int64_t r) { return memoria.Riga(static_cast<int32_t>(r)); };
    // A row whose first entry is 0 was taken out before: it covers nothing, and holding a 0 it
    // is never redundant itself; the compaction drops it.
    int massimo = 0;
    for (int64_t r = 1; r <= N; ++r)
        if (riga(r)[0] != 0) massimo = std::max<int>(massimo, riga(r)[5]);
    ConteggioSottoinsiemi conta(k, massimo, N);
    std::array<uint64_t, 20> ranghi{};
    for (int64_t r = 1; r <= N; ++r) {
        if (riga(r)[0] == 0) continue;
        const int n = Ranghi(riga(r), k, ranghi);
        for (int q = 0; q < n; ++q)
            ++conta[ranghi[static_cast<size_t>(q)]];
    }

    // From the last row to the first: a column is redundant when another live column holds
    // each of its subsets too.
    int contatore = 0;
    for (int64_t a = N; a >= 1; --a) {
        uint8_t* sei = riga(a);
        if (sei[0] != 0) {
            const int n = Ranghi(sei, k, ranghi);
            bool inPiu = true;
            for (int q = 0; q < n && inPiu; ++q)
                inPiu = conta[ranghi[static_cast<size_t>(q)]] >= 2;
            if (inPiu) {
                for (int q = 0; q < n; ++q)
                    --conta[ranghi[static_cast<size_t>(q)]];
                sei[0] = 0;
                --c.ColonneFinali;
            }
        }
        if (++contatore > intervallo) {
            contatore = 0;
            if (ambiente.Aggiorna) ambiente.Aggiorna();
            if (stop()) return false;
        }
    }

    // Each gap takes the last stored column, which may be a removed one itself: the gap is
    // examined again.
    const int64_t B = c.ColonneInMemoria;
    for (int64_t i = 1; i <= B && i <= c.ColonneInMemoria;) {
        if (riga(i)[0] == 0) {
            std::memmove(riga(i), riga(c.ColonneInMemoria), 6);
            --c.ColonneInMemoria;
        } else {
            ++i;
        }
    }
    c.ColonneFinali = c.ColonneInMemoria + ColonneNelFile;
    return true;
}

} // namespace numelio
