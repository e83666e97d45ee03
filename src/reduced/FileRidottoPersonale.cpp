/*
 * Writes and reads the text file of a personal system: four head numbers, a line with "*", then
 * one line per column. Reading loads all the lines first, checks the head, finds where the columns
 * start and takes as many as the head announces. The first bad line ends the reading with a
 * message naming the file and the line, counted from 1.
 */
#include "reduced/FileRidottoPersonale.h"

#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace numelio {

namespace {

std::string Pulita(const std::string& s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A whole number as the print style writes it: blanks around, an optional sign.
bool Intero(const std::string& testo, int64_t& v) {
    const std::string t = Pulita(testo);
    if (t.empty()) return false;
    size_t i = t[0] == '-' ? 1 : 0;
    // A lone "-" is no number.
    if (i == t.size()) return false;
    v = 0;
    for (; i < t.size(); ++i) {
        // The limit is tested before the next digit is added, so the value stops at 1000000009 at
        // most and cannot overflow.
        if (t[i] < '0' || t[i] > '9' || v > 100000000) return false;
        v = v * 10 + (t[i] - '0');
    }
    if (t[0] == '-') v = -v;
    return true;
}

} // namespace

std::string RigaColonnaRidotto(const ColonnaSei& c) {
    std::string riga;
    for (int32_t n : c) {
        char campo[8];
        // One digit or two, the field is three characters wide: " 7 " and " 12".
        std::snprintf(campo, sizeof campo, n <= 9 ? " %d " : " %d", n);
        riga += campo;
    }
    return riga;
}

Esito ScriviRidottoPersonale(const std::filesystem::path& percorso, const RidottoPersonaleFile& r) {
    ScrittoreTesto t;
    t.Numero(r.N).FineRiga();
    t.Numero(r.P).FineRiga();
    t.Numero(r.H).FineRiga();
    t.Numero(r.G).FineRiga();
    t.Riga("*");
    for (const ColonnaSei& c : r.colonne)
        t.Riga(RigaColonnaRidotto(c));
    return ScriviFileAtomico(percorso, t.Byte());
}

bool LeggiColonnaRidotto(const std::string& riga, int32_t massimo, ColonnaSei& c) {
    std::istringstream in(riga);
    std::string campo;
    int k = 0;
    while (in >> campo) {
        int64_t v = 0;
        // A seventh field is refused before it could be written past the end of the column.
        if (k == 6 || !Intero(campo, v) || v < 1 || v > massimo) return false;
        c[static_cast<size_t>(k++)] = static_cast<int32_t>(v);
    }
    if (k != 6) return false;
    // Sorting brings equal numbers together; it is done on a copy, so the caller gets the order of
    // the line.
    ColonnaSei ordinata = c;
    std::sort(ordinata.begin(), ordinata.end());
    return std::adjacent_find(ordinata.begin(), ordinata.end()) == ordinata.end();
}

LetturaRidotto LeggiRidottoPersonale(const std::filesystem::path& percorso, int32_t massimo) {
    LetturaRidotto l;
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return l;
    std::vector<std::string> righe;
    for (std::string riga; std::getline(f, riga);) {
        // Lines ending in CR LF lose the CR, which Pulita would not strip.
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        righe.push_back(std::move(riga));
    }
    const std::string nome = percorso.filename().string();
    auto guasto = [&](size_t riga, const std::string& perche) {
        l.esito = EsitoLetturaRidotto::Guasto;
        l.guasto = nome + ", riga" + Str(static_cast<int64_t>(riga)) + ": " + perche;
        // Columns read before the bad line are dropped, so a damaged file never yields part of a
        // system.
        l.file.colonne.clear();
        return l;
    };
    if (righe.empty()) {
        l.esito = EsitoLetturaRidotto::Vuoto;
        return l;
    }
    if (!Intero(righe[0], l.file.N) || l.file.N < 0)
        return guasto(1, "numero di colonne non valido");
    // Tested before the rest of the head, so the caller gets the count even if later lines are
    // damaged.
    if (l.file.N > MassimoColonneEditor) {
        l.esito = EsitoLetturaRidotto::TroppeColonne;
        return l;
    }
    if (righe.size() < 4) return guasto(righe.size() + 1, "mancano le righe di testa");
    // The counts are recounted from the columns: a value that is no number reads 0.
    if (!Intero(righe[1], l.file.P)) l.file.P = 0;
    if (!Intero(righe[2], l.file.H)) l.file.H = 0;
    if (!Intero(righe[3], l.file.G) || l.file.G < 2 || l.file.G > 5)
        return guasto(4, "garanzia non valida");
    // The columns follow the first "*" of the next 5,000 lines, or those lines when none is.
    size_t inizio = 4;
    const size_t fine = std::min(righe.size(), inizio + MassimoRigheFinoAsterisco);
    size_t r = inizio;
    while (r < fine && Pulita(righe[r]) != "*")
        ++r;
    // With the "*" on the fifth line, index 4, the columns start at index 5.
    inizio = r < fine ? r + 1 : fine;
    // Lines after the N columns are not read.
    for (int64_t k = 0; k < l.file.N; ++k) {
        const size_t riga = inizio + static_cast<size_t>(k);
        if (riga >= righe.size()) return guasto(riga + 1, "mancano delle colonne");
        ColonnaSei c{};
        if (!LeggiColonnaRidotto(righe[riga], massimo, c))
            return guasto(riga + 1, "colonna non valida \"" + righe[riga] + "\"");
        // Columns are kept ascending, whatever the order in the file.
        std::sort(c.begin(), c.end());
        l.file.colonne.push_back(c);
    }
    l.esito = EsitoLetturaRidotto::Letto;
    return l;
}

} // namespace numelio
