#pragma once
// The editing logic of the count-condition windows. Each row of such a window is one
// sub-condition (a slot of the condition tables) whose measure of a column is a small count;
// each cell of the row is one value of that count, marked not allowed (0), allowed (1) or
// allowed as a recovery (2) at one of the forty recovery levels, and each row is in force or
// not. The window shows the rows, a level under each cell (or one per row), the activation of
// each row, and the statistics of the current row's measure over the draws in play and over the
// developed system.
//
// One profile per window says what differs, as data (ProfiloConteggi below): the group of rows
// the code in TipoCondizione opens, with their names, slots and dead cells; the number of cells
// and of statistics rows; where the levels live and how to write them; how the activation is
// shown; whether the window edits the tables in place or a working copy; the click rules; the
// clear command; the measure of each row and the statistics caption.
//
// The editor holds a working copy of its rows. A window that edits in place writes it to the
// shared tables after every change; one that edits a copy (the parity patterns) writes it before
// each live development and on "OK". Opening takes a snapshot of the tables and switches every
// empty row on, so that it takes effect as soon as a value is marked; "OK" asks about recovery
// values without a level, switches the empty rows off, clears the levels no recovery uses and
// says whether anything differs from the snapshot; "Annulla" writes the snapshot back.
//
// Adding a window on this frame (the count-measure editors, the digits per position): write its
// profile as conditions/ProfiloCoppie.cpp does, a function returning a static ProfiloConteggi
// with its group, cells, level setter and measure; name the profile in the `profiloConteggi`
// field of its kinds' rows in conditions/TipiCondizione.h; add it to the count editors of
// conditions/ui/RegistraCondizioni.cpp and take its window name off NomiFinestre::NonCostruite.
// The window (conditions/ui/FinestraConteggi.h) and the statistics need nothing more.

#include "common/MisureColonna.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;
struct TabelleCondizioni;
struct Estrazione;
struct StatisticheConteggio;
class CartellaProgramma;
class Messaggi;
class EditoreConteggi;

// The 41 items of every level combo; the item's position is the level.
extern const std::array<const char*, 41> VociLivello;

struct RigaConteggi {
    std::string nome;
    int slot = 0;
    int ultimoValore = 0; // the largest value with a usable cell; the cells above are dead
};

// What the window shows for the code its caller stored in TipoCondizione.
struct GruppoConteggi {
    std::string caption;
    std::vector<RigaConteggi> righe;
    int corrente = 0;          // the row current at opening
    bool rigaTrattini = false; // the list of sub-conditions ends with a row of dashes
};

enum class LivelliConteggi { PerCella, PerRiga };
// "Attivazione" boxes beside the rows, or a column after the cells ("Attiva", "Disattiva").
enum class AttivazioneConteggi { Caselle, Colonna };
// The clear command: none, one button for every row, one for the current row, "<--Canc." on
// each row.
enum class AzzeraConteggi { Nessuno, Tutte, Corrente, PerRiga };
// How a click changes a cell: it toggles allowed and not allowed (a recovery only through the
// level), or the mouse button decides (left: allowed and not allowed; right and middle: recovery
// and not allowed) and the key R makes a recovery.
enum class RegoleConteggi { Conteggi, Resti };
// The question about a recovery without a level on "OK": row by row, "No" going on with the
// next row; or value by value over all rows, "No" ending the questions; or none (the recovery
// stays without a level).
enum class DomandeConteggi { PerRiga, PerValore, Nessuna };
// The patterns a row holds besides its counts: the odd/even positions of codes 51 to 61
// (SchemiPariDispari: 0 "D", 1 "P", 2 "-") or the even/odd sequences of codes 23 to 33
// (SchemiSequele: 0 "D", 1 "P", 2 "PD", 3 blank, the length in entry 0; conditions/Sequele.h).
enum class SchemiConteggi { Nessuno, PariDispari, Sequele };
// The statistics over the draws in play: every draw counted by the row's measure, or only the
// last draw of each block of the comparison with the last winning columns, measured against the
// draws before it (conditions/UltimeUscite.h).
enum class StatisticheVariante { Comuni, Blocchi };

// The measure of one row over a column.
using MisuraRiga = std::function<int(Colonna)>;

struct ProfiloConteggi {
    std::string finestra; // the window's name, for its object
    std::function<GruppoConteggi(int TipoCondizione)> gruppo;
    int celle = 7;            // values 0 to celle - 1
    int valoriStatistica = 7; // the rows of the statistics tables, values 0 up
    LivelliConteggi livelli = LivelliConteggi::PerCella;
    // Reads and writes the level of value v of a slot (v is 0 for a level per row).
    std::function<int32_t(const TabelleCondizioni&, int slot, int v)> livello;
    std::function<void(TabelleCondizioni&, int slot, int v, int32_t livello)> impostaLivello;
    AttivazioneConteggi attivazione = AttivazioneConteggi::Caselle;
    // The texts of the activation column, and those it shows until its first toggle.
    std::array<std::string, 2> testiAttivazione{"Attiva", "Disattiva"};
    std::array<std::string, 2> testiAttivazioneIniziali{"Attiva", "Disattiva"};
    bool copiaDiLavoro = false;
    // The activation of the rows reaches the tables only before each live development and on
    // "OK"; meanwhile the tables keep what the window found.
    bool attivazioneDiLavoro = false;
    SchemiConteggi schemi = SchemiConteggi::Nessuno;
    RegoleConteggi regole = RegoleConteggi::Conteggi;
    // The allow and exclude keys on a recovery make it allowed or not allowed and leave its
    // level, which "OK" clears (a click and "R" clear it at once).
    bool tastiTengonoLivello = false;
    // The keys walk the cursor from the last count onto the activation column.
    bool tastiSuAttivazione = false;
    // The live development also runs in an orthogonal mode.
    bool immediatoOrtogonale = false;
    // The comparison with the last winning columns: the number K of draws compared and the
    // marks NumeriUltimeUscite, rebuilt before each live development and on "OK", put back by
    // "Annulla".
    bool ultimeUscite = false;
    // The statistics of row r leave r + 1 in TipoCondizione.
    bool tipoCondizioneRiga = false;
    // A completed close puts the pointer on the forecast's develop button.
    bool cursoreSuSviluppo = false;
    // The draws-in-play button stays usable while a live development runs.
    bool ricercaDuranteCalcolo = true;
    StatisticheVariante statistiche = StatisticheVariante::Comuni;
    // The statistics' texts: appearances and developed columns with a leading blank, the share
    // of the draws ("%").
    bool uscitiConSegno = false;
    bool distribuzioneConSegno = false;
    bool colonnaPercentuale = false;
    AzzeraConteggi azzera = AzzeraConteggi::Tutte;
    DomandeConteggi domande = DomandeConteggi::PerRiga;
    bool listaSottocondizioni = false; // one row shown at a time, chosen in a list
    bool colonnaNomi = true;           // the value grid's first column names the rows
    bool livelliAccanto = false;       // the levels beside the rows, not under the cells
    std::string testoMorta = "--";     // the text of a dead cell
    bool statisticheAccanto = false;   // the statistics beside the grids, not under them
    std::string testoAnnulla;          // the caption of "Annulla"; empty: the frame's own
    std::string suggerimentoStatistiche; // the statistics button's tool tip; empty: the frame's
    int codiceFinestra = 0;            // FinestraCalcolo
    int coordinate = 0;                // CoordinateFinestre entry of the window's left edge
    // TipoCondizione while the window is open; -1 leaves it as the caller stored it.
    int tipoCondizione = -1;
    // With ModoCalcolo 2 the count shown is of the forecast columns ("Previsioni").
    bool previsioni = false;
    std::function<MisuraRiga(const StatoProgramma&, const EditoreConteggi&, int riga)> misura;
    // The caption of the statistics for row r; empty keeps the frame's own.
    std::function<std::string(const EditoreConteggi&, int riga)> titoloStatistiche;
};

// A slot's places in the links and point boards between conditions.
struct Appartenenze {
    uint8_t link = 0, punti = 0;
    std::array<int16_t, 16> posizioneLink{}, posizionePunti{};
    bool operator==(const Appartenenze&) const = default;
};

// One row as the editor holds it.
struct RigaDiLavoro {
    std::vector<uint8_t> valori;
    std::vector<int32_t> livelli; // one per cell, or one for the row
    uint8_t attivazione = 0;
    RigaSchema posizioni{}; // the pattern, as SchemiConteggi says
    Appartenenze appartenenze;
    bool operator==(const RigaDiLavoro&) const = default;
};

// The compaction of the parity patterns, on "OK" (`inChiusura`) and before each live
// development: a pattern with counts but no "P" or "D" loses its counts; the patterns in use
// (counts and a position) move up to the first slots in their order, each taking its counts,
// levels, activation and memberships of links and point boards along; then the patterns with
// positions but no counts move up past the empty ones. On "OK" a slot left behind by a pattern
// in use is switched off; before a run it keeps its activation.
void CompattaSchemi(std::vector<RigaDiLavoro>& schemi, bool inChiusura);
// The same for the even/odd sequences, whose defined cells are "D", "P" and "PD".
void CompattaSequele(std::vector<RigaDiLavoro>& sequele, bool inChiusura);

class EditoreConteggi {
public:
    // Opens the editor on the group TipoCondizione names: takes the snapshot and switches every
    // empty row on. The program's folder gives the draws in play to a profile that reads them
    // (the last winning columns).
    EditoreConteggi(StatoProgramma& stato, const ProfiloConteggi& profilo,
                    const CartellaProgramma* cartella = nullptr);

    const ProfiloConteggi& Profilo() const { return profilo_; }
    const GruppoConteggi& Gruppo() const { return gruppo_; }
    const StatoProgramma& Stato() const { return s_; }
    int Righe() const { return static_cast<int>(gruppo_.righe.size()); }
    int Celle() const { return profilo_.celle; }
    const RigaConteggi& Riga(int r) const { return gruppo_.righe[static_cast<size_t>(r)]; }
    int Corrente() const { return corrente_; }
    void ImpostaCorrente(int r);

    bool Viva(int r, int v) const;
    uint8_t Valore(int r, int v) const;
    int32_t Livello(int r, int v) const;
    bool Attivazione(int r) const;
    bool AttivazioneToccata(int r) const;
    uint8_t Posizione(int r, int p) const;
    // A pattern as text: "P", "D" or " - " for each position; a sequence as TestoSequela.
    std::string TestoSchema(int r) const;
    const RigaDiLavoro& Lavoro(int r) const { return righe_[static_cast<size_t>(r)]; }

    // A click on cell (r, v) with button 1 left, 2 right, 4 middle; a click that ends a drag
    // which changed a cell changes nothing more.
    void Clic(int r, int v, int pulsante);
    // The pointer over cell (r, v) with the left or right button held paints it allowed or not
    // allowed; with no button held, true when a change waits for the live development.
    bool Trascina(int r, int v, bool sinistro, bool destro);
    // A key typed on cell (r, v); returns the cell the cursor moves to. `celle` is the activation
    // column, where the marking keys switch the row.
    int Tasto(char tasto, int r, int v);
    // A level chosen for cell (r, v) (for a level per row, v is ignored): level 0 makes the
    // cell not allowed, any other a recovery; a level per row changes no cell.
    void ScegliLivello(int r, int v, int livello);
    void ImpostaAttivazione(int r, bool si);
    void CambiaAttivazione(int r);
    // The clear command on one row (cells, levels and pattern emptied, switched on) or all.
    void Azzera(int r);
    void AzzeraTutte();
    // Patterns: a click (right: clear) or key on position p (1 to 6) of row r; the key returns
    // the position the cursor moves to. A sequence's cell right of a blank one is refused:
    // PosizioneRifiutata() then says so, for the window's message.
    void ClicPosizione(int r, int p, bool destro);
    int TastoPosizione(char tasto, int r, int p);
    bool PosizioneRifiutata() const { return rifiutata_; }

    // The comparison with the last winning columns: K as the window shows it (1 to 10), and
    // the statistics' range of draws and number of draws compared with each measured one.
    int UltimeColonne() const { return ultimeColonne_; }
    void ImpostaUltimeColonne(int k);
    void ImpostaIntervallo(int64_t da, int64_t a, int precedenti);

    // Whether a change waits for the live development; Applica clears it and says whether to
    // run (live development on and something changed).
    bool Cambiata() const { return cambiata_; }
    void ImpostaSviluppoImmediato(bool si) { immediato_ = si; }
    bool SviluppoImmediato() const { return immediato_; }
    bool Applica();
    // Around a live development: the working copy written, the empty rows switched off for the
    // run; afterwards the activations back as the rows show them.
    void PrimaDelCalcolo();
    void DopoIlCalcolo();
    bool SviluppoEseguito() const { return sviluppoEseguito_; }

    struct EsitoConferma {
        bool chiudi = false;
        bool cambiata = false;
        int riga = 0, valore = 0; // with chiudi false: the cell that wants a level
    };
    EsitoConferma Conferma(Messaggi& messaggi);
    // The snapshot back; true when a live development ran meanwhile.
    bool Annulla();

    // The statistics of row r: its measure, the statistics over the first `inGioco` draws, and
    // how many developed columns took each value.
    MisuraRiga Misura(int r) const;
    StatisticheConteggio Statistiche(int r, std::span<const Estrazione> estrazioni,
                                     int64_t inGioco) const;
    std::vector<int64_t> Distribuzione(int r) const;
    // The per-year sort: the first one descending, then ascending and descending in turn.
    bool ProssimoOrdineDiscendente();

private:
    void Leggi(std::vector<RigaDiLavoro>& righe) const;
    void Scrivi(bool attivazione = true);
    void Compatta(bool inChiusura);
    void RicostruisciUltimeUscite();
    void Modificato();
    bool Vuota(int r) const;
    bool SenzaPosizioni(int r) const;
    void ImpostaCella(int r, int v, uint8_t stato);
    void AzzeraLivelloRecupero(int r, int v);
    void CambiaConteggio(int r, int v, int azione);

    StatoProgramma& s_;
    const ProfiloConteggi& profilo_;
    const CartellaProgramma* cartella_;
    GruppoConteggi gruppo_;
    std::vector<RigaDiLavoro> righe_, copia_;
    std::vector<bool> toccata_;
    int corrente_ = 0;
    int azione_ = 0;   // the pending cell action: 10 after a drag changed a cell
    int modoClic_ = 1; // the remainders' click: 1 allowed, 2 recovery
    int modoSchema_ = 0;
    bool rifiutata_ = false;
    int ordineAnni_ = 0;
    int ultimeColonne_ = 3;
    std::array<int32_t, 92> copiaMarche_{};
    int64_t confrontoDa_ = 0, confrontoA_ = 0;
    int precedenti_ = 2;
    bool cambiata_ = false;
    bool immediato_ = false;
    bool sviluppoEseguito_ = false;
};

} // namespace numelio
