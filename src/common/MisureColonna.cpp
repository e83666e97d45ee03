/*
 * Turns columns of six ascending numbers into measures, mostly by look-up. At compile time
 * MisureDi, ConsecutiviDi and PontiDi are run over every bit pattern to fill the parity, run and
 * bridge tables, which the header's inline functions index with a column's pattern. A further
 * table packs the digits of each number so that a column's digits add up in one word. The
 * remaining functions compare a column with data supplied by the caller: marked numbers, forecast
 * ranks, a filter, parity schemes. None of them keeps state between calls.
 */
#include "common/MisureColonna.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace numelio {

namespace {

// Positions count from 1, so Bit(0b000100, 3) is 1. Position 0 would shift by a negative amount,
// which is why callers guard their look-backs.
constexpr unsigned Bit(unsigned schema, int posizione) {
    return (schema >> (posizione - 1)) & 1u;
}

// The vortex: two ends walk inward over the parities; an arm moves one end until its position
// has the parity of the other end, then the other end moves. `pari(p)` gives the parity of
// position p (1 to 6). Returns the last position reached and the number of arms.
struct Vortice {
    uint8_t posizione, bracci;
};

template <class Pari> constexpr Vortice Vortica(Pari pari) {
    // b starts one past the last position and is decremented before any parity is read, so pari(7)
    // is never asked for. This opening move skips InizioDestra and is not counted in m. With six
    // equal parities the ends go 6, 2, 5, 3, 4 and the result is position 4 with 5 arms.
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
            // The arm ran into the other end without finding a match. If it took a single step the
            // ends were adjacent and the walk is over; otherwise the arm returns to its start, the
            // other end moves up one, and the arm is tried again and counted again. A failed arm
            // of two or more steps leaves room for that move, so the ends cannot cross.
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

constexpr MisureParita MisureDi(unsigned s) {
    MisureParita m;
    auto q = [s](int p) { return Bit(s, p); };
    int corsa = 1, catena = 0;
    for (int p = 1; p <= 6; ++p)
        m.ContaPari = static_cast<uint8_t>(m.ContaPari + q(p));
    // Records a finished run: its length goes into the histogram, and the parity of its numbers
    // selects which longest-run field it may raise.
    auto chiudi = [&m](int lunghezza, unsigned pari) {
        ++m.GruppiPerLunghezza[static_cast<size_t>(lunghezza)];
        auto& piuLunga = pari ? m.PariConsecutivi : m.DispariConsecutivi;
        piuLunga = std::max(piuLunga, static_cast<uint8_t>(lunghezza));
    };
    for (int p = 2; p <= 6; ++p) {
        if (q(p) == q(p - 1)) {
            ++corsa;
            // Two equal neighbours break a stretch of successive changes. Even, odd, even, even,
            // odd, odd has 3 changes, but the longest stretch is 2.
            catena = 0;
            continue;
        }
        chiudi(corsa, q(p - 1));
        corsa = 1;
        ++m.Interruzioni;
        ++(q(p) ? m.InterruzioniPari : m.InterruzioniDispari);
        ++catena;
        m.InterruzioniConsecutive =
            std::max(m.InterruzioniConsecutive, static_cast<uint8_t>(catena));
    }
    // The loop closes a run only when the parity changes, so the run that reaches position 6 has
    // to be closed here.
    chiudi(corsa, q(6));
    m.GruppiPari = static_cast<uint8_t>(m.GruppiPerLunghezza[2] + m.GruppiPerLunghezza[4] +
                                        m.GruppiPerLunghezza[6]);
    m.GruppiDispari = static_cast<uint8_t>(m.GruppiPerLunghezza[1] + m.GruppiPerLunghezza[3] +
                                           m.GruppiPerLunghezza[5]);
    auto uguali = [&q](int i, int j) { return q(i) == q(j) ? 1 : 0; };
    m.SimmetriaDiretta = static_cast<uint8_t>(uguali(1, 6) + uguali(2, 5) + uguali(3, 4));
    m.SimmetriaInversa = static_cast<uint8_t>(uguali(1, 4) + uguali(2, 5) + uguali(3, 6));
    // The pair (2,5) belongs to both symmetries and therefore counts twice in the total, which
    // ranges from 0 to 6.
    m.SimmetriaTotale = static_cast<uint8_t>(m.SimmetriaDiretta + m.SimmetriaInversa);
    const Vortice diretto = Vortica(q);
    const Vortice inverso = Vortica([&q](int p) { return q(7 - p); });
    m.VorticeDiretto = diretto.posizione;
    m.BracciDiretto = diretto.bracci;
    // The second walk saw the column mirrored, so its position is mapped back: six equal parities
    // give 4 in the mirror, hence position 3.
    m.VorticeInverso = static_cast<uint8_t>(7 - inverso.posizione);
    m.BracciInverso = inverso.bracci;
    m.DistanzeDispari = m.Interruzioni;
    m.DistanzePari = static_cast<uint8_t>(5 - m.Interruzioni);
    return m;
}

// Bit p - 1 of s says that the numbers at p - 1 and p are consecutive. For 4 5 6 7 20 30 the
// pattern is 0b00111: three pairs, two triples, one quadruple, two non-overlapping pairs, one run
// of 4 and two of 1, with total and maximum both 4.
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
            // The flag flips at each gap of 1, so a pair is counted at every other gap and no
            // number is used twice.
            if (!coppiaAperta) ++m.Consecutivi2Pn;
            coppiaAperta = !coppiaAperta;
            ++corsa;
            m.ConsecutiviMax = std::max(m.ConsecutiviMax, static_cast<uint8_t>(corsa));
        } else {
            coppiaAperta = false;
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
        // Remembers whether the last bridge was counted, not whether there was one. That lets the
        // third and fifth bridges of a chain count again; storing ponte would count only the
        // first.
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

} // namespace

// The header's extern declaration gives this table external linkage; a constexpr variable without
// it would be private to this translation unit.
constexpr std::array<MisureParita, 64> TabellaParita = Tabella<MisureParita, 64>(MisureDi);
constexpr std::array<MisureConsecutivi, 32> TabellaConsecutivi =
    Tabella<MisureConsecutivi, 32>(ConsecutiviDi);
constexpr std::array<MisurePonti, 32> TabellaPonti = Tabella<MisurePonti, 32>(PontiDi);

constexpr std::array<dettaglio::CifreNumero, 91> dettaglio::TabellaCifre = [] {
    std::array<dettaglio::CifreNumero, 91> t{};
    for (unsigned n = 0; n <= 90; ++n) {
        const unsigned decina = n / 10, unita = n % 10;
        // Six numbers have at most twelve digits, so a four-bit count never carries into the next
        // field, and the tens and units sums stay within 54, well inside their eight bits.
        uint64_t conte = 1ull << (4 * unita);
        if (decina >= 1) conte += 1ull << (4 * decina);
        conte += uint64_t{decina} << 40;
        conte += uint64_t{unita} << 48;
        // The tens bit is set even for decade 0, although no digit 0 was counted for it: 7 sets
        // bits 0 and 23, while 44 sets bits 4 and 20 and counts digit 4 twice.
        t[n] = {conte, (1u << decina) | (1u << (16 + unita))};
    }
    return t;
}();

// The reciprocals give exact quotients over the whole range of the barycentres.
static_assert([] {
    // k starts at 1 because the plain division used for comparison is undefined for 0.
    for (unsigned k = 1; k <= 6; ++k)
        for (unsigned x = 0; x <= 540; ++x)
            if (dettaglio::Quoziente(x, k) != x / k) return false;
    return true;
}());

int ConfrontoVincenti(Colonna c, std::span<const int32_t, 92> marcati) {
    int n = 0;
    for (uint8_t x : c)
        n += marcati[x] > 0;
    return n;
}

int ConfrontoVincentiVicini(Colonna c, std::span<const int32_t, 92> marcati) {
    int n = 0;
    // A number with both neighbours marked counts once, and its own mark is ignored. Numbers from
    // 1 to 90 reach entries 0 to 91, hence the table's size.
    for (uint8_t x : c)
        n += (marcati[x - 1u] > 0 || marcati[x + 1u] > 0);
    return n;
}

VicinePronostico VicineDaSchema(unsigned s) {
    VicinePronostico v;
    v.Coppie = static_cast<uint8_t>(std::popcount(s));
    // Each shifted AND keeps a bit where adjacent links are both set. 0b10110 gives 3 pairs, 1
    // triple and no quadruple.
    v.Terne = static_cast<uint8_t>(std::popcount(s & (s >> 1)));
    v.Quaterne = static_cast<uint8_t>(std::popcount(s & (s >> 1) & (s >> 2)));
    return v;
}

unsigned SchemaVicine(Colonna c, std::span<const int32_t, 91> rango) {
    unsigned s = 0;
    // A number outside the forecast (rank 0) is next to nothing.
    for (unsigned k = 0; k < 5; ++k)
        s |= (rango[c[k]] >= 1 && rango[c[k + 1]] - rango[c[k]] == 1 ? 1u : 0u) << k;
    return s;
}

VicinePronostico CalcolaVicinePronostico(Colonna c, std::span<const int32_t, 91> rango) {
    return VicineDaSchema(SchemaVicine(c, rango));
}

PunteggioFiltro CalcolaPunteggioFiltro(Colonna c, const uint8_t* filtro) {
    PunteggioFiltro m;
    unsigned corsa = 0, ultimo = 0;
    for (uint8_t n : c) {
        if (filtro[n] != 1) continue;
        ++m.Punti;
        ++corsa;
        // Looks for a member of the filter that the column skipped since its previous hit; finding
        // one restarts the run at the current hit. With filter 3 8 20 31 and column 3 5 8 31 40
        // 50, the hits 3 and 8 form a run of 2, then 20 breaks it before 31. The scan relies on
        // ascending order.
        for (unsigned x = ultimo + 1; x < n; ++x)
            if (filtro[x] == 1) {
                corsa = 1;
                break;
            }
        m.ConsecutiviMassimi = std::max(m.ConsecutiviMassimi, static_cast<uint8_t>(corsa));
        ultimo = n;
    }
    return m;
}

int ConcordanzeSchema(unsigned schemaParita, const RigaSchema& schema) {
    int m = 0;
    for (int p = 1; p <= 6; ++p)
        m += schema[static_cast<size_t>(p)] == Bit(schemaParita, p);
    return m;
}

int ContaSequela(unsigned schemaParita, const RigaSchema& sequenza) {
    const int n = sequenza[0];
    if (n < 1 || n > 6) return 0;
    int finestre = 0;
    // Windows may overlap, and a sequence of length n has 7 - n of them. Cells 1, 0 on even, odd,
    // even, odd, odd, odd match at positions 1 and 3, giving 2.
    for (int p = 1; p <= 7 - n; ++p) {
        bool combacia = true;
        for (int q = 1; q <= n && combacia; ++q) {
            const uint8_t cella = sequenza[static_cast<size_t>(q)];
            combacia = cella == 2 || cella == Bit(schemaParita, p + q - 1);
        }
        finestre += combacia;
    }
    return finestre;
}

TabelleSchemi PreparaTabelleSchemi(const std::array<RigaSchema, 12>& schemi,
                                   const std::array<RigaSchema, 12>& sequele) {
    TabelleSchemi t;
    // Row 0 stays zero so that schemes and sequences keep their numbering from 1.
    for (size_t k = 1; k <= 11; ++k)
        for (unsigned s = 0; s < 64; ++s) {
            t.Concordanze[k][s] = static_cast<uint8_t>(ConcordanzeSchema(s, schemi[k]));
            t.Sequela[k][s] = static_cast<uint8_t>(ContaSequela(s, sequele[k]));
        }
    return t;
}

VicinePronostico MisureIncrementali::Vicine() const {
    // Entry 6 is complete only after Imposta has set all six positions in order. If the ranks were
    // left at their default 0, every count is 0.
    return VicineDaSchema(vicine_[6]);
}

} // namespace numelio
