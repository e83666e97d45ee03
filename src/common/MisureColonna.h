#pragma once
// The measures of a six-number column: every value that a condition, a report, a statistic or a
// back-test reads off a column (sums, parities, runs, bridges, gaps, digits, boxes, centres of
// gravity, vortex, sequences, differences of sums). Everyone computes them here, so a value
// means the same in the engine, the archive editor, the condition report and the statistics.
//
// A column is six numbers from 1 to 90 in ascending order. The functions are plain, allocate
// nothing and work on a std::span of six bytes, so they sit in the innermost loop of a
// development:
// - the measures that depend only on which positions hold even numbers (groups, interruptions,
//   symmetries, vortex, the parity of the gaps) are one look-up in a table of the 64 parity
//   patterns, built at compile time;
// - the run and bridge measures depend only on which gaps are 1 or 2: one look-up each in a
//   table of the 32 gap patterns;
// - the measures the engine keeps running while it builds a column level by level (sum,
//   parity, gaps, consecutive and bridge flags) have an incremental form, MisureIncrementali,
//   besides the direct one;
// - MisureAlBisogno computes each group once per column on first need, and forgets all of them
//   when the next column comes.
//
// Names: the measures go by more than one name in the program's older code; these are the same
// things: ContaCifre = PresenzeCifra; DecineDifferenti = DecineDiverse; UnitaDifferenti =
// UnitaDiverse; SimmetriaDiretta/Inversa = SimmetrieDirette/Inverse; Interruzioni =
// InterruzioniTotali; GruppiPerLunghezza = GruppiLunghezza; CalcolaCifre = CalcolaCifreColonna
// = ContaCifre (the archive editor's); CalcolaPariDispari = CalcolaGruppiPariDispari;
// DistanzeDiverse = "Gemelli"; Consecutivi totals = "Consecutivita Tot./Max.".

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace numelio {

using Colonna = std::span<const uint8_t, 6>;

// Bit p (0 to 5) set when the number at position p + 1 is even.
constexpr unsigned SchemaParita(Colonna c) {
    unsigned s = 0;
    for (unsigned p = 0; p < 6; ++p)
        s |= (c[p] % 2 == 0 ? 1u : 0u) << p;
    return s;
}

// The measures of a parity pattern.
struct MisureParita {
    uint8_t ContaPari = 0;                       // even numbers, 0 to 6 ("Segni Pari")
    uint8_t PariConsecutivi = 0;                 // longest run of even numbers, 0 when none
    uint8_t DispariConsecutivi = 0;              // longest run of odd numbers, 0 when none
    uint8_t Interruzioni = 0;                    // changes of parity between neighbours, 0 to 5
    uint8_t InterruzioniPari = 0;                // even numbers right after an odd one
    uint8_t InterruzioniDispari = 0;             // odd numbers right after an even one
    uint8_t InterruzioniConsecutive = 0;         // longest stretch of successive changes
    std::array<uint8_t, 7> GruppiPerLunghezza{}; // runs of equal parity by length 1 to 6
    uint8_t GruppiPari = 0;                      // runs of even length (2, 4, 6)
    uint8_t GruppiDispari = 0;                   // runs of odd length (1, 3, 5)
    uint8_t SimmetriaDiretta = 0;                // equal parity in the pairs (1,6) (2,5) (3,4)
    uint8_t SimmetriaInversa = 0;                // equal parity in the pairs (1,4) (2,5) (3,6)
    uint8_t SimmetriaTotale = 0;
    uint8_t VorticeDiretto = 0; // 2 to 5
    uint8_t BracciDiretto = 0;  // 1 to 5
    uint8_t VorticeInverso = 0; // 2 to 5
    uint8_t BracciInverso = 0;  // 1 to 5
    // A gap is even exactly when its two numbers have equal parity.
    uint8_t DistanzePari = 0;
    uint8_t DistanzeDispari = 0;
};

extern const std::array<MisureParita, 64> TabellaParita;
inline const MisureParita& MisureDelloSchema(unsigned schema) {
    return TabellaParita[schema & 63];
}
inline const MisureParita& CalcolaPariDispari(Colonna c) {
    return MisureDelloSchema(SchemaParita(c));
}

// Bit k (0 to 4) set when the gap between positions k + 1 and k + 2 is 1 (or 2, for bridges).
constexpr unsigned SchemaGap(Colonna c, int gap) {
    unsigned s = 0;
    for (unsigned k = 0; k < 5; ++k)
        s |= (c[k + 1] - c[k] == gap ? 1u : 0u) << k;
    return s;
}

// The measures of the runs of consecutive numbers.
struct MisureConsecutivi {
    uint8_t Consecutivi2 = 0;                 // gaps of 1 ("Consecutivi 2")
    uint8_t Consecutivi3 = 0;                 // windows of three consecutive numbers
    uint8_t Consecutivi4 = 0;                 // windows of four
    uint8_t Consecutivi2Pn = 0;               // pairs without overlap from the low end of each run
    std::array<uint8_t, 5> SequenzeColonna{}; // runs of exactly 1 to 4 numbers (5 and 6: none)
    uint8_t ConsecutiviTot = 1;               // numbers in runs of 2 or more; 1 when there is none
    uint8_t ConsecutiviMax = 1;               // longest run
};
extern const std::array<MisureConsecutivi, 32> TabellaConsecutivi;
inline const MisureConsecutivi& CalcolaConsecutivi(Colonna c) {
    return TabellaConsecutivi[SchemaGap(c, 1)];
}

// The bridges (gaps of 2): "Ponte" and "Ponte Passo n" (the first, third and fifth bridge of
// each chain of successive bridges, so a chain of m bridges counts m / 2 rounded up).
struct MisurePonti {
    uint8_t Ponti = 0;
    uint8_t PontiPassoN = 0;
};
extern const std::array<MisurePonti, 32> TabellaPonti;
inline const MisurePonti& CalcolaPonti(Colonna c) {
    return TabellaPonti[SchemaGap(c, 2)];
}

struct MisureSomme {
    uint16_t Somma = 0;
    uint16_t SommaPari = 0;
    uint16_t SommaDispari = 0;
    uint8_t ContaPari = 0;
    uint8_t BaricentroTotale = 0;  // Somma / 6, fraction dropped
    uint8_t BaricentroPari = 0;    // 0 without even numbers
    uint8_t BaricentroDispari = 0; // 0 without odd numbers
};
inline MisureSomme CalcolaSomme(Colonna c);
inline int RestoSomma(int somma, int divisore) {
    return somma % divisore;
}

struct MisureDistanze {
    std::array<uint8_t, 5> Distanze{}; // the gaps c2-c1 .. c6-c5
    uint8_t DistanzaEstrema = 0;       // c6 - c1
    uint8_t DistanzaMinima = 0;
    uint8_t DistanzaMassima = 0;
    uint8_t DistanzaMedia = 0;   // DistanzaEstrema / 5, rounded
    uint8_t DistanzeDiverse = 0; // different gap values, 1 to 5
};
inline MisureDistanze CalcolaDistanze(Colonna c);

// The distance c(j) - c(i) of pair q = 1 to 15, the pairs (1,2) (1,3) .. (1,6) (2,3) .. (5,6).
struct CoppiaPosizioni {
    uint8_t i, j;
};
inline constexpr std::array<CoppiaPosizioni, 16> CoppieDiPosizioni{{{0, 0},
                                                                    {1, 2},
                                                                    {1, 3},
                                                                    {1, 4},
                                                                    {1, 5},
                                                                    {1, 6},
                                                                    {2, 3},
                                                                    {2, 4},
                                                                    {2, 5},
                                                                    {2, 6},
                                                                    {3, 4},
                                                                    {3, 5},
                                                                    {3, 6},
                                                                    {4, 5},
                                                                    {4, 6},
                                                                    {5, 6}}};
inline int DistanzaTraNumeri(Colonna c, int coppia) {
    const auto& q = CoppieDiPosizioni[static_cast<size_t>(coppia)];
    return c[q.j - 1u] - c[q.i - 1u];
}

// Digits: a number below 10 is its one digit (tens digit 0, no digit 0 counted); from 10 up, its
// tens and its units digit.
struct MisureCifre {
    std::array<uint8_t, 10> ContaCifre{}; // occurrences of each digit, 0 to 7
    std::array<uint8_t, 6> DecinaPosizione{};
    std::array<uint8_t, 6> UnitaPosizione{};
    uint8_t SommaDecine = 0;
    uint8_t SommaUnita = 0;
    uint8_t DecineDifferenti = 0; // decades 1-9, 10-19, ... present
    uint8_t UnitaDifferenti = 0;
    uint8_t NumeroCifre = 0; // digits that occur at least once
};
inline MisureCifre CalcolaCifre(Colonna c);

// The sums of the mirror pairs S1 = c1+c6, S2 = c2+c5, S3 = c3+c4 and the smallest and largest
// of their differences; SommaAppoggio keeps S3.
struct DiffSomme {
    uint8_t DiffSommeMin = 0;
    uint8_t DiffSommeMax = 0;
    uint8_t SommaAppoggio = 0;
};
inline DiffSomme CalcolaDiffSomme(Colonna c);

// Every direct measure of a column at once, for the readers that want them all (the archive
// editor, the condition report, the statistics).
struct MisureColonna {
    MisureSomme Somme;
    MisureParita Parita;
    MisureConsecutivi Consecutivi;
    MisurePonti Ponti;
    MisureDistanze Distanze;
    MisureCifre Cifre;
    DiffSomme Differenze;
};
inline MisureColonna CalcolaMisure(Colonna c);

// Measures against tables outside the column.
// Numbers marked in the last winning columns (count code 46) and numbers n with n - 1 or n + 1
// marked (code 47); the table is indexed 0 to 91.
int ConfrontoVincenti(Colonna c, std::span<const int32_t, 92> NumeriUltimeUscite);
int ConfrontoVincentiVicini(Colonna c, std::span<const int32_t, 92> NumeriUltimeUscite);
// Windows of two, three and four adjacent positions whose numbers follow one another in the
// forecast (count codes 50, 49, 48), from each number's rank in the forecast (1 up; 0 for a
// number outside the forecast, which is next to nothing).
struct VicinePronostico {
    uint8_t Coppie = 0;
    uint8_t Terne = 0;
    uint8_t Quaterne = 0;
};
VicinePronostico CalcolaVicinePronostico(Colonna c, std::span<const int32_t, 91> RangoNumero);
// The same in two steps: bit k (0 to 4) set when positions k + 1 and k + 2 are neighbours in the
// forecast, and the counts of that pattern.
unsigned SchemaVicine(Colonna c, std::span<const int32_t, 91> RangoNumero);
VicinePronostico VicineDaSchema(unsigned schema);
// The sum of a per-number table over the six numbers (delay sums, ambata, the various delays).
template <class T, size_t N> T SommaSuiNumeri(Colonna c, const std::array<T, N>& tabella) {
    T s{};
    for (uint8_t n : c)
        s += tabella[n];
    return s;
}

// The delay of the pair of positions q (1 to 15) and the total over the fifteen pairs, from a
// table indexed by the two numbers, smaller first (the pair delays of the draws in play).
template <class Tabella> auto RitardoCoppia(Colonna c, int coppia, const Tabella& ritardi) {
    const auto& q = CoppieDiPosizioni[static_cast<size_t>(coppia)];
    return ritardi[c[q.i - 1u]][c[q.j - 1u]];
}
template <class Tabella> auto RitardoTotaleCoppie(Colonna c, const Tabella& ritardi) {
    decltype(RitardoCoppia(c, 1, ritardi) + 0) totale{};
    for (int q = 1; q <= 15; ++q)
        totale += RitardoCoppia(c, q, ritardi);
    return totale;
}

// The score of a column against a filter column F (membership by number, 1 = in F): the points
// are the column's numbers in F; a run counts hits that follow one another in F with no
// number of F between them (numbers outside F between them in the column do not break it),
// and ConsecutiviMassimi is the longest run.
struct PunteggioFiltro {
    uint8_t Punti = 0;
    uint8_t ConsecutiviMassimi = 0;
};
PunteggioFiltro CalcolaPunteggioFiltro(Colonna c, const uint8_t* numeriFiltro);

// Parity schemes and sequences, rows of the condition tables: a scheme asks a parity of each
// position 1 to 6 (0 odd, 1 even, 2 any) and the measure is how many positions agree; a
// sequence has its length in entry 0 and its cells in 1 to length (0 odd, 1 even, 2 any, 3
// blank, which matches nothing), and the measure is how many windows of the column match it.
using RigaSchema = std::array<uint8_t, 7>;
int ConcordanzeSchema(unsigned schemaParita, const RigaSchema& schema);
int ContaSequela(unsigned schemaParita, const RigaSchema& sequenza);

// Both measures for the eleven schemes and sequences and the 64 parity patterns, built once
// before a run from the tables in force: [scheme or sequence 1..11][parity pattern].
struct TabelleSchemi {
    std::array<std::array<uint8_t, 64>, 12> Concordanze{};
    std::array<std::array<uint8_t, 64>, 12> Sequela{};
};
TabelleSchemi PreparaTabelleSchemi(const std::array<RigaSchema, 12>& SchemiPariDispari,
                                   const std::array<RigaSchema, 12>& SchemiSequele);

// The incremental form: the engine builds its columns level by level in nested loops, and
// every level keeps running values from the level below, so a column costs a few additions
// per level. Imposta(k, n) puts n at position k (1 to 6); positions 1 to k - 1 must already
// hold the column's numbers, positions above k are then stale until they are set again.
// RangoNumero, when given, is each number's rank in the forecast (for the forecast neighbours).
class MisureIncrementali {
public:
    void Imposta(int k, int numero, int rango = 0) {
        const auto p = static_cast<size_t>(k);
        const auto u = static_cast<uint8_t>(numero);
        numeri_[p - 1] = u;
        rango_[p] = rango;
        const unsigned pari = numero % 2 == 0 ? 1u : 0u;
        somma_[p] = static_cast<uint16_t>(somma_[p - 1] + u);
        sommaPari_[p] = static_cast<uint16_t>(sommaPari_[p - 1] + (pari ? u : 0));
        contaPari_[p] = static_cast<uint8_t>(contaPari_[p - 1] + pari);
        schema_[p] = schema_[p - 1] | (pari << (p - 1));
        if (k == 1) {
            gap1_[p] = gap2_[p] = 0;
            distMax_[p] = 0;
            vicine_[p] = 0;
            return;
        }
        const int d = numero - numeri_[p - 2];
        distanze_[p] = static_cast<uint8_t>(d);
        distMax_[p] = std::max<uint8_t>(distMax_[p - 1], static_cast<uint8_t>(d));
        gap1_[p] = gap1_[p - 1] | (d == 1 ? 1u : 0u) << (p - 2);
        gap2_[p] = gap2_[p - 1] | (d == 2 ? 1u : 0u) << (p - 2);
        vicine_[p] =
            vicine_[p - 1] | (rango_[p - 1] >= 1 && rango - rango_[p - 1] == 1 ? 1u : 0u) << (p - 2);
    }

    Colonna Numeri() const { return Colonna(numeri_); }
    int Numero(int p) const { return numeri_[static_cast<size_t>(p) - 1]; }
    int Somma() const { return somma_[6]; }
    int SommaPari() const { return sommaPari_[6]; }
    int SommaDispari() const { return somma_[6] - sommaPari_[6]; }
    int ContaPari() const { return contaPari_[6]; }
    unsigned SchemaParita() const { return schema_[6]; }
    const MisureParita& Parita() const { return MisureDelloSchema(schema_[6]); }
    // The gap ending at position p (2 to 6), and the largest gap up to p.
    int Distanza(int p) const { return distanze_[static_cast<size_t>(p)]; }
    int DistanzaMassima(int p = 6) const { return distMax_[static_cast<size_t>(p)]; }
    int DistanzaEstrema() const { return numeri_[5] - numeri_[0]; }
    unsigned SchemaConsecutivi() const { return gap1_[6]; }
    unsigned SchemaPonti() const { return gap2_[6]; }
    const MisureConsecutivi& Consecutivi() const { return TabellaConsecutivi[gap1_[6]]; }
    const MisurePonti& Ponti() const { return TabellaPonti[gap2_[6]]; }
    VicinePronostico Vicine() const;

private:
    std::array<uint8_t, 6> numeri_{};
    std::array<int32_t, 7> rango_{};
    std::array<uint16_t, 7> somma_{};
    std::array<uint16_t, 7> sommaPari_{};
    std::array<uint8_t, 7> contaPari_{};
    std::array<unsigned, 7> schema_{};
    std::array<uint8_t, 7> distanze_{};
    std::array<uint8_t, 7> distMax_{};
    std::array<unsigned, 7> gap1_{};
    std::array<unsigned, 7> gap2_{};
    std::array<unsigned, 7> vicine_{};
};

// Measures on first need: each group is computed the first time a reader asks for it within
// the current column, and NuovaColonna forgets every one of them, so no reader can find the
// values of the previous column.
class MisureAlBisogno {
public:
    void NuovaColonna(Colonna c) {
        for (size_t p = 0; p < 6; ++p)
            numeri_[p] = c[p];
        fatte_ = 0;
    }
    Colonna Numeri() const { return Colonna(numeri_); }

    const MisureParita& Parita() const { return CalcolaPariDispari(Numeri()); }
    const MisureConsecutivi& Consecutivi() const { return CalcolaConsecutivi(Numeri()); }
    const MisurePonti& Ponti() const { return CalcolaPonti(Numeri()); }
    const MisureSomme& Somme() { return Una(kSomme, somme_, CalcolaSomme); }
    const MisureDistanze& Distanze() { return Una(kDistanze, distanze_, CalcolaDistanze); }
    const MisureCifre& Cifre() { return Una(kCifre, cifre_, CalcolaCifre); }
    const DiffSomme& Differenze() { return Una(kDifferenze, differenze_, CalcolaDiffSomme); }

private:
    enum : unsigned { kSomme = 1, kDistanze = 2, kCifre = 4, kDifferenze = 8 };
    template <class M, class F> const M& Una(unsigned bit, M& misura, F calcola) {
        if ((fatte_ & bit) == 0) {
            misura = calcola(Numeri());
            fatte_ |= bit;
        }
        return misura;
    }

    std::array<uint8_t, 6> numeri_{};
    unsigned fatte_ = 0;
    MisureSomme somme_;
    MisureDistanze distanze_;
    MisureCifre cifre_;
    DiffSomme differenze_;
};

// ---- Inline definitions: these sit in the innermost loop of a development, and returning
// their small structs through a call costs more than computing them. ----

namespace dettaglio {

// floor(x / k) for x up to 540 (six numbers up to 90) and k 0 to 6, by a multiplication:
// ceil(2^16 / k) keeps the error below x / 2^16, too small to reach the next whole number.
// k = 0 gives 0.
inline constexpr std::array<uint32_t, 7> Reciproci{0, 65536, 32768, 21846, 16384, 13108, 10923};
constexpr unsigned Quoziente(unsigned x, unsigned k) {
    return (x * Reciproci[k]) >> 16;
}

// The digits of each number 0 to 90, packed so that six numbers add up in one word: four bits
// per digit count (bits 4d to 4d + 3), the tens sum in bits 40 to 47, the units sum in bits 48
// to 55; and one mask with the tens digit's bit (0 to 9) and the units digit's bit (16 to 25).
struct CifreNumero {
    uint64_t conte = 0;
    uint32_t maschere = 0;
};
extern const std::array<CifreNumero, 91> TabellaCifre;

} // namespace dettaglio

inline MisureSomme CalcolaSomme(Colonna c) {
    unsigned somma = 0, sommaPari = 0, pari = 0;
    for (uint8_t n : c) {
        const unsigned e = (n & 1u) ^ 1u;
        somma += n;
        sommaPari += n * e;
        pari += e;
    }
    const unsigned sommaDispari = somma - sommaPari;
    MisureSomme m;
    m.Somma = static_cast<uint16_t>(somma);
    m.SommaPari = static_cast<uint16_t>(sommaPari);
    m.SommaDispari = static_cast<uint16_t>(sommaDispari);
    m.ContaPari = static_cast<uint8_t>(pari);
    m.BaricentroTotale = static_cast<uint8_t>(dettaglio::Quoziente(somma, 6));
    m.BaricentroPari = static_cast<uint8_t>(dettaglio::Quoziente(sommaPari, pari));
    m.BaricentroDispari = static_cast<uint8_t>(dettaglio::Quoziente(sommaDispari, 6 - pari));
    return m;
}

inline MisureDistanze CalcolaDistanze(Colonna c) {
    MisureDistanze m;
    uint8_t minima = 255, massima = 0;
    uint64_t basse = 0, alte = 0; // which gap values occur, 0 to 63 and 64 to 127
    for (size_t k = 0; k < 5; ++k) {
        const auto d = static_cast<uint8_t>(c[k + 1] - c[k]);
        m.Distanze[k] = d;
        minima = std::min(minima, d);
        massima = std::max(massima, d);
        const uint64_t bit = uint64_t{1} << (d & 63u);
        basse |= d < 64 ? bit : 0;
        alte |= d < 64 ? 0 : bit;
    }
    m.DistanzaEstrema = static_cast<uint8_t>(c[5] - c[0]);
    m.DistanzaMinima = minima;
    m.DistanzaMassima = massima;
    // The extreme distance over 5 never ends in a half, so this is the nearest integer.
    m.DistanzaMedia = static_cast<uint8_t>((m.DistanzaEstrema + 2) / 5);
    m.DistanzeDiverse = static_cast<uint8_t>(std::popcount(basse) + std::popcount(alte));
    return m;
}

inline MisureCifre CalcolaCifre(Colonna c) {
    MisureCifre m;
    uint64_t conte = 0;
    uint32_t maschere = 0;
    for (size_t p = 0; p < 6; ++p) {
        const dettaglio::CifreNumero& n = dettaglio::TabellaCifre[c[p]];
        conte += n.conte;
        maschere |= n.maschere;
        m.DecinaPosizione[p] = static_cast<uint8_t>(c[p] / 10u);
        m.UnitaPosizione[p] = static_cast<uint8_t>(c[p] % 10u);
    }
    for (unsigned d = 0; d < 10; ++d)
        m.ContaCifre[d] = static_cast<uint8_t>((conte >> (4 * d)) & 15u);
    m.SommaDecine = static_cast<uint8_t>(conte >> 40);
    m.SommaUnita = static_cast<uint8_t>(conte >> 48);
    m.DecineDifferenti = static_cast<uint8_t>(std::popcount(maschere & 0xFFFFu));
    m.UnitaDifferenti = static_cast<uint8_t>(std::popcount(maschere >> 16));
    // A digit occurs when its four bits are not all 0.
    const uint64_t x = conte & 0xFF'FFFF'FFFFull;
    m.NumeroCifre = static_cast<uint8_t>(
        std::popcount((x | (x >> 1) | (x >> 2) | (x >> 3)) & 0x11'1111'1111ull));
    return m;
}

inline MisureColonna CalcolaMisure(Colonna c) {
    MisureColonna m;
    m.Somme = CalcolaSomme(c);
    m.Parita = CalcolaPariDispari(c);
    m.Consecutivi = CalcolaConsecutivi(c);
    m.Ponti = CalcolaPonti(c);
    m.Distanze = CalcolaDistanze(c);
    m.Cifre = CalcolaCifre(c);
    m.Differenze = CalcolaDiffSomme(c);
    return m;
}

inline DiffSomme CalcolaDiffSomme(Colonna c) {
    const int s1 = c[0] + c[5], s2 = c[1] + c[4], s3 = c[2] + c[3];
    const int d12 = std::abs(s1 - s2), d13 = std::abs(s1 - s3), d23 = std::abs(s2 - s3);
    DiffSomme m;
    m.DiffSommeMin = static_cast<uint8_t>(std::min(d12, std::min(d13, d23)));
    m.DiffSommeMax = static_cast<uint8_t>(std::max(d12, std::max(d13, d23)));
    m.SommaAppoggio = static_cast<uint8_t>(s3);
    return m;
}

} // namespace numelio
