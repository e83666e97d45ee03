#pragma once
// What the builders of the six-number families share: rows and positions, headers, and the
// tables of the data folder they build on.

#include "Elenchi.h"
#include "reduced/tables/FormatoTabelle.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace numelio::tavole::sei {

using Riga = std::vector<int>;
using Righe = std::vector<Riga>;

// A table the folder lacks: the tables built on it are left out.
struct Manca : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline std::string Due(int n) {
    char s[16];
    std::snprintf(s, sizeof s, "%02d", n);
    return s;
}

inline std::string Codice13(int nn, const char* g, int variante = 1) {
    return "O6N" + Due(nn) + "F0G" + g + "V" + Due(variante);
}

inline Riga Ordinata(Riga r) {
    std::sort(r.begin(), r.end());
    return r;
}

// "1 2 3 4 5 6, 1 2 3 7 8 9" as rows.
inline Righe Testo(const std::string& s) {
    Righe r;
    std::istringstream in(s);
    for (std::string x; std::getline(in, x, ',');) {
        std::istringstream n(x);
        Riga y;
        for (int p; n >> p;)
            y.push_back(p);
        r.push_back(Ordinata(y));
    }
    return r;
}

inline Riga Da(int a, int b) {
    Riga r;
    for (int p = a; p <= b; ++p)
        r.push_back(p);
    return r;
}

// "1-2,4,6-8" as the positions it lists.
inline Riga Posizioni(const std::string& s) {
    Riga r;
    std::istringstream in(s);
    for (std::string tratto; std::getline(in, tratto, ',');) {
        const auto meno = tratto.find('-');
        const int a = std::stoi(tratto.substr(0, meno));
        const int b = meno == std::string::npos ? a : std::stoi(tratto.substr(meno + 1));
        for (int p = a; p <= b; ++p)
            r.push_back(p);
    }
    return r;
}

// Positions as runs, "1-6,25-28".
inline std::string TestoTratti(Riga p) {
    std::sort(p.begin(), p.end());
    std::string s;
    for (size_t i = 0; i < p.size();) {
        size_t j = i;
        while (j + 1 < p.size() && p[j + 1] == p[j] + 1)
            ++j;
        s += (s.empty() ? "" : ",") + std::to_string(p[i]) +
             (j > i ? "-" + std::to_string(p[j]) : "");
        i = j + 1;
    }
    return s;
}

// A design's rows on positions 1..v taken onto `su` (design position p -> su[p - 1]).
inline Righe Porta(const Righe& disegno, const Riga& su) {
    Righe r;
    for (const auto& x : disegno) {
        Riga y;
        for (int p : x)
            y.push_back(su.at(p - 1));
        r.push_back(Ordinata(y));
    }
    return r;
}

inline Righe Piu(const Righe& disegno, int s) {
    Righe r = disegno;
    for (auto& x : r)
        for (auto& p : x)
            p += s;
    return r;
}

inline void Aggiungi(Righe& a, const Righe& b) {
    a.insert(a.end(), b.begin(), b.end());
}

inline TabellaRidotta Nuova(const std::string& codice13, int nn, const std::string& garanzia,
                            const std::string& origine, bool corto) {
    TabellaRidotta t;
    const std::string variante = codice13.substr(11, 2);
    t.codice = codice13.substr(0, 10) + (variante == "01" ? "" : "V" + variante);
    t.modulo = "MSeiSei";
    t.codici = {codice13};
    t.nn = nn;
    t.k = 6;
    t.ordine = "crescente";
    t.garanzia = garanzia;
    t.origine = origine;
    t.corto = corto;
    return t;
}

// The rows go in; ascending when the table says so.
inline TabellaRidotta& Righe_(TabellaRidotta& t, Righe r) {
    if (t.ordine == "crescente" && t.scambiate.empty()) std::sort(r.begin(), r.end());
    t.righe = std::move(r);
    t.richieste = static_cast<int>(t.righe.size());
    return t;
}

// ------------------------------------------------------------------ what the data holds

class Dati {
public:
    explicit Dati(const std::map<std::string, TabellaRidotta>& t) : t_(t) {}

    // The rows of the 2-if-2 table of n numbers (a section of six or fewer is one row).
    Righe Coppie(int n) const {
        if (n <= 0) return {};
        if (n <= 6) return {Da(1, 6)};
        if (n == 8 || n == 9) return RigheElenco(Codice13(n, "22"));
        return Tabella("O6N" + Due(n) + "F0G22").righe;
    }

    const TabellaRidotta& Tabella(const std::string& codice) const {
        const auto i = t_.find(codice);
        if (i == t_.end() || i->second.origine == "incompleta") throw Manca(codice);
        return i->second;
    }

    // The same, a table not at its demanded count yet included: a table put together from it
    // carries its rows and is marked as it is.
    const TabellaRidotta& Parte(const std::string& codice) const {
        const auto i = t_.find(codice);
        if (i == t_.end()) throw Manca(codice);
        return i->second;
    }

private:
    const std::map<std::string, TabellaRidotta>& t_;
};

// Sections covered each by the 2-if-2 table of its size (or the design `disegno` gives for
// that size), renumbered onto it: the rows, and the header field naming the sections with
// their rows.
inline Righe Sezioni(const Dati& d, const std::vector<Riga>& sezioni, std::string& gruppi,
                     const std::function<Righe(int)>& disegno = {}) {
    Righe r;
    for (const auto& s : sezioni) {
        const int v = static_cast<int>(s.size());
        const Righe c = disegno ? disegno(v) : d.Coppie(v);
        if (s.size() < 6) throw std::logic_error("sezione di meno di sei posizioni");
        Aggiungi(r, Porta(c, s));
        gruppi += (gruppi.empty() ? "" : "/") + TestoTratti(s) + ":" + std::to_string(c.size());
    }
    return r;
}

inline std::vector<Riga> Consecutive(const std::vector<int>& misure) {
    std::vector<Riga> v;
    int primo = 1;
    for (int m : misure) {
        v.push_back(Da(primo, primo + m - 1));
        primo += m;
    }
    return v;
}

} // namespace numelio::tavole::sei
