/*
 * Turns a list of filter columns into matrix text and back, and moves that text to and from a
 * file. Writing puts out the numbers lines first, then the codes lines in the same row order.
 * Reading goes from the file to LeggiTestoMatrice, which checks the line count, and on to
 * LeggiDueMeta, which fills the rows in two passes. A failed step returns an error result in place
 * of the rows already filled.
 */
#include "filters/MatriceFiltro.h"

#include "archive/RigaVincente.h"
#include "common/FileTesto.h"

#include <algorithm>
#include <array>

namespace numelio {

// The set is not cleared first, so the caller passes an empty one: a number already in it counts
// as repeated. After a failure it keeps the numbers read before the bad word.
bool LeggiNumeriFiltro(std::string_view riga, int32_t N, InsiemeNumeri& numeri, std::string& cosa) {
    size_t i = 0;
    while (true) {
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t'))
            ++i;
        if (i >= riga.size()) break;
        size_t j = i;
        while (j < riga.size() && riga[j] != ' ' && riga[j] != '\t')
            ++j;
        const std::string_view parola = riga.substr(i, j - i);
        // The word has at least one character, since the blanks were skipped, and with at most two
        // digits std::stoi can neither throw nor overflow. "07" is read as 7, "007" is refused.
        if (parola.size() > 2 || !std::all_of(parola.begin(), parola.end(),
                                              [](char c) { return c >= '0' && c <= '9'; })) {
            cosa = "\"" + std::string(parola) + "\" non e un numero";
            return false;
        }
        const int n = std::stoi(std::string(parola));
        if (n < 1 || n > N) {
            cosa = "il numero " + std::to_string(n) + " e fuori da 1 a " + std::to_string(N);
            return false;
        }
        if (numeri[static_cast<size_t>(n)]) {
            cosa = "il numero " + std::to_string(n) + " e ripetuto";
            return false;
        }
        numeri.set(static_cast<size_t>(n));
        i = j;
    }
    if (numeri.none()) {
        cosa = "la colonna filtro non ha numeri";
        return false;
    }
    return true;
}

namespace {

// Only the digits present are written, so a value found in two fields of one measure keeps the
// later code: "012" with code 1, then "2" with code 2, leaves value 2 at code 2.
bool LeggiCodici(std::string_view campo, std::array<uint8_t, 7>& codici, uint8_t codice,
                 std::string& cosa) {
    for (char c : campo) {
        if (c < '0' || c > '6') {
            cosa = std::string("la cifra \"") + c + "\" dei codici e fuori da 0 a 6";
            return false;
        }
        codici[static_cast<size_t>(c - '0')] = codice;
    }
    return true;
}

// Value v takes the two characters from position 2v. A short field is accepted: with 13 characters
// value 6 gets a one-character name, and values past the end get level 0.
void LeggiLivelli(std::string_view campo, uint8_t* livelli) {
    for (size_t v = 0; v <= 6; ++v)
        livelli[v] =
            static_cast<uint8_t>(2 * v < campo.size() ? LivelloDelNome(campo.substr(2 * v, 2)) : 0);
}

bool LeggiRigaCodici(std::string_view riga, RigaFiltro& r, std::string& cosa) {
    const std::string testo = SenzaBlanchi(riga);
    const std::string_view t(testo);
    // Four fields each ended by "Z", the fourth by "ZZ", the fifth by "ZZ", the sixth by the end.
    std::array<std::string_view, 6> campi;
    size_t pos = 0;
    // In "012Z6Z01ZZZ------------A ZZ" the fourth field is empty: the search stops at once on the
    // first Z of the pair and both are skipped, which leaves the points levels as the fifth field
    // and an empty sixth.
    for (size_t k = 0; k < 5; ++k) {
        const size_t z = t.find('Z', pos);
        const bool doppio = k >= 3;
        if (z == std::string_view::npos || (doppio && (z + 1 >= t.size() || t[z + 1] != 'Z'))) {
            cosa = "manca un campo dei codici";
            return false;
        }
        campi[k] = t.substr(pos, z - pos);
        pos = z + (doppio ? 2 : 1);
    }
    campi[5] = t.substr(pos);
    if (campi[5].find('Z') != std::string_view::npos) {
        cosa = "i codici hanno un campo di troppo";
        return false;
    }
    if (!LeggiCodici(campi[0], r.punti, 1, cosa) || !LeggiCodici(campi[1], r.punti, 2, cosa) ||
        !LeggiCodici(campi[2], r.consecutivi, 1, cosa) ||
        !LeggiCodici(campi[3], r.consecutivi, 2, cosa))
        return false;
    LeggiLivelli(campi[4], r.livelli.data());
    LeggiLivelli(campi[5], r.livelli.data() + 7);
    // Has to come after both the codes and the levels are in the row, as it weighs one against the
    // other.
    r.TogliLivelliSenzaRecupero();
    return true;
}

} // namespace

std::string TestoMatriceFiltro(const ElencoFiltri& elenco, int32_t N,
                               const NomiDeiLivelli& NomiLivello) {
    const int32_t righe = std::min(elenco.PrimaSenzaNumeri() - 1, MassimoFiltri);
    ScrittoreTesto w;
    for (int32_t r = 1; r <= righe; ++r)
        w.Riga(TestoNumeri(elenco[r].numeri, N).substr(1));
    auto testo = [&](int32_t r, int c) {
        return TestoRigaFiltro(elenco[r], ProfiloElenco::Filtri, c, N, NomiLivello);
    };
    // The columns are not in numeric order: the points levels, column 4, go after both consecutive
    // fields, 5 and 6, because LeggiRigaCodici reads them in that place.
    for (int32_t r = 1; r <= righe; ++r)
        w.Riga(testo(r, 2) + "Z" + testo(r, 3) + "Z" + testo(r, 5) + "Z" + testo(r, 6) + "ZZ" +
               testo(r, 4) + "ZZ" + testo(r, 7));
    return w.Prendi();
}

Esito SalvaMatriceFiltro(const std::filesystem::path& file, const ElencoFiltri& elenco, int32_t N,
                         const NomiDeiLivelli& NomiLivello) {
    if (elenco[1].SenzaNumeri()) return Esito::Errore("Non ci sono colonne filtro da salvare.");
    std::error_code e;
    // With the error code passed in, a directory that cannot be made throws no filesystem error
    // here; the result returned is that of the write.
    std::filesystem::create_directories(file.parent_path(), e);
    return ScriviFileAtomico(file, TestoMatriceFiltro(elenco, N, NomiLivello));
}

LetturaFiltri LeggiTestoMatrice(std::string_view testo, int32_t N) {
    const auto righe = RigheDelTesto(testo);
    if (righe.empty()) return LetturaFiltri::Errore("Il file e vuoto.");
    if (righe.size() % 2 != 0)
        return LetturaFiltri::Errore(
            RigaErrata(static_cast<int64_t>(righe.size()) + 1, "manca la riga dei codici"));
    const size_t filtri = righe.size() / 2;
    if (filtri > static_cast<size_t>(MassimoFiltri)) {
        LetturaFiltri l = LetturaFiltri::Errore("Troppe colonne filtro: Max 10000");
        l.troppe = true;
        l.conteggio = static_cast<int64_t>(filtri);
        return l;
    }
    return LeggiDueMeta(righe, filtri, N, LeggiRigaCodici);
}

LetturaFiltri LeggiDueMeta(const std::vector<std::string_view>& righe, size_t filtri, int32_t N,
                           LettoreSecondaMeta leggiSeconda) {
    LetturaFiltri l;
    l.righe.resize(filtri);
    std::string cosa;
    for (size_t k = 0; k < filtri; ++k)
        if (!LeggiNumeriFiltro(righe[k], N, l.righe[k].numeri, cosa))
            return LetturaFiltri::Errore(RigaErrata(static_cast<int64_t>(k) + 1, cosa));
    for (size_t k = 0; k < filtri; ++k)
        if (!leggiSeconda(righe[filtri + k], l.righe[k], cosa))
            return LetturaFiltri::Errore(RigaErrata(static_cast<int64_t>(filtri + k) + 1, cosa));
    return l;
}

LetturaFiltri LeggiFileFiltriCon(const std::filesystem::path& file, int32_t N,
                                 LetturaFiltri (*leggi)(std::string_view, int32_t)) {
    std::string motivo;
    const auto byte = LeggiFileFiltri(file, motivo);
    if (!byte) return LetturaFiltri::Errore(motivo);
    return leggi(*byte, N);
}

LetturaFiltri LeggiMatriceFiltro(const std::filesystem::path& file, int32_t N) {
    return LeggiFileFiltriCon(file, N, LeggiTestoMatrice);
}

} // namespace numelio
