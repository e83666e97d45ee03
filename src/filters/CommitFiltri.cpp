/*
 * Copies filter columns between the editor's list and four parallel tables, and checks the list
 * before the final copy. Rows count from 1 on both sides, and a number or value is itself the
 * column index. Both commits end in ScriviTabelle, which sets the table sizes and NumColonneFiltro
 * together. They refuse a list before writing, so a failure leaves the tables alone.
 */
#include "filters/CommitFiltri.h"

#include "common/FormatoNumeri.h"
#include "common/StatoFiltri.h"

#include <algorithm>

namespace numelio {

// Each read is checked against the size of its table, so a table that is too small gives empty
// values instead of a read out of bounds. Codes are capped at 2 and levels held within 0 to 40.
void RiempiElenco(ElencoFiltri& elenco, const StatoFiltri& t, int32_t N) {
    elenco.Svuota();
    const int32_t filtri = std::min(t.NumColonneFiltro, elenco.Capienza());
    for (int32_t i = 1; i <= filtri; ++i) {
        const auto r = static_cast<size_t>(i);
        RigaFiltro& riga = elenco[i];
        if (r < t.NumeriFiltro.Righe())
            for (int32_t n = 1; n <= N && n <= 90; ++n)
                if (static_cast<size_t>(n) < t.NumeriFiltro.Colonne() &&
                    t.NumeriFiltro(r, static_cast<size_t>(n)) == 1)
                    riga.numeri.set(static_cast<size_t>(n));
        for (size_t v = 0; v <= 6; ++v) {
            if (r < t.PuntiFiltro.Righe() && v < t.PuntiFiltro.Colonne())
                riga.punti[v] = std::min<uint8_t>(t.PuntiFiltro(r, v), 2);
            if (r < t.ConsecutiviFiltro.Righe() && v < t.ConsecutiviFiltro.Colonne())
                riga.consecutivi[v] = std::min<uint8_t>(t.ConsecutiviFiltro(r, v), 2);
        }
        for (size_t v = 0; v < 14; ++v)
            if (r < t.LivelliFiltro.Righe() && v < t.LivelliFiltro.Colonne())
                riga.livelli[v] = static_cast<uint8_t>(std::clamp(t.LivelliFiltro(r, v), 0, 40));
        // Must follow the loops above, since the codes decide which levels may stay.
        riga.TogliLivelliSenzaRecupero();
    }
}

void ScriviTabelle(const ElencoFiltri& elenco, int32_t n, StatoFiltri& t) {
    n = std::clamp(n, 0, elenco.Capienza());
    // Row 0 takes up a place: 3 filter columns need 4 rows, and none still gives 2.
    const size_t righe = std::max<size_t>(static_cast<size_t>(n) + 1, 2);
    t.NumeriFiltro.Ridimensiona(righe, 91);
    t.PuntiFiltro.Ridimensiona(righe, 7);
    t.ConsecutiviFiltro.Ridimensiona(righe, 7);
    t.LivelliFiltro.Ridimensiona(righe, 14);
    for (int32_t i = 1; i <= n; ++i) {
        const auto r = static_cast<size_t>(i);
        const RigaFiltro& riga = elenco[i];
        for (size_t x = 1; x <= 90; ++x)
            t.NumeriFiltro(r, x) = riga.numeri[x] ? 1 : 0;
        for (size_t v = 0; v <= 6; ++v) {
            t.PuntiFiltro(r, v) = riga.punti[v];
            t.ConsecutiviFiltro(r, v) = riga.consecutivi[v];
            t.LivelliFiltro(r, v) = riga.punti[v] == 2 ? riga.livelli[v] : 0;
            t.LivelliFiltro(r, 7 + v) = riga.consecutivi[v] == 2 ? riga.livelli[7 + v] : 0;
        }
    }
    t.NumColonneFiltro = n;
}

int32_t MemorizzaColonneFiltro(const ElencoFiltri& elenco, StatoFiltri& t) {
    if (const int32_t lacuna = elenco.Lacuna()) return lacuna;
    // If row 4 is the first without numbers, rows 1 to 3 are written.
    ScriviTabelle(elenco, elenco.PrimaSenzaNumeri() - 1, t);
    return 0;
}

void AvvisoColonnaMancante(Messaggi& m, int32_t riga) {
    m.Avviso(113, "Colonna filtro mancante:",
             {"Nella colonna N°" + Str(riga), "Non e inserito nessuna colonna filtro.",
              "Non si devono lasciare spazi vuoti", "tra una colonna filtro e l'altra:"});
}

EsitoControllo ControllaColonneFiltro(ElencoFiltri& elenco, StatoFiltri& t, Messaggi& m) {
    for (int32_t r = 1; r <= elenco.Capienza(); ++r) {
        RigaFiltro& riga = elenco[r];
        if (riga.SenzaNumeri()) {
            // The row is cleared even when the gap test below then fails.
            riga = RigaFiltro{};
            if (elenco.UltimaConNumeri() > r) {
                AvvisoColonnaMancante(m, r);
                return {false, r, -1};
            }
            // Row r itself is included: with rows 1 to 3 filled and row 4 empty, NumColonneFiltro
            // becomes 4.
            ScriviTabelle(elenco, r, t);
            return {};
        }
        // At most one question a row: the first recovery value without a level, points first.
        int senzaLivello = -1;
        // The second loop does not start if the first finds something. A consecutive value 2
        // without a level gives 7 + 2 = 9.
        for (size_t v = 0; v <= 6 && senzaLivello < 0; ++v)
            if (riga.punti[v] == 2 && riga.livelli[v] == 0) senzaLivello = static_cast<int>(v);
        for (size_t v = 0; v <= 6 && senzaLivello < 0; ++v)
            if (riga.consecutivi[v] == 2 && riga.livelli[7 + v] == 0)
                senzaLivello = 7 + static_cast<int>(v);
        // The box appears only when a level is lacking; an answer other than 1 goes on to the
        // check for codes.
        if (senzaLivello >= 0 &&
            m.Avviso(102, "Recupero Senza Livello:",
                     {"Si e inserito un recupero (Casella Rossa), ma si e",
                      "dimenticato di inserire un livello, se non si inserisce un",
                      "livello la condizione verra processata come se fosse stata",
                      "inserita normalmente (di Colore blu). Inserire il Livello?"}) == 1)
            return {false, r, senzaLivello};
        if (riga.SenzaCodici()) {
            m.Avviso(113, "Punti o consecutivi mancanti:",
                     {"Nella colonna N°" + Str(r), "Non e inserito alcun valore.",
                      "Bisogna inserire i punti da voler",
                      "conseguire nella colonna filtro N°" + Str(r)});
            return {false, r, -1};
        }
    }
    // Reached only when no row is without numbers, so the whole capacity is written.
    ScriviTabelle(elenco, elenco.Capienza(), t);
    return {};
}

} // namespace numelio
