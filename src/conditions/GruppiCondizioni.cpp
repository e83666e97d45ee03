/*
 * Edits one family of groups, links or point boards, directly inside the shared TabelleCondizioni,
 * with tipo_ choosing which tables the accessors hand out. The membership table is the source: the
 * two lists are a view of the current group that Mostra rebuilds from it, and a move updates both
 * table and lists. Each move or showing ends in Limita, so the stored range follows the group's
 * conditions. Compatta closes gaps between groups and ends by showing the current one. Moves leave
 * the per-slot and in-use tables as they were, so RicostruisciDerivate has to run before those are
 * read.
 */
#include "conditions/GruppiCondizioni.h"

#include "conditions/CatalogoCondizioni.h"
#include "conditions/TipiCondizione.h"

#include <algorithm>
#include <string>

namespace numelio {

namespace {

// A negative x would wrap to a huge index, so callers test the sign or the row first.
size_t I(int x) {
    return static_cast<size_t>(x);
}

} // namespace

GruppiCondizioni::GruppiCondizioni(TabelleCondizioni& t, TipoGruppo tipo, int NumeroMassimo)
    : t_(t), tipo_(tipo), NumeroMassimo_(NumeroMassimo) {
    // Ends in Mostra, so both lists are filled before the first query; corrente_ is already 1 from
    // its member initializer.
    Compatta();
}

// Const, yet it returns a writable table: t_ is a reference, and the editing methods write through
// it. Groups count from 1 to 15 and slots from 1 to 200, so row 0 and column 0 stay out of use.
Tabella2<int16_t, 16, 201>& GruppiCondizioni::Posizione() const {
    return tipo_ == TipoGruppo::Link ? t_.PosizioneLink : t_.PosizionePunti;
}
Tabella2<int16_t, 2, 16>& GruppiCondizioni::Intervallo() const {
    return tipo_ == TipoGruppo::Link ? t_.ErroriLink : t_.PuntiIndovinati;
}
std::array<uint8_t, 16>& GruppiCondizioni::Usato() const {
    return tipo_ == TipoGruppo::Link ? t_.LinkUsato : t_.QuadroPuntiUsato;
}

// The slots a showing of a group walks: the links pass over 142 and 143, the point boards stop
// at 159 and pass over 142 to 144.
bool GruppiCondizioni::Visitato(int s) const {
    // Only Mostra applies this test. Compatta and RicostruisciDerivate walk all 200 slots, so a
    // membership on a passed-over slot still marks its group as in use.
    if (tipo_ == TipoGruppo::Link) return s >= 1 && s <= 200 && s != 142 && s != 143;
    return s >= 1 && s <= 159 && (s < 142 || s > 144);
}

std::string_view GruppiCondizioni::Nome(int slot) const {
    const std::string_view n = NomeNelCatalogo(
        slot, tipo_ == TipoGruppo::Link ? ElencoCatalogo::Link : ElencoCatalogo::Punti);
    if (!n.empty()) return n;
    // A slot that the windows do not offer but that a system file put into a group.
    if (const DescrizioneTipo* d = TipoDelloSlot(slot); d && !d->nomi.empty())
        return d->nomi[static_cast<size_t>(slot - d->primoSlot)];
    return {};
}

void GruppiCondizioni::Mostra() {
    auto& pos = Posizione()[I(corrente_)];
    inGioco_.clear();
    nelGruppo_.clear();
    for (int s = 1; s <= 200; ++s) {
        if (!Visitato(s)) continue;
        // Drops the slot from the current group only; Compatta does the same for all fifteen.
        if (t_.AttivazioneCondiz[I(s)] != 1) {
            pos[I(s)] = 0;
            continue;
        }
        // Membership is tested before the catalogue, so a slot that the catalogue lacks is still
        // listed while it belongs to the group. Once taken out, it stays in the other list only
        // until the next showing.
        if (pos[I(s)] >= 1)
            nelGruppo_.push_back(s);
        else if (SlotNelCatalogo(s))
            inGioco_.push_back(s);
    }
    // Must follow the loop, because the limits are worked out from nelGruppo_. Merely showing a
    // group can therefore change its stored range.
    Limita();
}

void GruppiCondizioni::Riconta() {
    // The group's own list may have rows the showing did not put there (a move): it is
    // recounted over the table.
    Limita();
}

bool GruppiCondizioni::Inserisci(int riga) {
    if (riga < 0 || riga >= static_cast<int>(inGioco_.size())) return false;
    const int s = inGioco_[I(riga)];
    // The mark is the slot number itself, but readers only test whether it is above 0.
    Posizione()[I(corrente_)][I(s)] = static_cast<int16_t>(s);
    nelGruppo_.push_back(s);
    inGioco_.erase(inGioco_.begin() + riga);
    Riconta();
    return true;
}

// The mirror of Inserisci, and the range may shrink with the group: a link with three conditions
// and range 2 to 3 is left with 2 to 2 once one is taken out.
bool GruppiCondizioni::Togli(int riga) {
    if (riga < 0 || riga >= static_cast<int>(nelGruppo_.size())) return false;
    const int s = nelGruppo_[I(riga)];
    Posizione()[I(corrente_)][I(s)] = 0;
    inGioco_.push_back(s);
    nelGruppo_.erase(nelGruppo_.begin() + riga);
    Riconta();
    return true;
}

bool GruppiCondizioni::Precedente() {
    if (corrente_ <= 1) return false;
    --corrente_;
    Mostra();
    return true;
}

bool GruppiCondizioni::Successivo() {
    // An empty group blocks the way forward, so stepping on cannot skip over a number without
    // conditions.
    if (corrente_ >= 15 || nelGruppo_.empty()) return false;
    ++corrente_;
    Mostra();
    return true;
}

void GruppiCondizioni::Elimina() {
    Usato()[I(corrente_)] = 0;
    Posizione()[I(corrente_)].fill(0);
    // The range is cleared here because Compatta only overwrites it when a following group moves
    // down; the last group in use would otherwise keep its old bounds.
    Intervallo()[0][I(corrente_)] = 0;
    Intervallo()[1][I(corrente_)] = 0;
    Compatta();
}

void GruppiCondizioni::Compatta() {
    auto& pos = Posizione();
    auto& usato = Usato();
    auto& intervallo = Intervallo();
    // Comes before the count of groups in use, so that a group holding only slots out of force
    // counts as empty and can be filled from above.
    for (int k = 1; k <= 15; ++k)
        for (int s = 1; s <= 200; ++s)
            if (t_.AttivazioneCondiz[I(s)] != 1) pos[I(k)][I(s)] = 0;
    usato.fill(0);
    for (int k = 1; k <= 15; ++k)
        for (int s = 1; s <= 200; ++s)
            if (pos[I(k)][I(s)] > 0) usato[I(k)] = 1;
    // Each group in use moves down over an empty one before it, with its range.
    for (int k = 1; k <= 14; ++k) {
        // Looks at neighbours only, so a wide gap closes one step at a time. With groups 1 and 4
        // in use, 4 moves to 3, the scan restarts, and 3 moves to 2.
        if (usato[I(k)] == 1 || usato[I(k + 1)] != 1) continue;
        usato[I(k)] = 1;
        usato[I(k + 1)] = 0;
        for (int b = 0; b <= 1; ++b) {
            intervallo[I(b)][I(k)] = intervallo[I(b)][I(k + 1)];
            intervallo[I(b)][I(k + 1)] = 0;
        }
        pos[I(k)] = pos[I(k + 1)];
        pos[I(k + 1)].fill(0);
        // The loop's increment turns this into 1. The restarts come to an end because each move
        // lowers the number of a group in use.
        k = 0; // and again from the first group
    }
    Mostra();
}

GruppiCondizioni::Limiti GruppiCondizioni::Valori(Riga r) const {
    switch (r) {
    case Riga::Gruppo:
        return {Intervallo()[0][I(corrente_)], Intervallo()[1][I(corrente_)]};
    case Riga::Totali:
        return {t_.ErroriTotaliMin, t_.ErroriTotaliMax};
    case Riga::Sbagliati:
        break;
    }
    return tipo_ == TipoGruppo::Link ? Limiti{t_.LinkSbagliatiMin, t_.LinkSbagliatiMax}
                                     : Limiti{t_.QuadriSbagliatiMin, t_.QuadriSbagliatiMax};
}

// Both ends are included: a link with four conditions offers 0, 1, 2, 3 and 4, and a board without
// conditions offers just 0.
std::vector<int32_t> GruppiCondizioni::Scelte(Riga r) const {
    int32_t da = 0, a = 15;
    if (r == Riga::Totali) a = 2000;
    if (r == Riga::Gruppo) {
        if (tipo_ == TipoGruppo::Link) {
            a = CondizioniNelGruppo();
        } else {
            const auto [min, max] = PuntiRaggiungibili();
            da = min;
            a = max;
        }
    }
    std::vector<int32_t> v;
    for (int32_t x = da; x <= a; ++x)
        v.push_back(x);
    return v;
}

std::string GruppiCondizioni::TestoScelta(Riga r, int32_t valore) const {
    const std::string n = std::to_string(valore);
    return r == Riga::Gruppo && tipo_ == TipoGruppo::Punti ? " " + n : n;
}

void GruppiCondizioni::Scrivi(Riga r, Limiti l) {
    // The group ranges are 16-bit cells, so values are held between 0 and 32,767 before narrowing;
    // the other two rows are written without this clamp.
    auto corto = [](int32_t x) { return static_cast<int16_t>(std::clamp<int32_t>(x, 0, INT16_MAX)); };
    switch (r) {
    case Riga::Gruppo:
        Intervallo()[0][I(corrente_)] = corto(l.da);
        Intervallo()[1][I(corrente_)] = corto(l.a);
        return;
    case Riga::Totali:
        t_.ErroriTotaliMin = l.da;
        t_.ErroriTotaliMax = l.a;
        return;
    case Riga::Sbagliati:
        (tipo_ == TipoGruppo::Link ? t_.LinkSbagliatiMin : t_.QuadriSbagliatiMin) = l.da;
        (tipo_ == TipoGruppo::Link ? t_.LinkSbagliatiMax : t_.QuadriSbagliatiMax) = l.a;
        return;
    }
}

// With a range of 2 to 5, setting 7 gives 7 to 7. The value is not compared with Scelte here; for
// the group row, the next Limita brings it within reach.
void GruppiCondizioni::ImpostaDa(Riga r, int32_t v) {
    Limiti l = Valori(r);
    l.da = v;
    if (l.a < l.da) l.a = l.da;
    Scrivi(r, l);
}

void GruppiCondizioni::ImpostaA(Riga r, int32_t v) {
    Limiti l = Valori(r);
    l.a = v;
    if (l.da > l.a) l.da = l.a;
    Scrivi(r, l);
}

bool GruppiCondizioni::RangeDaApplicare(Riga r) {
    // The row's enum value is the index, so applicati_ needs one entry for each Riga. Asking also
    // records the pair: a second call without a change returns false.
    Limiti& ultimo = applicati_[static_cast<size_t>(r)];
    const Limiti ora = Valori(r);
    if (ora == ultimo) return false;
    ultimo = ora;
    return true;
}

std::pair<int32_t, int32_t> GruppiCondizioni::ValoriAmmessi(int slot) const {
    const DescrizioneTipo* d = TipoDelloSlot(slot);
    if (d == nullptr) return {0, 0};
    const int da = d->inVigore.da, a = FineIntervallo(d->inVigore, NumeroMassimo_);
    auto ammesso = [&](int v) -> bool {
        // This rule reads its own table rather than a row of the slot, so it is decided before
        // d->valori is looked at.
        if (d->regola == Regola::SommaAmbata)
            return v >= 0 && I(v) < t_.ValoriAmbata.size() && t_.ValoriAmbata[I(v)] >= 1;
        if (!d->valori) return false;
        const std::span<const uint8_t> riga = ValoriDelloSlot(t_, *d, slot);
        return v >= 0 && I(v) < riga.size() && riga[I(v)] != 0;
    };
    // Uses -1 for "none found", since 0 can itself be an allowed value. Allowed values 3, 4 and 7
    // give 3 and 7; the gap between them is not reported.
    int32_t min = -1, max = -1;
    for (int v = da; v <= a; ++v)
        if (ammesso(v)) {
            if (min < 0) min = v;
            max = v;
        }
    return min < 0 ? std::pair<int32_t, int32_t>{0, 0} : std::pair<int32_t, int32_t>{min, max};
}

// Adds up the extremes: conditions allowing 3 to 7 and 0 to 2 give 3 to 9. One switched off since
// the last showing adds nothing.
std::pair<int32_t, int32_t> GruppiCondizioni::PuntiRaggiungibili() const {
    int32_t min = 0, max = 0;
    for (int s : nelGruppo_) {
        if (t_.AttivazioneCondiz[I(s)] != 1) continue;
        const auto [a, b] = ValoriAmmessi(s);
        min += a;
        max += b;
    }
    return {min, max};
}

void GruppiCondizioni::Limita() {
    auto& iv = Intervallo();
    int16_t& da = iv[0][I(corrente_)];
    int16_t& a = iv[1][I(corrente_)];
    if (tipo_ == TipoGruppo::Link) {
        const int16_t n = static_cast<int16_t>(CondizioniNelGruppo());
        // Capping both ends with the same n keeps Da at or below A; an empty link ends at 0 to 0.
        da = std::min(da, n);
        a = std::min(a, n);
        return;
    }
    const auto [min, max] = PuntiRaggiungibili();
    const int16_t lo = static_cast<int16_t>(std::clamp<int32_t>(min, 0, INT16_MAX));
    const int16_t hi = static_cast<int16_t>(std::clamp<int32_t>(max, 0, INT16_MAX));
    // The order matters: both ends come down to hi, then Da rises to lo, and A follows Da last.
    // With 3 to 9 reachable, a stored 5 to 20 becomes 5 to 9, and 0 to 0 becomes 3 to 3.
    if (hi < da) da = hi;
    if (hi < a) a = hi;
    if (da < lo) da = lo;
    if (a < da) a = da;
}

void GruppiCondizioni::RicostruisciDerivate() {
    auto& pos = Posizione();
    auto& usato = Usato();
    auto& perSlot = tipo_ == TipoGruppo::Link ? t_.LinkCondiz : t_.PuntiCondiz;
    usato.fill(0);
    perSlot.fill(0);
    // Going upwards through k lets a later link overwrite an earlier one: a slot in links 2 and 5
    // ends with 5. Membership is taken as it stands, without testing whether the condition is in
    // force.
    for (int k = 1; k <= 15; ++k)
        for (int s = 1; s <= 200; ++s)
            if (pos[I(k)][I(s)] > 0) {
                // A slot in several links takes the highest number; a board only marks it.
                perSlot[I(s)] = tipo_ == TipoGruppo::Link ? static_cast<uint8_t>(k) : 1;
                usato[I(k)] = 1;
            }
}

} // namespace numelio
