/*
 * Loads the slots of one group from the condition tables into working rows, applies clicks, keys
 * and level choices to those rows, and writes them back. Edits pass through one notification that
 * marks a change as pending and, for windows editing in place, writes at once. A live development
 * is bracketed by a step that compacts, writes and switches unusable rows off in the tables, and
 * one that puts the activations back. Closing either tidies, writes and compares with the opening
 * snapshot, or writes the snapshot back.
 */
#include "conditions/EditoreConteggi.h"

#include "archive/FileArchivio.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "conditions/TastoSegno.h"
#include "conditions/Sequele.h"
#include "conditions/StatisticheConteggi.h"
#include "conditions/TipiCondizione.h"
#include "conditions/UltimeUscite.h"

#include <algorithm>
#include <utility>

namespace numelio {

const std::array<const char*, 41> VociLivello = {
    "----", " A",  " B",  " C", " D",  " E", " F", " G", " H", " I", " L",  " M", " N", " O",
    " P",   " Q",  " R",  " S", " T ", " U", " V", "AA", "BB", "CC", "DD",  "EE", "FF", "GG",
    "HH",   " II", " LL", "MM", "NN",  "OO", "PP", "QQ", "RR", "SS", "TT ", "UU", "VV"};

namespace {

// A recovery (2) counts as a value just as an allowed cell (1) does.
bool ConValori(const RigaDiLavoro& r) {
    return std::any_of(r.valori.begin(), r.valori.end(), [](uint8_t v) { return v != 0; });
}

// A cell of a pattern below this code is defined: "D" and "P" for the odd/even positions,
// "D", "P" and "PD" for the sequences.
uint8_t PrimaNonDefinita(SchemiConteggi tipo) {
    return tipo == SchemiConteggi::Sequele ? 3 : 2;
}

// Entry 0 is skipped because for a sequence it holds the length, not a cell. For a profile without
// patterns the entries stay 0, which is below the limit and so counts as defined; callers
// therefore test the kind of pattern first.
bool ConPosizioni(const RigaDiLavoro& r, SchemiConteggi tipo) {
    for (size_t p = 1; p <= 6; ++p)
        if (r.posizioni[p] < PrimaNonDefinita(tipo)) return true;
    return false;
}

void Compatta(std::vector<RigaDiLavoro>& schemi, bool inChiusura, SchemiConteggi tipo) {
    auto conPosizioni = [tipo](const RigaDiLavoro& r) { return ConPosizioni(r, tipo); };
    auto inUso = [&](const RigaDiLavoro& r) { return ConValori(r) && conPosizioni(r); };
    // This must come before the moves: afterwards a row has counts only if it is in use, so a row
    // that receives a pattern below has no counts of its own to lose.
    for (RigaDiLavoro& r : schemi)
        if (ConValori(r) && !conPosizioni(r)) std::fill(r.valori.begin(), r.valori.end(), 0);
    const size_t n = schemi.size();
    if (n < 2) return;
    // A pattern in use moves up into an unused slot with everything that makes it a condition;
    // the unused slot's positions (and the links and boards that go with them) take its place.
    for (size_t giro = 0; giro < n; ++giro)
        for (size_t i = 0; i + 1 < n; ++i) {
            // A pattern in use climbs one slot per pass at least, so n passes are enough even from
            // the last slot. With rows empty, empty, used, the first pass gives empty, used, empty
            // and the second used, empty, empty. Two patterns in use are never exchanged, which
            // keeps their order.
            RigaDiLavoro &a = schemi[i], &b = schemi[i + 1];
            if (inUso(a) || !inUso(b)) continue;
            // Exchanged rather than copied, because the upper row may hold positions without
            // counts; these must survive for the second round of moves.
            std::swap(a.posizioni, b.posizioni);
            std::swap(a.appartenenze, b.appartenenze);
            a.valori = b.valori;
            a.livelli = b.livelli;
            std::fill(b.valori.begin(), b.valori.end(), 0);
            std::fill(b.livelli.begin(), b.livelli.end(), 0);
            a.attivazione = b.attivazione;
            if (inChiusura) b.attivazione = 0;
        }
    // The patterns in use now form an unbroken run at the top, and the rows from here on have no
    // counts.
    size_t usati = 0;
    while (usati < n && inUso(schemi[usati]))
        ++usati;
    for (size_t giro = 0; giro < n; ++giro)
        for (size_t i = usati; i + 1 < n; ++i) {
            RigaDiLavoro &a = schemi[i], &b = schemi[i + 1];
            // These rows exchange only positions and memberships; levels and activation stay with
            // the slot.
            if (conPosizioni(a) || !conPosizioni(b)) continue;
            std::swap(a.posizioni, b.posizioni);
            std::swap(a.appartenenze, b.appartenenze);
        }
}

// The row of the pattern tables a slot's pattern lives in.
RigaSchema* SchemaDelloSlot(TabelleCondizioni& t, SchemiConteggi tipo, int slot) {
    // Entry 0 of both tables belongs to no slot: slot 51 maps to entry 1 and 61 to entry 11, and
    // likewise 23 to 1 and 33 to 11. For any other slot the null result makes reading and writing
    // skip the pattern together with its links and boards.
    if (tipo == SchemiConteggi::PariDispari && slot >= 51 && slot <= 61)
        return &t.SchemiPariDispari[static_cast<size_t>(slot - 50)];
    if (tipo == SchemiConteggi::Sequele && slot >= 23 && slot <= 33)
        return &t.SchemiSequele[static_cast<size_t>(slot - 22)];
    return nullptr;
}

} // namespace

void CompattaSchemi(std::vector<RigaDiLavoro>& schemi, bool inChiusura) {
    Compatta(schemi, inChiusura, SchemiConteggi::PariDispari);
}

void CompattaSequele(std::vector<RigaDiLavoro>& sequele, bool inChiusura) {
    Compatta(sequele, inChiusura, SchemiConteggi::Sequele);
}

// The group is chosen from TipoCondizione in the initializer list, before the body may overwrite
// that code with the profile's own.
EditoreConteggi::EditoreConteggi(StatoProgramma& s, const ProfiloConteggi& p,
                                 const CartellaProgramma* cartella)
    : s_(s), profilo_(p), cartella_(cartella), gruppo_(p.gruppo(s.TipoCondizione)) {
    Leggi(righe_);
    // The snapshot is taken before empty rows are switched on, so cancelling brings back the
    // activations as they were found.
    copia_ = righe_;
    toccata_.assign(righe_.size(), false);
    // With patterns, a row that has positions but no counts keeps the activation it had; only a
    // row lacking both is switched on.
    for (int r = 0; r < Righe(); ++r)
        if (Vuota(r) && (p.schemi == SchemiConteggi::Nessuno || SenzaPosizioni(r)))
            righe_[static_cast<size_t>(r)].attivazione = 1;
    if (!p.copiaDiLavoro) Scrivi();
    corrente_ = std::clamp(gruppo_.corrente, 0, std::max(Righe() - 1, 0));
    if (p.tipoCondizione >= 0) s.TipoCondizione = p.tipoCondizione;
    immediato_ = s.OpzioneImmediato == 1 && (s.ModoOrtogonale == 0 || p.immediatoOrtogonale);
    if (p.ultimeUscite) {
        // The marks are saved here because each rebuild overwrites them in the shared tables;
        // confirming compares with this copy and cancelling restores it.
        copiaMarche_ = s.Condizioni.NumeriUltimeUscite;
        ultimeColonne_ = UltimeColonneValide(s.Condizioni.UltimeColonne);
        s.Condizioni.UltimeColonne = static_cast<int16_t>(ultimeColonne_);
    }
}

void EditoreConteggi::Leggi(std::vector<RigaDiLavoro>& righe) const {
    TabelleCondizioni& t = s_.Condizioni;
    righe.assign(gruppo_.righe.size(), {});
    for (size_t r = 0; r < righe.size(); ++r) {
        const int slot = gruppo_.righe[r].slot;
        RigaDiLavoro& x = righe[r];
        // Each slot of the group needs a type description, since the pointer is dereferenced
        // directly. The row always gets as many cells as the profile says; cells beyond the slot's
        // own table stay 0.
        const std::span<const uint8_t> valori =
            ValoriDelloSlot(std::as_const(t), *TipoDelloSlot(slot), slot);
        x.valori.assign(static_cast<size_t>(profilo_.celle), 0);
        for (size_t v = 0; v < x.valori.size() && v < valori.size(); ++v)
            x.valori[v] = valori[v];
        const bool perCella = profilo_.livelli == LivelliConteggi::PerCella;
        // A level per row is stored as a single element, read and written with v equal to 0.
        x.livelli.assign(perCella ? x.valori.size() : 1, 0);
        for (size_t v = 0; v < x.livelli.size(); ++v)
            x.livelli[v] = profilo_.livello(t, slot, static_cast<int>(v));
        x.attivazione = t.AttivazioneCondiz[static_cast<size_t>(slot)];
        const RigaSchema* schema = SchemaDelloSlot(t, profilo_.schemi, slot);
        if (!schema) continue;
        x.posizioni = *schema;
        const auto s = static_cast<size_t>(slot);
        // Memberships are read along with the pattern so that compaction can carry them to another
        // slot; otherwise a link or board would go on pointing at the slot the pattern left.
        x.appartenenze.link = t.LinkCondiz[s];
        x.appartenenze.punti = t.PuntiCondiz[s];
        for (size_t l = 0; l < 16; ++l) {
            x.appartenenze.posizioneLink[l] = t.PosizioneLink[l][s];
            x.appartenenze.posizionePunti[l] = t.PosizionePunti[l][s];
        }
    }
}

// Passing false leaves the activations in the tables untouched while values, levels and patterns
// are still written.
void EditoreConteggi::Scrivi(bool attivazione) {
    TabelleCondizioni& t = s_.Condizioni;
    for (size_t r = 0; r < righe_.size(); ++r) {
        const int slot = gruppo_.righe[r].slot;
        const RigaDiLavoro& x = righe_[r];
        const std::span<uint8_t> valori = ValoriDelloSlot(t, *TipoDelloSlot(slot), slot);
        // Stops at the shorter of row and table, so table entries past the profile's cells keep
        // their contents.
        for (size_t v = 0; v < x.valori.size() && v < valori.size(); ++v)
            valori[v] = x.valori[v];
        for (size_t v = 0; v < x.livelli.size(); ++v)
            profilo_.impostaLivello(t, slot, static_cast<int>(v), x.livelli[v]);
        const auto s = static_cast<size_t>(slot);
        if (attivazione) t.AttivazioneCondiz[s] = x.attivazione;
        RigaSchema* schema = SchemaDelloSlot(t, profilo_.schemi, slot);
        if (!schema) continue;
        // The odd/even positions keep entry 0 of their table as it is.
        if (profilo_.schemi == SchemiConteggi::Sequele)
            *schema = x.posizioni;
        else
            std::copy(x.posizioni.begin() + 1, x.posizioni.end(), schema->begin() + 1);
        t.LinkCondiz[s] = x.appartenenze.link;
        t.PuntiCondiz[s] = x.appartenenze.punti;
        for (size_t l = 0; l < 16; ++l) {
            t.PosizioneLink[l][s] = x.appartenenze.posizioneLink[l];
            t.PosizionePunti[l][s] = x.appartenenze.posizionePunti[l];
        }
    }
}

// The patterns in use first; a sequence's length is then its number of defined cells.
void EditoreConteggi::Compatta(bool inChiusura) {
    if (profilo_.schemi == SchemiConteggi::PariDispari) CompattaSchemi(righe_, inChiusura);
    if (profilo_.schemi != SchemiConteggi::Sequele) return;
    CompattaSequele(righe_, inChiusura);
    for (RigaDiLavoro& x : righe_)
        x.posizioni[0] = static_cast<uint8_t>(CelleDefinite(x.posizioni));
}

void EditoreConteggi::RicostruisciUltimeUscite() {
    TabelleCondizioni& t = s_.Condizioni;
    t.UltimeColonne = static_cast<int16_t>(ultimeColonne_);
    // This pointer must stay in scope until the update below is done, because the span refers to
    // draws the archive object owns. Without a folder, or with an archive that did not open, the
    // marks are updated from an empty list of draws.
    std::shared_ptr<const ArchivioLetto> letto;
    if (cartella_) letto = EstrazioniDi(*cartella_, FileArchivioInGioco);
    const std::span<const Estrazione> estrazioni =
        letto && letto->aperto ? std::span<const Estrazione>(letto->estrazioni)
                               : std::span<const Estrazione>();
    AggiornaUltimeUscite(t.NumeriUltimeUscite, ultimeColonne_, estrazioni, s_.EstrazioniInGioco,
                         s_.NumeroMassimo);
}

// Only the number and the pending flag change here; the tables get the new number when the marks
// are rebuilt, before a run or on confirmation. A request for 12 becomes 10, and one for 0 becomes
// 1.
void EditoreConteggi::ImpostaUltimeColonne(int k) {
    const int nuovo = std::clamp(k, 1, 10);
    if (nuovo == ultimeColonne_) return;
    ultimeColonne_ = nuovo;
    cambiata_ = true;
}

void EditoreConteggi::ImpostaIntervallo(int64_t da, int64_t a, int precedenti) {
    confrontoDa_ = da;
    confrontoA_ = a;
    precedenti_ = precedenti;
}

// Edits of a working copy only raise the flag. Edits in place are written immediately, without the
// activations if the profile holds those back.
void EditoreConteggi::Modificato() {
    cambiata_ = true;
    if (!profilo_.copiaDiLavoro) Scrivi(!profilo_.attivazioneDiLavoro);
}

bool EditoreConteggi::Vuota(int r) const {
    return !ConValori(righe_[static_cast<size_t>(r)]);
}

bool EditoreConteggi::SenzaPosizioni(int r) const {
    return !ConPosizioni(righe_[static_cast<size_t>(r)], profilo_.schemi);
}

void EditoreConteggi::ImpostaCorrente(int r) {
    // The inner maximum keeps the range valid for an empty group, where Righe() - 1 would be -1;
    // the current row is then 0.
    corrente_ = std::clamp(r, 0, std::max(Righe() - 1, 0));
}

bool EditoreConteggi::Viva(int r, int v) const {
    return r >= 0 && r < Righe() && v >= 0 && v < profilo_.celle && v <= Riga(r).ultimoValore;
}

uint8_t EditoreConteggi::Valore(int r, int v) const {
    if (r < 0 || r >= Righe() || v < 0 || v >= profilo_.celle) return 0;
    return righe_[static_cast<size_t>(r)].valori[static_cast<size_t>(v)];
}

int32_t EditoreConteggi::Livello(int r, int v) const {
    if (r < 0 || r >= Righe()) return 0;
    const auto& l = righe_[static_cast<size_t>(r)].livelli;
    if (profilo_.livelli == LivelliConteggi::PerRiga) return l[0];
    return v >= 0 && static_cast<size_t>(v) < l.size() ? l[static_cast<size_t>(v)] : 0;
}

bool EditoreConteggi::Attivazione(int r) const {
    return righe_[static_cast<size_t>(r)].attivazione == 1;
}

bool EditoreConteggi::AttivazioneToccata(int r) const {
    return toccata_[static_cast<size_t>(r)];
}

uint8_t EditoreConteggi::Posizione(int r, int p) const {
    return righe_[static_cast<size_t>(r)].posizioni[static_cast<size_t>(p)];
}

std::string EditoreConteggi::TestoSchema(int r) const {
    if (profilo_.schemi == SchemiConteggi::Sequele) return TestoSequela(Lavoro(r).posizioni);
    std::string t;
    // Entries 0, 1, 2, 2, 0, 1 give "DP -  - DP".
    for (int p = 1; p <= 6; ++p) {
        const uint8_t x = Posizione(r, p);
        t += x == 0 ? "D" : x == 1 ? "P" : " - ";
    }
    return t;
}

// The indices are not checked here; callers test Viva first.
void EditoreConteggi::ImpostaCella(int r, int v, uint8_t stato) {
    righe_[static_cast<size_t>(r)].valori[static_cast<size_t>(v)] = stato;
}

// Must run before the cell is changed, since it recognises a recovery by the value still stored.
void EditoreConteggi::AzzeraLivelloRecupero(int r, int v) {
    if (profilo_.livelli != LivelliConteggi::PerCella || Valore(r, v) != 2) return;
    righe_[static_cast<size_t>(r)].livelli[static_cast<size_t>(v)] = 0;
}

// Action 0 is a plain click, the others come from keys. A column equal to the number of cells
// means the activation, which is toggled whichever action was given.
void EditoreConteggi::CambiaConteggio(int r, int v, int azione) {
    if (v == profilo_.celle) {
        CambiaAttivazione(r);
        return;
    }
    if (!Viva(r, v)) return;
    const uint8_t x = Valore(r, v);
    uint8_t nuovo = 0;
    if (profilo_.regole == RegoleConteggi::Resti) {
        // A key sets the toggle of the next clicks too.
        uint8_t prima = x;
        // A key overrides the cell's real state so that the toggle can only end one way. Action 1
        // pretends 0 and gives 1, action 3 pretends 1 and gives 0, and action 2 pretends 0 in
        // recovery mode and gives 2.
        if (azione == 1 || azione == 2) prima = 0;
        if (azione == 3) prima = 1;
        if (azione == 1 || azione == 3) modoClic_ = 1;
        if (azione == 2) modoClic_ = 2;
        if (modoClic_ == 1)
            nuovo = prima == 1 ? 0 : 1;
        else
            nuovo = prima == 2 ? 0 : 2;
    } else {
        const bool forzata = azione == 1 || azione == 3;
        // The level is dropped while the cell still reads as a recovery. Where the profile lets
        // the forcing keys keep it, the leftover level is cleared on confirmation, unless the cell
        // has become a recovery again.
        if (!forzata || !profilo_.tastiTengonoLivello) AzzeraLivelloRecupero(r, v);
        const uint8_t prima = azione == 1 ? 0 : azione == 3 ? 1 : x;
        nuovo = prima == 1 ? 0 : 1;
    }
    ImpostaCella(r, v, nuovo);
    Modificato();
}

void EditoreConteggi::Clic(int r, int v, int pulsante) {
    const int a = azione_;
    // The marker is consumed by the first click, so only the click that ends the drag is
    // swallowed.
    azione_ = 0;
    if (a == 10) return; // the drag already did it
    if (profilo_.regole == RegoleConteggi::Resti) modoClic_ = pulsante == 1 ? 1 : 2;
    CambiaConteggio(r, v, 0);
}

bool EditoreConteggi::Trascina(int r, int v, bool sinistro, bool destro) {
    // Exactly one button paints. With both or neither held, control falls to the end, which
    // forgets the drag and reports whether a change is pending.
    if (sinistro != destro) {
        if (!Viva(r, v)) return false;
        const uint8_t voluto = sinistro ? 1 : 0;
        // Repeated pointer events over a painted cell stop here without another write.
        if (Valore(r, v) == voluto) return false;
        // Holding the left button over a cell at 0 paints it 1; without this marker the click on
        // release would toggle it back to 0.
        azione_ = 10;
        if (profilo_.regole == RegoleConteggi::Conteggi) AzzeraLivelloRecupero(r, v);
        ImpostaCella(r, v, voluto);
        Modificato();
        return false;
    }
    azione_ = 0;
    return cambiata_;
}

int EditoreConteggi::Tasto(char tasto, int r, int v) {
    // The actions of the keys: 1 allowed, 2 toggled (the remainders: a recovery), 3 not allowed.
    constexpr int azioni[] = {0, 3, 1, 2};
    const int azione = azioni[static_cast<int>(SegnoDelTasto(tasto))];
    // A key that is no marking sign changes nothing, yet the cursor still advances below.
    if (azione != 0) CambiaConteggio(r, v, azione);
    // The cursor walks along the usable cells of the row, and onto its activation where the
    // window lets it.
    if (v + 1 == profilo_.celle)
        return profilo_.tastiSuAttivazione && profilo_.attivazione == AttivazioneConteggi::Colonna
                   ? v + 1
                   : v;
    return v + 1 < profilo_.celle && Viva(r, v + 1) ? v + 1 : v;
}

// The row becomes current even when the chosen level turns out to change nothing.
void EditoreConteggi::ScegliLivello(int r, int v, int livello) {
    if (r < 0 || r >= Righe() || livello < 0 || livello > 40) return;
    RigaDiLavoro& x = righe_[static_cast<size_t>(r)];
    corrente_ = r;
    if (profilo_.livelli == LivelliConteggi::PerRiga) {
        if (x.livelli[0] == livello) return;
        x.livelli[0] = livello;
        Modificato();
        return;
    }
    if (!Viva(r, v)) return;
    // Every change of the level or of the cell waits for the live development.
    const uint8_t stato = livello == 0 ? 0 : 2;
    int32_t& l = x.livelli[static_cast<size_t>(v)];
    // Both must match, because a cell can still carry a level without being a recovery. An allowed
    // cell with leftover level 5 must become a recovery when 5 is chosen again.
    if (l == livello && Valore(r, v) == stato) return;
    l = livello;
    ImpostaCella(r, v, stato);
    Modificato();
}

// The touched mark stays set for the life of the editor, even if a later toggle returns the row to
// its first state.
void EditoreConteggi::ImpostaAttivazione(int r, bool si) {
    righe_[static_cast<size_t>(r)].attivazione = si ? 1 : 0;
    toccata_[static_cast<size_t>(r)] = true;
    Modificato();
}

void EditoreConteggi::CambiaAttivazione(int r) {
    ImpostaAttivazione(r, !Attivazione(r));
}

// Clears the pattern to its own blank code, 2 for odd/even positions and 3 for sequences, because
// 0 would mean "D". The row's links and boards are left alone, and it is switched on like an empty
// row at opening.
void EditoreConteggi::Azzera(int r) {
    RigaDiLavoro& x = righe_[static_cast<size_t>(r)];
    std::fill(x.valori.begin(), x.valori.end(), 0);
    std::fill(x.livelli.begin(), x.livelli.end(), 0);
    if (profilo_.schemi != SchemiConteggi::Nessuno) {
        const uint8_t vuota = PrimaNonDefinita(profilo_.schemi);
        for (size_t p = 1; p <= 6; ++p)
            x.posizioni[p] = vuota;
        if (profilo_.schemi == SchemiConteggi::Sequele) x.posizioni[0] = 0;
    }
    x.attivazione = 1;
    Modificato();
}

void EditoreConteggi::AzzeraTutte() {
    for (int r = 0; r < Righe(); ++r)
        Azzera(r);
}

// The refusal flag is reset on every click, so it speaks only of the latest one. The mode is
// remembered too, since the F key repeats it.
void EditoreConteggi::ClicPosizione(int r, int p, bool destro) {
    rifiutata_ = false;
    if (profilo_.schemi == SchemiConteggi::Sequele) {
        modoSchema_ = destro ? CasellaVuota : CicloCasella;
        RigaSchema& celle = righe_[static_cast<size_t>(r)].posizioni;
        const EsitoCasella esito = ModificaCasellaSequela(celle, p, modoSchema_);
        rifiutata_ = esito == EsitoCasella::Rifiutata;
        if (esito == EsitoCasella::Cambiata) Modificato();
        return;
    }
    modoSchema_ = destro ? 3 : 0;
    if (p < 1 || p > 6) return;
    uint8_t& x = righe_[static_cast<size_t>(r)].posizioni[static_cast<size_t>(p)];
    if (modoSchema_ == 3)
        x = 2;
    else
        x = x == 2 ? 0 : x == 0 ? 1 : 2; // "-", "D", "P" in turn
    Modificato();
}

// The cursor moves right whether the key was accepted, refused or unknown, and stays put on
// position 6.
int EditoreConteggi::TastoPosizione(char tasto, int r, int p) {
    rifiutata_ = false;
    const int dopo = p < 6 ? p + 1 : p;
    if (profilo_.schemi == SchemiConteggi::Sequele) {
        switch (tasto) {
        case 'P':
        case 'p':
            modoSchema_ = CasellaP;
            break;
        case 'D':
        case 'd':
            modoSchema_ = CasellaD;
            break;
        case 'T':
        case 't':
            modoSchema_ = CasellaPD;
            break;
        case '\b':
        case 'C':
        case 'c':
            modoSchema_ = CasellaVuota;
            break;
        case 'F':
        case 'f':
            break; // the mode of the previous edit again
        default:
            return dopo;
        }
        RigaSchema& celle = righe_[static_cast<size_t>(r)].posizioni;
        const EsitoCasella esito = ModificaCasellaSequela(celle, p, modoSchema_);
        rifiutata_ = esito == EsitoCasella::Rifiutata;
        if (esito == EsitoCasella::Cambiata) Modificato();
        return dopo;
    }
    switch (tasto) {
    case '\b':
    case 'C':
    case 'c':
        modoSchema_ = 3;
        break;
    case 'D':
    case 'd':
        modoSchema_ = 2;
        break;
    case 'P':
    case 'p':
        modoSchema_ = 1;
        break;
    case 'F':
    case 'f':
        break; // the mode of the previous key again
    default:
        return dopo;
    }
    if (p >= 1 && p <= 6) {
        uint8_t& x = righe_[static_cast<size_t>(r)].posizioni[static_cast<size_t>(p)];
        // The modes are not the cell codes: mode 1 stores 1 ("P"), mode 2 stores 0 ("D") and mode
        // 3 stores 2 (blank). Mode 0, left by a left click, cycles the cell.
        switch (modoSchema_) {
        case 1:
            x = 1;
            break;
        case 2:
            x = 0;
            break;
        case 3:
            x = 2;
            break;
        default:
            x = x == 2 ? 0 : x == 0 ? 1 : 2;
            break;
        }
        Modificato();
    }
    return dopo;
}

// While live development is off the flag is kept, so a change made then still triggers a run once
// it is switched on.
bool EditoreConteggi::Applica() {
    if (!cambiata_ || !immediato_) return false;
    cambiata_ = false;
    return true;
}

// The rows are compacted and written first, activations included; only then are unusable rows
// switched off, directly in the tables. The working rows keep their own activation, which is what
// lets the step after the run restore it.
void EditoreConteggi::PrimaDelCalcolo() {
    Compatta(false);
    Scrivi();
    // An empty row, or a pattern without positions, is never developed.
    const bool schemi = profilo_.schemi != SchemiConteggi::Nessuno;
    for (int r = 0; r < Righe(); ++r) {
        uint8_t& a = s_.Condizioni.AttivazioneCondiz[static_cast<size_t>(Riga(r).slot)];
        if (a == 1 && (Vuota(r) || (schemi && SenzaPosizioni(r)))) a = 0;
    }
    if (profilo_.ultimeUscite) RicostruisciUltimeUscite();
    sviluppoEseguito_ = true;
}

void EditoreConteggi::DopoIlCalcolo() {
    // The activations as the rows show them; a working activation stays as the run had it.
    if (!profilo_.copiaDiLavoro) Scrivi(!profilo_.attivazioneDiLavoro);
}

// An answer of 1 returns before anything is compacted or written, so the window stays open with
// the rows as they were and the offending cell named. An answer of 2 ends the questions for all
// rows in the value-by-value form, but only for the current row in the other.
EditoreConteggi::EsitoConferma EditoreConteggi::Conferma(Messaggi& messaggi) {
    // The recovery values without a level: each asks whether to set one.
    auto senzaLivello = [this](int r, int v) {
        return Viva(r, v) && Valore(r, v) == 2 && Livello(r, v) == 0;
    };
    if (profilo_.domande == DomandeConteggi::Nessuna) {
        // No question: a recovery without a level stays so.
    } else if (profilo_.domande == DomandeConteggi::PerValore) {
        bool basta = false;
        for (int v = 0; v < Celle() && !basta; ++v)
            for (int r = 0; r < Righe() && !basta; ++r) {
                if (!senzaLivello(r, v)) continue;
                corrente_ = r;
                const int risposta = AvvisoRecuperoSenzaLivello(s_, messaggi);
                if (risposta == 1) return {false, false, r, v};
                basta = risposta == 2;
            }
    } else {
        for (int r = 0; r < Righe(); ++r)
            for (int v = 0; v < Celle(); ++v) {
                if (!senzaLivello(r, v)) continue;
                corrente_ = r;
                const int risposta = AvvisoRecuperoSenzaLivello(s_, messaggi);
                if (risposta == 1) return {false, false, r, v};
                if (risposta == 2) break;
            }
    }
    // Compaction comes before the cleaning below, so activations and levels are judged in the
    // slots where the patterns finally stand.
    Compatta(true);
    for (int r = 0; r < Righe(); ++r) {
        RigaDiLavoro& x = righe_[static_cast<size_t>(r)];
        if (Vuota(r)) x.attivazione = 0;
        // Levels only where a recovery uses them.
        if (profilo_.livelli == LivelliConteggi::PerRiga) {
            if (std::find(x.valori.begin(), x.valori.end(), 2) == x.valori.end()) x.livelli[0] = 0;
        } else {
            // The level under an allowed or not allowed cell is dropped here, whatever edit left
            // it behind.
            for (size_t v = 0; v < x.valori.size(); ++v)
                if (x.valori[v] != 2) x.livelli[v] = 0;
        }
    }
    Scrivi();
    if (profilo_.ultimeUscite) RicostruisciUltimeUscite();
    bool cambiata =
        profilo_.ultimeUscite && s_.Condizioni.NumeriUltimeUscite != copiaMarche_;
    // Rows are compared slot by slot after compaction, so a pattern that merely moved up counts as
    // a change.
    for (size_t r = 0; r < righe_.size(); ++r) {
        const RigaDiLavoro &x = righe_[r], &c = copia_[r];
        cambiata = cambiata || x.valori != c.valori || x.livelli != c.livelli ||
                   x.posizioni != c.posizioni || x.appartenenze != c.appartenenze ||
                   (ConValori(x) && x.attivazione != c.attivazione);
    }
    return {true, cambiata, 0, 0};
}

// The snapshot still holds the activations found at opening, so writing it also undoes the
// switching on of empty rows.
bool EditoreConteggi::Annulla() {
    righe_ = copia_;
    Scrivi();
    if (profilo_.ultimeUscite) s_.Condizioni.NumeriUltimeUscite = copiaMarche_;
    return sviluppoEseguito_;
}

MisuraRiga EditoreConteggi::Misura(int r) const {
    return profilo_.misura(s_, *this, r);
}

// The block comparison uses the range and number of preceding draws last set through
// ImpostaIntervallo, and takes neither the profile's measure nor its number of statistics rows.
StatisticheConteggio EditoreConteggi::Statistiche(int r, std::span<const Estrazione> estrazioni,
                                                  int64_t inGioco) const {
    if (profilo_.statistiche == StatisticheVariante::Blocchi)
        return StatisticheConfronto(estrazioni, inGioco, confrontoDa_, confrontoA_, precedenti_,
                                    Riga(r).slot == 47);
    return CalcolaStatisticheConteggio(Misura(r), estrazioni, inGioco, profilo_.valoriStatistica);
}

// A slot without a type description, or whose type offers no distribution, gives an empty list,
// not a list of zeros.
std::vector<int64_t> EditoreConteggi::Distribuzione(int r) const {
    const int slot = Riga(r).slot;
    const DescrizioneTipo* d = TipoDelloSlot(slot);
    std::vector<int64_t> conteggi;
    if (!d || !d->distribuzione) return conteggi;
    for (int32_t n : d->distribuzione(s_.DistribSistema, slot))
        conteggi.push_back(n);
    return conteggi;
}

// The state goes from 0 to 4, then 3, then 4 again, so the results are true, false, true.
bool EditoreConteggi::ProssimoOrdineDiscendente() {
    ordineAnni_ = ordineAnni_ < 4 ? 4 : 3;
    return ordineAnni_ == 4;
}

} // namespace numelio
