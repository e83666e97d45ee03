#pragma once
// Saved systems written by hand for the tests of the operations between systems: a settings
// file of the three header lines and a columns file, both in the old program's layout, and the
// columns of a columns file read back. Written plainly here, apart from the program's writers.

#include "support/CartellaTemporanea.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace numelio::test {

using Col = std::array<int, 6>;

// " 1  2  3 ..." as the columns file holds a column: each number's Str left-justified in 3.
inline std::string RigaCna(const Col& c) {
    std::string r;
    for (int n : c) {
        std::string campo = " " + std::to_string(n);
        campo.resize(3, ' ');
        r += campo;
    }
    return r;
}

// The header of a system of `totale` columns with these marks (numbers 1 to 49) and title.
inline std::string TestataSse(long long totale, const std::array<int, 50>& segni = {},
                              const std::string& titolo = "Sistema Colonnare") {
    auto v = [](long long x) { return " " + std::to_string(x) + " "; };
    std::string r = v(0) + v(0) + v(0) + v(0) + v(0) + v(totale) + v(0) + v(totale) + v(totale) +
                    v(0);
    // The eleventh value opens the next print zone of 14 characters.
    while (r.size() % 14 != 0)
        r += ' ';
    for (int i = 0; i < 10; ++i)
        r += v(0);
    r += "\r\n";
    for (int n = 1; n <= 49; ++n)
        r += v(segni[static_cast<size_t>(n)]);
    return r + "\r\n" + titolo + "\r\n";
}

inline void ScriviSistemaSalvato(const CartellaTemporanea& dir, const std::string& nome,
                                 const std::vector<Col>& colonne, const std::array<int, 50>& segni = {},
                                 long long totale = -1) {
    std::string cna;
    for (const Col& c : colonne)
        cna += RigaCna(c) + "\r\n";
    dir.Scrivi("zuv/" + nome + ".cna", cna);
    dir.Scrivi("zuv/" + nome + ".sse",
               TestataSse(totale < 0 ? static_cast<long long>(colonne.size()) : totale, segni));
}

// The columns of a columns file, six numbers a line.
inline std::vector<Col> ColonneDi(const CartellaTemporanea& dir, const std::string& file) {
    std::istringstream in(dir.Leggi(file));
    std::vector<Col> r;
    std::string riga;
    while (std::getline(in, riga)) {
        std::istringstream l(riga);
        Col c{};
        if (l >> c[0] >> c[1] >> c[2] >> c[3] >> c[4] >> c[5]) r.push_back(c);
    }
    return r;
}

// Item 9 of a settings file's first line, and its second and third lines.
inline long long TotaleDi(const CartellaTemporanea& dir, const std::string& file) {
    std::istringstream in(dir.Leggi(file));
    long long v = -1;
    for (int i = 0; i < 9; ++i)
        in >> v;
    return v;
}
inline std::string RigaDi(const CartellaTemporanea& dir, const std::string& file, int n) {
    const std::string t = dir.Leggi(file);
    size_t inizio = 0;
    for (int i = 1; i < n; ++i)
        inizio = t.find("\r\n", inizio) + 2;
    return t.substr(inizio, t.find("\r\n", inizio) - inizio);
}

// A forecast line of 49 marks in the print style.
inline std::string RigaSegniAttesa(const std::array<int, 50>& segni) {
    std::string r;
    for (int n = 1; n <= 49; ++n)
        r += " " + std::to_string(segni[static_cast<size_t>(n)]) + " ";
    return r;
}

} // namespace numelio::test
