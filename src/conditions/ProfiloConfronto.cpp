/*
 * Compares a column with the recent winning draws, counting equal numbers in one row and
 * neighbouring numbers in the other. Levels live in the shared count table, while the measure also
 * needs the marks of those draws from the program state, so it is made from both the state and the
 * row.
 */
#include "conditions/ProfiloConfronto.h"

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/ProfiloCoppie.h"

namespace numelio {

const ProfiloConteggi& ProfiloConfronto() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizUguVerticale;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Confronta colonne vincenti:    Uguali + Distanza di:  (1 or -1) :";
            g.righe.push_back({"Numeri Uguali", 46, 6});
            g.righe.push_back({"Distanza di: +1 Or -1", 47, 6});
            return g;
        };
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.domande = DomandeConteggi::PerValore;
        p.ultimeUscite = true;
        p.statistiche = StatisticheVariante::Blocchi;
        p.codiceFinestra = 22;
        p.coordinate = 43;
        p.misura = [](const StatoProgramma& s, const EditoreConteggi& e, int r) -> MisuraRiga {
            // The slot picks the comparison when the measure is made, not for each column: 47
            // counts neighbours, the other row equal numbers. A new row between the two would need
            // its own case here.
            return [vicine = e.Riga(r).slot == 47,
                    marche = s.Condizioni.NumeriUltimeUscite](Colonna c) {
                return vicine ? ConfrontoVincentiVicini(c, marche) : ConfrontoVincenti(c, marche);
            };
        };
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.Riga(r).nome; };
        return p;
    }();
    return p;
}

} // namespace numelio
