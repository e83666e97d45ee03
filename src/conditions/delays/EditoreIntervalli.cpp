/*
 * Edits the ranges and levels of one slot directly in the shared condition tables, reaching them
 * through the profile's functions. Leggi and Scrivi copy the slot's values out and back; the copy
 * made on opening serves both Annulla and the comparison at the end of Conferma. Typed text passes
 * through NormalizzaNumero and Centesimi before it is stored. For live developments, Applica
 * decides from cambiata_ and immediato_ whether to run, and PrimaDelCalcolo and DopoIlCalcolo
 * adjust the activation around the run.
 */
#include "conditions/delays/EditoreIntervalli.h"

#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"
#include "conditions/TestoNumerico.h"

#include <algorithm>
#include <cctype>

namespace numelio {

namespace {

bool Cifra(char c) {
    // A plain char may be negative, and isdigit is undefined for negative values other than EOF,
    // hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A cleaned text ("12", "12,3", "0,5", "5,") in hundredths; nullopt when it is no number.
std::optional<int64_t> Centesimi(const std::string& t) {
    int64_t intero = 0, decimi = 0;
    int decimali = 0;
    bool virgola = false, cifre = false;
    for (char c : t) {
        if (c == ',') {
            if (virgola) return std::nullopt;
            virgola = true;
            continue;
        }
        if (!Cifra(c)) return std::nullopt;
        cifre = true;
        if (!virgola) {
            intero = intero * 10 + (c - '0');
            // Checking at each digit keeps the number far below the int64_t limit, even after the
            // multiplication by 100.
            if (intero > 1'000'000'000) return std::nullopt;
        } else if (decimali < 2) {
            decimi = decimi * 10 + (c - '0');
            ++decimali;
        }
    }
    if (!cifre) return std::nullopt;
    // A single decimal counts as tenths: 0,5 leaves decimi at 5, which becomes 50 hundredths. A
    // third decimal is dropped, so 12,345 gives 1234.
    if (decimali == 1) decimi *= 10;
    return intero * 100 + decimi;
}

} // namespace

std::string TestoMaxMinore(int rigaGriglia) {
    return "Nella colonna N° " + std::to_string(rigaGriglia) +
           "\nIl valore Min. e superiore a quello Max.\nIl valore Max deve essere superiore o "
           "uguale a quello Min.\n";
}

EditoreIntervalli::EditoreIntervalli(StatoProgramma& s, const ProfiloIntervalli& p)
    : s_(s), profilo_(p) {
    // The copy comes before the switch below, so that Annulla brings back the activation as it was
    // on opening.
    copia_ = Leggi();
    // An empty condition opens in force, so that it takes effect as soon as a range is given;
    // "OK" takes it out again while it stays empty.
    if (AttivazioneSlot() != 1 && !ConLimiti()) AttivazioneSlot() = 1;
    immediato_ = s.OpzioneImmediato == 1;
}

// The result stays writable in a const method because s_ is itself a reference.
uint8_t& EditoreIntervalli::AttivazioneSlot() const {
    return s_.Condizioni.AttivazioneCondiz[static_cast<size_t>(profilo_.slot)];
}

EditoreIntervalli::Copia EditoreIntervalli::Leggi() const {
    Copia c;
    for (int r = 0; r < Righe(); ++r) {
        for (int k = 1; k <= 8; ++k)
            c.limiti.push_back(Limite(r, k));
        c.livelli.push_back(Livello(r));
    }
    c.attivazione = AttivazioneSlot();
    return c;
}

void EditoreIntervalli::Scrivi(const Copia& c) {
    // The order must match that of Leggi: bound 3 of row 1 sits at 8 * 1 + 3 - 1 = 10.
    for (int r = 0; r < Righe(); ++r) {
        for (int k = 1; k <= 8; ++k)
            profilo_.impostaLimite(s_.Condizioni, r, k,
                                   c.limiti[static_cast<size_t>(8 * r + k - 1)]);
        profilo_.impostaLivello(s_.Condizioni, r, c.livelli[static_cast<size_t>(r)]);
    }
    AttivazioneSlot() = c.attivazione;
}

int64_t EditoreIntervalli::Limite(int r, int c) const {
    return profilo_.limite(s_.Condizioni, r, c);
}

std::string EditoreIntervalli::Testo(int r, int c) const {
    const int64_t x = Limite(r, c);
    if (x <= 0) return "0";
    const bool decimali = profilo_.decimali[static_cast<size_t>(r)];
    // A row of whole numbers still shows decimals when the table holds a fraction, so 1250 is not
    // passed off as 12.
    if (!decimali && x % 100 == 0) return std::to_string(x / 100);
    return FormatoItaliano(static_cast<double>(x) / 100.0, 2, false);
}

bool EditoreIntervalli::TastoAmmesso(int r, char tasto, const std::string& testo) const {
    if (Cifra(tasto) || tasto == '\b') return true;
    if (tasto != ',') return false;
    return profilo_.decimali[static_cast<size_t>(r)] && testo.find(',') == std::string::npos;
}

bool EditoreIntervalli::TestoAmmesso(int r, const std::string& testo) const {
    std::string finora;
    // Each character is tried against the text before it, so 1,2,3 fails at its second comma.
    // Backspace is a valid key but cannot be part of a text.
    for (char c : testo) {
        if (!TastoAmmesso(r, c, finora) || c == '\b') return false;
        finora += c;
    }
    return true;
}

std::optional<std::string> EditoreIntervalli::Digita(int r, int c, const std::string& testo) {
    if (r < 0 || r >= Righe() || c < 1 || c > 8) return std::nullopt;
    std::string t = NormalizzaNumero(std::string_view(testo).substr(0, 7));
    std::optional<int64_t> valore = Centesimi(t);
    if (!valore) return std::nullopt;
    // With the default cap 10000 is kept, while 12345 becomes 9999.
    if (*valore / 100 > profilo_.tetto) {
        t = profilo_.testoTetto;
        valore = Centesimi(t);
    }
    if (*valore == 0) t = "0";
    // A row of whole numbers stores the number rounded to a whole one.
    int64_t centesimi = *valore;
    if (!profilo_.decimali[static_cast<size_t>(r)]) {
        // Exact halves go to the even number: 250 is stored as 200 and 350 as 400, while 251 gives
        // 300.
        const int64_t resto = centesimi % 100;
        centesimi -= resto;
        if (resto > 50 || (resto == 50 && (centesimi / 100) % 2 == 1)) centesimi += 100;
    }
    profilo_.impostaLimite(s_.Condizioni, r, c, centesimi);
    return t;
}

int32_t EditoreIntervalli::Livello(int r) const {
    return profilo_.livello(s_.Condizioni, r);
}

void EditoreIntervalli::ScegliLivello(int r, int livello) {
    // A row or level out of range is ignored and leaves cambiata_ alone.
    if (r < 0 || r >= Righe() || livello < 0 || livello > 40) return;
    profilo_.impostaLivello(s_.Condizioni, r, livello);
    cambiata_ = true;
}

bool EditoreIntervalli::Attivazione() const {
    return AttivazioneSlot() == 1;
}

void EditoreIntervalli::ImpostaAttivazione(bool si) {
    AttivazioneSlot() = si ? 1 : 0;
    cambiata_ = true;
}

void EditoreIntervalli::Azzera() {
    for (int r = 0; r < Righe(); ++r) {
        for (int k = 1; k <= 8; ++k)
            profilo_.impostaLimite(s_.Condizioni, r, k, 0);
        profilo_.impostaLivello(s_.Condizioni, r, 0);
    }
    AttivazioneSlot() = 1;
    cambiata_ = true;
}

bool EditoreIntervalli::Applica() {
    // With live development off the change stays pending, so Applica can still report it once live
    // development is switched on.
    const bool corri = cambiata_ && immediato_;
    if (immediato_) cambiata_ = false;
    return corri;
}

bool EditoreIntervalli::ConIntervalli() const {
    for (int r = 0; r < Righe(); ++r)
        for (int k = 2; k <= 8; k += 2)
            if (Limite(r, k) > 0) return true;
    return false;
}

bool EditoreIntervalli::ConLimiti() const {
    for (int r = 0; r < Righe(); ++r)
        for (int k = 1; k <= 8; ++k)
            if (Limite(r, k) > 0) return true;
    return false;
}

void EditoreIntervalli::PrimaDelCalcolo() {
    sviluppoEseguito_ = true;
    // DopoIlCalcolo has to follow the run, or a condition switched off here stays out of force.
    if (AttivazioneSlot() == 1 && !ConIntervalli()) AttivazioneSlot() = 0;
}

void EditoreIntervalli::DopoIlCalcolo(bool casellaSpuntata) {
    AttivazioneSlot() = casellaSpuntata ? 1 : 0;
}

std::optional<int> EditoreIntervalli::ControllaIntervalli() const {
    for (int r = 0; r < Righe(); ++r)
        for (int k = 1; k <= 7; k += 2) {
            const int64_t min = Limite(r, k), max = Limite(r, k + 1);
            // Min 500 with Max 300 is reported and equal bounds pass. Min 500 with Max 0 passes
            // too, and is left for Conferma to catch.
            if (max > 0 && max < min) return r;
        }
    return std::nullopt;
}

EditoreIntervalli::EsitoConferma
EditoreIntervalli::Conferma(const std::function<bool(int riga)>& chiediLivello) {
    EsitoConferma e;
    // A Min given to a range left without its Max.
    for (int r = 0; r < Righe(); ++r)
        for (int k = 1; k <= 7; k += 2) {
            const int64_t min = Limite(r, k), max = Limite(r, k + 1);
            if ((min > 0 || max > 0) && max < min) {
                e.rigaMaxMinore = r;
                return e;
            }
        }
    // The levels: none for a row without a recovery range, a question for a recovery range
    // without one.
    bool rifiuta = false;
    for (int r = 0; r < Righe(); ++r) {
        if (Limite(r, 7) <= 0 && Limite(r, 8) <= 0) {
            // The level is cleared even when another row then causes a refusal.
            profilo_.impostaLivello(s_.Condizioni, r, 0);
            continue;
        }
        // The loop goes on after a yes, so the remaining rows are asked as well. Without a
        // callback, or after a no, the level stays 0 and does not hold up the close.
        if (Livello(r) == 0 && chiediLivello && chiediLivello(r)) rifiuta = true;
    }
    if (rifiuta) return e;
    // This comes before the comparison: a condition that opened out of force with no bounds or
    // levels, and is still empty, equals the snapshot again and reports no change.
    if (!ConLimiti()) AttivazioneSlot() = 0;
    e.chiudi = true;
    e.cambiata = !(Leggi() == copia_);
    return e;
}

bool EditoreIntervalli::Annulla() {
    Scrivi(copia_);
    return sviluppoEseguito_;
}

} // namespace numelio
