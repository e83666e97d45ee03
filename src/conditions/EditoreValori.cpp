/*
 * Edits one family of sub-conditions directly in the shared condition tables, going through Riga,
 * a view that writes to the table row of a sub-condition. The constructor takes a snapshot and
 * arms the empty sub-conditions; marking by press, key, drag or bulk button then changes values
 * and raises cambiata_, which Applica consumes to start a live development. PrimaDelCalcolo and
 * DopoIlCalcolo must enclose that run, because the activation flags differ during it. Conferma
 * cleans the tables and compares them with the snapshot, while Annulla writes the snapshot back.
 */
#include "conditions/EditoreValori.h"

#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/TastoSegno.h"

namespace numelio {

std::vector<int> NumeriDelPronostico(const StatoProgramma& s) {
    std::vector<int> numeri;
    for (int n = 1; n <= s.NumeroMassimo && n <= 90; ++n)
        if (s.NumeriPronostico[static_cast<size_t>(n)] > 0) numeri.push_back(n);
    return numeri;
}

// The editor keeps references to both arguments, so they must outlive it. box_ is sized through
// profilo_, which works because profilo_ is declared before it in the class. Entry 0 of box_ and
// of the copies is unused, as sub-conditions count from 1.
EditoreValori::EditoreValori(StatoProgramma& s, const ProfiloValori& p)
    : s_(s), profilo_(p), box_(static_cast<size_t>(Sottocondizioni()) + 1, false) {
    const int n = Sottocondizioni();
    copiaValori_.resize(static_cast<size_t>(n) + 1);
    copiaLivelli_.resize(static_cast<size_t>(n) + 1);
    copiaAttivazione_.resize(static_cast<size_t>(n) + 1);
    // The snapshot is taken before the arming below, so that Annulla restores the activation flags
    // as they were before the window opened.
    for (int k = 1; k <= n; ++k) {
        const RigaValori r = Riga(k);
        auto& copia = copiaValori_[static_cast<size_t>(k)];
        for (int v = 0; v <= p.valoreMassimo; ++v)
            copia.push_back(r[v]);
        copiaLivelli_[static_cast<size_t>(k)] =
            s.Condizioni.LivelloCondiz[static_cast<size_t>(Slot(k))];
        copiaAttivazione_[static_cast<size_t>(k)] =
            s.Condizioni.AttivazioneCondiz[static_cast<size_t>(Slot(k))];
    }
    // An empty sub-condition shows ticked, so that it takes effect as soon as a value is
    // marked; the engines never test an empty one, and "OK" switches it off again.
    for (int k = n; k >= 1; --k) {
        uint8_t& a = s.Condizioni.AttivazioneCondiz[static_cast<size_t>(Slot(k))];
        if (a != 1 && Vuota(k)) a = 1;
    }
    // Read after the arming, so an empty sub-condition starts with its box ticked.
    for (int k = 1; k <= n; ++k)
        box_[static_cast<size_t>(k)] =
            s.Condizioni.AttivazioneCondiz[static_cast<size_t>(Slot(k))] == 1;
    immediato_ = s.OpzioneImmediato == 1 && (s.ModoOrtogonale == 0 || p.immediatoInOrtogonale);
    // With baseTipo 5, a TipoCondizione of 7 selects sub-condition 3; a result outside 1 to n
    // falls back to 1.
    const int k = p.usaTipo ? s.TipoCondizione - p.baseTipo + 1 : 1;
    Seleziona(k >= 1 && k <= n ? k : 1);
}

// Returns a view and not a copy: Imposta on it changes the table. The empty view of the last line
// has no cells behind it and must not be indexed.
RigaValori EditoreValori::Riga(int k) const {
    const DescrizioneTipo& d = Descrizione(profilo_.tipo);
    if (d.valori) return RigaValori(ValoriDelloSlot(s_.Condizioni, d, Slot(k)).data());
    if (d.regola == Regola::SommaAmbata) return RigaValori(s_.Condizioni.ValoriAmbata.data());
    return {};
}

bool EditoreValori::Vuota(int k) const {
    const RigaValori r = Riga(k);
    for (int v = 0; v <= profilo_.valoreMassimo; ++v)
        if (r[v] != 0) return false;
    return true;
}

void EditoreValori::Seleziona(int k) {
    k_ = k;
    ScriviTipo();
    // The range 0 to 0 stands for nothing reachable. It stays so when there is no fixed interval
    // and the forecast has too few numbers to compute one.
    min_ = max_ = 0;
    if (profilo_.intervalloFisso)
        std::tie(min_, max_) = *profilo_.intervalloFisso;
    else if (SeiNumeriInGioco(s_) && profilo_.intervallo)
        std::tie(min_, max_) = profilo_.intervallo(s_, k);
}

void EditoreValori::ScriviTipo() {
    if (profilo_.usaTipo) s_.TipoCondizione = k_ - 1 + profilo_.baseTipo;
}

bool EditoreValori::HaCella(int v) const {
    const int primo = profilo_.primoValore(k_);
    // The grid may end before the table or run past it, so both bounds count: from value 0, 4 rows
    // of 10 reach 39, but with valoreMassimo 35 the cells 36 to 39 are dead.
    return v >= primo && v < primo + profilo_.righe * profilo_.colonne &&
           v <= profilo_.valoreMassimo;
}

int EditoreValori::ValoreCella(int r, int c) const {
    if (r < 1 || c < 1 || r > profilo_.righe || c > profilo_.colonne) return -1;
    // With a first value of 0 and 10 columns, cell (2, 3) shows 0 + 10 + 2 = 12.
    return profilo_.primoValore(k_) + (r - 1) * profilo_.colonne + (c - 1);
}

uint8_t EditoreValori::Valore(int k, int v) const {
    if (v < 0 || v > profilo_.valoreMassimo) return 0;
    return Riga(k)[v];
}
uint8_t EditoreValori::Valore(int v) const {
    return Valore(k_, v);
}

ColoreValore EditoreValori::Colore(int v) const {
    if (v > profilo_.valoreMassimo) return ColoreValore::Morta;
    // A mark decides the colour before reachability is looked at, so a marked value that no column
    // can reach still shows as marked.
    switch (Valore(v)) {
    case 1:
        return ColoreValore::Ammesso;
    case 2:
        return ColoreValore::Recupero;
    default:
        break;
    }
    // A maximum of 0 means that nothing is reachable, value 0 included.
    if (max_ == 0) return ColoreValore::Grigio;
    return v >= min_ && v <= max_ ? ColoreValore::Bianco : ColoreValore::Grigio;
}

void EditoreValori::CambiaModo() {
    modo_ = modo_ == ModoPresenze ? ModoRecupero : ModoPresenze;
}

bool EditoreValori::SoloRaggiungibili() const {
    return s_.ValoriRaggiungibili == 1;
}

void EditoreValori::ImpostaSoloRaggiungibili(bool si) {
    s_.ValoriRaggiungibili = si ? 1 : 0;
}

bool EditoreValori::PassaSB(int v) const {
    return !SoloRaggiungibili() || Raggiungibile(v);
}

void EditoreValori::Imposta(int v, uint8_t stato) {
    // The bounds check lets the header loops in Segna pass dead cells, or the -1 of a cell outside
    // the grid, without writing past the row.
    if (v >= 0 && v <= profilo_.valoreMassimo) Riga(k_).Imposta(v, stato);
}

std::pair<int, int> EditoreValori::Segna(int r, int c, int azione) {
    const uint8_t m = modo_ == ModoRecupero ? 2 : 1;
    const bool alPrimo = profilo_.intestazioneAlPrimo;
    if (r == 0 && (azione == 1 || azione == 2)) {
        cambiata_ = true;
        if (c == 0) return {0, 0}; // the corner changes nothing
        for (int e = 1; e <= profilo_.righe; ++e) {
            const int v = ValoreCella(e, c);
            // A header line honours the reachable-only setting both when marking and when
            // clearing; a press on a single cell, further down, does not.
            if (PassaSB(v)) Imposta(v, azione == 1 ? m : 0);
        }
        return {alPrimo ? 1 : 0, c};
    }
    if (c == 0 && r > 0 && (azione == 1 || azione == 2)) {
        cambiata_ = true;
        for (int e = 1; e <= profilo_.colonne; ++e) {
            const int v = ValoreCella(r, e);
            if (PassaSB(v)) Imposta(v, azione == 1 ? m : 0);
        }
        return {r, alPrimo ? 1 : 0};
    }
    const int v = ValoreCella(r, c);
    // A dead cell does nothing, not even move on.
    if (v > profilo_.valoreMassimo) return {r, c};
    cambiata_ = true;
    if (azione == 1) Imposta(v, m);
    if (azione == 2) Imposta(v, 0);
    // The current cell moves along the row, then to the next row, and from the last cell back to
    // (1, 1). Action 4 changes no value but moves on in the same way.
    if (c < profilo_.colonne) return {r, c + 1};
    return {r >= profilo_.righe ? 1 : r + 1, 1};
}

bool EditoreValori::Tasto(char tasto, int r, int c, std::pair<int, int>& corrente) {
    int azione = 0;
    switch (SegnoDelTasto(tasto)) {
    case SegnoTasto::Togli:
        azione = 2;
        break;
    case SegnoTasto::Metti:
        azione = 1;
        break;
    default:
        return false;
    }
    corrente = Segna(r, c, azione);
    // Overrides the cell Segna returned: a key on a header leaves the current cell there, whatever
    // intestazioneAlPrimo says.
    if (r == 0 || c == 0) corrente = {r, c};
    return true;
}

bool EditoreValori::Trascina(int r, int c, bool sinistro, bool destro) {
    // Exactly one button must be held; none or both together fall through to the last return, as a
    // header does.
    if (r != 0 && c != 0 && sinistro != destro) {
        const int v = ValoreCella(r, c);
        // A drag never marks the cell that shows 0: only a press does.
        if (v > 0 && v <= profilo_.valoreMassimo) {
            Imposta(v, sinistro ? (modo_ == ModoRecupero ? 2 : 1) : 0);
            cambiata_ = true;
        }
        // Returning false while marking puts off the live development until the pointer moves
        // without a button or over a header; cambiata_ keeps the request until then.
        return false;
    }
    return cambiata_;
}

void EditoreValori::Massivo(int pulsante) {
    const uint8_t m = modo_ == ModoRecupero ? 2 : 1;
    RigaValori riga = Riga(k_);
    for (int v = 0; v <= profilo_.valoreMassimo; ++v) {
        if (!PassaSB(v)) continue;
        // Clearing comes before the cell test, so it also removes marks on values that have no
        // cell. PassaSB has already run, so with the reachable-only setting on, marks outside the
        // range stay.
        if (pulsante == 3) {
            riga.Imposta(v, 0);
            continue;
        }
        // A value without a cell that no column takes could not be seen nor cleared by hand,
        // and would keep the sub-condition in force rejecting every column.
        if (!HaCella(v) && !(profilo_.prendibileSenzaCella && profilo_.prendibileSenzaCella(k_, v)))
            continue;
        // Buttons 1 and 2 mark the even and odd values, 0 being even, and leave the others as they
        // are. Button 4 fills only unmarked values, while 5 overwrites: in Recupero mode a value
        // at 1 stays 1 with button 4 and becomes 2 with button 5.
        switch (pulsante) {
        case 1:
            if (v % 2 == 0) riga.Imposta(v, m);
            break;
        case 2:
            if (v % 2 == 1) riga.Imposta(v, m);
            break;
        case 4:
            if (riga[v] == 0) riga.Imposta(v, m);
            break;
        case 5:
            riga.Imposta(v, m);
            break;
        default:
            break;
        }
    }
    cambiata_ = true;
}

int EditoreValori::Livello(int k) const {
    return s_.Condizioni.LivelloCondiz[static_cast<size_t>(Slot(k))];
}

void EditoreValori::ImpostaLivello(int livello) {
    int32_t& l = s_.Condizioni.LivelloCondiz[static_cast<size_t>(Slot(k_))];
    // Choosing the same level again leaves cambiata_ alone, so it does not start a needless
    // development.
    if (livello < 0 || livello > 40 || livello == l) return;
    l = livello;
    cambiata_ = true;
}

void EditoreValori::ImpostaAttivazione(int k, bool si) {
    s_.Condizioni.AttivazioneCondiz[static_cast<size_t>(Slot(k))] = si ? 1 : 0;
    // The box must follow the table, because DopoIlCalcolo rewrites the table from box_.
    box_[static_cast<size_t>(k)] = si;
    cambiata_ = true;
}

void EditoreValori::Azzera() {
    RigaValori riga = Riga(k_);
    // Empties every value whatever the reachable-only setting, unlike button 3 of Massivo.
    // ImpostaAttivazione then raises cambiata_ for the whole reset.
    for (int v = 0; v <= profilo_.valoreMassimo; ++v)
        riga.Imposta(v, 0);
    s_.Condizioni.LivelloCondiz[static_cast<size_t>(Slot(k_))] = 0;
    ImpostaAttivazione(k_, true);
}

bool EditoreValori::Applica() {
    // With the live development off, cambiata_ is kept, so the pending change is still there once
    // it is switched on.
    if (!cambiata_ || !immediato_) return false;
    cambiata_ = false;
    return true;
}

void EditoreValori::PrimaDelCalcolo() {
    for (int k = 1; k <= Sottocondizioni(); ++k) {
        uint8_t& a = s_.Condizioni.AttivazioneCondiz[static_cast<size_t>(Slot(k))];
        // Only the table is changed; box_ keeps what the player sees, and DopoIlCalcolo restores
        // the flag from it.
        if (a == 1 && Vuota(k)) a = 0;
    }
    sviluppoEseguito_ = true;
}

void EditoreValori::DopoIlCalcolo() {
    for (int k = 1; k <= Sottocondizioni(); ++k)
        s_.Condizioni.AttivazioneCondiz[static_cast<size_t>(Slot(k))] =
            box_[static_cast<size_t>(k)] ? 1 : 0;
}

EditoreValori::EsitoConferma EditoreValori::Conferma(Messaggi& messaggi) {
    const int n = Sottocondizioni();
    auto& t = s_.Condizioni;
    // The questions come before any cleaning, so answer 1 returns with values, levels and
    // activation flags as the player left them. Seleziona and modo_ have then already moved the
    // window to the sub-condition concerned.
    for (int k = 1; k <= n; ++k) {
        for (int v = 0; v <= profilo_.valoreMassimo; ++v) {
            if (Valore(k, v) != 2 || t.LivelloCondiz[static_cast<size_t>(Slot(k))] != 0) continue;
            Seleziona(k);
            modo_ = ModoRecupero;
            const int risposta = AvvisoRecuperoSenzaLivello(s_, messaggi);
            if (risposta == 1) return {false, false, k};
            // Leaves only the loop over the values, so the check goes on with the next
            // sub-condition.
            if (risposta == 2) break;
        }
    }
    for (int k = 1; k <= n; ++k) {
        if (Vuota(k)) t.AttivazioneCondiz[static_cast<size_t>(Slot(k))] = 0;
        bool recupero = false;
        for (int v = 0; v <= profilo_.valoreMassimo; ++v)
            recupero = recupero || Valore(k, v) == 2;
        // A level is kept only where a recovery value exists. This precedes the comparison, so a
        // level dropped here counts as a change if the snapshot had one.
        if (!recupero) t.LivelloCondiz[static_cast<size_t>(Slot(k))] = 0;
    }
    bool cambiata = false;
    for (int k = 1; k <= n; ++k) {
        const RigaValori r = Riga(k);
        const auto& copia = copiaValori_[static_cast<size_t>(k)];
        for (int v = 0; v <= profilo_.valoreMassimo; ++v)
            cambiata = cambiata || copia[static_cast<size_t>(v)] != r[v];
        cambiata = cambiata || t.LivelloCondiz[static_cast<size_t>(Slot(k))] !=
                                   copiaLivelli_[static_cast<size_t>(k)];
    }
    for (int k = 1; k <= n; ++k)
        if (!Vuota(k))
            cambiata = cambiata || t.AttivazioneCondiz[static_cast<size_t>(Slot(k))] !=
                                       copiaAttivazione_[static_cast<size_t>(k)];
    return {true, cambiata, 0};
}

bool EditoreValori::Annulla() {
    auto& t = s_.Condizioni;
    for (int k = 1; k <= Sottocondizioni(); ++k) {
        const auto& copia = copiaValori_[static_cast<size_t>(k)];
        RigaValori r = Riga(k);
        for (int v = 0; v <= profilo_.valoreMassimo; ++v)
            r.Imposta(v, copia[static_cast<size_t>(v)]);
        // Values, levels and activation flags go back to the snapshot; TipoCondizione and
        // ValoriRaggiungibili keep what they were given while the window was open.
        t.LivelloCondiz[static_cast<size_t>(Slot(k))] = copiaLivelli_[static_cast<size_t>(k)];
        t.AttivazioneCondiz[static_cast<size_t>(Slot(k))] =
            copiaAttivazione_[static_cast<size_t>(k)];
    }
    return sviluppoEseguito_;
}

} // namespace numelio
