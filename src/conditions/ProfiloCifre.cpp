/*
 * Sets up two count editors fed by the same digit analysis, CalcolaCifre: one has a row for each
 * digit, the other a single row for how many different digits appear. Each profile is a static
 * built on first use, whose callbacks turn the editor's slot and value into an entry of a level
 * table and supply the measure of a row. The two keep their levels in separate tables.
 */
#include "conditions/ProfiloCifre.h"

#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"

namespace numelio {

const ProfiloConteggi& ProfiloPresenzaCifra() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizCifre;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Presenza Cifra:";
            // Slots run in step with the digits, so slot - 131 gives the digit back: slot 134 is
            // digit 3. The level and measure callbacks below depend on this same base.
            for (int d = 0; d <= 9; ++d)
                g.righe.push_back({"Segno" + Str(d), 131 + d, 7});
            return g;
        };
        // Counts 0 to 7: six different numbers can show one digit seven times because a number may
        // repeat it, as 1 does in 1, 10, 11, 12, 13 and 14.
        p.celle = 8;
        p.valoriStatistica = 8;
        p.livello = [](const TabelleCondizioni& t, int slot, int v) {
            return t.LivelliPresenzaCifra[static_cast<size_t>(slot - 131)][static_cast<size_t>(v)];
        };
        p.impostaLivello = [](TabelleCondizioni& t, int slot, int v, int32_t l) {
            t.LivelliPresenzaCifra[static_cast<size_t>(slot - 131)][static_cast<size_t>(v)] = l;
        };
        p.attivazione = AttivazioneConteggi::Colonna;
        p.azzera = AzzeraConteggi::PerRiga;
        p.livelliAccanto = true;
        p.codiceFinestra = 4;
        p.coordinate = 51;
        p.previsioni = true;
        p.misura = [](const StatoProgramma&, const EditoreConteggi& e, int r) -> MisuraRiga {
            // The digit is worked out once and captured by value, so the returned measure no
            // longer needs the editor.
            const auto cifra = static_cast<size_t>(e.Riga(r).slot - 131);
            return [cifra](Colonna c) { return CalcolaCifre(c).ContaCifre[cifra]; };
        };
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.Riga(r).nome; };
        return p;
    }();
    return p;
}

const ProfiloConteggi& ProfiloNumeroCifre() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizCifree;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = "Numero di Cifre";
            g.righe.push_back({"Numero di Cifre", 110, 10});
            return g;
        };
        p.celle = 11;
        p.valoriStatistica = 11;
        // There is a single row, so the slot is ignored and the value alone, 0 to 10, is the
        // index.
        p.livello = [](const TabelleCondizioni& t, int, int v) {
            return t.LivelliNumeroCifre[static_cast<size_t>(v)];
        };
        p.impostaLivello = [](TabelleCondizioni& t, int, int v, int32_t l) {
            t.LivelliNumeroCifre[static_cast<size_t>(v)] = l;
        };
        p.colonnaNomi = false;
        p.codiceFinestra = 5;
        p.coordinate = 43;
        p.tipoCondizione = 110;
        p.misura = [](const StatoProgramma&, const EditoreConteggi&, int) -> MisuraRiga {
            return [](Colonna c) { return CalcolaCifre(c).NumeroCifre; };
        };
        return p;
    }();
    return p;
}

} // namespace numelio
