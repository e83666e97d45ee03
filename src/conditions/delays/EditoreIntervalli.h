#pragma once
// The editing logic of the range conditions. Each row of such a condition is one measure of a
// column (the delay of a pair of places, the sum of a per-number figure); the player gives it
// up to three allowed ranges and one recovery range, each a Min and a Max (the table columns
// 1-2, 3-4, 5-6 and 7-8), and a recovery level for the recovery range. A range is in force when
// its Max is above 0; a row with no range in force constrains nothing; the whole condition is
// one slot, in force or not.
//
// One profile per window says what differs, as data (ProfiloIntervalli below): the rows and
// their captions, which rows take two decimals, the cap on a typed number, where the bounds and
// levels live, the slot, the window code and the statistics panel. Bounds are handled here in
// hundredths, whatever the table holds.
//
// The editor works on the shared tables in place, so a development started meanwhile sees
// every change; opening takes a snapshot and switches an empty condition on, "Annulla" puts the
// snapshot back. "OK" first checks every range (ControllaIntervalli: a Max in force below its
// Min), then the close (Conferma: a Min without a Max, a recovery range without a level), takes
// an empty condition out of force and says whether anything differs from the snapshot.
//
// Adding a window on this frame: write its profile as conditions/delays/ProfiloAmbo.cpp does,
// add it to EditoriIntervalli in conditions/TipiCondizione.h and take its window name off
// NomiFinestre::NonCostruite.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;
struct TabelleCondizioni;

// The statistics panel beside the ranges.
enum class PannelloIntervalli { Ambo, RitardiVari };

struct ProfiloIntervalli {
    std::string finestra; // the window's name, for its object
    std::string caption;
    int slot = 0;
    int codiceFinestra = 0;         // FinestraCalcolo
    int coordinate = 27;            // CoordinateFinestre entry of the window's left edge
    std::vector<std::string> righe; // the caption of each row
    std::vector<bool> decimali;     // the rows whose bounds take two decimals
    // A typed number whose whole part is above `tetto` becomes `testoTetto`.
    int64_t tetto = 10000;
    std::string testoTetto = "9999";
    // Bound c (1 to 8) of row r in hundredths, and the recovery level of row r.
    std::function<int64_t(const TabelleCondizioni&, int r, int c)> limite;
    std::function<void(TabelleCondizioni&, int r, int c, int64_t centesimi)> impostaLimite;
    std::function<int32_t(const TabelleCondizioni&, int r)> livello;
    std::function<void(TabelleCondizioni&, int r, int32_t livello)> impostaLivello;
    PannelloIntervalli pannello = PannelloIntervalli::Ambo;
};

// The texts of the two checks of "OK" and of the question about a recovery without a level;
// every line ends with a line feed but the question's last.
inline constexpr const char* TitoloErroreIntervalli = "Errore:";
inline constexpr const char* TestoErroreIntervalli =
    "Errore di intervalli..\nErrore di inserimento somma ammessa\nil valore Minimo e superiore a "
    "quello Massimo\n";
inline constexpr const char* TitoloMaxMinore = "Il valore Max. e Minore del valore Min:";
std::string TestoMaxMinore(int rigaGriglia);
inline constexpr const char* TitoloSenzaLivello = "inserito Recupero Senza Livello:";
inline constexpr const char* TestoSenzaLivello =
    "Si e inserito un recupero (Casella Rossa), ma si e\ndimenticato di inserire un livello, se "
    "non si inserisce un\nlivello la condizione verra processata come se fosse stata\n inserita "
    "normalmente (di Colore blu). Inserire il Livello?";

class EditoreIntervalli {
public:
    EditoreIntervalli(StatoProgramma& stato, const ProfiloIntervalli& profilo);

    const ProfiloIntervalli& Profilo() const { return profilo_; }
    int Righe() const { return static_cast<int>(profilo_.righe.size()); }

    // Bound c (1 to 8) of row r, in hundredths, and as the grid shows it.
    int64_t Limite(int r, int c) const;
    std::string Testo(int r, int c) const;

    // Whether a key typed into the cell editor of row r is taken, the editor holding `testo`
    // ('\b' is Backspace); and whether a whole text (a paste) is one the keys could have typed.
    bool TastoAmmesso(int r, char tasto, const std::string& testo) const;
    bool TestoAmmesso(int r, const std::string& testo) const;
    // The text of the cell editor committed into bound c of row r: cut to seven characters,
    // cleaned, held to the cap; returns the text the cell shows, or nullopt (and nothing
    // stored) when the text is no number.
    std::optional<std::string> Digita(int r, int c, const std::string& testo);

    int32_t Livello(int r) const;
    void ScegliLivello(int r, int livello);
    bool Attivazione() const;
    void ImpostaAttivazione(bool si);
    // Every bound and level 0, the condition switched on; the snapshot stays.
    void Azzera();

    // Whether a change waits for the live development; Applica clears it and says whether to
    // run (live development on and something changed).
    void ImpostaSviluppoImmediato(bool si) { immediato_ = si; }
    bool SviluppoImmediato() const { return immediato_; }
    void Modificato() { cambiata_ = true; }
    bool Applica();
    // Around a live development: an empty condition out of force for the run; afterwards the
    // activation back as the box shows it.
    void PrimaDelCalcolo();
    void DopoIlCalcolo(bool casellaSpuntata);
    bool SviluppoEseguito() const { return sviluppoEseguito_; }

    // Whether some range of some row is in force (a Max above 0), and whether any bound is.
    bool ConIntervalli() const;
    bool ConLimiti() const;

    // The first check of "OK": the row of the first range whose Max is above 0 and below its
    // Min.
    std::optional<int> ControllaIntervalli() const;

    struct EsitoConferma {
        bool chiudi = false;
        bool cambiata = false;
        int rigaMaxMinore = -1; // the row of a range with a Min and no Max
    };
    // The checks of a close after "OK". `chiediLivello(r)` asks about the recovery range of row
    // r that has no level and returns true when the player wants to give it one (the close is
    // then refused, after the questions of the rows that follow).
    EsitoConferma Conferma(const std::function<bool(int riga)>& chiediLivello);
    // The snapshot back; true when a live development ran meanwhile.
    bool Annulla();

private:
    struct Copia {
        std::vector<int64_t> limiti; // 8 a row
        std::vector<int32_t> livelli;
        uint8_t attivazione = 0;
        bool operator==(const Copia&) const = default;
    };
    Copia Leggi() const;
    void Scrivi(const Copia& c);
    uint8_t& AttivazioneSlot() const;

    StatoProgramma& s_;
    const ProfiloIntervalli& profilo_;
    Copia copia_;
    bool cambiata_ = false;
    bool immediato_ = false;
    bool sviluppoEseguito_ = false;
};

} // namespace numelio
