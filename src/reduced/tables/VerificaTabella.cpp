/*
 * Checks a table against everything its header declares and returns one message per fault found,
 * or an empty list. VerificaTabella first tests the shape of the rows and stops there if one is
 * bad, because the later steps use positions as indexes and shift counts; then come order,
 * guarantee, further constraints, codes, groups and the need for each row. A guarantee of K with M
 * is tested by searching for M positions that break it, with a different search for each K, while
 * RigheConK counts rows when a number of them is demanded. Rows hold positions from 1, the bit
 * sets from 0.
 */
#include "reduced/tables/VerificaTabella.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <set>
#include <string_view>
#include <unordered_set>

namespace numelio {

namespace {

using Righe = std::vector<std::vector<int>>;
using Maschera = uint64_t;

// A set of positions 0..127.
struct Insieme128 {
    // Position i is bit i & 63 of word i >> 6: 70 is bit 6 of the second word. The second word
    // lets pair searches run past the 64 positions of a Maschera.
    uint64_t p[2] = {0, 0};
    void Metti(int i) { p[i >> 6] |= uint64_t{1} << (i & 63); }
    bool Ha(int i) const { return p[i >> 6] >> (i & 63) & 1; }
    Insieme128 E(const Insieme128& o) const { return {{p[0] & o.p[0], p[1] & o.p[1]}}; }
    int Quanti() const { return std::popcount(p[0]) + std::popcount(p[1]); }
    bool Vuoto() const { return !p[0] && !p[1]; }
    // Meaningful only for a set that is not empty, since an empty one gives 128; CriccaSenza tests
    // Vuoto first.
    int Primo() const { return p[0] ? std::countr_zero(p[0]) : 64 + std::countr_zero(p[1]); }
    void Togli(int i) { p[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
};

// Any m positions must meet at least `volte` rows in k or more of them, or exactly that many rows
// when `esatte` is set.
struct Garanzia {
    int k = 0, m = 0, volte = 1;
    bool esatte = false;
};

bool Intero(std::string_view s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// "KconM", then ":L" and "=" as the header comment says.
bool LeggiGaranzia(std::string_view s, Garanzia& g) {
    // The suffixes come off from the right, so "3con3:4=" yields esatte, then volte 4, then k = 3
    // and m = 3. The order matters: with the '=' still there, "4=" would not read as a number.
    g = Garanzia{};
    if (!s.empty() && s.back() == '=') {
        g.esatte = true;
        s.remove_suffix(1);
    }
    if (const auto due = s.find(':'); due != std::string_view::npos) {
        if (!Intero(s.substr(due + 1), g.volte) || g.volte < 1) return false;
        s = s.substr(0, due);
    }
    const auto con = s.find("con");
    if (con == std::string_view::npos) return false;
    // Keeping k at 1 or more and m between k and 6 spares the searches from empty or impossible
    // sets.
    return Intero(s.substr(0, con), g.k) && Intero(s.substr(con + 3), g.m) && g.k >= 1 &&
           g.k <= 6 && g.m >= g.k && g.m <= 6;
}

// Empty pieces are dropped and an empty text gives no pieces, so an absent header field simply
// leaves its loop nothing to check.
std::vector<std::string_view> Dividi(std::string_view s, char sep) {
    std::vector<std::string_view> v;
    size_t a = 0;
    while (a <= s.size()) {
        size_t b = s.find(sep, a);
        if (b == std::string_view::npos) b = s.size();
        if (b > a) v.push_back(s.substr(a, b - a));
        a = b + 1;
    }
    return v;
}

} // namespace

// Visits every set of m positions and notes how many rows share k or more with it. The result has
// one entry per set in the order of the visit, and `sola`, when given, runs parallel to it with
// the only row that meets the set, or -1. It needs m of at least 1 and positions up to 64; with
// fewer than m numbers the result is empty.
std::vector<int> RigheConK(const Righe& righe, int numeri, int k, int m, std::vector<int>* sola) {
    std::vector<Maschera> r;
    for (const auto& b : righe) {
        Maschera x = 0;
        for (int p : b)
            x |= Maschera{1} << (p - 1);
        r.push_back(x);
    }
    std::vector<int> volte;
    std::vector<int> s(m);
    for (int i = 0; i < m; ++i)
        s[i] = i;
    while (s[m - 1] < numeri) {
        Maschera x = 0;
        for (int p : s)
            x |= Maschera{1} << p;
        int n = 0, quale = -1;
        for (size_t i = 0; i < r.size(); ++i)
            if (std::popcount(r[i] & x) >= k) {
                ++n;
                quale = static_cast<int>(i);
            }
        volte.push_back(n);
        if (sola) sola->push_back(n == 1 ? quale : -1);
        int i = 0;
        // Steps to the next set: the lowest element that can rise without hitting its neighbour
        // rises, and those below it return to their smallest values. For m = 2 the order is 01,
        // 02, 12, 03, 13, 23. The loop ends when the top element reaches numeri.
        while (i + 1 < m && s[i] + 1 == s[i + 1]) {
            s[i] = i;
            ++i;
        }
        ++s[i];
    }
    return volte;
}

namespace {

// The same for k = 3, faster: the set grows with the mask of the positions that may still
// join it, those above its last position that make no triple of a row with two of its own.
bool TernaSenza(const Righe& righe, int numeri, int m) {
    // All ordered triples of a row are entered, so the cell of a, b equals that of b, a and the
    // search may look a pair up in either order.
    std::vector<Maschera> con(static_cast<size_t>(numeri) * numeri, 0); // c of a row with a, b
    for (const auto& r : righe)
        for (int a : r)
            for (int b : r)
                for (int c : r)
                    if (a != b && b != c && a != c && a <= numeri && b <= numeri && c <= numeri)
                        con[static_cast<size_t>(a - 1) * numeri + (b - 1)] |= Maschera{1}
                                                                              << (c - 1);
    std::vector<int> scelti;
    // `libere` holds the positions above the last chosen one that form no covered triple with two
    // chosen ones. Any position taken from it therefore keeps the set free, and reaching m of them
    // proves the guarantee broken.
    auto ricorri = [&](auto&& self, Maschera libere) -> bool {
        if (static_cast<int>(scelti.size()) == m) return true;
        while (libere) {
            // Too few positions are left to complete the set, so the branch ends.
            if (std::popcount(libere) < m - static_cast<int>(scelti.size())) return false;
            const int p = std::countr_zero(libere);
            libere &= libere - 1;
            // The exclusions caused by p apply only to sets that contain it; `libere` must stay
            // without them for the sets tried next at this level.
            Maschera poi = libere;
            for (int q : scelti)
                poi &= ~con[static_cast<size_t>(q) * numeri + p];
            scelti.push_back(p);
            if (self(self, poi)) return true;
            scelti.pop_back();
        }
        return false;
    };
    // Shifting a 64-bit value by 64 is undefined, so the full mask is written out for that size.
    return ricorri(ricorri, numeri == 64 ? ~Maschera{0} : (Maschera{1} << numeri) - 1);
}

// Whether some m positions of 1..numeri have none of their k-subsets inside a row (k >= 3).
bool InsiemeSenza(const Righe& righe, int numeri, int k, int m) {
    // Every k-subset of every row, as a mask. A row of six with k = 4 adds 15 of them, and those
    // shared between rows are stored once.
    std::unordered_set<Maschera> dentro;
    for (const auto& b : righe) {
        const int n = static_cast<int>(b.size());
        for (Maschera scelta = 0; scelta < (Maschera{1} << n); ++scelta) {
            if (std::popcount(scelta) != k) continue;
            Maschera x = 0;
            for (int i = 0; i < n; ++i)
                if (scelta >> i & 1) x |= Maschera{1} << (b[i] - 1);
            dentro.insert(x);
        }
    }
    std::vector<int> scelti;
    // whether the k-subsets holding the last point and k - 1 earlier ones all lie in no row
    auto libera = [&]() {
        // Subsets without the last point were tested when their own last point was added, so only
        // those containing it remain to be looked at.
        const int n = static_cast<int>(scelti.size());
        if (n < k) return true;
        const Maschera ultimo = Maschera{1} << scelti.back();
        std::vector<int> idx(k - 1);
        for (int i = 0; i < k - 1; ++i)
            idx[i] = i;
        while (true) {
            Maschera x = ultimo;
            for (int i : idx)
                x |= Maschera{1} << scelti[i];
            if (dentro.count(x)) return false;
            int i = k - 2;
            // idx runs through the choices of k - 1 among the n - 1 earlier points. Slot i can go
            // no higher than n - 1 - (k - 1 - i), which leaves room for the slots after it: with n
            // = 5 and k = 4 the slots stop at 1, 2 and 3.
            while (i >= 0 && idx[i] == n - 1 - (k - 1 - i))
                --i;
            if (i < 0) return true;
            ++idx[i];
            for (int j = i + 1; j < k - 1; ++j)
                idx[j] = idx[j - 1] + 1;
        }
    };
    auto ricorri = [&](auto&& self, int da) -> bool {
        if (static_cast<int>(scelti.size()) == m) return true;
        for (int p = da; p < numeri; ++p) {
            // Positions are taken in ascending order, so once fewer remain than are still needed
            // no later p can help either.
            if (numeri - p < m - static_cast<int>(scelti.size())) return false;
            scelti.push_back(p);
            if (libera() && self(self, p + 1)) return true;
            scelti.pop_back();
        }
        return false;
    };
    return ricorri(ricorri, 0);
}

// Whether the pairs in no row hold m positions pairwise joined.
bool CriccaSenza(const Righe& righe, int numeri, int m) {
    // Joins every two different positions, then removes the pairs that some row holds. With the
    // rows 1 2 and 3 4 on four positions, the pairs 13, 14, 23 and 24 remain; they contain no
    // triangle, so 2 with 3 holds. Rows must not go beyond numeri, which in turn must not exceed
    // 128.
    std::vector<Insieme128> senza(numeri);
    for (int a = 0; a < numeri; ++a)
        for (int b = 0; b < numeri; ++b)
            if (a != b) senza[a].Metti(b);
    for (const auto& r : righe)
        for (size_t i = 0; i < r.size(); ++i)
            for (size_t j = 0; j < r.size(); ++j)
                if (i != j) senza[r[i] - 1].Togli(r[j] - 1);
    // The candidates are joined to every position already taken, so any of them extends the group.
    // Intersecting with the neighbours of v keeps that true one level down.
    auto ricorri = [&](auto&& self, int presi, Insieme128 candidati) -> bool {
        if (presi == m) return true;
        while (!candidati.Vuoto()) {
            if (presi + candidati.Quanti() < m) return false;
            const int v = candidati.Primo();
            // v leaves before the descent: groups containing it are exhausted in this one call,
            // and the later ones need not consider it again.
            candidati.Togli(v);
            if (self(self, presi + 1, candidati.E(senza[v]))) return true;
        }
        return false;
    };
    Insieme128 tutte;
    for (int a = 0; a < numeri; ++a)
        tutte.Metti(a);
    return ricorri(ricorri, 0, tutte);
}

// Counts the sets of positions that miss the demand, where an excess of rows is a miss only for an
// exact guarantee.
int Fallite(const std::vector<int>& volte, const Garanzia& g) {
    int n = 0;
    for (int v : volte)
        n += g.esatte ? v != g.volte : v < g.volte;
    return n;
}

// The sections "1-6,25-28/7-12:1", each with the rows wholly inside it when given.
bool LeggiGruppi(std::string_view s, std::vector<std::pair<std::vector<int>, int>>& gruppi) {
    for (auto g : Dividi(s, '/')) {
        // -1 marks a section without a row count, which keeps it apart from a declared count of
        // zero.
        int dentro = -1;
        if (const auto due = g.find(':'); due != std::string_view::npos) {
            if (!Intero(g.substr(due + 1), dentro)) return false;
            g = g.substr(0, due);
        }
        std::vector<int> posizioni;
        for (auto tratto : Dividi(g, ',')) {
            int a = 0, b = 0;
            const auto meno = tratto.find('-');
            if (meno == std::string_view::npos) {
                if (!Intero(tratto, a)) return false;
                // A single position is treated as a run of length one.
                b = a;
            } else if (!Intero(tratto.substr(0, meno), a) || !Intero(tratto.substr(meno + 1), b)) {
                return false;
            }
            for (int p = a; p <= b; ++p)
                posizioni.push_back(p);
        }
        gruppi.push_back({posizioni, dentro});
    }
    return true;
}

// The code's numbers, fixed numbers and guarantee, or false for a code of another form.
bool LeggiCodice(std::string_view c, int& nn, int& f, int& k, int& m) {
    // After any module prefix, O6N10F0G22V01 gives nn = 10, f = 0, k = 2 and m = 2. The first two
    // characters and the two after V are not examined.
    if (const auto due = c.find(':'); due != std::string_view::npos) c.remove_prefix(due + 1);
    if (c.size() != 13 || c[2] != 'N' || c[5] != 'F' || c[7] != 'G' || c[10] != 'V') return false;
    auto cifra = [](char x) { return x >= '0' && x <= '9' ? x - '0' : -1; };
    if (cifra(c[3]) < 0 || cifra(c[4]) < 0) return false;
    nn = cifra(c[3]) * 10 + cifra(c[4]);
    f = cifra(c[6]);
    k = cifra(c[8]);
    m = cifra(c[9]);
    return f >= 0 && k >= 0 && m >= 0;
}

} // namespace

// True when any m of the positions 1 to numeri have at least k together in some row. For k of 3 or
// more the searches use 64-bit masks, so callers must keep numeri within 64.
bool DaKconM(const Righe& righe, int numeri, int k, int m) {
    // Asking for nothing is always met, while k out of fewer than k positions never is.
    if (k <= 0 || m < k) return k <= 0;
    // There is no set of m positions to fail.
    if (numeri < m) return true;
    // For k = 1 only unused positions can break the guarantee. With 10 numbers of which rows use
    // 8, any 3 include a used one, but the 2 unused ones defeat m = 2.
    if (k == 1) {
        std::set<int> usate;
        for (const auto& r : righe)
            for (int p : r)
                if (p <= numeri) usate.insert(p);
        return numeri - static_cast<int>(usate.size()) < m;
    }
    if (k == 2) return !CriccaSenza(righe, numeri, m);
    if (k == 3) return !TernaSenza(righe, numeri, m);
    return !InsiemeSenza(righe, numeri, k, m);
}

std::vector<std::string> VerificaTabella(const TabellaRidotta& t) {
    std::vector<std::string> guasti;
    auto guasto = [&](const std::string& s) { guasti.push_back(t.codice + ": " + s); };
    const int n = t.nn;
    const int R = static_cast<int>(t.righe.size());
    // a table whose demanded count no search has reached carries more rows, and says so
    if (t.origine == "incompleta" ? R <= t.richieste : R != t.richieste)
        guasto(std::to_string(R) + " righe invece di " + std::to_string(t.richieste));
    bool righeBuone = true;
    for (int i = 0; i < R; ++i) {
        const auto& r = t.righe[i];
        bool buona = static_cast<int>(r.size()) == t.k;
        // Strictly ascending order also rules out a position repeated in the row.
        for (size_t j = 0; buona && j < r.size(); ++j)
            buona = r[j] >= 1 && r[j] <= n && (j == 0 || r[j - 1] < r[j]);
        if (!buona) {
            guasto("riga " + std::to_string(i + 1) + " non valida");
            righeBuone = false;
        }
    }
    // The pair table and the masks below are indexed by position, so a value outside 1 to n must
    // not reach them.
    if (!righeBuone) return guasti;
    {
        // rows twice only where the table keeps them so, side by side
        std::set<std::vector<int>> viste;
        for (int i = 0; i < R; ++i) {
            // A copy is accepted only directly after its original and only once: in A A A the
            // third row is refused because the row two places back is equal too.
            const bool copia = t.doppie && i > 0 && t.righe[i] == t.righe[i - 1] &&
                               (i < 2 || t.righe[i - 2] != t.righe[i]);
            if (!viste.insert(t.righe[i]).second && !copia) {
                guasto("righe ripetute");
                break;
            }
        }
    }
    {
        // The declared exchanges are undone on a copy, so the order test sees the sequence the
        // order would give, while t keeps its stored one.
        Righe ordinate = t.righe;
        for (auto s : Dividi(t.scambiate, ',')) {
            int i = 0;
            if (!Intero(s, i) || i < 1 || i >= R) {
                guasto("riga scambiata non valida");
                continue;
            }
            const auto &a = t.righe[i - 1], &b = t.righe[i];
            // Exchanged rows must agree in all but the last position, and the first must not end
            // lower: 1 2 3 4 5 9 standing before 1 2 3 4 5 8 is such a pair.
            if (!std::equal(a.begin(), a.end() - 1, b.begin()) || a.back() < b.back())
                guasto("le righe " + std::to_string(i) + " e " + std::to_string(i + 1) +
                       " non sono scambiate");
            std::swap(ordinate[i - 1], ordinate[i]);
        }
        // Compares from the last position back to the first, so 2 3 6 comes before 1 5 6: both end
        // in 6, and then 3 is below 5.
        auto dallaSesta = [](const std::vector<int>& a, const std::vector<int>& b) {
            return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
        };
        // An order with any name other than these three is not tested. Equal neighbours count as
        // sorted, so doubled rows do not disturb the result.
        if (t.ordine == "crescente" && !std::is_sorted(ordinate.begin(), ordinate.end()))
            guasto("righe non in ordine crescente");
        if (t.ordine == "decrescente" && !std::is_sorted(ordinate.rbegin(), ordinate.rend()))
            guasto("righe non in ordine decrescente");
        if (t.ordine == "dallasesta" &&
            !std::is_sorted(ordinate.begin(), ordinate.end(), dallaSesta))
            guasto("righe non in ordine dalla sesta posizione");
    }

    // how often each pair, and each position, lies in a row
    std::vector<int> coppie((n + 1) * (n + 1), 0), volte(n + 1, 0);
    for (const auto& r : t.righe)
        for (size_t a = 0; a < r.size(); ++a) {
            ++volte[r[a]];
            // Rows ascend, so each pair is counted only in the cell with the smaller position
            // first; `insieme` sorts its arguments to match.
            for (size_t b = a + 1; b < r.size(); ++b)
                ++coppie[r[a] * (n + 1) + r[b]];
        }
    auto insieme = [&](int a, int b) { return coppie[std::min(a, b) * (n + 1) + std::max(a, b)]; };

    Garanzia principale;
    const bool generale = LeggiGaranzia(t.garanzia, principale);
    if (generale) {
        // For the main guarantee the count and the exactness come from their own header fields and
        // replace whatever a suffix in its text said.
        principale.volte = t.volte;
        principale.esatte = t.esatte;
    }
    // Takes the cheapest test that answers the question: a plain guarantee goes to DaKconM, which
    // stops at the first counterexample, single positions use the counts already made, and only
    // the rest visits every set of m positions.
    auto controlla = [&](const Garanzia& g, const std::string& nome) {
        if (g.k >= 3 && n > 64) {
            guasto(nome + " oltre 64 posizioni");
            return;
        }
        if (g.volte == 1 && !g.esatte) {
            if (!DaKconM(t.righe, n, g.k, g.m)) guasto("non da' " + nome);
            return;
        }
        if (g.k == 1 && g.m == 1) {
            // each position in so many rows
            for (int p = 1; p <= n; ++p)
                if (g.esatte ? volte[p] != g.volte : volte[p] < g.volte)
                    guasto("posizione " + std::to_string(p) + " in " + std::to_string(volte[p]) +
                           " righe");
            return;
        }
        // RigheConK uses 64-bit masks whatever k is, so this limit also covers k of 1 and 2, which
        // the first test lets through.
        if (n > 64) {
            guasto(nome + " oltre 64 posizioni");
            return;
        }
        const int f = Fallite(RigheConK(t.righe, n, g.k, g.m), g);
        if (f)
            guasto(std::to_string(f) + " insiemi di " + std::to_string(g.m) + " fuori da " + nome +
                   (g.esatte ? " esattamente " : " almeno ") + std::to_string(g.volte) + " volte");
    };

    if (generale) {
        controlla(principale, t.garanzia);
    } else if (t.garanzia == "coppie") {
        int scoperte = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                scoperte += insieme(a, b) == 0;
        if (scoperte) guasto(std::to_string(scoperte) + " coppie in nessuna riga");
        // With a single position there are no pairs to miss, so its presence is tested directly.
        if (n == 1 && volte[1] == 0) guasto("posizione 1 in nessuna riga");
    } else if (t.garanzia == "copertura") {
        for (int p = 1; p <= n; ++p)
            if (!volte[p]) guasto("posizione " + std::to_string(p) + " in nessuna riga");
    } else if (t.garanzia == "partizione" || t.garanzia == "accoppiamento") {
        // The rows must use up the positions 1 to R x k once each and leave the rest out: 3 rows
        // of 2 on 7 positions hold 1 to 6 once and never 7.
        const int usate = R * t.k;
        if (t.garanzia == "accoppiamento" && t.k != 2) guasto("le righe non sono coppie");
        for (int p = 1; p <= n; ++p)
            if (volte[p] != (p <= usate ? 1 : 0))
                guasto("posizione " + std::to_string(p) + " in " + std::to_string(volte[p]) +
                       " righe");
    } else if (t.garanzia == "duedi3") {
        for (int p = 1; p <= n; ++p)
            if (!volte[p]) guasto("posizione " + std::to_string(p) + " in nessuna riga");
        // This test alone would let one or two positions go unused, hence the separate loop above.
        if (!DaKconM(t.righe, n, 2, 3)) guasto("terne senza una coppia in una riga");
    } else {
        guasto("garanzia sconosciuta " + t.garanzia);
    }

    for (auto v : Dividi(t.vincoli, ',')) {
        Garanzia g;
        if (!LeggiGaranzia(v, g))
            guasto("vincolo non valido " + std::string(v));
        else
            controlla(g, std::string(v));
    }
    // An entry is m first, then k: 4:2 asks that any four positions have at least two together in
    // some row.
    for (auto p : Dividi(t.profilo, ',')) {
        int m = 0, k = 0;
        const auto due = p.find(':');
        if (due == std::string_view::npos || !Intero(p.substr(0, due), m) ||
            !Intero(p.substr(due + 1), k) || m < 2 || m > 6 || k > m) {
            guasto("profilo non valido " + std::string(p));
            continue;
        }
        if (k >= 3 && n > 64)
            guasto("profilo oltre 64 posizioni");
        else if (!DaKconM(t.righe, n, k, m))
            guasto("non da' " + std::to_string(k) + " con " + std::to_string(m));
    }

    // each code at its own numbers and guarantee: fixed numbers stand in every column, so a
    // code with f of them asks k - f with m - f of the rows
    for (const auto& c : t.codici) {
        // F1 with G23 leaves 1 with 2 for the rows to give, the fixed number supplying the other
        // hit.
        int nn = 0, f = 0, k = 0, m = 0;
        if (!LeggiCodice(c, nn, f, k, m)) {
            guasto("codice non valido " + c);
            continue;
        }
        // A larger nn is allowed: the positions above n then lie in no row and count against the
        // guarantee.
        if (nn < n) {
            guasto(c + " per meno posizioni della tabella");
            continue;
        }
        if (k - f >= 3 && nn > 64) continue;
        // When k - f is below 1 the fixed numbers alone meet the guarantee and the rows are not
        // asked for anything.
        if (k - f >= 1 && !DaKconM(t.righe, nn, k - f, m - f))
            guasto(c + ": non da' " + std::to_string(k - f) + " con " + std::to_string(m - f) +
                   " su " + std::to_string(nn));
    }

    std::vector<std::pair<std::vector<int>, int>> gruppi;
    if (!LeggiGruppi(t.gruppi, gruppi)) guasto("gruppi non validi");
    for (size_t g = 0; g < gruppi.size(); ++g) {
        const auto& [posizioni, dentro] = gruppi[g];
        const std::set<int> in(posizioni.begin(), posizioni.end());
        int scoperte = 0;
        for (int a : posizioni) {
            // The range is tested before `insieme` is called, since a position outside 1 to n
            // would index beyond the pair table; b has its own bound in the sum.
            if (a < 1 || a > n) {
                guasto("gruppo " + std::to_string(g + 1) + " fuori dalle posizioni");
                break;
            }
            for (int b : posizioni)
                scoperte += a < b && b <= n && insieme(a, b) == 0;
        }
        if (scoperte)
            guasto("gruppo " + std::to_string(g + 1) + ": " + std::to_string(scoperte) +
                   " coppie in nessuna riga");
        if (dentro >= 0) {
            // This n counts rows and hides the number of positions of the same name outside the
            // block.
            int n = 0;
            for (const auto& r : t.righe)
                n += std::all_of(r.begin(), r.end(), [&](int p) { return in.count(p) > 0; });
            if (n != dentro)
                guasto("gruppo " + std::to_string(g + 1) + ": " + std::to_string(n) +
                       " righe invece di " + std::to_string(dentro));
        }
    }

    if (t.irridondante) {
        // Marks the rows the table cannot do without; any row still unmarked at the end is
        // reported as removable.
        std::vector<bool> propria(R, false);
        if (!generale || (principale.k == 2 && principale.m == 2)) {
            for (int i = 0; i < R; ++i) {
                const auto& r = t.righe[i];
                // A pair count of 1 means that this row alone holds the pair, and one such pair is
                // enough.
                for (size_t a = 0; a < r.size() && !propria[i]; ++a)
                    for (size_t b = a + 1; b < r.size() && !propria[i]; ++b)
                        propria[i] = insieme(r[a], r[b]) == 1;
            }
        } else if (principale.k == 2 && principale.volte == 1) {
            // a row no other replaces: without it some m positions hold no pair of a row
            for (int i = 0; i < R; ++i) {
                Righe altre = t.righe;
                altre.erase(altre.begin() + i);
                // If the full table already breaks the guarantee, every row is marked here,
                // because the breaking set survives any removal; the fault then shows only in the
                // message from `controlla`.
                propria[i] = CriccaSenza(altre, n, principale.m);
            }
        } else if (n <= 64) {
            std::vector<int> sola;
            const auto v = RigheConK(t.righe, n, principale.k, principale.m, &sola);
            // A set met by just one row makes that row indispensable. The test for 1 also keeps
            // the -1 entries of `sola` from being used as an index.
            for (size_t q = 0; q < v.size(); ++q)
                if (v[q] == 1) propria[sola[q]] = true;
        }
        for (int i = 0; i < R; ++i)
            if (!propria[i]) guasto("la riga " + std::to_string(i + 1) + " si puo' togliere");
    }
    return guasti;
}

} // namespace numelio
