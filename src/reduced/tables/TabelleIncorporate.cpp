/*
 * Gives access to the tables compiled into the program: their rows, their text and the way from a
 * system code to the table that serves it. All rows lie in one shared byte array, and each table
 * knows where its own begin. The registry from module and code to table is built at the first
 * search and kept; its pointers stay valid because the table array lives as long as the program.
 */
#include "reduced/tables/TabelleIncorporate.h"

#include <map>

namespace numelio {

namespace incorporate {
// Defined in the source that the build generates from the data files.
extern const TabellaIncorporata tabelle[];
extern const std::size_t numeroTabelle;
extern const uint8_t posizioni[];
} // namespace incorporate

std::span<const TabellaIncorporata> TabelleIncorporate() {
    return {incorporate::tabelle, incorporate::numeroTabelle};
}

// With inizio 100 and k 6, row 3 starts at 100 + 2 x 6 = 112. The row number is not checked.
const uint8_t* PosizioniRiga(const TabellaIncorporata& t, int riga) {
    return incorporate::posizioni + t.inizio + static_cast<std::size_t>(riga - 1) * t.k;
}

std::string TestoRiga(const TabellaIncorporata& t, int riga) {
    int p[6];
    const uint8_t* r = PosizioniRiga(t, riga);
    for (int i = 0; i < t.k; ++i)
        p[i] = r[i];
    return TestoRiga(p, t.k, t.corto);
}

namespace {

using Registro = std::map<std::pair<std::string, std::string>, const TabellaIncorporata*>;

const Registro& RegistroCodici() {
    static const Registro registro = [] {
        Registro r;
        for (const auto& t : TabelleIncorporate()) {
            std::string_view c = t.codici;
            while (!c.empty()) {
                const auto virgola = c.find(',');
                auto codice = c.substr(0, virgola);
                // A code goes under its table's module unless it names another:
                // MSeiSei2:R6N11F0G26V01 is filed under MSeiSei2 and R6N11F0G26V01.
                std::string modulo = t.modulo;
                if (const auto due = codice.find(':'); due != std::string_view::npos) {
                    modulo = codice.substr(0, due);
                    codice.remove_prefix(due + 1);
                }
                // The first table to claim a module and code keeps them.
                r.emplace(std::make_pair(modulo, std::string(codice)), &t);
                if (virgola == std::string_view::npos) break;
                c.remove_prefix(virgola + 1);
            }
        }
        return r;
    }();
    return registro;
}

} // namespace

const TabellaIncorporata* CercaTabellaIncorporata(std::string_view codice,
                                                  std::string_view modulo) {
    const auto& r = RegistroCodici();
    if (!modulo.empty()) {
        const auto i = r.find({std::string(modulo), std::string(codice)});
        return i == r.end() ? nullptr : i->second;
    }
    // The map is ordered by module name first, so a code served in several modules goes to the
    // alphabetically first, whatever the order of the tables.
    for (const auto& [chiave, t] : r)
        if (chiave.second == codice) return t;
    return nullptr;
}

// The codes keep any module prefix, as in the data files, and every text and row is copied.
TabellaRidotta Espandi(const TabellaIncorporata& t) {
    TabellaRidotta e;
    e.codice = t.codice;
    e.modulo = t.modulo;
    std::string_view c = t.codici;
    while (!c.empty()) {
        const auto virgola = c.find(',');
        e.codici.emplace_back(c.substr(0, virgola));
        if (virgola == std::string_view::npos) break;
        c.remove_prefix(virgola + 1);
    }
    e.nn = t.nn;
    e.k = t.k;
    e.richieste = t.richieste;
    e.ordine = t.ordine;
    e.garanzia = t.garanzia;
    e.irridondante = t.irridondante;
    e.corto = t.corto;
    e.origine = t.origine;
    e.vincoli = t.vincoli;
    e.profilo = t.profilo;
    e.gruppi = t.gruppi;
    e.scambiate = t.scambiate;
    e.volte = t.volte;
    e.esatte = t.esatte;
    e.doppie = t.doppie;
    for (int i = 1; i <= t.righe; ++i) {
        const uint8_t* p = PosizioniRiga(t, i);
        e.righe.emplace_back(p, p + t.k);
    }
    return e;
}

} // namespace numelio
