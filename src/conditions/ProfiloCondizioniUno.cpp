/*
 * Builds the grid that gathers many count conditions in one window. Row r takes its name from the
 * array and its slot from CodiceRiga(r), and levels go through the accessors of the pair
 * conditions, so a level set here is the one the other editors of the same slot read. The profile
 * is created on the first call and reused.
 */
#include "conditions/ProfiloCondizioniUno.h"

#include "common/NomiFinestre.h"
#include "conditions/MisureConteggio.h"
#include "conditions/ProfiloCoppie.h"

namespace numelio {

// The position is the link to the code: entry r - 1 names row r, so a name moved here needs
// CodiceRiga to move with it. The size is fixed, and a missing entry would compile and leave a
// null pointer at the end. The extern declaration in the header gives this constant its external
// linkage.
const std::array<const char*, 28> NomiCondizioniUno = {
    "Pari",
    "Pari consecutivi",
    "Dispari",
    "Dispari consecutivi",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2  P.n",
    "Simmetrie totali",
    "Simmetrie dirette",
    "Simmetrie inverse",
    "Gemelli",
    "Ponte",
    "Ponte Passo n",
    "Interruzioni",
    "Interruzioni pari",
    "Interruzioni dispari",
    "Interr. consecutivi",
    "Distanze pari",
    "Distanze dispari",
    "Gruppi pari",
    "Gruppi dispari",
    "Decine differenti",
    "Cons. Pronostico 4",
    "Cons. Pronostico 3",
    "Cons. Pronostico 2",
    "Consecutivi Totali",
    "Consecutivi Max",
};

namespace {

// "Condizioni", then each value's digit over its column of levels.
std::string Caption() {
    std::string c = "Condizioni" + std::string(100, ' ');
    // Gaps between one digit and the next, uneven to follow the columns: 0 stands at offset 110, 1
    // at 110 + 1 + 11 = 122, 2 at 122 + 1 + 12 = 135.
    const int spazi[] = {11, 12, 11, 11, 11, 12};
    for (int v = 0; v <= 6; ++v) {
        c += std::to_string(v);
        // Seven digits have six gaps, so the last digit must not index the array.
        if (v < 6) c += std::string(static_cast<size_t>(spazi[v]), ' ');
    }
    return c + std::string(34, ' ');
}

} // namespace

const ProfiloConteggi& ProfiloCondizioniUno() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::Sequele1;
        p.gruppo = [](int) {
            GruppoConteggi g;
            g.caption = Caption();
            for (int r = 1; r <= RigheCondizioniUno; ++r)
                g.righe.push_back({NomiCondizioniUno[static_cast<size_t>(r - 1)], CodiceRiga(r), 6});
            return g;
        };
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.attivazione = AttivazioneConteggi::Colonna;
        p.testiAttivazioneIniziali = {"Attivo", "Disattivo"};
        p.attivazioneDiLavoro = true;
        p.tastiTengonoLivello = true;
        p.azzera = AzzeraConteggi::Nessuno;
        p.livelliAccanto = true;
        p.codiceFinestra = 14;
        p.coordinate = 3;
        p.tipoCondizioneRiga = true;
        p.cursoreSuSviluppo = true;
        p.ricercaDuranteCalcolo = false;
        p.statisticheAccanto = true;
        p.suggerimentoStatistiche = " Statistiche sulle colonne vincenti ";
        p.misura = MisuraDellaRiga;
        p.titoloStatistiche = [](const EditoreConteggi& e, int r) { return e.Riga(r).nome; };
        return p;
    }();
    return p;
}

} // namespace numelio
