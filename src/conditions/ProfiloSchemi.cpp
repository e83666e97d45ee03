/*
 * Measures an odd/even pattern on a column by setting the column's own parity pattern beside it,
 * and supplies the settings that make the count editor an editor of eleven such patterns. The
 * profile is built on the first call and shared by reference afterwards, so its lambdas receive
 * the editor and the row as arguments.
 */
#include "conditions/ProfiloSchemi.h"

#include "common/NomiFinestre.h"
#include "conditions/ProfiloCoppie.h"

namespace numelio {

int MisuraSchema(const RigaSchema& schema, Colonna c) {
    return ConcordanzeSchema(SchemaParita(c), schema);
}

const ProfiloConteggi& ProfiloSchemi() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizTre;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Pari e dispari:";
            for (int k = 1; k <= 11; ++k)
                g.righe.push_back({std::to_string(k), 50 + k, 6});
            return g;
        };
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.attivazione = AttivazioneConteggi::Colonna;
        p.copiaDiLavoro = true;
        p.schemi = SchemiConteggi::PariDispari;
        p.azzera = AzzeraConteggi::PerRiga;
        p.colonnaNomi = false;
        p.livelliAccanto = true;
        p.codiceFinestra = 11;
        p.coordinate = 51;
        p.misura = [](const StatoProgramma&, const EditoreConteggi& e, int r) -> MisuraRiga {
            // The closure copies the row's positions, so a measure already handed out keeps
            // measuring the pattern as it stood, whatever is edited later.
            return [schema = e.Lavoro(r).posizioni](Colonna c) { return MisuraSchema(schema, c); };
        };
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.TestoSchema(r); };
        return p;
    }();
    return p;
}

} // namespace numelio
