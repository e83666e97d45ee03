/*
 * Turns a development's tally into the texts and bar heights that the window places. The layouts
 * of buttons, grids and charts are tables built at first use and kept for the whole run, so the
 * pointers and references handed out stay valid. A caller looks a view or chart up by its button,
 * gets nullptr when there is none, and passes the entry found on: a grid to IntestazioneGriglia
 * and RigheGriglia, a chart's measure to Grafico. The sums have no such table; CellaSomma computes
 * each cell from the scroll position.
 */
#include "statistics/VisteSistema.h"

#include "common/FormatoNumeri.h"
#include "common/NomiFinestre.h"
#include "common/StatoPronostico.h"

#include <algorithm>

namespace numelio {

namespace N = NomiFinestre;

namespace {

// How many values a grid lists, not the highest one: RigheGriglia stops before it, so 7 gives 0 to
// 6.
constexpr int Tutti = 7;

// Indexed by grid number, so an entry's position matters: the empty texts at 0 and 33 keep the
// later captions in place, such as "Diviso 2" at 23, where the Resti view looks for it.
const std::array<const char*, 36> Intestazioni = {
    "",
    "Pari",
    "Pari Consecut.",
    "Dispari",
    "Dispari Consec.",
    "Consecutivi 4",
    "Consecutivi 3",
    "Consecutivi 2",
    "Consecutivi 2  P.n",
    "Simm. totale",
    "Simm. diretta",
    "Simm. inversa",
    "Gemelli",
    "Ponte",
    "Ponte. Pn",
    "Interruzioni",
    "Interruz. pari",
    "Interr. dispari",
    "Interr. consecut.",
    "Distanze pari",
    "Distanze dispari",
    "Gruppi Pari",
    "Gruppi dispari",
    "Diviso 2",
    "Diviso 3",
    "Diviso 4",
    "Diviso 5",
    "Diviso 6",
    "Diviso 7",
    "Diviso 8",
    "Diviso 9",
    "Diviso 10",
    "Diviso 11",
    "",
    "Decine Differenti",
    "Unità Differenti",
};

// The editor of a count grid of the Sequele view.
EditoreVideo EditoreSequele(int g) {
    // Two grids that share an editor pass the lower grid number as the code: grids 3 and 4 both
    // open it with 3. The last return takes whatever the tests above leave, so a new grid needs
    // its own test if it belongs elsewhere.
    if (g <= 2) return {N::ConBuconero, 1};
    if (g <= 4) return {N::ConBuconero, 3};
    if (g == 12) return {N::CondizSola, 12};
    if (g == 13 || g == 14) return {N::ConBuconero, 13};
    if (g == 19 || g == 20) return {N::ConBuconero, 19};
    if (g == 21 || g == 22) return {N::ConBuconero, 21};
    return {N::CondizSequenze, g}; // 5 to 11, 15 to 18
}

std::vector<VistaGriglie> CreaViste() {
    std::vector<VistaGriglie> v;

    VistaGriglie sequele{1, "  Condizioni uno:", {}};
    // Here g is at once the grid number, the caption index and the row of DistribConteggi. Grid 8
    // takes a shorter caption than the one IntestazioneIniziale gives it.
    for (int g = 1; g <= 22; ++g)
        sequele.griglie.push_back({g, g == 8 ? "Consec. 2 P.n" : Intestazioni[size_t(g)],
                                   SorgenteGriglia::Conteggi, g, Tutti, EditoreSequele(g)});
    sequele.griglie.push_back(
        {34, Intestazioni[34], SorgenteGriglia::Conteggi, 34, Tutti, {N::ConDecPiuUniDiff, -1}});
    // Grid number and row part ways here: grid 35 reads row 40, while grid 34 reads row 34.
    sequele.griglie.push_back(
        {35, Intestazioni[35], SorgenteGriglia::Conteggi, 40, Tutti, {N::ConDecPiuUniDiff, -1}});
    v.push_back(std::move(sequele));

    VistaGriglie resti{2, "  Resti  ", {}};
    // A division by d leaves 0 to d - 1, so d serves both as the divisor and as the number of
    // lines: grid 23 lists 0 and 1 for divisor 2, grid 30 lists 0 to 8 for divisor 9.
    for (int d = 2; d <= 9; ++d)
        resti.griglie.push_back({21 + d,
                                 Intestazioni[size_t(21 + d)],
                                 SorgenteGriglia::Resti,
                                 d,
                                 d,
                                 {N::CondResti, -1}});
    v.push_back(std::move(resti));

    VistaGriglie pari{7, "  Pari Dispari  ", {}};
    VistaGriglie sequelePari{8, " Condizioni Pari Dispari", {}};
    // Both parity views have eleven grids, numbered like the pattern rows from 1. Their captions
    // stay empty because IntestazioneGriglia builds them from the pattern.
    for (int k = 1; k <= 11; ++k) {
        pari.griglie.push_back({k, "", SorgenteGriglia::Schemi, k, Tutti, {N::CondizTre, -1}});
        sequelePari.griglie.push_back(
            {k, "", SorgenteGriglia::Sequele, k, Tutti, {N::SequeleDue, -1}});
    }
    v.push_back(std::move(pari));
    v.push_back(std::move(sequelePari));

    // The two grids of consecutive numbers list 0 to 6: a column of six consecutive numbers
    // counts 6 there.
    v.push_back(
        {9,
         "  Vortice  + Sequenze + Consecutivita",
         {
             {1, "Vortice diretto", SorgenteGriglia::Conteggi, 23, Tutti, {N::ConBuconero, 34}},
             {2, "Bracci diretto", SorgenteGriglia::Conteggi, 24, Tutti, {N::ConBuconero, 34}},
             {3, "Vortice inverso", SorgenteGriglia::Conteggi, 25, Tutti, {N::ConBuconero, 36}},
             {4, "Bracci inverso", SorgenteGriglia::Conteggi, 26, Tutti, {N::ConBuconero, 36}},
             {9, "Sequenze 1", SorgenteGriglia::Conteggi, 27, Tutti, {N::CondizSequenze, 38}},
             {10, "Sequenze 2", SorgenteGriglia::Conteggi, 28, Tutti, {N::CondizSequenze, 39}},
             {11, "Sequenze 3", SorgenteGriglia::Conteggi, 29, Tutti, {N::CondizSequenze, 40}},
             {12, "Sequenze 4", SorgenteGriglia::Conteggi, 30, Tutti, {N::CondizSequenze, 41}},
             {17, "Consec. Tot", SorgenteGriglia::Conteggi, 41, Tutti, {N::ConBuconero, 63}},
             {18, "Consec. max", SorgenteGriglia::Conteggi, 42, Tutti, {N::ConBuconero, 63}},
             {19, "Consec pron 4", SorgenteGriglia::Conteggi, 37, 6, {N::CondizSequenze, 48}},
             {20, "Consec pron 3", SorgenteGriglia::Conteggi, 38, 6, {N::CondizSequenze, 49}},
             {21, "Consec pron 2", SorgenteGriglia::Conteggi, 39, 6, {N::CondizSequenze, 50}},
         }});
    return v;
}

// Each entry gives button, sub-table, measure, title, zero flag and editor, in that order. Apart
// from Picchetto, sub-tables count from 1 here, unlike those of the sums, which count from 0.
std::vector<TabellaGrafico> CreaGrafici() {
    std::vector<TabellaGrafico> t;
    t.push_back({0, 0, 0, "  Picchetto  ", false, {}});
    const char* baricentri[] = {"  Baricentro totale  ", "  Baricentro pari  ",
                                "  Baricentro dispari  "};
    for (int k = 1; k <= 3; ++k)
        t.push_back({4, k, 11 + k, baricentri[k - 1], k > 1, {N::CondBaricentro, k}});
    // The measures do not follow the order of the buttons: sub-table 1 (extreme) reads measure 2,
    // 2 (minimum) reads 3, 3 (maximum) reads 1 and 4 (mean) reads 10.
    const int distanze[] = {2, 3, 1, 10};
    const char* titoliDistanze[] = {"  Distanze estreme  ", "  Distanza minima  ",
                                    "  Distanza massima  ", "Distanza media"};
    for (int k = 1; k <= 4; ++k)
        t.push_back({5, k, distanze[k - 1], titoliDistanze[k - 1], false, {N::CondizioniTre, k}});
    const char* caselle[] = {"  1° casella  ", "  2° casella  ", "  3° casella  ",
                             "  4° casella  ", "  5° casella  ", "  6° casella  "};
    for (int k = 1; k <= 6; ++k)
        t.push_back({6, k, k + 3, caselle[k - 1], false, {N::Condizioni3, k}});
    // The chart entries hold bare pointers to these titles, so the strings must be static and must
    // not change once built. The pairs come in the order of the "Distanza Numeri" buttons: the
    // sixth is 2 and 3, which the loop below ties to measure 20.
    static const std::vector<std::string> coppie = [] {
        std::vector<std::string> c;
        for (int a = 1; a <= 5; ++a)
            for (int b = a + 1; b <= 6; ++b)
                c.push_back("   Distanza tra il N°" + std::to_string(a) + " e il N°" +
                            std::to_string(b) + " ");
        return c;
    }();
    for (int k = 1; k <= 15; ++k)
        t.push_back({11, k, k + 14, coppie[size_t(k - 1)].c_str(), false, {N::Condizioni4, k}});
    return t;
}

} // namespace

const std::vector<PulsanteVideo>& PulsantiVideo() {
    static const std::vector<PulsanteVideo> p = {
        {0, "Picchetto", FamigliaVideo::Nessuna, {}},
        {1, "Sequele", FamigliaVideo::Nessuna, {}},
        {2, "Resti", FamigliaVideo::Nessuna, {}},
        {3, "Somma", FamigliaVideo::Somma, {"S.Totale", "S.Pari", "S.Dispari", "S.Ritardi"}},
        {4, "Baricentro", FamigliaVideo::Baricentro, {"B.Totale", "B.Pari", "B.Dispari"}},
        {5, "Distanze", FamigliaVideo::Distanze, {"D.estrema", "D. Min.", "D. Max.", "D. media"}},
        {6,
         "Casella",
         FamigliaVideo::Casella,
         {"Casella 1", "Casella 2", "Casella 3", "Casella 4", "Casella 5", "Casella 6"}},
        {7, "Pari dispari", FamigliaVideo::Nessuna, {}},
        {8, "Sequele pari disp.", FamigliaVideo::Nessuna, {}},
        {9, "Vortice + sequenze", FamigliaVideo::Nessuna, {}},
        {11,
         "Distanza Numeri",
         FamigliaVideo::DistanzaNumeri,
         {"Dist. 1 2", "Dist. 1 3", "Dist. 1 4", "Dist. 1 5", "Dist. 1 6", "Dist. 2 3", "Dist. 2 4",
          "Dist. 2 5", "Dist. 2 6", "Dist. 3 4", "Dist. 3 5", "Dist. 3 6", "Dist. 4 5", "Dist. 4 6",
          "Dist. 5 6"}},
    };
    return p;
}

// Searches by the stored index because position and index differ: with 10 left out, button 11
// stands at position 10. Asking for 10 gives nullptr.
const PulsanteVideo* PulsanteVideoDi(int indice) {
    for (const PulsanteVideo& p : PulsantiVideo())
        if (p.indice == indice) return &p;
    return nullptr;
}

const VistaGriglie* VistaGriglieDi(int pulsante) {
    static const std::vector<VistaGriglie> viste = CreaViste();
    for (const VistaGriglie& v : viste)
        if (v.pulsante == pulsante) return &v;
    return nullptr;
}

// The sign is tested before the conversion to size_t, so a negative or too large grid number gives
// an empty caption.
const char* IntestazioneIniziale(int griglia) {
    return griglia >= 0 && griglia < int(Intestazioni.size()) ? Intestazioni[size_t(griglia)] : "";
}

// Reads cells 1 to 6 of the pattern row; cell 0 is passed over. The row number is not checked, so
// it must exist in the chosen table. Code 2 means a different sign in each table, and code 3 adds
// text for a sequence only.
std::string IntestazioneSchema(const TabelleCondizioni& t, int schema, bool sequela) {
    const auto& riga =
        sequela ? t.SchemiSequele[size_t(schema)] : t.SchemiPariDispari[size_t(schema)];
    std::string s;
    for (int p = 1; p <= 6; ++p) {
        switch (riga[size_t(p)]) {
        case 0:
            s += "D";
            break;
        case 1:
            s += "P";
            break;
        case 2:
            s += sequela ? " * " : " - ";
            break;
        case 3:
            if (sequela) s += " - ";
            break;
        default:
            break;
        }
    }
    // The signs carry their own blanks, so the outer ones are cut and the inner ones kept: cells
    // 1, 0, 2, 2, 2, 2 of a parity pattern give "PD -  -  -  -". A pattern that adds no text gives
    // an empty caption.
    const size_t inizio = s.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    return s.substr(inizio, s.find_last_not_of(' ') - inizio + 1);
}

std::string IntestazioneGriglia(const GrigliaVideo& g, const TabelleCondizioni& t) {
    if (g.sorgente == SorgenteGriglia::Schemi) return IntestazioneSchema(t, g.riga, false);
    if (g.sorgente == SorgenteGriglia::Sequele) return IntestazioneSchema(t, g.riga, true);
    return g.intestazione;
}

// The blank after the equals sign comes from Str, which keeps a place for the sign; to_string
// starts the line without one.
std::string RigaValore(int valore, int64_t conteggio) {
    return std::to_string(valore) + " =" + Str(conteggio);
}

// Neither row nor value is checked against the tally, so a grid's riga and valori must fit the
// table its source names. For Resti, riga is the divisor itself.
std::vector<std::string> RigheGriglia(const GrigliaVideo& g, const DistribSistema& d) {
    std::vector<std::string> righe;
    for (int v = 0; v < g.valori; ++v) {
        int64_t c = 0;
        switch (g.sorgente) {
        case SorgenteGriglia::Conteggi:
            c = d.DistribConteggi[size_t(g.riga)][size_t(v)];
            break;
        case SorgenteGriglia::Schemi:
            c = d.DistribSchemi[size_t(g.riga)][size_t(v)];
            break;
        case SorgenteGriglia::Sequele:
            c = d.DistribSequele[size_t(g.riga)][size_t(v)];
            break;
        case SorgenteGriglia::Resti:
            c = d.Resti(g.riga)[v];
            break;
        }
        righe.push_back(RigaValore(v, c));
    }
    return righe;
}

// A sub-table outside 0 to 3 counts as 0, as it does in CellaSomma and EditoreSomma, so title,
// cells and editor agree.
const char* TitoloSomma(int sottoTabella) {
    static const char* const titoli[] = {"  Somma totale  ", "  Somma pari  ", "  Somma dispari  ",
                                         "  Somma ritardi  "};
    return titoli[sottoTabella >= 0 && sottoTabella <= 3 ? sottoTabella : 0];
}

std::string CellaSomma(const DistribSistema& d, int sottoTabella, int scorrimento, int riga,
                       int colonna) {
    if (sottoTabella < 0 || sottoTabella > 3) sottoTabella = 0;
    // Columns advance by 25, so row 25 of one column and row 0 of the next give the same sum. The
    // clamp bounds the index: scroll 106, row 25 and column 6 reach 106 + 25 + 150 = 281, which a
    // row of DistribSomme must be able to hold.
    const int v = std::clamp(scorrimento, 0, ScorrimentoMassimoSomma) + riga + 25 * colonna;
    const int64_t c = d.DistribSomme[size_t(sottoTabella)][size_t(v)];
    return Str(v) + " =" + (c < 1 ? std::string("  -") : Str(c));
}

// The editor's codes run from 1 to 4, one above the sub-table number.
EditoreVideo EditoreSomma(int sottoTabella) {
    if (sottoTabella < 0 || sottoTabella > 3) sottoTabella = 0;
    return {N::CondizioneDue, sottoTabella + 1};
}

const std::vector<TabellaGrafico>& TabelleGrafico() {
    static const std::vector<TabellaGrafico> t = CreaGrafici();
    return t;
}

// Both numbers must match: Picchetto is found with sub-table 0 only, and the sums button gives
// nullptr because it has no chart.
const TabellaGrafico* TabellaGraficoDi(int pulsante, int sottoTabella) {
    for (const TabellaGrafico& t : TabelleGrafico())
        if (t.pulsante == pulsante && t.sottoTabella == sottoTabella) return &t;
    return nullptr;
}

// Colours 8 to 14 come twice in a cycle and 15 once, at its end: bar 14 gets 15 and bar 15 starts
// again at 8. k must not be negative, since the remainder would then fall before the array.
int ColoreBarra(int k) {
    static constexpr int ciclo[15] = {8, 9, 10, 11, 12, 13, 14, 8, 9, 10, 11, 12, 13, 14, 15};
    return ciclo[k % 15];
}

// Str adds its own blank to the one in the text, so two blanks stand before a positive number.
std::string TestoBarra(int k, int64_t conteggio) {
    return "N° = " + Str(k) + " Quantita = " + Str(conteggio);
}

// The misura is a row of DistribValori and is not checked; the entries of TabelleGrafico supply
// it.
DatiGrafico Grafico(const DistribSistema& d, int misura) {
    DatiGrafico g;
    const auto& riga = d.DistribValori[size_t(misura)];
    // The scale comes from the values 0 to 49, although value 50 has a bar too.
    for (int v = 0; v <= 49; ++v)
        g.massimo = std::max<int64_t>(g.massimo, riga[size_t(v)]);
    for (int k = 0; k < BarreGrafico; ++k) {
        BarraGrafico& b = g.barre[size_t(k)];
        b.colore = ColoreBarra(k);
        // The count is stored for hidden bars as well, which keep height 0 and an empty hint. With
        // a greatest count of 200, a count of 50 stands 42 * 50 / 200 = 10.5 millimetres high.
        b.conteggio = riga[size_t(k)];
        // With every count 0 no bar stands, whatever the view before showed.
        if (g.massimo > 0 && b.conteggio != 0) {
            b.visibile = true;
            b.altezza = AltezzaMassimaBarra * double(b.conteggio) / double(g.massimo);
            b.suggerimento = Str(b.conteggio) + " ";
        }
    }
    // Value 23 goes to row 2, column 2, and 49 to row 8, column 4, so the last cell of the last
    // column stays empty.
    for (int v = 1; v <= 49; ++v) {
        const int64_t c = riga[size_t(v)];
        g.valori[size_t((v - 1) % 10)][size_t((v - 1) / 10)] =
            std::to_string(v) + " =" + (c < 1 ? std::string("  -") : Str(c));
    }
    // A zero count is written here as a number, not as the dash used in the grid.
    g.zero = " 0 = " + Str(riga[0]);
    return g;
}

std::string TestoColonneElaborate(const StatoPronostico& p) {
    return "Col.Elaborate =" + Str(p.ColonneFinali >= 1 ? p.ColonneFinali : p.ColonneCondizionate);
}

// Touches the lowest bit alone and keeps the others: 6 becomes 7 when switched on, and 7 becomes 6
// when switched off.
int32_t OpzioniConStatistiche(int32_t opzioni, bool si) {
    return si ? (opzioni | 1) : (opzioni & ~1);
}

} // namespace numelio
