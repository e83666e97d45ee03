#pragma once
// The column tests of a development, prepared once per run and then applied to every column
// by any number of workers at once.
//
// PianoSviluppo is built from the run's snapshot before the first column: the forecast in
// ascending order, the run lists of the conditions in force, and every table a test reads,
// turned into the form the hot loop wants (filter columns and fixed numbers as 64-bit masks of
// numbers, so that points are a popcount; the measures that depend only on the parities of the
// six positions as 64-entry tables). After that it is only read.
//
// EsaminaBlocco walks one block of the enumeration (the columns that start with a given pair of
// forecast numbers), in lexicographic order, and hands back the columns that pass every test
// and the verdict, in the same order. The outcome of a column depends only on the column and
// the plan, so blocks can be examined in any order on any thread.

#include "engine/ListeCondizioni.h"
#include "engine/Motore.h"
#include "engine/ProveColonna.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace numelio {

// What a test of the run lists measures of a column. The run lists name each test by its code;
// the plan turns every code in force, through its kind (conditions/TipiCondizione.h), into one
// prepared test: its measure, the slot it records under, and its row of cells and levels.
enum class MisuraProva : uint8_t {
    NumeriFissi,
    Filtri,
    Schema, // the agreement with parity pattern `parametro`
    Somma,
    SommaPari,
    SommaDispari,
    SommaRitardi,
    DistanzaEstrema,
    DistanzaMinima,
    DistanzaMassima,
    DistanzaMedia,
    Casella, // the number at position `parametro`
    Baricentro,
    BaricentroPari,
    BaricentroDispari,
    SommaDecine,
    SommaUnita,
    SommaDecineUnita,
    NumeroCifre,
    PresenzaCifra, // the occurrences of digit `parametro`
    DiffMinima,
    DiffMassima,
    DistTraNumeri, // the distance of position pair `parametro`
    Parita,        // the parity count measure of code `parametro`
    Distanze,      // the gap count measure of code `parametro`
    DecineDiverse,
    UnitaDiverse,
    UltimeUscite,
    UltimeUsciteVicine,
    RanghiPronostico, // windows of `parametro` numbers next to each other in the forecast
    Resto,            // the sum's remainder by `parametro`
    CifraPosizione,   // digit `parametro` of the positions (tens of 1, units of 1, tens of 2...)
    DecUniDiff,
    Ambata,
    RitardiVari,
    RitardoAmbi,
    Picchetto,
};

struct ProvaPreparata {
    MisuraProva misura = MisuraProva::NumeriFissi;
    uint8_t parametro = 0;
    // Settled for every sixth number at once by the masks (PianoSviluppo::mascheraSomma...).
    bool mascherata = false;
    ComeRegistrare registra;
    // The cells and the recovery levels of the measure's values 0 to celle - 1, from
    // PianoSviluppo::Stati and LivelliProve at `inizio`; a value beyond them is not allowed.
    uint16_t celle = 0;
    uint32_t inizio = 0;
};

struct FiltroPreparato {
    MascheraNumeri numeri = 0;
    std::array<uint8_t, 7> punti{};       // cell by points
    std::array<uint8_t, 7> consecutivi{}; // cell by longest run
    std::array<int32_t, 14> livelli{};    // 0..6 points, 7..13 longest run
    bool provaPunti = false;              // some cell can reject or count a recovery
    bool provaConsecutivi = false;
    uint8_t puntiRifiutati = 0; // bit v set when points v reject the column
};

struct PianoSviluppo {
    // The forecast numbers in ascending order, entries 1 to n.
    int n = 0;
    std::array<int32_t, 91> NumeriOrdinati{};
    int64_t ColonneDaEsaminare = 0;

    ListeCondizioni liste;
    LivelliLink link;
    ValoriAttivi livelli;
    TabelleCondizioni t; // the run's copy, links and boards cleared where nothing is behind them

    std::array<uint8_t, 91> NumeroPari{};
    std::array<int32_t, 91> RitardoAttuale{};
    std::array<int32_t, 91> RitardoAmbata{};
    Tabella2<int32_t, 91, 91> RitardoAmbi{};
    // The six per-number figures of the various delays in ten-thousandths, the unit of their
    // ranges.
    Tabella2<int64_t, 6, 91> RitardiVari{};
    std::array<int32_t, 91> rango{}; // rank of each forecast number, 1 to n
    MascheraNumeri fissi = 0;
    int32_t NumeriFissi = 0;

    std::vector<FiltroPreparato> filtri; // 0 .. NumFiltriAttivi - 1
    // The limits on how many filter columns score each value, in force (minima included) once
    // some maximum is not 11111.
    bool ControlloUguali = false;
    std::array<int32_t, 7> PuntiUgualiMin{}, PuntiUgualiMax{};
    std::array<int32_t, 7> ConsecUgualiMin{}, ConsecUgualiMax{};

    // By the parity bits of a column (bit p - 1 set when position p is even): the agreement of
    // each even/odd scheme (1..11) and the measure of each parity count code (1..33).
    std::array<std::array<uint8_t, 64>, 12> AccordoSchema{};
    std::array<std::array<uint8_t, 64>, 38> MisuraParita{}; // codes 1..37

    std::vector<QuadroPreparato> quadri; // the active boards, in ascending order
    int32_t NumQuadriOr = 0;
    std::array<uint8_t, 21> QuadriOrAmmessi{};
    // The stop request, read before every board of a column (never null: PreparaPiano points it
    // at a flag that stays false, the run at the caller's), and the tests' probe.
    const std::atomic<bool>* Stop = nullptr;
    std::function<void()> SondaQuadri;

    std::array<ComeRegistrare, 201> registra{};
    // The tests of a column, in the order of the run lists: the value-set list, then the count
    // list.
    std::vector<ProvaPreparata> prove;
    std::vector<uint8_t> Stati;
    std::vector<int32_t> LivelliProve;
    bool verdetto = false; // some step of the verdict can reject

    int32_t PesoColonna = 0;

    // Cutting the enumeration short: a partial column whose every completion some test is
    // bound to reject is counted as examined and skipped whole. Only tests whose failure always
    // rejects (no link) take part.
    MascheraNumeri pronostico = 0;
    std::array<int32_t, 92> SommaOrdinati{}; // sum of NumeriOrdinati(1..i)
    bool potaFissi = false;
    bool potaFiltri = false;
    // The filter columns test nothing but points, without recoveries: the outcome of the whole
    // family is then settled for all the last numbers of a partial column of five at once.
    bool filtriSoloPunti = false;
    // The total sum (family 4) and the even and odd counts (codes 1 and 3) can only pass or
    // reject (no recovery value, no link, no point board): which sixth numbers they let through
    // is then worked out once for the first five, as a mask. bit v of SommeConsentite: sum v
    // has a cell other than 0.
    bool mascheraSomma = false;
    std::array<uint64_t, 7> SommeConsentite{};
    bool mascheraPari = false, mascheraDispari = false;
    MascheraNumeri pari = 0; // the even numbers
    // Nothing but masks is in force: a sixth number the masks let through is accepted.
    bool soloMaschere = false;
    bool potaSomma = false;
    std::array<int32_t, 282> SommeAmmesse{}; // how many sums below v have a cell other than 0
};

// On the heap: the plan holds copies of every table a test reads.
std::unique_ptr<PianoSviluppo> PreparaPiano(const IngressoSviluppo& ingresso);

// The columns of one block: those whose first two numbers are NumeriOrdinati(i1) and (i2).
struct BloccoColonne {
    int i1 = 0, i2 = 0;
    int64_t esaminate = 0;
    // Six numbers per accepted column, in order. EsaminaBlocco makes room for every column of
    // the block when `capienza` (in columns) is short of it, so a buffer can be handed on.
    std::unique_ptr<uint8_t[]> accettate;
    int64_t capienza = 0;
    int64_t numAccettate = 0;
    // A stop was seen in the board test: the block was left there, its counts incomplete.
    bool interrotto = false;
    const uint8_t* Colonna(int64_t k) const { return accettate.get() + k * 6; }
};

void EsaminaBlocco(const PianoSviluppo& piano, BloccoColonne& blocco);

// One column examined by the plan, with what the verdict weighs: the accounts of the column
// (hits per recovery level, failed conditions per link, points per point board) and whether it
// got through the tests of the conditions (a failure of a linked condition is counted, not
// rejected) and through the whole verdict. A rejected column's accounts stop where the test
// that rejected it stood. The drawn-column tests (the condition report, the statistics of a
// link or a point board over the draws in play) judge a column by this, so that a drawn column
// is judged by the very code that judges a developed one.
struct EsameColonna {
    ContiColonna conti;     // RecuperiPerLivello, ErroriPerLink, PuntiPerQuadro
    bool prove = false;     // every condition test passed
    bool accettata = false; // and the levels, links, point boards and AND/OR boards
};
EsameColonna EsaminaColonna(const PianoSviluppo& piano, const std::array<int32_t, 7>& colonna);

// The outcome of one column, for a test or a caller with a single column in hand (false when
// the board test saw the stop).
bool ColonnaAccettata(const PianoSviluppo& piano, const std::array<int32_t, 7>& colonna);

} // namespace numelio
