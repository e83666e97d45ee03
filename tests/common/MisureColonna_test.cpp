/*
 * Checks the measures of a six-number column against slow reference walks and tables of worked
 * values. A parity pattern has one bit per position, so the parity table is compared in full over
 * its 64 patterns, while measures that depend on the numbers are compared on 20000 generated
 * columns. Later tests cover comparisons with other data, schemes and sequences. The last two
 * drive the stateful forms, one set level by level and one given whole columns, which must agree
 * with the direct functions. Columns are ascending, and the random ones come from fixed seeds, so
 * a failure repeats.
 */
#include "common/Casuale.h"
#include "common/MisureColonna.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numelio {
namespace {

using Sei = std::array<uint8_t, 6>;

// Names the column in failure messages; the blank after the last number also separates it from a
// measure's name.
std::string Testo(const Sei& c) {
    std::string s;
    for (uint8_t n : c)
        s += std::to_string(n) + " ";
    return s;
}

// The first letter goes to bit 0, so "PDDDDD" is 1 and "DDDDDP" is 32. Six letters are read
// without a length check.
unsigned Schema(const char* lettere) { // "P" even, "D" odd, first letter = smallest number
    unsigned s = 0;
    for (unsigned p = 0; p < 6; ++p)
        s |= (lettere[p] == 'P' ? 1u : 0u) << p;
    return s;
}

// ---- Plain reference forms, written step by step as the measures are described ----

// The pattern walk as the archive editor describes it.
std::pair<int, int> VorticeRiferimento(const std::array<int, 7>& q) {
    // L and R close in on each other and bracci counts the arms. R starts one past the last
    // position and is lowered before it is used as an index. For DDDDDP, R skips the even 6 and
    // stops at 5, L goes to 2, R to 4, L to 3; then R reaches 3 in one step and the result is
    // position 3 with 4 arms.
    int L = 1, R = 7, M = 7, S = 1, bracci = 0, passi = 0, x = 0;
    int passo = 2;
    // The bound turns a walk that never closes into a test failure instead of a hang.
    for (int guardia = 0; guardia < 1000; ++guardia) {
        switch (passo) {
        case 2:
            --R;
            ++passi;
            if (L == R) {
                // Ends that meet after a single step close the walk. After a longer search L moves
                // on by one, and step 5 takes R back to M, where the search from the right began.
                if (passi == 1) return {R, bracci};
                ++L;
                x = M;
                passo = 5;
            } else if (q[L] == q[R]) {
                passo = 3;
            }
            break;
        case 3:
            ++bracci;
            S = L;
            passi = 0;
            passo = 4;
            break;
        case 4:
            ++L;
            ++passi;
            if (L == R)
                passo = 6;
            else if (q[L] == q[R]) {
                x = R;
                passo = 5;
            }
            break;
        case 5:
            ++bracci;
            M = x;
            R = x;
            passi = 0;
            passo = 2;
            break;
        case 6:
            // The same case seen from the left: after a longer search L returns to S, where it set
            // out, and R gives way by one before step 3 counts a new arm.
            L = S;
            if (passi == 1) return {R, bracci};
            --R;
            passo = 3;
            break;
        }
    }
    ADD_FAILURE() << "the walk does not end";
    return {0, 0};
}

// gruppi[l] counts the runs of exactly l equal parities, even and odd runs together; slot 0 is not
// used.
struct PariDispariRiferimento {
    int pariCons = 0, dispariCons = 0, intPari = 0, intDispari = 0, intCons = 0;
    std::array<int, 9> gruppi{};
};

// Even and odd runs exactly as the engine's routine walks them.
PariDispariRiferimento PariDispariPassoPasso(const std::array<int, 7>& q) {
    // A run is recorded when the parity changes, under the kind it is changing to: intPari counts
    // changes into even, intDispari changes into odd. catena counts changes at neighbouring
    // positions, so DPDPDP gives 3, 2 and a chain of 5, while PPPDDD gives 0, 1 and 1.
    PariDispariRiferimento r;
    int catena = 0, pari = q[1] ? 1 : 0, dispari = q[1] ? 0 : 1;
    for (int j = 2; j <= 6; ++j) {
        if (q[j]) {
            if (dispari > 0) {
                r.dispariCons = std::max(r.dispariCons, dispari);
                ++r.intPari;
                ++r.gruppi[static_cast<size_t>(dispari)];
            }
            // The previous position was odd, so this is a change and lengthens the chain; two
            // equal neighbours set it back to 0.
            if (!q[j - 1])
                r.intCons = std::max(r.intCons, ++catena);
            else
                catena = 0;
            ++pari;
            dispari = 0;
        } else {
            if (pari > 0) {
                r.pariCons = std::max(r.pariCons, pari);
                ++r.intDispari;
                ++r.gruppi[static_cast<size_t>(pari)];
            }
            if (q[j - 1])
                r.intCons = std::max(r.intCons, ++catena);
            else
                catena = 0;
            ++dispari;
            pari = 0;
        }
    }
    // The last run meets no change inside the loop and is recorded here. Exactly one of the two
    // counters is above zero at this point.
    if (pari > 0) {
        ++r.gruppi[static_cast<size_t>(pari)];
        r.pariCons = std::max(r.pariCons, pari);
    } else {
        ++r.gruppi[static_cast<size_t>(dispari)];
        r.dispariCons = std::max(r.dispariCons, dispari);
    }
    return r;
}

// Moves bit p - 1 to slot p, with 1 for even, because the reference walks count positions from 1.
// Slot 0 is filler.
std::array<int, 7> Parita(unsigned schema) {
    std::array<int, 7> q{};
    for (int p = 1; p <= 6; ++p)
        q[static_cast<size_t>(p)] = (schema >> (p - 1)) & 1;
    return q;
}

TEST(TabellaParita, AgreesWithThePlainWalksOnAll64Patterns) {
    for (unsigned s = 0; s < 64; ++s) {
        const auto q = Parita(s);
        const MisureParita& m = MisureDelloSchema(s);
        const auto r = PariDispariPassoPasso(q);
        EXPECT_EQ(m.PariConsecutivi, r.pariCons) << s;
        EXPECT_EQ(m.DispariConsecutivi, r.dispariCons) << s;
        EXPECT_EQ(m.InterruzioniPari, r.intPari) << s;
        EXPECT_EQ(m.InterruzioniDispari, r.intDispari) << s;
        EXPECT_EQ(m.Interruzioni, r.intPari + r.intDispari) << s;
        EXPECT_EQ(m.InterruzioniConsecutive, r.intCons) << s;
        for (size_t l = 1; l <= 6; ++l)
            EXPECT_EQ(m.GruppiPerLunghezza[l], r.gruppi[l]) << s;

        const auto [vd, bd] = VorticeRiferimento(q);
        // The inverse vortex is the direct walk on the mirrored pattern, with the position
        // mirrored back. DDDDDP mirrored is PDDDDD, whose vortex is 4, so the inverse vortex of
        // DDDDDP is 7 - 4 = 3.
        std::array<int, 7> rovescio{};
        for (int p = 1; p <= 6; ++p)
            rovescio[static_cast<size_t>(p)] = q[static_cast<size_t>(7 - p)];
        const auto [vi, bi] = VorticeRiferimento(rovescio);
        EXPECT_EQ(m.VorticeDiretto, vd) << s;
        EXPECT_EQ(m.BracciDiretto, bd) << s;
        EXPECT_EQ(m.VorticeInverso, 7 - vi) << s;
        EXPECT_EQ(m.BracciInverso, bi) << s;
        EXPECT_GE(m.VorticeDiretto, 2);
        EXPECT_LE(m.VorticeDiretto, 5);
        EXPECT_GE(m.BracciDiretto, 1);
        EXPECT_LE(m.BracciDiretto, 5);

        // Exchanging even and odd swaps the two kinds of interruption and nothing else.
        const MisureParita& n = MisureDelloSchema(~s & 63u);
        // The complement sets the bits above the sixth as well, and the mask brings it back into 0
        // to 63: pattern 5 is paired with 58.
        EXPECT_EQ(m.InterruzioniPari, n.InterruzioniDispari);
        EXPECT_EQ(m.GruppiPari, n.GruppiPari);
        EXPECT_EQ(m.SimmetriaTotale, n.SimmetriaTotale);
        EXPECT_EQ(m.VorticeInverso, n.VorticeInverso);
        EXPECT_EQ(m.BracciDiretto, n.BracciDiretto);
    }
}

TEST(TabellaParita, WorkedPatterns) {
    // Gruppi pari, dispari, Interruzioni, pari, dispari, consecutive, Simmetria totale, diretta,
    // inversa, Vortice diretto, bracci, inverso, bracci.
    struct {
        // The first two values count runs by the parity of their length, not of their numbers:
        // DDPPDD has three runs of length 2 and gives 3 and 0. In these rows the direct symmetry
        // counts equal parities at positions p and 7 - p, the inverse one at p and p + 3, and the
        // total is their sum; DPPPPD gives 3, 1 and 4.
        const char* schema;
        std::array<int, 13> valori;
    } casi[] = {
        {"DDDDDD", {1, 0, 0, 0, 0, 0, 6, 3, 3, 4, 5, 3, 5}},
        {"PPPPPP", {1, 0, 0, 0, 0, 0, 6, 3, 3, 4, 5, 3, 5}},
        {"DPDPDP", {0, 6, 5, 3, 2, 5, 0, 0, 0, 4, 3, 3, 3}},
        {"PDPDPD", {0, 6, 5, 2, 3, 5, 0, 0, 0, 4, 3, 3, 3}},
        {"PPPDDD", {0, 2, 1, 0, 1, 1, 0, 0, 0, 2, 2, 5, 2}},
        {"DDDPPP", {0, 2, 1, 1, 0, 1, 0, 0, 0, 2, 2, 5, 2}},
        {"DDPPDD", {3, 0, 2, 1, 1, 1, 4, 3, 1, 3, 5, 4, 5}},
        {"DPPPPD", {1, 2, 2, 1, 1, 1, 4, 3, 1, 3, 5, 4, 5}},
        {"PDPPDP", {1, 4, 4, 2, 2, 2, 6, 3, 3, 4, 3, 3, 3}},
        {"DPPDPP", {2, 2, 3, 2, 1, 2, 4, 1, 3, 2, 3, 4, 4}},
        // The engine's own examples of the walk.
        {"DDDDDP", {0, 2, 1, 1, 0, 1, 4, 2, 2, 3, 4, 3, 5}},
        {"PDDDDD", {0, 2, 1, 0, 1, 1, 4, 2, 2, 4, 5, 4, 4}},
    };
    for (const auto& c : casi) {
        const MisureParita& m = MisureDelloSchema(Schema(c.schema));
        const std::array<int, 13> valori{
            m.GruppiPari,          m.GruppiDispari,           m.Interruzioni,    m.InterruzioniPari,
            m.InterruzioniDispari, m.InterruzioniConsecutive, m.SimmetriaTotale, m.SimmetriaDiretta,
            m.SimmetriaInversa,    m.VorticeDiretto,          m.BracciDiretto,   m.VorticeInverso,
            m.BracciInverso};
        EXPECT_EQ(valori, c.valori) << c.schema;
    }
}

// The consecutive totals by the running rule with a pending mark.
std::pair<int, int> ConsecutiviRiferimento(const Sei& c) {
    // The total counts the numbers that stand in runs, or 1 where there is none. A run's first
    // pair should add 2, but the starting 1 already covers the first run, so only later runs need
    // the pending mark. {1, 2, 10, 11, 20, 30} goes 2, pending, 2 + 2 = 4, and {5, 10, 11, 20, 30,
    // 40} gives 2.
    int tot = 1, max = 1, corsa = 1, sospeso = 0;
    for (size_t j = 1; j < 6; ++j) {
        if (c[j] - c[j - 1] == 1) {
            tot += 1 + sospeso;
            sospeso = 0;
            max = std::max(max, ++corsa);
        } else {
            if (tot > 1) sospeso = 1;
            corsa = 1;
        }
    }
    return {tot, max};
}

// The engine's per-position flags, summed.
struct Flag {
    // consecutivi and ponti count neighbours that differ by 1 and by 2. coppie and pontiAlterni
    // count them without sharing a number inside a run, terne and quaterne count overlapping
    // windows of three and four, and sequenze[l] counts runs of exactly l numbers.
    int consecutivi = 0, coppie = 0, ponti = 0, pontiAlterni = 0, terne = 0, quaterne = 0;
    std::array<int, 5> sequenze{};
};
Flag FlagRiferimento(const Sei& c) {
    Flag f;
    std::array<int, 7> coppia{}, alterno{};
    for (int p = 2; p <= 6; ++p) {
        const size_t i = static_cast<size_t>(p - 1);
        const int d = c[i] - c[i - 1];
        f.consecutivi += d == 1;
        // A mark is set only if the position before has none, so marks alternate along a run: 1 to
        // 6 has five neighbouring pairs but marks only at positions 2, 4 and 6.
        coppia[static_cast<size_t>(p)] = d == 1 && coppia[static_cast<size_t>(p - 1)] == 0;
        f.coppie += coppia[static_cast<size_t>(p)];
        f.ponti += d == 2;
        alterno[static_cast<size_t>(p)] = d == 2 && alterno[static_cast<size_t>(p - 1)] == 0;
        f.pontiAlterni += alterno[static_cast<size_t>(p)];
        // The position guards keep c[i - 2] and c[i - 3] inside the column.
        if (p >= 3) f.terne += d == 1 && c[i] - c[i - 2] == 2;
        if (p >= 4) f.quaterne += d == 1 && c[i] - c[i - 2] == 2 && c[i] - c[i - 3] == 3;
    }
    int L = 1;
    for (size_t k = 1; k < 6; ++k) {
        if (c[k] - c[k - 1] == 1)
            ++L;
        else {
            // sequenze ends at slot 4, so runs of 5 or 6 are left out: {1, 2, 3, 4, 5, 20} counts
            // just the single 20. The final run is closed after the loop.
            if (L <= 4) ++f.sequenze[static_cast<size_t>(L)];
            L = 1;
        }
    }
    if (L <= 4) ++f.sequenze[static_cast<size_t>(L)];
    return f;
}

// Swaps a number from the untouched rest into each of the first six places, so the six are
// distinct without any retry, then sorts them because the measures compare neighbours. massimo has
// to be at least 6.
Sei ColonnaCasuale(Casuale& r, int massimo = 49) {
    std::vector<uint8_t> tutti;
    for (int n = 1; n <= massimo; ++n)
        tutti.push_back(static_cast<uint8_t>(n));
    for (size_t i = 0; i < 6; ++i)
        std::swap(tutti[i], tutti[i + r.Intero(tutti.size() - i)]);
    Sei c{tutti[0], tutti[1], tutti[2], tutti[3], tutti[4], tutti[5]};
    std::sort(c.begin(), c.end());
    return c;
}

// Columns rich in runs and bridges: numbers close together.
Sei ColonnaFitta(Casuale& r) {
    // A start of 1 to 10 and gaps of 1 to 3 give an ascending column that ends at 10 + 5 * 3 = 25
    // at the latest.
    Sei c{};
    int n = 1 + static_cast<int>(r.Intero(10));
    for (auto& x : c) {
        x = static_cast<uint8_t>(n);
        n += 1 + static_cast<int>(r.Intero(3));
    }
    return c;
}

TEST(MisureColonna, RunAndBridgeTablesAgreeWithTheRulesOnManyColumns) {
    Casuale r(17);
    for (int i = 0; i < 20000; ++i) {
        // Wide random columns rarely hold long runs, so every other column is a dense one.
        const Sei c = i % 2 ? ColonnaCasuale(r) : ColonnaFitta(r);
        const auto& k = CalcolaConsecutivi(c);
        const auto& p = CalcolaPonti(c);
        const auto [tot, max] = ConsecutiviRiferimento(c);
        const Flag f = FlagRiferimento(c);
        ASSERT_EQ(k.ConsecutiviTot, tot) << Testo(c);
        ASSERT_EQ(k.ConsecutiviMax, max) << Testo(c);
        ASSERT_EQ(k.Consecutivi2, f.consecutivi) << Testo(c);
        ASSERT_EQ(k.Consecutivi2Pn, f.coppie) << Testo(c);
        ASSERT_EQ(k.Consecutivi3, f.terne) << Testo(c);
        ASSERT_EQ(k.Consecutivi4, f.quaterne) << Testo(c);
        for (size_t l = 1; l <= 4; ++l)
            ASSERT_EQ(k.SequenzeColonna[l], f.sequenze[l]) << Testo(c);
        ASSERT_EQ(p.Ponti, f.ponti) << Testo(c);
        ASSERT_EQ(p.PontiPassoN, f.pontiAlterni) << Testo(c);
    }
}

TEST(MisureColonna, WorkedColumnOfTheEngine) {
    const Sei c{1, 2, 3, 10, 20, 30};
    const MisureColonna m = CalcolaMisure(c);
    EXPECT_EQ(m.Consecutivi.ConsecutiviTot, 3);
    EXPECT_EQ(m.Consecutivi.ConsecutiviMax, 3);
    // The digits are counted as the numbers are written: 0 appears three times, in 10, 20 and 30,
    // and not as a tens digit of 1, 2 and 3. DecineDifferenti does count that missing tens digit
    // as 0, which makes 0, 1, 2 and 3 four different tens.
    EXPECT_EQ(m.Cifre.ContaCifre, (std::array<uint8_t, 10>{3, 2, 2, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.Cifre.DecineDifferenti, 4);
    EXPECT_EQ(m.Cifre.UnitaDifferenti, 4);
    EXPECT_EQ(m.Cifre.NumeroCifre, 4);
    EXPECT_EQ(m.Parita.PariConsecutivi, 3);
    EXPECT_EQ(m.Parita.DispariConsecutivi, 1);
    EXPECT_EQ(m.Parita.Interruzioni, 3);
    EXPECT_EQ(m.Parita.InterruzioniPari, 2);
    EXPECT_EQ(m.Parita.InterruzioniDispari, 1);
    EXPECT_EQ(m.Parita.InterruzioniConsecutive, 3);
    EXPECT_EQ(m.Parita.GruppiPari, 0);
    EXPECT_EQ(m.Parita.GruppiDispari, 4);
    EXPECT_EQ(m.Parita.SimmetriaDiretta, 1);
    EXPECT_EQ(m.Parita.SimmetriaInversa, 1);
    EXPECT_EQ(m.Differenze.DiffSommeMin, 9);
    EXPECT_EQ(m.Differenze.DiffSommeMax, 18);
    EXPECT_EQ(m.Differenze.SommaAppoggio, 13);
    EXPECT_EQ(m.Cifre.DecinaPosizione, (std::array<uint8_t, 6>{0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(m.Cifre.UnitaPosizione, (std::array<uint8_t, 6>{1, 2, 3, 0, 0, 0}));
}

// One worked column and the measures the engine's notes give for it.
struct Caso {
    Sei c;
    std::vector<std::pair<const char*, int>> attesi;
};

// Lets the table below name a measure as text, so each row lists just the values it is about. An
// unknown name is reported as a failure, so a misspelt entry does not pass unnoticed.
int Misura(const MisureColonna& m, const Sei& c, const std::string& nome) {
    const auto& s = m.Somme;
    const auto& p = m.Parita;
    const auto& k = m.Consecutivi;
    const auto& d = m.Distanze;
    const auto& f = m.Cifre;
    if (nome == "Somma") return s.Somma;
    if (nome == "SommaPari") return s.SommaPari;
    if (nome == "SommaDispari") return s.SommaDispari;
    if (nome == "BarTot") return s.BaricentroTotale;
    if (nome == "BarPari") return s.BaricentroPari;
    if (nome == "BarDispari") return s.BaricentroDispari;
    if (nome == "Estrema") return d.DistanzaEstrema;
    if (nome == "Minima") return d.DistanzaMinima;
    if (nome == "Massima") return d.DistanzaMassima;
    if (nome == "Media") return d.DistanzaMedia;
    if (nome == "Diverse") return d.DistanzeDiverse;
    if (nome == "DistPari") return p.DistanzePari;
    if (nome == "DistDispari") return p.DistanzeDispari;
    if (nome == "C4") return k.Consecutivi4;
    if (nome == "C3") return k.Consecutivi3;
    if (nome == "C2") return k.Consecutivi2;
    if (nome == "C2Pn") return k.Consecutivi2Pn;
    if (nome == "Tot") return k.ConsecutiviTot;
    if (nome == "Max") return k.ConsecutiviMax;
    // rfind with position 0 matches only at the start of the name. The digit after the prefix is
    // the index, as in Seq3, and a single character is read.
    if (nome.rfind("Seq", 0) == 0) return k.SequenzeColonna[static_cast<size_t>(nome[3] - '0')];
    if (nome == "Ponte") return m.Ponti.Ponti;
    if (nome == "PontePn") return m.Ponti.PontiPassoN;
    if (nome == "SimD") return p.SimmetriaDiretta;
    if (nome == "SimI") return p.SimmetriaInversa;
    if (nome == "Int") return p.Interruzioni;
    if (nome == "IntCons") return p.InterruzioniConsecutive;
    if (nome == "PariCons") return p.PariConsecutivi;
    if (nome == "DispariCons") return p.DispariConsecutivi;
    if (nome == "GruppiPari") return p.GruppiPari;
    if (nome == "GruppiDispari") return p.GruppiDispari;
    if (nome.rfind("Cifra", 0) == 0) return f.ContaCifre[static_cast<size_t>(nome[5] - '0')];
    if (nome == "NumCifre") return f.NumeroCifre;
    if (nome == "SDec") return f.SommaDecine;
    if (nome == "SUni") return f.SommaUnita;
    if (nome == "Decine") return f.DecineDifferenti;
    if (nome == "Unita") return f.UnitaDifferenti;
    if (nome == "DMin") return m.Differenze.DiffSommeMin;
    if (nome == "DMax") return m.Differenze.DiffSommeMax;
    if (nome == "Appoggio") return m.Differenze.SommaAppoggio;
    if (nome.rfind("Resto", 0) == 0) return RestoSomma(s.Somma, nome[5] - '0');
    // DistPari and DistDispari are matched further up; if this prefix came first, stoi would throw
    // on "Pari". The whole rest is parsed because pair numbers go up to 15.
    if (nome.rfind("Dist", 0) == 0) return DistanzaTraNumeri(c, std::stoi(nome.substr(4)));
    ADD_FAILURE() << "unknown measure " << nome;
    return -1;
}

TEST(MisureColonna, WorkedColumns) {
    // The centres drop the fraction while the mean distance is rounded: 1 to 6 gives 21 / 6 = 3.5
    // and BarTot 3, but {1, 2, 3, 4, 5, 49} gives 48 / 5 = 9.6 and Media 10. A centre over no
    // numbers is 0. DistPari and DistDispari count even and odd gaps. DistN takes pairs of
    // positions in the order 1-2, 1-3 up to 5-6, so Dist5 is 49 - 3 = 46 and Dist9, positions 2
    // and 6, is 49 - 7 = 42.
    const std::vector<Caso> casi = {
        {{1, 2, 10, 11, 20, 30}, {{"Tot", 4}, {"Max", 2}}},
        {{5, 10, 11, 20, 30, 40}, {{"Tot", 2}, {"Max", 2}}},
        {{3, 8, 15, 22, 36, 41}, {{"Tot", 1}, {"Max", 1}}},
        {{1, 2, 3, 4, 5, 6},
         {{"Tot", 6},
          {"Max", 6},
          {"SimD", 0},
          {"SimI", 0},
          {"Int", 5},
          {"IntCons", 5},
          {"GruppiDispari", 6},
          {"SDec", 0},
          {"Decine", 1},
          {"Somma", 21},
          {"SommaPari", 12},
          {"SommaDispari", 9},
          {"Estrema", 5},
          {"Minima", 1},
          {"Massima", 1},
          {"Media", 1},
          {"BarTot", 3},
          {"SUni", 21},
          {"NumCifre", 6},
          {"Cifra0", 0},
          {"C4", 3},
          {"C3", 4},
          {"C2", 5},
          {"C2Pn", 3},
          {"Diverse", 1},
          {"Ponte", 0},
          {"PontePn", 0},
          {"DistPari", 0},
          {"DistDispari", 5},
          {"Seq1", 0},
          {"Seq2", 0},
          {"Seq3", 0},
          {"Seq4", 0},
          {"DMin", 0},
          {"DMax", 0},
          {"Unita", 6}}},
        {{2, 4, 6, 8, 10, 12},
         {{"PariCons", 6},
          {"DispariCons", 0},
          {"Int", 0},
          {"GruppiPari", 1},
          {"GruppiDispari", 0},
          {"SimD", 3},
          {"SimI", 3},
          {"C4", 0},
          {"C2", 0},
          {"Diverse", 1},
          {"Ponte", 5},
          {"PontePn", 3},
          {"DistPari", 5},
          {"DistDispari", 0}}},
        {{11, 21, 31, 41, 42, 49}, {{"Cifra1", 5}, {"Cifra4", 3}, {"DispariCons", 4}}},
        {{1, 2, 3, 4, 48, 49}, {{"DMax", 43}, {"DMin", 0}, {"Appoggio", 7}}},
        {{7, 12, 19, 26, 33, 48}, {{"DMin", 0}, {"DMax", 10}, {"Appoggio", 45}}},
        // Runs, bridges and gaps: codes 5, 6, 7, 8, 12, 13, 14, 19, 20.
        {{1, 2, 3, 4, 5, 20},
         {{"C4", 2},
          {"C3", 3},
          {"C2", 4},
          {"C2Pn", 2},
          {"Diverse", 2},
          {"Ponte", 0},
          {"PontePn", 0},
          {"DistPari", 0},
          {"DistDispari", 5},
          {"Seq1", 1},
          {"Seq2", 0},
          {"Tot", 5},
          {"Max", 5}}},
        {{1, 2, 3, 10, 11, 30},
         {{"C4", 0},
          {"C3", 1},
          {"C2", 3},
          {"C2Pn", 2},
          {"Diverse", 3},
          {"DistPari", 0},
          {"DistDispari", 5},
          {"Seq1", 1},
          {"Seq2", 1},
          {"Seq3", 1},
          {"Seq4", 0},
          {"Tot", 5},
          {"Max", 3}}},
        {{1, 3, 5, 7, 9, 30},
         {{"C2", 0},
          {"Diverse", 2},
          {"Ponte", 4},
          {"PontePn", 2},
          {"DistPari", 4},
          {"DistDispari", 1}}},
        {{1, 3, 5, 7, 20, 22},
         {{"Diverse", 2}, {"Ponte", 4}, {"PontePn", 3}, {"DistPari", 4}, {"DistDispari", 1}}},
        {{2, 4, 5, 7, 8, 10},
         {{"C4", 0},
          {"C3", 0},
          {"C2", 2},
          {"C2Pn", 2},
          {"Diverse", 2},
          {"Ponte", 3},
          {"PontePn", 3},
          {"DistPari", 3},
          {"DistDispari", 2}}},
        {{7, 9, 11, 20, 22, 40},
         {{"Diverse", 3}, {"Ponte", 3}, {"PontePn", 2}, {"DistPari", 4}, {"DistDispari", 1}}},
        {{5, 10, 15, 20, 25, 30}, {{"Diverse", 1}, {"Ponte", 0}, {"DistDispari", 5}, {"Tot", 1}}},
        {{3, 8, 12, 15, 16, 21},
         {{"C2", 1}, {"C2Pn", 1}, {"Diverse", 4}, {"DistPari", 1}, {"DistDispari", 4}}},
        {{1, 2, 3, 10, 20, 21},
         {{"Seq1", 1},
          {"Seq2", 1},
          {"Seq3", 1},
          {"Diverse", 3},
          {"DistPari", 1},
          {"DistDispari", 4}}},
        {{1, 10, 19, 28, 37, 46}, {{"Minima", 9}, {"Diverse", 1}}},
        {{1, 5, 12, 19, 33, 47}, {{"Decine", 4}, {"Unita", 6}}},
        {{1, 11, 21, 31, 41, 45}, {{"Decine", 5}, {"Unita", 2}}},
        // Sums and distances.
        {{1, 2, 3, 4, 5, 49}, {{"Massima", 44}, {"Estrema", 48}, {"Media", 10}}},
        {{3, 10, 17, 24, 31, 44}, {{"Estrema", 41}, {"Media", 8}, {"Minima", 7}, {"Massima", 13}}},
        {{1, 3, 5, 7, 9, 11}, {{"SommaPari", 0}, {"BarPari", 0}, {"BarDispari", 6}}},
        {{44, 45, 46, 47, 48, 49},
         {{"BarTot", 46},
          {"Resto2", 1},
          {"Resto3", 0},
          {"Resto4", 3},
          {"Resto5", 4},
          {"Resto6", 3},
          {"Resto7", 6},
          {"Resto8", 7},
          {"Resto9", 0}}},
        {{2, 4, 8, 9, 11, 13}, {{"BarPari", 4}}},
        {{1, 2, 3, 4, 5, 6},
         {{"Resto2", 1},
          {"Resto3", 0},
          {"Resto4", 1},
          {"Resto5", 1},
          {"Resto6", 3},
          {"Resto7", 0},
          {"Resto8", 5},
          {"Resto9", 3}}},
        // Digits.
        {{1, 10, 11, 20, 35, 49},
         {{"Cifra0", 2},
          {"Cifra1", 4},
          {"Cifra2", 1},
          {"Cifra6", 0},
          {"Cifra9", 1},
          {"NumCifre", 7},
          {"SDec", 11},
          {"SUni", 16}}},
        {{40, 41, 42, 43, 44, 45}, {{"SDec", 24}, {"Cifra4", 7}}},
        {{29, 38, 39, 47, 48, 49}, {{"SDec", 20}, {"SUni", 50}}},
        {{10, 20, 30, 40, 41, 49}, {{"Decine", 4}, {"Unita", 3}}},
        // Differences of sums and distances between numbers.
        {{1, 2, 3, 10, 20, 49}, {{"DMin", 9}, {"DMax", 37}}},
        {{1, 45, 46, 47, 48, 49}, {{"DMin", 0}, {"DMax", 43}}},
        {{1, 2, 3, 4, 26, 48}, {{"DMin", 21}, {"DMax", 42}}},
        {{3, 7, 12, 20, 31, 49}, {{"Dist1", 4}, {"Dist5", 46}, {"Dist15", 18}, {"Dist9", 42}}},
    };
    for (const auto& caso : casi) {
        const MisureColonna m = CalcolaMisure(caso.c);
        for (const auto& [nome, atteso] : caso.attesi)
            EXPECT_EQ(Misura(m, caso.c, nome), atteso) << Testo(caso.c) << nome;
    }
}

TEST(MisureColonna, ComparisonsWithTheLastWinningColumns) {
    // marcati[n] holds n for a marked number and 0 for the others, so the empty array gives 0 in
    // both comparisons. With 5, 12 and 30 marked, 5 is the one direct hit, the four neighbours
    // stand one away from a mark, and 40 touches none.
    std::array<int32_t, 92> marcati{};
    const Sei c{4, 5, 13, 29, 31, 40};
    EXPECT_EQ(ConfrontoVincenti(c, marcati), 0);
    EXPECT_EQ(ConfrontoVincentiVicini(c, marcati), 0);
    for (int n : {5, 12, 30})
        marcati[static_cast<size_t>(n)] = n;
    EXPECT_EQ(ConfrontoVincenti(c, marcati), 1);
    EXPECT_EQ(ConfrontoVincentiVicini(c, marcati), 4); // 4, 13, 29 and 31
}

TEST(MisureColonna, NeighboursInTheForecast) {
    std::array<int32_t, 91> rango{};
    // Numbers are neighbours when their ranks follow each other, whatever the gap between them.
    // The first column has ranks 6 to 11, an unbroken run of six with 5 pairs, 4 triples and 3
    // quadruples. In the second, 22 has rank 10 and 41 rank 12, so the run stops at five numbers.
    int r = 6;
    for (int n : {3, 8, 15, 16, 22, 30, 41})
        rango[static_cast<size_t>(n)] = r++;
    struct {
        Sei c;
        int quaterne, terne, coppie;
    } casi[] = {{{3, 8, 15, 16, 22, 30}, 3, 4, 5}, {{3, 8, 15, 16, 22, 41}, 2, 3, 4}};
    for (const auto& caso : casi) {
        const auto v = CalcolaVicinePronostico(caso.c, rango);
        EXPECT_EQ(v.Quaterne, caso.quaterne);
        EXPECT_EQ(v.Terne, caso.terne);
        EXPECT_EQ(v.Coppie, caso.coppie);
    }
}

TEST(MisureColonna, SumOverTheNumbers) {
    // The array is indexed by the number itself, not by its position in the column.
    std::array<int32_t, 91> ritardo{};
    const Sei c{1, 2, 3, 4, 5, 6};
    const int valori[] = {60, 50, 45, 40, 45, 41};
    for (size_t i = 0; i < 6; ++i)
        ritardo[c[i]] = valori[i];
    EXPECT_EQ(SommaSuiNumeri(c, ritardo), 281);
}

TEST(MisureColonna, PairDelaysByPositions) {
    std::array<std::array<int32_t, 91>, 91> ritardi{};
    const Sei c{5, 9, 12, 30, 41, 47};
    int totale = 0;
    // Each pair gets a delay of its own, q * 10, so reading a wrong pair changes the result. The
    // positions in CoppieDiPosizioni count from 1, hence the - 1u, and only one order of the two
    // numbers is filled.
    for (int q = 1; q <= 15; ++q) {
        const auto& p = CoppieDiPosizioni[static_cast<size_t>(q)];
        ritardi[c[p.i - 1u]][c[p.j - 1u]] = q * 10;
        totale += q * 10;
    }
    EXPECT_EQ(RitardoCoppia(c, 1, ritardi), 10); // 5-9
    EXPECT_EQ(ritardi[41][47], 150);             // row 15 is the pair 41-47
    EXPECT_EQ(RitardoCoppia(c, 15, ritardi), 150);
    EXPECT_EQ(RitardoTotaleCoppie(c, ritardi), totale);
}

TEST(MisureColonna, ScoreAgainstAFilterColumn) {
    // A filter number that the column jumps over ends the run, but a column number outside the
    // filter does not. {5, 10, 20, 25, 30, 40} misses 15, so its 5 hits split into runs of 2 and 3
    // and the best is 3.
    std::array<uint8_t, 91> filtro{};
    for (int n : {5, 10, 15, 20, 25, 30})
        filtro[static_cast<size_t>(n)] = 1;
    struct {
        Sei c;
        int punti, corsa;
    } casi[] = {
        {{5, 10, 12, 15, 40, 45}, 3, 3}, // 12 is no member and does not break the run
        {{5, 15, 25, 31, 40, 45}, 3, 1}, // 10 and 20 stand between the hits
        {{1, 2, 3, 4, 6, 7}, 0, 0},      {{10, 15, 20, 25, 30, 49}, 5, 5},
        {{5, 10, 20, 25, 30, 40}, 5, 3},
    };
    for (const auto& caso : casi) {
        const auto m = CalcolaPunteggioFiltro(caso.c, filtro.data());
        EXPECT_EQ(m.Punti, caso.punti) << Testo(caso.c);
        EXPECT_EQ(m.ConsecutiviMassimi, caso.corsa) << Testo(caso.c);
    }
}

// Cells that are not given stay 0. There is no bounds check on the list; the calls in these tests
// pass seven cells.
RigaSchema Riga(std::initializer_list<int> celle) {
    RigaSchema r{};
    size_t i = 0;
    for (int x : celle)
        r[i++] = static_cast<uint8_t>(x);
    return r;
}

TEST(MisureColonna, SchemesAndSequences) {
    // Scheme P P P D D D.
    const RigaSchema ppp = Riga({0, 1, 1, 1, 0, 0, 0});
    EXPECT_EQ(ConcordanzeSchema(SchemaParita(Sei{2, 4, 6, 7, 9, 11}), ppp), 6);
    EXPECT_EQ(ConcordanzeSchema(SchemaParita(Sei{1, 3, 5, 8, 10, 12}), ppp), 0);
    // P - - - - D: only positions 1 and 6 can agree.
    const RigaSchema estremi = Riga({0, 1, 2, 2, 2, 2, 0});
    for (unsigned s = 0; s < 64; ++s)
        EXPECT_LE(ConcordanzeSchema(s, estremi), 2);

    // A sequence of length 2, even then any, over E O E E O E: windows 1, 3 and 4.
    const RigaSchema pariQualsiasi = Riga({2, 1, 2, 3, 3, 3, 3});
    // The pattern PDPPDP has even numbers at 1, 3, 4 and 6, but a window of two cannot start at 6,
    // so 3 remain.
    EXPECT_EQ(ContaSequela(Schema("PDPPDP"), pariQualsiasi), 3);
    EXPECT_EQ(ContaSequela(Schema("PDPPDP"), Riga({0, 1, 1, 1, 1, 1, 1})), 0); // not defined
    EXPECT_EQ(ContaSequela(Schema("PPPPPP"), Riga({3, 1, 3, 1, 3, 3, 3})), 0); // a blank cell
    // A sequence as long as the column has one window; one of length 1, as in the next line, has
    // six.
    EXPECT_EQ(ContaSequela(Schema("PPPPPP"), Riga({6, 2, 2, 2, 2, 2, 2})), 1);
    EXPECT_EQ(ContaSequela(Schema("DDDDDD"), Riga({1, 0, 3, 3, 3, 3, 3})), 6);

    // Rows that are not set stay zero, and a sequence of length 0 counts nothing, which the check
    // on row 1 relies on. The two rows used are in the middle and at the end of the twelve.
    std::array<RigaSchema, 12> schemi{}, sequele{};
    schemi[4] = ppp;
    sequele[11] = pariQualsiasi;
    const TabelleSchemi t = PreparaTabelleSchemi(schemi, sequele);
    for (unsigned s = 0; s < 64; ++s) {
        EXPECT_EQ(t.Concordanze[4][s], ConcordanzeSchema(s, ppp));
        EXPECT_EQ(t.Sequela[11][s], ContaSequela(s, pariQualsiasi));
        EXPECT_EQ(t.Sequela[1][s], 0);
    }
}

// The incremental form, driven like the engine's nested loops, against the direct form.
TEST(MisureIncrementali, AgreeWithTheDirectMeasuresOverWholeForecasts) {
    Casuale r(5);
    int colonne = 0;
    for (int giro = 0; giro < 6; ++giro) {
        std::vector<int> numeri;
        for (int n = 1; n <= 49; ++n)
            if (giro == 0 || r.Intero(49) < 14) numeri.push_back(n);
        // This fixed set of 18 numbers gives 18564 columns and is rich in neighbours and gaps of
        // 2. It replaces the full list built above, which would make the first round far too long.
        if (giro == 0) numeri = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 21, 22, 24};
        std::array<int32_t, 91> rango{};
        // Ranks start at 6 and grow along the forecast; a number outside it keeps 0.
        for (size_t i = 0; i < numeri.size(); ++i)
            rango[static_cast<size_t>(numeri[i])] = static_cast<int32_t>(i) + 6;
        const int n = static_cast<int>(numeri.size());
        MisureIncrementali inc;
        std::array<int, 7> idx{};
        // Six nested loops written as one odometer over indexes into the forecast.
        auto entra = [&](int livello) {
            // Hands one level its number and rank; the levels above it are left as they are, which
            // is the incremental step under test.
            const int v = numeri[static_cast<size_t>(idx[static_cast<size_t>(livello)])];
            inc.Imposta(livello, v, rango[static_cast<size_t>(v)]);
        };
        // Starts from the first six numbers and enters the levels from the outermost inwards, as
        // nested loops would.
        for (int l = 1; l <= 6; ++l) {
            idx[static_cast<size_t>(l)] = l - 1;
            entra(l);
        }
        for (;;) {
            const Colonna c = inc.Numeri();
            const MisureSomme s = CalcolaSomme(c);
            const MisureDistanze d = CalcolaDistanze(c);
            ASSERT_EQ(inc.Somma(), s.Somma);
            ASSERT_EQ(inc.SommaPari(), s.SommaPari);
            ASSERT_EQ(inc.SommaDispari(), s.SommaDispari);
            ASSERT_EQ(inc.ContaPari(), s.ContaPari);
            ASSERT_EQ(inc.SchemaParita(), SchemaParita(c));
            ASSERT_EQ(inc.DistanzaMassima(), d.DistanzaMassima);
            ASSERT_EQ(inc.DistanzaEstrema(), d.DistanzaEstrema);
            // Level p holds the gap to level p - 1, so the gaps start at level 2 and the direct
            // array is read at p - 2.
            for (int p = 2; p <= 6; ++p)
                ASSERT_EQ(inc.Distanza(p), d.Distanze[static_cast<size_t>(p - 2)]);
            ASSERT_EQ(inc.SchemaConsecutivi(), SchemaGap(c, 1));
            ASSERT_EQ(inc.SchemaPonti(), SchemaGap(c, 2));
            const auto vi = inc.Vicine();
            const auto vd = CalcolaVicinePronostico(c, rango);
            ASSERT_EQ(vi.Coppie, vd.Coppie);
            ASSERT_EQ(vi.Terne, vd.Terne);
            ASSERT_EQ(vi.Quaterne, vd.Quaterne);
            ++colonne;

            // Looks for the innermost level that can still advance. Level l stops at index n - 7 +
            // l, which leaves room for the deeper ones: with 18 numbers level 6 stops at 17 and
            // level 1 at 12. Reaching level 0 means that the last column has been checked.
            int l = 6;
            while (l >= 1 && idx[static_cast<size_t>(l)] == n - 7 + l)
                --l;
            if (l == 0) break;
            ++idx[static_cast<size_t>(l)];
            entra(l);
            // The deeper levels restart right behind the one that moved, which keeps the column
            // ascending and free of repeats. They have to be entered again, since they still hold
            // numbers of the previous column.
            for (int m = l + 1; m <= 6; ++m) {
                idx[static_cast<size_t>(m)] = idx[static_cast<size_t>(m - 1)] + 1;
                entra(m);
            }
        }
    }
    // Shows that the loops really ran; the first round alone contributes 18564 columns, so the
    // random rounds must add to it.
    EXPECT_GT(colonne, 20000);
}

TEST(MisureAlBisogno, EveryMeasureBelongsToTheCurrentColumn) {
    MisureAlBisogno m;
    const Sei prima{2, 4, 6, 8, 10, 12}; // all even
    const Sei seconda{1, 2, 3, 10, 20, 30};
    // The groups are read for this column before the next one is set, so a value kept by mistake
    // would show up below. The two columns give different figures, such as a sum of 42 against 66
    // and tens adding up to 2 against 6.
    m.NuovaColonna(prima);
    EXPECT_EQ(m.Parita().VorticeDiretto, 4);
    EXPECT_EQ(m.Cifre().SommaDecine, 2);
    EXPECT_EQ(m.Differenze().DiffSommeMin, 0);
    EXPECT_EQ(m.Distanze().DistanzeDiverse, 1);
    EXPECT_EQ(m.Somme().Somma, 42);
    m.NuovaColonna(seconda);
    // Nothing of the previous column survives, the vortex included.
    const MisureColonna attese = CalcolaMisure(seconda);
    EXPECT_EQ(m.Parita().VorticeDiretto, attese.Parita.VorticeDiretto);
    EXPECT_EQ(m.Parita().BracciInverso, attese.Parita.BracciInverso);
    EXPECT_EQ(m.Cifre().SommaDecine, 6);
    EXPECT_EQ(m.Differenze().DiffSommeMin, 9);
    EXPECT_EQ(m.Distanze().DistanzeDiverse, attese.Distanze.DistanzeDiverse);
    EXPECT_EQ(m.Somme().Somma, 66);
    EXPECT_EQ(m.Consecutivi().ConsecutiviMax, 3);
}

} // namespace
} // namespace numelio
