#pragma once
// The list of the weighted-sum window "Somma + Somma Picchetto": up to fifty filter sets, each
// with its numbers (marked on a 7 x 7 board) and its kind of sum, "Somma" (the numbers
// themselves) or "Picchetto" with a weight table 1 to 10. The list keeps each set's numbers
// and kind as data; the tables of the condition (FiltriPicchetto, TabellaPicchetto,
// NumFiltriPicchetto) are rebuilt from it only by a commit. The five allowed ranges, the five
// recovery ranges and their levels are typed straight into IntervalliPicchetto and
// LivelliPicchetto of the set being edited.
//
// The set being edited is the board: a mark changes the board, and the board is then written
// into its row of the list, never below the first free row, so that the list has no gap. A
// set whose last number goes is removed at once. Two commits turn the list into the tables:
// the silent one of an immediate development and of an import (the sets before the first one
// without any range), and the checked one of "OK" and of a save, which tells the player what
// is wrong and where.

#include "common/Messaggi.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numelio {

inline constexpr int InsiemiPicchetto = 50;

// One set as a set file keeps it (systems/FilePicchetto.h), and the sets of a file.
struct InsiemePicchetto {
    Tabella2<int32_t, 6, 5> intervalli{}; // (row 1..5, plane 1..4), x 100
    std::array<uint8_t, 6> livelli{};     // row 1..5
    std::array<uint8_t, 91> numeri{};     // 1 for a member
    uint8_t tabella = 0;
};
struct ColonnePicchetto {
    uint8_t attivazione = 0;
    std::vector<InsiemePicchetto> insiemi;
};
// The sets 1 to NumFiltriPicchetto of the tables, with the activation of slot 143.
ColonnePicchetto ColonneDelleTabelle(const TabelleCondizioni& t);

struct RigaPicchetto {
    std::array<uint8_t, 91> numeri{}; // 1 for a member
    // -1 nothing written yet (read as the plain sum), 0 "Somma", 1 to 10 a weight table.
    int tabella = -1;

    bool HaNumeri() const;
    int Conta() const;
};

// The text of a set's numbers in the list: a blank, then each number followed by four blanks
// below 10 and two from 10 up ({3, 12, 45} reads " 3    12  45  ").
std::string TestoNumeri(const std::array<uint8_t, 91>& numeri, int NumeroMassimo);
// The height class of a set's row by its count of numbers: 1 up to 16, 2 up to 32 ... 6 above
// 80.
int AltezzaRiga(int numeri);

class ListaPicchetto {
public:
    // The board's commands: a click toggles, a key marks or unmarks.
    enum class Comando { Inverti, Togli, Segna };

    ListaPicchetto(TabelleCondizioni& t, int NumeroMassimo);

    // Fills the list from the tables.
    void Carica();
    const RigaPicchetto& Riga(int r) const { return righe_[static_cast<size_t>(r)]; }
    int Corrente() const { return corrente_; }
    int Ultimo() const { return ultimo_; }
    // The row the list opens on: the first, or the last set's when there are more than 20.
    int RigaIniziale() const;

    // Makes row r (1 to 50) the set being edited: the board takes its numbers and the kind
    // shown takes its kind (a row without a kind keeps the one shown).
    void Seleziona(int r);
    const std::array<uint8_t, 91>& Quadrante() const { return quadrante_; }
    int Segnati() const;

    // The kind shown: "Somma", or "Picchetto" with its table.
    bool SommaScelta() const { return sommaScelta_; }
    int TabellaScelta() const { return tabellaScelta_; }
    // The kind chosen for the set being edited (written into its row, even an empty one).
    void ScegliSomma();
    void ScegliTabella(int tabella);
    // The kind shown, as a set stores it: 0 for "Somma".
    int TabellaMostrata() const { return sommaScelta_ ? 0 : tabellaScelta_; }

    // One mark on the board; the set then goes into its row. A set left without numbers is
    // removed from the list at once (true then).
    bool Segna(int numero, Comando comando);
    // The board into the list: its row, or the first free row when the set stands below it.
    void Memorizza();

    // Deletes the rows from `primo` to `ultimo`; the sets below and their ranges, levels and
    // tables move up. At least one row stays. `svuotato`: the set being edited lost its last
    // number (its row, already blank, still counts as a set).
    void Elimina(int primo, int ultimo, bool svuotato = false);
    // The question before a deletion, through the message form: false when the player says
    // "No".
    bool ChiediEliminazione(int primo, int ultimo, Messaggi& messaggi, int32_t& ModoAvviso) const;

    // The silent commit: the sets before the first one without any range.
    void Registra();
    // The first committed set whose Max of a range in use lies below its Min; it is shown and
    // told with "Errore:".
    std::optional<int> ControllaIntervalli(Messaggi& messaggi);
    // The checked commit of "OK" and of a save: every set has numbers, its ranges in order, a
    // level for each recovery range (or the player's word that none is wanted), a range in use,
    // and no gap before a later set; then the tables are rebuilt. On a failure the set concerned
    // becomes current and `rangeDelLivello` names the recovery range (1 to 5) whose level the
    // player chose to set.
    struct EsitoConvalida {
        bool valida = false;
        int rangeDelLivello = 0;
    };
    EsitoConvalida Convalida(Messaggi& messaggi);

    // The sets of a file appended after the ones present (the list committed first); false,
    // with nothing changed, when they would pass fifty.
    bool ApriColonne(const ColonnePicchetto& colonne);

    // The smallest and the largest sum the set being edited can give, in its kind: the six
    // smallest and the six largest members for "Somma"; for a table the six smallest and the six
    // largest weights, non-members weighing 0 (so a set of at most 43 numbers has Min 0), in
    // hundredths.
    std::pair<int64_t, int64_t> SommaAmmessa() const;
    // The frame's caption: " Somma Ammessa:    Min = 21    Max = 45".
    std::string TestoSommaAmmessa() const;

    // The weight tables were moved up (`nuovi`: the table each old table is now): the kinds in
    // the list and the one shown follow their tables.
    void RinumeraTabelle(const std::array<uint8_t, 11>& nuovi);

    // Whether any of the twenty range values of set r is above 0.
    bool HaIntervalli(int r) const;

private:
    // How many sets the silent commit takes.
    int DaRegistrare() const;
    void AzzeraIntervalli(int r);
    void Ricostruisci(int n);

    TabelleCondizioni& t_;
    int NumeroMassimo_;
    std::array<RigaPicchetto, InsiemiPicchetto + 1> righe_{};
    int corrente_ = 0;
    int ultimo_ = 0;
    std::array<uint8_t, 91> quadrante_{};
    int tipoQuadrante_ = -1; // the kind of the set being edited
    bool sommaScelta_ = false;
    int tabellaScelta_ = 1;
};

} // namespace numelio
