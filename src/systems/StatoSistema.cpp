/*
 * Turns the forecast marks and the column counters into the texts and colours of the forecast
 * window. AggiornaPronostico does the whole pass and calls the two small helpers for the
 * orthogonal count and the reduction factor. It also writes back into the program state, so
 * calling it is not a pure read.
 */
#include "systems/StatoSistema.h"

#include "common/Costo.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

namespace numelio {

int NumeriModoOrtogonale(int32_t m) {
    if (m == 1 || (m >= 5 && m <= 8)) return 5;
    if (m == 2 || (m >= 9 && m <= 11)) return 4;
    if (m == 3 || m == 12 || m == 13) return 3;
    if (m == 4 || m == 14) return 2;
    return 6;
}

std::string FattoreRiduzione(int64_t nonRidotte, int64_t finali) {
    const float x = static_cast<float>(nonRidotte) / static_cast<float>(finali);
    std::string s = TestoSingolo(x);
    s = s.substr(0, 6);
    // Padding to six characters keeps the substr calls below in range for short texts: "24" has
    // nothing at position 3 and would throw.
    s.resize(6, ' ');
    // The size of x tells where the point stands, and that position is skipped: "12.34 " gives
    // "12" and "34", joined as "12,34".
    if (x < 10) return s.substr(0, 1) + "," + s.substr(2, 2);
    if (x < 100) return s.substr(0, 2) + "," + s.substr(3, 2);
    if (x < 1000) return s.substr(0, 3) + "," + s.substr(4, 2);
    return s;
}

TestiPronostico AggiornaPronostico(StatoProgramma& s) {
    TestiPronostico t;
    s.NumeriFissi = 0;
    int inGioco = 0;
    for (int n = 1; n <= s.NumeroMassimo && n <= 90; ++n) {
        if (s.NumeriPronostico[n] > 0) {
            ++inGioco;
            if (s.NumeriPronostico[n] == 2) {
                ++s.NumeriFissi;
                t.ColoreNumero[n] = 14;
            } else {
                t.ColoreNumero[n] = 12;
            }
        }
    }
    t.Labba[6] = std::to_string(s.NumeriFissi);
    t.Labba[0] = Str(inGioco);
    t.Labba[1] = Str(s.ColonneIntegrali[inGioco]);
    t.Labba[10] = std::to_string(NumeriModoOrtogonale(s.ModoOrtogonale));

    t.Labba[7] = "6";
    if (s.GaranziaSistema > 20) t.Labba[7] = "0";
    // A guarantee from 1 to 19 wins over the orthogonal mode; otherwise a mode above 0 replaces
    // even the "0" set just above.
    if (s.GaranziaSistema >= 1 && s.GaranziaSistema <= 19)
        t.Labba[7] = Str(s.GaranziaSistema);
    else if (s.ModoOrtogonale > 0)
        t.Labba[7] = Str(s.ModoOrtogonale);

    t.SuperStar = s.GiocaSuperStar == 2;
    if (!t.SuperStar) s.GiocaSuperStar = 1;

    // The column counters.
    if (s.ColonneTotali > 0) s.ColonneNonSalvate = true;
    t.Labba[4] = Str(s.ColonneCondizionate);
    t.Labba[3] = Str(s.ColonneFinali);
    t.Labba[5] = "0";
    t.Pannello4 =
        "Colonne finali = " + Str(s.ColonneFinali >= 1 ? s.ColonneFinali : s.ColonneCondizionate);
    t.Labba[9] = "0";
    t.Labba[8] = "0";
    // The factor divides by the final columns, so it stays "0" until there are some.
    if (s.ColonneFinali > 0) {
        t.Labba[9] = Str(s.ColonneNonRidotte);
        if (s.ColonneNonRidotte > 0)
            t.Labba[8] = FattoreRiduzione(s.ColonneNonRidotte, s.ColonneFinali);
    }
    CalcolaCosto(s, s.ColonneTotali);
    t.Labba[2] = s.TestoCosto;
    return t;
}

} // namespace numelio
