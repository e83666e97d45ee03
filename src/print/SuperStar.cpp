/*
 * Draws the SuperStar numbers of a slip, stores and reloads the pool with its count, and runs the
 * editing behind the choice window. Clicks and the choosing or clearing keys pass through
 * Aggiorna, which changes the private copy of the pool and derives the count, caption and list
 * from it. A typed count goes through FineDigitazione instead. The caller's pool is written only
 * by Conferma, while the count is a reference to the caller's variable.
 */
#include "print/SuperStar.h"

#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "systems/LettoreControllato.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace numelio {

namespace {

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode (2.5 gives 2). The 16-bit limits are applied before the cast, so a huge typed value cannot
// overflow the int.
int Arrotonda(double x) {
    const double r = std::nearbyint(x);
    return static_cast<int>(std::clamp(r, -32768.0, 32767.0));
}

} // namespace

void ScegliSuperStar(const PoolSuperStar& NumeriSuperStar, int32_t QuantiSuperStar,
                     int32_t NumeroMassimo, Casuale& caso, SegniSchedina& Segni) {
    // Held to 90 because the pool has entries 0 to 90; a negative maximum leaves the list empty.
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    std::vector<int> elenco(1, 0); // entry 0 unused, as the draw counts from 1
    for (int n = 1; n <= massimo; ++n)
        if (NumeriSuperStar[n] == 1) elenco.push_back(n);
    const int k = static_cast<int>(elenco.size()) - 1;
    // Nothing chosen at all: one number comes from the whole range. With a maximum of 90, a draw
    // of 0.5 gives 0.5 * 90 + 1 = 46.
    if (QuantiSuperStar == 0 && k == 0) {
        if (massimo < 1) return;
        const int x = static_cast<int>(caso.Reale() * massimo + 1);
        Segni(3, x) = 1;
        return;
    }
    // This test also lets the redraw loop below end: with at most k draws, a number not yet taken
    // is left at each turn.
    if (QuantiSuperStar > k) return;
    for (int volta = 0; volta < QuantiSuperStar; ++volta) {
        int j = 0;
        // A drawn entry is set to 0 and a draw that lands on it is repeated, which keeps the
        // numbers different. With the pool 5, 12, 40, a draw of 0.5 gives j = 2 and marks 12; a
        // later j = 2 finds 0 and draws again.
        do {
            j = static_cast<int>(caso.Reale() * k + 1);
        } while (elenco[j] == 0);
        Segni(3, elenco[j]) = 1;
        elenco[j] = 0;
    }
}

std::string TestoSuperStar(const PoolSuperStar& NumeriSuperStar, int32_t QuantiSuperStar) {
    ScrittoreTesto w;
    for (int n = 0; n <= 90; ++n)
        w.Riga(TestoIntero(NumeriSuperStar[n]));
    w.Numero(QuantiSuperStar).FineRiga();
    return w.Prendi();
}

Esito SalvaSuperStar(const std::filesystem::path& file, const PoolSuperStar& NumeriSuperStar,
                     int32_t QuantiSuperStar) {
    return ScriviFileAtomico(file, TestoSuperStar(NumeriSuperStar, QuantiSuperStar));
}

// Reads in the order TestoSuperStar writes, 91 flags and then the count, so the two must change
// together.
Esito CaricaSuperStar(const std::filesystem::path& file, PoolSuperStar& NumeriSuperStar,
                      int32_t& QuantiSuperStar) {
    auto f = LettoreTesto::Apri(file);
    if (!f) return Esito::Errore("il file " + file.filename().string() + " non si apre");
    LettoreControllato l(*f);
    try {
        for (int n = 0; n <= 90; ++n)
            NumeriSuperStar[n] = static_cast<uint8_t>(l.Byte("numero SuperStar"));
        QuantiSuperStar = static_cast<int32_t>(l.Integer("SuperStar per schedina"));
    } catch (const ErroreLettura& e) {
        return Esito::Errore(e.what());
    }
    return Esito::Ok();
}

SceltaSuperStar::SceltaSuperStar(const PoolSuperStar& NumeriSuperStar, int32_t& QuantiSuperStar)
    : quantiSuperStar_(QuantiSuperStar) {
    perSchedina_ = QuantiSuperStar;
    for (int n = 1; n <= 90; ++n) {
        scelti_[n] = NumeriSuperStar[n];
        if (scelti_[n] == 1) ++quantiScelti_;
    }
    titolo_ = quantiScelti_;
    Elenco(std::min(quantiScelti_, MassimoDallaGriglia));
    testoElenco_ = TestoIntero(quantiSuperStar_);
}

void SceltaSuperStar::Elenco(int ultimo) {
    voci_ = ultimo;
}

// Applies the action to the current cell and then derives everything else again, even for Nulla.
void SceltaSuperStar::Aggiorna(Azione azione) {
    const int n = corrente_;
    switch (azione) {
    case Azione::Scegli:
        scelti_[n] = 1;
        break;
    case Azione::Inverti:
        scelti_[n] = scelti_[n] != 0 ? 0 : 1;
        break;
    case Azione::Togli:
        scelti_[n] = 0;
        break;
    case Azione::Nulla:
        break;
    }
    // Counted afresh rather than adjusted, so choosing a number already chosen does not count
    // twice.
    quantiScelti_ = 0;
    for (int x = 1; x <= 90; ++x)
        if (scelti_[x] == 1) ++quantiScelti_;
    titolo_ = std::min(quantiScelti_, MassimoDallaGriglia);
    Elenco(titolo_);
    // The count per slip follows the pool: 5 per slip becomes 4 when the pool shrinks to 4, and 0
    // when it empties. The next number chosen then lifts it from 0 to 1.
    if (perSchedina_ > quantiScelti_) perSchedina_ = quantiScelti_;
    if (perSchedina_ == 0 && quantiScelti_ > 0) perSchedina_ = 1;
    // The caller's count is held to 12 here, while perSchedina_ may keep a larger typed one: 15
    // typed for a pool of 20 stays 15 there and gives 12 here.
    quantiSuperStar_ = std::min(perSchedina_, MassimoDallaGriglia);
    testoElenco_ = TestoIntero(quantiSuperStar_);
}

void SceltaSuperStar::Clic(int n, int tasto) {
    if (n < 1 || n > 90) return;
    corrente_ = n;
    Aggiorna(tasto == 2 || tasto == 4 ? Azione::Nulla : Azione::Inverti);
}

void SceltaSuperStar::Tasto(int codice) {
    switch (codice) {
    case 8:
    case '-':
    case 'C':
    case 'c':
        Aggiorna(Azione::Togli);
        break;
    case ' ':
    case '+':
    case 'S':
    case 's':
        Aggiorna(Azione::Scegli);
        break;
    default:
        break;
    }
    // After 90 the cell goes back to 1, so it stays a valid index into scelti_.
    corrente_ = corrente_ == 90 ? 1 : corrente_ + 1;
}

void SceltaSuperStar::VoceScelta(const std::string& testo) {
    testoElenco_ = testo;
    quantiSuperStar_ = Arrotonda(Val(testo));
}

// Leaves its result in testoElenco_ and perSchedina_; the caller's count is not set until Conferma
// reads the text back.
void SceltaSuperStar::FineDigitazione(const std::string& testo) {
    if (quantiScelti_ > MassimoPerDigitare) {
        testoElenco_ = TestoIntero(quantiSuperStar_);
        return;
    }
    // A count below 0 counts as none.
    const double valore = std::max(0.0, Val(testo));
    // With a pool of 10, a typed 12 is refused and the former count returns to the text, while a
    // typed 7 is taken.
    if (valore > quantiScelti_) {
        testoElenco_ = TestoIntero(perSchedina_);
    } else {
        perSchedina_ = Arrotonda(valore);
        testoElenco_ = TestoIntero(perSchedina_);
    }
    // A zero result, from 0, from text without a number or from a fraction such as 0.4, becomes 1
    // unless the pool is empty.
    if (Val(testoElenco_) == 0) {
        perSchedina_ = quantiScelti_ > 0 ? 1 : 0;
        testoElenco_ = TestoIntero(perSchedina_);
    }
}

void SceltaSuperStar::Cancella() {
    scelti_.fill(0);
    quantiScelti_ = 0;
    quantiSuperStar_ = 0;
    Elenco(0);
    testoElenco_ = "0";
}

// The check must run first because the final count is read from the text it leaves. Entry 0 of the
// caller's pool is left as it was.
void SceltaSuperStar::Conferma(const std::string& testo, PoolSuperStar& NumeriSuperStar) {
    FineDigitazione(testo);
    for (int n = 1; n <= 90; ++n)
        NumeriSuperStar[n] = static_cast<uint8_t>(scelti_[n] == 1 ? 1 : 0);
    quantiSuperStar_ = Arrotonda(Val(testoElenco_));
}

} // namespace numelio
