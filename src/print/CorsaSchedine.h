#pragma once
// The slip run: the columns of the current system turned into one recorded page per play slip.
//
// Counting: five columns a slip on the built-in slip, panels across times panels down on the
// universal one (a count of 0 taken as 1); the slips are the columns over that, rounded up, at
// least 1 and at most 32,750. The range to print runs from a first to a last slip.
//
// Each slip of the range (CompilaSchedina) gets its marks: slot k the k-th column on it, the
// subscription code in cell (0, 0), and on the built-in slip, when SuperStar is played and the
// pool holds a number, the SuperStar numbers drawn for it in slot 6. It is charged its columns
// times the contests of the subscription (1, 2, 3, 4, 5, 6, 9, 12 or 15), and labelled with the
// system's name, its number and that cost ("Estate =12= €10,00"). The random draw starts from
// one fixed seed on every run, so a preview and a print of the same range show the same
// SuperStar numbers.
//
// DisegnaSchedine records the range into an open document, a page break between two slips and
// none after the last. It runs off the window thread with its inputs copied in: a stop request
// is seen after each slip, and as before it still draws the slip after the one during which
// the stop came, then ends; a run that runs out of columns ends with its partly filled slip.

#include "common/ControlloLavoro.h"
#include "common/Currency.h"
#include "common/Messaggi.h"
#include "print/ImpostazioniStampa.h"
#include "print/MarcaturaSchedina.h"
#include "print/SegniSchedina.h"
#include "print/SuperStar.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;
class cPrinterPreview;

inline constexpr int64_t MassimoSchedine = 32750;

struct ConteggioSchedine {
    int64_t NumeroColonne = 0;
    int32_t ColonnePerSchedina = 0;
    int64_t TotaleSchedine = 0;
    bool Troppe() const { return TotaleSchedine > MassimoSchedine; }
};
// Panels across and down of 0 become 1 (in the variables given).
ConteggioSchedine ContaSchedine(int64_t ColonneInMemoria, int32_t TipoSchedina,
                                int32_t& PannelliOrizzontali, int32_t& PannelliVerticali);

// The notices of a system that cannot be printed.
RigheAvviso AvvisoColonneInesistenti(const std::string& NomeSistema);
RigheAvviso AvvisoTroppeSchedine(int64_t TotaleSchedine);

// The subscription list " 1" ... " 15" and the contests of each code (1 to 9).
inline constexpr const char* VociAbbonamento[] = {" 1", " 2", " 3",  " 4", " 5",
                                                  " 6", " 9", " 12", " 15"};
int32_t ConcorsiAbbonamento(int32_t CodiceAbbonamento);

// NomeSistema, " =", the slip's number, "= €" and the cost text.
std::string TestoEtichetta(const std::string& NomeSistema, int64_t schedina,
                           const std::string& TestoCosto);

// The slip window's own values for a run.
struct ImpostazioniCorsa {
    VarieStampa varie;
    ValoriTaratura taratura;
    int32_t CodiceAbbonamento = 1;
    int64_t PrimaSchedina = 1;
    int64_t UltimaSchedina = 1;
};

// Everything a run reads, copied from the program's state and the window.
struct IngressoSchedine {
    std::vector<uint8_t> colonne; // six numbers each, from PrimaColonna on
    int64_t PrimaColonna = 1;     // the store's row of the first column copied
    int64_t ColonneInMemoria = 0;
    int32_t ColonnePerSchedina = 5;
    int64_t PrimaSchedina = 1;
    int64_t UltimaSchedina = 1;
    int32_t CodiceAbbonamento = 1;
    int32_t TipoSchedina = 0;
    int32_t NumeroMassimo = 49;
    // SuperStar: drawn only on the built-in slip, when played and the pool holds a number.
    bool SuperStar = false;
    PoolSuperStar NumeriSuperStar{};
    int32_t QuantiSuperStar = 0;
    int64_t Seme = -1;
    // The cost of a slip.
    Currency PrezzoColonna;
    int32_t GiocaSuperStar = 0;
    std::string NomeSistema;
    // The marking.
    ArgomentiMarcatura argomenti;
    TabellaCoordinate X{}, Y{};
    int16_t SpostaSchedina = 0;
    SchedinaUniversale universale;
    TabellaFormaPannello Forma{};
};
IngressoSchedine FotografiaSchedine(const StatoProgramma& stato, const ImpostazioniCorsa& w,
                                    int32_t ColonnePerSchedina);

// One slip of the range.
struct Schedina {
    int64_t numero = 0;
    int32_t colonne = 0;    // columns on it
    int64_t addebitate = 0; // columns charged
    std::string costo;      // the cost text of those
    std::string etichetta;
    bool ultimaColonna = false; // the system's columns ran out on it
};
// Fills `segni` for slip `s` (PrimaSchedina <= s <= UltimaSchedina) and describes it; `caso`
// is the run's generator, drawn from once per slip that plays SuperStar.
Schedina CompilaSchedina(const IngressoSchedine& in, int64_t s, Casuale& caso,
                         SegniSchedina& segni);

// Draws one filled slip with the marking of its layout.
void MarcaSchedina(cPrinterPreview& motore, const IngressoSchedine& in, const SegniSchedina& segni,
                   const std::string& etichetta);

struct EsitoSchedine {
    int64_t registrate = 0;
    bool fermata = false;
};
// Records the range. `dopoSchedina` runs after each slip with the slips done so far.
EsitoSchedine DisegnaSchedine(const IngressoSchedine& in, cPrinterPreview& motore,
                              ControlloLavoro& controllo,
                              const std::function<void(int64_t)>& dopoSchedina = {});

// Opens the document of a slip run: portrait, the slip scale, Courier New of that size, black
// on white, plain, solid lines.
void PreparaDocumento(cPrinterPreview& motore, int16_t dimensioneFont = 14);

// Whether the calibration of the layout in use can place the marks; the notice when it cannot:
// the built-in slip needs its whole coordinate file and the nine values of generic.txt, the
// universal one the eight values and the panel counts of its .txx and a panel shape.
struct VerificaTaratura {
    bool coordinateComplete = false;
    LetturaImpostazioni lettura;
};
std::optional<std::pair<std::string, RigheAvviso>>
AvvisoTaraturaMancante(const StatoProgramma& stato, const VerificaTaratura& v);

// The printer errors' notices: 482 and 484 (and 486) in the standard message box, the others
// through the message form. `email` is the program's support address.
struct MessaggioErrore {
    bool standard = false;
    std::string titolo;
    std::string testo; // standard box: lines joined by line feeds
    RigheAvviso righe; // message form
};
MessaggioErrore MessaggioErroreStampante(int32_t numero, const std::string& email);

} // namespace numelio
