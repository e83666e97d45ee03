/*
 * Turns a forecast into candidate columns: PreparaRidotto counts its played and fixed numbers,
 * builds a table code from them, and Cerca looks the code up and maps the table onto the
 * forecast's numbers. A guarantee alone takes one lookup; the modes 1 to 4 may take two, joined
 * and then topped up with random columns. A damaged table ends the path at once and leaves no
 * columns. Each lookup overwrites NomeRidotto in the result being filled, so the order of lookups
 * decides which code is reported.
 */
#include "engine/PreparaRidotto.h"

#include "common/Casuale.h"
#include "common/Combinazioni.h"
#include "common/StatoPronostico.h"
#include "engine/ScelteSviluppatore.h"
#include "reduced/CostruisciRidotto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace numelio {

std::string EtichettaOrtogonale(int32_t modo) {
    if (modo < 1 || modo > 14) return {};
    // Modes count from 1 and the table from 0: mode 5 reads entry 4.
    const DescrizioneModoOrtogonale& m = ModiOrtogonali[modo - 1];
    return "Gar." + std::to_string(m.garanzia) + "  con " + std::to_string(m.estratti) + " Numeri";
}

ModoOrtogonaleImpostato ImpostaOrtogonale(int32_t modo) {
    ModoOrtogonaleImpostato i;
    if (modo >= 1 && modo <= 14) {
        i.garanzia = ModiOrtogonali[modo - 1].garanzia;
        i.estratti = ModiOrtogonali[modo - 1].estratti;
    }
    i.TipoSistema = "Ortogonale " + EtichettaOrtogonale(modo) + " L.6";
    return i;
}

// Guarantee 0 never fits, since the fixed count cannot be below it.
bool RidottoAdatto(int giocati, int fissi, int garanzia) {
    return garanzia > fissi && giocati + fissi >= 7;
}

std::string CodiceRidottoDi(int giocati, int fissi, int garanzia) {
    char c[16];
    // The clamps hold each field to its width, so the code stays at ten characters and fits the
    // buffer; 120 played numbers would be written as 99.
    std::snprintf(c, sizeof c, "R6N%02dF%dG%d6", std::clamp(giocati, 0, 99),
                  std::clamp(fissi, 0, 9), std::clamp(garanzia, 0, 9));
    return c;
}

std::string CodiceOrtogonaleDi(int giocati, int fissi, int garanzia, int estratti) {
    char c[16];
    std::snprintf(c, sizeof c, "O6N%02dF%dG%d%d", std::clamp(giocati, 0, 99),
                  std::clamp(fissi, 0, 9), std::clamp(garanzia, 0, 9), std::clamp(estratti, 0, 9));
    return c;
}

std::vector<ColonnaSei> ColonneCasuali(const std::array<int32_t, 91>& NumeriPronostico,
                                       int32_t NumeroMassimo, int64_t quante) {
    std::vector<ColonnaSei> colonne;
    int inGioco = 0;
    for (int32_t x = 1; x <= NumeroMassimo && x <= 90; ++x)
        inGioco += NumeriPronostico[static_cast<size_t>(x)] > 0 ? 1 : 0;
    // With fewer than six numbers in play the redraw loop below could never fill a column.
    if (inGioco < 6 || quante < 1) return colonne;
    Casuale generatore(-1);
    colonne.reserve(static_cast<size_t>(quante));
    for (int64_t i = 0; i < quante; ++i) {
        ColonnaSei c{};
        for (int k = 0; k < 6; ++k) {
            int32_t x;
            // A draw is repeated until it hits a forecast number not yet among the k places
            // filled; with 49 numbers, 0.5 gives 24.5, cut to 24, plus 1 = 25.
            do
                x = static_cast<int32_t>(generatore.Reale() * NumeroMassimo) + 1;
            while (NumeriPronostico[static_cast<size_t>(x)] == 0 ||
                   std::find(c.begin(), c.begin() + k, x) != c.begin() + k);
            c[static_cast<size_t>(k)] = x;
        }
        std::sort(c.begin(), c.end());
        colonne.push_back(c);
    }
    return colonne;
}

namespace {

// One lookup: the columns of the table that serves the code, or none. A table that cannot
// become columns of the forecast marks the whole preparation as damaged.
std::vector<ColonnaSei> Cerca(const IngressoRidotto& in, const std::string& codice, int fissi,
                              CandidatiRidotto& c, bool& trovata) {
    std::vector<ColonnaSei> colonne;
    const RidottoTrovato r = ApriRidProgramma(codice, fissi, in.ambiente);
    // Stored before the outcome is tested, so a damaged table can still be named.
    c.NomeRidotto = r.codice;
    trovata = false;
    if (r.esito == EsitoRicerca::Manomesso) {
        c.manomesso = true;
        return colonne;
    }
    // A code that no table serves is a plain miss, not damage.
    if (r.esito != EsitoRicerca::Servito) return colonne;
    if (!CostruisciRidotto(r, in.NumeriPronostico, in.NumeroMassimo, colonne)) {
        c.manomesso = true;
        return {};
    }
    trovata = true;
    return colonne;
}

} // namespace

CandidatiRidotto PreparaRidotto(const IngressoRidotto& in) {
    CandidatiRidotto c;
    const ContoPronostico conto = ContaNumeriPronostico(in.NumeriPronostico, in.NumeroMassimo);
    const int f = conto.Fissi, p = conto.Giocati;
    c.NumeriFissiRidotto = f;
    const bool adatto = RidottoAdatto(p, f, in.GaranziaSistema);
    const std::string nullo = "R0N00F0G00V00";
    bool trovata = false;

    // A guarantee: the reduced system of the forecast, when a table serves it.
    if (adatto && in.ModoOrtogonale == 0) {
        c.colonne = Cerca(in, CodiceRidottoDi(p, f, in.GaranziaSistema), f, c, trovata);
        c.preparati = trovata && !c.manomesso;
        return c;
    }

    // The modes 1 to 4 first take the reduced system of one guarantee more. A forecast that
    // does not fit gets its own column from the second lookup alone.
    std::vector<ColonnaSei> prima;
    if (adatto && in.ModoOrtogonale >= 1 && in.ModoOrtogonale <= 4) {
        // The step up stops at 5: guarantee 4 looks up 5, and 5 looks up 5 again.
        const int g = in.GaranziaSistema < 5 ? in.GaranziaSistema + 1 : in.GaranziaSistema;
        prima = Cerca(in, CodiceRidottoDi(p, f, g), f, c, trovata);
        // Leaving before the second lookup keeps the damaged table's name in NomeRidotto.
        if (c.manomesso) return c;
        c.CodiceScambio = static_cast<int32_t>(prima.size());
    }

    const ModoOrtogonaleImpostato modo = ImpostaOrtogonale(in.ModoOrtogonale);
    // Outside the modes the title would be built around an empty label, so it stays unset.
    if (in.ModoOrtogonale >= 1 && in.ModoOrtogonale <= 14) c.TipoSistema = modo.TipoSistema;
    // The fit is tested again with the mode's own guarantee. Without a mode that guarantee is 0,
    // so the fixed code is looked up.
    const std::string codice = RidottoAdatto(p, f, modo.garanzia)
                                   ? CodiceOrtogonaleDi(p, f, modo.garanzia, modo.estratti)
                                   : nullo;
    c.colonne = Cerca(in, codice, f, c, trovata);
    if (c.manomesso) {
        c.colonne.clear();
        return c;
    }
    c.colonne.insert(c.colonne.end(), prima.begin(), prima.end());

    // The random top-up of the modes 1 to 4.
    const int64_t inTabella = static_cast<int64_t>(c.colonne.size());
    if (inTabella < MassimoCandidati && in.ModoOrtogonale >= 1 && modo.garanzia == modo.estratti) {
        // Only played numbers count here: 10 played give 210 columns, so 42 random ones; 6 played
        // give 0.2, rounded to none.
        int64_t n = std::llround(static_cast<double>(Binomiale(p, 6)) / 5.0);
        // 30 played would ask for 118,755, cut to the room the tables left.
        n = std::min(n, MassimoCandidati - inTabella);
        const auto casuali = ColonneCasuali(in.NumeriPronostico, in.NumeroMassimo, n);
        c.colonne.insert(c.colonne.end(), casuali.begin(), casuali.end());
    }
    c.preparati = !c.colonne.empty();
    return c;
}

} // namespace numelio
