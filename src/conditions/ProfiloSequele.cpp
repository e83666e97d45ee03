/*
 * Counts how often an even/odd sequence matches along a column, and supplies the count editor's
 * settings for eleven such sequences, built once on the first call. For a measure the profile
 * takes the cells of the editor's working row, and MisuraSequela completes them with their length
 * before ContaSequela compares them with the column's parity.
 */
#include "conditions/ProfiloSequele.h"

#include "common/NomiFinestre.h"
#include "conditions/ProfiloCoppie.h"
#include "conditions/Sequele.h"
#include "conditions/TipiCondizione.h"

namespace numelio {

int MisuraSequela(const RigaSchema& celle, Colonna c) {
    RigaSchema s = celle;
    // An edit by ModificaCasellaSequela does not update entry 0, so the length is counted afresh,
    // in a copy. Cells 0, 1, 3, 3, 3, 3 give length 2.
    s[0] = static_cast<uint8_t>(CelleDefinite(celle));
    return ContaSequela(SchemaParita(c), s);
}

const ProfiloConteggi& ProfiloSequele() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::SequeleDue;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Sequele pari dispari";
            for (int k = 1; k <= 11; ++k)
                g.righe.push_back({tipi::NomiSequele[k - 1], 22 + k, 6});
            return g;
        };
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.attivazione = AttivazioneConteggi::Colonna;
        p.copiaDiLavoro = true;
        p.schemi = SchemiConteggi::Sequele;
        p.tastiTengonoLivello = true;
        p.tastiSuAttivazione = true;
        p.azzera = AzzeraConteggi::PerRiga;
        p.colonnaNomi = false;
        p.livelliAccanto = true;
        p.testoAnnulla = " Annulla ";
        p.distribuzioneConSegno = true;
        p.codiceFinestra = 13;
        p.coordinate = 43;
        p.misura = [](const StatoProgramma&, const EditoreConteggi& e, int r) -> MisuraRiga {
            return [celle = e.Lavoro(r).posizioni](Colonna c) { return MisuraSequela(celle, c); };
        };
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.TestoSchema(r); };
        return p;
    }();
    return p;
}

} // namespace numelio
