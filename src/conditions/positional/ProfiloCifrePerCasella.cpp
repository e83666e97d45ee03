/*
 * Splits the six numbers of a column into twelve digits and sets up a count editor with one row
 * for each. A row is known by its slot, 88 + j, and the level accessors and the measure subtract
 * 88 again to recover j. CifraPosizione then picks the digit for that j.
 */
#include "conditions/positional/ProfiloCifrePerCasella.h"

#include "common/NomiFinestre.h"
#include "common/TabelleCondizioni.h"

#include <string>

namespace numelio {

// Two consecutive j share a number: with 37 in third place, j 4 gives 3 and j 5 gives 7. A number
// below 10 has tens digit 0.
int CifraPosizione(int j, Colonna c) {
    const int n = c[static_cast<size_t>(j / 2)];
    return j % 2 == 0 ? n / 10 : n % 10;
}

const ProfiloConteggi& ProfiloCifrePerCasella() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizCifrePerCasella;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Posizione Unita e Decina:";
            for (int j = 0; j < 12; ++j)
                g.righe.push_back(
                    {std::to_string(j / 2 + 1) + "°  Numero - " + (j % 2 == 0 ? "Decina" : "Unita"),
                     88 + j, 9});
            return g;
        };
        p.celle = 10;
        p.valoriStatistica = 10;
        p.livello = [](const TabelleCondizioni& t, int slot, int v) -> int32_t {
            return t.LivelliCifraPosizione[static_cast<size_t>(slot - 88)][static_cast<size_t>(v)];
        };
        p.impostaLivello = [](TabelleCondizioni& t, int slot, int v, int32_t l) {
            t.LivelliCifraPosizione[static_cast<size_t>(slot - 88)][static_cast<size_t>(v)] =
                static_cast<int16_t>(l);
        };
        p.domande = DomandeConteggi::PerRiga;
        p.codiceFinestra = 25;
        p.coordinate = 99;
        p.misura = [](const StatoProgramma&, const EditoreConteggi& e, int r) -> MisuraRiga {
            // j is copied into the returned function, which therefore keeps no reference to the
            // editor.
            const int j = e.Riga(r).slot - 88;
            return [j](Colonna c) { return CifraPosizione(j, c); };
        };
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.Riga(r).nome; };
        return p;
    }();
    return p;
}

} // namespace numelio
