/*
 * Builds the tables of six, three and two positions per row, together with their codes and
 * demanded row counts, and groups them by output file name. Rows come from literal lists, from
 * algebra (cyclic shifts, doubled triples, finite fields) or from the seeded search behind
 * CercaTerne. Each builder fixes the row order and then packs the rows into a TabellaRidotta,
 * through Sei, through Tre or field by field. Builders share no changing state, but inside those
 * that search the seed grows with each call, so the order of calls decides the rows. Several
 * tables extend a smaller one, which must be finished and sorted first.
 */
#include "Costruzioni.h"

#include "RicercaCopertura.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace numelio::tavole {

namespace {

using Riga = std::vector<int>;
using Righe = std::vector<Riga>;

// Pads to two digits for the table codes, so 7 gives "07"; a number of three digits would come out
// whole, not cut.
std::string Due(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d", n);
    return s;
}

// Takes the row by value, so the caller's row stays as it was. Code that reads x[0] as the least
// position, or compares whole rows, relies on rows having passed through here.
Riga Ordinata(Riga r) {
    std::sort(r.begin(), r.end());
    return r;
}

// Orders the rows among themselves by their first differing position. It does not sort inside a
// row, so rows must already be ascending for the result to mean anything.
void Crescenti(Righe& righe) {
    std::sort(righe.begin(), righe.end());
}

bool TestoCorto6(int nn) {
    // the six-number pair tables of these sizes close a last field below 10 with its blank
    static const std::set<int> pieni = {42, 43, 44, 45, 47, 48, 49, 53, 54};
    return !pieni.count(nn);
}

// ---------------------------------------------------------------- six-number pair tables

TabellaRidotta Sei(int nn, Righe righe, const std::string& ordine, const std::string& origine) {
    // The row count is read here, before the rows are moved away below. It becomes the demanded
    // count, so a table built this way asks for exactly the rows it has.
    TabellaRidotta t = TabellaSeiCoppie(nn, static_cast<int>(righe.size()), origine);
    // Replaces the "crescente" set by TabellaSeiCoppie, since several of these tables keep a row
    // order of their own.
    t.ordine = ordine;
    t.righe = std::move(righe);
    return t;
}

// Row k is the base shifted by k, wrapping from nn back to 1. With nn 27, the base {1, 2, 3, 6,
// 14, 23} and k = 5, position 23 becomes (22 + 5) % 27 + 1 = 1 and the row is {1, 6, 7, 8, 11,
// 19}. Rows stay in shift order and repeats are kept; the 30-number table picks rows by their
// place in this order, so sorting here would break it.
Righe Ciclica(const Riga& base, int nn) {
    Righe r;
    for (int k = 0; k < nn; ++k) {
        Riga x;
        for (int p : base)
            x.push_back((p - 1 + k) % nn + 1);
        r.push_back(Ordinata(x));
    }
    return r;
}

// All distinct rows from adding 0, passo, 2 passo ... to the positions within 1..fine, cyclically.
Righe CiclicaCrescente(const Righe& basi, int fine, int passo) {
    // The set does two jobs: it returns the rows ascending and drops repeats. Repeats do occur:
    // {1, 13, 25, 37, 49, 61} with fine 60 comes back to itself after a shift of 12, so its 60
    // shifts leave 12 rows.
    std::set<Riga> tutte;
    for (const auto& b : basi)
        for (int s = 0; s < fine; s += passo) {
            // Positions above fine stay put through every shift, which is how 61, 62 and 66 act as
            // fixed points joined to a turning set.
            Riga x;
            for (int p : b)
                x.push_back(p <= fine ? (p - 1 + s) % fine + 1 : p);
            tutte.insert(Ordinata(x));
        }
    return Righe(tutte.begin(), tutte.end());
}

// Each point p of a triple stands for the two positions p and p + nn / 2, so {1, 2, 3} for 14
// numbers becomes {1, 2, 3, 8, 9, 10}. When the triples cover all pairs of the nn / 2 points, the
// sixes cover all pairs of the nn positions; the pair p, p + nn / 2 itself lies in any row that
// uses p. nn must be even and the triples must stay within 1..nn / 2.
Righe TerneRaddoppiate(int nn, const Righe& terne) {
    const int h = nn / 2;
    Righe r;
    for (const auto& t : terne)
        r.push_back(Ordinata({t[0], t[0] + h, t[1], t[1] + h, t[2], t[2] + h}));
    return r;
}

// Arithmetic of the field of q elements, elements numbered 0..q-1.
struct Campo {
    // Sizes 8 and 9 have arithmetic of their own, because modulo 8 or 9 some nonzero products
    // vanish (3 * 3 = 0 modulo 9) and division fails. Any other q falls to plain modulo
    // arithmetic, which is a field just for prime q, such as the 7 and 11 used here.
    int q;
    int Somma(int a, int b) const {
        if (q == 8) return a ^ b;
        // An element is 3 * high + low, and the two base-3 digits are added apart with no carry: 4
        // + 5 is (1,1) + (1,2) = (2,0), which is 6.
        if (q == 9) return ((a / 3 + b / 3) % 3) * 3 + (a % 3 + b % 3) % 3;
        return (a + b) % q;
    }
    int Opposto(int a) const {
        if (q == 8) return a;
        if (q == 9) return ((3 - a / 3) % 3) * 3 + (3 - a % 3) % 3;
        return (q - a) % q;
    }
    int Prodotto(int a, int b) const {
        if (q == 8) {
            int r = 0;
            // Multiplies as polynomials over two elements: bit i of b adds a shifted by i, with
            // xor as the sum. For 4 * 2 this gives 8, which the reduction below turns into 8 ^ 13
            // = 5.
            for (int i = 0; i < 3; ++i)
                if (b >> i & 1) r ^= a << i;
            // Goes from the highest bit down because clearing bit 4 can set bit 3 again: 4 * 4
            // gives 16, then 16 ^ 26 = 10, then 10 ^ 13 = 7. In the opposite order a result above
            // 7 could remain.
            for (int i = 4; i >= 3; --i)
                if (r >> i & 1) r ^= 0b1101 << (i - 3); // x^3 = x^2 + 1
            return r;
        }
        if (q == 9) {
            const int h1 = a / 3, l1 = a % 3, h2 = b / 3, l2 = b % 3;
            // alpha^2 = 2 alpha + 1
            const int h = (2 * h1 * h2 + h1 * l2 + h2 * l1) % 3;
            // The constant part gains h1 * h2 from the 1 in alpha^2 = 2 alpha + 1. For 3 * 3,
            // alpha times alpha, the parts are h = 2 and l = 1, so the result is 7.
            const int l = (h1 * h2 + l1 * l2) % 3;
            return h * 3 + l;
        }
        return a * b % q;
    }
};

// The q^2 transversal rows over six groups of q positions.
Righe Trasversali(int q, bool variante) {
    // Two positions from different groups meet in exactly one row, since their two values fix a
    // and b. That needs the multipliers of the groups to differ by something invertible: the
    // normal form uses the elements 0 to 4, so q must be at least 5, and the variant uses 0 to 5
    // modulo q, which holds for the 7 it is called with here. Two positions of the same group do
    // not meet in these rows, which is why ConGruppi adds more.
    const Campo f{q};
    Righe r;
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            Riga x;
            for (int k = 0; k < 6; ++k) {
                int v;
                if (variante)
                    v = (a + k * b) % q;
                else if (k == 0)
                    v = a;
                else
                    v = f.Somma(b, f.Opposto(f.Prodotto(k - 1, a)));
                // Group k owns positions k * q + 1 to k * q + q. With q = 7, a = 1, b = 2 and k =
                // 3 in the normal form, v = 2 - 2 * 1 = 0 and the position is 22.
                x.push_back(k * q + v + 1);
            }
            r.push_back(Ordinata(x));
        }
    return r;
}

// Rows added in every group: indexes 1..q stand for g1..gq, larger numbers for themselves.
Righe ConGruppi(int q, bool variante, const std::vector<Riga>& perGruppo) {
    // The transversal rows cover pairs across groups, so perGruppo has to cover the pairs inside
    // one group and those between a group and the extra positions. An index up to q moves with the
    // group and a larger one does not: with q = 7, {1, 2, 3, 4, 43, 44} becomes {15, 16, 17, 18,
    // 43, 44} in the third group.
    Righe r = Trasversali(q, variante);
    for (int g = 0; g < 6; ++g)
        for (const auto& m : perGruppo) {
            Riga x;
            for (int i : m)
                x.push_back(i <= q ? g * q + i : i);
            r.push_back(Ordinata(x));
        }
    return r;
}

std::vector<TabellaRidotta> SeiCoppie() {
    std::vector<TabellaRidotta> v;
    v.push_back(Sei(7, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 6, 7}}, "crescente",
                    "elenco"));
    v.push_back(
        Sei(10, {{1, 2, 3, 4, 5, 6}, {1, 2, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8}, {3, 4, 5, 6, 9, 10}},
            "crescente", "elenco"));
    v.push_back(Sei(11,
                    {{1, 2, 3, 4, 5, 6},
                     {1, 7, 8, 9, 10, 11},
                     {2, 3, 4, 7, 8, 9},
                     {2, 3, 4, 5, 10, 11},
                     {5, 6, 7, 8, 9, 10},
                     {1, 2, 3, 4, 6, 11}},
                    "propria", "elenco"));
    v.push_back(Sei(12,
                    {{1, 2, 3, 4, 5, 6},
                     {1, 7, 8, 9, 10, 11},
                     {2, 3, 4, 7, 8, 12},
                     {5, 6, 9, 10, 11, 12},
                     {2, 3, 4, 9, 10, 11},
                     {1, 5, 6, 7, 8, 12}},
                    "propria", "elenco"));
    v.push_back(
        Sei(14,
            TerneRaddoppiate(
                14, {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}}),
            "crescente", "regola"));
    v.push_back(Sei(18,
                    TerneRaddoppiate(18, {{2, 3, 4},
                                          {3, 5, 6},
                                          {1, 3, 9},
                                          {4, 5, 7},
                                          {1, 4, 8},
                                          {1, 6, 7},
                                          {2, 6, 8},
                                          {1, 2, 5},
                                          {3, 7, 8},
                                          {5, 8, 9},
                                          {2, 7, 9},
                                          {4, 6, 9}}),
                    "terne", "regola"));
    v.push_back(Sei(22,
                    TerneRaddoppiate(22, {{3, 4, 5},
                                          {2, 3, 6},
                                          {2, 5, 7},
                                          {4, 6, 7},
                                          {1, 3, 8},
                                          {5, 6, 8},
                                          {2, 4, 9},
                                          {1, 6, 9},
                                          {7, 8, 9},
                                          {1, 2, 10},
                                          {3, 7, 10},
                                          {4, 8, 10},
                                          {5, 9, 10},
                                          {1, 4, 11},
                                          {1, 5, 11},
                                          {1, 7, 11},
                                          {2, 8, 11},
                                          {3, 9, 11},
                                          {6, 10, 11}}),
                    "terne", "regola"));
    v.push_back(Sei(27, Ciclica({1, 2, 3, 6, 14, 23}, 27), "ciclica", "regola"));
    v.push_back(Sei(28, Ciclica({1, 2, 5, 16, 21, 23}, 28), "ciclica", "regola"));
    // The 15 differences inside this base and their complements modulo 31 give each of 1 to 30
    // once, so each pair of positions lies in exactly one of the 31 rows. Changing one number of
    // the base would lose pairs.
    const Righe t31 = Ciclica({2, 3, 5, 10, 14, 20}, 31);
    {
        Righe t30 = t31;
        // quali holds the row numbers, counted from 1, of the six shifts that contain 31, and con
        // the position that takes its place in each. Row 12 is {13, 14, 16, 21, 25, 31} and
        // becomes {13, 14, 16, 21, 25, 28}. Pairs among 1 to 30 are untouched, since 31 alone
        // leaves. Both lists depend on the base of t31 and on its unsorted shift order.
        const int quali[] = {12, 18, 22, 27, 29, 30}, con[] = {28, 5, 6, 27, 9, 5};
        for (int i = 0; i < 6; ++i) {
            auto& r = t30[quali[i] - 1];
            std::replace(r.begin(), r.end(), 31, con[i]);
            r = Ordinata(r);
        }
        v.push_back(Sei(30, t30, "come31", "regola"));
    }
    v.push_back(Sei(31, t31, "ciclica", "regola"));
    {
        // The 31 rows already cover pairs up to 31, so the added ones need to join 32 to each of 1
        // to 31. Six rows take 1 to 30 five at a time and the seventh brings in 31, its other
        // places filled with positions already met.
        Righe t32 = t31;
        for (Riga r : Righe{{1, 2, 3, 4, 5, 32},
                            {6, 7, 8, 9, 10, 32},
                            {11, 12, 13, 14, 15, 32},
                            {16, 17, 18, 19, 20, 32},
                            {21, 22, 23, 24, 25, 32},
                            {26, 27, 28, 29, 30, 32},
                            {7, 11, 26, 27, 31, 32}})
            t32.push_back(r);
        v.push_back(Sei(32, t32, "come31", "regola"));
    }
    {
        // The two rows per group cover all its pairs except that of its first two positions. The
        // two rows pushed next supply those, three groups each: {1, 2, 8, 9, 15, 16} serves groups
        // one to three. In all that is 49 + 12 + 2 = 63 rows.
        Righe r = ConGruppi(7, true, {{1, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}});
        r.push_back({1, 2, 8, 9, 15, 16});
        r.push_back({22, 23, 29, 30, 36, 37});
        Crescenti(r);
        v.push_back(Sei(42, r, "crescente", "regola"));
    }
    {
        Righe r =
            ConGruppi(7, false, {{1, 2, 3, 4, 43, 44}, {1, 2, 3, 5, 6, 7}, {4, 5, 6, 7, 43, 44}});
        Crescenti(r);
        v.push_back(Sei(44, r, "crescente", "regola"));
    }
    {
        Righe r =
            ConGruppi(8, false, {{1, 2, 3, 4, 5, 49}, {1, 2, 3, 6, 7, 8}, {4, 5, 6, 7, 8, 49}});
        Crescenti(r);
        v.push_back(Sei(49, r, "crescente", "regola"));
    }
    {
        Righe r = ConGruppi(9, false, {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}});
        Crescenti(r);
        v.push_back(Sei(54, r, "crescente", "regola"));
    }
    {
        Righe r = ConGruppi(
            9, false,
            {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 7, 55}, {1, 2, 3, 4, 8, 9}, {5, 6, 7, 8, 9, 55}});
        Crescenti(r);
        v.push_back(Sei(55, r, "crescente", "regola"));
    }
    v.push_back(Sei(57, CiclicaCrescente({{1, 2, 4, 8, 26, 46}, {1, 6, 17, 27, 35, 44}}, 57, 1),
                    "crescente", "regola"));
    v.push_back(
        Sei(61,
            CiclicaCrescente(
                {{1, 2, 4, 8, 34, 45}, {1, 6, 21, 31, 39, 52}, {1, 13, 25, 37, 49, 61}}, 60, 1),
            "crescente", "regola"));
    v.push_back(
        Sei(62,
            CiclicaCrescente(
                {{1, 2, 4, 9, 30, 52}, {1, 5, 19, 25, 38, 54}, {1, 16, 31, 46, 61, 62}}, 60, 1),
            "crescente", "regola"));
    // Eleven bases move in steps of 5 within 1..65, 13 shifts each, while 66 stays still. The
    // first base gives the rows {1, 2, 3, 4, 5, 66}, {6, 7, 8, 9, 10, 66} and so on, which are the
    // rows that hold 66.
    const Righe t66 = CiclicaCrescente({{1, 2, 3, 4, 5, 66},
                                        {1, 6, 25, 26, 40, 58},
                                        {1, 7, 28, 39, 45, 56},
                                        {1, 8, 27, 34, 50, 57},
                                        {1, 9, 22, 44, 51, 62},
                                        {1, 10, 30, 32, 42, 47},
                                        {1, 13, 18, 36, 54, 64},
                                        {1, 14, 23, 52, 60, 63},
                                        {2, 8, 15, 20, 28, 58},
                                        {2, 19, 22, 53, 59, 63},
                                        {4, 9, 30, 40, 54, 65}},
                                       65, 5);
    {
        // With 65 numbers there is no position 66, so in its 13 rows another position takes the
        // place. The block of five selects it: the row starting at 6 has index (6 - 1) / 5 = 1 and
        // becomes {6, 7, 8, 9, 10, 33}. Works on a copy, as t66 is still needed whole for its own
        // table.
        Righe r = t66;
        const int con[] = {7, 33, 63, 56, 52, 60, 2, 34, 36, 9, 49, 1, 11};
        for (auto& x : r)
            if (x[5] == 66 && x[4] - x[0] == 4 && (x[0] - 1) % 5 == 0) {
                x[5] = con[(x[0] - 1) / 5];
                x = Ordinata(x);
            }
        // The replacement changes the last numbers of rows that were in order, so the table is
        // sorted again before being marked ascending.
        Crescenti(r);
        v.push_back(Sei(65, r, "crescente", "regola"));
    }
    v.push_back(Sei(66, t66, "crescente", "regola"));
    {
        Righe r = ConGruppi(11, false,
                            {{1, 2, 3, 4, 5, 6},
                             {1, 5, 7, 10, 67, 69},
                             {1, 5, 8, 9, 11, 68},
                             {2, 3, 7, 9, 10, 11},
                             {2, 3, 8, 67, 68, 69},
                             {4, 6, 7, 8, 10, 68},
                             {4, 6, 9, 11, 67, 69}});
        Crescenti(r);
        v.push_back(Sei(69, r, "crescente", "regola"));
    }
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nn < b.nn; });
    return v;
}

// ---------------------------------------------------------------- three-number tables

TabellaRidotta Tre(const std::string& codice, int nn, Righe righe, const std::string& ordine,
                   const std::string& garanzia, const std::string& origine, bool corto) {
    TabellaRidotta t;
    t.codice = codice;
    t.modulo = "MTreTre";
    t.nn = nn;
    t.k = 3;
    t.righe = std::move(righe);
    // Counted from t.righe because the parameter has just been moved from. CopertureTerne later
    // overwrites this count with the one from its formula.
    t.richieste = static_cast<int>(t.righe.size());
    t.ordine = ordine;
    t.garanzia = garanzia;
    t.origine = origine;
    t.corto = corto;
    return t;
}

// Single covers for three fixed numbers: ceil(nn/3) rows, the positions in two rows shared by
// the first and the last row.
std::vector<TabellaRidotta> CopertureSingole() {
    const std::map<int, Righe> elenchi = {
        {4, {{1, 2, 4}, {2, 3, 4}}},
        {5, {{1, 3, 4}, {2, 4, 5}}},
        {6, {{4, 5, 6}, {1, 2, 3}}},
        {7, {{2, 3, 7}, {1, 4, 5}, {3, 6, 7}}},
        {22,
         {{6, 17, 18},
          {9, 11, 14},
          {3, 4, 22},
          {10, 13, 15},
          {2, 7, 21},
          {8, 12, 20},
          {1, 16, 19},
          {5, 6, 18}}},
    };
    std::vector<TabellaRidotta> v;
    for (int nn = 4; nn <= 22; ++nn) {
        Righe r;
        std::string origine = "elenco";
        if (elenchi.count(nn)) {
            r = elenchi.at(nn);
        } else {
            origine = "regola";
            // Rounds nn / 3 up. The first R - 1 rows run straight through the positions and the
            // last takes what is left, filled up with positions from row one: 9 ends with {7, 8,
            // 9}, 8 with {1, 7, 8} and 10 with {1, 2, 10}.
            const int R = (nn + 2) / 3;
            for (int i = 0; i < R - 1; ++i)
                r.push_back({3 * i + 1, 3 * i + 2, 3 * i + 3});
            if (3 * R == nn)
                r.push_back({nn - 2, nn - 1, nn});
            else if (3 * R - nn == 1)
                r.push_back({1, nn - 1, nn});
            else
                r.push_back({1, 2, nn});
        }
        auto t = Tre("O6N" + Due(nn) + "F3G44", nn, r, "propria", "copertura", origine, true);
        t.codici = {t.codice + "V01"};
        v.push_back(t);
    }
    return v;
}

// Reduced triple partitions: R rows splitting positions 1..3R, serving 3R to 3R + 2 numbers.
std::vector<TabellaRidotta> PartizioniTerne() {
    // Eleven rows that use each of 1 to 33 once. They close the tables of 11 rows and more, so an
    // edit here must keep them a partition, and it changes all those tables together.
    const Righe coda = {{1, 3, 4},    {5, 7, 8},    {9, 13, 14},  {2, 11, 12},
                        {15, 18, 30}, {31, 32, 33}, {19, 20, 21}, {22, 23, 24},
                        {6, 10, 16},  {25, 27, 29}, {17, 26, 28}};
    const std::map<int, Righe> elenchi = {
        {6, {{1, 2, 3}, {16, 17, 18}, {5, 6, 9}, {7, 8, 10}, {11, 12, 13}, {4, 14, 15}}},
        {7,
         {{1, 2, 3}, {19, 20, 21}, {6, 10, 17}, {7, 8, 9}, {4, 11, 18}, {13, 14, 15}, {5, 12, 16}}},
        {8,
         {{1, 2, 3},
          {15, 16, 17},
          {18, 21, 24},
          {20, 22, 23},
          {5, 10, 14},
          {8, 11, 12},
          {4, 7, 19},
          {6, 9, 13}}},
        {9,
         {{1, 2, 3},
          {6, 7, 8},
          {9, 12, 24},
          {25, 26, 27},
          {13, 14, 15},
          {16, 17, 18},
          {10, 20, 22},
          {19, 21, 23},
          {4, 5, 11}}},
        {10,
         {{1, 2, 3},
          {6, 10, 11},
          {5, 8, 9},
          {12, 15, 27},
          {28, 29, 30},
          {16, 17, 18},
          {19, 20, 21},
          {4, 7, 14},
          {22, 24, 26},
          {13, 23, 25}}},
    };
    std::vector<TabellaRidotta> v;
    for (int R = 2; R <= 30; ++R) {
        Righe r;
        std::string origine = "regola";
        if (R <= 5) {
            // The row of the highest positions stands second, ahead of the middle ones: R = 4
            // gives {1, 2, 3}, {10, 11, 12}, {4, 5, 6}, {7, 8, 9}.
            r.push_back({1, 2, 3});
            r.push_back({3 * R - 2, 3 * R - 1, 3 * R});
            for (int i = 2; i <= R - 1; ++i)
                r.push_back({3 * i - 2, 3 * i - 1, 3 * i});
        } else if (R <= 10) {
            r = elenchi.at(R);
            origine = "elenco";
        } else {
            // The closing rows move up past the R - 11 plain rows placed before them. For R = 12
            // the shift is 3, so {1, 2, 3} comes first and {1, 3, 4} of the closing list becomes
            // {4, 6, 7}.
            const int s = R == 11 ? 0 : 3 * (R - 11);
            for (int i = 1; i <= R - 11; ++i)
                r.push_back({3 * i - 2, 3 * i - 1, 3 * i});
            // With no plain rows in front, R = 11 swaps positions 2 and 4, which turns the first
            // row into {1, 2, 3} and {2, 11, 12} into {4, 11, 12}. A swap keeps the partition
            // intact but can upset the order inside a row, hence the sort before the row is
            // stored.
            for (auto x : coda) {
                if (R == 11)
                    for (auto& p : x)
                        p = p == 2 ? 4 : p == 4 ? 2 : p;
                for (auto& p : x)
                    p += s;
                r.push_back(Ordinata(x));
            }
        }
        auto t =
            Tre("R3N" + Due(3 * R) + "F0G13", 3 * R, r, "propria", "partizione", origine, false);
        // One table answers for several codes: three values of nn and up to four of f. For R = 2,
        // nn = 7 and f = 1 the code is R4N07F1G24V01. The bound on nn + f trims the list at the
        // top, so R = 30 keeps the single code with nn = 90 and f = 0.
        for (int nn = 3 * R; nn <= 3 * R + 2; ++nn)
            for (int f = 0; f <= 3 && nn + f <= 90; ++f)
                t.codici.push_back("R" + std::to_string(3 + f) + "N" + Due(nn) + "F" +
                                   std::to_string(f) + "G" + std::to_string(1 + f) +
                                   std::to_string(3 + f) + "V01");
        v.push_back(t);
    }
    return v;
}

// ---------------------------------------------------------------- searched triple coverings

int CoperturaCoppie(int v) { // least rows of three covering all pairs of v positions
    if (v == 2) return 1;
    // v - 1 + 1 over 2 is the integer form of ceil((v - 1) / 2), the rows each position needs to
    // meet the others two at a time. For v = 8 that is 4, and (8 * 4 + 2) / 3 = 11 rows. The
    // result is the row count the searches ask for, with one exception in DueDiTre.
    return (v * ((v - 1 + 1) / 2) + 2) / 3; // ceil(v/3 * ceil((v-1)/2))
}

// A pair covering by triples of the given points, by a seeded single-thread search, so that
// the same call gives the same rows on every run.
Righe CercaTerne(const std::vector<int>& punti, int righe, uint64_t seme, const Righe& fissate = {},
                 const Riga& minimo = {}, const Riga& massimo = {}) {
    RichiestaCopertura r;
    r.punti = punti;
    r.k = 3;
    r.blocchi = righe;
    r.fissati = fissate;
    r.minimo = minimo;
    r.massimo = massimo;
    r.irridondante = true;
    // With more threads the rows could depend on which one finished first, and the tables would
    // change from run to run.
    r.thread = 1;
    r.secondi = 600;
    r.seme = seme;
    auto e = CercaCopertura(r);
    // A failed search is reported on stderr and whatever rows it returned still go to the caller,
    // so that line is the sign to look for after a run.
    if (!e.trovato) std::fprintf(stderr, "copertura di %zu punti non trovata\n", punti.size());
    return e.blocchi;
}

std::vector<int> Da1(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

// Gives four codes for f from 0 to 3, where the three numbers around it grow along with f. For nn
// 16, "O", 2 and 2 they start with O3N16F0G22V01 and O4N16F1G33V01.
std::vector<std::string> CodiciTre(int nn, const char* g0, int k0, int m0) {
    std::vector<std::string> v;
    for (int f = 0; f <= 3; ++f)
        v.push_back(std::string(g0) + std::to_string(3 + f) + "N" + Due(nn) + "F" +
                    std::to_string(f) + "G" + std::to_string(k0 + f) + std::to_string(m0 + f) +
                    "V01");
    return v;
}

// Orders of the pair-covering tables.
bool TestoPrima(int a, int b) { // decimal text, 1 above all
    // Comparing as text puts 10 before 2. Two ones compare as equal, which std::sort needs: an
    // element must not come before itself.
    if (a == 1 || b == 1) return b == 1 && a != 1;
    return std::to_string(a) < std::to_string(b);
}
void OrdinaUnoUltimo(Righe& r, int nn, bool comeTesto) {
    // Builds a key for comparison and leaves the row itself alone. Both modes make 1 the greatest
    // position. For nn = 23, {1, 5, 9} is compared as 5, 9, 1 in text mode and as 5, 9, 24
    // otherwise. Against {5, 12, 20} it comes second as text, because "12" sorts before "9", and
    // first as numbers. The test on k[0] relies on rows being ascending.
    auto chiave = [&](const Riga& x) {
        Riga k = x;
        if (comeTesto) {
            if (k[0] == 1) k.erase(k.begin()), k.push_back(1);
        } else {
            for (auto& p : k)
                p = p == 1 ? nn + 1 : p;
            std::sort(k.begin(), k.end());
        }
        return k;
    };
    std::sort(r.begin(), r.end(), [&](const Riga& a, const Riga& b) {
        const Riga ka = chiave(a), kb = chiave(b);
        if (!comeTesto) return ka < kb;
        for (size_t i = 0; i < ka.size(); ++i)
            if (ka[i] != kb[i]) return TestoPrima(ka[i], kb[i]);
        return false;
    });
}

// Turns a pair covering of nn - 1 positions into one of nn, by rows that let nn meet the others
// two at a time. nn must be even: then nn - 1 is left without a partner and centro fills its row.
// For nn = 4 and centro 1 the additions are {1, 2, 4} and {1, 3, 4}. centro must be below nn - 1
// to keep that row ascending and free of repeats.
Righe Aggiunta(Righe s, int nn, int centro) {
    for (int j = 1; j <= (nn - 2) / 2; ++j)
        s.push_back({2 * j - 1, 2 * j, nn});
    s.push_back({centro, nn - 1, nn});
    return s;
}

// Numbers the points of a 9 or 27 point space by their base-3 digits, so that rows are lines. Each
// entry of perUno is a line through 1 whose first two points give a direction, and all its
// parallels are written before the next entry. {1, 4, 7} thus yields {1, 4, 7}, {2, 5, 8}, {3, 6,
// 9}. Two entries with the same direction would repeat a whole class and leave pairs uncovered.
Righe Affine(int dimensione, const Righe& perUno) {
    const int n = dimensione == 2 ? 9 : 27;
    auto vettore = [&](int p) {
        Riga v;
        int x = p - 1;
        for (int d = 0; d < dimensione; ++d)
            v.insert(v.begin(), x % 3), x /= 3;
        return v;
    };
    auto punto = [&](const Riga& v) {
        int p = 0;
        for (int d : v)
            p = p * 3 + d;
        return p + 1;
    };
    Righe r;
    for (const auto& linea : perUno) {
        const Riga a = vettore(linea[0]), b = vettore(linea[1]);
        Riga dir;
        for (int d = 0; d < dimensione; ++d)
            dir.push_back((b[d] - a[d] + 3) % 3);
        // Each line is reached from all three of its points; sorted and put in a set it stays
        // once, leaving n / 3 rows per direction.
        std::set<Riga> gruppo;
        for (int p = 1; p <= n; ++p) {
            Riga x = vettore(p), y = x, z = x;
            for (int d = 0; d < dimensione; ++d)
                y[d] = (x[d] + dir[d]) % 3, z[d] = (x[d] + 2 * dir[d]) % 3;
            gruppo.insert(Ordinata({p, punto(y), punto(z)}));
        }
        for (const auto& l : gruppo)
            r.push_back(l);
    }
    return r;
}

std::vector<TabellaRidotta> CopertureTerne() {
    std::map<int, Righe> tab;
    std::map<int, std::string> origine;
    for (int nn : {7, 15, 31}) {
        Righe r;
        // For nn one less than a power of two, a, b and a ^ b form rows in which each pair of
        // positions appears exactly once. Requiring a ^ b to be above b keeps one of the
        // orderings: 1, 2 gives {1, 2, 3}, while 1, 3 gives 2 and is skipped.
        for (int a = 1; a <= nn; ++a)
            for (int b = a + 1; b <= nn; ++b)
                if ((a ^ b) > b && (a ^ b) <= nn) r.push_back({a, b, a ^ b});
        // Ordering by first and last position differs from the plain order in the final two rows,
        // where {3, 5, 6} comes before {3, 4, 7}.
        if (nn == 7)
            std::stable_sort(r.begin(), r.end(), [](const Riga& x, const Riga& y) {
                return std::make_pair(x[0], x[2]) < std::make_pair(y[0], y[2]);
            });
        else
            Crescenti(r);
        tab[nn] = r;
        origine[nn] = "regola";
    }
    // The six cyclic shifts of {1, 2, 4} modulo 6. Its differences are 1, 2 and 3, which are all
    // the distances possible among six positions, so all pairs are covered.
    for (int k = 1; k <= 6; ++k)
        tab[6].push_back(Ordinata({(1 + k - 1) % 6 + 1, (2 + k - 1) % 6 + 1, (4 + k - 1) % 6 + 1}));
    origine[6] = "regola";
    tab[4] = Aggiunta({{1, 2, 3}}, 4, 1);
    tab[5] = {{1, 2, 3}, {1, 4, 5}, {2, 3, 4}, {2, 3, 5}};
    origine[4] = "regola";
    origine[5] = "elenco";
    const Righe affine9 = Affine(2, {{1, 4, 7}, {1, 6, 8}, {1, 5, 9}, {1, 2, 3}});
    tab[10] = Aggiunta(affine9, 10, 4);
    tab[27] = Affine(3, {{1, 6, 8},
                         {1, 10, 19},
                         {1, 16, 22},
                         {1, 5, 9},
                         {1, 14, 27},
                         {1, 11, 21},
                         {1, 12, 20},
                         {1, 2, 3},
                         {1, 17, 24},
                         {1, 15, 26},
                         {1, 18, 23},
                         {1, 13, 25},
                         {1, 4, 7}});
    origine[10] = origine[27] = "regola";
    // Each search takes the next seed, from here down to the tables for 14 and 26. Adding,
    // removing or moving a size therefore changes the rows of the sizes searched after it, even
    // though their own code is untouched.
    uint64_t seme = 11;
    auto libera = [&](int nn) {
        origine[nn] = "ricerca";
        return CercaTerne(Da1(nn), CoperturaCoppie(nn), seme++);
    };
    for (int nn : {8, 9, 11, 12, 13, 17, 18}) {
        tab[nn] = libera(nn);
        Crescenti(tab[nn]);
    }
    for (int nn : {19, 21}) {
        tab[nn] = libera(nn);
        OrdinaUnoUltimo(tab[nn], nn, true);
    }
    for (int nn : {23, 24, 25, 29}) {
        tab[nn] = libera(nn);
        OrdinaUnoUltimo(tab[nn], nn, false);
    }
    tab[30] = libera(30);
    std::sort(tab[30].rbegin(), tab[30].rend());
    for (int nn = 33; nn <= 42; ++nn) {
        tab[nn] = libera(nn);
        Crescenti(tab[nn]);
    }
    {
        // Covers 13 positions, then sets the rows with 1 ascending ahead of the others descending.
        // The sorts come before Aggiunta because its seven rows with 14 must remain at the end.
        Righe s = CercaTerne(Da1(13), 26, seme++), con1, senza;
        for (const auto& r : s)
            (r[0] == 1 ? con1 : senza).push_back(r);
        Crescenti(con1);
        std::sort(senza.rbegin(), senza.rend());
        con1.insert(con1.end(), senza.begin(), senza.end());
        tab[14] = Aggiunta(con1, 14, 1);
        origine[14] = "ricerca";
    }
    {
        Righe s = CercaTerne(Da1(25), 100, seme++);
        // Compares by greatest position first, then the middle one, then the least, so the two
        // ends of the list hold rows of low and of high positions for the interleaving below.
        std::sort(s.begin(), s.end(), [](const Riga& a, const Riga& b) {
            return std::make_tuple(a[2], a[1], a[0]) < std::make_tuple(b[2], b[1], b[0]);
        });
        Righe alterna;
        int i = 0, j = static_cast<int>(s.size()) - 1;
        // Takes rows in turn from the front and the back, and after a back row goes on taking from
        // the back as long as the next one there starts with 1. i and j close in on each other, so
        // each row is used once, and the break stops a last single row from being taken twice.
        while (i <= j) {
            alterna.push_back(s[i++]);
            if (i > j) break;
            alterna.push_back(s[j--]);
            while (i <= j && s[j][0] == 1)
                alterna.push_back(s[j--]);
        }
        tab[26] = Aggiunta(alterna, 26, 14);
        origine[26] = "ricerca";
    }
    // These take their base tables as they now stand, rows and order, so they must follow the
    // searches and the sorts of 15, 19, 21, 27 and 31.
    tab[16] = Aggiunta(tab[15], 16, 1);
    tab[20] = Aggiunta(tab[19], 20, 12);
    tab[22] = Aggiunta(tab[21], 22, 4);
    tab[28] = Aggiunta(tab[27], 28, 24);
    tab[32] = Aggiunta(tab[31], 32, 1);
    origine[16] = origine[28] = origine[32] = "regola";
    origine[20] = origine[22] = "ricerca";
    std::vector<TabellaRidotta> v;
    for (auto& [nn, righe] : tab) {
        std::string ordine = "propria";
        if (nn == 15 || nn == 31 || nn >= 33) ordine = "crescente";
        if (nn == 30) ordine = "decrescente";
        auto t = Tre("O3N" + Due(nn) + "F0G22", nn, righe, ordine, "coppie", origine[nn], true);
        // Replaces the count of rows present with the formula's count, which is the figure the
        // table is measured against.
        t.richieste = CoperturaCoppie(nn);
        t.codici = CodiciTre(nn, "O", 2, 2);
        v.push_back(t);
    }
    return v;
}

// Two-of-three tables: two pair coverings on two groups of positions.
std::vector<TabellaRidotta> DueDiTre() {
    std::map<int, Righe> tab;
    std::map<int, std::string> origine;
    std::map<int, std::pair<std::vector<int>, std::vector<int>>> gruppi;
    tab[5] = {{1, 2, 3}, {1, 4, 5}};
    tab[6] = {{1, 2, 3}, {4, 5, 6}};
    tab[7] = {{4, 5, 7}, {3, 4, 5}, {1, 2, 6}, {3, 6, 7}};
    tab[8] = {{3, 4, 5}, {1, 2, 8}, {5, 6, 7}, {3, 4, 6}, {3, 4, 7}};
    tab[14] = {{2, 6, 14}, {3, 6, 11}, {1, 5, 8},   {3, 4, 14},  {4, 6, 13},
               {1, 7, 12}, {7, 8, 9},  {1, 9, 10},  {5, 7, 10},  {2, 4, 11},
               {2, 3, 13}, {5, 9, 12}, {8, 10, 12}, {11, 13, 14}};
    for (int nn : {5, 6, 7, 8, 14})
        origine[nn] = "elenco";
    uint64_t seme = 101;
    for (int nn = 9; nn <= 36; ++nn) {
        if (nn == 14 || nn == 19 || nn == 21 || nn == 31) continue;
        // Splits as evenly as possible, except that a multiple of 4 would give two even groups,
        // which cost more rows. For 12 the split into 7 and 5 takes 7 + 4 = 11 rows, where 6 and 6
        // would take 12. The sizes skipped above use up no seeds.
        int a = (nn + 1) / 2;
        if (nn % 4 == 0) a = nn / 2 + 1;
        std::vector<int> g1 = Da1(a), g2;
        for (int p = a + 1; p <= nn; ++p)
            g2.push_back(p);
        // Asks for 37 rows in the first group when nn is 29, where the formula gives 35 for its 15
        // positions.
        Righe r1 = CercaTerne(g1, nn == 29 ? 37 : CoperturaCoppie(a), seme++);
        Righe r2 = CercaTerne(g2, CoperturaCoppie(nn - a), seme++);
        Crescenti(r1);
        Crescenti(r2);
        r1.insert(r1.end(), r2.begin(), r2.end());
        tab[nn] = r1;
        gruppi[nn] = {g1, g2};
        origine[nn] = "ricerca";
    }
    // extension by one position: the new position joins the second group
    auto aggiunte = [&](int nn) {
        // Reads the groups saved for nn - 1, so that size must have gone through the search loop.
        // The second group has an odd number of positions in the cases used; its last one has no
        // partner, and position 1 completes that row. For 19 the second group is 10 to 18, giving
        // {10, 11, 19} up to {16, 17, 19} and then {1, 18, 19}.
        const auto& g = gruppi[nn - 1].second;
        Righe r;
        for (size_t i = 0; i + 1 < g.size(); i += 2)
            r.push_back({g[i], g[i + 1], nn});
        r.push_back(Ordinata({gruppi[nn - 1].first[0], g.back(), nn}));
        return r;
    };
    for (int nn : {19, 31}) {
        tab[nn] = tab[nn - 1];
        for (const auto& x : aggiunte(nn))
            tab[nn].push_back(x);
        origine[nn] = "ricerca";
    }
    {
        const Righe& p = tab[20];
        const Righe ag = aggiunte(21); // four pair rows then the mixed row
        // Keeps all the rows of the 20-number table but moves its thirteenth behind the others,
        // with the first added row in its place. The remaining additions follow, the mixed row
        // ag[4] between the pair rows. The fixed indexes hold because the second group of 20 has
        // nine positions and so yields five additions.
        Righe r(p.begin(), p.begin() + 12);
        r.push_back(ag[0]);
        r.insert(r.end(), p.begin() + 13, p.end());
        r.push_back(p[12]);
        r.push_back(ag[1]);
        r.push_back(ag[4]);
        r.push_back(ag[2]);
        r.push_back(ag[3]);
        tab[21] = r;
        origine[21] = "ricerca";
    }
    Crescenti(tab[36]);
    std::vector<TabellaRidotta> v;
    for (auto& [nn, righe] : tab) {
        auto t = Tre("R3N" + Due(nn) + "F0G23", nn, righe, nn == 36 ? "crescente" : "propria",
                     "duedi3", origine[nn], true);
        t.codici = CodiciTre(nn, "R", 2, 3);
        v.push_back(t);
    }
    return v;
}

// Triple tables for 37 to 60 numbers: two classes of positions, each covered on its own, the
// first and last rows fixed, and in the tables for 51 and 55 numbers one row across.
std::vector<TabellaRidotta> TerneInClassi() {
    struct Voce {
        int nn;
        std::vector<int> classe; // the class of position 1
        // prima and ultima lie wholly inside one class, while incrocio has positions in both; an
        // empty incrocio means there is none.
        Riga prima, ultima, incrocio;
    };
    const Voce voci[] = {
        {37,
         {1, 4, 5, 10, 12, 13, 14, 15, 19, 22, 23, 27, 28, 29, 30, 33, 34, 35, 36},
         {1, 4, 22},
         {29, 30, 36},
         {}},
        {38,
         {1, 4, 6, 7, 8, 10, 12, 14, 15, 17, 19, 22, 24, 25, 26, 28, 30, 33, 37},
         {1, 4, 37},
         {32, 36, 38},
         {}},
        {39,
         {1, 4, 5, 7, 8, 9, 13, 14, 16, 18, 20, 22, 23, 24, 28, 32, 34, 38, 39},
         {1, 4, 28},
         {30, 33, 37},
         {}},
        {40,
         {1, 2, 8, 9, 10, 11, 18, 19, 22, 24, 25, 27, 30, 31, 33, 34, 35, 37, 39},
         {1, 2, 24},
         {33, 34, 39},
         {}},
        {41,
         {1, 3, 7, 9, 11, 13, 14, 16, 19, 22, 24, 25, 27, 28, 29, 30, 31, 34, 36, 37, 40},
         {1, 3, 34},
         {32, 38, 39},
         {}},
        {42,
         {1, 3, 5, 7, 12, 13, 20, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 35, 36, 41, 42},
         {1, 3, 36},
         {33, 35, 42},
         {}},
        {43,
         {1, 4, 8, 10, 12, 14, 15, 17, 21, 23, 25, 27, 28, 32, 33, 34, 36, 39, 40, 42, 43},
         {1, 4, 27},
         {36, 40, 42},
         {}},
        {44,
         {1, 2, 4, 6, 7, 9, 10, 15, 17, 19, 21, 23, 28, 31, 34, 35, 36, 37, 39, 40, 42},
         {1, 2, 42},
         {39, 40, 42},
         {}},
        {45,
         {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 16, 18, 22, 24, 27, 30, 31, 33, 40, 43, 44, 45},
         {1, 2, 43},
         {38, 41, 42},
         {}},
        {46,
         {1, 2, 3, 6, 7, 12, 16, 18, 19, 20, 22, 24, 25, 27, 31, 33, 36, 38, 39, 42, 43},
         {1, 2, 7},
         {36, 39, 43},
         {}},
        {47,
         {1,  2,  3,  6,  10, 16, 18, 19, 20, 22, 23, 24, 25,
          27, 30, 31, 34, 35, 36, 39, 40, 42, 43, 44, 46},
         {1, 2, 42},
         {40, 42, 43},
         {}},
        {48,
         {1, 3, 4, 5, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 22, 23, 26, 30, 32, 34, 37, 45, 47},
         {1, 3, 30},
         {43, 44, 48},
         {}},
        {49,
         {1,  3,  4,  6,  7,  8,  9,  12, 16, 19, 21, 23, 26,
          30, 31, 32, 33, 34, 36, 38, 39, 43, 45, 46, 49},
         {1, 3, 9},
         {43, 45, 49},
         {}},
        {50,
         {1,  2,  3,  7,  9,  10, 14, 15, 17, 21, 22, 24, 25,
          28, 31, 32, 33, 35, 39, 40, 41, 44, 45, 49, 50},
         {1, 2, 32},
         {40, 45, 49},
         {}},
        {51,
         {1,  2,  3,  5,  6,  7,  8,  9,  10, 12, 13, 15, 18,
          19, 21, 22, 24, 25, 28, 32, 37, 38, 45, 47, 49, 51},
         {1, 2, 18},
         {43, 44, 48},
         {3, 36, 45}},
        {52,
         {1,  2,  5,  6,  8,  9,  13, 15, 16, 17, 18, 23, 24,
          26, 28, 31, 33, 34, 35, 39, 42, 44, 50, 51, 52},
         {1, 2, 5},
         {47, 48, 49},
         {}},
        {53,
         {1,  2,  3,  5,  7,  11, 15, 16, 18, 21, 23, 27, 31, 33,
          34, 36, 37, 38, 39, 41, 45, 47, 48, 49, 50, 52, 53},
         {1, 2, 5},
         {48, 50, 53},
         {}},
        {54,
         {1,  2,  6,  7,  8,  11, 12, 15, 18, 20, 21, 23, 24, 26,
          29, 35, 38, 39, 41, 42, 43, 45, 46, 47, 51, 52, 53},
         {1, 2, 39},
         {46, 51, 52},
         {}},
        {55,
         {1,  2,  5,  7,  11, 15, 16, 18, 21, 22, 24, 25, 26, 29,
          31, 32, 36, 40, 41, 47, 48, 49, 50, 51, 52, 53, 54, 55},
         {1, 2, 51},
         {50, 53, 54},
         {15, 21, 46}},
        {56,
         {1,  2,  9,  10, 14, 16, 18, 21, 23, 24, 25, 27, 29, 30,
          31, 35, 37, 38, 40, 43, 44, 45, 46, 47, 52, 53, 56},
         {1, 2, 25},
         {46, 47, 56},
         {}},
        {57,
         {1,  2,  4,  11, 12, 14, 15, 16, 19, 21, 22, 23, 24, 27,
          28, 29, 30, 31, 32, 34, 37, 38, 49, 52, 53, 54, 55, 57},
         {1, 2, 54},
         {45, 48, 50},
         {}},
        {58,
         {1,  2,  4,  11, 12, 14, 15, 16, 19, 21, 22, 23, 24, 27, 28,
          29, 30, 31, 32, 34, 37, 38, 49, 52, 53, 54, 55, 57, 58},
         {1, 2, 54},
         {49, 54, 58},
         {}},
        {59,
         {1,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15, 16, 18, 19, 21,
          22, 28, 30, 31, 32, 33, 38, 39, 41, 44, 47, 50, 52, 55, 57},
         {1, 3, 39},
         {53, 54, 56},
         {}},
        {60,
         {1,  2,  3,  6,  9,  10, 11, 13, 14, 15, 19, 20, 21, 22, 23, 25,
          28, 33, 35, 36, 40, 42, 45, 47, 48, 50, 54, 55, 56, 57, 59},
         {1, 2, 35},
         {51, 52, 60},
         {}},
    };
    std::vector<TabellaRidotta> v;
    // Two seeds go to each entry, 501 and 502 to the first, so inserting an entry shifts the
    // seeds, and with them the rows, of those after it.
    uint64_t seme = 501;
    for (const auto& x : voci) {
        const std::set<int> a(x.classe.begin(), x.classe.end());
        std::vector<int> b;
        for (int p = 1; p <= x.nn; ++p)
            if (!a.count(p)) b.push_back(p);
        Righe righe;
        for (int quale = 0; quale < 2; ++quale) {
            const std::vector<int>& punti = quale == 0 ? x.classe : b;
            Righe fissate;
            // Looking at the first position is enough to tell which class a fixed row belongs to,
            // since these rows do not cross classes. prima contains 1 and goes with the first
            // class; ultima may go with either, as {29, 30, 36} does with the first for 37 and
            // {32, 36, 38} with the second for 38.
            auto dentro = [&](const Riga& r) {
                return !r.empty() && std::set<int>(punti.begin(), punti.end()).count(r[0]);
            };
            if (dentro(x.prima)) fissate.push_back(x.prima);
            if (dentro(x.ultima)) fissate.push_back(x.ultima);
            if (quale == 0 && !x.incrocio.empty()) fissate.push_back(x.incrocio);
            // The demanded count includes the fixed rows. Both searches receive prima and ultima
            // as the last two arguments, even where the row itself belongs to the other class.
            const Righe r = CercaTerne(punti, CoperturaCoppie(static_cast<int>(punti.size())),
                                       seme++, fissate, x.prima, x.ultima);
            righe.insert(righe.end(), r.begin(), r.end());
        }
        Crescenti(righe);
        auto t =
            Tre("R3N" + Due(x.nn) + "F0G23", x.nn, righe, "crescente", "duedi3", "ricerca", true);
        t.codici = CodiciTre(x.nn, "R", 2, 3);
        v.push_back(t);
    }
    return v;
}

// ---------------------------------------------------------------- two-number tables

// Pair tables: r rows pairing off positions 1..2r, serving 2r and 2r + 1 numbers.
std::vector<TabellaRidotta> TabelleCoppie() {
    // rows 1 to 3 and the last row of the tables of 13 rows and more; the rows between pair the
    // positions left, in ascending order
    const std::map<int, Righe> segni = {
        {13, {{1, 2}, {25, 26}, {16, 22}, {5, 19}}},  {14, {{1, 2}, {27, 28}, {18, 20}, {8, 26}}},
        {15, {{1, 2}, {29, 30}, {19, 28}, {17, 18}}}, {16, {{1, 2}, {31, 32}, {21, 26}, {6, 29}}},
        {17, {{1, 2}, {33, 34}, {23, 24}, {17, 27}}}, {18, {{1, 2}, {35, 36}, {24, 33}, {19, 29}}},
        {19, {{1, 2}, {37, 38}, {26, 31}, {25, 29}}}, {20, {{1, 2}, {39, 40}, {28, 29}, {37, 38}}},
        {21, {{1, 2}, {41, 42}, {29, 39}, {38, 40}}}, {22, {{1, 2}, {43, 44}, {31, 37}, {15, 42}}},
        {23, {{1, 2}, {45, 46}, {33, 35}, {4, 42}}},  {24, {{1, 2}, {47, 48}, {34, 46}, {7, 40}}},
        {25, {{1, 2}, {49, 50}, {36, 44}, {35, 48}}}, {26, {{1, 2}, {51, 52}, {38, 42}, {5, 46}}},
        {27, {{1, 2}, {53, 54}, {39, 52}, {13, 50}}}, {28, {{1, 2}, {55, 56}, {41, 52}, {45, 48}}},
        {29, {{1, 2}, {57, 58}, {43, 50}, {4, 44}}},  {30, {{1, 2}, {59, 60}, {45, 48}, {33, 53}}},
        {31, {{1, 2}, {61, 62}, {46, 60}, {15, 59}}}, {32, {{1, 2}, {57, 58}, {47, 56}, {59, 60}}},
        {33, {{1, 2}, {47, 48}, {43, 46}, {33, 37}}}, {34, {{1, 2}, {42, 43}, {39, 41}, {7, 65}}},
        {35, {{1, 2}, {39, 40}, {37, 38}, {4, 28}}},  {36, {{1, 2}, {37, 38}, {35, 36}, {4, 20}}},
        {37, {{1, 2}, {35, 36}, {33, 34}, {23, 68}}}, {38, {{1, 2}, {33, 34}, {31, 32}, {57, 69}}},
        {39, {{1, 2}, {31, 32}, {29, 30}, {41, 68}}}, {40, {{1, 2}, {30, 31}, {28, 29}, {15, 18}}},
        {41, {{1, 2}, {29, 30}, {27, 28}, {4, 13}}},  {42, {{1, 2}, {28, 29}, {26, 27}, {7, 66}}},
        {43, {{1, 2}, {3, 4}, {26, 27}, {69, 83}}},   {44, {{1, 2}, {26, 27}, {24, 25}, {72, 82}}},
        {45, {{1, 2}, {25, 26}, {23, 24}, {12, 31}}},
    };
    std::vector<TabellaRidotta> v;
    for (int r = 2; r <= 45; ++r) {
        Righe righe;
        std::string origine = "regola";
        if (r == 2) {
            righe = {{1, 2}, {3, 4}};
            origine = "elenco";
        } else if (r <= 12) {
            // Sets r - 1 rows by pattern and leaves exactly two positions free, which form the
            // last row. For r = 6 the rows are {1, 3}, {4, 6}, {2, 7}, {5, 9}, {8, 11}, and 10 and
            // 12 remain. A change to the pattern must keep its rows disjoint, or the last row
            // would not be a pair.
            righe.push_back({1, 3});
            righe.push_back({4, 6});
            if (r >= 4) righe.push_back({2, 7});
            if (r >= 5) righe.push_back({5, 9});
            for (int k = 5; k <= r - 1; ++k)
                righe.push_back({2 * k - 2, 2 * k + 1});
            std::vector<bool> preso(2 * r + 1, false);
            for (const auto& x : righe)
                preso[x[0]] = preso[x[1]] = true;
            Riga ultima;
            for (int p = 1; p <= 2 * r; ++p)
                if (!preso[p]) ultima.push_back(p);
            righe.push_back(ultima);
        } else {
            origine = "libera";
            const Righe& s = segni.at(r);
            righe = {s[0], s[1], s[2]};
            std::vector<bool> preso(2 * r + 1, false);
            // All four listed rows are marked as taken, including the last, which is written after
            // the others. For r = 13 the positions left start 3, 4, 6, 7, 8, 9 and give {3, 4},
            // {6, 7}, {8, 9}. The 2r - 8 left over make r - 4 rows, so the table has r in all, as
            // long as the four rows share no position.
            for (const auto& x : s)
                preso[x[0]] = preso[x[1]] = true;
            Riga resto;
            for (int p = 1; p <= 2 * r; ++p)
                if (!preso[p]) resto.push_back(p);
            for (size_t i = 0; i + 1 < resto.size(); i += 2)
                righe.push_back({resto[i], resto[i + 1]});
            righe.push_back(s[3]);
        }
        TabellaRidotta t;
        t.codice = "R2N" + Due(2 * r) + "F0G12";
        t.modulo = "MDueDue";
        t.nn = 2 * r;
        t.k = 2;
        t.righe = righe;
        t.richieste = r;
        t.ordine = r == 2 ? "crescente" : "propria";
        t.garanzia = "accoppiamento";
        t.origine = origine;
        t.corto = false;
        // Covers 2r and 2r + 1 numbers with up to five values of f each. For r = 3, nn = 7 and f =
        // 2 the code is R4N07F2G34V01; for r = 45 the bound of 90 leaves a single code.
        for (int nn = 2 * r; nn <= 2 * r + 1; ++nn)
            for (int f = 0; f <= 4 && nn + f <= 90; ++f)
                t.codici.push_back("R" + std::to_string(2 + f) + "N" + Due(nn) + "F" +
                                   std::to_string(f) + "G" + std::to_string(1 + f) +
                                   std::to_string(2 + f) + "V01");
        v.push_back(t);
    }
    return v;
}

} // namespace

// Gives code outside the unnamed namespace access to the rows; the conditions on q are those of
// Trasversali.
std::vector<std::vector<int>> RigheTrasversali(int q, bool variante) {
    return Trasversali(q, variante);
}

// Fills in everything except the rows, which the caller sets along with the order if it is not
// ascending. Sei uses it that way, so a change to the code or the flags here reaches all the
// tables of SeiCoppie.
TabellaRidotta TabellaSeiCoppie(int nn, int richieste, const std::string& origine) {
    TabellaRidotta t;
    t.codice = "O6N" + Due(nn) + "F0G22";
    t.modulo = "MSeiSei";
    t.codici = {t.codice + "V01"};
    t.nn = nn;
    t.k = 6;
    t.richieste = richieste;
    t.ordine = "crescente";
    t.garanzia = "coppie";
    t.irridondante = true;
    t.corto = TestoCorto6(nn);
    t.origine = origine;
    return t;
}

TabellaRidotta TabellaCinqueCoppie(int nn, int richieste, const std::string& origine) {
    TabellaRidotta t;
    t.codice = "O5N" + Due(nn) + "F0G22";
    t.modulo = "MCinqueCinque";
    // The same rows serve two codes, one of five and one of six numbers: for nn 20 they are
    // O5N20F0G22V01 and O6N20F1G33V01.
    t.codici = {t.codice + "V01", "O6N" + Due(nn) + "F1G33V01"};
    t.nn = nn;
    t.k = 5;
    t.richieste = richieste;
    t.ordine = "crescente";
    t.garanzia = "coppie";
    t.corto = true;
    t.origine = origine;
    return t;
}

std::vector<std::pair<std::string, std::vector<TabellaRidotta>>> TabelleDaRegola() {
    // Calling this builds all the tables at once. The last two entries run searches, each allowed
    // up to 600 seconds, so the call can be slow; their fixed seeds are what lets them stand
    // beside the tables made by rule.
    return {{"sei-coppie.txt", SeiCoppie()},
            {"sei-coppie-oltre70.txt", SeiCoppieOltre70()},
            {"tre-coperture.txt", CopertureSingole()},
            {"tre-partizioni.txt", PartizioniTerne()},
            {"due-coppie.txt", TabelleCoppie()},
            {"tre-coppie.txt", CopertureTerne()},
            {"tre-duedi3.txt", DueDiTre()}};
}

std::vector<std::pair<std::string, std::vector<TabellaRidotta>>> TabelleCercate() {
    return {{"tre-classi.txt", TerneInClassi()}};
}

} // namespace numelio::tavole
