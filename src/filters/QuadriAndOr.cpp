/*
 * Moves filter columns between the edited list and one board's tables in StatoFiltri, and keeps
 * the limits, logic and activation of the boards in step with them. CopiaGrigliaQuadro and
 * ConfermaQuadro both store through ScriviQuadro, which sets the count in ColonneQuadro.
 * ChiudiQuadri and PrimaDelRicalcoloQuadro use that count to switch empty boards off, so it has to
 * be up to date by then. PrimaDelRicalcoloQuadro and DopoIlRicalcoloQuadro form a pair: the first
 * returns the activations that the second puts back.
 */
#include "filters/QuadriAndOr.h"

#include "common/FormatoNumeri.h"
#include "common/Messaggi.h"
#include "common/StatoFiltri.h"

#include <algorithm>

namespace numelio {

namespace {

// Boards count from 1, and a number out of range goes to the nearest board: 0 gives 1 and 25 gives
// 20.
size_t Q(int quadro) {
    return static_cast<size_t>(std::clamp(quadro, 1, NumeroQuadri));
}

// Only code 1 among the points counts; a recovery (2) and the consecutive values do not.
bool ConPresenze(const RigaFiltro& r) {
    return std::any_of(r.punti.begin(), r.punti.end(), [](uint8_t c) { return c == 1; });
}

// Rows 1 to n into the board; the presences of every filter column beyond them are cleared.
void ScriviQuadro(const ElencoFiltri& elenco, int32_t n, int quadro, StatoFiltri& t, int32_t N) {
    const size_t k = Q(quadro);
    n = std::clamp(n, 0, std::min(elenco.Capienza(), MassimoFiltriQuadro));
    // Cleared before the early return for n = 0, so that no presence of an earlier, longer board
    // survives.
    for (auto& riga : t.PresenzeQuadro[k])
        riga.fill(0);
    auto& tabella = t.QuadriFiltro[k];
    if (n == 0) {
        tabella.assign(1, 0);
        t.ColonneQuadro[k] = 0;
        return;
    }
    // The cell of column n and number N is the last one needed; the + 1 turns its index into a
    // size that includes it.
    tabella.assign(IndiceQuadro(n, N, N) + 1, 0);
    for (int32_t c = 1; c <= n; ++c) {
        const RigaFiltro& riga = elenco[c];
        for (int32_t x = 1; x <= N && x <= 90; ++x)
            if (riga.numeri[static_cast<size_t>(x)]) tabella[IndiceQuadro(c, x, N)] = 1;
        for (size_t p = 0; p <= 6; ++p)
            t.PresenzeQuadro[k][static_cast<size_t>(c)][p] = riga.punti[p] == 1 ? 1 : 0;
    }
    t.ColonneQuadro[k] = n;
}

void Abbassa(int32_t& valore, int32_t tetto) {
    valore = std::clamp(valore, 0, tetto);
}

} // namespace

void RiempiElencoQuadro(ElencoFiltri& elenco, const StatoFiltri& t, int quadro, int32_t N) {
    const size_t k = Q(quadro);
    const int32_t colonne = std::clamp(t.ColonneQuadro[k], 0, elenco.Capienza());
    const auto& tabella = t.QuadriFiltro[k];
    for (int32_t c = 1; c <= colonne; ++c) {
        RigaFiltro riga;
        for (int32_t x = 1; x <= N && x <= 90; ++x) {
            // A cell past the end of the table reads as not marked, so a table smaller than the
            // count and N call for is not read out of bounds.
            const size_t i = IndiceQuadro(c, x, N);
            if (i < tabella.size() && tabella[i] == 1) riga.numeri.set(static_cast<size_t>(x));
        }
        for (size_t p = 0; p <= 6; ++p)
            riga.punti[p] = t.PresenzeQuadro[k][static_cast<size_t>(c)][p] == 1 ? 1 : 0;
        elenco[c] = riga;
    }
}

void CopiaGrigliaQuadro(const ElencoFiltri& elenco, int32_t righe, int quadro, StatoFiltri& t,
                        int32_t N) {
    ScriviQuadro(elenco, righe, quadro, t, N);
}

EsitoConferma ConfermaQuadro(const ElencoFiltri& elenco, int quadro, StatoFiltri& t, int32_t N) {
    int32_t n = elenco.Capienza();
    for (int32_t r = 1; r <= elenco.Capienza(); ++r) {
        const RigaFiltro& riga = elenco[r];
        if (riga.SenzaNumeri()) {
            // An empty row ends the board only when no filled row follows. With rows 1, 2 and 4
            // filled, row 3 is refused; with 1 and 2 alone, n becomes 2. A list without any
            // numbers passes and stores an empty board.
            if (elenco.UltimaConNumeri() > r) return {false, r, false};
            n = r - 1;
            break;
        }
        if (!ConPresenze(riga)) return {false, r, true};
    }
    ScriviQuadro(elenco, n, quadro, t, N);
    return {};
}

void AvvisoConfermaQuadro(Messaggi& m, const EsitoConferma& e) {
    if (e.riuscito) return;
    if (e.senzaPresenze)
        m.Avviso(113, "Punti colonna o consecutivi mancanti:",
                 {"Nella colonna N°" + Str(e.riga), "non e inserito alcun valore.",
                  "Bisogna inserire i punti da voler",
                  "conseguire nella colonna filtro N°" + Str(e.riga)});
    else
        m.Avviso(113, "Colonna filtro mancante:",
                 {"Nella colonna N°" + Str(e.riga), "non e inserito nessuna colonna filtro.",
                  "Non si devono lasciare spazi vuoti", "tra una colonna filtro e l'altra:"});
}

int32_t RigheConPresenze(const ElencoFiltri& elenco) {
    const int32_t tetto = std::min(elenco.Capienza(), MassimoFiltriQuadro);
    // Looks at presences, not at numbers: with presences in rows 1, 2, 3 and 5 the result is 3.
    for (int32_t r = 1; r <= tetto; ++r)
        if (!ConPresenze(elenco[r])) return r - 1;
    return tetto;
}

void AggiornaIndovinate(StatoFiltri& t, int quadro, int32_t righe) {
    const size_t k = Q(quadro);
    Abbassa(t.IndovinateMin[k], righe);
    Abbassa(t.IndovinateMax[k], righe);
}

void AggiornaPuntiTra(StatoFiltri& t, int quadro, int32_t righe) {
    const size_t k = Q(quadro);
    // A filter column gives at most 6 points, so 3 rows cap both limits at 18: 25 becomes 18 and
    // 10 stays.
    Abbassa(t.PuntiTraMin[k], 6 * righe);
    Abbassa(t.PuntiTraMax[k], 6 * righe);
}

int32_t& ValoreLimite(StatoFiltri& t, int quadro, LimiteQuadro l) {
    const size_t k = Q(quadro);
    switch (l) {
    case LimiteQuadro::IndovinateMin:
        return t.IndovinateMin[k];
    case LimiteQuadro::IndovinateMax:
        return t.IndovinateMax[k];
    case LimiteQuadro::PuntiTraMin:
        return t.PuntiTraMin[k];
    case LimiteQuadro::PuntiTraMax:
        break;
    }
    return t.PuntiTraMax[k];
}

void ScegliLimite(StatoFiltri& t, int quadro, LimiteQuadro l, int32_t valore) {
    valore = std::max(valore, 0);
    ValoreLimite(t, quadro, l) = valore;
    const bool minimo = l == LimiteQuadro::IndovinateMin || l == LimiteQuadro::PuntiTraMin;
    // Relies on the enumeration order, where each minimum stands just before its maximum. A
    // minimum of 5 against a maximum of 3 raises the maximum to 5; a maximum of 2 against a
    // minimum of 4 lowers the minimum to 2.
    const auto altro = static_cast<LimiteQuadro>(static_cast<int>(l) + (minimo ? 1 : -1));
    int32_t& compagno = ValoreLimite(t, quadro, altro);
    if (minimo ? valore > compagno : valore < compagno) compagno = valore;
}

bool SegnaQuadriOr(std::array<uint8_t, 21>& ammessi, int c, int32_t massimo) {
    if (c < 0 || c > 20 || c > massimo) return false;
    ammessi[static_cast<size_t>(c)] = ammessi[static_cast<size_t>(c)] == 1 ? 0 : 1;
    return true;
}

EsitoChiusuraQuadri ChiudiQuadri(StatoFiltri& t) {
    EsitoChiusuraQuadri e;
    for (size_t k = 1; k <= NumeroQuadri; ++k) {
        if (t.ColonneQuadro[k] < 1)
            t.QuadroAttivo[k] = 0;
        else if (t.QuadroAttivo[k] != 0 && t.LogicaQuadro[k] == 0)
            ++e.quadriOr;
    }
    // With 2 active OR boards the counts 3 to 20 are cleared and 0, 1 and 2 are searched; the end
    // of the search is exclusive, hence its + 1.
    for (size_t c = static_cast<size_t>(e.quadriOr) + 1; c <= 20; ++c)
        t.QuadriOrAmmessi[c] = 0;
    if (e.quadriOr >= 1)
        e.mancaConteggio =
            std::none_of(t.QuadriOrAmmessi.begin(), t.QuadriOrAmmessi.begin() + e.quadriOr + 1,
                         [](uint8_t a) { return a == 1; });
    return e;
}

void AvvisoQuadriOr(Messaggi& m, int32_t n) {
    m.Avviso(113, "Quadri in OR Inseriti:" + Str(n),
             {"Bisogna inserire un valore al", "(Quadri in OR da indovinare:)",
              "bisogna inserire quanti dei", "quadri in OR bisogna indovinarne!"});
}

AttivazioniQuadri PrimaDelRicalcoloQuadro(const ElencoFiltri& elenco, int32_t righe, int quadro,
                                          uint8_t logica, StatoFiltri& t, int32_t N) {
    t.LogicaQuadro[Q(quadro)] = logica;
    CopiaGrigliaQuadro(elenco, righe, quadro, t, N);
    AttivazioniQuadri salvate;
    // Taken after the list is stored but before the loop: the loop needs the new column counts,
    // and the copy needs the activations it is about to clear.
    salvate.QuadroAttivo = t.QuadroAttivo;
    for (size_t k = 1; k <= NumeroQuadri; ++k)
        if (t.ColonneQuadro[k] == 0) t.QuadroAttivo[k] = 0;
    return salvate;
}

void DopoIlRicalcoloQuadro(const AttivazioniQuadri& salvate, int quadro, bool attivazione,
                           StatoFiltri& t) {
    // The whole array comes back first; in the other order it would overwrite the activation
    // chosen for the board on show.
    t.QuadroAttivo = salvate.QuadroAttivo;
    t.QuadroAttivo[Q(quadro)] = attivazione ? 1 : 0;
}

std::string TitoloQuadro(const StatoFiltri& t, int quadro) {
    return "Quadro  = " + t.LettereQuadro[Q(quadro)] + "       colonne filtro AND OR";
}

} // namespace numelio
