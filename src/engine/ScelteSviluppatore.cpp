/*
 * Moves the development options between the shared state and the working copy that a window edits,
 * and converts the texts, slider values and prices shown with them. ApriSviluppatore repairs some
 * shared values and fills the copy; ConfermaSviluppatore takes the edited copy back, chooses the
 * kind of development and reports what to refresh. Both code a column difference in
 * GaranziaSistema as 20 plus the difference. The commit finds changes by comparing copy and state,
 * so each comparison has to precede the assignment that overwrites the state.
 */
#include "engine/ScelteSviluppatore.h"

#include "common/Arrotondamenti.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

#include <cmath>

namespace numelio {

// Position matters: ModoOrtogonale is the index plus one, so moving a row changes the meaning of a
// stored mode. Where opzione is not 0 it equals 7 - garanzia, the relation the commit also uses
// for guaranteed systems.
const DescrizioneModoOrtogonale ModiOrtogonali[14] = {
    {"5 Punti con 5 estratti", 5, 5, 2}, {"4 Punti con 4 estratti", 4, 4, 3},
    {"3 Punti con 3 estratti", 3, 3, 4}, {"2 Punti con 2 estratti", 2, 2, 5},
    {"4 Punti con 5 estratti", 4, 5, 0}, {"3 Punti con 5 estratti", 3, 5, 0},
    {"2 Punti con 5 estratti", 2, 5, 0}, {"1 Punti con 5 estratti", 1, 5, 0},
    {"3 Punti con 4 estratti", 3, 4, 0}, {"2 Punti con 4 estratti", 2, 4, 0},
    {"1 Punti con 4 estratti", 1, 4, 0}, {"2 Punti con 3 estratti", 2, 3, 0},
    {"1 Punti con 3 estratti", 1, 3, 0}, {"1 Punti con 2 estratti", 1, 2, 0},
};

std::string TestoDelCursore(int valore) {
    return TestoDoppio(valore / 10.0);
}

// The result is in tenths: "25.5" gives 255. Passing the first range test is not enough, since the
// rounded value can still miss the slider's range: 1.04 gives 10 and 100.3 gives 1003, both
// answered with -1.
int CursoreDelTesto(const std::string& testo) {
    const double v = Val(testo);
    if (!(v > 1 && v < 101)) return -1;
    const double cursore = ArrotondaPari(v * 10);
    // The slider runs 11 to 1000; a value it cannot take leaves it where it is.
    if (cursore < 11 || cursore > 1000) return -1;
    return static_cast<int>(cursore);
}

// Grezzo counts ten-thousandths, so 0.10 is 1000. Each limit acts only in the direction of the
// step: 59.85 goes up to 59.90, while 70.00 stepped down becomes 69.90.
Currency PrezzoSuccessivo(Currency prezzo, bool aumenta) {
    const int64_t passo = 1000; // 0.10
    int64_t v = prezzo.Grezzo() + (aumenta ? passo : -passo);
    if (aumenta && v > 599000) v = 599000;
    if (!aumenta && v < 2000) v = 2000;
    return Currency::DaGrezzo(v);
}

std::string CorreggiConcorso(const std::string& testo) {
    if (testo.empty()) return "1";
    const double v = Val(testo);
    if (v < 1) return "1";
    if (v > 500) return "500";
    return testo;
}

std::string TestoPrezzo(Currency prezzo, char separatore) {
    std::string s = FormatoPunto(prezzo.ComeDouble(), 2);
    for (char& c : s)
        if (c == '.') c = separatore;
    return s;
}

ScelteSviluppatore ApriSviluppatore(StatoProgramma& s) {
    ScelteSviluppatore w;
    w.TipoSchedina = s.TipoSchedina != 0 ? 1 : 0;
    w.SceltaGaranzia = s.OpzioneGaranzia;
    // OpzioniSviluppo packs two flags, 1 for BitStatistiche and 2 for BitImmediato, and the commit
    // packs them again in the same way. Any other value leaves both at 0.
    switch (s.OpzioniSviluppo) {
    case 3:
        w.BitStatistiche = 1;
        w.BitImmediato = 1;
        break;
    case 2:
        w.BitImmediato = 1;
        break;
    case 1:
        w.BitStatistiche = 1;
        break;
    default:
        break;
    }
    // Set before the copy below is taken, so the commit sees a change of mode only if the window
    // altered its copy.
    s.ModoCalcolo = 1;
    w.MescolaColonne = static_cast<uint8_t>(s.MescolaColonne);
    w.PrezzoColonna = s.PrezzoColonna;
    w.SalvaColonne = s.SalvaColonne;
    w.AvvisoFineCalcolo = static_cast<uint8_t>(s.AvvisoFineCalcolo);
    w.SceltaSuono = s.SceltaSuono;
    w.ModoCalcolo = s.ModoCalcolo;
    w.OpzioneImmediato = static_cast<uint8_t>(s.OpzioneImmediato);

    if (!(s.CoperturaSistema >= 1)) s.CoperturaSistema = 100;
    const double cursore = ArrotondaPari(static_cast<double>(s.CoperturaSistema) * 10);
    if (cursore >= 11 && cursore <= 1000) {
        w.ValoreCursore = static_cast<int>(cursore);
        w.TestoCopertura = TestoDelCursore(w.ValoreCursore);
    } else {
        // A coverage the slider cannot take (1 to about 1.05) is still shown.
        w.TestoCopertura = TestoSingolo(s.CoperturaSistema);
    }

    if (w.OpzioneImmediato == 1) w.BitImmediato = 1;

    // A value above 20 carries the difference itself: 23 sets DifferenzaColonne to 3 and switches
    // the difference on. This must precede the copy into DifferenzaScelta.
    if (s.GaranziaSistema > 20) {
        s.DifferenzaColonne = s.GaranziaSistema - 20;
        s.DifferenzaAttiva = 1;
    }
    w.DifferenzaScelta = s.DifferenzaColonne;
    if (w.DifferenzaScelta > 0 && s.DifferenzaAttiva == 1) {
        if (s.GaranziaSistema == 0) s.GaranziaSistema = 20;
        const int d = s.GaranziaSistema - 20;
        if (d >= 2 && d <= 6) w.DifferenzaScelta = d;
        w.Differenza = true;
    } else {
        w.DifferenzaScelta = 6;
        w.Differenza = false;
    }

    // A commit with a difference leaves OpzioneGaranzia at 0, which is no entry of the list. State
    // and copy both fall back to 1, so this repair alone is not taken for a change.
    if (w.SceltaGaranzia < 1 || w.SceltaGaranzia > 5) {
        s.OpzioneGaranzia = 1;
        w.SceltaGaranzia = 1;
    }

    // Clearing the mode before the test below keeps Ortogonale false in rework.
    if (s.ModoRielaborazione == 1) {
        w.OrtogonaleBloccato = true;
        s.ModoOrtogonale = 0;
    }
    w.IndiceModo = 0;
    if (s.ModoOrtogonale >= 1) {
        if (s.ModoOrtogonale <= 14) w.IndiceModo = s.ModoOrtogonale - 1;
        w.Ortogonale = true;
    }
    // The box holds three digits: it takes the number itself, never its print form with the
    // leading blank, which would lose the last digit of 100 to 500.
    w.TestoConcorso = TestoIntero(s.NumeroConcorso);
    return w;
}

EsitoSviluppatore ConfermaSviluppatore(StatoProgramma& s, ScelteSviluppatore& w) {
    EsitoSviluppatore esito;
    bool modificate = false;
    esito.estratti = "6";

    if (w.Ortogonale) {
        esito.lasciaRielaborazione = true;
        s.ModoRielaborazione = 0;
        const int indice = w.IndiceModo >= 0 && w.IndiceModo < 14 ? w.IndiceModo : 0;
        const DescrizioneModoOrtogonale& riga = ModiOrtogonali[indice];
        // Index 1 stores mode 2, option 3 and guarantee 4. Index 4 has opzione 0, so the earlier
        // option survives and is only raised to 2 further down if it was lower.
        if (s.ModoOrtogonale != indice + 1) {
            s.ModoOrtogonale = indice + 1;
            modificate = true;
            if (riga.opzione != 0) s.OpzioneGaranzia = riga.opzione;
        }
        s.GaranziaSistema = riga.garanzia;
        if (s.OpzioneGaranzia < 2) s.OpzioneGaranzia = 2;
        if (s.ModoOrtogonale == 0) s.ModoOrtogonale = 1;
        esito.estratti = TestoIntero(ModiOrtogonali[s.ModoOrtogonale - 1].estratti);
        s.DifferenzaColonne = 0;
        esito.garanzia = Str(s.GaranziaSistema);
    } else {
        if (s.ModoOrtogonale > 0) {
            s.ModoOrtogonale = 0;
            modificate = true;
        }
        if (w.Differenza) {
            s.DifferenzaAttiva = 1;
            // Coded so that the next opening can recover the difference: 4 is stored as 24.
            s.GaranziaSistema = 20 + w.DifferenzaScelta;
            if (s.DifferenzaColonne != w.DifferenzaScelta) {
                s.DifferenzaColonne = w.DifferenzaScelta;
                modificate = true;
            }
            esito.garanzia = "0";
            esito.estratti = "6";
            s.OpzioneGaranzia = 0;
        } else {
            if (s.DifferenzaAttiva == 1) {
                s.DifferenzaAttiva = 0;
                s.DifferenzaColonne = 0;
                modificate = true;
            }
            // Narrowed to float before the comparison with CoperturaSistema: a double 33.3 would
            // differ from the same value kept as a float and report a change at each commit.
            float c = static_cast<float>(Val(w.TestoCopertura));
            if (c > 1 && c < 101) {
                const int cursore = CursoreDelTesto(w.TestoCopertura);
                if (cursore >= 0) w.ValoreCursore = cursore;
            } else {
                w.TestoCopertura = "100";
                c = 100;
            }
            if (c != s.CoperturaSistema || w.SceltaGaranzia != s.OpzioneGaranzia) {
                s.OpzioneGaranzia = w.SceltaGaranzia;
                s.CoperturaSistema = c;
                modificate = true;
            }
            // Options 1 to 5 become guarantees 6 down to 2.
            s.GaranziaSistema = 7 - s.OpzioneGaranzia;
            esito.garanzia = Str(s.GaranziaSistema);
        }
    }

    if (w.OpzioneImmediato != s.OpzioneImmediato) {
        s.OpzioneImmediato = w.OpzioneImmediato;
        modificate = true;
    }
    if (w.ModoCalcolo != s.ModoCalcolo) {
        s.ModoCalcolo = w.ModoCalcolo;
        modificate = true;
    }

    // The options that never change which columns a development produces.
    s.PrezzoColonna = w.PrezzoColonna;
    s.OpzioniSviluppo = w.BitStatistiche + 2 * w.BitImmediato;
    s.MescolaColonne = w.MescolaColonne;
    s.SalvaColonne = w.SalvaColonne;
    s.AvvisoFineCalcolo = w.AvvisoFineCalcolo;
    s.SceltaSuono = w.SceltaSuono;
    s.OpzioneImmediato = w.OpzioneImmediato;
    s.ModoCalcolo = w.ModoCalcolo;
    const std::string concorso = CorreggiConcorso(w.TestoConcorso);
    // Compared as numbers, so "007" against 7 is no change and testoConcorso stays empty.
    if (Val(concorso) != s.NumeroConcorso) {
        s.NumeroConcorso = CLng(Val(concorso));
        esito.concorsoCambiato = true;
        esito.testoConcorso = TestoIntero(s.NumeroConcorso);
    }

    s.TipoSchedina = w.TipoSchedina;
    if (s.TipoSchedina != 0) {
        s.GiocaSuperStar = 1;
        esito.mostraSuperStar = false;
    } else {
        esito.mostraSuperStar = true;
    }

    if (modificate) {
        s.SistemaModificato = true;
        s.TestoScambio = "Ok";
    }
    esito.modificate = modificate;
    esito.azzeraColonne = modificate && s.SistemaSviluppato;
    esito.testoCopertura = w.TestoCopertura;
    return esito;
}

} // namespace numelio
