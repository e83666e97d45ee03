// The four-number base tables of the module MQuattroQuattro: the single covers of the six-number
// codes with two fixed numbers, the pair tables, the tables of 2 if 3 and 3 if 3 and the
// partitions of 1 if 4. A table over nn positions serves its code and the codes that put one
// or two fixed numbers in front of every row (O4NnnF0G22, O5NnnF1G33 and O6NnnF2G44).
#include "CostruzioniQuattro.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace numelio::tavole {

namespace {

using namespace sei;

// The codes of a base table with none, one and two fixed numbers: "22" gives O4..G22,
// O5..F1G33 and O6..F2G44.
std::vector<std::string> CodiciBase(char tipo, int nn, int k, int m) {
    std::vector<std::string> c;
    for (int f = 0; f <= 2; ++f)
        c.push_back(std::string(1, tipo) + std::to_string(4 + f) + "N" + Due(nn) + "F" +
                    std::to_string(f) + "G" + std::to_string(k + f) + std::to_string(m + f) +
                    "V01");
    return c;
}

TabellaRidotta Quattro(const std::string& codice, int nn, const std::string& garanzia,
                       const std::string& origine, std::vector<std::string> codici, Righe r,
                       const std::string& ordine = "propria") {
    TabellaRidotta t;
    t.codice = codice;
    t.modulo = "MQuattroQuattro";
    t.codici = std::move(codici);
    t.nn = nn;
    t.k = 4;
    t.ordine = ordine;
    t.garanzia = garanzia;
    t.origine = origine;
    t.corto = true;
    if (ordine == "crescente") std::sort(r.begin(), r.end());
    t.righe = std::move(r);
    t.richieste = static_cast<int>(t.righe.size());
    return t;
}

// Positions moved by a permutation given as its image of 1..n (position p goes to su[p]).
Riga Muovi(const Riga& r, const std::vector<int>& su) {
    Riga x;
    for (int p : r)
        x.push_back(su[p]);
    return Ordinata(x);
}

// The rows a base row gives when a step adds 1 to every position, n followed by 1: `volte`
// steps, the row itself first.
Righe Ciclo(const Riga& base, int n, int volte) {
    std::vector<int> passo(n + 1);
    for (int p = 1; p <= n; ++p)
        passo[p] = p % n + 1;
    Righe r;
    Riga x = base;
    for (int i = 0; i < volte; ++i) {
        r.push_back(Ordinata(x));
        x = Muovi(x, passo);
    }
    return r;
}

// ------------------------------------------------------------------ single covers

std::vector<TabellaRidotta> Coperture() {
    // the table's name and the codes it serves, in the order of the lookup's keys
    const std::vector<std::pair<std::string, std::vector<std::string>>> tabelle = {
        {"O6N05F2G33", {}}, {"R6N05F2G33", {}}, {"O6N06F2G33", {"R6N06F2G33V01"}},
        {"R6N07F2G33", {}}, {"O6N08F2G33", {}}, {"R6N09F2G33", {}},
        {"R6N10F2G33", {}}, {"O6N11F2G33", {}}, {"R6N12F2G33", {}},
        {"R6N13F2G33", {}}, {"R6N14F2G33", {}}, {"R6N15F2G33", {}},
        {"R6N16F2G33", {}}, {"R6N17F2G33", {}}, {"O6N18F2G33", {"R6N18F2G33V01"}},
        {"R6N19F2G33", {}}, {"O6N20F2G33", {}}, {"O6N21F2G33", {}},
        {"O6N22F2G33", {}}, {"R6N23F2G33", {}}};
    std::vector<TabellaRidotta> v;
    for (const auto& [nome, altri] : tabelle) {
        std::vector<std::string> codici = {nome + "V01"};
        codici.insert(codici.end(), altri.begin(), altri.end());
        v.push_back(Quattro(nome, std::stoi(nome.substr(3, 2)), "copertura", "elenco", codici,
                            RigheElenco(nome + "V01")));
    }
    return v;
}

// ------------------------------------------------------------------ pair tables

Righe Coppie25() {
    // the move: 2 in place, 19 -> 21 -> 24 -> 19 and one cycle through the other positions
    const int giro[] = {1, 3, 10, 9, 25, 6, 12, 18, 4, 17, 16, 20, 8, 11, 23, 5, 14, 13, 22, 7, 15};
    std::vector<int> su(26);
    su[2] = 2;
    su[19] = 21;
    su[21] = 24;
    su[24] = 19;
    for (size_t i = 0; i < std::size(giro); ++i)
        su[giro[i]] = giro[(i + 1) % std::size(giro)];
    std::set<Riga> tutte;
    for (const Riga& base :
         Righe{{1, 9, 17, 25}, {3, 8, 15, 19}, {2, 9, 13, 16}, {2, 19, 21, 24}}) {
        Riga x = base;
        do {
            tutte.insert(x);
            x = Muovi(x, su);
        } while (x != base);
    }
    return Righe(tutte.begin(), tutte.end());
}

// The rows of `insieme` with `primi` first, in their order, and the others ascending.
Righe Primi(const Righe& primi, const Righe& insieme) {
    Righe r = primi;
    for (const auto& x : insieme)
        if (std::find(primi.begin(), primi.end(), x) == primi.end()) r.push_back(x);
    return r;
}

// The 28-position table: nine base rows, each moved within four groups of seven.
Righe Coppie28() {
    const Righe basi = {{1, 8, 15, 22},   {2, 4, 12, 13},  {9, 11, 19, 20},
                        {17, 21, 23, 25}, {5, 6, 24, 28},  {3, 7, 16, 18},
                        {10, 14, 26, 27}, {1, 14, 20, 25}, {1, 13, 18, 28}};
    std::vector<int> passo(29);
    for (int p = 1; p <= 28; ++p)
        passo[p] = (p - 1) / 7 * 7 + p % 7 + 1;
    Righe r;
    for (const auto& b : basi) {
        Riga x = b;
        for (int i = 0; i < 7; ++i) {
            r.push_back(Ordinata(x));
            x = Muovi(x, passo);
        }
    }
    return r;
}

// The 27-position table: base rows under a shift (positions 4..27 three places back around
// their circle) and a turn (each triple 3j+1..3j+3 one place down, the lowest to the highest).
Righe Coppie27() {
    std::vector<int> spinta(28), giro(28);
    for (int p = 1; p <= 27; ++p) {
        spinta[p] = p <= 3 ? p : (p - 4 + 21) % 24 + 4;
        giro[p] = (p - 1) % 3 == 0 ? p + 2 : p - 1;
    }
    auto muovi = [&](Riga x, int giri, int spinte) {
        for (int i = 0; i < giri; ++i)
            x = Muovi(x, giro);
        for (int i = 0; i < spinte; ++i)
            x = Muovi(x, spinta);
        return Ordinata(x);
    };
    Righe r;
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 8; ++k)
            r.push_back(muovi({4, 10, 26, 27}, j, k));
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 4; ++k)
            r.push_back(muovi({6, 15, 18, 27}, j, k));
    for (const Riga& d : Righe{{3, 14, 19, 27}, {3, 8, 21, 25}, {3, 7, 15, 26}, {3, 9, 13, 20}})
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 2; ++k)
                r.push_back(muovi(d, j, k));
    r.push_back({1, 2, 3, 4});
    return r;
}

// Position 26 (or 29) with the triples 1 2 3, 4 5 6, ... up to `terne` of them.
Righe ConTerne(int nuova, int terne) {
    Righe r;
    for (int j = 1; j <= terne; ++j)
        r.push_back({3 * j - 2, 3 * j - 1, 3 * j, nuova});
    return r;
}

std::vector<TabellaRidotta> CoppieQuattro() {
    std::vector<TabellaRidotta> v;
    auto aggiungi = [&](int nn, const std::string& origine, Righe r,
                        const std::string& ordine = "propria") {
        v.push_back(Quattro("O4N" + Due(nn) + "F0G22", nn, "coppie", origine,
                            CodiciBase('O', nn, 2, 2), std::move(r), ordine));
    };
    for (int nn = 5; nn <= 22; ++nn)
        aggiungi(nn, "elenco", RigheElenco("O4N" + Due(nn) + "F0G22V01"));
    const Righe t25 = Coppie25();
    aggiungi(
        25, "regola",
        Primi({{1, 9, 17, 25}, {3, 8, 15, 19}, {14, 16, 18, 20}, {3, 9, 23, 24}, {6, 18, 19, 22}},
              t25));
    Righe t26 = Primi(
        {{3, 6, 16, 25}, {5, 12, 16, 17}, {8, 21, 23, 25}, {7, 11, 16, 23}, {1, 10, 11, 21}}, t25);
    Aggiungi(t26, ConTerne(26, 8));
    t26.push_back({9, 11, 25, 26});
    aggiungi(26, "regola", t26);
    aggiungi(27, "regola", Coppie27());
    const Righe t28 = Coppie28();
    aggiungi(28, "regola", t28);
    Righe t29(t28.rbegin(), t28.rend());
    Aggiungi(t29, ConTerne(29, 9));
    t29.push_back({3, 10, 28, 29});
    aggiungi(29, "regola", t29);
    Righe t30 = Ciclo({1, 8, 16, 23}, 30, 15);
    Aggiungi(t30, Ciclo({1, 3, 15, 20}, 30, 30));
    Aggiungi(t30, Ciclo({1, 2, 5, 11}, 30, 30));
    aggiungi(30, "regola", t30);
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nn < b.nn; });
    return v;
}

// ------------------------------------------------------------------ 2 if 3

// The pair table of s positions (a part of four or fewer is one row).
Righe CoppieDi(const Dati& d, int s) {
    if (s <= 4) return {Da(1, 4)};
    return d.Tabella("O4N" + Due(s) + "F0G22").righe;
}

// Two parts, each covered by the pair table of its size relabelled onto it in ascending order.
Righe DueParti(const Dati& d, int nn, const Riga& a) {
    Riga b;
    for (int p = 1; p <= nn; ++p)
        if (std::find(a.begin(), a.end(), p) == a.end()) b.push_back(p);
    Righe r = Porta(CoppieDi(d, static_cast<int>(a.size())), a);
    Aggiungi(r, Porta(CoppieDi(d, static_cast<int>(b.size())), b));
    return r;
}

std::vector<TabellaRidotta> DueDiTreQuattro(const Dati& d) {
    std::vector<TabellaRidotta> v;
    auto aggiungi = [&](int nn, const std::string& origine, Righe r,
                        const std::string& ordine = "crescente") {
        v.push_back(Quattro("O4N" + Due(nn) + "F0G23", nn, "duedi3", origine,
                            CodiciBase('O', nn, 2, 3), std::move(r), ordine));
    };
    for (int nn = 6; nn <= 18; ++nn)
        aggiungi(nn, "elenco", RigheElenco("O4N" + Due(nn) + "F0G23V01"), "propria");
    const Riga dieci = Posizioni("1-2,4,7-8,10,13-15,18");
    // the part that holds position 1, for the tables of two parts and no mixed row
    const std::vector<std::pair<int, Riga>> parti = {
        {21, Da(1, 13)},
        {22, dieci},
        {23, dieci},
        {24, Posizioni("1-2,4,7-8,10,13-15,18,24")},
        {25, Posizioni("1-2,4,7-8,10,13-15,18,24-25")},
        {26, Posizioni("1-2,4,7-8,10,13-15,18,24-26")},
        {28, Posizioni("1-2,4,7-8,10,13-15,18,24-28")},
        {29, Posizioni("1-2,4,7-8,10,13-15,18,24-29")},
        {32, Posizioni("1-2,4,7-8,10,13-15,18,24-29")},
        {34, Posizioni("1-2,4,7-8,10,13-15,18,24-29,33-34")},
        {35, Posizioni("1-2,4,7-8,10,13-15,18,24-29,33-35")},
        {39, Posizioni("1-2,4-6,11-14,17-18,20,25-27,29-30,34-35,37,39")},
        {41, Posizioni("1,7,9,13,15-17,19-22,24-25,27-28,31,34,38,41")},
        {42, Posizioni("1-3,6-7,12,14-15,17-18,24-26,28,30-31,33,35-36,41-42")},
        {43, Posizioni("1,3-4,7,13-14,17,19-22,24-25,29-30,33-34,38-42")},
        {44, Posizioni("1-3,6-8,10-13,15-16,21,24,29-30,34,36-37,40,42-43")},
    };
    std::map<int, Righe> fatte;
    for (const auto& [nn, a] : parti) {
        fatte[nn] = DueParti(d, nn, a);
        aggiungi(nn, "composta", fatte[nn]);
    }
    // a table and the rows that join one position more to a part
    auto piu = [&](int da, int nn, const Righe& nuove) {
        Righe r = fatte.at(da);
        Aggiungi(r, nuove);
        aggiungi(nn, "regola", r);
    };
    piu(26, 27,
        {{1, 2, 4, 27}, {1, 2, 26, 27}, {7, 8, 10, 27}, {13, 14, 15, 27}, {18, 24, 25, 27}});
    piu(29, 30,
        {{1, 2, 23, 30}, {3, 5, 6, 30}, {9, 11, 12, 30}, {16, 17, 19, 30}, {20, 21, 22, 30}});
    piu(32, 33,
        {{1, 2, 4, 33},
         {1, 2, 29, 33},
         {7, 8, 10, 33},
         {13, 14, 15, 33},
         {18, 24, 25, 33},
         {26, 27, 28, 33}});
    const Righe t16 = CoppieDi(d, 16), t18 = CoppieDi(d, 18), t22 = CoppieDi(d, 22);
    Righe t36 = t18;
    Aggiungi(t36, Piu(t18, 18));
    aggiungi(36, "regola", t36);
    Righe t38 = t16;
    Aggiungi(t38, Piu(t22, 16));
    aggiungi(38, "regola", t38);
    Righe t40 = t18;
    Aggiungi(t40, Piu(t22, 18));
    aggiungi(40, "regola", t40);
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nn < b.nn; });
    return v;
}

// ------------------------------------------------------------------ 3 if 3

// The 18-position table of three groups of six.
Righe TreDiTre18() {
    auto pos = [](int g, int i) { return 6 * g + (i % 6 + 6) % 6 + 1; };
    Righe r;
    for (int g = 0; g < 3; ++g)
        for (int x = 0; x < 6; ++x) {
            Riga y;
            for (int i = 0; i < 6; ++i)
                if (i != x && i != (x + 2) % 6) y.push_back(pos(g, i));
            r.push_back(y);
        }
    const int classi[3][3][2] = {
        {{0, 2}, {1, 4}, {3, 5}}, {{0, 3}, {1, 5}, {2, 4}}, {{0, 4}, {1, 3}, {2, 5}}};
    const int due[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& [g, h] : due)
        for (const auto& c : classi)
            for (const auto& x : c)
                for (const auto& y : c)
                    r.push_back(Ordinata({pos(g, x[0]), pos(g, x[1]), pos(h, y[0]), pos(h, y[1])}));
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            r.push_back(Ordinata({pos(0, i), pos(0, i + 1), pos(1, j), pos(2, -i - j)}));
            r.push_back(Ordinata({pos(0, i), pos(1, j), pos(1, j + 1), pos(2, 2 - i - j)}));
            r.push_back(Ordinata({pos(0, i), pos(1, j), pos(2, 4 - i - j), pos(2, 5 - i - j)}));
        }
    return r;
}

// Three positions with 15 (or 17) added, from a list of triples.
Righe ConPosizione(const Righe& terne, int p) {
    Righe r;
    for (auto x : terne) {
        x.push_back(p);
        r.push_back(Ordinata(x));
    }
    return r;
}

std::vector<TabellaRidotta> TreDiTreQuattro() {
    std::vector<TabellaRidotta> v;
    auto aggiungi = [&](int nn, const std::string& origine, Righe r, const std::string& ordine) {
        v.push_back(Quattro("O4N" + Due(nn) + "F0G33", nn, "3con3", origine,
                            CodiciBase('O', nn, 3, 3), std::move(r), ordine));
    };
    for (int nn : {5, 6, 13})
        aggiungi(nn, "elenco", RigheElenco("O4N" + Due(nn) + "F0G33V01"), "crescente");
    for (int nn : {7, 8, 9, 11, 12})
        aggiungi(nn, "elenco", RigheElenco("O4N" + Due(nn) + "F0G33V01"), "propria");
    Righe t10 = Ciclo({1, 2, 3, 7}, 10, 10);
    Aggiungi(t10, Ciclo({1, 2, 4, 5}, 10, 10));
    Aggiungi(t10, Ciclo({1, 3, 5, 8}, 10, 10));
    aggiungi(10, "regola", t10, "propria");
    Righe t14 = ConPosizione(RigheElenco("O4N14F0G33V01/terne"), 14);
    std::sort(t14.begin(), t14.end());
    Righe senza14 = RigheElenco("O4N14F0G33V01");
    std::sort(senza14.begin(), senza14.end());
    Aggiungi(t14, senza14);
    aggiungi(14, "regola", t14, "propria");
    Righe t15 = t14;
    Aggiungi(t15, ConPosizione(RigheElenco("O4N15F0G33V01/terne"), 15));
    for (int i = 1; i <= 6; ++i)
        t15.push_back({2 * i - 1, 2 * i, 14, 15});
    t15.push_back({1, 13, 14, 15});
    aggiungi(15, "regola", t15, "propria");
    Righe t16;
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b)
            for (int c = b + 1; c <= 16; ++c)
                for (int e = c + 1; e <= 16; ++e)
                    if (((a - 1) ^ (b - 1) ^ (c - 1) ^ (e - 1)) == 0) t16.push_back({a, b, c, e});
    aggiungi(16, "regola", t16, "crescente");
    Righe t17 = t16;
    for (int a = 1; a <= 15; ++a)
        for (int b = a + 1; b <= 15; ++b)
            if (const int c = a ^ b; c > b && c <= 15) t17.push_back({a, b, c, 17});
    std::sort(t17.begin() + 140, t17.end());
    for (int i = 1; i <= 7; ++i)
        t17.push_back({2 * i - 1, 2 * i, 16, 17});
    t17.push_back({1, 15, 16, 17});
    aggiungi(17, "regola", t17, "propria");
    const Righe t18 = TreDiTre18();
    aggiungi(18, "regola", t18, "crescente");
    // 19: the rows of the 18-position table across groups, five rows inside each group, and
    // the rows through 19
    Righe t19(t18.begin() + 18, t18.end());
    const int coppie[3][3][2] = {
        {{1, 6}, {2, 3}, {4, 5}}, {{7, 8}, {9, 10}, {11, 12}}, {{14, 18}, {13, 17}, {15, 16}}};
    for (const auto& g : coppie) {
        const auto &u = g[0], &w = g[1], &z = g[2];
        for (int x : w)
            for (int y : z)
                t19.push_back(Ordinata({u[0], u[1], x, y}));
        t19.push_back(Ordinata({w[0], w[1], z[0], z[1]}));
        for (int x : u)
            for (const auto& c : {w, z})
                t19.push_back(Ordinata({x, c[0], c[1], 19}));
    }
    Aggiungi(t19, RigheElenco("O4N19F0G33V01/per19"));
    const Righe primi = {{2, 8, 14, 19}, {4, 5, 8, 15}, {4, 6, 14, 17}},
                ultimi = {{4, 5, 6, 19}, {2, 6, 9, 11}, {7, 9, 16, 18}};
    std::set<Riga> resto(t19.begin(), t19.end());
    Righe r19 = primi;
    for (const auto& x : resto)
        if (std::find(primi.begin(), primi.end(), x) == primi.end() &&
            std::find(ultimi.begin(), ultimi.end(), x) == ultimi.end())
            r19.push_back(x);
    Aggiungi(r19, ultimi);
    aggiungi(19, "regola", r19, "propria");
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nn < b.nn; });
    return v;
}

// ------------------------------------------------------------------ 2 if 4

// The blocks the 2-if-4 tables are made of, on positions 1..g.
Righe Blocco(const std::string& nome) {
    if (nome == "Cinque") return {{1, 2, 3, 4}, {1, 2, 3, 5}, {1, 2, 4, 5}};
    if (nome == "Coppie6") return {{1, 2, 3, 4}, {1, 2, 5, 6}, {3, 4, 5, 6}};
    if (nome == "Coppie8")
        return {{1, 2, 3, 4}, {1, 2, 5, 6}, {3, 4, 5, 6}, {1, 2, 7, 8}, {3, 4, 7, 8}, {5, 6, 7, 8}};
    if (nome == "Sette")
        return {{1, 2, 3, 4}, {1, 2, 5, 6}, {3, 4, 5, 6}, {1, 2, 3, 7}, {4, 5, 6, 7}};
    if (nome == "Quattro") return {{1, 2, 3, 4}};
    return RigheElenco(nome);
}

std::vector<TabellaRidotta> DueDiQuattroQuattro(const Dati& d) {
    std::vector<TabellaRidotta> v;
    auto aggiungi = [&](int nn, const std::string& origine, Righe r,
                        const std::string& ordine = "crescente") {
        v.push_back(Quattro("R4N" + Due(nn) + "F0G24", nn, "2con4", origine,
                            CodiciBase('R', nn, 2, 4), std::move(r), ordine));
    };
    for (int nn : {7, 8, 9, 10, 11, 19})
        aggiungi(nn, "elenco", RigheElenco("R4N" + Due(nn) + "F0G24V01"));
    for (int nn : {12, 14})
        aggiungi(nn, "elenco", RigheElenco("R4N" + Due(nn) + "F0G24V01"), "propria");
    // blocks one after the other, each raised onto its run of positions
    auto blocchi = [&](int nn, std::initializer_list<const char*> nomi) {
        Righe r;
        int primo = 0;
        for (const char* nome : nomi) {
            const Righe b = Blocco(nome);
            int g = 0;
            for (const auto& x : b)
                g = std::max(g, x.back());
            Aggiungi(r, Piu(b, primo));
            primo += g;
        }
        aggiungi(nn, "regola", r, "propria");
    };
    blocchi(13, {"Quattro", "Cinque", "Quattro"});
    blocchi(15, {"Coppie6", "Cinque", "Quattro"});
    blocchi(16, {"Coppie6", "Coppie6", "Quattro"});
    blocchi(17, {"Coppie6", "Coppie6", "Cinque"});
    blocchi(18, {"Coppie6", "Coppie6", "Coppie6"});
    blocchi(20, {"Coppie8", "Coppie6", "Coppie6"});
    blocchi(21, {"Coppie6", "Coppie8", "Sette"});
    blocchi(22, {"Coppie8", "Coppie8", "Coppie6"});
    blocchi(23, {"Coppie8", "Coppie8", "Sette"});
    blocchi(24, {"BloccoOtto", "BloccoOtto", "BloccoOtto"});
    {
        Righe r = Blocco("Coppie6");
        Aggiungi(r, Piu(Blocco("Coppie6"), 6));
        Aggiungi(r, RigheElenco("R4N25F0G24V01/ultime"));
        aggiungi(25, "regola", r, "propria");
    }
    blocchi(26, {"PianoTredici", "PianoTredici"});
    // three runs of positions, each covered by the pair table of its size
    const std::map<int, std::vector<int>> parti = {
        {27, {13, 6, 8}},   {28, {10, 8, 10}},  {29, {13, 8, 8}},   {30, {10, 10, 10}},
        {31, {10, 8, 13}},  {32, {13, 13, 6}},  {33, {13, 10, 10}}, {34, {8, 13, 13}},
        {35, {13, 12, 10}}, {36, {13, 13, 10}}, {37, {13, 11, 13}}, {38, {12, 13, 13}},
        {39, {13, 13, 13}}, {40, {14, 13, 13}}, {41, {15, 13, 13}}, {42, {16, 13, 13}},
        {43, {16, 14, 13}}, {44, {13, 16, 15}}, {45, {16, 16, 13}}, {46, {16, 16, 14}},
        {47, {16, 16, 15}}, {48, {16, 16, 16}}, {49, {17, 16, 16}}, {50, {16, 18, 16}}};
    for (const auto& [nn, misure] : parti) {
        Righe r;
        int primo = 0;
        for (int g : misure) {
            Aggiungi(r, Piu(CoppieDi(d, g), primo));
            primo += g;
        }
        aggiungi(nn, "composta", r);
    }
    // a head on the first positions and a 2-if-3 table on the rest
    const std::vector<std::tuple<int, const char*, int>> teste = {
        {51, "PianoSedici", 35},    {52, "PianoSedici", 36},    {54, "PianoSedici", 38},
        {55, "PianoSedici", 39},    {56, "PianoSedici", 40},    {57, "PianoSedici", 41},
        {58, "BloccoDiciotto", 40}, {59, "PianoSedici", 43},    {60, "PianoSedici", 44},
        {61, "BloccoDiciotto", 43}, {62, "BloccoDiciotto", 44}, {64, "BloccoVenti", 44},
        {65, "BloccoVentuno", 44},  {66, "BloccoVentidue", 44}};
    for (const auto& [nn, testa, resto] : teste) {
        Righe r = Blocco(testa);
        Aggiungi(r, Piu(d.Tabella("O4N" + Due(resto) + "F0G23").righe, nn - resto));
        aggiungi(nn, "composta", r);
    }
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.nn < b.nn; });
    return v;
}

// ------------------------------------------------------------------ 1 if 4

// R blocks of four consecutive positions, the last block standing before the two before it.
std::vector<TabellaRidotta> Partizioni() {
    std::vector<TabellaRidotta> v;
    for (int R = 2; R <= 22; ++R) {
        std::vector<int> blocchi;
        for (int b = 1; b <= std::max(1, R - 3); ++b)
            blocchi.push_back(b);
        blocchi.push_back(R);
        for (int b = std::max(1, R - 3) + 1; b < R; ++b)
            blocchi.push_back(b);
        Righe r;
        for (int b : blocchi)
            r.push_back(Da(4 * b - 3, 4 * b));
        std::vector<std::string> codici;
        for (int nn = 4 * R; nn <= 4 * R + 3; ++nn)
            for (int f = 0; f <= 2; ++f)
                if (nn + f <= 90)
                    codici.push_back("R" + std::to_string(4 + f) + "N" + Due(nn) + "F" +
                                     std::to_string(f) + "G" + std::to_string(1 + f) +
                                     std::to_string(4 + f) + "V01");
        // the keys go nn by nn, and for each the forms with none to two fixed numbers
        auto t = Quattro("R4N" + Due(4 * R) + "F0G14", 4 * R, "partizione", "regola", codici, r);
        t.corto = false;
        v.push_back(t);
    }
    return v;
}

} // namespace

std::vector<std::pair<std::string, std::function<std::vector<TabellaRidotta>(const Dati&)>>>
FamiglieQuattro() {
    return {{"quattro-coperture.txt", [](const Dati&) { return Coperture(); }},
            {"quattro-coppie.txt", [](const Dati&) { return CoppieQuattro(); }},
            {"quattro-duedi3.txt", DueDiTreQuattro},
            {"quattro-tredi3.txt", [](const Dati&) { return TreDiTreQuattro(); }},
            {"quattro-partizioni.txt", [](const Dati&) { return Partizioni(); }},
            {"quattro-duedi4.txt", DueDiQuattroQuattro}};
}

} // namespace numelio::tavole
