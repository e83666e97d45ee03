// The 2-if-5 tables of 31 numbers and more. Each table is four cliques: a list of rows put on a
// clique's positions (a clique's k-th list position stands for the position given k-th), and
// joining rows across cliques that link the pairs its own rows leave. The eleven-position
// design recurs: three singles and four twin pairs, each single in two rows with the twin
// pairs grouped one of the three ways, which leaves the three pairs of singles to a joining row.
#include "CostruzioniDueDiCinque.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>

namespace numelio::tavole {

using namespace sei;

namespace {

// ------------------------------------------------------------------ the lists

// The eleven-position design on local positions: singles 1, 2, 3, twin pairs 4 5, 6 7, 8 9,
// 10 11.
const char* const kUndici =
    "1 4 5 6 7, 1 8 9 10 11, 2 4 5 8 9, 2 6 7 10 11, 3 4 5 10 11, 3 6 7 8 9";
// Thirteen positions, nine rows, the pairs of 1, 2, 3 left.
const char* const kTredici = "1 4 5 6 7, 1 8 9 10 11, 1 10 11 12 13, 2 4 5 10 11, 2 6 7 8 12,"
                             "2 6 7 9 13, 3 4 5 9 12, 3 4 5 8 13, 3 6 7 10 11";
// Fourteen positions, ten rows: the pairs 1 2, 3 4, 5 6 left; the pairs 5 8, 6 11, 7 13 left.
const char* const kQuattordiciA = "1 3 6 9 10, 1 4 5 11 12, 1 7 8 13 14, 2 3 5 13 14, 2 4 6 7 8,"
                                  "2 9 10 11 12, 3 7 8 11 12, 4 9 10 13 14, 5 7 8 9 10,"
                                  "6 11 12 13 14";
const char* const kQuattordiciB = "1 2 9 12 13, 1 3 5 10 12, 1 4 11 12 14, 1 6 7 8 12, 2 3 6 9 10,"
                                  "2 4 8 9 14, 2 5 7 9 11, 3 4 7 10 14, 3 8 10 11 13,"
                                  "4 5 6 13 14";
// Lists that link every pair of their positions.
const char* const kPiena10 = "1 2 3 4 8, 1 2 6 9 10, 1 5 7 8 10, 2 4 5 6 7, 3 4 7 9 10, 3 5 6 8 9";
const char* const kPiena11 = "1 2 3 4 9, 1 2 7 10 11, 1 4 5 6 8, 2 3 5 6 11, 2 4 8 9 11,"
                             "3 4 7 8 10, 5 6 7 9 10";
const char* const kPiena11B = "1 2 5 6 7, 1 2 5 8 9, 1 3 4 7 8, 1 6 8 10 11, 2 3 4 6 9,"
                              "2 7 9 10 11, 3 4 5 10 11";
const char* const kPiena12 = "1 2 3 7 10, 1 2 3 9 12, 1 4 5 6 8, 1 7 10 11 12, 2 3 5 6 11,"
                             "2 4 8 9 11, 3 4 7 8 10, 4 5 6 8 12, 5 6 7 9 10";
const char* const kPiena13 = "1 2 3 4 5, 1 2 6 7 8, 1 2 9 10 12, 1 2 9 11 13, 3 4 6 7 9,"
                             "3 4 8 10 11, 3 4 8 12 13, 5 6 7 10 13, 5 6 7 11 12, 5 8 9 10 11";
const char* const kPiena13B = "1 2 9 10 11, 1 3 4 6 11, 1 5 7 8 11, 1 5 11 12 13, 2 3 4 7 12,"
                              "2 3 4 8 13, 2 5 6 7 8, 3 4 5 9 10, 6 7 9 10 13, 6 8 9 10 12";
const char* const kPiena15 = "1 2 3 4 6, 1 2 5 7 8, 1 2 9 10 11, 1 2 9 12 13, 1 2 12 14 15,"
                             "3 4 5 10 14, 3 4 7 11 12, 3 4 8 9 15, 3 8 11 13 14, 4 7 10 13 15,"
                             "5 6 7 9 14, 5 6 8 10 12, 5 6 11 13 15";
// A plane of order 4 given by its rows.
const char* const kElencata =
    "1 2 7 9 16, 1 3 6 13 18, 1 4 8 12 15, 1 5 11 14 17, 1 10 19 20 21, 2 3 4 11 19,"
    "2 5 8 10 18, 2 6 15 17 21, 2 12 13 14 20, 3 5 7 12 21, 3 8 9 17 20, 3 10 14 15 16,"
    "4 5 6 16 20, 4 7 10 13 17, 4 9 14 18 21, 5 9 13 15 19, 6 7 8 14 19, 6 9 10 11 12,"
    "7 11 15 18 20, 8 11 13 16 21, 12 16 17 18 19";

// Small cliques whose own rows leave pairs to the joining rows: seven positions in two rows
// (4 and 5 apart from 6 and 7), eight in three (5 apart from 6, 7, 8), nine in four (3 apart
// from 8 and 9, 4 from 6 and 7), ten in four (1 2 from 3 4, 5 6 from 7 8, 9 from 10).
const char* const kSette = "1 2 3 4 5, 1 2 3 6 7";
const char* const kOtto = "1 2 3 4 5, 1 2 6 7 8, 3 4 6 7 8";
const char* const kNove = "1 2 3 4 5, 1 2 3 6 7, 1 2 4 8 9, 5 6 7 8 9";
const char* const kDieciInQuattro = "1 2 5 6 9, 1 2 7 8 10, 3 4 5 6 10, 3 4 7 8 9";

// The plane of order 4 over the field of four elements: corner 1, direction points 2..5,
// the grid cell (i, j) at 6 + 4i + j.
Righe Campo() {
    const int per[4][4] = {{0, 0, 0, 0}, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}};
    Righe r = {{1, 2, 3, 4, 5}};
    for (int i = 0; i < 4; ++i)
        r.push_back({1, 6 + 4 * i, 7 + 4 * i, 8 + 4 * i, 9 + 4 * i});
    for (int a = 0; a < 4; ++a)
        for (int j = 0; j < 4; ++j) {
            Riga x = {2 + a};
            for (int i = 0; i < 4; ++i)
                x.push_back(6 + 4 * i + (j ^ per[a][i]));
            r.push_back(Ordinata(x));
        }
    return r;
}

// The same with the corner last and every other position one lower, ascending.
Righe CampoAngoloUltimo() {
    Righe r;
    for (auto x : Campo()) {
        for (int& p : x)
            p = p == 1 ? 21 : p - 1;
        r.push_back(Ordinata(x));
    }
    std::sort(r.begin(), r.end());
    return r;
}

// 1 2 5 15 17 turned around 1..21, the turns by 7 and by 19 traded.
Righe Ciclica() {
    Righe r;
    for (int t : {0, 1, 2, 3, 4, 5, 6, 19, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 7, 20}) {
        Riga x;
        for (int p : {1, 2, 5, 15, 17})
            x.push_back((p - 1 + t) % 21 + 1);
        r.push_back(Ordinata(x));
    }
    return r;
}

// A clique: its positions and its own rows.
struct Cricca {
    Riga posizioni;
    Righe righe;
};

// A list put on positions given in list order; the clique's positions ascending.
Cricca Su(const Righe& lista, const Riga& su) {
    Riga p = su;
    std::sort(p.begin(), p.end());
    return {p, Porta(lista, su)};
}
Cricca Su(const char* lista, const Riga& su) {
    return Su(Testo(lista), su);
}

// A clique's rows as a list: its k-th position is k.
Righe Locali(const Cricca& c) {
    Righe v;
    for (const auto& x : c.righe) {
        Riga y;
        for (int p : x)
            y.push_back(static_cast<int>(std::find(c.posizioni.begin(), c.posizioni.end(), p) -
                                         c.posizioni.begin() + 1));
        v.push_back(y);
    }
    return v;
}

// A list put on consecutive positions from `primo`.
Cricca Da(const Righe& lista, int primo, int quante) {
    return Su(lista, sei::Da(primo, primo + quante - 1));
}
Cricca Da(const char* lista, int primo, int quante) {
    return Da(Testo(lista), primo, quante);
}

// The eleven-position design: singles s1 s2 s3, twin pairs after them.
Cricca Undici(const Riga& singoliEGemelli) {
    return Su(kUndici, singoliEGemelli);
}

// A clique of rows given whole.
Cricca Righe_(const char* righe) {
    Cricca c{{}, Testo(righe)};
    for (const auto& x : c.righe)
        c.posizioni.insert(c.posizioni.end(), x.begin(), x.end());
    std::sort(c.posizioni.begin(), c.posizioni.end());
    c.posizioni.erase(std::unique(c.posizioni.begin(), c.posizioni.end()), c.posizioni.end());
    return c;
}

// A table of nn numbers: its cliques and joining rows, ascending, or with `ordine` its own
// order, the joining rows first when `unitePrima`.
TabellaRidotta Tabella(int nn, const std::vector<Cricca>& cricche, const Righe& unite,
                       bool crescente = true, bool unitePrima = false) {
    const std::string c = "R5N" + Due(nn) + "F0G25";
    TabellaRidotta t;
    t.codice = c;
    t.modulo = "MCinqueCinque";
    t.codici = {c + "V01", "R6N" + Due(nn) + "F1G36V01"};
    t.nn = nn;
    t.k = 5;
    t.garanzia = "2con5";
    t.origine = "regola";
    t.corto = true;
    t.ordine = crescente ? "crescente" : "propria";
    t.irridondante = nn >= 45;
    Righe r;
    if (unitePrima) Aggiungi(r, unite);
    for (const auto& k : cricche) {
        Aggiungi(r, k.righe);
        t.gruppi += (t.gruppi.empty() ? "" : "/") + TestoTratti(k.posizioni) + ":" +
                    std::to_string(k.righe.size());
    }
    if (!unitePrima) Aggiungi(r, unite);
    for (auto& x : r)
        x = Ordinata(x);
    if (crescente) std::sort(r.begin(), r.end());
    t.righe = std::move(r);
    t.richieste = static_cast<int>(t.righe.size());
    return t;
}

// ------------------------------------------------------------------ 31 to 43

// Clique P (singles 2 19 34) and clique Q (singles 7 14 31), and Q with 26 for 7 below 35.
Cricca CriccaP() {
    return Righe_("2 4 11 12 30, 2 8 13 20 32, 4 8 30 32 34, 4 13 19 20 30, 8 11 12 19 32,"
                  "11 12 13 20 34");
}
Cricca CriccaQ() {
    return Righe_("3 7 21 22 25, 3 9 24 25 31, 3 14 23 25 27, 7 9 23 24 27, 9 14 21 22 24,"
                  "21 22 23 27 31");
}
Cricca CriccaQ26() {
    return Righe_("3 9 24 25 31, 3 14 23 25 27, 3 21 22 25 26, 9 14 21 22 24, 9 23 24 26 27,"
                  "21 22 23 27 31");
}
// The clique of 16 to 42 with singles 33, 37 and `terzo`.
Cricca CriccaD(int terzo) {
    return Undici({33, 37, terzo, 16, 39, 17, 40, 18, 28, 26, 36});
}
Cricca Cinque(const Riga& p) {
    return {p, {p}};
}

std::vector<TabellaRidotta> DaTrentunoAQuarantatre() {
    const Cricca a8 = Su(kOtto, {10, 15, 29, 35, 1, 5, 6, 38});
    const Cricca a7 = Su(kSette, {5, 10, 15, 1, 6, 29, 35});
    const Cricca d8 = Su(kOtto, {16, 17, 18, 26, 33, 28, 36, 37});
    const Cricca c7 = Su(kSette, {5, 10, 15, 1, 6, 7, 29});
    const Cricca k5a = Cinque({1, 5, 6, 7, 10}), k5b = Cinque({15, 16, 17, 18, 28});
    const Riga p10 = {2, 4, 8, 11, 12, 13, 19, 20, 29, 30};
    std::vector<TabellaRidotta> v;
    v.push_back(Tabella(31, {Su(kDieciInQuattro, p10), CriccaQ26(), k5a, k5b},
                        Testo("14 26 29 30 31, 1 2 4 8 11, 12 13 15 19 20")));
    v.push_back(Tabella(32,
                        {Undici({2, 19, 29, 4, 30, 11, 12, 13, 20, 8, 32}), CriccaQ26(), k5a, k5b},
                        Testo("1 2 5 19 29, 14 15 16 26 31")));
    v.push_back(Tabella(33,
                        {Su(kPiena10, {2, 4, 8, 11, 12, 13, 19, 20, 30, 32}), CriccaQ26(), c7,
                         Cinque({16, 17, 18, 28, 33})},
                        Testo("1 7 14 26 31, 1 6 7 16 29")));
    v.push_back(Tabella(34, {CriccaP(), CriccaQ26(), c7, Cinque({16, 17, 18, 28, 33})},
                        Testo("1 2 6 19 34, 1 7 14 26 31, 1 6 7 16 29")));
    v.push_back(Tabella(35,
                        {CriccaP(), CriccaQ(), Su(kOtto, {10, 15, 29, 35, 1, 5, 6, 33}),
                         Cinque({16, 17, 18, 26, 28})},
                        Testo("1 2 6 19 34, 1 7 14 31 33, 1 5 6 16 33")));
    v.push_back(Tabella(36, {CriccaP(), CriccaQ(), Su(kSette, {16, 17, 18, 26, 28, 33, 36}), a7},
                        Testo("1 2 6 19 34, 7 14 26 31 33, 1 6 26 29 35, 5 26 28 33 36")));
    v.push_back(Tabella(37, {CriccaP(), CriccaQ(), d8, a7},
                        Testo("1 2 6 19 34, 7 14 28 31 33, 1 6 29 33 35, 1 5 33 36 37")));
    v.push_back(Tabella(38, {CriccaP(), CriccaQ(), d8, a8},
                        Testo("1 2 6 19 34, 7 14 28 31 33, 1 5 33 36 38, 10 15 29 33 37")));
    v.push_back(Tabella(39,
                        {CriccaP(), CriccaQ(), Su(kNove, {26, 36, 33, 37, 39, 18, 28, 16, 17}), a8},
                        Testo("2 16 19 33 34, 7 14 17 31 33, 1 5 18 28 37, 1 6 26 36 38")));
    v.push_back(Tabella(
        40, {CriccaP(), CriccaQ(), Su(kPiena10, {16, 17, 18, 26, 28, 33, 36, 37, 39, 40}), a8},
        Testo("1 2 6 19 34, 1 2 5 6 38, 6 7 14 31 40")));
    v.push_back(Tabella(41, {CriccaP(), CriccaQ(), CriccaD(41), a8},
                        Testo("1 2 6 19 34, 6 7 14 31 41, 1 5 33 37 41, 1 2 5 6 38")));
    v.push_back(Tabella(
        42, {CriccaP(), CriccaQ(), CriccaD(42), Su(kNove, {5, 35, 6, 10, 38, 15, 29, 1, 41})},
        Testo("1 2 6 19 34, 6 7 14 31 41, 1 33 37 41 42, 10 15 16 29 39")));
    v.push_back(Tabella(
        43,
        {CriccaP(), CriccaQ(), CriccaD(42), Su(kPiena10, {1, 5, 6, 10, 15, 29, 35, 38, 41, 43})},
        Testo("1 2 6 19 34, 6 7 14 31 41, 1 33 37 41 42")));
    return v;
}

// ------------------------------------------------------------------ 45 to 57

// The open cliques below hold rows of this system's own choice: any rows of the clique in the
// count stated that link its pairs but the ones left, with the rows the tables state among
// them and none that could be spared.

// The clique of 46, 47 and 48 with the triple 28 43 45.
Cricca Diciassette() {
    return Righe_("17 18 32 35 45, 17 19 28 32 34, 17 32 38 43 44, 18 19 34 35 43,"
                  "18 28 35 38 44, 19 34 38 44 45");
}

// The eleven-position clique of 56 and 58 (singles 21 42 43).
Cricca UndiciDi56() {
    return Righe_("11 13 15 43 55, 11 13 16 36 42, 11 13 21 39 49, 15 16 21 36 55,"
                  "15 39 42 49 55, 16 36 39 43 49");
}

// The plane of 56 and 58 laid out by the field.
Cricca VentunoDi56() {
    return Su(Campo(),
              {14, 17, 25, 27, 44, 19, 31, 33, 46, 29, 23, 51, 32, 24, 28, 22, 38, 20, 35, 37, 30});
}

// Twelve positions of 48 with the pairs 5 23 and 5 33 left; 55 takes it renumbered.
Cricca Dodici48() {
    return Righe_("5 12 16 21 31, 5 21 30 36 40, 5 24 29 30 31, 12 16 23 30 33, 12 16 24 36 40,"
                  "12 16 29 36 40, 21 23 24 29 33, 23 31 33 36 40");
}

// Fourteen positions of 56 with the pair 40 56 left (67 takes them raised by 11, with its
// three first rows), ending in 41 45 47 52 56.
Cricca Quattordici56() {
    return Righe_("12 18 26 53 56, 12 34 45 52 54, 12 40 41 47 48, 12 48 50 54 56,"
                  "18 34 41 47 54, 18 34 48 50 56, 18 40 45 50 52, 26 34 40 53 54,"
                  "26 41 47 50 53, 26 45 48 52 53, 41 45 47 52 56");
}

struct Pezzi {
    std::vector<Cricca> cricche;
    Righe unite;
};

Pezzi Piu(Pezzi p, int s) {
    for (auto& c : p.cricche) {
        for (int& x : c.posizioni)
            x += s;
        c.righe = sei::Piu(c.righe, s);
    }
    p.unite = sei::Piu(p.unite, s);
    return p;
}

TabellaRidotta Tabella(int nn, Cricca prima, const Pezzi& p) {
    std::vector<Cricca> c = {std::move(prima)};
    c.insert(c.end(), p.cricche.begin(), p.cricche.end());
    return Tabella(nn, c, p.unite);
}

// 56 but its first clique, which 57 and 67 take raised.
Pezzi Da56() {
    return {{UndiciDi56(), Quattordici56(), VentunoDi56()}, Testo("21 40 42 43 56")};
}

std::vector<TabellaRidotta> DaQuarantacinqueACinquantasette() {
    std::vector<TabellaRidotta> v;
    const Cricca a = Undici({1, 6, 41, 5, 29, 10, 35, 15, 38, 43, 44});
    Cricca q12 = CriccaQ();
    Aggiungi(q12.righe, Testo("7 14 27 31 45, 9 21 22 23 45"));
    q12.posizioni.push_back(45);
    v.push_back(Tabella(45, {a, CriccaP(), q12, CriccaD(42)},
                        Testo("1 3 6 41 45, 2 19 25 34 45, 24 33 37 42 45")));
    v.push_back(Tabella(46,
                        {Su(kTredici, {5, 6, 12, 1, 2, 4, 9, 10, 11, 13, 25, 27, 41}),
                         Undici({3, 7, 8, 14, 15, 20, 22, 26, 37, 39, 42}),
                         Undici({16, 31, 46, 21, 23, 24, 29, 30, 33, 36, 40}), Diciassette()},
                        Testo("3 7 28 43 45, 3 8 16 31 46, 5 6 7 8 12")));
    v.push_back(
        Tabella(47,
                {Da(kQuattordiciB, 1, 14), Undici({15, 25, 46, 20, 22, 26, 27, 37, 39, 41, 47}),
                 Undici({16, 31, 42, 21, 23, 24, 29, 30, 33, 36, 40}), Diciassette()},
                Testo("5 8 16 31 42, 6 11 15 25 46, 7 13 28 43 45")));
    const Cricca d48 = Dodici48();
    v.push_back(Tabella(48,
                        {Su(kQuattordiciB, {1, 4, 6, 7, 8, 9, 10, 25, 26, 27, 41, 42, 46, 47}),
                         Undici({13, 15, 48, 2, 3, 11, 14, 20, 22, 37, 39}), d48, Diciassette()},
                        Testo("5 10 23 33 46, 8 25 28 43 45, 9 13 15 41 48")));
    v.push_back(Tabella(49,
                        {Su(kQuattordiciB, {1, 2, 4, 5, 6, 7, 8, 13, 14, 15, 19, 20, 21, 22}),
                         Su(kTredici, {3, 9, 16, 10, 11, 12, 17, 18, 23, 24, 31, 36, 40}),
                         Undici({25, 27, 48, 26, 29, 37, 39, 42, 46, 47, 49}),
                         Undici({28, 43, 45, 30, 32, 33, 34, 35, 38, 41, 44})},
                        Testo("3 8 9 16 21, 6 13 28 43 45, 7 19 25 27 48")));
    // seventeen positions with the pairs 9 25, 25 28, 28 35, 22 35, 9 50 and 22 50 left
    v.push_back(Tabella(
        50,
        {Undici({2, 8, 20, 1, 23, 30, 37, 38, 42, 47, 48}),
         Undici({7, 18, 43, 3, 5, 16, 19, 21, 24, 27, 29}),
         Undici({34, 41, 44, 4, 6, 10, 15, 31, 32, 36, 46}),
         Righe_("9 11 13 35 40, 9 12 26 35 39, 9 14 17 35 49, 9 22 28 33 45, 11 12 14 28 50,"
                "11 17 26 33 45, 11 22 25 39 49, 12 13 17 22 25, 12 33 40 45 49, 13 14 33 39 45,"
                "13 26 28 49 50, 14 22 25 26 40, 17 28 39 40 50, 25 33 35 45 50")},
        Testo("2 8 20 22 35, 3 9 25 28 35, 7 9 18 43 50, 22 34 41 44 50")));
    // joining rows first, then the cliques in their lists' order
    v.push_back(Tabella(
        51,
        {Da(kQuattordiciA, 1, 14), Da(kTredici, 15, 13), Da(kTredici, 28, 13), Da(kUndici, 41, 11)},
        Testo("1 2 15 16 17, 3 4 28 29 30, 5 6 41 42 43"), false, true));
    v.push_back(Tabella(
        52, {Da(kTredici, 1, 13), Da(kTredici, 14, 13), Da(kTredici, 27, 13), Da(kTredici, 40, 13)},
        Testo("1 2 14 15 16, 1 3 27 28 29, 2 3 40 41 42"), false, true));
    v.push_back(Tabella(53,
                        {Da(kQuattordiciA, 1, 14), Da(kTredici, 15, 13), Da(kTredici, 28, 13),
                         Da(kTredici, 41, 13)},
                        Testo("1 2 15 16 17, 3 4 28 29 30, 5 6 41 42 43"), false, true));
    // seventeen positions with the pairs 32 40 and 18 32 left
    v.push_back(Tabella(
        54,
        {Da(kPiena11, 1, 11),
         Righe_("12 17 32 51 52, 12 18 22 41 48, 12 26 40 43 50, 12 31 35 36 49, 17 18 26 35 48,"
                "17 22 31 43 49, 17 36 40 41 50, 18 31 40 50 52, 18 36 43 48 51, 18 40 48 49 52,"
                "22 26 32 36 52, 22 35 40 50 51, 26 31 41 49 51, 31 32 48 49 50, 32 35 41 43 52"),
         Su(kTredici, {14, 20, 39, 13, 21, 23, 37, 38, 42, 45, 46, 47, 53}),
         Su(kTredici, {16, 44, 54, 15, 19, 24, 25, 27, 28, 29, 30, 33, 34})},
        Testo("14 20 32 39 40, 16 18 32 44 54")));
    // 48's twelve with 5 -> 43, 23 -> 24, 33 -> 27
    const Cricca d55 = Su(Locali(d48), {43, 28, 31, 44, 24, 48, 49, 50, 51, 27, 54, 23});
    v.push_back(Tabella(55,
                        {Da(kElencata, 1, 21), Undici({36, 39, 55, 22, 25, 26, 37, 38, 41, 42, 52}),
                         d55, Undici({32, 33, 40, 29, 30, 34, 35, 45, 46, 47, 53})},
                        Testo("24 36 39 43 55, 27 32 33 40 43")));
    v.push_back(Tabella(56, Da(kPiena10, 1, 10), Da56()));
    v.push_back(Tabella(57, Da(kPiena11, 1, 11), Piu(Da56(), 1)));
    return v;
}

// ------------------------------------------------------------------ 58 to 67

// 58 but its first clique: 59 and 69 take it raised. Sixteen positions with 26 57 and the
// pairs of 34 48 50 52 left.
Pezzi Da58() {
    return {{UndiciDi56(),
             Righe_("12 18 40 57 58, 12 26 34 40 58, 12 40 41 45 48, 12 40 47 52 56,"
                    "12 40 50 53 54, 18 26 41 47 50, 18 26 45 52 54, 18 26 48 53 56,"
                    "18 34 45 47 53, 34 41 54 56 57, 41 52 53 57 58, 45 50 56 57 58,"
                    "47 48 54 57 58"),
             VentunoDi56()},
            Testo("21 26 42 43 57, 32 34 48 50 52")};
}

// 61 but its first clique: 71 takes it raised. Sixteen positions with 12 34 and the pairs of
// 41 46 48 54 left.
Pezzi Da61() {
    return {{Da(CampoAngoloUltimo(), 13, 21),
             Righe_("12 35 37 38 39, 12 35 40 48 53, 12 35 41 45 47, 12 35 49 50 54,"
                    "12 40 46 47 50, 34 35 37 39 46, 34 38 40 41 49, 34 38 45 48 50,"
                    "34 38 47 53 54, 37 39 40 45 54, 37 39 41 50 53, 37 39 47 48 49,"
                    "38 45 46 49 53"),
             Su(kTredici, {55, 56, 57, 36, 44, 42, 43, 58, 60, 51, 52, 59, 61})},
            Testo("12 34 55 56 57, 36 41 46 48 54")};
}

Cricca UndiciDi60() {
    return Righe_("23 25 34 38 40, 23 25 35 37 43, 23 25 39 44 54, 34 35 39 43 54,"
                  "35 38 40 43 44, 37 38 39 40 54");
}

std::vector<TabellaRidotta> DaCinquantottoASessantasette() {
    std::vector<TabellaRidotta> v;
    v.push_back(Tabella(58, Da(kPiena10, 1, 10), Da58()));
    v.push_back(Tabella(59, Da(kPiena11, 1, 11), Piu(Da58(), 1)));
    // fourteen positions with the pairs of 26 41 50 and of 36 46 53 left
    v.push_back(Tabella(
        60,
        {Da(kElencata, 1, 21),
         Righe_("22 26 36 58 59, 22 27 46 50 59, 22 41 51 53 59, 22 42 45 59 60, 26 27 53 58 60,"
                "26 42 45 46 51, 27 36 41 42 45, 27 36 50 51 60, 41 46 51 58 60, 42 45 50 53 58"),
         UndiciDi60(), Su(kQuattordiciA, {30, 47, 32, 52, 49, 57, 24, 29, 33, 56, 31, 48, 28, 55})},
        Testo("26 30 41 47 50, 32 34 37 44 52, 36 46 49 53 57")));
    v.push_back(Tabella(61, Da(kPiena11, 1, 11), Da61()));
    // seventeen positions with 32 45 and 32 61 left
    v.push_back(Tabella(
        62,
        {Da(kElencata, 1, 21),
         Righe_("22 26 36 45 58, 22 27 32 59 60, 22 41 42 51 53, 22 46 50 61 62, 26 27 45 50 53,"
                "26 32 42 46 51, 26 41 45 59 62, 26 42 45 60 61, 27 36 42 51 62, 27 41 46 58 61,"
                "32 36 41 50 60, 32 53 58 60 62, 36 46 53 59 61, 42 50 51 58 59, 45 46 51 60 61"),
         UndiciDi60(), Su(kTredici, {28, 30, 49, 47, 52, 33, 56, 24, 29, 31, 48, 55, 57})},
        Testo("28 30 32 45 49, 32 34 37 44 61")));
    const Righe campo = Campo();
    v.push_back(Tabella(
        63, {Da(kPiena10, 1, 10), Da(campo, 11, 21), Da(campo, 32, 21), Da(kPiena11B, 53, 11)},
        {}));
    v.push_back(Tabella(
        64, {Da(kPiena11, 1, 11), Da(campo, 12, 21), Da(campo, 33, 21), Da(kPiena11B, 54, 11)},
        {}));
    v.push_back(Tabella(
        65, {Da(kPiena10, 1, 10), Da(campo, 11, 21), Da(campo, 32, 21), Da(kPiena13B, 53, 13)},
        {}));
    v.push_back(Tabella(
        66, {Da(kPiena11, 1, 11), Da(campo, 12, 21), Da(campo, 33, 21), Da(kPiena13B, 54, 13)},
        {}));
    v.push_back(Tabella(67, Da(kElencata, 1, 21), Piu(Da56(), 11)));
    return v;
}

// ------------------------------------------------------------------ 68 to 82

// Nineteen positions in nineteen rows, each position in five: the cyclic rows of
// 0 1 2 6 9 modulo 19 renumbered, so the pairs one apart stand in two rows, two in each row.
// 72 and 82 hold it on their own positions.
const char* const kDicianove72 =
    "7 10 11 58 62, 7 15 54 68 69, 7 19 30 38 67, 7 23 26 34 58, 7 23 35 50 55,"
    "10 15 30 50 58, 10 19 23 67 68, 10 26 35 38 69, 10 30 34 54 55, 11 15 26 55 67,"
    "11 19 26 50 54, 11 23 30 35 69, 11 34 38 50 68, 15 19 34 35 62, 15 23 38 54 62,"
    "19 38 55 58 69, 26 30 55 62 68, 34 50 62 67 69, 35 54 58 67 68";
const char* const kDicianove82 =
    "43 44 45 46 47, 43 44 48 49 50, 43 48 51 52 53, 43 54 58 59 60, 43 55 56 57 61,"
    "44 45 52 54 55, 44 51 59 60 61, 44 53 56 57 58, 45 48 57 58 59, 45 49 53 60 61,"
    "45 50 51 54 56, 46 48 53 54 61, 46 49 51 55 58, 46 49 52 56 59, 46 50 52 57 60,"
    "47 48 55 56 60, 47 49 51 54 57, 47 50 52 58 61, 47 50 53 55 59";
// Eighteen positions in eighteen rows, each in five: the cyclic rows of 0 1 2 5 11 modulo 18
// renumbered, so the pairs one and nine apart stand in two rows, three in each row.
const char* const kDiciotto81 =
    "1 2 3 9 13, 1 2 5 12 15, 1 3 7 16 18, 1 4 11 14 17, 1 6 8 10 12, 2 4 6 8 18,"
    "2 7 8 15 17, 2 10 11 14 16, 3 4 5 7 10, 3 6 14 15 17, 3 8 11 12 13, 4 6 13 15 16,"
    "4 9 12 16 17, 5 6 7 9 11, 5 8 9 14 16, 5 10 13 17 18, 7 12 13 14 18, 9 10 11 15 18";

std::vector<TabellaRidotta> DaSessantottoAOttantadue() {
    std::vector<TabellaRidotta> v;
    const Righe campo = Campo();
    const Cricca elencata = Da(kElencata, 1, 21);
    v.push_back(Tabella(68,
                        {Da(kPiena11, 1, 11),
                         Su(kPiena15, {12, 13, 14, 15, 16, 67, 68, 59, 60, 61, 62, 63, 64, 65, 66}),
                         Da(campo, 17, 21), Da(campo, 38, 21)},
                        {}));
    v.push_back(Tabella(69, elencata, Piu(Da58(), 11)));
    v.push_back(Tabella(
        70, {Da(campo, 1, 21), Da(campo, 22, 21), Da(kPiena15, 43, 15), Da(kPiena13, 58, 13)}, {}));
    v.push_back(Tabella(71, elencata, Piu(Da61(), 10)));
    // two planes of order 4 holding the rows stated, all rows before 46 47 59 65 70
    v.push_back(Tabella(
        72,
        {Su(kPiena11, {13, 1, 21, 29, 4, 44, 32, 57, 28, 48, 49}),
         Righe_("2 3 27 46 51, 2 6 18 65 71, 2 14 31 42 47, 2 22 39 59 72, 2 43 63 66 70,"
                "3 6 14 39 70, 3 18 31 59 66, 3 22 42 43 65, 3 47 63 71 72, 6 22 27 47 66,"
                "6 31 43 46 72, 6 42 51 59 63, 14 18 22 46 63, 14 27 43 59 71, 14 51 65 66 72,"
                "18 27 42 70 72, 18 39 43 47 51, 22 31 51 70 71, 27 31 39 63 65, 39 42 46 66 71,"
                "46 47 59 65 70"),
         Righe_("5 8 20 36 41, 5 9 16 24 52, 5 12 40 56 60, 5 17 25 53 61, 5 33 37 45 64,"
                "8 9 17 37 60, 8 12 16 25 64, 8 24 45 53 56, 8 33 40 52 61, 9 12 20 45 61,"
                "9 25 33 36 56, 9 40 41 53 64, 12 17 24 33 41, 12 36 37 52 53, 16 17 36 40 45,"
                "16 20 33 53 60, 16 37 41 56 61, 17 20 52 56 64, 20 24 25 37 40, 24 36 60 61 64,"
                "25 41 45 52 60"),
         Righe_(kDicianove72)},
        {}));
    v.push_back(Tabella(
        73, {Da(kPiena10, 1, 10), Da(campo, 11, 21), Da(campo, 32, 21), Da(campo, 53, 21)}, {}));
    v.push_back(Tabella(
        74, {Da(kPiena11, 1, 11), Da(campo, 12, 21), Da(campo, 33, 21), Da(campo, 54, 21)}, {}));
    v.push_back(Tabella(
        75, {Da(kPiena12, 1, 12), Da(campo, 13, 21), Da(campo, 34, 21), Da(campo, 55, 21)}, {}));
    v.push_back(Tabella(76,
                        {Righe_("1 2 5 9 11, 1 3 7 10 12, 1 4 6 8 13, 2 3 6 7 8, 2 3 7 9 11,"
                                "2 4 10 12 13, 3 4 5 7 13, 4 9 11 12 13, 5 6 8 10 12,"
                                "6 8 9 10 11"),
                         Da(campo, 14, 21), Da(campo, 35, 21), Da(campo, 56, 21)},
                        {}));
    // the cliques in turn; the fourteen's three first rows and last row as stated
    const Righe ciclica = Ciclica();
    v.push_back(Tabella(77,
                        {Da(ciclica, 1, 21), Da(ciclica, 22, 21),
                         Righe_("47 49 50 51 52, 44 46 49 54 55, 45 47 49 52 53, 43 44 45 46 51,"
                                "43 45 50 53 55, 43 47 50 54 56, 44 46 47 48 50, 44 46 52 53 56,"
                                "44 47 52 54 55, 45 48 51 53 54, 45 48 51 55 56, 43 48 49 52 56"),
                         Da(ciclica, 57, 21)},
                        {}, false));
    v.push_back(Tabella(78,
                        {Righe_("1 2 8 14 15, 1 2 10 11 12, 1 3 7 9 12, 1 4 6 12 15, 1 5 8 12 13,"
                                "2 3 4 5 14, 2 6 7 9 13, 3 6 8 9 10, 3 9 11 13 15, 4 7 8 9 11,"
                                "4 10 12 13 14, 5 6 9 11 14, 5 7 10 14 15"),
                         Da(campo, 16, 21), Da(campo, 37, 21), Da(campo, 58, 21)},
                        {}));
    v.push_back(Tabella(79,
                        {Righe_("1 2 8 11 16, 1 3 5 6 8, 1 4 7 12 15, 1 8 9 10 13, 1 11 12 14 16,"
                                "2 3 7 9 12, 2 4 6 13 16, 2 5 10 15 16, 2 6 9 14 15, 3 4 8 10 14,"
                                "3 11 13 15 16, 4 5 9 11 16, 5 7 12 13 14, 6 7 10 11 12,"
                                "7 8 12 15 16"),
                         Da(campo, 17, 21), Da(campo, 38, 21), Da(campo, 59, 21)},
                        {}));
    v.push_back(Tabella(80,
                        {Righe_("1 2 3 4 5, 1 2 3 6 7, 1 2 8 9 10, 1 4 8 74 75, 1 4 9 76 77,"
                                "1 4 78 79 80, 2 5 8 9 78, 2 5 74 76 79, 2 5 75 77 80,"
                                "3 8 10 76 80, 3 9 10 75 79, 3 10 74 77 78, 4 5 6 7 10,"
                                "6 7 8 77 79, 6 7 9 74 80, 6 7 75 76 78"),
                         Da(campo, 11, 21), Da(campo, 32, 21), Da(campo, 53, 21)},
                        {}));
    v.push_back(Tabella(
        81, {Righe_(kDiciotto81), Da(campo, 19, 21), Da(campo, 40, 21), Da(campo, 61, 21)}, {}));
    v.push_back(Tabella(
        82, {Da(campo, 1, 21), Da(campo, 22, 21), Righe_(kDicianove82), Da(campo, 62, 21)}, {}));
    return v;
}

// ------------------------------------------------------------------ 83 to 90

// The affine plane of order 5: the cell of grid line r and grid column c at 5r + c + 1; the
// five grid lines and, for each slope m and offset b, the cells (r, m r + b).
Righe Griglia() {
    Righe v;
    for (int r = 0; r < 5; ++r)
        v.push_back(sei::Da(5 * r + 1, 5 * r + 5));
    for (int m = 0; m < 5; ++m)
        for (int b = 0; b < 5; ++b) {
            Riga x;
            for (int r = 0; r < 5; ++r)
                x.push_back(5 * r + (m * r + b) % 5 + 1);
            v.push_back(Ordinata(x));
        }
    return v;
}

// Eighteen positions in eighteen rows, each in five, 27 pairs in two rows.
const char* const kDiciotto85 =
    "1 2 3 9 13, 1 2 5 12 15, 1 3 7 16 18, 1 4 10 11 16, 1 6 8 14 17, 2 4 5 7 14,"
    "2 6 11 17 18, 2 8 10 12 16, 3 4 5 6 8, 3 7 10 15 17, 3 9 11 12 14, 4 8 9 15 18,"
    "4 12 13 17 18, 5 9 11 16 17, 5 10 13 14 18, 6 7 9 10 12, 6 13 14 15 16, 7 8 11 13 15";
// Nineteen positions in nineteen rows, each in five, 19 pairs in two rows.
const char* const kDicianove86 =
    "1 2 9 12 13, 1 3 4 8 15, 1 5 14 17 18, 1 6 7 16 19, 1 6 10 11 17, 2 3 6 13 14,"
    "2 4 10 16 18, 2 5 11 15 19, 2 7 8 12 17, 3 4 13 17 19, 3 5 10 12 16, 3 7 9 11 18,"
    "4 5 6 8 9, 4 7 11 12 14, 5 7 10 13 15, 6 12 15 18 19, 8 9 10 14 19, 8 11 13 16 18,"
    "9 14 15 16 17";
// Twenty positions in 21 rows: a plane of order 4 with 21 merged into 20, and 7 put in the
// place the merge left in the row of 9 16 17.
const char* const kVenti =
    "1 2 4 19 20, 1 3 10 11 16, 1 5 12 14 17, 1 6 7 18 20, 1 8 9 13 15, 2 3 5 7 9,"
    "2 6 14 15 16, 2 8 10 12 20, 2 11 13 17 18, 3 4 13 14 20, 3 6 8 17 19, 3 12 15 18 20,"
    "4 5 8 16 18, 4 6 9 11 12, 4 7 10 15 17, 5 6 10 13 20, 5 11 15 19 20, 7 8 11 14 20,"
    "7 9 16 17 20, 7 12 13 16 19, 9 10 14 18 19";

// A clique with rows added that join `piu` to it.
Cricca ConAggiunte(Cricca c, const char* aggiunte, const Riga& piu) {
    Aggiungi(c.righe, Testo(aggiunte));
    c.posizioni.insert(c.posizioni.end(), piu.begin(), piu.end());
    std::sort(c.posizioni.begin(), c.posizioni.end());
    return c;
}

// The list given, then the positions from `primo` to `ultimo`.
Riga Poi(Riga v, int primo, int ultimo) {
    for (int p = primo; p <= ultimo; ++p)
        v.push_back(p);
    return v;
}

std::vector<TabellaRidotta> DaOttantatreANovanta() {
    std::vector<TabellaRidotta> v;
    const Righe campo = Campo(), griglia = Griglia();
    v.push_back(
        Tabella(83, {Righe_(kVenti), Da(campo, 21, 21), Da(campo, 42, 21), Da(campo, 63, 21)}, {}));
    v.push_back(Tabella(
        84, {Da(campo, 1, 21), Da(campo, 22, 21), Da(campo, 43, 21), Da(campo, 64, 21)}, {}));
    v.push_back(Tabella(
        85, {Righe_(kDiciotto85), Da(griglia, 19, 25), Da(campo, 44, 21), Da(campo, 65, 21)}, {}));
    v.push_back(Tabella(
        86, {Righe_(kDicianove86), Da(griglia, 20, 25), Da(campo, 45, 21), Da(campo, 66, 21)}, {}));
    v.push_back(Tabella(
        87, {Righe_(kVenti), Da(griglia, 21, 25), Da(campo, 46, 21), Da(campo, 67, 21)}, {}));
    v.push_back(Tabella(88,
                        {Da(griglia, 1, 25), Da(campo, 26, 21),
                         Su(campo, Poi({47, 48, 49, 88}, 50, 66)), Da(campo, 67, 21)},
                        {}));
    // 50 joined to the runs of four of 26 to 45, and to 46 by the one row across two cliques
    v.push_back(Tabella(89,
                        {Da(griglia, 1, 25),
                         ConAggiunte(Da(campo, 26, 21),
                                     "26 27 28 29 50, 30 31 32 33 50, 34 35 36 37 50,"
                                     "38 39 40 41 50, 42 43 44 45 50",
                                     {50}),
                         Su(campo, Poi({47, 48, 49, 89}, 51, 67)), Da(campo, 68, 21)},
                        Testo("46 47 48 49 50")));
    // 1 and 2 joined to the runs of three of 26 to 46
    v.push_back(Tabella(90,
                        {ConAggiunte(Da(campo, 26, 21),
                                     "1 2 26 27 28, 1 2 29 30 31, 1 2 32 33 34, 1 2 35 36 37,"
                                     "1 2 38 39 40, 1 2 41 42 43, 1 2 44 45 46",
                                     {1, 2}),
                         Su(griglia, Poi({47, 48}, 3, 25)),
                         Su(campo, Poi({89, 90, 49, 88}, 50, 66)), Da(campo, 67, 21)},
                        {}));
    return v;
}

} // namespace

std::vector<TabellaRidotta> ConCricche(std::vector<TabellaRidotta> prime) {
    for (auto* parte :
         {DaTrentunoAQuarantatre, DaQuarantacinqueACinquantasette, DaCinquantottoASessantasette,
          DaSessantottoAOttantadue, DaOttantatreANovanta})
        for (auto& t : parte())
            prime.push_back(std::move(t));
    std::stable_sort(prime.begin(), prime.end(),
                     [](const auto& a, const auto& b) { return a.nn < b.nn; });
    return prime;
}

} // namespace numelio::tavole
