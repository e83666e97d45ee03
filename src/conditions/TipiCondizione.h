#pragma once
// The kinds of condition. Every condition the tables of common/TabelleCondizioni.h hold is of
// one kind: a run of consecutive slots that share one value table, one rule for being in force,
// one test of the development engine, one editor and one place in the settings file of a
// system. Each kind is described once, as a row of TabellaTipi below, and everything that used
// to know the slot ranges by heart walks this table instead:
// - the in-force rules and the "holds values" tests of the menus and the overview
//   (conditions/InVigore.h), which differ per use only in the range of values looked at;
// - the right-click menus (conditions/MenuCondizioni.h): the entries of a cell are the slots of
//   its kinds, captioned by their VociMenu;
// - the conditions overview (conditions/PanoramicaCondizioni.h): the parts of a family cell
//   are the slots of its kinds;
// - the cells of the overview (conditions/CelleCondizioni.h), whose windows and opening codes
//   are the kinds' editors;
// - the run lists and the column tests of the engine (engine/ListeCondizioni.h,
//   engine/EsameColonne.h), which list each kind under its test code in the order of
//   OrdineConteggi and OrdineValori;
// - the settings file (systems/FileSistema.h), which reads and writes the value rows of a kind
//   by its FileTipo;
// - the statistics of the developed system, which read a kind's counters by its accessor;
// - the condition report of a drawn column (analysis/RapportoCondizioni.h), which writes a row
//   per slot in force with the kind's report caption and the value its measure reads off the
//   column (conditions/ValutazioneSlot.h), judged by the kind's cells and levels.
//
// The rows are in slot order and row i describes Tipo(i); static_asserts below keep the table,
// the enum and the two test orders in step, so a row out of place does not compile.
//
// Adding an editor (the editors of the kinds below are written one by one): write its profile
// (a ProfiloValori for the value-set frame, as conditions/ProfiloSomma.h does, naming the kind
// in its `tipo`; a ProfiloConteggi for the count frame, as conditions/ProfiloCoppie.h does),
// name a value-set profile in the `profiloValori` field of the kind's row or add a count
// profile to EditoriConteggi below under the window name of its rows, and take the window name
// off NomiFinestre::NonCostruite. conditions/ui/RegistraCondizioni.cpp registers every kind that
// has a profile under the window name of its row, and the overview's cell and the condition
// menu then open it. An editor on a frame that does not exist yet gets that frame first, and
// beside profiloValori a field for the frame's own profile type. Nothing else changes: the
// slots, tables, rules, tests and file places of every kind are already here.

#include "common/DistribSistema.h"
#include "conditions/ColonnaMisurata.h"
#include "common/NomiFinestre.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace numelio {

struct ProfiloValori;
const ProfiloValori& ProfiloSomma();
const ProfiloValori& ProfiloCasella();
const ProfiloValori& ProfiloDistanza();
const ProfiloValori& ProfiloBaricentro();
const ProfiloValori& ProfiloDecineUnita();
const ProfiloValori& ProfiloDiffSomme();
const ProfiloValori& ProfiloDistTraNumeri();
const ProfiloValori& ProfiloAmbata();
struct ProfiloConteggi;
const ProfiloConteggi& ProfiloCoppie();
const ProfiloConteggi& ProfiloGruppi();
const ProfiloConteggi& ProfiloSchemi();
const ProfiloConteggi& ProfiloResti();
const ProfiloConteggi& ProfiloPresenzaCifra();
const ProfiloConteggi& ProfiloNumeroCifre();
const ProfiloConteggi& ProfiloGemelli();
const ProfiloConteggi& ProfiloSequele();
const ProfiloConteggi& ProfiloConfronto();
const ProfiloConteggi& ProfiloDecUniDiff();
const ProfiloConteggi& ProfiloCondizioniUno();
const ProfiloConteggi& ProfiloCifrePerCasella();

// The editors on the count frame (conditions/EditoreConteggi.h), by the window name of their
// kinds' rows: every row of such a window takes its profile. The master table "Condizioni uno"
// (Sequele1) edits kinds that have editors of their own, and is the editor of none.
struct EditoreConteggio {
    std::string_view finestra;
    const ProfiloConteggi& (*profilo)();
};
inline constexpr EditoreConteggio EditoriConteggi[] = {
    {NomiFinestre::ConBuconero, ProfiloCoppie},
    {NomiFinestre::CondizSequenze, ProfiloGruppi},
    {NomiFinestre::CondizTre, ProfiloSchemi},
    {NomiFinestre::CondResti, ProfiloResti},
    {NomiFinestre::CondizCifre, ProfiloPresenzaCifra},
    {NomiFinestre::CondizCifree, ProfiloNumeroCifre},
    {NomiFinestre::CondizSola, ProfiloGemelli},
    {NomiFinestre::SequeleDue, ProfiloSequele},
    {NomiFinestre::CondizUguVerticale, ProfiloConfronto},
    {NomiFinestre::ConDecPiuUniDiff, ProfiloDecUniDiff},
    {NomiFinestre::Sequele1, ProfiloCondizioniUno},
    {NomiFinestre::CondizCifrePerCasella, ProfiloCifrePerCasella},
};

// The editors on the range frame (conditions/delays/EditoreIntervalli.h), by window name.
struct ProfiloIntervalli;
const ProfiloIntervalli& ProfiloAmbo();
const ProfiloIntervalli& ProfiloRitardiVari();
struct EditoreIntervallo {
    std::string_view finestra;
    const ProfiloIntervalli& (*profilo)();
};
inline constexpr EditoreIntervallo EditoriIntervalli[] = {
    {NomiFinestre::CondizAmbo, ProfiloAmbo},
    {NomiFinestre::CondRitardiVari, ProfiloRitardiVari},
};

// The kinds, in slot order.
enum class Tipo : uint8_t {
    Filtri,                // 0: the filter columns (subsystem 12)
    Pari,                  // 1, 2
    Dispari,               // 3, 4
    Consecutivi,           // 5 to 8
    Simmetrie,             // 9 to 11
    Gemelli,               // 12
    Ponte,                 // 13, 14
    Interruzioni,          // 15 to 18
    DistanzePariDispari,   // 19, 20
    Gruppi,                // 21, 22
    Sequele,               // 23 to 33: the parity sequences of SchemiSequele
    VorticeDiretto,        // 34, 35
    VorticeInverso,        // 36, 37
    Sequenze,              // 38 to 41
    DecineDifferenti,      // 45
    ConfrontoVincenti,     // 46, 47
    ConsecutiviPronostico, // 48 to 50
    SchemiPariDispari,     // 51 to 61: the parity patterns of SchemiPariDispari
    UnitaDifferenti,       // 62
    ConsecutiviTotMax,     // 63, 64
    RitardiVari,           // 78
    DecUniDiff,            // 79
    CifraPosizione,        // 88 to 99
    Resti,                 // 100 to 107
    DiffSomme,             // 108, 109
    NumeroCifre,           // 110
    Somma,                 // 111 to 114
    Distanza,              // 115 to 118
    Casella,               // 119 to 124
    Baricentro,            // 125 to 127
    DecineUnita,           // 128 to 130
    PresenzaCifra,         // 131 to 140
    Ambata,                // 141
    RitardoAmbi,           // 142
    Picchetto,             // 143
    DistTraNumeri,         // 145 to 159
};
inline constexpr size_t NumeroTipi = static_cast<size_t>(Tipo::DistTraNumeri) + 1;

// A range of values of a table row, both ends included. An upper end of AlMassimo reads up to
// the game's highest number (NumeroMassimo, at most 90); a range with `a` below `da` is empty.
inline constexpr int16_t AlMassimo = 1000;
struct Intervallo {
    int16_t da = 0;
    int16_t a = -1;
};
// The range of a use that looks at the same values as the in-force rule.
inline constexpr Intervallo ComeInVigore{0, -2};

// How a kind decides that a sub-condition holds values.
enum class Regola : uint8_t {
    Celle,       // some cell of its value row, within the use's range, is not 0
    Filtri,      // the filter columns: in force by the switch alone
    Schemi,      // the parity patterns: in force together, by a value in any of their rows
    SommaAmbata, // the 32-bit cells of ValoriAmbata: some cell above 0
    RitardiVari, // ranges of IntervalliRitardiVari
    RitardoAmbi, // ranges of IntervalliAmbo
    Picchetto,   // the sets of "Somme + Picchetto"
};

// The two run lists of the engine.
enum class ListaTest : uint8_t { Nessuna, Conteggio, Valori };

// Where the recovery level of a value marked as a recovery lives.
enum class Livelli : uint8_t {
    Nessuno,
    PerValore, // a level per cell
    PerSlot,   // one level per sub-condition, LivelloCondiz at its slot
    PerRiga,   // one level per row of ranges or per set
};

// How the overview's "Livelli" cell judges the levels of a kind in force.
enum class LivelliPanoramica : uint8_t {
    Nessuno,
    Singoli, // every level of a cell: grey with a limit, light yellow without a maximum
    Voci,    // every level in use: grey with a limit, light yellow without either limit
    Gruppo,  // the values of a sub-condition together: light yellow when none has a maximum
};

// The caption of a right-click menu entry, in force and not.
struct VoceMenu {
    const char* attivata;
    const char* disattivata;
};

// How a kind's value rows are laid out in the settings file (systems/FileSistema.h).
enum class Disposizione : uint8_t {
    Nessuna,         // written with another table, or by rules of its own
    RigaPerLinea,    // one line per row
    ValorePerLinea,  // one value a line, row after row
    RigheAffiancate, // one line per value, holding that value of every row
};
struct FileTipo {
    int8_t record = 0;  // the record of the settings file that holds the values
    Intervallo righe{}; // the table rows the record holds (also rows no slot uses)
    Intervallo valori{};
    Disposizione disposizione = Disposizione::Nessuna;
    const char* cosa = ""; // what a reading error names
};

struct DescrizioneTipo {
    Tipo tipo{};
    int16_t primoSlot = 0, ultimoSlot = 0;
    // The family: the cell of the overview (column, row) that shows the kind; its caption, menu
    // entry and right-click behaviour are the cell's (conditions/CelleCondizioni.h).
    int8_t colonna = 0, riga = 0;

    // The values: the row of the table for a table row index; the row of slot s is
    // primaRiga + (s - primoSlot). Empty for the kinds whose values are ranges or 32-bit cells.
    std::span<uint8_t> (*valori)(TabelleCondizioni& t, int riga) = nullptr;
    int16_t primaRiga = 0;
    Regola regola = Regola::Celle;
    // The values a sub-condition is looked at for: in force (the engines), for the entries of
    // the right-click menu, for its "all" entries, and for the overview's colours.
    Intervallo inVigore{};
    Intervallo menu = ComeInVigore;
    Intervallo menuTutti = ComeInVigore;
    Intervallo panoramica = ComeInVigore;

    Livelli livelli = Livelli::Nessuno;
    // The level of value v of slot s (0 beyond the level table).
    int32_t (*livello)(const TabelleCondizioni& t, int slot, int v) = nullptr;
    LivelliPanoramica panoramicaLivelli = LivelliPanoramica::Nessuno;

    // The engine's test: its list and the code of the first slot, the next slots following one
    // by one, or all under the one code.
    ListaTest lista = ListaTest::Nessuna;
    int16_t primoCodice = 0;
    bool unCodice = false;

    // The editor: the name its window is registered under, the code it finds in
    // TipoCondizione when it opens (-1: none is stored), and its profile once it is built.
    std::string_view finestra{};
    int16_t codiceApertura = -1;
    const ProfiloValori& (*profiloValori)() = nullptr;
    const ProfiloConteggi& (*profiloConteggi)() = nullptr;

    // Captions: the name of each slot (the list the links window shows) and the right-click
    // entries of each slot; no entries when the menu composes them or the kind has none.
    std::span<const char* const> nomi{};
    std::span<const VoceMenu> voci{};

    FileTipo file{};

    // The statistics of the developed system: the counters of slot s by value; empty when
    // nothing counts the measure.
    std::span<const int32_t> (*distribuzione)(const DistribSistema& d, int slot) = nullptr;

    // The condition report of a drawn column: the caption of each slot's row, and the value
    // the kind measures on a column; no measure for the kinds judged by tests of their own
    // (filter columns, ranges, weighted sums). Filled from RapportoDelTipo below.
    std::span<const char* const> rapporto{};
    int32_t (*misura)(const ColonnaMisurata& c, int slot) = nullptr;

    constexpr int Sottocondizioni() const { return ultimoSlot - primoSlot + 1; }
    constexpr bool HaSlot(int slot) const { return slot >= primoSlot && slot <= ultimoSlot; }
    constexpr int RigaDelloSlot(int slot) const { return primaRiga + (slot - primoSlot); }
    constexpr int CodiceDelloSlot(int slot) const {
        return unCodice ? primoCodice : primoCodice + (slot - primoSlot);
    }
};

namespace tipi {

template <class Riga> constexpr int32_t Voce(const Riga& riga, int v) {
    return v >= 0 && static_cast<size_t>(v) < riga.size()
               ? static_cast<int32_t>(riga[static_cast<size_t>(v)])
               : 0;
}
constexpr int32_t LivelloConteggio(const TabelleCondizioni& t, int s, int v) {
    return s >= 0 && static_cast<size_t>(s) < t.LivelliConteggio.size()
               ? Voce(t.LivelliConteggio[static_cast<size_t>(s)], v)
               : 0;
}
constexpr int32_t LivelloDelloSlot(const TabelleCondizioni& t, int s, int) {
    return Voce(t.LivelloCondiz, s);
}
constexpr std::span<uint8_t> RigaConteggio(TabelleCondizioni& t, int r) {
    return t.ValoriConteggio[static_cast<size_t>(r)];
}
constexpr std::span<const int32_t> Conteggi(const DistribSistema& d, int riga) {
    return d.DistribConteggi[static_cast<size_t>(riga)];
}

inline constexpr Intervallo Conte{0, 6};

inline constexpr const char* NomiPari[] = {"Segni Pari", "Pari Consecutivi"};
inline constexpr const char* NomiDispari[] = {"Segni Dispari", "Dispari Consecutivi"};
inline constexpr const char* NomiConsecutivi[] = {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2",
                                                  "Consecutivi 2  P.n "};
inline constexpr const char* NomiSimmetrie[] = {"Simmetrie Totali", "Simmetrie Diretta",
                                                "Simmetrie Inversa"};
inline constexpr const char* NomiGemelli[] = {"Gemelli"};
inline constexpr const char* NomiPonte[] = {"Ponte", "Ponte Passo n"};
inline constexpr const char* NomiInterruzioni[] = {"Interruzioni", "Interruzioni Pari",
                                                   "Interruz. Dispari", "Interr. Consecutivi"};
inline constexpr const char* NomiDistanzePD[] = {"Distanze Pari", "Distanze Dispari"};
inline constexpr const char* NomiGruppi[] = {"Gruppi Pari", "Gruppi Dispari"};
inline constexpr const char* NomiSequele[] = {
    " 1 ) Sequele Pari Dispari", " 2 ) Sequele Pari Dispari", " 3 ) Sequele Pari Dispari",
    " 4 ) Sequele Pari Dispari", " 5 ) Sequele Pari Dispari", " 6 ) Sequele Pari Dispari",
    " 7 ) Sequele Pari Dispari", " 8 ) Sequele Pari Dispari", " 9 ) Sequele Pari Dispari",
    " 10) Sequele Pari Dispari", " 11) Sequele Pari Dispari"};
inline constexpr const char* NomiVorticeDiretto[] = {"Vortice diretto", "Vortice Bracci diretto"};
inline constexpr const char* NomiVorticeInverso[] = {"Vortice inverso", "Vortice Bracci inverso"};
inline constexpr const char* NomiSequenze[] = {"Sequenze 1", "Sequenze 2", "Sequenze 3",
                                               "Sequenze 4"};
inline constexpr const char* NomiDecineDifferenti[] = {"Decine Differenti"};
inline constexpr const char* NomiConfronto[] = {"Confr. col. Vin", "Confr. Con. Vin. -1 +1"};
inline constexpr const char* NomiConsPronostico[] = {"Consec. pronostico 4", "Consec. pronostico 3",
                                                     "Consec. pronostico 2"};
inline constexpr const char* NomiSchemi[] = {
    " 1 ) Pari Dispari", " 2 ) Pari Dispari", " 3 ) Pari Dispari", " 4 ) Pari Dispari",
    " 5 ) Pari Dispari", " 6 ) Pari Dispari", " 7 ) Pari Dispari", " 8 ) Pari Dispari",
    " 9 ) Pari Dispari", " 10) Pari Dispari", " 11) Pari Dispari"};
inline constexpr const char* NomiUnitaDifferenti[] = {"Unità Differenti"};
inline constexpr const char* NomiConsTotMax[] = {"Consecutivi Tot", "Consecutivi Max"};
inline constexpr const char* NomiFiltri[] = {"Colonne filtro AND"};
inline constexpr const char* NomiRitardiVari[] = {"Ritardi Vari"};
inline constexpr const char* NomiDecUniDiff[] = {"Somma Unità+Decine Diff."};
inline constexpr const char* NomiCifraPosizione[] = {
    "Posizione 1° Decina", "Posizione 1° Unita", "Posizione 2° Decina", "Posizione 2° Unita",
    "Posizione 3° Decina", "Posizione 3° Unita", "Posizione 4° Decina", "Posizione 4° Unita",
    "Posizione 5° Decina", "Posizione 5° Unita", "Posizione 6° Decina", "Posizione 6° Unita"};
inline constexpr const char* NomiResti[] = {"Resto Diviso 2", "Resto Diviso 3", "Resto Diviso 4",
                                            "Resto Diviso 5", "Resto Diviso 6", "Resto Diviso 7",
                                            "Resto Diviso 8", "Resto Diviso 9"};
inline constexpr const char* NomiDiffSomme[] = {"Diff tra Somme Min", "Diff tra Somme Max"};
inline constexpr const char* NomiNumeroCifre[] = {"Numero di Cifre"};
inline constexpr const char* NomiSomma[] = {"Somma Totale", "Somma Pari", "Somma Dispari",
                                            "Somma Ritardi"};
inline constexpr const char* NomiDistanza[] = {"Distanza Estrema", "Distanza Minima",
                                               "Distanza Massima", "Distanza Media"};
inline constexpr const char* NomiCasella[] = {" 1° Casella", " 2° Casella", " 3° Casella",
                                              " 4° Casella", " 5° Casella", " 6° Casella"};
inline constexpr const char* NomiBaricentro[] = {"Baricentro Totale", "Baricentro Pari",
                                                 "Baricentro Dispari"};
inline constexpr const char* NomiDecineUnita[] = {"Somma Decina", "Somma Unita",
                                                  "Somma Tot. Dec.Uni."};
inline constexpr const char* NomiPresenzaCifra[] = {
    "Presenza Cifra N° 0", "Presenza Cifra N° 1", "Presenza Cifra N° 2", "Presenza Cifra N° 3",
    "Presenza Cifra N° 4", "Presenza Cifra N° 5", "Presenza Cifra N° 6", "Presenza Cifra N° 7",
    "Presenza Cifra N° 8", "Presenza Cifra N° 9"};
inline constexpr const char* NomiAmbata[] = {"Somma Ambata"};
inline constexpr const char* NomiRitardoAmbi[] = {"Ritardo Ambi"};
inline constexpr const char* NomiPicchetto[] = {"Somma + Somma Picchetto"};
inline constexpr const char* NomiDistTraNumeri[] = {
    "Dist. Tra Numeri 1 2", "Dist. Tra Numeri 1 3", "Dist. Tra Numeri 1 4", "Dist. Tra Numeri 1 5",
    "Dist. Tra Numeri 1 6", "Dist. Tra Numeri 2 3", "Dist. Tra Numeri 2 4", "Dist. Tra Numeri 2 5",
    "Dist. Tra Numeri 2 6", "Dist. Tra Numeri 3 4", "Dist. Tra Numeri 3 5", "Dist. Tra Numeri 3 6",
    "Dist. Tra Numeri 4 5", "Dist. Tra Numeri 4 6", "Dist. Tra Numeri 5 6"};

inline constexpr VoceMenu VociPari[] = {
    {"Pari                     attivata", "Pari                     disattivata"},
    {"Pari consecutivi  attivata", "pari consecutivi  disattivata"}};
inline constexpr VoceMenu VociDispari[] = {
    {"Dispari                     attivata", "Dispari                     disattivata"},
    {"Dispari consecutivi  attivata", "Dispari consecutivi  disattivata"}};
inline constexpr VoceMenu VociConsecutivi[] = {
    {"Consecutivi 4         attivato", "Consecutivi 4         disattivata"},
    {"Consecutivi 3         attivato", "Consecutivi 3         disattivata"},
    {"Consecutivi 2         attivato", "Consecutivi 2         disattivata"},
    {"Consecutivi 2   P.n attivato", "Consecutivi 2   P.n disattivata"}};
inline constexpr VoceMenu VociSimmetrie[] = {
    {"Simmetrie totali      attivato", "Simmetrie totali      disattivata"},
    {"Simmetrie dirette    attivato", "Simmetrie dirette    disattivata"},
    {"Simmetrie inverse  attivato", "Simmetrie inverse  disattivata"}};
inline constexpr VoceMenu VociPonte[] = {
    {"Ponte                attivata", "Ponte                disattivata"},
    {"Ponte Passo n  attivata", "Ponte Passo n  disattivata"}};
inline constexpr VoceMenu VociInterruzioni[] = {
    {"Interruzioni                    attivato", "Interruzioni                    disattivato"},
    {"Interruzioni pari              attivato", "Interruzioni pari              disattivato"},
    {"Interruzioni dispari         attivato", "Interruzioni dispari         disattivato"},
    {"Interr. consecutivi P.n   attivato", "Interr. consecutivi P.n  disattivato"}};
inline constexpr VoceMenu VociDistanzePD[] = {
    {"Distanze pari       attivata", "Distanze pari       disattivata"},
    {"distanze dispari  attivata", "Distanze dispari  disattivata"}};
inline constexpr VoceMenu VociGruppi[] = {
    {"Gruppi pari       attivata", "Gruppi pari       disattivata"},
    {"Gruppi dispari  attivata", "Gruppi dispari  disattivata"}};
inline constexpr VoceMenu VociVorticeDiretto[] = {
    {"Vortice diretto attivata", "Vortice diretto disattivata"},
    {"Bracci diretto attivata", "Bracci diretto disattivata"}};
inline constexpr VoceMenu VociVorticeInverso[] = {
    {"Vortice inverso attivata", "Vortice inverso disattivata"},
    {"Bracci inverso attivata", "Bracci inverso disattivata"}};
inline constexpr VoceMenu VociSequenze[] = {{"Sequenze 1 attivato", "Sequenze 1 disattivata"},
                                            {"Sequenze 2 attivato", "Sequenze 2 disattivata"},
                                            {"Sequenze 3 attivato", "Sequenze 3 disattivata"},
                                            {"Sequenze 4 attivato", "Sequenze 4 disattivata"}};
inline constexpr VoceMenu VociDecineDifferenti[] = {
    {"Decine differenti attivata", "Decine differenti disattivata"}};
inline constexpr VoceMenu VociConsPronostico[] = {
    {"Consecutivita 4 Attivata", "consecutivita 4 disattivata"},
    {"Consecutivita 3 Attivata", "consecutivita 3 disattivata"},
    {"Consecutivita 2 Attivata", "consecutivita 2 disattivata"}};
inline constexpr VoceMenu VociUnitaDifferenti[] = {
    {"Unità Differenti attivata", "Unità Differenti disattivata"}};
// Slot 63 is the total of the consecutive numbers, 64 their longest run.
inline constexpr VoceMenu VociConsTotMax[] = {
    {"Consecutivi Totali attivata", "Consecutivi Totali disattivata"},
    {"Consecutivi Max attivata", "Consecutivi Max disattivata"}};
inline constexpr VoceMenu VociDecUniDiff[] = {
    {"Somma Decine Unità attivata", "Somma Decine Unità disattivata"}};
inline constexpr VoceMenu VociResti[] = {{" 2 Diviso attivata", " 2 Diviso disattivata"},
                                         {" 3 Diviso attivata", " 3 Diviso disattivata"},
                                         {" 4 Diviso attivata", " 4 Diviso disattivata"},
                                         {" 5 Diviso attivata", " 5 Diviso disattivata"},
                                         {" 6 Diviso attivata", " 6 Diviso disattivata"},
                                         {" 7 Diviso attivata", " 7 Diviso disattivata"},
                                         {" 8 Diviso attivata", " 8 Diviso disattivata"},
                                         {" 9 Diviso attivata", " 9 Diviso disattivata"}};
inline constexpr VoceMenu VociDiffSomme[] = {
    {"Somma Minima attivata", "Somma Minima disattivata"},
    {"Somma Massima attivata", "Somma Massima disattivata"}};
inline constexpr VoceMenu VociSomma[] = {{"Somma totale attivata", "Somma totale disattivata"},
                                         {"Somma pari attivata", "Somma pari disattivata"},
                                         {"Somma dispari attivata", "Somma dispari disattivata"},
                                         {"Somma ritardi", "Somma ritardi"}};
inline constexpr VoceMenu VociDistanza[] = {
    {"Distanza estrema attivata", "Distanza estrema disattivata"},
    {"Distanza minima attivata", "Distanza minima disattivata"},
    {"Distanza massima attivata", "Distanza massima disattivata"},
    {"Distanza media", "Distanza media"}};
inline constexpr VoceMenu VociCasella[] = {{" 1° Casella attivata", " 1° Casella disattivata"},
                                           {" 2° Casella attivata", " 2° Casella disattivata"},
                                           {" 3° Casella attivata", " 3° Casella disattivata"},
                                           {" 4° Casella attivata", " 4° Casella disattivata"},
                                           {" 5° Casella attivata", " 5° Casella disattivata"},
                                           {" 6° Casella attivata", " 6° Casella disattivata"}};
inline constexpr VoceMenu VociBaricentro[] = {
    {"Baricentro totale attivata", "Baricentro totale disattivata"},
    {"Baricentro pari attivata", "Baricentro pari disattivata"},
    {"Baricentro dispari attivata", "Baricentro dispari disattivata"}};
inline constexpr VoceMenu VociDecineUnita[] = {
    {"Somma Decine attivata", "Somma Decine disattivata"},
    {"Somma Unita attivata", "Somma Unita disattivata"},
    {"Somma Tot Dec.+Uni. attivato", "Somma Tot Dec.+Uni. disattivato"}};
inline constexpr VoceMenu VociPresenzaCifra[] = {
    {"Presenza Cifra N° 0Attivato", "Presenza Cifra N° 0Disattivato"},
    {"Presenza Cifra N° 1Attivato", "Presenza Cifra N° 1Disattivato"},
    {"Presenza Cifra N° 2Attivato", "Presenza Cifra N° 2Disattivato"},
    {"Presenza Cifra N° 3Attivato", "Presenza Cifra N° 3Disattivato"},
    {"Presenza Cifra N° 4Attivato", "Presenza Cifra N° 4Disattivato"},
    {"Presenza Cifra N° 5Attivato", "Presenza Cifra N° 5Disattivato"},
    {"Presenza Cifra N° 6Attivato", "Presenza Cifra N° 6Disattivato"},
    {"Presenza Cifra N° 7Attivato", "Presenza Cifra N° 7Disattivato"},
    {"Presenza Cifra N° 8Attivato", "Presenza Cifra N° 8Disattivato"},
    {"Presenza Cifra N° 9Attivato", "Presenza Cifra N° 9Disattivato"}};

// A count kind: slots da to a of the shared count table, tested under their own code.
constexpr DescrizioneTipo Conteggio(Tipo tipo, int da, int a, int colonna, int riga,
                                    std::string_view finestra, int codice,
                                    std::span<const char* const> nomi,
                                    std::span<const VoceMenu> voci, int rigaDistribuzione) {
    DescrizioneTipo d{.tipo = tipo};
    d.primoSlot = static_cast<int16_t>(da);
    d.ultimoSlot = static_cast<int16_t>(a);
    d.colonna = static_cast<int8_t>(colonna);
    d.riga = static_cast<int8_t>(riga);
    d.valori = RigaConteggio;
    d.primaRiga = static_cast<int16_t>(da);
    d.inVigore = Conte;
    d.livelli = Livelli::PerValore;
    d.livello = LivelloConteggio;
    d.panoramicaLivelli = LivelliPanoramica::Singoli;
    d.lista = ListaTest::Conteggio;
    d.primoCodice = static_cast<int16_t>(da);
    d.finestra = finestra;
    d.codiceApertura = static_cast<int16_t>(codice);
    d.nomi = nomi;
    d.voci = voci;
    d.file = {.record = 5};
    // The counters of the count codes sit at their own row shifted by a fixed amount.
    switch (rigaDistribuzione - da) {
    case 0:
        d.distribuzione = [](const DistribSistema& x, int s) { return Conteggi(x, s); };
        break;
    case -11:
        d.distribuzione = [](const DistribSistema& x, int s) { return Conteggi(x, s - 11); };
        break;
    case -22:
        d.distribuzione = [](const DistribSistema& x, int s) { return Conteggi(x, s - 22); };
        break;
    default:
        break;
    }
    return d;
}

// A value-set kind with one recovery level per sub-condition.
constexpr DescrizioneTipo PerSlot(DescrizioneTipo d) {
    d.livelli = Livelli::PerSlot;
    d.livello = LivelloDelloSlot;
    d.panoramicaLivelli = LivelliPanoramica::Voci;
    return d;
}

// Every row of a count editor's window takes its profile.
constexpr std::array<DescrizioneTipo, NumeroTipi>
ConProfiliConteggi(std::array<DescrizioneTipo, NumeroTipi> tabella) {
    for (DescrizioneTipo& d : tabella)
        for (const EditoreConteggio& e : EditoriConteggi)
            if (d.finestra == e.finestra) d.profiloConteggi = e.profilo;
    return tabella;
}

inline constexpr std::array<DescrizioneTipo, NumeroTipi> Righe = ConProfiliConteggi({{
    {.tipo = Tipo::Filtri,
     .primoSlot = 0,
     .ultimoSlot = 0,
     .colonna = 0,
     .riga = 2,
     .regola = Regola::Filtri,
     .panoramicaLivelli = LivelliPanoramica::Voci,
     .lista = ListaTest::Valori,
     .primoCodice = 2,
     .finestra = NomiFinestre::ColonneFiltro,
     .codiceApertura = 1,
     .nomi = NomiFiltri,
     .file = {.record = 26}},
    Conteggio(Tipo::Pari, 1, 2, 0, 16, NomiFinestre::ConBuconero, 1, NomiPari, VociPari, 1),
    Conteggio(Tipo::Dispari, 3, 4, 0, 9, NomiFinestre::ConBuconero, 3, NomiDispari, VociDispari, 3),
    Conteggio(Tipo::Consecutivi, 5, 8, 0, 5, NomiFinestre::CondizSequenze, 5, NomiConsecutivi, VociConsecutivi,
              5),
    Conteggio(Tipo::Simmetrie, 9, 11, 1, 5, NomiFinestre::CondizSequenze, 9, NomiSimmetrie, VociSimmetrie, 9),
    Conteggio(Tipo::Gemelli, 12, 12, 0, 12, NomiFinestre::CondizSola, 12, NomiGemelli, {}, 12),
    Conteggio(Tipo::Ponte, 13, 14, 1, 0, NomiFinestre::ConBuconero, 13, NomiPonte, VociPonte, 13),
    Conteggio(Tipo::Interruzioni, 15, 18, 0, 14, NomiFinestre::CondizSequenze, 15, NomiInterruzioni,
              VociInterruzioni, 15),
    Conteggio(Tipo::DistanzePariDispari, 19, 20, 0, 11, NomiFinestre::ConBuconero, 19, NomiDistanzePD,
              VociDistanzePD, 19),
    Conteggio(Tipo::Gruppi, 21, 22, 0, 13, NomiFinestre::ConBuconero, 21, NomiGruppi, VociGruppi, 21),
    [] {
        // The sequences are counted by their own number, and their menu entries are composed
        // from SchemiSequele.
        DescrizioneTipo d =
            Conteggio(Tipo::Sequele, 23, 33, 1, 7, NomiFinestre::SequeleDue, 23, NomiSequele, {}, 0);
        d.distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
            return x.DistribSequele[static_cast<size_t>(s - 22)];
        };
        return d;
    }(),
    Conteggio(Tipo::VorticeDiretto, 34, 35, 1, 12, NomiFinestre::ConBuconero, 34, NomiVorticeDiretto,
              VociVorticeDiretto, 23),
    Conteggio(Tipo::VorticeInverso, 36, 37, 1, 13, NomiFinestre::ConBuconero, 36, NomiVorticeInverso,
              VociVorticeInverso, 25),
    Conteggio(Tipo::Sequenze, 38, 41, 1, 6, NomiFinestre::CondizSequenze, 38, NomiSequenze, VociSequenze, 27),
    [] {
        // The overview looks at counts 1 to 6 only: every column has at least one ten.
        DescrizioneTipo d = Conteggio(Tipo::DecineDifferenti, 45, 45, 1, 11, NomiFinestre::ConDecPiuUniDiff, -1,
                                      NomiDecineDifferenti, VociDecineDifferenti, 34);
        d.panoramica = {1, 6};
        return d;
    }(),
    Conteggio(Tipo::ConfrontoVincenti, 46, 47, 0, 3, NomiFinestre::CondizUguVerticale, 46, NomiConfronto, {},
              35),
    Conteggio(Tipo::ConsecutiviPronostico, 48, 50, 0, 6, NomiFinestre::CondizSequenze, 48, NomiConsPronostico,
              VociConsPronostico, 37),
    [] {
        // In force together: a value in any pattern's row lists the family, and each pattern
        // is then tested while its slot is on. The menu entries are composed from
        // SchemiPariDispari.
        DescrizioneTipo d =
            Conteggio(Tipo::SchemiPariDispari, 51, 61, 0, 17, NomiFinestre::CondizTre, 51, NomiSchemi, {}, 0);
        d.regola = Regola::Schemi;
        d.lista = ListaTest::Valori;
        d.primoCodice = 3;
        d.unCodice = true;
        d.distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
            return x.DistribSchemi[static_cast<size_t>(s - 50)];
        };
        return d;
    }(),
    [] {
        DescrizioneTipo d = Conteggio(Tipo::UnitaDifferenti, 62, 62, 1, 11, NomiFinestre::ConDecPiuUniDiff, -1,
                                      NomiUnitaDifferenti, VociUnitaDifferenti, 40);
        d.panoramica = {1, 6};
        return d;
    }(),
    Conteggio(Tipo::ConsecutiviTotMax, 63, 64, 0, 4, NomiFinestre::ConBuconero, 63, NomiConsTotMax,
              VociConsTotMax, 41),
    {.tipo = Tipo::RitardiVari,
     .primoSlot = 78,
     .ultimoSlot = 78,
     .colonna = 1,
     .riga = 15,
     .regola = Regola::RitardiVari,
     .livelli = Livelli::PerRiga,
     .panoramicaLivelli = LivelliPanoramica::Voci,
     .lista = ListaTest::Conteggio,
     .primoCodice = 78,
     .finestra = NomiFinestre::CondRitardiVari,
     .nomi = NomiRitardiVari,
     .file = {.record = 53}},
    {.tipo = Tipo::DecUniDiff,
     .primoSlot = 79,
     .ultimoSlot = 79,
     .colonna = 1,
     .riga = 11,
     .valori = [](TabelleCondizioni& t, int) { return std::span<uint8_t>(t.ValoriDecUniDiff); },
     .inVigore = {0, 12},
     .panoramica = {1, 12},
     .livelli = Livelli::PerValore,
     .livello = [](const TabelleCondizioni& t, int, int v) { return Voce(t.LivelliDecUniDiff, v); },
     .panoramicaLivelli = LivelliPanoramica::Voci,
     .lista = ListaTest::Conteggio,
     .primoCodice = 79,
     .finestra = NomiFinestre::ConDecPiuUniDiff,
     .nomi = NomiDecUniDiff,
     .voci = VociDecUniDiff,
     .file = {.record = 51},
     .distribuzione = [](const DistribSistema& x, int) -> std::span<const int32_t> {
         return x.DistribDecUniDiff;
     }},
    {.tipo = Tipo::CifraPosizione,
     .primoSlot = 88,
     .ultimoSlot = 99,
     .colonna = 1,
     .riga = 2,
     .valori =
         [](TabelleCondizioni& t, int r) {
             return std::span<uint8_t>(t.ValoriCifraPosizione[static_cast<size_t>(r)]);
         },
     .inVigore = {0, 9},
     .livelli = Livelli::PerValore,
     .livello = [](const TabelleCondizioni& t, int s,
                   int v) { return Voce(t.LivelliCifraPosizione[static_cast<size_t>(s - 88)], v); },
     .panoramicaLivelli = LivelliPanoramica::Singoli,
     .lista = ListaTest::Conteggio,
     .primoCodice = 88,
     .finestra = NomiFinestre::CondizCifrePerCasella,
     .codiceApertura = 88,
     .nomi = NomiCifraPosizione,
     .file = {.record = 43,
              .righe = {0, 11},
              .valori = {0, 9},
              .disposizione = Disposizione::RigaPerLinea,
              .cosa = "cifra per posizione"},
     .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
         return x.DistribCifraPosizione[static_cast<size_t>(s - 88)];
     }},
    PerSlot(
        {.tipo = Tipo::Resti,
         .primoSlot = 100,
         .ultimoSlot = 107,
         .colonna = 1,
         .riga = 3,
         .valori = [](TabelleCondizioni& t,
                      int r) { return std::span<uint8_t>(t.ValoriResti[static_cast<size_t>(r)]); },
         .inVigore = {0, 10},
         // A remainder is below its divisor: the menu looks at 0 to 8, its "all" entries
         // at the whole row.
         .menu = {0, 8},
         .menuTutti = {0, 10},
         .lista = ListaTest::Conteggio,
         .primoCodice = 51,
         .finestra = NomiFinestre::CondResti,
         .codiceApertura = 1,
         .nomi = NomiResti,
         .voci = VociResti,
         .file = {.record = 19,
                  .righe = {0, 9},
                  .valori = {0, 10},
                  .disposizione = Disposizione::RigaPerLinea,
                  .cosa = "resti"},
         .distribuzione =
             [](const DistribSistema& x, int s) {
                 return std::span<const int32_t>(x.Resti(s - 98), static_cast<size_t>(s - 98));
             }}),
    PerSlot({.tipo = Tipo::DiffSomme,
             .primoSlot = 108,
             .ultimoSlot = 109,
             .colonna = 0,
             .riga = 8,
             .valori =
                 [](TabelleCondizioni& t, int r) {
                     return std::span<uint8_t>(t.ValoriDiffSomme[static_cast<size_t>(r)]);
                 },
             .inVigore = {0, 43},
             .lista = ListaTest::Valori,
             .primoCodice = 35,
             .finestra = NomiFinestre::DiffTraSomme,
             .codiceApertura = 0,
             .profiloValori = ProfiloDiffSomme,
             .nomi = NomiDiffSomme,
             .voci = VociDiffSomme,
             .file = {.record = 42,
                      .righe = {0, 1},
                      .valori = {0, 43},
                      .disposizione = Disposizione::RigheAffiancate,
                      .cosa = "differenza tra somme"},
             .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
                 return x.DistribDiffSomme[static_cast<size_t>(s - 108)];
             }}),
    {.tipo = Tipo::NumeroCifre,
     .primoSlot = 110,
     .ultimoSlot = 110,
     .colonna = 0,
     .riga = 15,
     .valori = [](TabelleCondizioni& t, int) { return std::span<uint8_t>(t.ValoriNumeroCifre); },
     .inVigore = {0, 10},
     .livelli = Livelli::PerValore,
     .livello = [](const TabelleCondizioni& t, int,
                   int v) { return Voce(t.LivelliNumeroCifre, v); },
     .panoramicaLivelli = LivelliPanoramica::Gruppo,
     .lista = ListaTest::Valori,
     .primoCodice = 24,
     .finestra = NomiFinestre::CondizCifree,
     .codiceApertura = 110,
     .nomi = NomiNumeroCifre,
     .file = {.record = 18,
              .righe = {0, 0},
              .valori = {0, 10},
              .disposizione = Disposizione::RigaPerLinea,
              .cosa = "numero di cifre"},
     .distribuzione = [](const DistribSistema& x, int) -> std::span<const int32_t> {
         return x.DistribCifre[10];
     }},
    PerSlot(
        {.tipo = Tipo::Somma,
         .primoSlot = 111,
         .ultimoSlot = 114,
         .colonna = 1,
         .riga = 8,
         .valori = [](TabelleCondizioni& t,
                      int r) { return std::span<uint8_t>(t.ValoriSomma[static_cast<size_t>(r)]); },
         .primaRiga = 1,
         .inVigore = {0, 280},
         .lista = ListaTest::Valori,
         .primoCodice = 4,
         .finestra = NomiFinestre::CondizioneDue,
         .codiceApertura = 1,
         .profiloValori = ProfiloSomma,
         .nomi = NomiSomma,
         .voci = VociSomma,
         .file = {.record = 20,
                  .righe = {1, 4},
                  .valori = {0, 280},
                  .disposizione = Disposizione::RigaPerLinea,
                  .cosa = "somma"},
         .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
             return x.DistribSomme[static_cast<size_t>(s - 111)];
         }}),
    PerSlot({.tipo = Tipo::Distanza,
             .primoSlot = 115,
             .ultimoSlot = 118,
             .colonna = 0,
             .riga = 10,
             .valori =
                 [](TabelleCondizioni& t, int r) {
                     return std::span<uint8_t>(t.ValoriDistanza[static_cast<size_t>(r)]);
                 },
             .primaRiga = 1,
             .inVigore = {1, AlMassimo},
             .lista = ListaTest::Valori,
             .primoCodice = 8,
             .finestra = NomiFinestre::CondizioniTre,
             .codiceApertura = 1,
             .profiloValori = ProfiloDistanza,
             .nomi = NomiDistanza,
             .voci = VociDistanza,
             .file = {.record = 22,
                      .righe = {1, 4},
                      .valori = {0, AlMassimo},
                      .disposizione = Disposizione::RigaPerLinea,
                      .cosa = "distanza"},
             // Extreme, minimum, maximum and mean distance: rows 2, 3, 1 and 10.
             .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
                 constexpr size_t righe[] = {2, 3, 1, 10};
                 return x.DistribValori[righe[s - 115]];
             }}),
    PerSlot({.tipo = Tipo::Casella,
             .primoSlot = 119,
             .ultimoSlot = 124,
             .colonna = 0,
             .riga = 1,
             .valori =
                 [](TabelleCondizioni& t, int r) {
                     return std::span<uint8_t>(t.ValoriCasella[static_cast<size_t>(r)]);
                 },
             .primaRiga = 1,
             .inVigore = {0, AlMassimo},
             // No column holds the number 0: the menu and the overview pass over value 0.
             .menu = {1, AlMassimo},
             .panoramica = {1, AlMassimo},
             .lista = ListaTest::Valori,
             .primoCodice = 12,
             .finestra = NomiFinestre::Condizioni3,
             .codiceApertura = 1,
             .profiloValori = ProfiloCasella,
             .nomi = NomiCasella,
             .voci = VociCasella,
             .file = {.record = 23,
                      .righe = {1, 6},
                      .valori = {0, AlMassimo},
                      .disposizione = Disposizione::RigaPerLinea,
                      .cosa = "casella"},
             .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
                 return x.DistribValori[static_cast<size_t>(s - 115)];
             }}),
    PerSlot({.tipo = Tipo::Baricentro,
             .primoSlot = 125,
             .ultimoSlot = 127,
             .colonna = 0,
             .riga = 0,
             .valori =
                 [](TabelleCondizioni& t, int r) {
                     return std::span<uint8_t>(t.ValoriBaricentro[static_cast<size_t>(r)]);
                 },
             .primaRiga = 1,
             .inVigore = {0, AlMassimo},
             .lista = ListaTest::Valori,
             .primoCodice = 18,
             .finestra = NomiFinestre::CondBaricentro,
             .codiceApertura = 1,
             .profiloValori = ProfiloBaricentro,
             .nomi = NomiBaricentro,
             .voci = VociBaricentro,
             .file = {.record = 21,
                      .righe = {1, 3},
                      .valori = {0, AlMassimo},
                      .disposizione = Disposizione::RigaPerLinea,
                      .cosa = "baricentro"},
             .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
                 return x.DistribValori[static_cast<size_t>(s - 113)];
             }}),
    PerSlot({.tipo = Tipo::DecineUnita,
             .primoSlot = 128,
             .ultimoSlot = 130,
             .colonna = 1,
             .riga = 10,
             .valori =
                 [](TabelleCondizioni& t, int r) {
                     return std::span<uint8_t>(t.ValoriDecineUnita[static_cast<size_t>(r)]);
                 },
             .inVigore = {0, 70},
             .lista = ListaTest::Valori,
             .primoCodice = 21,
             .finestra = NomiFinestre::CondDecUnita,
             .codiceApertura = 0,
             .profiloValori = ProfiloDecineUnita,
             .nomi = NomiDecineUnita,
             .voci = VociDecineUnita,
             .file = {.record = 37,
                      .righe = {0, 2},
                      .valori = {0, 70},
                      .disposizione = Disposizione::ValorePerLinea,
                      .cosa = "decine e unita"},
             .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
                 return x.DistribDecineUnita[static_cast<size_t>(s - 128)];
             }}),
    {.tipo = Tipo::PresenzaCifra,
     .primoSlot = 131,
     .ultimoSlot = 140,
     .colonna = 1,
     .riga = 1,
     .valori =
         [](TabelleCondizioni& t, int r) {
             return std::span<uint8_t>(t.ValoriPresenzaCifra[static_cast<size_t>(r)]);
         },
     .inVigore = {0, 7},
     .livelli = Livelli::PerValore,
     .livello = [](const TabelleCondizioni& t, int s,
                   int v) { return Voce(t.LivelliPresenzaCifra[static_cast<size_t>(s - 131)], v); },
     .panoramicaLivelli = LivelliPanoramica::Gruppo,
     .lista = ListaTest::Valori,
     .primoCodice = 25,
     .finestra = NomiFinestre::CondizCifre,
     .codiceApertura = 1,
     .nomi = NomiPresenzaCifra,
     .voci = VociPresenzaCifra,
     .file = {.record = 17,
              .righe = {0, 9},
              .valori = {0, 7},
              .disposizione = Disposizione::RigaPerLinea,
              .cosa = "presenza cifra"},
     .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
         return x.DistribCifre[static_cast<size_t>(s - 131)];
     }},
    {.tipo = Tipo::Ambata,
     .primoSlot = 141,
     .ultimoSlot = 141,
     .colonna = 0,
     .riga = 18,
     .regola = Regola::SommaAmbata,
     .inVigore = {0, 300},
     .livelli = Livelli::PerSlot,
     .livello = LivelloDelloSlot,
     .panoramicaLivelli = LivelliPanoramica::Voci,
     .lista = ListaTest::Conteggio,
     .primoCodice = 141,
     .finestra = NomiFinestre::CondizAmbata,
     .codiceApertura = 0,
     .profiloValori = ProfiloAmbata,
     .nomi = NomiAmbata,
     .file = {.record = 49},
     .distribuzione = [](const DistribSistema& x, int) -> std::span<const int32_t> {
         return x.DistribAmbata;
     }},
    {.tipo = Tipo::RitardoAmbi,
     .primoSlot = 142,
     .ultimoSlot = 142,
     .colonna = 0,
     .riga = 7,
     .regola = Regola::RitardoAmbi,
     .livelli = Livelli::PerRiga,
     .panoramicaLivelli = LivelliPanoramica::Voci,
     .lista = ListaTest::Conteggio,
     .primoCodice = 142,
     .finestra = NomiFinestre::CondizAmbo,
     .nomi = NomiRitardoAmbi,
     .file = {.record = 52}},
    {.tipo = Tipo::Picchetto,
     .primoSlot = 143,
     .ultimoSlot = 143,
     .colonna = 1,
     .riga = 14,
     .regola = Regola::Picchetto,
     .livelli = Livelli::PerRiga,
     .panoramicaLivelli = LivelliPanoramica::Voci,
     .lista = ListaTest::Conteggio,
     .primoCodice = 143,
     .finestra = NomiFinestre::PicchettoSomma,
     .nomi = NomiPicchetto,
     .file = {.record = 48}},
    PerSlot({.tipo = Tipo::DistTraNumeri,
             .primoSlot = 145,
             .ultimoSlot = 159,
             .colonna = 1,
             .riga = 9,
             .valori =
                 [](TabelleCondizioni& t, int r) {
                     return std::span<uint8_t>(t.ValoriDistTraNumeri[static_cast<size_t>(r)]);
                 },
             .primaRiga = 1,
             .inVigore = {0, AlMassimo},
             .panoramica = {1, AlMassimo},
             .lista = ListaTest::Valori,
             .primoCodice = 37,
             .finestra = NomiFinestre::Condizioni4,
             .codiceApertura = 1,
             .profiloValori = ProfiloDistTraNumeri,
             .nomi = NomiDistTraNumeri,
             .file = {.record = 54,
                      .righe = {1, 15},
                      .valori = {0, AlMassimo},
                      .disposizione = Disposizione::RigaPerLinea,
                      .cosa = "distanza tra numeri"},
             .distribuzione = [](const DistribSistema& x, int s) -> std::span<const int32_t> {
                 return x.DistribValori[static_cast<size_t>(s - 130)];
             }}),
}});

// The report's caption and measure of each kind.
inline constexpr const char* RapportoPari[] = {"Numeri pari", "Pari consecutivi"};
inline constexpr const char* RapportoDispari[] = {"Numeri dispari", "Dispari consecutivi"};
inline constexpr const char* RapportoConsecutivi[] = {"Consecutivi 4", "Consecutivi 3",
                                                      "Consecutivi 2", "Consecutivi Passo n"};
inline constexpr const char* RapportoSimmetrie[] = {"Simmetrie totale", "Simmetrie dirette",
                                                    "Simmetrie inverse"};
inline constexpr const char* RapportoGemelli[] = {"Gemelli"};
inline constexpr const char* RapportoPonte[] = {"Ponte", "Ponte Passo n"};
inline constexpr const char* RapportoInterruzioni[] = {"Interruzioni", "Interruzioni pari",
                                                       "Interruzioni dispari",
                                                       "Interruzioni consecutivi"};
inline constexpr const char* RapportoDistanzePD[] = {"Distanze pari", "Distanze dispari"};
inline constexpr const char* RapportoGruppi[] = {"Gruppi pari", "Gruppi dispari"};
inline constexpr const char* RapportoSequele[] = {
    "Sequele pari dispari  = 1",  "Sequele pari dispari  = 2",  "Sequele pari dispari  = 3",
    "Sequele pari dispari  = 4",  "Sequele pari dispari  = 5",  "Sequele pari dispari  = 6",
    "Sequele pari dispari  = 7",  "Sequele pari dispari  = 8",  "Sequele pari dispari  = 9",
    "Sequele pari dispari  = 10", "Sequele pari dispari  = 11"};
inline constexpr const char* RapportoVorticeDiretto[] = {"Vortice diretto",
                                                         "Vortice diretto bracci"};
inline constexpr const char* RapportoVorticeInverso[] = {"Vortice inverso",
                                                         "Vortice inverso bracci"};
inline constexpr const char* RapportoSequenze[] = {"Sequenze uno", "Sequenze due", "Sequenze tre",
                                                   "Sequenze quattro"};
inline constexpr const char* RapportoDecineDifferenti[] = {"Decine Differenti"};
inline constexpr const char* RapportoConfronto[] = {"Confronta Colonne Vin.",
                                                    "Confronta Colonne Vin. +1 -1"};
inline constexpr const char* RapportoConsPronostico[] = {"Consecutivita Pronostico MMMM",
                                                         "Consecutivita Pronostico MMM",
                                                         "Consecutivita Pronostico MM"};
inline constexpr const char* RapportoSchemi[] = {
    "Pari dispari  = 1", "Pari dispari  = 2", "Pari dispari  = 3",  "Pari dispari  = 4",
    "Pari dispari  = 5", "Pari dispari  = 6", "Pari dispari  = 7",  "Pari dispari  = 8",
    "Pari dispari  = 9", "Pari dispari  = 10", "Pari dispari  = 11"};
inline constexpr const char* RapportoUnitaDifferenti[] = {"Unita Differenti"};
inline constexpr const char* RapportoConsTotMax[] = {"Consecutivita Tot.", "Consecutivita Max."};
inline constexpr const char* RapportoRitardiVari[] = {"Ritardi Vari"};
inline constexpr const char* RapportoDecUniDiff[] = {"Somma Unita+Decine Diff."};
inline constexpr const char* RapportoResti[] = {"Resti 2", "Resti 3", "Resti 4", "Resti 5",
                                                "Resti 6", "Resti 7", "Resti 8", "Resti 9"};
inline constexpr const char* RapportoDiffSomme[] = {"Differenza tra somme Min",
                                                    "Differenza tra somme Max"};
inline constexpr const char* RapportoSomma[] = {"Somma Totale", "Somma pari", "Somma dispari",
                                                "Somma Ritardi"};
inline constexpr const char* RapportoDistanza[] = {"Distanza estrema", "Distanza minima",
                                                   "Distanza massima", "Distanza Media"};
inline constexpr const char* RapportoCasella[] = {"Casella  1°", "Casella  2°", "Casella  3°",
                                                  "Casella  4°", "Casella  5°", "Casella  6°"};
inline constexpr const char* RapportoBaricentro[] = {"Baricentro totale", "Baricentro pari",
                                                     "Baricentro dispari"};
inline constexpr const char* RapportoDecineUnita[] = {"Somma Decine", "Somma Unità",
                                                      "Somma Tot. Dec.+Uni."};
inline constexpr const char* RapportoAmbata[] = {"Ritardo Somma Ambata"};
inline constexpr const char* RapportoRitardoAmbi[] = {"Ritardo Totale Ambo"};
inline constexpr const char* RapportoPicchetto[] = {"Somma + Somma Picchetto"};
inline constexpr const char* RapportoDistTraNumeri[] = {
    "Distanza tra Numeri 1 2", "Distanza tra Numeri 1 3", "Distanza tra Numeri 1 4",
    "Distanza tra Numeri 1 5", "Distanza tra Numeri 1 6", "Distanza tra Numeri 2 3",
    "Distanza tra Numeri 2 4", "Distanza tra Numeri 2 5", "Distanza tra Numeri 2 6",
    "Distanza tra Numeri 3 4", "Distanza tra Numeri 3 5", "Distanza tra Numeri 3 6",
    "Distanza tra Numeri 4 5", "Distanza tra Numeri 4 6", "Distanza tra Numeri 5 6"};

struct RapportoTipo {
    std::span<const char* const> didascalie{};
    int32_t (*misura)(const ColonnaMisurata& c, int slot) = nullptr;
};

constexpr RapportoTipo RapportoDelTipo(Tipo tipo) {
    using C = const ColonnaMisurata&;
    switch (tipo) {
    case Tipo::Filtri:
        return {NomiFiltri, nullptr};
    case Tipo::Pari:
        return {RapportoPari, [](C c, int s) -> int32_t {
                    return s == 1 ? c.misure.Parita.ContaPari : c.misure.Parita.PariConsecutivi;
                }};
    case Tipo::Dispari:
        return {RapportoDispari, [](C c, int s) -> int32_t {
                    return s == 3 ? 6 - c.misure.Parita.ContaPari
                                  : c.misure.Parita.DispariConsecutivi;
                }};
    case Tipo::Consecutivi:
        return {RapportoConsecutivi, [](C c, int s) -> int32_t {
                    const auto& m = c.misure.Consecutivi;
                    const uint8_t v[] = {m.Consecutivi4, m.Consecutivi3, m.Consecutivi2,
                                         m.Consecutivi2Pn};
                    return v[s - 5];
                }};
    case Tipo::Simmetrie:
        return {RapportoSimmetrie, [](C c, int s) -> int32_t {
                    const auto& m = c.misure.Parita;
                    const uint8_t v[] = {m.SimmetriaTotale, m.SimmetriaDiretta, m.SimmetriaInversa};
                    return v[s - 9];
                }};
    case Tipo::Gemelli:
        return {RapportoGemelli,
                [](C c, int) -> int32_t { return c.misure.Distanze.DistanzeDiverse; }};
    case Tipo::Ponte:
        return {RapportoPonte, [](C c, int s) -> int32_t {
                    return s == 13 ? c.misure.Ponti.Ponti : c.misure.Ponti.PontiPassoN;
                }};
    case Tipo::Interruzioni:
        return {RapportoInterruzioni, [](C c, int s) -> int32_t {
                    const auto& m = c.misure.Parita;
                    const uint8_t v[] = {m.Interruzioni, m.InterruzioniPari, m.InterruzioniDispari,
                                         m.InterruzioniConsecutive};
                    return v[s - 15];
                }};
    case Tipo::DistanzePariDispari:
        return {RapportoDistanzePD, [](C c, int s) -> int32_t {
                    return s == 19 ? c.misure.Parita.DistanzePari : c.misure.Parita.DistanzeDispari;
                }};
    case Tipo::Gruppi:
        return {RapportoGruppi, [](C c, int s) -> int32_t {
                    return s == 21 ? c.misure.Parita.GruppiPari : c.misure.Parita.GruppiDispari;
                }};
    case Tipo::Sequele:
        return {RapportoSequele, [](C c, int s) -> int32_t {
                    return ContaSequela(c.parita,
                                        c.condizioni->SchemiSequele[static_cast<size_t>(s - 22)]);
                }};
    case Tipo::VorticeDiretto:
        return {RapportoVorticeDiretto, [](C c, int s) -> int32_t {
                    return s == 34 ? c.misure.Parita.VorticeDiretto : c.misure.Parita.BracciDiretto;
                }};
    case Tipo::VorticeInverso:
        return {RapportoVorticeInverso, [](C c, int s) -> int32_t {
                    return s == 36 ? c.misure.Parita.VorticeInverso : c.misure.Parita.BracciInverso;
                }};
    case Tipo::Sequenze:
        return {RapportoSequenze, [](C c, int s) -> int32_t {
                    return c.misure.Consecutivi.SequenzeColonna[static_cast<size_t>(s - 37)];
                }};
    case Tipo::DecineDifferenti:
        return {RapportoDecineDifferenti,
                [](C c, int) -> int32_t { return c.misure.Cifre.DecineDifferenti; }};
    case Tipo::ConfrontoVincenti:
        return {RapportoConfronto, [](C c, int s) -> int32_t {
                    return s == 46 ? c.UltimeUscite : c.UltimeUsciteVicine;
                }};
    case Tipo::ConsecutiviPronostico:
        return {RapportoConsPronostico, [](C c, int s) -> int32_t {
                    const uint8_t v[] = {c.vicine.Quaterne, c.vicine.Terne, c.vicine.Coppie};
                    return v[s - 48];
                }};
    case Tipo::SchemiPariDispari:
        return {RapportoSchemi, [](C c, int s) -> int32_t {
                    return ConcordanzeSchema(
                        c.parita, c.condizioni->SchemiPariDispari[static_cast<size_t>(s - 50)]);
                }};
    case Tipo::UnitaDifferenti:
        return {RapportoUnitaDifferenti,
                [](C c, int) -> int32_t { return c.misure.Cifre.UnitaDifferenti; }};
    case Tipo::ConsecutiviTotMax:
        return {RapportoConsTotMax, [](C c, int s) -> int32_t {
                    return s == 63 ? c.misure.Consecutivi.ConsecutiviTot
                                   : c.misure.Consecutivi.ConsecutiviMax;
                }};
    case Tipo::RitardiVari:
        return {RapportoRitardiVari, nullptr};
    case Tipo::DecUniDiff:
        return {RapportoDecUniDiff, [](C c, int) -> int32_t {
                    return c.misure.Cifre.DecineDifferenti + c.misure.Cifre.UnitaDifferenti;
                }};
    case Tipo::CifraPosizione:
        return {NomiCifraPosizione, [](C c, int s) -> int32_t {
                    const auto k = static_cast<size_t>((s - 88) / 2);
                    return (s - 88) % 2 == 0 ? c.misure.Cifre.DecinaPosizione[k]
                                             : c.misure.Cifre.UnitaPosizione[k];
                }};
    case Tipo::Resti:
        return {RapportoResti, [](C c, int s) -> int32_t {
                    return RestoSomma(c.misure.Somme.Somma, s - 98);
                }};
    case Tipo::DiffSomme:
        return {RapportoDiffSomme, [](C c, int s) -> int32_t {
                    return s == 108 ? c.misure.Differenze.DiffSommeMin
                                    : c.misure.Differenze.DiffSommeMax;
                }};
    case Tipo::NumeroCifre:
        return {NomiNumeroCifre, [](C c, int) -> int32_t { return c.misure.Cifre.NumeroCifre; }};
    case Tipo::Somma:
        return {RapportoSomma, [](C c, int s) -> int32_t {
                    const auto& m = c.misure.Somme;
                    const int32_t v[] = {m.Somma, m.SommaPari, m.SommaDispari, c.SommaRitardi};
                    return v[s - 111];
                }};
    case Tipo::Distanza:
        return {RapportoDistanza, [](C c, int s) -> int32_t {
                    const auto& m = c.misure.Distanze;
                    const uint8_t v[] = {m.DistanzaEstrema, m.DistanzaMinima, m.DistanzaMassima,
                                         m.DistanzaMedia};
                    return v[s - 115];
                }};
    case Tipo::Casella:
        return {RapportoCasella, [](C c, int s) -> int32_t {
                    return c.numeri[static_cast<size_t>(s - 119)];
                }};
    case Tipo::Baricentro:
        return {RapportoBaricentro, [](C c, int s) -> int32_t {
                    const auto& m = c.misure.Somme;
                    const uint8_t v[] = {m.BaricentroTotale, m.BaricentroPari,
                                         m.BaricentroDispari};
                    return v[s - 125];
                }};
    case Tipo::DecineUnita:
        return {RapportoDecineUnita, [](C c, int s) -> int32_t {
                    const auto& m = c.misure.Cifre;
                    const int32_t v[] = {m.SommaDecine, m.SommaUnita, m.SommaDecine + m.SommaUnita};
                    return v[s - 128];
                }};
    case Tipo::PresenzaCifra:
        return {NomiPresenzaCifra, [](C c, int s) -> int32_t {
                    return c.misure.Cifre.ContaCifre[static_cast<size_t>(s - 131)];
                }};
    case Tipo::Ambata:
        return {RapportoAmbata, [](C c, int) -> int32_t { return c.SommaAmbata; }};
    case Tipo::RitardoAmbi:
        return {RapportoRitardoAmbi, nullptr};
    case Tipo::Picchetto:
        return {RapportoPicchetto, nullptr};
    case Tipo::DistTraNumeri:
        return {RapportoDistTraNumeri, [](C c, int s) -> int32_t {
                    return DistanzaTraNumeri(Colonna(c.numeri), s - 144);
                }};
    }
    return {};
}

constexpr std::array<DescrizioneTipo, NumeroTipi>
ConRapporto(std::array<DescrizioneTipo, NumeroTipi> righe) {
    for (DescrizioneTipo& d : righe) {
        const RapportoTipo r = RapportoDelTipo(d.tipo);
        d.rapporto = r.didascalie;
        d.misura = r.misura;
    }
    return righe;
}

inline constexpr std::array<DescrizioneTipo, NumeroTipi> Tabella = ConRapporto(Righe);

} // namespace tipi

inline constexpr const std::array<DescrizioneTipo, NumeroTipi>& TabellaTipi = tipi::Tabella;

constexpr const DescrizioneTipo& Descrizione(Tipo tipo) {
    return TabellaTipi[static_cast<size_t>(tipo)];
}

namespace tipi {
constexpr std::array<int8_t, 201> IndicePerSlot() {
    std::array<int8_t, 201> indice{};
    indice.fill(-1);
    for (size_t i = 0; i < NumeroTipi; ++i)
        for (int s = TabellaTipi[i].primoSlot; s <= TabellaTipi[i].ultimoSlot; ++s)
            indice[static_cast<size_t>(s)] = static_cast<int8_t>(i);
    return indice;
}
inline constexpr std::array<int8_t, 201> TipoPerSlot = IndicePerSlot();
} // namespace tipi

// The kind of a slot; nullptr for a slot without a condition.
constexpr const DescrizioneTipo* TipoDelloSlot(int slot) {
    if (slot < 0 || slot > 200) return nullptr;
    const int8_t i = tipi::TipoPerSlot[static_cast<size_t>(slot)];
    return i < 0 ? nullptr : &TabellaTipi[static_cast<size_t>(i)];
}

// The order of the engine's tests: the kinds of the count list and of the value-set list, each
// sub-condition in slot order. The value-set list starts with the fixed numbers (code 1),
// which are no kind of the tables.
inline constexpr std::array OrdineConteggi = {Tipo::Pari,
                                              Tipo::Dispari,
                                              Tipo::Consecutivi,
                                              Tipo::Simmetrie,
                                              Tipo::Gemelli,
                                              Tipo::Ponte,
                                              Tipo::Interruzioni,
                                              Tipo::DistanzePariDispari,
                                              Tipo::Gruppi,
                                              Tipo::Sequele,
                                              Tipo::VorticeDiretto,
                                              Tipo::VorticeInverso,
                                              Tipo::Sequenze,
                                              Tipo::DecineDifferenti,
                                              Tipo::ConfrontoVincenti,
                                              Tipo::ConsecutiviPronostico,
                                              Tipo::UnitaDifferenti,
                                              Tipo::ConsecutiviTotMax,
                                              Tipo::RitardiVari,
                                              Tipo::Resti,
                                              Tipo::CifraPosizione,
                                              Tipo::DecUniDiff,
                                              Tipo::Picchetto,
                                              Tipo::Ambata,
                                              Tipo::RitardoAmbi};
inline constexpr std::array OrdineValori = {
    Tipo::Filtri,      Tipo::SchemiPariDispari, Tipo::Somma,      Tipo::Distanza,
    Tipo::Casella,     Tipo::DistTraNumeri,     Tipo::Baricentro, Tipo::DecineUnita,
    Tipo::NumeroCifre, Tipo::PresenzaCifra,     Tipo::DiffSomme};
inline constexpr int CodiceNumeriFissi = 1;

// The kind a code of a run list stands for; nullptr for none (the fixed numbers are no kind).
constexpr const DescrizioneTipo* TipoDelCodice(ListaTest lista, int codice) {
    for (const DescrizioneTipo& d : TabellaTipi) {
        if (d.lista != lista || lista == ListaTest::Nessuna) continue;
        if (d.unCodice ? codice == d.primoCodice
                       : codice >= d.primoCodice && codice < d.primoCodice + d.Sottocondizioni())
            return &d;
    }
    return nullptr;
}

namespace tipi {

constexpr bool InOrdine() {
    for (size_t i = 0; i < NumeroTipi; ++i) {
        const DescrizioneTipo& d = TabellaTipi[i];
        if (d.tipo != static_cast<Tipo>(i) || d.ultimoSlot < d.primoSlot) return false;
        if (i > 0 && d.primoSlot <= TabellaTipi[i - 1].ultimoSlot) return false;
        if (d.ultimoSlot > 200) return false;
        if (!d.nomi.empty() && d.nomi.size() != static_cast<size_t>(d.Sottocondizioni()))
            return false;
        if (!d.voci.empty() && d.voci.size() != static_cast<size_t>(d.Sottocondizioni()))
            return false;
        if (d.regola == Regola::Celle && d.valori == nullptr) return false;
        if (d.livelli != Livelli::Nessuno && d.livelli != Livelli::PerRiga && !d.livello)
            return false;
        if (d.misura && d.rapporto.size() != static_cast<size_t>(d.Sottocondizioni()))
            return false;
        if (d.misura && d.regola == Regola::Celle && !d.valori) return false;
    }
    return true;
}

template <size_t N>
constexpr bool OgniTipoUnaVolta(const std::array<Tipo, N>& ordine, ListaTest lista) {
    for (const DescrizioneTipo& d : TabellaTipi) {
        int volte = 0;
        for (Tipo t : ordine)
            volte += t == d.tipo ? 1 : 0;
        if (volte != (d.lista == lista ? 1 : 0)) return false;
    }
    return true;
}

// Every code of a list stands for one slot, or for one kind under one code.
constexpr bool CodiciDistinti() {
    for (const DescrizioneTipo& a : TabellaTipi)
        for (const DescrizioneTipo& b : TabellaTipi)
            for (int s = a.primoSlot; s <= a.ultimoSlot; ++s)
                for (int u = b.primoSlot; u <= b.ultimoSlot; ++u) {
                    if (a.lista == ListaTest::Nessuna || a.lista != b.lista) continue;
                    if (a.CodiceDelloSlot(s) != b.CodiceDelloSlot(u)) continue;
                    if (&a != &b || (!a.unCodice && s != u)) return false;
                }
    return TipoDelCodice(ListaTest::Valori, CodiceNumeriFissi) == nullptr;
}

// All the kinds of one overview cell open one editor.
constexpr bool UnEditorePerCella() {
    for (const DescrizioneTipo& a : TabellaTipi)
        for (const DescrizioneTipo& b : TabellaTipi)
            if (a.colonna == b.colonna && a.riga == b.riga &&
                (a.finestra != b.finestra || a.profiloValori != b.profiloValori ||
                 a.profiloConteggi != b.profiloConteggi))
                return false;
    return true;
}

} // namespace tipi

static_assert(tipi::InOrdine(), "the kinds' table must follow its enum, in slot order");
static_assert(tipi::OgniTipoUnaVolta(OrdineConteggi, ListaTest::Conteggio));
static_assert(tipi::OgniTipoUnaVolta(OrdineValori, ListaTest::Valori));
static_assert(tipi::CodiciDistinti());
static_assert(tipi::UnEditorePerCella());

// Row `riga` of a kind's value table (the kind must have one), to read.
inline std::span<const uint8_t> RigaDellaTabella(const TabelleCondizioni& t,
                                                 const DescrizioneTipo& d, int riga) {
    // The accessor gives the row of a table it does not change.
    return d.valori(const_cast<TabelleCondizioni&>(t), riga);
}

// The row of slot `slot` of a kind's value table (the kind must have one).
inline std::span<uint8_t> ValoriDelloSlot(TabelleCondizioni& t, const DescrizioneTipo& d, int slot) {
    return d.valori(t, d.RigaDelloSlot(slot));
}
inline std::span<const uint8_t> ValoriDelloSlot(const TabelleCondizioni& t, const DescrizioneTipo& d,
                                           int slot) {
    return RigaDellaTabella(t, d, d.RigaDelloSlot(slot));
}

// The end of a range read up to `massimo` values (the game's highest number, 0 to 90).
constexpr int FineIntervallo(Intervallo i, int NumeroMassimo) {
    if (i.a != AlMassimo) return i.a;
    return NumeroMassimo < 0 ? 0 : NumeroMassimo > 90 ? 90 : NumeroMassimo;
}

} // namespace numelio
