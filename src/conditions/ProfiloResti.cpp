/*
 * Sets up the editor of the remainders left by a column's sum, one row for each divisor. The slot
 * carries the divisor, so the rows, the level callbacks and the measure need no other table to
 * agree on it. Unlike the count profiles with a level for each value, a row here has one level.
 */
#include "conditions/ProfiloResti.h"

#include "common/NomiFinestre.h"
#include "common/TabelleCondizioni.h"

#include <string>

namespace numelio {

const ProfiloConteggi& ProfiloResti() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondResti;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Resti";
            // The last value is the largest remainder, k - 1: divisor 2 has slot 100 and values 0
            // to 1, divisor 9 has slot 107 and values 0 to 8.
            for (int k = 2; k <= 9; ++k)
                g.righe.push_back({"Diviso " + std::to_string(k), 98 + k, k - 1});
            return g;
        };
        p.celle = 11;
        p.valoriStatistica = 9;
        p.livelli = LivelliConteggi::PerRiga;
        // The value is ignored, so each cell of a row reads the same level.
        p.livello = [](const TabelleCondizioni& t, int slot, int) {
            return t.LivelloCondiz[static_cast<size_t>(slot)];
        };
        p.impostaLivello = [](TabelleCondizioni& t, int slot, int, int32_t l) {
            t.LivelloCondiz[static_cast<size_t>(slot)] = l;
        };
        p.attivazione = AttivazioneConteggi::Colonna;
        p.testiAttivazioneIniziali = {"Attivo", "Disattivo"};
        p.regole = RegoleConteggi::Resti;
        p.azzera = AzzeraConteggi::Nessuno;
        p.livelliAccanto = true;
        p.testoMorta = "";
        p.codiceFinestra = 12;
        p.coordinate = 79;
        p.misura = [](const StatoProgramma&, const EditoreConteggi& e, int r) -> MisuraRiga {
            // Reverses the 98 + k of the rows: slot 104 gives 6, and a sum of 147 then leaves 3.
            const int divisore = e.Riga(r).slot - 98;
            return [divisore](Colonna c) { return RestoSomma(CalcolaSomme(c).Somma, divisore); };
        };
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.Riga(r).nome; };
        return p;
    }();
    return p;
}

} // namespace numelio
