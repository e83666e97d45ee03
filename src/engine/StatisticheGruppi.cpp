/*
 * Measures past draws against one link or one point board. The input taken from the program state
 * is narrowed to the slots of the chosen group, which are moved to group 1 with limits meant for
 * counting, and one plan is built from it per request. Each draw is then sorted, checked and
 * passed through EsaminaColonna, and its failures or points are counted in a table indexed by that
 * value. The percentage functions turn such counts into short panel texts.
 */
#include "engine/StatisticheGruppi.h"

#include "common/StatoProgramma.h"
#include "conditions/StatisticheValori.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace numelio {

namespace {

// The conditions of a plan whose only conditions in force are the slots of one group (those of
// `membri` set), each as it was switched on, with no link and no point board of their own.
IngressoSviluppo SoloIMembri(const IngressoSviluppo& base, const std::array<bool, 201>& membri) {
    // Starts from an empty input and takes only the fields named here, so other limits of base do
    // not reach the plan. The caller must add its group after this call, because the link and
    // board assignments are cleared here.
    IngressoSviluppo in;
    in.NumeroMassimo = base.NumeroMassimo;
    in.NumeriPronostico = base.NumeriPronostico;
    in.NumeroPari = base.NumeroPari;
    in.RitardoAttuale = base.RitardoAttuale;
    in.RitardoAmbata = base.RitardoAmbata;
    in.PuntiUgualiMax.fill(11111);
    in.ConsecUgualiMax.fill(11111);
    in.OpzioneGaranzia = 1;
    in.Condizioni = base.Condizioni;
    TabelleCondizioni& t = in.Condizioni;
    for (size_t s = 0; s <= 200; ++s)
        if (!membri[s]) t.AttivazioneCondiz[s] = 0;
    t.PosizioneLink = {};
    t.LinkCondiz.fill(0);
    t.LinkUsato.fill(0);
    t.PosizionePunti = {};
    t.PuntiCondiz.fill(0);
    t.QuadroPuntiUsato.fill(0);
    // No recovery level nor level sum is judged: the plan only counts.
    t.SommaLivelloMembri = {};
    return in;
}

// A positive position marks membership. A group number outside 1 to 15 gives an empty set instead
// of indexing the table out of bounds.
std::array<bool, 201> Membri(const Tabella2<int16_t, 16, 201>& posizione, int numero) {
    std::array<bool, 201> m{};
    if (numero < 1 || numero > 15) return m;
    for (size_t s = 1; s <= 200; ++s)
        m[s] = posizione[static_cast<size_t>(numero)][s] > 0;
    return m;
}

// A drawn column in ascending order, entries 1 to 6; nullopt for one that cannot be measured
// (a number outside the game, a number twice).
std::optional<std::array<int32_t, 7>> ColonnaEstratta(NumeriDiEstrazione n, int32_t NumeroMassimo) {
    // The argument is a copy, so the caller's draw keeps its order; sorting puts equal numbers
    // side by side for the test below.
    std::sort(n.begin(), n.end());
    const int massimo = std::clamp(NumeroMassimo, 1, 63);
    std::array<int32_t, 7> c{};
    for (size_t i = 0; i < 6; ++i) {
        if (n[i] < 1 || n[i] > massimo || (i > 0 && n[i] == n[i - 1])) return std::nullopt;
        c[i + 1] = n[i];
    }
    return c;
}

// No draws give 0 rather than a division by zero. For 1 of 30 the share is kept as 3.3333 and
// shown as "3,33".
std::string Percentuale(int64_t conte, int64_t estrazioni) {
    double q = 0;
    if (estrazioni > 0) q = static_cast<double>(conte) * 100.0 / static_cast<double>(estrazioni);
    // Four decimals first, as the share is kept, then two to show.
    return DueDecimali(std::nearbyint(q * 10000.0) / 10000.0);
}

} // namespace

IngressoSviluppo IngressoPerGruppi(const StatoProgramma& s) {
    IngressoSviluppo in;
    in.NumeroMassimo = s.NumeroMassimo;
    in.NumeriPronostico = s.NumeriPronostico;
    in.NumeroPari = s.NumeroPari;
    in.RitardoAttuale = s.RitardoAttuale;
    in.RitardoAmbata = s.RitardoAmbata;
    in.Condizioni = s.Condizioni;
    return in;
}

// The members are read from base, since SoloIMembri clears them in its copy. Whatever numero is,
// they become link 1 of the new plan, which is why StatisticheLink reads errori[1].
std::unique_ptr<PianoSviluppo> PianoDelLink(const IngressoSviluppo& base, int numero) {
    const std::array<bool, 201> membri = Membri(base.Condizioni.PosizioneLink, numero);
    IngressoSviluppo in = SoloIMembri(base, membri);
    TabelleCondizioni& t = in.Condizioni;
    for (size_t s = 1; s <= 200; ++s)
        if (membri[s]) {
            t.PosizioneLink[1][s] = static_cast<int16_t>(s);
            t.LinkCondiz[s] = 1;
            t.LinkUsato[1] = 1;
        }
    // Every count of failures is right, so nothing is rejected on the link's account.
    t.ErroriLink[0][1] = 0;
    t.ErroriLink[1][1] = 200;
    t.ErroriTotaliMin = 0;
    t.ErroriTotaliMax = INT32_MAX;
    t.LinkSbagliatiMin = 0;
    t.LinkSbagliatiMax = 15;
    return PreparaPiano(in);
}

// Moves the board's slots to board 1 in the same way; the range 0 to INT16_MAX leaves the score to
// be counted, not judged.
std::unique_ptr<PianoSviluppo> PianoDelQuadro(const IngressoSviluppo& base, int numero) {
    const std::array<bool, 201> membri = Membri(base.Condizioni.PosizionePunti, numero);
    IngressoSviluppo in = SoloIMembri(base, membri);
    TabelleCondizioni& t = in.Condizioni;
    for (size_t s = 1; s <= 200; ++s)
        if (membri[s]) {
            t.PosizionePunti[1][s] = static_cast<int16_t>(s);
            t.PuntiCondiz[s] = 1;
            t.QuadroPuntiUsato[1] = 1;
        }
    t.PuntiIndovinati[0][1] = 0;
    t.PuntiIndovinati[1][1] = INT16_MAX;
    t.QuadriSbagliatiMin = 0;
    t.QuadriSbagliatiMax = 15;
    return PreparaPiano(in);
}

StatisticaLink StatisticheLink(const IngressoSviluppo& base, int numero,
                               std::span<const NumeriDiEstrazione> estrazioni) {
    StatisticaLink r;
    const auto piano = PianoDelLink(base, numero);
    for (const NumeriDiEstrazione& n : estrazioni) {
        // Counted before the check, so an unmeasurable draw still enters the total: with 10 draws,
        // one of them holding a number twice, the table sums to at most 9.
        ++r.estrazioni;
        const auto c = ColonnaEstratta(n, base.NumeroMassimo);
        if (!c) continue;
        const EsameColonna e = EsaminaColonna(*piano, *c);
        const int32_t errori = e.conti.errori[1];
        if (errori >= 0 && errori <= 200) ++r.perErrori[static_cast<size_t>(errori)];
    }
    return r;
}

StatisticaQuadro StatisticheQuadro(const IngressoSviluppo& base, int numero,
                                   std::span<const NumeriDiEstrazione> estrazioni) {
    StatisticaQuadro r;
    const auto piano = PianoDelQuadro(base, numero);
    for (const NumeriDiEstrazione& n : estrazioni) {
        ++r.estrazioni;
        const auto c = ColonnaEstratta(n, base.NumeroMassimo);
        if (!c) continue;
        const EsameColonna e = EsaminaColonna(*piano, *c);
        if (!e.prove) {
            ++r.sbagliate;
            continue;
        }
        const int32_t punti = e.conti.punti[1];
        // Entry 3000 is the last of the table; the test keeps larger scores from writing past it.
        if (punti >= 0 && punti <= PuntiMassimiStatistica)
            ++r.perPunti[static_cast<size_t>(punti)];
    }
    return r;
}

// Cut, not rounded: "12,59" shows as "12,5".
std::string PercentualeLink(int64_t conte, int64_t estrazioni) {
    return Percentuale(conte, estrazioni).substr(0, 4);
}

std::string PercentualeQuadro(int64_t conte, int64_t estrazioni) {
    std::string t = Percentuale(conte, estrazioni);
    t.resize(5, ' ');
    return t;
}

} // namespace numelio
