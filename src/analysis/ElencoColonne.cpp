/*
 * Keeps a list of six-number columns together with a running count of each number's occurrences,
 * fills it from the current or a saved system, and writes it back to memory or to files. Rows are
 * numbered from 1 for callers, while the vector starts at 0. Each edit updates the counts along
 * with the rows, because the capogiochi are found from the counts alone. The loaders refuse an
 * oversized system before reading a column and empty the list when a reading stops or fails, so a
 * partial list isn't handed out.
 */
#include "analysis/ElencoColonne.h"

#include "common/CartellaProgramma.h"
#include "common/Costo.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "common/TestataColonnare.h"
#include "systems/NuovoSistemaColonnare.h"
#include "systems/SistemaCorrente.h"
#include "systems/SistemaSalvato.h"

#include <algorithm>

namespace numelio {

namespace {

// The reading polls the stop request and counts its columns every this many.
constexpr int64_t PassoLettura = 1000;

// Keeps the loop in CapogiochiDi inside its 91-entry array whatever maximum comes in.
int32_t Fino(int32_t NumeroMassimo) {
    return std::clamp<int32_t>(NumeroMassimo, 0, 90);
}

} // namespace

std::string RigaElenco(const ColonnaElenco& colonna) {
    std::string r = "  ";
    for (uint8_t n : colonna)
        r += Str(n) + (n < 10 ? "    " : "  ");
    return r;
}

// Works from the running counts without reading the columns again, which is why every edit has to
// keep presenze_ exact.
std::vector<int> ElencoColonne::Capogiochi() const {
    return CapogiochiDi(presenze_, Numero(), 90);
}

void ElencoColonne::Svuota() {
    colonne_.clear();
    presenze_.fill(0);
}

// A full list is left untouched, counts included. A number above 90 stays in the stored column but
// is not counted, as it has no place in presenze_; removal applies the same test, so the counts
// stay balanced.
bool ElencoColonne::Inserisci(const ColonnaElenco& colonna) {
    if (Pieno()) return false;
    colonne_.push_back(colonna);
    for (uint8_t n : colonna)
        if (n <= 90) ++presenze_[n];
    return true;
}

// `r` must be a row from 1 to Numero(), as it is used without a clamp. The old column has to leave
// the counts before it is overwritten, since its numbers are gone afterwards.
void ElencoColonne::Modifica(int64_t r, const ColonnaElenco& colonna) {
    ColonnaElenco& c = colonne_[static_cast<size_t>(r - 1)];
    for (uint8_t n : c)
        if (n <= 90) --presenze_[n];
    c = colonna;
    for (uint8_t n : c)
        if (n <= 90) ++presenze_[n];
}

// The ends may come in either order and may pass the list: Elimina(9, 3) on seven rows removes
// rows 3 to 7.
void ElencoColonne::Elimina(int64_t da, int64_t a) {
    if (da > a) std::swap(da, a);
    da = std::max<int64_t>(da, 1);
    a = std::min<int64_t>(a, Numero());
    if (da > a) return;
    // The counts are lowered first, while the rows can still be read. The erase is half open: for
    // rows 3 to 7 it runs from offset 2 up to, but not including, offset 7.
    for (int64_t r = da; r <= a; ++r)
        for (uint8_t n : Colonna(r))
            if (n <= 90) --presenze_[n];
    colonne_.erase(colonne_.begin() + (da - 1), colonne_.begin() + a);
}

// Lays the rows out as six bytes each, one after the other, the form IndiceVincite reads. Rows 2
// to 4 give 18 bytes. Ends past the list are cut, but reversed ends are not swapped and give an
// empty result.
std::vector<uint8_t> ElencoColonne::Byte(int64_t da, int64_t a) const {
    std::vector<uint8_t> b;
    da = std::max<int64_t>(da, 1);
    a = std::min<int64_t>(a, Numero());
    if (da > a) return b;
    b.reserve(static_cast<size_t>(a - da + 1) * 6);
    for (int64_t r = da; r <= a; ++r)
        b.insert(b.end(), Colonna(r).begin(), Colonna(r).end());
    return b;
}

// Counts afresh over part of the list and leaves presenze_ alone. The result suits CapogiochiDi
// when that gets the number of rows in the same range.
std::array<int32_t, 91> ElencoColonne::PresenzeDi(int64_t da, int64_t a) const {
    std::array<int32_t, 91> p{};
    for (int64_t r = std::max<int64_t>(da, 1); r <= std::min<int64_t>(a, Numero()); ++r)
        for (uint8_t n : Colonna(r))
            if (n <= 90) ++p[n];
    return p;
}

std::string TestoCapogiochi(const std::vector<int>& capogiochi) {
    if (capogiochi.empty()) return {};
    std::string t = "Capogiochi: ";
    for (size_t i = 0; i < capogiochi.size(); ++i)
        t += (i ? "-" : "") + std::to_string(capogiochi[i]);
    return t;
}

// A number held by every column occurs as often as there are rows, provided that no column repeats
// a number. With 40 rows, a count of 40 qualifies and 39 doesn't.
std::vector<int> CapogiochiDi(const std::array<int32_t, 91>& presenze, int64_t righe,
                              int32_t NumeroMassimo) {
    std::vector<int> c;
    // Without rows every count is 0 and would equal `righe`, making each number a capogioco.
    if (righe <= 0) return c;
    for (int n = 1; n <= Fino(NumeroMassimo); ++n)
        if (presenze[static_cast<size_t>(n)] == righe) c.push_back(n);
    return c;
}

// Follows the order of the reader and reports through the result's fields: `troppe`, `fermato` or
// `errore`. The declared total is set even when the list is refused, so the caller can name it.
ElencoCaricato ElencaSistemaCorrente(const ColonneSistema& colonne,
                                     const std::array<int32_t, 91>& NumeriPronostico,
                                     ControlloLavoro& controllo, std::atomic<int64_t>* lette) {
    ElencoCaricato e;
    e.pronostico = NumeriPronostico;
    e.dichiarate = colonne.totali;
    if (colonne.totali > MassimoColonneElenco) {
        e.troppe = true;
        return e;
    }
    LettoreColonneSistema lettore(colonne);
    while (const uint8_t* sei = lettore.Prossima()) {
        e.elenco.Inserisci({sei[0], sei[1], sei[2], sei[3], sei[4], sei[5]});
        // Progress and the stop request are handled once per 1000 columns, so a stop can take
        // effect up to that many columns late. The relaxed store is enough for a bare counter that
        // announces no other data.
        if (lettore.Lette() % PassoLettura == 0) {
            if (lette) lette->store(lettore.Lette(), std::memory_order_relaxed);
            if (controllo.Fermato()) {
                e.fermato = true;
                e.elenco.Svuota();
                return e;
            }
        }
    }
    // A null from Prossima() ends the loop both at the end of the columns and on a failure; only
    // the error text tells them apart.
    if (!lettore.Errore().empty()) {
        e.errore = lettore.Errore();
        e.elenco.Svuota();
    }
    if (lette) lette->store(e.elenco.Numero(), std::memory_order_relaxed);
    return e;
}

// A header that can't be read, or an empty one, gives an empty result with no error text. The
// forecast and the title come from the header, so they are filled in even when the columns turn
// out to be too many or unreadable.
ElencoCaricato ElencaSistemaSalvato(const CartellaProgramma& cartella, const std::string& nome,
                                    int32_t N, ControlloLavoro& controllo,
                                    std::atomic<int64_t>* lette) {
    ElencoCaricato e;
    const auto testata = LeggiTestataSalvata(FileSistemaDi(cartella, nome), N);
    if (!testata || testata->vuota) return e;
    e.dichiarate = testata->Colonne();
    e.pronostico = testata->segni;
    e.titolo = testata->titolo;
    if (e.dichiarate > MassimoColonneElenco) {
        e.troppe = true;
        return e;
    }
    if (e.dichiarate <= 0) return e;
    const auto file = FileColonneDi(cartella, nome);
    LettoreColonne lettore(file, N);
    if (!lettore.Aperto()) {
        e.errore = "Il file " + file.filename().string() + " non si apre.";
        return e;
    }
    uint8_t sei[6];
    // The header's count decides how much is read; anything after it in the file is ignored.
    for (int64_t r = 1; r <= e.dichiarate; ++r) {
        // A short file is told from a failed reading by Guasto(). With 10 columns declared and the
        // eighth not found, r is 8 and the message counts 10 - 8 + 1 = 3 missing.
        if (!lettore.Prossima(sei)) {
            e.errore = lettore.Guasto() ? lettore.Motivo()
                                        : "Il file " + file.filename().string() + " finisce alla riga " +
                                              std::to_string(lettore.NumeroRiga()) + ": mancano " +
                                              std::to_string(e.dichiarate - r + 1) + " colonne.";
            e.elenco.Svuota();
            return e;
        }
        e.elenco.Inserisci({sei[0], sei[1], sei[2], sei[3], sei[4], sei[5]});
        if (r % PassoLettura == 0) {
            if (lette) lette->store(r, std::memory_order_relaxed);
            if (controllo.Fermato()) {
                e.fermato = true;
                e.elenco.Svuota();
                return e;
            }
        }
    }
    if (lette) lette->store(e.elenco.Numero(), std::memory_order_relaxed);
    return e;
}

// A header that can't be read gives 91 zeros, the same as a forecast without signs.
std::array<int32_t, 91> PronosticoSalvato(const CartellaProgramma& cartella,
                                          const std::string& nome, int32_t N) {
    const auto t = LeggiTestataSalvata(FileSistemaDi(cartella, nome), N);
    return t ? t->segni : std::array<int32_t, 91>{};
}

// Replaces the columns of the current system with the list. The room is checked before anything in
// `s` changes, so a refusal leaves the state as it was; an empty list needs no memory and passes.
Esito ConfermaNelSistema(StatoProgramma& s, const ElencoColonne& elenco) {
    const int64_t N = elenco.Numero();
    if (N > 0 && (!s.Memoria.Allocata() || N > s.Memoria.Capacita()))
        return Esito::Errore("La memoria delle colonne non basta per " + std::to_string(N) +
                             " colonne.");
    AzzeraRisultatiSistema(s);
    for (int64_t r = 1; r <= N; ++r)
        std::copy(elenco.Colonna(r).begin(), elenco.Colonna(r).end(),
                  s.Memoria.Riga(static_cast<int32_t>(r)));
    s.ColonneInMemoria = s.ColonneTotali = s.ColonneCondizionate = N;
    // A final count of 0 is left at 0; only one that is still positive after the reset follows the
    // new number of columns.
    if (s.ColonneFinali > 0) s.ColonneFinali = N;
    CalcolaCosto(s, N);
    s.SistemaPresente = true;
    s.ColonneNonSalvate = true;
    if (N > 0) s.SistemaSviluppato = true;
    s.CondizModificate = false;
    return Esito::Ok();
}

namespace {

// Writes the columns first and the header last, so ConfermaTestata is reached only once every
// column has been accepted. A column that fails leads to Abbandona() and its error is returned.
Esito ScriviElenco(const CartellaProgramma& cartella, const std::string& nome,
                   const ElencoColonne& elenco, const std::string& testata) {
    NuovoSistemaColonnare nuovo(cartella, nome);
    if (Esito e = nuovo.Apri(); !e) return e;
    for (int64_t r = 1; r <= elenco.Numero(); ++r)
        if (Esito e = nuovo.Colonna(elenco.Colonna(r).data()); !e) {
            nuovo.Abbandona();
            return e;
        }
    return nuovo.ConfermaTestata(testata);
}

} // namespace

Esito SalvaSistemaElencato(const CartellaProgramma& cartella, const std::string& nome,
                           const ElencoColonne& elenco, const std::array<int32_t, 91>& pronostico,
                           int32_t N) {
    // Values of a header already saved under this name are carried into the new one, and they are
    // read before the writing starts. Only positions present in both arrays are copied; without
    // such a header the base stays at zero.
    ValoriTestata base{};
    if (const auto t = LeggiTestataSalvata(FileSistemaDi(cartella, nome), N))
        for (size_t i = 0; i < t->valori.size() && i < base.size(); ++i)
            base[i] = t->valori[i];
    return ScriviElenco(cartella, nome, elenco,
                        TestataSistema(ValoriColonnari(elenco.Numero(), base),
                                       RigaSegni(pronostico, N), TitoloColonnare, false));
}

// Unlike SalvaSistemaElencato, it takes no values from a header that may exist under the name.
Esito SalvaElencoColNome(const CartellaProgramma& cartella, const std::string& nome,
                         const ElencoColonne& elenco, const std::array<int32_t, 91>& pronostico,
                         int32_t N) {
    return ScriviElenco(cartella, nome, elenco,
                        TestataSistema(ValoriColonnari(elenco.Numero()), RigaSegni(pronostico, N),
                                       TitoloColonnare, false));
}

// Limits a typed row number to the list: with 200 columns "250" becomes "200", and a value below 1
// becomes "0". Text within the range comes back just as typed. For an empty list a positive entry
// is cut to 0 as well.
std::string RegolaCasella(const std::string& testo, int64_t colonne) {
    const double v = Val(testo);
    std::string t = testo;
    double valore = v;
    if (v > static_cast<double>(colonne)) {
        t = std::to_string(std::max<int64_t>(colonne, 0));
        valore = static_cast<double>(colonne);
    }
    if (valore < 1) t = "0";
    return t;
}

// The first row is at least 1 and the last never comes before it: "5" and "3" give 5 to 5. The
// list's length isn't known here, so the last row may lie past its end.
RigheScelte RigheEvidenziate(const std::string& dalla, const std::string& alla) {
    RigheScelte r;
    r.prima = std::max<int64_t>(1, static_cast<int64_t>(Val(dalla)));
    r.ultima = std::max<int64_t>(r.prima, static_cast<int64_t>(Val(alla)));
    return r;
}

// A selection of a single row stands for the whole list: 4 and 4 with 120 columns give 1 to 120,
// while 9 and 4 give 4 to 9. An empty list gives 1 to 1, which Byte and PresenzeDi cut down to
// nothing.
RigheScelte RigheDaUsare(int64_t riga, int64_t rigaFine, int64_t colonne) {
    RigheScelte r{std::min(riga, rigaFine), std::max(riga, rigaFine)};
    if (r.prima == r.ultima) r = {1, std::max<int64_t>(colonne, 1)};
    return r;
}

} // namespace numelio
