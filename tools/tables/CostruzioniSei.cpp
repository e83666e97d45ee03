/*
 * Builds the six-number tables of 2 if 3, 2 if 4 and 2 if 5, then runs them together with the
 * other families in a fixed order. Small sizes come from listed rows. Larger ones are split into
 * two, three or four sections, one fewer than the drawn numbers assumed, so two of those numbers
 * must share a section, whose rows are meant to hold all its pairs. Sections come from the 2-if-2
 * tables given by Dati or from arrangements written here. Each finished family goes back into the
 * table map, so the order of the families matters.
 */
#include "CostruzioniSei.h"

#include "Costruzioni.h"
#include "CostruzioniAlte.h"
#include "CostruzioniCinque.h"
#include "CostruzioniCoppieCinque.h"
#include "CostruzioniQuattro.h"
#include "CostruzioniSecondo.h"
#include "Disegni.h"
#include "Elenchi.h"
#include "LeggiFile.h"
#include "RicercaCopertura.h"
#include "SeiComuni.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <stdexcept>

namespace numelio::tavole {

namespace {

using namespace sei;

// ------------------------------------------------------------------ 2 if 3

// The section of 49 positions of the 89-number table: position 71 stands apart, the others
// form six sets of eight, each two fives sharing two positions; the crossing rows are those
// of the transversal design over the six sets.
Righe Gruppo89() {
    Riga p;
    for (int x = 41; x <= 89; ++x)
        if (x != 71) p.push_back(x);
    Righe r;
    // These three rows hold all pairs of the set and 71 together: s[0] and s[1] meet everything in
    // the first two, and the third joins s[2..4] with s[5..7]. For g = 0 the set is 41..48 and the
    // rows are 41 42 43 44 45 71, then 41 42 46 47 48 71, then 43 to 48.
    for (int g = 0; g < 6; ++g) {
        const Riga s(p.begin() + 8 * g, p.begin() + 8 * g + 8);
        // 71 may belong in the middle of a row, hence the ordering: the fourth set is 65..70, 72,
        // 73 and its second row becomes 65 66 70 71 72 73. The third row needs none, since p is
        // ascending.
        r.push_back(Ordinata({71, s[0], s[1], s[2], s[3], s[4]}));
        r.push_back(Ordinata({71, s[0], s[1], s[5], s[6], s[7]}));
        r.push_back({s[2], s[3], s[4], s[5], s[6], s[7]});
    }
    // Pairs from two different sets are left to these rows, so p has to keep the same runs of
    // eight as in the loop. The loop's 18 rows and 64 crossing rows make the 82 that DueDiTre
    // writes in its group text.
    Aggiungi(r, Porta(RigheTrasversali(8, false), p));
    return r;
}

// The section of positions 1, 2 and 19..60 of the 90-number table: 1 and 2 with each set of
// four, each set of seven without the position its fours share, and the transversal rows.
Righe Gruppo90(Riga& posizioni) {
    // Each four is ascending, as set_intersection needs, and the two fours of a set share exactly
    // one position. Together the six sets use each of 19..60 once.
    const int quattro[6][2][4] = {
        {{19, 20, 21, 39}, {22, 23, 24, 39}}, {{25, 26, 27, 38}, {28, 29, 30, 38}},
        {{31, 32, 33, 37}, {34, 35, 36, 37}}, {{40, 55, 56, 57}, {40, 58, 59, 60}},
        {{41, 49, 50, 51}, {41, 52, 53, 54}}, {{42, 43, 44, 45}, {42, 46, 47, 48}}};
    Righe r;
    Riga sette;
    for (const auto& s : quattro) {
        std::set<int> insieme;
        for (const auto& q : s) {
            r.push_back(Ordinata({1, 2, q[0], q[1], q[2], q[3]}));
            insieme.insert(q, q + 4);
        }
        // the shared position is the one both fours hold
        Riga comune, senza;
        std::set_intersection(s[0], s[0] + 4, s[1], s[1] + 4, std::back_inserter(comune));
        // For the first set the shared position is 39. It has already met the other six in the two
        // fours, so the row 19 to 24 can leave it out without losing a pair, and the seven fit in
        // six places.
        for (int x : insieme)
            if (x != comune[0]) senza.push_back(x);
        r.push_back(senza);
        sette.insert(sette.end(), insieme.begin(), insieme.end());
    }
    // The crossing rows take sette as six runs of seven, one run per set, which is why the loop
    // appends whole sets one after the other. Here 18 rows and 49 crossing ones give the 67 of the
    // group text.
    Aggiungi(r, Porta(RigheTrasversali(7, false), sette));
    // The positions are returned set by set and not in ascending order: 39 comes before 25. They
    // are 44, which leaves 46 for the other section.
    posizioni = {1, 2};
    posizioni.insert(posizioni.end(), sette.begin(), sette.end());
    return r;
}

// Listed rows serve up to 23 numbers, pairs of runs serve the sizes in tratti, and 89 and 90 are
// put together apart because one of their sections is built here instead of being asked of d.
std::vector<TabellaRidotta> DueDiTre(const Dati& d) {
    std::vector<TabellaRidotta> v;
    for (int nn = 9; nn <= 23; ++nn) {
        if (nn == 10) continue; // answered by the table of the second module
        const std::string c = Codice13(nn, "23");
        auto t = Nuova(c, nn, "2con3", "elenco", nn == 9);
        t.vincoli = "1con1";
        v.push_back(Righe_(t, RigheElenco(c)));
    }
    // the first section (holding position 1) and the rest, each a run
    const std::pair<int, int> tratti[] = {
        {24, 10}, {25, 14}, {26, 14}, {27, 14}, {28, 14}, {29, 15}, {30, 14}, {31, 17},
        {32, 18}, {33, 19}, {34, 16}, {35, 21}, {36, 18}, {37, 18}, {38, 18}, {39, 18},
        {40, 22}, {41, 23}, {42, 18}, {43, 25}, {44, 18}, {45, 14}, {46, 20}, {47, 21},
        {48, 22}, {49, 18}, {50, 31}, {51, 26}, {52, 26}, {53, 31}, {54, 28}, {55, 31},
        {56, 25}, {57, 26}, {58, 27}, {59, 31}, {60, 31}, {62, 31}, {63, 31}, {64, 31},
        {65, 31}, {66, 31}, {67, 31}, {68, 31}, {69, 31}, {70, 35}, {71, 31}, {72, 31},
        {73, 31}, {74, 31}, {75, 35}, {76, 35}, {77, 31}, {78, 35}, {79, 35}, {80, 40},
        {81, 40}, {82, 41}, {83, 40}, {84, 40}, {85, 41}, {86, 40}, {87, 41}, {88, 44}};
    const std::set<int> perRegola = {45, 49, 58, 60, 80, 81, 82, 86, 87};
    for (const auto& [nn, a] : tratti) {
        const std::string c = Codice13(nn, "23");
        auto t = Nuova(c, nn, "2con3", perRegola.count(nn) ? "regola" : "composta", false);
        t.vincoli = "1con1";
        Righe r;
        if (nn == 60) {
            // the section 32-60 first, then 1-31, each in its own table's order
            t.ordine = "propria";
            // The table of 29 numbers is moved up by 31, so its position 1 becomes 32. The rows of
            // 32-60 come first while the group text still lists 1-31 first; its counts are fixed
            // and hold only as long as the two tables have 31 and 30 rows.
            r = Piu(d.Coppie(29), 31);
            Aggiungi(r, d.Coppie(31));
            t.gruppi = "1-31:31/32-60:30";
        } else {
            // For 24 numbers a is 10, which gives the runs 1-10 and 11-24.
            r = Sezioni(d, Consecutive({a, nn - a}), t.gruppi);
        }
        if (nn == 65) {
            // one row more in the section 32-65: the first six of its positions not yet a row
            Riga x = {32, 33, 34, 35, 36, 37};
            // Rows are compared number by number, so x is kept ascending like the rows it is
            // looked up among. Only its last number rises, from 37 to 38, 39 and on, until the row
            // is new.
            while (std::find(r.begin(), r.end(), x) != r.end())
                ++x[5];
            r.push_back(x);
            // Written anew because the added row belongs to the second section, whose 41 rows
            // include it.
            t.gruppi = "1-31:31/32-65:41";
        }
        v.push_back(Righe_(t, r));
    }
    {
        auto t = Nuova(Codice13(89, "23"), 89, "2con3", "composta", false);
        t.vincoli = "1con1";
        Righe r = d.Coppie(40);
        Aggiungi(r, Gruppo89());
        t.gruppi = "1-40:55/41-89:82";
        v.push_back(Righe_(t, r));
    }
    {
        auto t = Nuova(Codice13(90, "23"), 90, "2con3", "composta", false);
        t.vincoli = "1con1";
        Riga a, b;
        Righe r = Gruppo90(a);
        // b is what Gruppo90 left free, in ascending order: 3..18 and 61..90, the 46 positions
        // that the next table needs. Gruppo90 must therefore have filled a before this loop.
        for (int p = 1; p <= 90; ++p)
            if (std::find(a.begin(), a.end(), p) == a.end()) b.push_back(p);
        Aggiungi(r, Porta(d.Coppie(46), b));
        t.gruppi = TestoTratti(a) + ":67/" + TestoTratti(b) + ":73";
        v.push_back(Righe_(t, r));
    }
    std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.nn < y.nn; });
    return v;
}

// ------------------------------------------------------------------ 2 if 4

std::vector<TabellaRidotta> DueDiQuattro(const Dati& d) {
    std::vector<TabellaRidotta> v;
    for (int nn = 9; nn <= 28; ++nn) {
        const std::string c = Codice13(nn, "24");
        auto t = Nuova(c, nn, "2con4", "elenco", false);
        if (nn >= 14) t.vincoli = "1con1";
        v.push_back(Righe_(t, RigheElenco(c)));
    }
    // The sizes of three consecutive runs in this order: the entry for 29 gives 1-10, 11-20 and
    // 21-29.
    struct Voce {
        int nn, a, b, c;
    };
    const Voce voci[] = {
        {29, 10, 10, 9},  {30, 12, 9, 9},   {31, 12, 9, 10},  {32, 14, 9, 9},   {33, 14, 10, 9},
        {34, 10, 14, 10}, {35, 12, 14, 9},  {36, 14, 10, 12}, {37, 9, 14, 14},  {38, 10, 14, 14},
        {39, 14, 14, 11}, {40, 12, 14, 14}, {41, 13, 14, 14}, {42, 14, 14, 14}, {43, 14, 14, 15},
        {44, 14, 16, 14}, {45, 14, 14, 17}, {46, 18, 14, 14}, {47, 15, 18, 14}, {48, 18, 16, 14},
        {49, 17, 14, 18}, {50, 18, 18, 14}, {51, 19, 18, 14}, {52, 18, 16, 18}, {53, 18, 17, 18},
        {54, 18, 18, 18}, {55, 19, 18, 18}, {56, 20, 18, 18}, {57, 21, 18, 18}, {58, 22, 18, 18},
        {59, 23, 18, 18}, {60, 21, 21, 18}, {61, 18, 18, 25}, {62, 18, 18, 26}, {63, 18, 14, 31},
        {64, 18, 18, 28}, {65, 18, 16, 31}, {66, 18, 17, 31}, {67, 18, 18, 31}, {68, 19, 18, 31},
        {69, 20, 18, 31}, {70, 21, 18, 31}, {71, 22, 18, 31}, {72, 21, 20, 31}, {73, 21, 21, 31},
        {74, 25, 18, 31}, {75, 26, 18, 31}, {76, 31, 14, 31}, {77, 25, 21, 31}, {78, 26, 21, 31},
        {79, 26, 22, 31}, {80, 31, 18, 31}, {81, 25, 25, 31}, {82, 26, 25, 31}, {83, 26, 26, 31},
        {84, 31, 22, 31}, {85, 28, 26, 31}, {86, 31, 24, 31}, {87, 31, 25, 31}, {88, 31, 26, 31},
        {89, 31, 27, 31}, {90, 31, 31, 28}};
    // The designs of the sections of 85 to 90 numbers renamed so that the tables begin and end
    // with their own rows: one arrangement of 31 positions for 85 to 89 (its first row that of
    // 86, its last that of 85), another for both sections of 90; the 26 positions of 85 and 88
    // in one arrangement (its first row the first of the second section of 85), the 28 of 85
    // and of 90 each in one of their own. Without a last row given, the design's own stays last.
    auto disposta = [&](int v, const char* prima, const char* ultima) {
        const Righe c = d.Coppie(v);
        // Without a given last row, the lexicographically greatest row of the design is taken,
        // whatever place it has in the list.
        const Riga u = ultima ? Testo(ultima)[0] : *std::max_element(c.begin(), c.end());
        Righe nuove = RinumeraConISemi(c, v, {Testo(prima)[0]}, {u}, {}, {});
        // No numbering puts both rows where they are asked for. The logic_error is not caught in
        // CostruisciInOrdine, which handles only Manca, so it ends the whole build and not just
        // this family.
        if (nuove.empty())
            throw std::logic_error("2 se 4: nessuna numerazione trovata per " + std::to_string(v) +
                                   " posizioni");
        return nuove;
    };
    // These are worked out before the loop, so the designs of 26, 28 and 31 positions are needed
    // at once, although only the entries from 85 up use the results.
    const Righe d31 = disposta(31, "1 2 5 15 20 31", "18 19 21 22 26 31"),
                d31di90 = disposta(31, "1 2 7 14 19 23", nullptr),
                d26 = disposta(26, "1 2 3 8 12 16", nullptr),
                d28di85 = disposta(28, "1 2 9 10 18 27", "10 11 14 17 24 25"),
                d28di90 = disposta(28, "1 2 3 4 5 6", "6 11 15 17 21 24");
    auto disegno = [&](int nn, int v) -> Righe {
        if (v == 31) return nn == 90 ? d31di90 : d31;
        if (v == 26 && (nn == 85 || nn == 88)) return d26;
        // Among the entries from 85 up only 85 and 90 have a section of 28, so here any size other
        // than 85 means 90. Another entry with 28 would also get the arrangement of 90.
        if (v == 28) return nn == 85 ? d28di85 : d28di90;
        return d.Coppie(v);
    };
    for (const auto& x : voci) {
        // A mistyped size stops the build here; otherwise the runs would leave numbers out or go
        // beyond nn.
        if (x.a + x.b + x.c != x.nn) throw std::logic_error("sezioni di 2 se 4");
        auto t = Nuova(Codice13(x.nn, "24"), x.nn, "2con4",
                       x.nn == 61 || x.nn == 62 ? "regola" : "composta", false);
        t.vincoli = "1con1";
        std::function<Righe(int)> propri;
        // Below 85 propri stays empty and no renamed design is offered: 64 has a section of 28
        // too, but does not take the arrangement above. The lambda holds x by reference, so it is
        // good only within this turn of the loop.
        if (x.nn >= 85) propri = [&](int n) { return disegno(x.nn, n); };
        v.push_back(Righe_(t, Sezioni(d, Consecutive({x.a, x.b, x.c}), t.gruppi, propri)));
    }
    return v;
}

// ------------------------------------------------------------------ 2 if 5

// The arrangements of the designs that sections name, on positions 1..v.
Righe Gemelle(int v, const Righe& terne) { // each triple with the twins p + v/2
    // With v = 14 the triple 1 2 3 becomes 1 2 3 8 9 10. A position meets its twin in every row it
    // is in, and meets the others wherever the triples bring their points together. So triples
    // holding all pairs of 1..v/2 give rows holding all pairs of 1..v; v must be even.
    Righe r;
    for (const auto& t : terne)
        r.push_back(Ordinata({t[0], t[1], t[2], t[0] + v / 2, t[1] + v / 2, t[2] + v / 2}));
    return r;
}
Righe Disposizione(const std::string& nome) {
    // This too is made of twins, here 1-5, 2-3, 4-6, 7-10, 8-13, 9-11 and 12-14. Each row is three
    // such pairs and any two pairs meet in exactly one row, so changing a single number loses
    // pairs.
    if (nome == "14a")
        return {{1, 2, 3, 4, 5, 6},   {1, 5, 7, 10, 12, 14}, {1, 5, 8, 9, 11, 13},
                {2, 3, 7, 9, 10, 11}, {2, 3, 8, 12, 13, 14}, {4, 6, 7, 8, 10, 13},
                {4, 6, 9, 11, 12, 14}};
    // The same pattern with the twins 1-2, 3-14, 4-13, 5-12, 6-9, 7-10 and 8-11.
    if (nome == "14b")
        return {{1, 2, 3, 5, 12, 14},  {1, 2, 4, 7, 10, 13}, {1, 2, 6, 8, 9, 11},
                {3, 4, 8, 11, 13, 14}, {3, 6, 7, 9, 10, 14}, {4, 5, 6, 9, 12, 13},
                {5, 7, 8, 10, 11, 12}};
    if (nome == "14c")
        return Gemelle(
            14, {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}});
    if (nome == "16")
        return {{1, 2, 3, 4, 8, 11},   {1, 4, 5, 6, 10, 13},  {1, 4, 7, 9, 14, 16},
                {1, 4, 9, 12, 14, 15}, {2, 3, 5, 7, 13, 15},  {2, 3, 5, 12, 13, 16},
                {2, 3, 6, 9, 10, 14},  {5, 8, 9, 11, 13, 14}, {6, 7, 8, 10, 11, 12},
                {6, 8, 10, 11, 15, 16}};
    if (nome == "18a")
        return Gemelle(18, {{1, 2, 5},
                            {1, 3, 9},
                            {1, 4, 8},
                            {1, 6, 7},
                            {2, 3, 4},
                            {2, 6, 8},
                            {2, 7, 9},
                            {3, 5, 6},
                            {3, 7, 8},
                            {4, 5, 7},
                            {4, 6, 9},
                            {5, 8, 9}});
    // Nine twin pairs, three to a row: 1-5, 2-17, 3-18, 4-14, 6-8, 7-9, 10-13, 11-16 and 12-15.
    // Any two of them meet in exactly one of the twelve rows.
    if (nome == "18b")
        return {{1, 2, 3, 5, 17, 18},    {1, 4, 5, 6, 8, 14},    {1, 5, 7, 9, 10, 13},
                {1, 5, 11, 12, 15, 16},  {2, 4, 10, 13, 14, 17}, {2, 6, 8, 11, 16, 17},
                {2, 7, 9, 12, 15, 17},   {3, 4, 12, 14, 15, 18}, {3, 6, 7, 8, 9, 18},
                {3, 10, 11, 13, 16, 18}, {4, 7, 9, 11, 14, 16},  {6, 8, 10, 12, 13, 15}};
    if (nome == "18s") {
        // six positions without a twin (1..6, one for each matching of A1..A3 with B1..B3)
        // and the twin pairs A1..A3 (7-8, 9-10, 11-12), B1..B3 (13-14, 15-16, 17-18)
        Righe r = {Da(1, 6), Da(7, 12), Da(13, 18)};
        // Entry [s][i] is the B that matching s gives to A number i. Exactly two of the six
        // matchings send a given i to a given j, which fills each row up to six numbers. Repeating
        // a matching or leaving one out would break that.
        int abbinamenti[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                // For i = 1 and j = 2 the twins are 9 10 and 17 18, and matchings 1 and 3 add the
                // singles 2 and 4: row 2 4 9 10 17 18. The nine rows join each A with each B and
                // each single with all the twins; pairs inside the singles, the A's or the B's are
                // in the three rows above.
                Riga x = {7 + 2 * i, 8 + 2 * i, 13 + 2 * j, 14 + 2 * j};
                for (int s = 0; s < 6; ++s)
                    if (abbinamenti[s][i] == j) x.push_back(s + 1);
                r.push_back(Ordinata(x));
            }
        return r;
    }
    // A mistyped name in the section lists stops the build instead of giving a section without
    // rows.
    throw std::logic_error("disposizione " + nome);
}

struct Sezione {
    const char* posizioni;
    const char* disposizione; // empty: the 2-if-2 table of the size
};

// A named arrangement must have as many positions as p, so "14a" needs fourteen; with an empty
// name the size is taken from p itself.
Righe RigheSezione(const Dati& d, const Riga& p, const std::string& disposizione) {
    if (disposizione.empty()) return Porta(d.Coppie(static_cast<int>(p.size())), p);
    return Porta(Disposizione(disposizione), p);
}

// The 8-position section linked to a 9-position one, on 17 positions: a pair with two triples
// (each row with the pair keeps a place for a position of the nine), and the nine's triples.
Righe Legate(const Riga& otto, const Riga& nove) {
    // For 35 numbers otto is 28..35 and nove 19..27, so a and b are 28 and 29, the triples of the
    // eight 30..32 and 33..35, and those of the nine 19..21, 22..24 and 25..27.
    const int a = otto[0], b = otto[1];
    const Riga t1(otto.begin() + 2, otto.begin() + 5), t2(otto.begin() + 5, otto.end());
    const Riga u1(nove.begin(), nove.begin() + 3), u2(nove.begin() + 3, nove.begin() + 6),
        u3(nove.begin() + 6, nove.end());
    auto unisci = [](std::initializer_list<Riga> parti) {
        Riga r;
        for (const auto& p : parti)
            r.insert(r.end(), p.begin(), p.end());
        return Ordinata(r);
    };
    // In that example the rows are 19 28 29 30 31 32, then 20 28 29 33 34 35, then 30 to 35, and
    // three rows joining the nine's triples two by two. The pair with a triple fills only five
    // places, and the sixth carries the link to the nine.
    return {unisci({{a, b}, t1, {u1[0]}}),
            unisci({{a, b}, t2, {u1[1]}}),
            unisci({t1, t2}),
            unisci({u1, u2}),
            unisci({u1, u3}),
            unisci({u2, u3})};
}

std::vector<TabellaRidotta> DueDiCinque(const Dati& d) {
    std::vector<TabellaRidotta> v;
    for (int nn = 10; nn <= 33; ++nn) {
        const std::string c = Codice13(nn, "25");
        auto t = Nuova(c, nn, "2con5", "elenco", false);
        if (nn <= 14)
            t.profilo = "3:1,4:1,5:2,6:2";
        else if (nn <= 24)
            t.profilo = "2:1,3:1,4:1,5:2,6:2";
        else
            t.vincoli = "1con1";
        if (nn == 10) t.codici.push_back("MSeiSei2:R6N11F0G26V01");
        if (nn == 11) t.codici.push_back("MSeiSei2:R6N12F0G26V01");
        v.push_back(Righe_(t, RigheElenco(c)));
    }
    // Adds the rows of each section to r and its entry, positions and row count, to the group
    // text. Entries follow the order of s, the same as the rows.
    auto aggiungiSezioni = [&](TabellaRidotta& t,
                               const std::vector<std::pair<Riga, std::string>>& s, Righe& r) {
        for (const auto& [p, disp] : s) {
            const Righe x = RigheSezione(d, p, disp);
            Aggiungi(r, x);
            t.gruppi +=
                (t.gruppi.empty() ? "" : "/") + TestoTratti(p) + ":" + std::to_string(x.size());
        }
    };
    // 34 to 49: sections as runs, largest first; 35 and 45 link an eight with a nine
    const std::vector<std::pair<int, std::vector<int>>> misure = {
        {34, {10, 9, 9, 6}},  {35, {9, 9, 9, 8}},    {36, {9, 9, 9, 9}},     {37, {10, 9, 9, 9}},
        {38, {10, 10, 9, 9}}, {39, {12, 9, 9, 9}},   {40, {13, 9, 9, 9}},    {41, {14, 9, 9, 9}},
        {42, {14, 10, 9, 9}}, {43, {14, 14, 9, 6}},  {44, {14, 12, 9, 9}},   {45, {14, 14, 9, 8}},
        {46, {14, 14, 9, 9}}, {47, {14, 14, 10, 9}}, {48, {14, 14, 10, 10}}, {49, {14, 14, 12, 9}}};
    for (const auto& [nn, m] : misure) {
        auto t = Nuova(Codice13(nn, "25"), nn, "2con5", "composta", false);
        t.vincoli = "1con1";
        const auto s = Consecutive(m);
        Righe r;
        for (size_t i = 0; i < s.size(); ++i) {
            // In misure an eight comes last and right after a nine, so s[i - 1] exists and has the
            // nine positions that Legate cuts into triples.
            if (s[i].size() == 8) {
                // linked with the nine before it: one group of cap 2 on 17 positions
                const Righe x = Legate(s[i], s[i - 1]);
                Aggiungi(r, x);
                // Legate gives six rows but the text counts three for the nine and one for the
                // eight: the two rows that hold positions of both are in neither count.
                t.gruppi += "/" + TestoTratti(s[i]) + ":1";
                continue;
            }
            if (i + 1 < s.size() && s[i + 1].size() == 8) {
                t.gruppi += (t.gruppi.empty() ? "" : "/") + TestoTratti(s[i]) + ":3";
                continue; // its rows come with the linked eight
            }
            aggiungiSezioni(t, {std::make_pair(s[i], std::string())}, r);
        }
        v.push_back(Righe_(t, r));
    }
    // 50 to 75: the sections of the member table on their positions
    const std::vector<std::pair<int, std::vector<Sezione>>> gruppi = {
        {50,
         {{"1-2,4,6-8,10,14,17,22,24-25", ""},
          {"3,5,9,11-13,15-16,18-21,23,26", ""},
          {"27-28,31-32,34,36,41-44,47-50", ""},
          {"29-30,33,35,37-40,45-46", ""}}},
        {51,
         {{"1-2,4-8,12-13,17,19-21,23", ""},
          {"3,9-11,14-16,18,22", ""},
          {"24-37", "14a"},
          {"38-51", "14a"}}},
        {52,
         {{"1-6,9,12-13,15-17,19,23", ""},
          {"7-8,10-11,14,18,20-22,24", ""},
          {"25-38", "14a"},
          {"39-52", "14a"}}},
        {53, {{"1-14", "14a"}, {"15-25", ""}, {"26-39", "14a"}, {"40-53", "14a"}}},
        {54,
         {{"1-2,5-8,11-12,14,19,21,23-24,26", ""},
          {"3-4,9-10,13,15-18,20,22,25", ""},
          {"27-40", "14a"},
          {"41-54", "14a"}}},
        {56, {{"1-14", "14a"}, {"15-28", "14a"}, {"29-42", "14a"}, {"43-56", "14a"}}},
        {57, {{"1-16", "16"}, {"17-29", ""}, {"30-43", "14a"}, {"44-57", "14a"}}},
        {58, {{"1-14", "14a"}, {"15-28", "14a"}, {"29-44", "16"}, {"45-58", ""}}},
        {59, {{"1-17", ""}, {"18-31", ""}, {"32-45", "14a"}, {"46-59", "14a"}}},
        {60, {{"1-18", "18a"}, {"19-32", ""}, {"33-46", "14a"}, {"47-60", "14a"}}},
        {61, {{"1-14", "14b"}, {"15-28", "14b"}, {"29-42", "14b"}, {"43-61", ""}}},
        {62,
         {{"1-11,35,40,52", ""},
          {"12-29", "18a"},
          {"30-34,36-39,41-45", ""},
          {"46-51,53-62", "16"}}},
        {63, {{"1-11,35,40", ""}, {"12-29", "18a"}, {"30-34,36-39,41-45", ""}, {"46-63", "18s"}}},
        {64, {{"1-14", "14b"}, {"15-32", "18a"}, {"33-50", "18s"}, {"51-64", ""}}},
        {65, {{"1-14,65", ""}, {"15-32", "18a"}, {"33-50", "18s"}, {"51-64", ""}}},
        {66, {{"1-13,56", ""}, {"14-31", "18a"}, {"32-49", "18s"}, {"50-55,57-66", "16"}}},
        {67, {{"1-13", ""}, {"14-31", "18a"}, {"32-49", "18s"}, {"50-67", "18s"}}},
        {68, {{"1-14", "14b"}, {"15-32", "18a"}, {"33-50", "18s"}, {"51-68", "18s"}}},
        {69, {{"1-15", ""}, {"16-33", "18a"}, {"34-51", "18a"}, {"52-69", "18a"}}},
        {70, {{"1-16", "16"}, {"17-34", "18a"}, {"35-52", "18s"}, {"53-70", "18s"}}},
        {71, {{"1-14", "14b"}, {"15-35", ""}, {"36-53", "18s"}, {"54-71", "18s"}}},
        {72, {{"1-18", "18b"}, {"19-36", "18a"}, {"37-54", "18s"}, {"55-72", "18s"}}},
        {73, {{"1-16", "16"}, {"17-37", ""}, {"38-55", "18s"}, {"56-73", "18s"}}},
        {74, {{"1-18", "18b"}, {"19-38", ""}, {"39-56", "18s"}, {"57-74", "18s"}}},
        {75, {{"1-18", "18b"}, {"19-39", ""}, {"40-57", "18s"}, {"58-75", "18s"}}},
        {76, {{"1-14", "14b"}, {"15-32", "18a"}, {"33-50", "18a"}, {"51-76", ""}}},
        {77, {{"1-14", "14b"}, {"15-32", "18a"}, {"33-46", "14c"}, {"47-77", ""}}},
        {78, {{"1-16", "16"}, {"17-34", "18a"}, {"35-52", "18a"}, {"53-78", ""}}},
        {79, {{"1-18", "18b"}, {"19-36", "18a"}, {"37-54", "18a"}, {"55-79", ""}}},
        {80, {{"1-18", "18b"}, {"19-36", "18a"}, {"37-54", "18a"}, {"55-80", ""}}},
        {81, {{"1-18", "18b"}, {"19-36", "18a"}, {"37-50", "14c"}, {"51-81", ""}}},
        {83, {{"1-18", "18b"}, {"19-34", "16"}, {"35-52", "18a"}, {"53-83", ""}}},
        {84, {{"1-18", "18b"}, {"19-32", "14b"}, {"33-58", ""}, {"59-84", ""}}},
        {85, {{"1-18", "18b"}, {"19-36", "18b"}, {"37-54", "18a"}, {"55-85", ""}}},
        {86, {{"1-18", "18b"}, {"19-34", "16"}, {"35-60", ""}, {"61-86", ""}}},
        {87, {{"1-18", "18b"}, {"19-36", "18b"}, {"37-62", ""}, {"63-87", ""}}},
        {88, {{"1-18", "18b"}, {"19-36", "18b"}, {"37-62", ""}, {"63-88", ""}}},
        {89, {{"1-18", "18b"}, {"19-32", "14b"}, {"33-58", ""}, {"59-89", ""}}},
        {90, {{"1-7,19-42", ""}, {"8-18,43-54", ""}, {"55-72", "18s"}, {"73-90", "18s"}}},
    };
    // 55 and 82 have no entry in gruppi: the first is derived below from the rows of 56, the
    // second is put together after this loop.
    for (const auto& [nn, sezioni] : gruppi) {
        auto t = Nuova(Codice13(nn, "25"), nn, "2con5", nn == 56 ? "regola" : "composta", false);
        t.vincoli = nn <= 75 ? "1con1:2" : "1con1:3";
        std::vector<std::pair<Riga, std::string>> s;
        for (const auto& x : sezioni)
            s.push_back({Posizioni(x.posizioni), x.disposizione});
        Righe r;
        aggiungiSezioni(t, s, r);
        v.push_back(Righe_(t, r));
        if (nn == 56) {
            // 55 numbers: the same rows with 29..56 lowered by one; the halves 15-28 and 28-41
            // share position 28 and form one group of cap 2
            auto u = Nuova(Codice13(55, "25"), 55, "2con5", "regola", false);
            u.vincoli = "1con1:2";
            Righe q = r;
            // 29..42 becomes 28..41 and 43..56 becomes 42..55. No row held both 28 and 29, which
            // lay in different sections, so no row gets a number twice, and the ascending order is
            // kept.
            for (auto& x : q)
                for (auto& p : x)
                    if (p >= 29) --p;
            u.gruppi = "1-14:7/15-28:7/28-41:7/42-55:7";
            v.push_back(Righe_(u, q));
        }
    }
    {
        // 82 numbers: sections A and B within 37-82 linked by one row holding three positions
        // of each; the linked row takes the place of one row of A's covering, whose three
        // other positions lie with all they meet in other rows of A
        auto t = Nuova(Codice13(82, "25"), 82, "2con5", "composta", false);
        t.vincoli = "1con1:3";
        const Riga a = Posizioni("37,39-41,47,50,52-53,56,60,63,65-67,70-71,73-74,76,81");
        // a has 20 of the 46 positions from 37 to 82, which leaves b the 26 that d.Coppie(26) is
        // laid on.
        Riga b;
        for (int p = 37; p <= 82; ++p)
            if (std::find(a.begin(), a.end(), p) == a.end()) b.push_back(p);
        Righe r;
        aggiungiSezioni(t,
                        {std::make_pair(Da(1, 18), std::string("18b")),
                         std::make_pair(Da(19, 36), std::string("18b"))},
                        r);
        const Righe rb = Porta(d.Coppie(26), b);
        // A's pairs: fifteen rows of its own and the linked row with three of its positions,
        // found by a seeded single-thread search (the same on every run)
        RichiestaCopertura q;
        // Only positions of A are given as points to cover; B gets all its pairs from its own
        // table, rb.
        q.punti = a;
        q.k = 6;
        q.blocchi = 16;
        // The linked row is 37 38 39 40 42 43: 37, 39 and 40 from A, 38, 42 and 43 from B.
        q.fissati = {Ordinata({a[0], a[1], a[2], b[0], b[1], b[2]})};
        q.irridondante = true;
        q.thread = 1;
        q.secondi = 600;
        q.seme = 82;
        const auto e = CercaCopertura(q);
        // Without this stop the table would go out with pairs of A in no row.
        if (!e.trovato) throw std::logic_error("sezione A di 82 numeri non coperta");
        const Righe ra = e.blocchi;
        Aggiungi(r, ra);
        Aggiungi(r, rb);
        // The linked row is among ra but belongs to neither section alone, so it is taken off A's
        // count.
        t.gruppi += "/" + TestoTratti(a) + ":" + std::to_string(ra.size() - 1) + "/" +
                    TestoTratti(b) + ":" + std::to_string(rb.size());
        v.push_back(Righe_(t, r));
    }
    // 55 was added after 56, and 82 after 90, so the order by size has to be restored here.
    std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) { return x.nn < y.nn; });
    return v;
}

} // namespace

// Reads the tables of the .txt files under the folder, subfolders included, into a map by code. A
// folder that cannot be opened gives an empty map, since the error goes into ec and is not thrown.
std::map<std::string, TabellaRidotta> TabelleNeiDati(const std::filesystem::path& cartella) {
    std::map<std::string, TabellaRidotta> t;
    std::error_code ec;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella, ec)) {
        if (voce.path().extension() != ".txt") continue;
        std::vector<TabellaRidotta> tabelle;
        std::string errore;
        // A file that does not read as tables is passed over and the text in errore is dropped, so
        // other .txt files may lie in the folder.
        if (!LeggiTabelle(LeggiFile(voce.path()), tabelle, errore)) continue;
        // When a code turns up twice, the table read later replaces the earlier one, and the order
        // of reading is that of the directory listing.
        for (auto& x : tabelle)
            t[x.codice] = std::move(x);
    }
    return t;
}

std::vector<std::pair<std::string, std::vector<TabellaRidotta>>>
CostruisciInOrdine(std::map<std::string, TabellaRidotta> tabelle, const Famiglie& famiglie) {
    // The map was taken by value, so the tables replaced below change this copy and not the
    // caller's map.
    const Dati d(tabelle);
    std::vector<std::pair<std::string, std::vector<TabellaRidotta>>> f;
    for (const auto& [nome, costruisci] : famiglie) {
        // A family that lacks a table it needs gets no entry in the result, and whatever the map
        // held for it stays there for the families that follow. The continue also keeps f.back()
        // from being read as if it were this family's result.
        try {
            f.push_back({nome, costruisci(d)});
        } catch (const Manca& m) {
            std::fprintf(stderr, "%s: manca la tabella %s\n", nome.c_str(), m.what());
            continue;
        }
        // the families after this one read its tables as just built
        for (const auto& t : f.back().second)
            tabelle[t.codice] = t;
    }
    return f;
}

std::vector<std::pair<std::string, std::vector<TabellaRidotta>>>
TabelleSeiGaranzie(std::map<std::string, TabellaRidotta> tabelle) {
    // A family that uses the tables of another must stand after it; placed earlier, it would be
    // built from the tables the map held at the start.
    Famiglie famiglie = {{"sei-duedi3.txt", DueDiTre},
                         {"sei-duedi4.txt", DueDiQuattro},
                         {"sei-duedi5.txt", DueDiCinque}};
    // Taken by value because the elements of a braced list are const: the moves below then empty
    // this copy, where a reference would leave them nothing to move from.
    for (auto altre :
         {FamiglieAlte(), FamiglieSecondoModulo(), FamiglieQuattro(), FamiglieCinque()})
        for (auto& x : altre)
            famiglie.push_back(std::move(x));
    return CostruisciInOrdine(std::move(tabelle), famiglie);
}

} // namespace numelio::tavole
