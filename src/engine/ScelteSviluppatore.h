#pragma once
// The development options of "Imposta sistema:" as the window edits them: working copies of the
// shared options, taken when the window opens and committed only by "OK". Opening already
// changes a few shared values (the calculation mode, a missing coverage or guarantee, the
// difference of a system developed with one, the orthogonal mode in rework); the rest waits
// for the commit.
//
// The commit picks one of three kinds of development, in this order of precedence: orthogonal,
// a minimum difference between columns, integral or guaranteed with a coverage. When a setting
// that decides which columns a development produces changes, the system is marked modified, the
// caller is told through TestoScambio = "Ok", and columns developed under the old settings must
// go.

#include "common/Currency.h"

#include <cstdint>
#include <string>

namespace numelio {

struct StatoProgramma;

// The fourteen orthogonal modes, in the order of the window's list (mode = index + 1).
struct DescrizioneModoOrtogonale {
    const char* testo;
    int garanzia; // g, the GaranziaSistema of the mode
    int estratti; // k
    int opzione;  // OpzioneGaranzia set when the mode changes; 0 = unchanged
};
extern const DescrizioneModoOrtogonale ModiOrtogonali[14];

struct ScelteSviluppatore {
    int32_t SceltaGaranzia = 0; // 1 "  Integrale", 2..5 " Garanzia 5" .. " Garanzia 2"
    int32_t BitStatistiche = 0;
    int32_t BitImmediato = 0;
    int32_t DifferenzaScelta = 0; // the spinner's value, 2 to 6
    // Copies of the shared options.
    uint8_t OpzioneImmediato = 0;
    uint8_t ModoCalcolo = 0;
    uint8_t MescolaColonne = 0;
    int32_t SalvaColonne = 0;
    uint8_t AvvisoFineCalcolo = 0;
    uint8_t SceltaSuono = 0;
    Currency PrezzoColonna;
    int32_t TipoSchedina = 1;
    std::string TestoConcorso; // the contest box
    // The controls the commit reads.
    bool Differenza = false;         // "Differenza  tra Colonne:"
    bool Ortogonale = false;         // "Sviluppo Ortogonale"
    int IndiceModo = 0;              // the orthogonal list's selection
    std::string TestoCopertura;      // the coverage box
    int ValoreCursore = 250;         // the coverage slider, tenths of a percent
    bool OrtogonaleBloccato = false; // rework mode: orthogonal development cannot be chosen
};

// The opening of the window: reads the shared options, fixes the ones the window cannot show
// and returns the working copies and the first state of the controls.
ScelteSviluppatore ApriSviluppatore(StatoProgramma& stato);

// What the forecast window shows after a commit.
struct EsitoSviluppatore {
    bool modificate = false;           // a development setting changed
    bool azzeraColonne = false;        // the developed columns must be emptied (AzzeraColonne)
    bool lasciaRielaborazione = false; // leave the rework mode on the forecast window
    std::string garanzia;              // beside "Gar."
    std::string estratti;              // beside "Su."
    bool mostraSuperStar = false;      // "Gioca SuperStar" shown (else unticked and hidden)
    bool concorsoCambiato = false;
    std::string testoConcorso;  // the contest number shown, when it changed
    std::string testoCopertura; // the coverage box after the commit
};

// "OK": commits the copies. `scelte.TestoCopertura` may be rewritten to "100".
EsitoSviluppatore ConfermaSviluppatore(StatoProgramma& stato, ScelteSviluppatore& scelte);

// The coverage box's text for a slider value: tenths as the shortest decimal ("25", "25.5").
std::string TestoDelCursore(int valore);
// The slider value a typed coverage moves the slider to, or -1 when it does not move it.
int CursoreDelTesto(const std::string& testo);
// The price one step up (+0.10, at most 59.90) or down (-0.10, at least 0.20).
Currency PrezzoSuccessivo(Currency prezzo, bool aumenta);
// The contest box after a change: "1" for an empty, zero or bad text, "500" above 500.
std::string CorreggiConcorso(const std::string& testo);
// The price as the button shows it ("###0.00", the user's decimal separator).
std::string TestoPrezzo(Currency prezzo, char separatore = ',');

} // namespace numelio
