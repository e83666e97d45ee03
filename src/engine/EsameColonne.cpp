/*
 * Enumerates six-number columns drawn from the forecast and decides which ones meet the conditions
 * of the run. PreparaPiano first turns the input into a plan of lookup tables, bit masks, an
 * ordered list of prepared tests and pruning flags. EsaminaBlocco then walks the columns that
 * share their first two numbers, drops whole branches through TutteRifiutate, settles what it can
 * with masks over the sixth number and hands the remaining columns to Esamina. Esamina runs Prove,
 * then Verdetto, then the boards, and that order matters because Verdetto reads the counters Prove
 * filled. EsaminaColonna sends a single column through the same chain without pruning or masks, so
 * both routes have to agree. The plan is only read during examination; what changes lives in the
 * ColonnaInEsame and ContiColonna of each call.
 */
#include "engine/EsameColonne.h"

#include "common/Arrotondamenti.h"
#include "common/Combinazioni.h"
#include "common/MisureColonna.h"
#include "common/StatoProgramma.h"
#include "conditions/TipiCondizione.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace numelio {

namespace {

// The tests that loop over tables of ranges stay out of the hot loop's body, so that they do
// not crowd the registers of the columns that never reach them.
#if defined(__GNUC__)
#define NUMELIO_FREDDA __attribute__((noinline))
#else
#define NUMELIO_FREDDA
#endif

using Conti = ContiColonna;

inline void Recupero(Conti& k, int32_t livello) {
    RegistraRecupero(k, livello);
}

// Records the outcome of one test; false rejects the column.
inline bool Registra(const PianoSviluppo& p, Conti& k, const ComeRegistrare& r, int v,
                     uint8_t cella, int32_t livello) {
    return RegistraEsito(p.t, p.link, k, r, v, cella, livello);
}

// A column under test: its numbers and the values every test shares.
struct ColonnaInEsame {
    // Positions 1 to 6 hold the numbers and index 0 stays unused. The gap measures subtract
    // neighbours directly, so the numbers must be in ascending order.
    std::array<int32_t, 7> c{};
    MascheraNumeri maschera = 0;
    unsigned parita = 0; // bit p - 1 set when position p is even
    int somma = 0;
    int sommaPari = 0;
    int contaPari = 0;
    // Digits, on first need.
    bool cifre = false;
    // Both flags start false, so a column that arrives through EsaminaColonna takes every listed
    // test; EsaminaBlocco raises them only after its masks have given the same answer.
    bool filtriProvati = false;   // the filter family was settled before the column's tests
    bool maschereProvate = false; // so were the masked tests (PianoSviluppo::mascheraSomma...)
    bool fermato = false;         // the board test saw the stop request

    void Prendi(const struct Parziale& q);
    // How often each digit 0 to 9 is written in the column, filled by CalcolaCifre. It is stale
    // until `cifre` is true.
    std::array<int32_t, 10> presenze{};
    int sommaDecine = 0, sommaUnita = 0;
    int decineDiverse = 0, unitaDiverse = 0;
    // Measures of the gaps, on first need.
    bool distanze = false;
    struct {
        std::array<int, 65> conteggio{}; // by count code: 5..8, 12..14, 19, 20, 38..41, 63, 64
    } gap;
};

// The running values of the first numbers of a column, kept level by level.
struct Parziale {
    int somma = 0;
    int sommaPari = 0;
    int contaPari = 0;
    unsigned parita = 0;
    MascheraNumeri maschera = 0;
};

// Brings in the totals only. The numbers need no copy, because Entra writes them straight into `c`
// while it adds the totals to the Parziale it was given.
void ColonnaInEsame::Prendi(const Parziale& q) {
    somma = q.somma;
    sommaPari = q.sommaPari;
    contaPari = q.contaPari;
    parita = q.parita;
    maschera = q.maschera;
}

// Number v enters the column at `posizione`.
inline void Entra(const PianoSviluppo& p, ColonnaInEsame& x, Parziale& q, int posizione, int v) {
    x.c[static_cast<size_t>(posizione)] = v;
    // The parity table must hold exactly 0 or 1 here: the value is added to the even count and
    // also shifted into the parity bits.
    const int pari = p.NumeroPari[static_cast<size_t>(v)];
    q.somma += v;
    q.sommaPari += pari ? v : 0;
    q.contaPari += pari;
    // For 3 8 10 15 21 40 the even numbers stand at positions 2, 3 and 6, which sets bits 1, 2 and
    // 5 and gives 38. This value is the index into the parity tables of the plan, hence their 64
    // entries.
    q.parita |= static_cast<unsigned>(pari) << (posizione - 1);
    q.maschera |= MascheraNumeri{1} << v;
}

// Runs at most once per column, when the first digit test asks for it; Esamina clears `cifre` so
// that the next column is measured afresh.
void CalcolaCifre(ColonnaInEsame& x) {
    x.presenze.fill(0);
    x.sommaDecine = x.sommaUnita = 0;
    for (int p = 1; p <= 6; ++p) {
        const int n = x.c[static_cast<size_t>(p)];
        const int d = n / 10, u = n % 10;
        // A number up to 9 is written with one digit, so it adds no 0 to the digit counts: 5
        // counts one 5, while 10 counts a 1 and a 0. The tens measures below do treat 5 as having
        // tens digit 0.
        if (n <= 9)
            ++x.presenze[static_cast<size_t>(n)];
        else {
            ++x.presenze[static_cast<size_t>(d)];
            ++x.presenze[static_cast<size_t>(u)];
        }
        x.sommaDecine += d;
        x.sommaUnita += u;
    }
    // One bit per digit seen, so a repeated digit sets the same bit again and popcount yields the
    // number of different ones. Tens digits of 5, 10, 12 and 22 are 0, 1, 1 and 2, which makes
    // three.
    unsigned decine = 0, unita = 0;
    for (int p = 1; p <= 6; ++p) {
        decine |= 1u << (x.c[static_cast<size_t>(p)] / 10);
        unita |= 1u << (x.c[static_cast<size_t>(p)] % 10);
    }
    x.decineDiverse = std::popcount(decine);
    x.unitaDiverse = std::popcount(unita);
    x.cifre = true;
}

// The count measures of the gaps between the numbers of a column.
void CalcolaDistanze(const PianoSviluppo& p, ColonnaInEsame& x) {
    auto& m = x.gap.conteggio;
    m.fill(0);
    const auto& c = x.c;
    int d[7] = {};
    for (int q = 2; q <= 6; ++q)
        d[q] = c[static_cast<size_t>(q)] - c[static_cast<size_t>(q - 1)];
    // A flag that was just raised blocks the next position, so pairs do not overlap. The numbers 1
    // 2 3 have two gaps of 1 but count one pair under code 8; 1 2 3 4 count two.
    int coppia = 0, ponte = 0; // the alternating flags of the previous position
    for (int q = 2; q <= 6; ++q) {
        m[7] += d[q] == 1;
        m[13] += d[q] == 2;
        coppia = d[q] == 1 && coppia == 0 ? 1 : 0;
        ponte = d[q] == 2 && ponte == 0 ? 1 : 0;
        m[8] += coppia;
        m[14] += ponte;
        // Since the numbers ascend, a difference of 2 across two positions means three consecutive
        // numbers, and below a difference of 3 across three positions means four. These windows
        // overlap, so 1 2 3 4 counts two triples and one quadruple.
        if (q >= 3) m[6] += c[static_cast<size_t>(q)] - c[static_cast<size_t>(q - 2)] == 2;
        if (q >= 4) m[5] += c[static_cast<size_t>(q)] - c[static_cast<size_t>(q - 3)] == 3;
        m[19] += p.NumeroPari[static_cast<size_t>(std::min(d[q], 90))];
    }
    m[20] = 5 - m[19];
    m[12] = 5;
    // Starts from five different gaps and takes one off for each gap that is repeated later. The
    // break keeps a gap from being taken off twice: gaps 1 1 7 2 2 lose one for the first 1 and
    // one for the first 2, leaving 3.
    for (int k = 2; k <= 5; ++k)
        for (int j = k + 1; j <= 6; ++j)
            if (d[j] == d[k]) {
                --m[12];
                break;
            }
    // Runs of exactly one to four consecutive numbers.
    int L = 1;
    for (int q = 2; q <= 6; ++q) {
        if (d[q] == 1) {
            ++L;
        } else {
            // Lengths 1 to 4 go to codes 38 to 41; a run of five or six is counted nowhere. For 1
            // 2 3 10 12 14 code 40 gets 1 and code 38 gets 3. The run still open after the loop is
            // added separately.
            if (L <= 4) ++m[37 + L];
            L = 1;
        }
    }
    if (L <= 4) ++m[37 + L];
    // Numbers in runs of two or more, and the longest run.
    int totale = 1, piuLunga = 1, corsa = 1, sospeso = 0;
    // The starting 1 stands for the first number of the first run. Each later run needs its own
    // first number added, and `sospeso` carries that debt: 1 2 then 5 6 goes 2, then 2 + 1 + 1 =
    // 4.
    for (int q = 2; q <= 6; ++q) {
        if (d[q] == 1) {
            totale += 1 + sospeso;
            sospeso = 0;
            ++corsa;
            piuLunga = std::max(piuLunga, corsa);
        } else {
            if (totale > 1) sospeso = 1;
            corsa = 1;
        }
    }
    // A column without consecutive numbers gives 1 in both measures, not 0, so cell 1 of these
    // rows is the one that rules on it.
    m[63] = totale;
    m[64] = piuLunga;
    x.distanze = true;
}

// Points and longest run of hits of a column against a filter column: a run goes on while no
// number of the filter column stands between two hits.
inline void PuntiEConsecutivi(MascheraNumeri colonna, MascheraNumeri filtro, int& punti,
                              int& piuLunga) {
    // Hits are taken from the lowest bit upwards. With filter 3 7 9 20 and a column holding 3, 9
    // and 20, the 7 between 3 and 9 restarts the run, while nothing of the filter stands between 9
    // and 20: three points, longest run 2.
    MascheraNumeri colpiti = colonna & filtro;
    punti = std::popcount(colpiti);
    piuLunga = 0;
    int corsa = 0;
    MascheraNumeri sotto = 0; // the bits up to and including the last hit
    while (colpiti) {
        const int h = std::countr_zero(colpiti);
        colpiti &= colpiti - 1;
        const MascheraNumeri primaDiH = (MascheraNumeri{1} << h) - 1;
        ++corsa;
        // The hit was already added to the run, so a filter number skipped since the last hit sets
        // the run back to 1 and not to 0. Numbers of the column that are not in the filter do not
        // break it.
        if (filtro & primaDiH & ~sotto) corsa = 1;
        piuLunga = std::max(piuLunga, corsa);
        sotto = primaDiH | (MascheraNumeri{1} << h);
    }
}

// In the filter cells 0 rejects the column and 2 lets it pass but records a recovery at the cell's
// level. Leaving early can keep recoveries already recorded in `k`, which does no harm because the
// column is rejected and Esamina clears the counters for the next one.
bool ProvaFiltri(const PianoSviluppo& p, const ColonnaInEsame& x, Conti& k) {
    std::array<int32_t, 7> puntiUguali{}, consecUguali{};
    for (const FiltroPreparato& f : p.filtri) {
        int punti, corsa = 0;
        // The longest run costs a loop, so it is worked out only when something reads it.
        // Otherwise `corsa` stays 0 and the tallies by run length are meaningless, which is why
        // they are read only under ControlloUguali.
        if (f.provaConsecutivi || p.ControlloUguali)
            PuntiEConsecutivi(x.maschera, f.numeri, punti, corsa);
        else
            punti = std::popcount(x.maschera & f.numeri);
        ++puntiUguali[static_cast<size_t>(punti)];
        ++consecUguali[static_cast<size_t>(corsa)];
        if (f.provaPunti) {
            const uint8_t s = f.punti[static_cast<size_t>(punti)];
            if (s == 0) return false;
            if (s == 2) Recupero(k, f.livelli[static_cast<size_t>(punti)]);
        }
        if (f.provaConsecutivi) {
            const uint8_t s = f.consecutivi[static_cast<size_t>(corsa)];
            if (s == 0) return false;
            // The level row has fourteen entries: 0 to 6 by points and 7 to 13 by longest run.
            if (s == 2) Recupero(k, f.livelli[static_cast<size_t>(7 + corsa)]);
        }
    }
    // These limits concern how many filter columns share the same result, so they can be judged
    // only after the loop has tallied all of them.
    return !p.ControlloUguali ||
           (PrimoUgualeFuori(puntiUguali, p.PuntiUgualiMin, p.PuntiUgualiMax) < 0 &&
            PrimoUgualeFuori(consecUguali, p.ConsecUgualiMin, p.ConsecUgualiMax) < 0);
}

// The positions of the fifteen pairs of the distance tests.
constexpr int CoppiaI[16] = {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 5};
// Index 0 is unused. Pair 7 is positions 2 and 4, so its test measures c[4] - c[2]. The order is
// the one in which ProvaRitardoAmbi numbers its pairs.
constexpr int CoppiaJ[16] = {0, 2, 3, 4, 5, 6, 3, 4, 5, 6, 4, 5, 6, 5, 6, 6};

// The sets of "Somme + Picchetto": each set's sum of numbers (x 100) or of weights must fall in
// one of its allowed ranges, else in one of its recovery ranges (the first that holds it).
NUMELIO_FREDDA bool ProvaPicchetto(const PianoSviluppo& p, const ColonnaInEsame& x, Conti& k) {
    const int insiemi = std::min<int>(p.t.NumFiltriPicchetto, 50);
    for (int f = 1; f <= insiemi; ++f) {
        const EsitoPicchetto e = ProvaInsiemePicchetto(p.t, f, x.c);
        // A negative outcome rejects, a positive one is a recovery and zero is a plain pass. The
        // two range tests below read their outcomes the same way.
        if (e.esito < 0) return false;
        if (e.esito > 0) Recupero(k, e.livello);
    }
    return true;
}

// The various delays: the six per-number figures summed over the column, each in its ranges.
NUMELIO_FREDDA bool ProvaRitardiVari(const PianoSviluppo& p, const ColonnaInEsame& x, Conti& k) {
    const TabelleCondizioni& t = p.t;
    const auto& c = x.c;
    for (int r = 0; r <= 5; ++r) {
        // Sum and limits are both raw integer amounts, converted to that form by Grezzo, so the
        // comparison involves no floating-point rounding. The two sides must stay on that same
        // scale.
        int64_t somma = 0;
        for (int i = 1; i <= 6; ++i)
            somma += p.RitardiVari[static_cast<size_t>(r)]
                                  [static_cast<size_t>(c[static_cast<size_t>(i)])];
        const auto& righe = t.IntervalliRitardiVari[static_cast<size_t>(r)];
        std::array<int64_t, 9> limiti{};
        for (int a = 1; a <= 8; ++a)
            limiti[static_cast<size_t>(a)] = righe[static_cast<size_t>(a)].Grezzo();
        const int esito = ProvaIntervalli(limiti, somma);
        if (esito < 0) return false;
        if (esito > 0) Recupero(k, t.LivelliRitardiVari[static_cast<size_t>(r)]);
    }
    return true;
}

// The pair delays: the total of the fifteen and each pair, each in its ranges.
NUMELIO_FREDDA bool ProvaRitardoAmbi(const PianoSviluppo& p, const ColonnaInEsame& x, Conti& k) {
    const TabelleCondizioni& t = p.t;
    const auto& c = x.c;
    // Slot 0 gathers the total and slots 1 to 15 hold the single pairs, matching the rows of the
    // range table. Each row is judged by itself, so one column can record several recoveries here.
    int ritardi[16] = {};
    int n = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) {
            ritardi[++n] = p.RitardoAmbi[static_cast<size_t>(c[static_cast<size_t>(a)])]
                                        [static_cast<size_t>(c[static_cast<size_t>(b)])];
            ritardi[0] += ritardi[n];
        }
    for (int r = 0; r <= 15; ++r) {
        const int esito = ProvaIntervalli(t.IntervalliAmbo[static_cast<size_t>(r)], ritardi[r]);
        if (esito < 0) return false;
        if (esito > 0) Recupero(k, t.LivelliRitardoAmbo[static_cast<size_t>(r)]);
    }
    return true;
}

// The numbers of the column among the last winning columns' (or next to one of them).
NUMELIO_FREDDA int UltimeUscite(const PianoSviluppo& p, const ColonnaInEsame& x, bool vicine) {
    const auto& uscite = p.t.NumeriUltimeUscite;
    int v = 0;
    for (int i = 1; i <= 6; ++i) {
        const size_t n = static_cast<size_t>(x.c[static_cast<size_t>(i)]);
        // With `vicine` the number's own appearance does not count, only that of the number just
        // below or above it, and having both still adds one. The table therefore needs an entry at
        // 0 and one past the highest number.
        v += vicine ? (uscite[n - 1] > 0 || uscite[n + 1] > 0) : uscite[n] > 0;
    }
    return v;
}

// The windows of `lunghezza` numbers (2, 3 or 4) that stand next to each other in the forecast.
NUMELIO_FREDDA int RanghiPronostico(const PianoSviluppo& p, const ColonnaInEsame& x,
                                    int lunghezza) {
    const auto& c = x.c;
    // A number outside the forecast (rank 0) is next to nothing.
    int vicine[7] = {};
    for (int i = 2; i <= 6; ++i) {
        const int32_t prima = p.rango[static_cast<size_t>(c[static_cast<size_t>(i - 1)])];
        vicine[i] = prima >= 1 && p.rango[static_cast<size_t>(c[static_cast<size_t>(i)])] - prima == 1;
    }
    int v = 0;
    for (int i = lunghezza; i <= 6; ++i) {
        bool tutte = true;
        // A window of `lunghezza` numbers ending at i needs lunghezza - 1 adjacent links, and
        // windows may overlap. Four numbers of ranks 1 2 3 4 give three windows of length 2, two
        // of length 3 and one of length 4.
        for (int j = i - lunghezza + 2; j <= i; ++j)
            tutte = tutte && vicine[j];
        v += tutte;
    }
    return v;
}

// Records the outcome of a prepared test whose measure took value v.
inline bool Registra(const PianoSviluppo& p, Conti& k, const ProvaPreparata& q, int v) {
    // The cast turns a negative value into a very large one, so a single comparison covers both
    // ends of the row. A value outside it is treated as cell 0 with level 0, and the tables are
    // not read.
    const bool dentro = static_cast<unsigned>(v) < q.celle;
    const size_t i = q.inizio + static_cast<unsigned>(v);
    return Registra(p, k, q.registra, v, dentro ? p.Stati[i] : 0, dentro ? p.LivelliProve[i] : 0);
}

// Every test of the run lists, in their order; false rejects the column.
bool Prove(const PianoSviluppo& p, ColonnaInEsame& x, Conti& k) {
    using M = MisuraProva;
    // Cases that end in `break` leave a value to be looked up and recorded after the switch. Cases
    // that end in `continue` have already judged the column themselves, and going on to Registra
    // would record a second outcome for them.
    const auto& c = x.c;
    for (const ProvaPreparata& q : p.prove) {
        if (q.mascherata && x.maschereProvate) continue;
        int v = 0;
        switch (q.misura) {
        case M::NumeriFissi:
            // The expected count comes from the input while the mask is built from numbers marked
            // 2, so the two must agree for a column holding all the fixed numbers to pass.
            if (std::popcount(x.maschera & p.fissi) != p.NumeriFissi) return false;
            continue;
        case M::Filtri:
            if (!x.filtriProvati && !ProvaFiltri(p, x, k)) return false;
            continue;
        case M::Schema:
            v = p.AccordoSchema[q.parametro][x.parita];
            break;
        case M::Somma:
            v = x.somma;
            break;
        case M::SommaPari:
            v = x.sommaPari;
            break;
        case M::SommaDispari:
            v = x.somma - x.sommaPari;
            break;
        case M::SommaRitardi:
            for (int i = 1; i <= 6; ++i)
                v += p.RitardoAttuale[static_cast<size_t>(c[static_cast<size_t>(i)])];
            break;
        case M::DistanzaEstrema:
            v = c[6] - c[1];
            break;
        case M::DistanzaMinima:
        case M::DistanzaMassima: {
            int minima = 1000, massima = 0;
            for (int i = 2; i <= 6; ++i) {
                const int d = c[static_cast<size_t>(i)] - c[static_cast<size_t>(i - 1)];
                minima = std::min(minima, d);
                massima = std::max(massima, d);
            }
            v = q.misura == M::DistanzaMinima ? minima : massima;
            break;
        }
        case M::DistanzaMedia:
            // The mean of five gaps is the span divided by 5. Adding 2 before the division rounds
            // it: a span of 12 gives 14 / 5 = 2 and a span of 13 gives 15 / 5 = 3.
            v = (c[6] - c[1] + 2) / 5; // the nearest integer of a fifth (never a half)
            break;
        case M::Casella:
            v = c[q.parametro];
            break;
        case M::Baricentro:
            v = x.somma / 6;
            break;
        case M::BaricentroPari:
            // With no even number in the column the mean is taken as 0, so cell 0 of the row
            // decides; the odd case does the same.
            v = x.contaPari > 0 ? x.sommaPari / x.contaPari : 0;
            break;
        case M::BaricentroDispari: {
            const int dispari = 6 - x.contaPari;
            v = dispari > 0 ? (x.somma - x.sommaPari) / dispari : 0;
            break;
        }
        case M::SommaDecine:
        case M::SommaUnita:
        case M::SommaDecineUnita:
            if (!x.cifre) CalcolaCifre(x);
            v = q.misura == M::SommaDecine  ? x.sommaDecine
                : q.misura == M::SommaUnita ? x.sommaUnita
                                            : x.sommaDecine + x.sommaUnita;
            break;
        case M::NumeroCifre:
            if (!x.cifre) CalcolaCifre(x);
            for (int d = 0; d <= 9; ++d)
                v += x.presenze[static_cast<size_t>(d)] >= 1 ? 1 : 0;
            break;
        case M::PresenzaCifra:
            if (!x.cifre) CalcolaCifre(x);
            v = x.presenze[q.parametro];
            break;
        case M::DiffMinima:
        case M::DiffMassima: {
            // Compares the sums of the outer, middle and inner pairs. For 1 5 10 20 30 40 they are
            // 41, 35 and 30, the differences are 6, 11 and 5, and the smallest and largest are 5
            // and 11.
            const int s1 = c[1] + c[6], s2 = c[2] + c[5], s3 = c[3] + c[4];
            const int a = std::abs(s1 - s2), b = std::abs(s1 - s3), d = std::abs(s2 - s3);
            v = q.misura == M::DiffMinima ? std::min({a, b, d}) : std::max({a, b, d});
            break;
        }
        case M::DistTraNumeri:
            v = c[static_cast<size_t>(CoppiaJ[q.parametro])] -
                c[static_cast<size_t>(CoppiaI[q.parametro])];
            break;
        case M::Parita:
            v = p.MisuraParita[q.parametro][x.parita];
            break;
        case M::Distanze:
            if (!x.distanze) CalcolaDistanze(p, x);
            v = x.gap.conteggio[q.parametro];
            break;
        case M::DecineDiverse:
        case M::UnitaDiverse:
            if (!x.cifre) CalcolaCifre(x);
            v = q.misura == M::DecineDiverse ? x.decineDiverse : x.unitaDiverse;
            break;
        case M::UltimeUscite:
        case M::UltimeUsciteVicine:
            v = UltimeUscite(p, x, q.misura == M::UltimeUsciteVicine);
            break;
        case M::RanghiPronostico:
            v = RanghiPronostico(p, x, q.parametro);
            break;
        case M::Resto:
            // The divisor starts at 2 (see MisuraDi), so it cannot be zero.
            v = x.somma % q.parametro;
            break;
        case M::CifraPosizione: {
            // Two parameters per position: even ones take the tens digit, odd ones the units.
            // Parameter 5 is the units digit of position 3.
            const int n = c[static_cast<size_t>(q.parametro / 2 + 1)];
            v = q.parametro % 2 == 0 ? n / 10 : n % 10;
            break;
        }
        case M::DecUniDiff:
            if (!x.cifre) CalcolaCifre(x);
            v = x.decineDiverse + x.unitaDiverse;
            break;
        case M::Ambata:
            // A sum beyond the table is not allowed.
            for (int i = 1; i <= 6; ++i)
                v += p.RitardoAmbata[static_cast<size_t>(c[static_cast<size_t>(i)])];
            break;
        case M::RitardiVari:
            if (!ProvaRitardiVari(p, x, k)) return false;
            continue;
        case M::RitardoAmbi:
            if (!ProvaRitardoAmbi(p, x, k)) return false;
            continue;
        case M::Picchetto:
            if (!ProvaPicchetto(p, x, k)) return false;
            continue;
        }
        if (!Registra(p, k, q, v)) return false;
    }
    return true;
}

// Judges what only the complete set of tests can tell: recoveries by level and by group of levels,
// errors in the links and points. It must run after Prove has gone through the whole list, since a
// partial count could pass or fail wrongly.
bool Verdetto(const PianoSviluppo& p, const Conti& k) {
    const TabelleCondizioni& t = p.t;
    // A level without an active limit is skipped. Any limit broken here rejects the column.
    for (int L = 1; L <= p.livelli.LivelloPiuAlto; ++L)
        if (p.livelli.PerLivello[static_cast<size_t>(L)] >= 1 &&
            LivelloFuori(t, L, k.recuperi[static_cast<size_t>(L)]))
            return false;
    for (int g = 1; g <= p.livelli.SommaPiuAlta; ++g)
        if (SommaLivelliFuori(t, g, TotaleSommaLivelli(t, g, k.recuperi))) return false;
    if (p.link.NumLink >= 1) {
        const EsitoLink e = ProvaLink(t, p.link, k.errori);
        if (e.eccessoFuori || e.sbagliatiFuori) return false;
    }
    return p.link.NumPunti < 1 || !QuadriPuntiFuori(t, QuadriPuntiSbagliati(t, p.link, k.punti));
}

// The AND/OR boards: every AND board must pass, and the number of OR boards that pass must be
// one the player allowed. Built apart for the tests' probe, so that the run asks nothing of it.
template <bool Sonda> bool ProvaQuadriCon(const PianoSviluppo& p, ColonnaInEsame& x) {
    const std::atomic<bool>& stop = *p.Stop;
    return numelio::ProvaQuadriCon(p.quadri, p.NumQuadriOr, p.QuadriOrAmmessi, x.maschera, [&] {
        // The stop request, before every board as at the run's other stop points. The flag
        // orders no other data, so a relaxed load is enough.
        if (stop.load(std::memory_order_relaxed)) {
            // A stop and a failed board both come back as false. This flag is how EsaminaBlocco
            // tells an interrupted column from a rejected one.
            x.fermato = true;
            return false;
        }
        if constexpr (Sonda) p.SondaQuadri();
        return true;
    });
}

inline bool ProvaQuadri(const PianoSviluppo& p, ColonnaInEsame& x) {
    return p.SondaQuadri ? ProvaQuadriCon<true>(p, x) : ProvaQuadriCon<false>(p, x);
}

// `prove`, when given, learns whether the column got through the tests of the conditions.
inline bool Esamina(const PianoSviluppo& p, ColonnaInEsame& x, Conti& k, bool* prove = nullptr) {
    // EsaminaBlocco reuses the same object for all its columns, so without these resets a column
    // would be judged on the digits and gaps of the one before it. The two mask flags are left
    // alone because they hold for the whole set of first five numbers.
    x.cifre = false;
    x.distanze = false;
    k.Azzera();
    if (!Prove(p, x, k)) return false;
    // Set only on success, so the caller must start it at false. It lets a column refused by
    // Verdetto or by the boards be told from one refused by a test.
    if (prove) *prove = true;
    if (p.verdetto && !Verdetto(p, k)) return false;
    return p.quadri.empty() || ProvaQuadri(p, x);
}

// The parity count measures of a column, from its parity bits: those of the pattern alone
// come from the measures library; the sequences depend on the run's own tables.
void MisurePerParita(unsigned bits, const TabelleCondizioni& t,
                     std::array<std::array<uint8_t, 64>, 38>& m) {
    // Fills one entry, the one of `bits`, in the row of each parity code. The remaining codes up
    // to 37 are not touched here; those based on gaps are computed per column by CalcolaDistanze.
    int P[7];
    for (int q = 1; q <= 6; ++q)
        P[q] = (bits >> (q - 1)) & 1;
    auto metti = [&](int codice, int v) {
        m[static_cast<size_t>(codice)][bits] = static_cast<uint8_t>(v);
    };
    const MisureParita& x = MisureDelloSchema(bits);
    metti(1, x.ContaPari);
    metti(2, x.PariConsecutivi);
    metti(3, 6 - x.ContaPari);
    metti(4, x.DispariConsecutivi);
    metti(9, x.SimmetriaTotale);
    metti(10, x.SimmetriaDiretta);
    metti(11, x.SimmetriaInversa);
    metti(15, x.Interruzioni);
    metti(16, x.InterruzioniPari);
    metti(17, x.InterruzioniDispari);
    metti(18, x.InterruzioniConsecutive);
    metti(34, x.VorticeDiretto);
    metti(35, x.BracciDiretto);
    metti(36, x.VorticeInverso);
    metti(37, x.BracciInverso);
    metti(21, x.GruppiPari);
    metti(22, x.GruppiDispari);
    // Slides each sequence along the six parities and counts the places where it fits; a cell of 2
    // fits either parity. The sequence 1 0 over parities 1 0 1 0 0 1 fits at positions 1 and 3, so
    // it counts 2. A length outside 1 to 6 counts 0.
    for (int s = 1; s <= 11; ++s) {
        const int L = t.SchemiSequele[static_cast<size_t>(s)][0];
        int conta = 0;
        if (L >= 1 && L <= 6)
            for (int inizio = 1; inizio <= 7 - L; ++inizio) {
                bool ok = true;
                for (int q = 1; q <= L && ok; ++q) {
                    const int cella =
                        t.SchemiSequele[static_cast<size_t>(s)][static_cast<size_t>(q)];
                    ok = cella == 2 || cella == P[inizio + q - 1];
                }
                conta += ok ? 1 : 0;
            }
        metti(22 + s, conta);
    }
}

template <size_t N> bool TuttiUno(const std::array<uint8_t, N>& riga) {
    return std::all_of(riga.begin(), riga.end(), [](uint8_t v) { return v == 1; });
}

// The measure of a slot of a kind, and its parameter.
std::pair<MisuraProva, int> MisuraDi(const DescrizioneTipo& d, int slot) {
    using M = MisuraProva;
    // Offset of the slot within its kind. Kinds with several measures use it to index a small
    // array, so the order of those arrays must follow the order of the slots.
    const int i = slot - d.primoSlot;
    switch (d.tipo) {
    case Tipo::Filtri:
        return {M::Filtri, 0};
    case Tipo::Pari:
    case Tipo::Dispari:
    case Tipo::Simmetrie:
    case Tipo::Interruzioni:
    case Tipo::Gruppi:
    case Tipo::Sequele:
    case Tipo::VorticeDiretto:
    case Tipo::VorticeInverso:
        // The slot itself is the parameter, because MisuraParita is indexed by count code. The gap
        // measures below rely on the same correspondence.
        return {M::Parita, slot};
    case Tipo::Consecutivi:
    case Tipo::Gemelli:
    case Tipo::Ponte:
    case Tipo::DistanzePariDispari:
    case Tipo::Sequenze:
    case Tipo::ConsecutiviTotMax:
        return {M::Distanze, slot};
    case Tipo::DecineDifferenti:
        return {M::DecineDiverse, 0};
    case Tipo::ConfrontoVincenti:
        return {i == 0 ? M::UltimeUscite : M::UltimeUsciteVicine, 0};
    case Tipo::ConsecutiviPronostico:
        // The first slot of the kind asks for windows of four numbers, the next for three and then
        // two.
        return {M::RanghiPronostico, 4 - i};
    case Tipo::SchemiPariDispari:
        return {M::Schema, i + 1};
    case Tipo::UnitaDifferenti:
        return {M::UnitaDiverse, 0};
    case Tipo::RitardiVari:
        return {M::RitardiVari, 0};
    case Tipo::DecUniDiff:
        return {M::DecUniDiff, 0};
    case Tipo::CifraPosizione:
        return {M::CifraPosizione, i};
    case Tipo::Resti:
        return {M::Resto, i + 2};
    case Tipo::DiffSomme:
        return {i == 0 ? M::DiffMinima : M::DiffMassima, 0};
    case Tipo::NumeroCifre:
        return {M::NumeroCifre, 0};
    case Tipo::Somma: {
        constexpr M somme[] = {M::Somma, M::SommaPari, M::SommaDispari, M::SommaRitardi};
        return {somme[i], 0};
    }
    case Tipo::Distanza: {
        constexpr M distanze[] = {M::DistanzaEstrema, M::DistanzaMinima, M::DistanzaMassima,
                                  M::DistanzaMedia};
        return {distanze[i], 0};
    }
    case Tipo::Casella:
        return {M::Casella, i + 1};
    case Tipo::Baricentro: {
        constexpr M baricentri[] = {M::Baricentro, M::BaricentroPari, M::BaricentroDispari};
        return {baricentri[i], 0};
    }
    case Tipo::DecineUnita: {
        constexpr M somme[] = {M::SommaDecine, M::SommaUnita, M::SommaDecineUnita};
        return {somme[i], 0};
    }
    case Tipo::PresenzaCifra:
        return {M::PresenzaCifra, i};
    case Tipo::Ambata:
        return {M::Ambata, 0};
    case Tipo::RitardoAmbi:
        return {M::RitardoAmbi, 0};
    case Tipo::Picchetto:
        return {M::Picchetto, 0};
    case Tipo::DistTraNumeri:
        return {M::DistTraNumeri, i + 1};
    }
    return {M::NumeriFissi, 0};
}

// One test for every code of the run lists, through the kind the code stands for, with a copy
// of its cells and levels; the parity patterns in force become one test each.
void PreparaProve(PianoSviluppo& p) {
    auto aggiungi = [&p](const DescrizioneTipo& d, int slot) {
        ProvaPreparata q;
        const auto [misura, parametro] = MisuraDi(d, slot);
        q.misura = misura;
        q.parametro = static_cast<uint8_t>(parametro);
        q.registra = p.registra[static_cast<size_t>(slot)];
        // An offset is kept and not a pointer, because the shared vectors go on growing while
        // later tests are added and may move in memory.
        q.inizio = static_cast<uint32_t>(p.Stati.size());
        // State and level are always pushed together, so one index serves both vectors when
        // Registra looks a value up.
        auto cella = [&](int v, int32_t stato) {
            p.Stati.push_back(static_cast<uint8_t>(stato));
            p.LivelliProve.push_back(d.livello ? d.livello(p.t, slot, v) : 0);
        };
        if (d.regola == Regola::SommaAmbata) {
            for (size_t v = 0; v < p.t.ValoriAmbata.size(); ++v)
                cella(static_cast<int>(v), p.t.ValoriAmbata[v]);
        } else if (d.valori) {
            const std::span<const uint8_t> riga = ValoriDelloSlot(p.t, d, slot);
            for (size_t v = 0; v < riga.size(); ++v)
                cella(static_cast<int>(v), riga[v]);
        }
        // A kind with neither rule nor value row ends up with zero cells. That suits tests which
        // judge the column by themselves; a measure sent through Registra would find each of its
        // values outside the row.
        q.celle = static_cast<uint16_t>(p.Stati.size() - q.inizio);
        p.prove.push_back(q);
    };
    auto elenca = [&](ListaTest lista, const auto& codici, int32_t n) {
        for (int i = 1; i <= n; ++i) {
            const int codice = codici[static_cast<size_t>(i)];
            if (lista == ListaTest::Valori && codice == CodiceNumeriFissi) {
                // The fixed numbers need no slot, cells or levels: the test compares a popcount
                // with a figure in the plan.
                p.prove.push_back({});
                continue;
            }
            const DescrizioneTipo* d = TipoDelCodice(lista, codice);
            if (d == nullptr) continue;
            // Normally a code maps to the slot at the same offset within its kind. A kind with a
            // single code stands for several patterns instead, and is expanded to one test for
            // each pattern in force; their numbers start at 1, hence the subtraction.
            if (!d->unCodice) {
                aggiungi(*d, d->primoSlot + (codice - d->primoCodice));
                continue;
            }
            for (int k = 1; k <= p.liste.NumSchemiInVigore; ++k)
                aggiungi(*d, d->primoSlot + p.liste.SchemiInVigore[static_cast<size_t>(k)] - 1);
        }
    };
    elenca(ListaTest::Valori, p.liste.ListaFamiglie, p.liste.NumFamiglie);
    elenca(ListaTest::Conteggio, p.liste.ListaCodici, p.liste.NumCodici);
}

} // namespace

// The order of the steps matters. The conditions are copied before the lists are drawn from them,
// `registra` is filled before PreparaProve copies its entries, and the pruning and mask flags come
// after the tests because they scan the finished list.
std::unique_ptr<PianoSviluppo> PreparaPiano(const IngressoSviluppo& in) {
    auto piano = std::make_unique<PianoSviluppo>();
    PianoSviluppo& p = *piano;
    // Gives `Stop` a valid target from the start, so the board test can read it without checking
    // for null. Being static, the flag outlives every plan that points to it.
    static const std::atomic<bool> MaiFermo{false};
    p.Stop = &MaiFermo;
    p.SondaQuadri = in.SondaQuadri;
    p.t = in.Condizioni;
    // Every number must have its own bit in a mask, which is why the highest one accepted is 63.
    const int massimo = std::clamp(in.NumeroMassimo, 0, 63);
    for (int k = 1; k <= massimo; ++k)
        if (in.NumeriPronostico[static_cast<size_t>(k)] >= 1) {
            // Numbers are collected in ascending order, and the nested loops of EsaminaBlocco take
            // them by rising index. That is what guarantees ascending columns.
            p.NumeriOrdinati[static_cast<size_t>(++p.n)] = k;
            if (in.NumeriPronostico[static_cast<size_t>(k)] == 2) p.fissi |= MascheraNumeri{1} << k;
        }
    p.ColonneDaEsaminare = p.n >= 6 ? Binomiale(p.n, 6) : 0;
    p.NumeriFissi = in.NumeriFissi;
    p.NumeroPari = in.NumeroPari;
    p.RitardoAttuale = in.RitardoAttuale;
    p.RitardoAmbata = in.RitardoAmbata;
    p.RitardoAmbi = in.RitardoAmbi;
    for (int r = 0; r <= 5; ++r)
        for (int x = 0; x <= 90; ++x) {
            // A figure that cannot be converted counts as 0 in the sums of ProvaRitardiVari.
            const auto v = Currency::DaDouble(
                in.MisureRitardiVari[static_cast<size_t>(r)][static_cast<size_t>(x)]);
            p.RitardiVari[static_cast<size_t>(r)][static_cast<size_t>(x)] = v ? v->Grezzo() : 0;
        }
    // Ranks start at 1, so the 0 left for numbers outside the forecast cannot be mistaken for a
    // rank.
    for (int i = 1; i <= p.n; ++i)
        p.rango[static_cast<size_t>(p.NumeriOrdinati[static_cast<size_t>(i)])] = i;

    ColonneFiltroInGioco filtri;
    filtri.NumColonneFiltro = in.NumColonneFiltro;
    filtri.NumeriFiltro = &in.NumeriFiltro;
    filtri.PuntiFiltro = &in.PuntiFiltro;
    filtri.ConsecutiviFiltro = &in.ConsecutiviFiltro;
    filtri.LivelliFiltro = &in.LivelliFiltro;
    p.link = ContaLivelliLink(p.t);
    p.liste = PreparaCondizioni(p.t, in.NumeroMassimo, in.NumeriFissi, filtri);
    p.livelli = ElencaValoriAttivi(p.t, in.NumeroMassimo, filtri, p.liste);

    auto riga = [](const auto& tabella, int f, size_t colonne) {
        return RigaFiltro(&tabella, f, colonne);
    };
    for (int f = 1; f <= p.liste.NumFiltriAttivi; ++f) {
        FiltroPreparato fp;
        if (const uint8_t* numeri = riga(in.NumeriFiltro, f, 91))
            for (int x = 1; x <= massimo; ++x)
                if (numeri[x] == 1) fp.numeri |= MascheraNumeri{1} << x;
        const uint8_t* punti = riga(in.PuntiFiltro, f, 7);
        const uint8_t* consecutivi = riga(in.ConsecutiviFiltro, f, 7);
        const int32_t* livelli = riga(in.LivelliFiltro, f, 14);
        for (int v = 0; v <= 6; ++v) {
            // Without a row the cells stay 0, the rejecting state, if the points test of this
            // filter is in use.
            fp.punti[static_cast<size_t>(v)] = punti ? punti[v] : 0;
            fp.consecutivi[static_cast<size_t>(v)] = consecutivi ? consecutivi[v] : 0;
        }
        if (livelli)
            for (int v = 0; v <= 13; ++v)
                fp.livelli[static_cast<size_t>(v)] = livelli[v];
        // A row of nothing but "allowed" can neither reject nor count a recovery.
        fp.provaPunti =
            p.liste.PuntiFiltroUsati[static_cast<size_t>(f)] == 1 && !TuttiUno(fp.punti);
        fp.provaConsecutivi = p.liste.ConsecutiviFiltroUsati[static_cast<size_t>(f)] == 1 &&
                              !TuttiUno(fp.consecutivi);
        // Gathers the rejected points as bits: refusing 0 and 1 points gives 3. It is filled only
        // when the points are really tested, so a filter out of use cannot cause pruning or
        // exclude a sixth number.
        if (fp.provaPunti)
            for (int v = 0; v <= 6; ++v)
                if (fp.punti[static_cast<size_t>(v)] == 0)
                    fp.puntiRifiutati |= static_cast<uint8_t>(1u << v);
        p.potaFiltri = p.potaFiltri || fp.puntiRifiutati != 0;
        p.filtri.push_back(fp);
    }
    p.PuntiUgualiMin = in.PuntiUgualiMin;
    p.PuntiUgualiMax = in.PuntiUgualiMax;
    p.ConsecUgualiMin = in.ConsecUgualiMin;
    p.ConsecUgualiMax = in.ConsecUgualiMax;
    p.ControlloUguali = LimitiUgualiInVigore(in.PuntiUgualiMax, in.ConsecUgualiMax);

    for (unsigned bits = 0; bits < 64; ++bits) {
        MisurePerParita(bits, p.t, p.MisuraParita);
        for (int s = 1; s <= 11; ++s) {
            // Counts the positions where the pattern and the column have the same parity. A cell
            // that is neither 0 nor 1 matches no column, so it adds nothing.
            int m = 0;
            for (int q = 1; q <= 6; ++q)
                m += p.t.SchemiPariDispari[static_cast<size_t>(s)][static_cast<size_t>(q)] ==
                     ((bits >> (q - 1)) & 1);
            p.AccordoSchema[static_cast<size_t>(s)][bits] = static_cast<uint8_t>(m);
        }
    }

    for (int s = 0; s <= 200; ++s) {
        ComeRegistrare& r = p.registra[static_cast<size_t>(s)];
        r.slot = static_cast<int16_t>(s);
        // LinkCondiz holds the (highest) number of the link that holds the slot.
        r.link = p.t.LinkCondiz[static_cast<size_t>(s)] != 0;
        r.punti = p.t.PuntiCondiz[static_cast<size_t>(s)] != 0;
    }
    PreparaProve(p);
    bool livelliLimitati = false;
    for (int L = 1; L <= p.livelli.LivelloPiuAlto; ++L)
        livelliLimitati = livelliLimitati || p.livelli.PerLivello[static_cast<size_t>(L)] >= 1;
    // These four reasons mirror the checks in Verdetto. A limit added there must be added here
    // too, or Esamina would skip it whenever no other limit is active.
    p.verdetto = livelliLimitati || p.livelli.SommaPiuAlta >= 1 || p.link.NumLink >= 1 ||
                 p.link.NumPunti >= 1;

    // SommaOrdinati[i] is the sum of the i lowest forecast numbers. The difference of two entries
    // gives the sum of any stretch in one step, which TutteRifiutate uses for its bounds.
    for (int i = 1; i <= p.n; ++i) {
        p.SommaOrdinati[static_cast<size_t>(i)] =
            p.SommaOrdinati[static_cast<size_t>(i - 1)] + p.NumeriOrdinati[static_cast<size_t>(i)];
        p.pronostico |= MascheraNumeri{1} << p.NumeriOrdinati[static_cast<size_t>(i)];
    }
    for (const ProvaPreparata& q : p.prove) {
        if (q.misura == MisuraProva::NumeriFissi) p.potaFissi = true;
        // A sum that belongs to a link is weighed with the link's other errors in Verdetto, so a
        // value that is not allowed does not settle the column and must not prune a branch.
        if (q.misura == MisuraProva::Somma && !q.registra.link) p.potaSomma = true;
    }
    // True when the points alone decide the filters: no run tests, no limits on equal results and
    // no cell of 2, whose recovery would have to be counted. Only then can a mask over the sixth
    // number replace ProvaFiltri.
    p.filtriSoloPunti = !p.ControlloUguali;
    for (const FiltroPreparato& f : p.filtri)
        p.filtriSoloPunti =
            p.filtriSoloPunti && !f.provaConsecutivi &&
            std::none_of(f.punti.begin(), f.punti.end(), [](uint8_t v) { return v == 2; });
    // Entry v + 1 holds how many sums from 0 to v are allowed, so the allowed sums from a to b
    // number entry b + 1 minus entry a.
    for (int v = 0; v <= 280; ++v)
        p.SommeAmmesse[static_cast<size_t>(v + 1)] =
            p.SommeAmmesse[static_cast<size_t>(v)] +
            (p.t.ValoriSomma[1][static_cast<size_t>(v)] != 0 ? 1 : 0);

    QuadriPreparati preparati = PreparaQuadri(in, in.NumeroMassimo);
    p.quadri = std::move(preparati.quadri);
    p.NumQuadriOr = preparati.NumQuadriOr;
    p.QuadriOrAmmessi = preparati.QuadriOrAmmessi;
    // The weight counts the filter columns of all twenty boards.
    int64_t quadri = 0;
    for (int k = 1; k <= 20; ++k)
        quadri += std::max(in.ColonneQuadro[static_cast<size_t>(k)], 0);
    p.PesoColonna = static_cast<int32_t>(
        ArrotondaPari(static_cast<double>(p.liste.NumFiltriAttivi + quadri) / 10));
    if (in.OpzioniSviluppo >= 1) p.PesoColonna += 5;
    if (in.ModoOrtogonale >= 1) p.PesoColonna += 500;
    // Last: it looks at everything above.
    {
        // A mask can say only yes or no. A cell above 1 asks for something to be recorded, so a
        // row that holds one has to stay with the ordinary test.
        auto soloZeriEUni = [](const auto& riga, int da, int a) {
            for (int v = da; v <= a; ++v)
                if (riga[static_cast<size_t>(v)] > 1) return false;
            return true;
        };
        auto semplice = [&](int slot) {
            return !p.registra[static_cast<size_t>(slot)].link &&
                   !p.registra[static_cast<size_t>(slot)].punti;
        };
        // The total sum and the even and odd counts are what the masks settle.
        auto contaPari = [](const ProvaPreparata& q, int slot) {
            return q.misura == MisuraProva::Parita && q.registra.slot == slot;
        };
        // Becomes true as soon as something needs a look at the complete column. The last branch
        // below catches any measure not named, so a new kind of test rules out the shortcut by
        // itself.
        bool somma = false, pari = false, dispari = false, altro = p.verdetto || !p.quadri.empty();
        for (const ProvaPreparata& q : p.prove) {
            if (q.misura == MisuraProva::Somma)
                somma = true;
            else if (contaPari(q, 1))
                pari = true;
            else if (contaPari(q, 3))
                dispari = true;
            else if (q.misura != MisuraProva::Filtri || !p.filtriSoloPunti)
                altro = true;
        }
        p.mascheraSomma = somma && semplice(111) && soloZeriEUni(p.t.ValoriSomma[1], 0, 280);
        p.mascheraPari = pari && semplice(1) && soloZeriEUni(p.t.ValoriConteggio[1], 0, 6);
        p.mascheraDispari = dispari && semplice(3) && soloZeriEUni(p.t.ValoriConteggio[3], 0, 6);
        // One bit per allowed sum, 64 to a word: a sum of 130 is bit 2 of word 2. Sums above 280
        // have no bit set and are therefore refused.
        for (int v = 0; v <= 280; ++v)
            if (p.t.ValoriSomma[1][static_cast<size_t>(v)] != 0)
                p.SommeConsentite[static_cast<size_t>(v / 64)] |= uint64_t{1} << (v % 64);
        for (int x = 1; x <= 63; ++x)
            if (x <= 90 && p.NumeroPari[static_cast<size_t>(x)] == 1)
                p.pari |= MascheraNumeri{1} << x;
        altro = altro || (somma && !p.mascheraSomma) || (pari && !p.mascheraPari) ||
                (dispari && !p.mascheraDispari);
        // When this is true EsaminaBlocco writes columns without calling Esamina at all, so it
        // must stay false whenever even one test is not fully covered by the masks.
        p.soloMaschere = !altro;
        // The masked tests stay in the list, since EsaminaColonna still needs them; Prove skips
        // them only when the block has already applied the masks.
        for (ProvaPreparata& q : p.prove)
            q.mascherata = (q.misura == MisuraProva::Somma && p.mascheraSomma) ||
                           (contaPari(q, 1) && p.mascheraPari) ||
                           (contaPari(q, 3) && p.mascheraDispari);
    }
    return piano;
}

// Whether every column that starts with the k numbers at hand (the last of them at index i of
// the forecast) is rejected whatever its other 6 - k numbers.
inline bool TutteRifiutate(const PianoSviluppo& p, int k, int i, int c, int somma,
                           MascheraNumeri maschera) {
    // At least this many forecast numbers must remain after index i, or the sums below would read
    // past the n-th entry. The loop limits of EsaminaBlocco ensure it.
    const int resto = 6 - k;
    // Shifting 2 and not 1 keeps the bit of c itself in the mask: c = 3 gives 15, which is bits 0
    // to 3.
    if (p.potaFissi) {
        // A fixed number below the last one taken is missing for good.
        const MascheraNumeri finoA = (MascheraNumeri{2} << c) - 1;
        if ((p.fissi & finoA & ~maschera) != 0) return true;
    }
    if (p.potaSomma) {
        // The smallest completion takes the next numbers, the largest takes the last ones. With
        // forecast 1 to 10 and 1 2 3 taken, the sum can run from 6 + 4 + 5 + 6 = 21 to 6 + 8 + 9 +
        // 10 = 33; the branch goes if no sum in that interval is allowed.
        const int minima = somma + p.SommaOrdinati[static_cast<size_t>(i + resto)] -
                           p.SommaOrdinati[static_cast<size_t>(i)];
        const int massima = somma + p.SommaOrdinati[static_cast<size_t>(p.n)] -
                            p.SommaOrdinati[static_cast<size_t>(p.n - resto)];
        // The upper end is moved by one because entry v + 1 of the counts includes v. Clamping
        // keeps both indexes within the table when the sums run past 280.
        const int da = std::clamp(minima, 0, 281), a = std::clamp(massima + 1, 0, 281);
        if (p.SommeAmmesse[static_cast<size_t>(a)] - p.SommeAmmesse[static_cast<size_t>(da)] == 0 &&
            minima <= 280)
            return true;
    }
    if (p.potaFiltri) {
        const MascheraNumeri dopo = p.pronostico & ~((MascheraNumeri{2} << c) - 1);
        for (const FiltroPreparato& f : p.filtri) {
            if (f.puntiRifiutati == 0) continue;
            const int ora = std::popcount(maschera & f.numeri);
            const int ancora = std::min(resto, std::popcount(dopo & f.numeri));
            // Sets the bits from `ora` to `ora + ancora`, the points still within reach: 1 now and
            // up to 2 more gives 15 without bit 0, so bits 1, 2 and 3. The set may include totals
            // that cannot occur, which only makes pruning rarer; a branch is dropped only if all
            // of them are refused.
            const unsigned possibili = ((2u << (ora + ancora)) - 1) & ~((1u << ora) - 1);
            if ((possibili & ~static_cast<unsigned>(f.puntiRifiutati)) == 0) return true;
        }
    }
    return false;
}

// The hot loop, built a second time for processors with a popcount instruction, which the
// filter columns use for every column.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define NUMELIO_CLONI __attribute__((target_clones("popcnt", "default"), flatten))
#else
#define NUMELIO_CLONI
#endif

NUMELIO_CLONI void EsaminaBlocco(const PianoSviluppo& p, BloccoColonne& b) {
    const int n = p.n;
    ColonnaInEsame x;
    Conti k;
    k.usati = true;
    b.esaminate = 0;
    b.numAccettate = 0;
    b.interrotto = false;
    // The columns of the block are the ways to choose the last four numbers after i2. The count is
    // zero when fewer than four remain, and the block then ends with its counters at zero.
    const int64_t colonne = Binomiale(n - b.i2, 4);
    if (colonne <= 0) return;
    // Sized for the case where every column is accepted, so the writes below need no bounds check.
    // A buffer that is already large enough is used again, and only the first `numAccettate`
    // columns in it are meaningful.
    if (b.capienza < colonne || !b.accettate) {
        b.accettate.reset(new uint8_t[static_cast<size_t>(colonne) * 6]);
        b.capienza = colonne;
    }
    uint8_t* const inizio = b.accettate.get();
    uint8_t* scrivi = inizio;
    int64_t esaminate = 0;

    // parziali[k]: the running values of the first k numbers.
    std::array<Parziale, 7> parziali{};
    auto entra = [&](int livello, int indice) {
        // Each level starts from a copy of the one before, so trying another number at this
        // position needs nothing to be subtracted. Levels must be entered in order for the copy to
        // be current.
        parziali[static_cast<size_t>(livello)] = parziali[static_cast<size_t>(livello - 1)];
        Entra(p, x, parziali[static_cast<size_t>(livello)], livello,
              p.NumeriOrdinati[static_cast<size_t>(indice)]);
    };
    const bool pota = p.potaFissi || p.potaSomma || p.potaFiltri;
    auto potata = [&](int livello, int indice) {
        const Parziale& q = parziali[static_cast<size_t>(livello)];
        return pota && TutteRifiutate(p, livello, indice, x.c[static_cast<size_t>(livello)],
                                      q.somma, q.maschera);
    };

    entra(1, b.i1);
    entra(2, b.i2);
    // Pruned columns count as examined here and at the deeper levels, so that the figures of all
    // blocks still add up to the total number of columns.
    if (potata(2, b.i2)) {
        b.esaminate = colonne;
        return;
    }
    for (int i3 = b.i2 + 1; i3 <= n - 3; ++i3) {
        entra(3, i3);
        if (potata(3, i3)) {
            esaminate += Binomiale(n - i3, 3);
            continue;
        }
        for (int i4 = i3 + 1; i4 <= n - 2; ++i4) {
            entra(4, i4);
            if (potata(4, i4)) {
                // The number of ways to choose the last two numbers: with 6 left after i4 it is 6
                // * 5 / 2 = 15.
                const int64_t r = n - i4;
                esaminate += r * (r - 1) / 2;
                continue;
            }
            for (int i5 = i4 + 1; i5 <= n - 1; ++i5) {
                entra(5, i5);
                if (potata(5, i5)) {
                    esaminate += n - i5;
                    continue;
                }
                // The numbers that, as the sixth, make some filter column reject the column.
                MascheraNumeri rifiutaSesto = 0;
                if (p.filtriSoloPunti)
                    for (const FiltroPreparato& f : p.filtri) {
                        // The sixth number either misses the filter, leaving `ora` points, or hits
                        // it for one more. If 0 and 1 points are refused and `ora` is 1, the
                        // numbers outside the filter are ruled out and those inside stay.
                        const int ora = std::popcount(parziali[5].maschera & f.numeri);
                        if ((f.puntiRifiutati >> ora) & 1) rifiutaSesto |= ~f.numeri;
                        if ((f.puntiRifiutati >> (ora + 1)) & 1) rifiutaSesto |= f.numeri;
                    }
                x.filtriProvati = p.filtriSoloPunti;
                // The sixth numbers that the masked tests let through.
                MascheraNumeri consentiti = ~rifiutaSesto;
                const Parziale& q5 = parziali[5];
                if (p.mascheraSomma) {
                    // Bit v of the window: sum q5.somma + v allowed.
                    const int da = q5.somma;
                    const size_t parola = static_cast<size_t>(da / 64);
                    const int resto = da % 64;
                    // Lines the allowed sums up with the sixth number. With a partial sum of 70
                    // the window starts at bit 6 of word 1, and its upper 6 bits come from word 2,
                    // so bit 20 tells whether 90 is allowed.
                    uint64_t finestra = parola < 7 ? p.SommeConsentite[parola] >> resto : 0;
                    // When the partial sum is a multiple of 64 the first word already fills the
                    // window, and a shift by 64 would be undefined.
                    if (resto != 0 && parola + 1 < 7)
                        finestra |= p.SommeConsentite[parola + 1] << (64 - resto);
                    consentiti &= finestra;
                }
                if (p.mascheraPari) {
                    const auto& riga = p.t.ValoriConteggio[1];
                    MascheraNumeri m = 0;
                    // An even sixth number raises the even count by one and an odd one leaves it
                    // as it is, so two cells of the row decide for all candidates at once.
                    if (q5.contaPari + 1 <= 6 && riga[static_cast<size_t>(q5.contaPari + 1)] != 0)
                        m |= p.pari;
                    if (riga[static_cast<size_t>(q5.contaPari)] != 0) m |= ~p.pari;
                    consentiti &= m;
                }
                if (p.mascheraDispari) {
                    const auto& riga = p.t.ValoriConteggio[3];
                    const int dispari = 5 - q5.contaPari; // odd numbers among the first five
                    MascheraNumeri m = 0;
                    // The mirror of the even case: here an even sixth number leaves the odd count
                    // unchanged and an odd one raises it.
                    if (riga[static_cast<size_t>(dispari)] != 0) m |= p.pari;
                    if (dispari + 1 <= 6 && riga[static_cast<size_t>(dispari + 1)] != 0)
                        m |= ~p.pari;
                    consentiti &= m;
                }
                x.maschereProvate = true;
                // Added before the sixth numbers are tried, so after a stop the figure also covers
                // those of this group that were not reached.
                esaminate += n - i5;
                // The first five numbers as they are written for every accepted column; the
                // store goes through a local copy, so that the byte writes do not make the
                // compiler reload the column.
                uint8_t riga[6];
                for (int q = 1; q <= 5; ++q)
                    riga[q - 1] = static_cast<uint8_t>(x.c[static_cast<size_t>(q)]);
                if (p.soloMaschere) {
                    // Every sixth number let through is accepted.
                    for (int i6 = i5 + 1; i6 <= n; ++i6) {
                        const int sesto = p.NumeriOrdinati[static_cast<size_t>(i6)];
                        if (!((consentiti >> sesto) & 1)) continue;
                        riga[5] = static_cast<uint8_t>(sesto);
                        std::memcpy(scrivi, riga, 6);
                        scrivi += 6;
                    }
                    continue;
                }
                for (int i6 = i5 + 1; i6 <= n; ++i6) {
                    if (!((consentiti >> p.NumeriOrdinati[static_cast<size_t>(i6)]) & 1)) continue;
                    entra(6, i6);
                    // The sixth number's totals were added to its own level, not to the column
                    // under test, so they have to be taken over before Esamina reads them.
                    x.Prendi(parziali[6]);
                    if (Esamina(p, x, k)) {
                        riga[5] = static_cast<uint8_t>(x.c[6]);
                        std::memcpy(scrivi, riga, 6);
                        scrivi += 6;
                    } else if (x.fermato) {
                        // The columns accepted before the stop stay in the buffer and are counted;
                        // the caller learns from this flag that the block is incomplete.
                        b.interrotto = true;
                        b.esaminate = esaminate;
                        b.numAccettate = (scrivi - inizio) / 6;
                        return;
                    }
                }
            }
        }
    }
    b.esaminate = esaminate;
    b.numAccettate = (scrivi - inizio) / 6;
}

EsameColonna EsaminaColonna(const PianoSviluppo& p, const std::array<int32_t, 7>& colonna) {
    ColonnaInEsame x;
    Conti k;
    k.usati = true;
    Parziale q;
    // The six numbers are expected at indexes 1 to 6 in ascending order, each small enough to have
    // its bit in the mask. One Parziale is enough, since there is no going back.
    for (int pos = 1; pos <= 6; ++pos)
        Entra(p, x, q, pos, colonna[static_cast<size_t>(pos)]);
    x.Prendi(q);
    EsameColonna e;
    e.accettata = Esamina(p, x, k, &e.prove);
    // The counters are handed over for rejected columns as well. If a test refused the column,
    // they hold only what was recorded up to that test.
    e.conti = k;
    return e;
}

bool ColonnaAccettata(const PianoSviluppo& p, const std::array<int32_t, 7>& colonna) {
    return EsaminaColonna(p, colonna).accettata;
}

} // namespace numelio
