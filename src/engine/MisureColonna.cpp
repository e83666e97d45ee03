/*
 * Measures a column of six numbers: sums, parity pattern, neighbouring numbers, gaps and digits.
 * Whatever depends only on a yes/no pattern is worked out by constexpr functions over a bit mask
 * and kept in tables of 64 entries (six positions) or 32 (five gaps); the rest is computed
 * directly from the numbers. CalcolaMisure gathers the seven groups into one record, and none of
 * them reads another's result. The numbers are expected in ascending order, since the gaps are
 * stored unsigned.
 */
#include "engine/MisureColonna.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace numelio {

namespace {

// Positions count from 1 and position 1 is the lowest bit: Bit(0b000101, 3) is 1 and Bit(0b000101,
// 2) is 0. The tables depend on this order.
constexpr unsigned Bit(unsigned schema, int posizione) {
    return (schema >> (posizione - 1)) & 1u;
}

// The vortex: two ends walk inward over the parities; an arm moves one end until its position
// has the parity of the other end, then the other end moves. `pari(p)` gives the parity of
// position p (1 to 6). Returns the last position reached and the number of arms.
struct Vortice {
    uint8_t posizione, bracci;
};

// The first move of the right end is not counted as an arm. With six equal parities the ends go 6,
// 2, 5, 3, 4 and the left end meets the right one at 4: position 4, 5 arms. With alternating
// parities the result is position 4, 3 arms.
template <class Pari> constexpr Vortice Vortica(Pari pari) {
    int a = 1, b = 7, sa = 1, sb = 7, r = 0, m = 0, v = 0;
    enum Passo { InizioSinistra, Sinistra, InizioDestra, Destra, IncontroDestra, IncontroSinistra };
    Passo passo = Destra;
    for (;;) {
        switch (passo) {
        case InizioSinistra:
            r = 0;
            sa = a;
            ++m;
            passo = Sinistra;
            break;
        case Sinistra:
            ++a;
            ++r;
            v = a;
            if (a == b)
                passo = IncontroSinistra;
            else if (pari(a) == pari(b))
                passo = InizioDestra;
            break;
        case InizioDestra:
            sb = b;
            r = 0;
            ++m;
            passo = Destra;
            break;
        case Destra:
            --b;
            ++r;
            v = b;
            if (a == b)
                passo = IncontroDestra;
            else if (pari(a) == pari(b))
                passo = InizioSinistra;
            break;
        case IncontroDestra:
            // The ends met. If the arm took one step there was nothing left between them and the
            // walk is over; otherwise the arm goes back to its start, the other end moves in by
            // one and the arm is tried again. The gap shrinks at every retry, so the loop ends.
            b = sb;
            if (r == 1) return {static_cast<uint8_t>(v), static_cast<uint8_t>(m)};
            ++a;
            passo = InizioDestra;
            break;
        case IncontroSinistra:
            a = sa;
            if (r == 1) return {static_cast<uint8_t>(v), static_cast<uint8_t>(m)};
            --b;
            passo = InizioSinistra;
            break;
        }
    }
}

// A set bit stands for an even number. For the pattern even, even, odd, even, odd, odd the groups
// have lengths 2, 1, 1, 2, so there are 3 breaks, all in a row, and the longest even and odd
// groups are both 2.
constexpr MisureParita MisureDi(unsigned s) {
    MisureParita m;
    auto q = [s](int p) { return Bit(s, p); };
    int corsa = 1, catena = 0;
    for (int p = 1; p <= 6; ++p)
        m.ContaPari = static_cast<uint8_t>(m.ContaPari + q(p));
    auto chiudi = [&m](int lunghezza, unsigned pari) {
        ++m.GruppiPerLunghezza[static_cast<size_t>(lunghezza)];
        auto& piuLunga = pari ? m.PariConsecutivi : m.DispariConsecutivi;
        piuLunga = std::max(piuLunga, static_cast<uint8_t>(lunghezza));
    };
    for (int p = 2; p <= 6; ++p) {
        if (q(p) == q(p - 1)) {
            ++corsa;
            catena = 0;
            continue;
        }
        chiudi(corsa, q(p - 1));
        corsa = 1;
        ++m.Interruzioni;
        // A break is credited to the parity that begins after it, not to the one it ends.
        ++(q(p) ? m.InterruzioniPari : m.InterruzioniDispari);
        ++catena;
        m.InterruzioniConsecutive =
            std::max(m.InterruzioniConsecutive, static_cast<uint8_t>(catena));
    }
    // The last group has no break after it, so it must be closed here or it would be missing from
    // the counts.
    chiudi(corsa, q(6));
    // Even and odd refer here to the length of the groups, not to the parity of the numbers in
    // them.
    m.GruppiPari = static_cast<uint8_t>(m.GruppiPerLunghezza[2] + m.GruppiPerLunghezza[4] +
                                        m.GruppiPerLunghezza[6]);
    m.GruppiDispari = static_cast<uint8_t>(m.GruppiPerLunghezza[1] + m.GruppiPerLunghezza[3] +
                                           m.GruppiPerLunghezza[5]);
    auto uguali = [&q](int i, int j) { return q(i) == q(j) ? 1 : 0; };
    m.SimmetriaDiretta = static_cast<uint8_t>(uguali(1, 6) + uguali(2, 5) + uguali(3, 4));
    // The direct symmetry pairs mirrored positions, the inverse one pairs positions three apart.
    // The pair 2 and 5 belongs to both, so the total counts it twice and reaches at most 6.
    m.SimmetriaInversa = static_cast<uint8_t>(uguali(1, 4) + uguali(2, 5) + uguali(3, 6));
    m.SimmetriaTotale = static_cast<uint8_t>(m.SimmetriaDiretta + m.SimmetriaInversa);
    const Vortice diretto = Vortica(q);
    const Vortice inverso = Vortica([&q](int p) { return q(7 - p); });
    m.VorticeDiretto = diretto.posizione;
    m.BracciDiretto = diretto.bracci;
    // The inverse vortex walks the mirrored column, so 7 minus its position gives the place in the
    // real one: 3 becomes 4.
    m.VorticeInverso = static_cast<uint8_t>(7 - inverso.posizione);
    m.BracciInverso = inverso.bracci;
    // Two neighbours of different parity are an odd distance apart, so the breaks count the odd
    // gaps and the rest of the five gaps are even.
    m.DistanzeDispari = m.Interruzioni;
    m.DistanzePari = static_cast<uint8_t>(5 - m.Interruzioni);
    return m;
}

// A set bit p - 2 says that positions p - 1 and p hold consecutive numbers. Mask 0b00111 is a run
// of four: three pairs, two triples, one quadruple, a longest run of 4, and two single numbers in
// SequenzeColonna[1].
constexpr MisureConsecutivi ConsecutiviDi(unsigned s) {
    MisureConsecutivi m;
    int corsa = 1;
    bool coppiaAperta = false;
    for (int p = 2; p <= 6; ++p) {
        const bool uno = Bit(s, p - 1) != 0;
        if (uno) {
            ++m.Consecutivi2;
            if (p >= 3 && Bit(s, p - 2)) ++m.Consecutivi3;
            if (p >= 4 && Bit(s, p - 2) && Bit(s, p - 3)) ++m.Consecutivi4;
            // Counts pairs that share no number: a run of three gives 1, a run of four gives 2.
            if (!coppiaAperta) ++m.Consecutivi2Pn;
            coppiaAperta = !coppiaAperta;
            ++corsa;
            m.ConsecutiviMax = std::max(m.ConsecutiviMax, static_cast<uint8_t>(corsa));
        } else {
            coppiaAperta = false;
            // Runs of five or six are left out of SequenzeColonna and show only in ConsecutiviMax.
            if (corsa <= 4) ++m.SequenzeColonna[static_cast<size_t>(corsa)];
            corsa = 1;
        }
    }
    if (corsa <= 4) ++m.SequenzeColonna[static_cast<size_t>(corsa)];
    // Numbers in runs of two or more: every gap of 1 adds its upper number, and the first gap
    // of each run its lower one too.
    int inCorsa = 0;
    for (int p = 2; p <= 6; ++p)
        if (Bit(s, p - 1)) inCorsa += (p >= 3 && Bit(s, p - 2)) ? 1 : 2;
    // A column with no consecutive numbers gets 1, not 0.
    m.ConsecutiviTot = static_cast<uint8_t>(inCorsa == 0 ? 1 : inCorsa);
    return m;
}

constexpr MisurePonti PontiDi(unsigned s) {
    MisurePonti m;
    bool precedente = false;
    for (int p = 2; p <= 6; ++p) {
        const bool ponte = Bit(s, p - 1) != 0;
        if (ponte) ++m.Ponti;
        const bool alterno = ponte && !precedente;
        if (alterno) ++m.PontiPassoN;
        // Remembers whether the gap was counted, not whether it was a bridge, so in a row of
        // bridges every second one counts: three in a row give Ponti 3 and PontiPassoN 2.
        precedente = alterno;
    }
    return m;
}

template <class T, size_t N, class F> constexpr std::array<T, N> Tabella(F f) {
    std::array<T, N> t{};
    for (unsigned s = 0; s < N; ++s)
        t[s] = f(s);
    return t;
}

// Shifting the mask onto itself leaves a bit for every two, or three, adjacent set bits: 0b00111
// gives 3 pairs, 2 triples and 1 quadruple.
VicinePronostico VicineDaSchema(unsigned s) {
    VicinePronostico v;
    v.Coppie = static_cast<uint8_t>(std::popcount(s));
    v.Terne = static_cast<uint8_t>(std::popcount(s & (s >> 1)));
    v.Quaterne = static_cast<uint8_t>(std::popcount(s & (s >> 1) & (s >> 2)));
    return v;
}

} // namespace

constexpr std::array<MisureParita, 64> TabellaParita = Tabella<MisureParita, 64>(MisureDi);
constexpr std::array<MisureConsecutivi, 32> TabellaConsecutivi =
    Tabella<MisureConsecutivi, 32>(ConsecutiviDi);
constexpr std::array<MisurePonti, 32> TabellaPonti = Tabella<MisurePonti, 32>(PontiDi);

MisureSomme CalcolaSomme(Colonna c) {
    MisureSomme m;
    for (uint8_t n : c) {
        m.Somma = static_cast<uint16_t>(m.Somma + n);
        if (n % 2 == 0) {
            m.SommaPari = static_cast<uint16_t>(m.SommaPari + n);
            ++m.ContaPari;
        }
    }
    m.SommaDispari = static_cast<uint16_t>(m.Somma - m.SommaPari);
    m.BaricentroTotale = static_cast<uint8_t>(m.Somma / 6);
    // Integer quotients, rounded down. A column with no even or no odd numbers skips that
    // division, which would be by zero, and keeps the field's initial value.
    if (m.ContaPari > 0) m.BaricentroPari = static_cast<uint8_t>(m.SommaPari / m.ContaPari);
    if (m.ContaPari < 6)
        m.BaricentroDispari = static_cast<uint8_t>(m.SommaDispari / (6 - m.ContaPari));
    return m;
}

MisureDistanze CalcolaDistanze(Colonna c) {
    MisureDistanze m;
    for (size_t k = 0; k < 5; ++k)
        m.Distanze[k] = static_cast<uint8_t>(c[k + 1] - c[k]);
    const auto& d = m.Distanze;
    m.DistanzaEstrema = static_cast<uint8_t>(c[5] - c[0]);
    m.DistanzaMinima = *std::min_element(d.begin(), d.end());
    m.DistanzaMassima = *std::max_element(d.begin(), d.end());
    // The extreme distance over 5 never ends in a half, so this is the nearest integer.
    m.DistanzaMedia = static_cast<uint8_t>((m.DistanzaEstrema + 2) / 5);
    // A gap is taken off once if an equal one follows it, and the break keeps it to once: gaps 3,
    // 3, 3, 1, 1 leave 2 different values.
    int diverse = 5;
    for (size_t k = 0; k < 4; ++k)
        for (size_t j = k + 1; j < 5; ++j)
            if (d[j] == d[k]) {
                --diverse;
                break;
            }
    m.DistanzeDiverse = static_cast<uint8_t>(diverse);
    return m;
}

MisureCifre CalcolaCifre(Colonna c) {
    MisureCifre m;
    unsigned decine = 0, unita = 0;
    for (size_t p = 0; p < 6; ++p) {
        const unsigned t = c[p] / 10u, u = c[p] % 10u;
        // A number below 10 adds no digit 0 for its missing tens, yet its ten 0 does count among
        // the different tens below: 5 and 12 have two.
        if (t >= 1) ++m.ContaCifre[t];
        ++m.ContaCifre[u];
        m.SommaDecine = static_cast<uint8_t>(m.SommaDecine + t);
        m.SommaUnita = static_cast<uint8_t>(m.SommaUnita + u);
        m.DecinaPosizione[p] = static_cast<uint8_t>(t);
        m.UnitaPosizione[p] = static_cast<uint8_t>(u);
        decine |= 1u << t;
        unita |= 1u << u;
    }
    m.DecineDifferenti = static_cast<uint8_t>(std::popcount(decine));
    m.UnitaDifferenti = static_cast<uint8_t>(std::popcount(unita));
    for (uint8_t n : m.ContaCifre)
        m.NumeroCifre = static_cast<uint8_t>(m.NumeroCifre + (n > 0));
    return m;
}

// Compares the sums of the outer, middle and inner pairs. For 5 12 23 40 61 88 they are 93, 73 and
// 63, so the differences run from 10 to 30 and SommaAppoggio is 63.
DiffSomme CalcolaDiffSomme(Colonna c) {
    const int s1 = c[0] + c[5], s2 = c[1] + c[4], s3 = c[2] + c[3];
    const int d12 = std::abs(s1 - s2), d13 = std::abs(s1 - s3), d23 = std::abs(s2 - s3);
    DiffSomme m;
    m.DiffSommeMin = static_cast<uint8_t>(std::min({d12, d13, d23}));
    m.DiffSommeMax = static_cast<uint8_t>(std::max({d12, d13, d23}));
    m.SommaAppoggio = static_cast<uint8_t>(s3);
    return m;
}

MisureColonna CalcolaMisure(Colonna c) {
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

int ConfrontoVincenti(Colonna c, std::span<const int32_t, 92> marcati) {
    int n = 0;
    for (uint8_t x : c)
        n += marcati[x] > 0;
    return n;
}

// Counts numbers with a marked neighbour, once even if both are marked; the number's own mark is
// ignored. For 1 and 90 the entries 0 and 91 are read, which is why the array has 92 places.
int ConfrontoVincentiVicini(Colonna c, std::span<const int32_t, 92> marcati) {
    int n = 0;
    for (uint8_t x : c)
        n += (marcati[x - 1u] > 0 || marcati[x + 1u] > 0);
    return n;
}

// Neighbours are judged by rank, not by value: ranks 4 and 5 make a pair however far apart the two
// numbers are.
VicinePronostico CalcolaVicinePronostico(Colonna c, std::span<const int32_t, 91> rango) {
    unsigned s = 0;
    for (unsigned k = 0; k < 5; ++k)
        s |= (rango[c[k + 1]] - rango[c[k]] == 1 ? 1u : 0u) << k;
    return VicineDaSchema(s);
}

VicinePronostico MisureIncrementali::Vicine() const {
    return VicineDaSchema(vicine_[6]);
}

} // namespace numelio
