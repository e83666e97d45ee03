#pragma once
// The editing logic of a value-set condition window: one family of sub-conditions, each
// constraining one measure of a column to a set of allowed values. The window shows the
// values of the selected sub-condition as a grid (a header row and a header column, then
// `righe` x `colonne` value cells) and the player marks each value allowed (Presenze mode,
// table value 1), allowed as a recovery (Recupero mode, 2) or not allowed (0).
//
// One profile per family says what differs: its kind (conditions/TipiCondizione.h: its slots,
// its table and the counters of its statistics), the names of its sub-conditions, its grid, the
// values a column of the forecast can reach, the measure of a draw, and the particulars of its
// window and exports. The editor works on the shared tables in place and keeps a snapshot
// taken when it opens: "OK" keeps the changes (and says whether anything differs from the
// snapshot), "Annulla" puts the snapshot back.

#include "archive/RigaVincente.h"
#include "common/MisureColonna.h"
#include "conditions/TipiCondizione.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace numelio {

struct StatoProgramma;
class Messaggi;

// A row of a value table: bytes, or the 32-bit cells of the delay-sum table. Either way a cell
// holds 0, 1 or 2.
class RigaValori {
public:
    RigaValori() = default;
    explicit RigaValori(uint8_t* byte) : byte_(byte) {}
    explicit RigaValori(int32_t* lungo) : lungo_(lungo) {}
    uint8_t operator[](int v) const {
        if (byte_) return byte_[v];
        const int32_t x = lungo_[v];
        return static_cast<uint8_t>(x < 0 ? 0 : x > 255 ? 255 : x);
    }
    void Imposta(int v, uint8_t stato) {
        if (byte_)
            byte_[v] = stato;
        else
            lungo_[v] = stato;
    }

private:
    uint8_t* byte_ = nullptr;
    int32_t* lungo_ = nullptr;
};

// What the statistics take of a draw, besides its value: a draw passed over moves nothing, a
// draw that only moves the delays' count is no draw of the measure (ContaUscite::SoloRitardo).
inline constexpr int32_t MisuraNonContata = -1;
inline constexpr int32_t MisuraSoloRitardo = -2;

// The bulk buttons a window offers: all of "P", "D", "Cancella", "R", "T", "SB" and "TC"; the
// first five without "SB" and "TC" (its reachable range is every value); none.
enum class PulsantiMassivi { Tutti, SenzaRaggiungibili, Nessuno };

struct ProfiloValori {
    std::string caption;
    std::vector<std::string> sottocondizioni; // sub-condition k is entry k - 1
    Tipo tipo{};                              // sub-condition k is the kind's k-th slot
    int valoreMassimo = 0;                    // table values 0 to valoreMassimo
    int righe = 0, colonne = 0;               // the value cells; a cell past valoreMassimo is dead
    int codiceFinestra = 0;                   // FinestraCalcolo of the window
    int coordinate = 0;                       // CoordinateFinestre entry of its left edge
    // While the window is open TipoCondizione holds k - 1 + baseTipo; a window with one
    // sub-condition and no list neither reads nor writes it.
    int baseTipo = 1;
    bool usaTipo = true;
    // The first value of the grid of sub-condition k; the cells follow row by row.
    std::function<int(int k)> primoValore;
    // The smallest and largest value of sub-condition k that a column of the forecast can
    // take; called only with six or more numbers in the forecast. A window whose every value
    // is reachable whatever the forecast gives intervalloFisso instead.
    std::function<std::pair<int, int>(const StatoProgramma&, int k)> intervallo;
    std::optional<std::pair<int, int>> intervalloFisso;
    // A value without a cell that a column can take: the bulk buttons set it too. Values
    // without a cell that no column takes are never set, so that nothing invisible keeps a
    // sub-condition in force.
    std::function<bool(int k, int v)> prendibileSenzaCella;
    PulsantiMassivi massivi = PulsantiMassivi::Tutti;
    // After a header line the current cell goes to row 1 (or column 1) of that line, instead of
    // staying on the header.
    bool intestazioneAlPrimo = false;
    // The live development runs in an orthogonal mode too.
    bool immediatoInOrtogonale = false;

    // The statistics table lists the values primoStatistica to valoreMassimo.
    int primoStatistica = 0;
    // The measure of every draw in play for sub-condition k, oldest first: a value, or
    // MisuraNonContata, or MisuraSoloRitardo. A value above valoreMassimo is counted apart.
    std::function<void(const StatoProgramma&, int k, std::span<const Estrazione> estrazioni,
                       std::vector<int32_t>& misure)>
        misure;
    // The number of draws the statistics divide by, from EstrazioniInGioco; none: that number.
    std::function<int64_t(int64_t inGioco)> divisore;
    // The statistics table's last heading, and whether its "Distr.Sistema" counts are written
    // with a leading blank.
    std::string ultimaIntestazione = "%Uscit";
    bool distribuzioneConSpazio = false;

    // The exports: the blanks before "Versione: " in the text file's first line and whether the
    // line names the user (IntestazioneNome); the workbook's body rows and the last row its
    // formats reach (-1: as the table).
    int spaziVersione = 2;
    bool conIntestatario = false;
    int righeFoglio = -1, ultimaRigaFoglio = -1;

    // The window: the caption of the statistics frame, and whether it takes the title of the
    // system's distribution while the live development is on; the count of forecast columns
    // ("Previsioni") in calculation mode 2; the frames of the latest draw's delays.
    std::string titoloStatistiche = "Statistiche sulle colonne in archivio:";
    bool titoloDistribuzione = false;
    bool previsioni = false;
    bool ritardiUltimaEstrazione = false;
};

// The numbers of the forecast (played or fixed), ascending.
std::vector<int> NumeriDelPronostico(const StatoProgramma& stato);

// The measure of each draw from its six numbers alone.
template <class Misura> auto MisurePerEstrazione(Misura misura) {
    return [misura](const StatoProgramma&, int k, std::span<const Estrazione> estrazioni,
                    std::vector<int32_t>& misure) {
        for (const Estrazione& e : estrazioni) {
            std::array<uint8_t, 6> c{};
            for (size_t i = 0; i < 6; ++i)
                c[i] = static_cast<uint8_t>(e.numeri[i]);
            misure.push_back(static_cast<int32_t>(misura(Colonna(c), k)));
        }
    };
}

// The colour a value cell shows; a dead cell (past the table) never changes.
enum class ColoreValore { Grigio, Bianco, Ammesso, Recupero, Morta };

inline constexpr int ModoPresenze = 11;
inline constexpr int ModoRecupero = 12;

class EditoreValori {
public:
    // Opens the editor: takes the snapshot, arms every empty sub-condition that is switched
    // off, selects sub-condition TipoCondizione (1 when out of range).
    EditoreValori(StatoProgramma& stato, const ProfiloValori& profilo);

    const ProfiloValori& Profilo() const { return profilo_; }
    int Sottocondizioni() const { return static_cast<int>(profilo_.sottocondizioni.size()); }
    int Selezionata() const { return k_; }
    int Slot(int k) const { return Descrizione(profilo_.tipo).primoSlot + k - 1; }
    // Whether value v of the selected sub-condition has a cell.
    bool HaCella(int v) const;

    // Makes sub-condition k the selected one and computes its reachable range.
    void Seleziona(int k);
    // TipoCondizione := the selected sub-condition, in the window's own numbering (none for a
    // window that does not use it).
    void ScriviTipo();
    int Minimo() const { return min_; }
    int Massimo() const { return max_; }
    bool Raggiungibile(int v) const { return v >= min_ && v <= max_ && max_ != 0; }

    // The value shown in cell (r, c), 1-based; the header row and column show none (-1).
    int ValoreCella(int r, int c) const;
    ColoreValore Colore(int v) const;
    uint8_t Valore(int v) const;
    uint8_t Valore(int k, int v) const;

    // Marking mode and the SB/TC setting (shared by every value-set window).
    int ModoSegno() const { return modo_; }
    void CambiaModo();
    bool SoloRaggiungibili() const;
    void ImpostaSoloRaggiungibili(bool si);

    // A press (1 mark, 2 clear, 4 middle) on cell (r, c), or a key that acts like it: changes
    // the value, or the whole column or row from a header; returns the new current cell.
    std::pair<int, int> Segna(int r, int c, int azione);
    // A key typed on cell (r, c); false for a key that changes nothing.
    bool Tasto(char tasto, int r, int c, std::pair<int, int>& corrente);
    // The pointer over cell (r, c) with the left and/or right button held; true when the
    // move asks for the live development instead (no button, or over a header).
    bool Trascina(int r, int c, bool sinistro, bool destro);
    // The bulk buttons 1 "P", 2 "D", 3 "Cancella", 4 "R", 5 "T", over the values that have a
    // cell or that a column can take ("Cancella" over every value).
    void Massivo(int pulsante);
    void ImpostaLivello(int livello);
    int Livello(int k) const;
    void ImpostaAttivazione(int k, bool si);
    bool Attivazione(int k) const { return box_[static_cast<size_t>(k)]; }
    // "Azzera condizione": the selected sub-condition emptied, level 0, switched on.
    void Azzera();

    // Whether a change waits for the live development; Applica clears it and says whether to
    // run (live development on and something changed).
    bool Cambiata() const { return cambiata_; }
    void SegnaCambiata() { cambiata_ = true; }
    void ImpostaSviluppoImmediato(bool si) { immediato_ = si; }
    bool SviluppoImmediato() const { return immediato_; }
    bool Applica();

    // Around a live development: empty sub-conditions are switched off for the run, and the
    // activation boxes are put back afterwards.
    void PrimaDelCalcolo();
    void DopoIlCalcolo();
    bool SviluppoEseguito() const { return sviluppoEseguito_; }

    // "OK": the checks before closing. A recovery value without a level asks whether to set
    // one; "Sì" keeps the window open on that sub-condition in Recupero mode.
    struct EsitoConferma {
        bool chiudi = false;
        bool cambiata = false;   // something differs from the snapshot
        int sottocondizione = 0; // with chiudi false: the one that needs a level
    };
    EsitoConferma Conferma(Messaggi& messaggi);
    // "Annulla": the snapshot back; true when a live development ran meanwhile (the columns
    // developed under the abandoned values must be emptied).
    bool Annulla();

private:
    bool PassaSB(int v) const;
    void Imposta(int v, uint8_t stato);
    RigaValori Riga(int k) const;
    bool Vuota(int k) const;

    StatoProgramma& s_;
    const ProfiloValori& profilo_;
    int k_ = 1;
    int min_ = 0, max_ = 0;
    int modo_ = ModoPresenze;
    bool cambiata_ = false;
    bool immediato_ = false;
    bool sviluppoEseguito_ = false;
    std::vector<bool> box_;
    std::vector<std::vector<uint8_t>> copiaValori_;
    std::vector<int32_t> copiaLivelli_;
    std::vector<uint8_t> copiaAttivazione_;
};

} // namespace numelio
