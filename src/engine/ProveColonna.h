#pragma once
// The tests of a column that a development and the condition report of a drawn column share,
// so that a drawn column is judged by the very rule that judges every developed one:
// - a row of ranges (the various delays, the pair delays): three allowed ranges and one
//   recovery range, each in force when its maximum is above 0;
// - one set of "Somme + Picchetto": the sum of the column's numbers in the set (x 100) or of
//   their weights, in one of the set's allowed rows, else in one of its recovery rows;
// - the AND/OR boards of filter columns, prepared as masks of numbers so that the numbers in
//   common with a filter column are one popcount: every AND board must pass, and the number of
//   OR boards that pass must be one the player allowed;
// - the accounts of a column (ContiColonna): the outcome of each condition recorded as a
//   recovery of its level, a failure against the links that hold it or points on the point
//   boards that hold it; a value not allowed of a condition in no link rejects the column;
// - the verdict on those accounts: each recovery level and each sum of levels within its
//   limits, the links' failures, their total excess and the count of wrong links, the count of
//   wrong point boards;
// - the limits on how many filter columns may score each points or consecutives value.
// Everything here is inline: the development calls it in its innermost loop.

#include "common/StatoFiltri.h"
#include "common/TabelleCondizioni.h"
#include "engine/ListeCondizioni.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace numelio {

using MascheraNumeri = uint64_t; // bit x set for number x (1 to 63)

// How a condition slot takes part in links and point boards.
struct ComeRegistrare {
    int16_t slot = 0;
    bool link = false;  // a failure counts against the links instead of rejecting
    bool punti = false; // the measure adds to point boards
};

// The accounts of one column, fed by the outcome of each condition.
struct ContiColonna {
    std::array<int32_t, 41> recuperi{}; // values on recovery cells, by level (0: no level)
    std::array<int32_t, 16> errori{};   // failed conditions, by link
    std::array<int32_t, 16> punti{};    // points, by point board
    bool usati = false;

    void Azzera() {
        if (!usati) return;
        recuperi.fill(0);
        errori.fill(0);
        punti.fill(0);
        usati = false;
    }
};

inline void RegistraRecupero(ContiColonna& k, int32_t livello) {
    if (livello >= 0 && livello <= 40) ++k.recuperi[static_cast<size_t>(livello)];
    k.usati = true;
}

// Records the outcome of one condition whose value v found the cell `cella` (0 not allowed, 2
// a recovery of `livello`); false rejects the column. `t` holds the links and point boards as
// ContaLivelliLink left them.
inline bool RegistraEsito(const TabelleCondizioni& t, const LivelliLink& l, ContiColonna& k,
                          const ComeRegistrare& r, int v, uint8_t cella, int32_t livello) {
    if (cella == 0) {
        if (!r.link) return false;
        for (int q = 1; q <= l.UltimoLink; ++q)
            if (t.PosizioneLink[static_cast<size_t>(q)][static_cast<size_t>(r.slot)] >= 1)
                ++k.errori[static_cast<size_t>(q)];
        k.usati = true;
        return true;
    }
    if (cella == 2) RegistraRecupero(k, livello);
    if (r.punti) {
        for (int b = 1; b <= l.UltimoQuadroPunti; ++b)
            if (t.PosizionePunti[static_cast<size_t>(b)][static_cast<size_t>(r.slot)] >= 1)
                k.punti[static_cast<size_t>(b)] += v;
        k.usati = true;
    }
    return true;
}

// The verdict's steps on the accounts.
inline bool LivelloFuori(const TabelleCondizioni& t, int L, int32_t recuperi) {
    return recuperi < t.LivelloMin[static_cast<size_t>(L)] ||
           recuperi > t.LivelloMax[static_cast<size_t>(L)];
}
// The recoveries of the levels that belong to sum row g.
inline int32_t TotaleSommaLivelli(const TabelleCondizioni& t, int g,
                                  const std::array<int32_t, 41>& recuperi) {
    int32_t totale = 0;
    for (int L = 1; L <= 40; ++L)
        if (t.SommaLivelloMembri[static_cast<size_t>(L)][static_cast<size_t>(g)] == 1)
            totale += recuperi[static_cast<size_t>(L)];
    return totale;
}
inline bool SommaLivelliFuori(const TabelleCondizioni& t, int g, int32_t totale) {
    return totale < t.SommaLivelloMin[static_cast<size_t>(g)] ||
           totale > t.SommaLivelloMax[static_cast<size_t>(g)];
}
// How far the failures e of link q lie outside its range (0: the link is right).
inline int32_t EccessoLink(const TabelleCondizioni& t, int q, int32_t e) {
    const int32_t da = t.ErroriLink[0][static_cast<size_t>(q)],
                  a = t.ErroriLink[1][static_cast<size_t>(q)];
    return e < da ? da - e : e > a ? e - a : 0;
}
// The defined links together: their total excess and how many are wrong.
struct EsitoLink {
    int32_t eccesso = 0;
    int32_t sbagliati = 0;
    bool eccessoFuori = false;
    bool sbagliatiFuori = false;
};
inline EsitoLink ProvaLink(const TabelleCondizioni& t, const LivelliLink& l,
                           const std::array<int32_t, 16>& errori) {
    EsitoLink e;
    for (int q = 1; q <= l.UltimoLink; ++q) {
        if (t.LinkUsato[static_cast<size_t>(q)] != 1) continue;
        const int32_t fuori = EccessoLink(t, q, errori[static_cast<size_t>(q)]);
        if (fuori == 0) continue;
        ++e.sbagliati;
        e.eccesso += fuori;
    }
    e.eccessoFuori = e.eccesso < t.ErroriTotaliMin || e.eccesso > t.ErroriTotaliMax;
    e.sbagliatiFuori = e.sbagliati < t.LinkSbagliatiMin || e.sbagliati > t.LinkSbagliatiMax;
    return e;
}
inline bool QuadroPuntiSbagliato(const TabelleCondizioni& t, int b, int32_t punti) {
    return punti < t.PuntiIndovinati[0][static_cast<size_t>(b)] ||
           punti > t.PuntiIndovinati[1][static_cast<size_t>(b)];
}
// How many defined point boards are wrong.
inline int32_t QuadriPuntiSbagliati(const TabelleCondizioni& t, const LivelliLink& l,
                                    const std::array<int32_t, 16>& punti) {
    int32_t sbagliati = 0;
    for (int b = 1; b <= l.UltimoQuadroPunti; ++b)
        if (t.QuadroPuntiUsato[static_cast<size_t>(b)] == 1 &&
            QuadroPuntiSbagliato(t, b, punti[static_cast<size_t>(b)]))
            ++sbagliati;
    return sbagliati;
}
inline bool QuadriPuntiFuori(const TabelleCondizioni& t, int32_t sbagliati) {
    return sbagliati < t.QuadriSbagliatiMin || sbagliati > t.QuadriSbagliatiMax;
}

// The limits on how many filter columns may score each value 0 to 6 (points or longest runs):
// they hold, minima and maxima alike, once some maximum of either kind is not 11111.
inline bool LimitiUgualiInVigore(const std::array<int32_t, 7>& PuntiUgualiMax,
                                 const std::array<int32_t, 7>& ConsecUgualiMax) {
    for (size_t v = 0; v <= 6; ++v)
        if (PuntiUgualiMax[v] != 11111 || ConsecUgualiMax[v] != 11111) return true;
    return false;
}
// The first value whose count of filter columns lies outside its limits; -1 for none.
inline int PrimoUgualeFuori(const std::array<int32_t, 7>& conta, const std::array<int32_t, 7>& minimi,
                            const std::array<int32_t, 7>& massimi) {
    for (size_t v = 0; v <= 6; ++v)
        if (conta[v] < minimi[v] || conta[v] > massimi[v]) return static_cast<int>(v);
    return -1;
}

// A row of ranges: three allowed ranges in entries 1-2, 3-4, 5-6 and a recovery range in 7-8.
// -1 rejects, 0 passes, 1 passes as a recovery; a row without any range in force passes (the
// report writes no row for it).
template <class Riga> bool RigaIntervalliInVigore(const Riga& r) {
    using Valore = std::decay_t<decltype(r[1])>;
    for (int a = 2; a <= 8; a += 2)
        if (r[static_cast<size_t>(a)] > Valore{}) return true;
    return false;
}
template <class Riga, class Valore> int ProvaIntervalli(const Riga& r, Valore v) {
    bool inVigore = false;
    for (int a = 1; a <= 5; a += 2)
        if (r[static_cast<size_t>(a + 1)] > Valore{}) {
            inVigore = true;
            if (r[static_cast<size_t>(a)] <= v && v <= r[static_cast<size_t>(a + 1)]) return 0;
        }
    if (r[8] > Valore{}) {
        inVigore = true;
        if (r[7] <= v && v <= r[8]) return 1;
    }
    return inVigore ? -1 : 0;
}

// One set of "Somme + Picchetto" against a column (entries 1 to 6 of `c`): its sum in
// hundredths and the outcome (-1 not allowed, 0 allowed, 1 allowed as a recovery of `livello`).
// A set with no row in force is not allowed.
struct EsitoPicchetto {
    int64_t somma = 0;
    int esito = -1;
    int32_t livello = 0;
};
inline EsitoPicchetto ProvaInsiemePicchetto(const TabelleCondizioni& t, int insieme,
                                            const std::array<int32_t, 7>& c) {
    const auto f = static_cast<size_t>(insieme);
    const int tabella = t.TabellaPicchetto[f];
    EsitoPicchetto e;
    for (int q = 1; q <= 6; ++q) {
        const int n = c[static_cast<size_t>(q)];
        if (t.FiltriPicchetto[f][static_cast<size_t>(n)] != 1) continue;
        e.somma += tabella == 0 ? 100 * n
                                : (tabella <= 10 ? t.PesiNumeri[static_cast<size_t>(tabella)]
                                                               [static_cast<size_t>(n)]
                                                 : 0);
    }
    const auto& righe = t.IntervalliPicchetto[f];
    for (size_t r = 1; r <= 5; ++r)
        if (righe[r][2] > 0 && righe[r][1] <= e.somma && e.somma <= righe[r][2]) {
            e.esito = 0;
            return e;
        }
    for (size_t r = 1; r <= 5; ++r)
        if (righe[r][4] > 0 && righe[r][3] <= e.somma && e.somma <= righe[r][4]) {
            e.esito = 1;
            e.livello = t.LivelliPicchetto[f][r];
            return e;
        }
    return e;
}

// One active AND/OR board: its filter columns as masks, with the counts of common numbers that
// make each a hit, and its limits (a maximum of 0 in the tables is no limit).
struct QuadroPreparato {
    bool logicaAnd = false;
    std::vector<MascheraNumeri> numeri;
    std::vector<uint8_t> presenze; // bit p set when p common numbers are a hit
    int32_t IndovinateMin = 0, IndovinateMax = 0, PuntiTraMin = 0, PuntiTraMax = 0;
};

struct QuadriPreparati {
    std::vector<QuadroPreparato> quadri; // the active boards, in ascending order
    int32_t NumQuadriOr = 0;
    std::array<uint8_t, 21> QuadriOrAmmessi{};
};

// From any holder of the board tables by their names (the state's filters, a run's input).
template <class Tabelle>
QuadriPreparati PreparaQuadri(const Tabelle& in, int32_t NumeroMassimo) {
    const int massimo = std::clamp(NumeroMassimo, 0, 63);
    const auto senzaLimite = [](int32_t m) { return m == 0 ? INT32_MAX : m; };
    QuadriPreparati p;
    const QuadriAttivi attivi = ElencaQuadriAttivi(in.QuadroAttivo, in.LogicaQuadro);
    p.NumQuadriOr = attivi.NumOr;
    p.QuadriOrAmmessi = in.QuadriOrAmmessi;
    for (int t = 1; t <= attivi.Lista[0]; ++t) {
        const size_t k = static_cast<size_t>(attivi.Lista[static_cast<size_t>(t)]);
        QuadroPreparato q;
        q.logicaAnd = in.LogicaQuadro[k] == 1;
        q.IndovinateMin = in.IndovinateMin[k];
        q.IndovinateMax = senzaLimite(in.IndovinateMax[k]);
        q.PuntiTraMin = in.PuntiTraMin[k];
        q.PuntiTraMax = senzaLimite(in.PuntiTraMax[k]);
        const int colonne = std::clamp(in.ColonneQuadro[k], 0, 1000);
        const auto& tabella = in.QuadriFiltro[k];
        for (int i = 1; i <= colonne; ++i) {
            MascheraNumeri m = 0;
            for (int x = 1; x <= massimo; ++x) {
                const size_t indice = IndiceQuadro(i, x, NumeroMassimo);
                if (indice < tabella.size() && tabella[indice] == 1) m |= MascheraNumeri{1} << x;
            }
            uint8_t presenze = 0;
            for (int c = 0; c <= 6; ++c)
                if (in.PresenzeQuadro[k][static_cast<size_t>(i)][static_cast<size_t>(c)] == 1)
                    presenze |= static_cast<uint8_t>(1u << c);
            q.numeri.push_back(m);
            q.presenze.push_back(presenze);
        }
        p.quadri.push_back(std::move(q));
    }
    return p;
}

// The verdict of the boards on a column's mask. `primaDelQuadro()` runs before every board and
// returns false to give up (the run's stop request): the verdict is then false.
template <class PrimaDelQuadro>
bool ProvaQuadriCon(std::span<const QuadroPreparato> quadri, int32_t NumQuadriOr,
                    const std::array<uint8_t, 21>& QuadriOrAmmessi, MascheraNumeri maschera,
                    PrimaDelQuadro&& primaDelQuadro) {
    size_t passanti = 0;
    for (const QuadroPreparato& q : quadri) {
        if (!primaDelQuadro()) return false;
        int32_t colpiti = 0, punti = 0;
        for (size_t i = 0; i < q.numeri.size(); ++i) {
            const int comuni = std::popcount(maschera & q.numeri[i]);
            colpiti += (q.presenze[i] >> comuni) & 1;
            punti += comuni;
        }
        const bool passa = q.IndovinateMin <= colpiti && colpiti <= q.IndovinateMax &&
                           q.PuntiTraMin <= punti && punti <= q.PuntiTraMax;
        if (q.logicaAnd && !passa) return false;
        if (!q.logicaAnd && passa) ++passanti;
    }
    return NumQuadriOr == 0 || QuadriOrAmmessi[std::min<size_t>(passanti, 20)] != 0;
}

} // namespace numelio
