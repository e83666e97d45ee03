/*
 * Picks the calculation of one of six statistics and assembles the layouts of its text file,
 * workbook and listing. The fixed parts sit in the table that Descrizioni() builds and Di()
 * searches by tipo; the titles, which follow the user's choice, come from two switches. The three
 * profile functions copy from the entry found into a new object, so a caller may alter the result
 * without touching the table. Column numbers mean columns of the grid that CalcolaStatisticaNumeri
 * returns, so a change to the cells of a table has to be matched in its entry.
 */
#include "statistics/ProfiliStatistiche.h"

#include "archive/VersioneProgramma.h"
#include "common/FormatoNumeri.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace numelio {

namespace {

std::string Blanchi(size_t n) {
    return std::string(n, ' ');
}

// What each table's outputs are made of, apart from the titles.
struct DescrizioneUscite {
    // The key that Di() looks for; each entry needs its own, since the first match wins.
    StatisticaNumeri tipo;
    // The text file: the grid columns written and their widths; the headings' line may stand
    // one blank further right.
    std::vector<std::pair<int, size_t>> campiTesto;
    bool intestazioniRientrate = false;
    // The workbook.
    std::vector<int> colonneFoglio = {0, 1, 2, 3, 4, 5};
    // Ritardi and Ambi leave both at -1; where they are set, ultimaRiga is righeCorpo plus one.
    // ProfiloFoglioStatistica hands them on unchanged.
    int righeCorpo = -1, ultimaRiga = -1;
    double larghezzaFoglio = 12;
    // The listing: the header line's Y, the separator and column headings, the row's pattern
    // ("{c}" the cell of grid column c in its field, the rest as it stands), its places, the
    // page breaks and the closing line (its y below the last row).
    float yVersione = 6;
    std::vector<TestoListato> testata;
    // One width for all the fields of the printed row. Terni raises it to 18 because its pattern
    // puts the six fields side by side with no text between them.
    size_t campoStampa = 6;
    const char* riga = "";
    float xRiga = 5, yPrimaRiga = 21, passo = 2.8f;
    // The default is the largest size_t, so in practice no limit. Cicli sets 49, the number of
    // rows CalcolaCicli makes.
    size_t righeMassime = std::numeric_limits<size_t>::max();
    InterruzioneListato interruzione = InterruzioneListato::Nessuna;
    float yNuovaPagina = 0;
    std::optional<TestoListato> chiusura;
};

// The headings are literal text, spaced by hand to stand over the fields of the row pattern; a
// change to a pattern or to campoStampa calls for new spacing here.
const std::string TitoliRitardi =
    "| Val            1°             2°             3°             4°             5°       "
    "      6°      |";
const std::string TitoliCicli1 = " |      Val                 Cicli                  Cicli      "
                                 "           Cicli               Cicli      |";
const std::string TitoliCicli2 = " |                          Consecutivi            Consec.Max  "
                                 "          Usciti              Non Uscito |";
const std::string TitoliValori = "|    Val    Usciti             Frequenza             Ritardo  "
                                 "            Rit.Max             Ciclo  |";
const std::string TitoliAmbi = "|  Val      Usciti             Frequenza             Ritardo    "
                               "          Rit.Max             Ciclo  |";
const std::string TitoliTerni = "        Val           Usciti             Frequenza          "
                                "Ritardo           Rit.Max          Ciclo";

// Descrizioni() copies these strings at its first call, so that call must not come from another
// file's static initialiser, which could run before they are built.
const std::string SeparatoreRitardi = Blanchi(3) + std::string(101, '-');
const std::string SeparatoreCicli = Blanchi(1) + std::string(103, '-');
const std::string SeparatoreValori = Blanchi(3) + std::string(102, '-');
const std::string SeparatoreTerni = Blanchi(6) + std::string(93, '-');
const std::string SeparatoreSeguente = Blanchi(5) + std::string(93, '-');

// Pairs of grid column and width in characters: here 12 + 5 * 17 = 97 for a whole line, against 6
// * 15 = 90 with Campi15.
const std::vector<std::pair<int, size_t>> Campi12e17 = {{0, 12}, {1, 17}, {2, 17},
                                                        {3, 17}, {4, 17}, {5, 17}};
const std::vector<std::pair<int, size_t>> Campi15 = {{0, 15}, {1, 15}, {2, 15},
                                                     {3, 15}, {4, 15}, {5, 15}};
// With fields of 6 the line is 105 characters long, the same as SeparatoreValori (3 blanks and 102
// dashes), so the right-hand bar closes under the rule's end. A wider field would push it out.
const char* const RigaValori =
    "   |    {0}{1}              {2}               {3}               {4}               {5} |";

// clang-format off
const std::array<DescrizioneUscite, 6>& Descrizioni() {
    // Built once, at the first call, and then shared. Designated initialisers must keep the order
    // in which DescrizioneUscite declares its members; a member left out takes its default.
    // Ritardi leaves grid column 1 out of all three outputs, because CalcolaTabellaRitardi keeps
    // that column blank.
    static const std::array<DescrizioneUscite, 6> d = {{
        {.tipo = StatisticaNumeri::Ritardi,
         .campiTesto = {{0, 8}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}},
         .intestazioniRientrate = true,
         .colonneFoglio = {0, 2, 3, 4, 5, 6, 7}, .larghezzaFoglio = 8,
         .testata = {{5, 17, SeparatoreRitardi}, {10, 20, TitoliRitardi}},
         .riga = "   | {0}        {2}         {3}         {4}         {5}         {6}         {7}   |",
         .interruzione = InterruzioneListato::PrimaDellaRiga, .yNuovaPagina = 11,
         .chiusura = TestoListato{5, 2.8f, SeparatoreRitardi}},
        {.tipo = StatisticaNumeri::Cicli,
         .campiTesto = {{0, 10}, {1, 20}, {2, 25}, {3, 20}, {4, 21}},
         .colonneFoglio = {0, 1, 2, 3, 4}, .righeCorpo = 49, .ultimaRiga = 50, .larghezzaFoglio = 22,
         .yVersione = 8,
         .testata = {{8, 20, SeparatoreCicli}, {8, 23, TitoliCicli1}, {8, 26, TitoliCicli2}},
         .riga = "|      {0}                {1}                {2}                {3}                {4}  |",
         .xRiga = 10, .yPrimaRiga = 26, .passo = 4.5f, .righeMassime = 49,
         .chiusura = TestoListato{8, 3, SeparatoreCicli}},
        {.tipo = StatisticaNumeri::Frequenze,
         .campiTesto = Campi12e17, .righeCorpo = 49, .ultimaRiga = 50,
         .testata = {{5, 17, SeparatoreValori}, {10, 20, TitoliValori}},
         .riga = RigaValori,
         .chiusura = TestoListato{5, 2.8f, SeparatoreValori}},
        {.tipo = StatisticaNumeri::Bonus,
         .campiTesto = Campi15, .righeCorpo = 49, .ultimaRiga = 50,
         .testata = {{5, 17, SeparatoreValori}, {10, 20, TitoliValori}},
         .riga = RigaValori,
         .chiusura = TestoListato{5, 2.8f, SeparatoreValori}},
        {.tipo = StatisticaNumeri::Ambi,
         .campiTesto = Campi12e17,
         .testata = {{5, 20, SeparatoreValori}, {10, 23, TitoliAmbi}},
         .riga = "   |  {0}    {1}            {2}               {3}               {4}               {5} |",
         .yPrimaRiga = 24, .interruzione = InterruzioneListato::DopoLaRiga, .yNuovaPagina = 13,
         .chiusura = std::nullopt},
        {.tipo = StatisticaNumeri::Terni,
         .campiTesto = Campi15, .righeCorpo = 1129, .ultimaRiga = 1130,
         .testata = {{5, 20, SeparatoreTerni}, {5, 23, TitoliTerni}},
         .campoStampa = 18,
         .riga = "      {0}{1}{2}{3}{4}{5}",
         .yPrimaRiga = 24, .interruzione = InterruzioneListato::DopoLaRiga, .yNuovaPagina = 13,
         .chiusura = std::nullopt},
    }};
    return d;
}
// clang-format on

// The row's pattern as line pieces: "{c}" a field of grid column c, the text between literal.
FormatoRiga DaModello(const std::string& modello, size_t larghezza) {
    // Walks the pattern from left to right, taking the text up to the next '{' and then the field.
    // The Cicli pattern starts with a bar and six blanks, so it gives a text of 7 characters, then
    // column 0 in a field of 6, then the blanks before column 1, and so on. Each '{' needs a
    // closing '}' with a column number between them that std::stoi can read.
    FormatoRiga f;
    size_t i = 0;
    while (i < modello.size()) {
        const size_t apre = modello.find('{', i);
        // Equal when two fields touch, as in "{0}{1}": no empty text piece is added. With no '{'
        // left, apre is npos, substr clips the oversized length to the end of the pattern, and the
        // closing text is the last piece.
        if (apre != i) {
            f.push_back(PezzoRiga::Testo(modello.substr(i, apre - i)));
            if (apre == std::string::npos) break;
        }
        const size_t chiude = modello.find('}', apre);
        f.push_back(
            PezzoRiga::Campo(std::stoi(modello.substr(apre + 1, chiude - apre - 1)), larghezza));
        // Resumes just past the '}', so a pattern that ends in a field leaves the loop by its
        // condition.
        i = chiude + 1;
    }
    return f;
}

// The reference points into the static table and stays valid after the call.
const DescrizioneUscite& Di(StatisticaNumeri tipo) {
    for (const DescrizioneUscite& d : Descrizioni())
        if (d.tipo == tipo) return d;
    // Reached only by a value that no entry carries; it then gets the layout of Ritardi.
    return Descrizioni()[0];
}

// The number as the titles write it: a blank for the sign, then the digits.
std::string ConSegno(int n) {
    return Str(n);
}

// The title block of the text file, below the version line and its empty line.
std::vector<std::string> TitoliTesto(StatisticaNumeri tipo, const SceltaStatistica& s) {
    // Every enumerator returns from its own case. Bonus gives one line, the others two: the second
    // is empty, except for Terni, where it names the chosen number.
    switch (tipo) {
    case StatisticaNumeri::Ritardi:
        return {Blanchi(47) + "Statistiche sui Ritardi", ""};
    case StatisticaNumeri::Cicli:
        // The title ends in a blank and ConSegno adds one for the sign, so a length of 8 reads
        // "con Ciclo =  8", with two blanks.
        return {Blanchi(47) +
                    (s.freddi ? "Statistiche sui numeri fredi, con Ciclo = "
                              : "Statistiche sui numeri Caldi, con Ciclo = ") +
                    ConSegno(s.lunghezzaCiclo),
                ""};
    case StatisticaNumeri::Frequenze:
        return {Blanchi(47) + "Statistiche sui 90 Numeri", ""};
    case StatisticaNumeri::Bonus:
        return {Blanchi(33) + (s.superzahl ? "Statistiche sul Numero Jolly"
                                           : "Statistiche sul Numero SuperStar")};
    // The chosen number is not named here; only the listing's title tells a table of all pairs
    // from that of one number.
    case StatisticaNumeri::Ambi:
        return {Blanchi(47) + "Statistiche sugli Ambi", ""};
    case StatisticaNumeri::Terni:
        return {Blanchi(47) + "Statistiche sui Terni",
                Blanchi(51) + "Del Segno? " + ConSegno(s.numeroScelto)};
    }
    return {};
}

// Each entry is x, y and text. These titles are worded and placed apart from those of TitoliTesto,
// so a change of wording has to be made in both.
std::vector<TestoListato> TitoliStampa(StatisticaNumeri tipo, const SceltaStatistica& s) {
    switch (tipo) {
    case StatisticaNumeri::Ritardi:
        return {{60, 11, "Statistiche sui Ritardi"}};
    case StatisticaNumeri::Cicli:
        return {{35, 14,
                 (s.freddi ? "Statistiche sui numeri fredi, con Ciclo "
                           : "Statistiche sui numeri Caldi, con Ciclo ") +
                     ConSegno(s.lunghezzaCiclo)}};
    case StatisticaNumeri::Frequenze:
        return {{60, 11, "Statistiche sui 90 Numeri"}};
    case StatisticaNumeri::Bonus:
        return {
            {60, 11,
             s.superzahl ? "Statistiche sul Numero Jolly" : "Statistiche sul Numero SuperStar"}};
    case StatisticaNumeri::Ambi:
        // A choice of 0 means all pairs and prints "Tutti"; Terni has no such case, since
        // CalcolaTerni returns no rows for 0.
        return {{60, 11, "Statistiche sugli Ambi"},
                {54, 15,
                 "Analisi sul numero " +
                     (s.numeroScelto == 0 ? std::string("Tutti") : ConSegno(s.numeroScelto))}};
    case StatisticaNumeri::Terni:
        return {{60, 11, "Statistiche sui Terni"},
                {54, 15, "Analisi sul numero " + ConSegno(s.numeroScelto)}};
    }
    return {};
}

} // namespace

// Reads only the fields of s that the chosen table uses; the rest may hold anything.
TabellaStatistica CalcolaStatisticaNumeri(StatisticaNumeri tipo, EstrazioniStatistica e, int64_t N,
                                          int NumeroMassimo, const SceltaStatistica& s) {
    switch (tipo) {
    case StatisticaNumeri::Ritardi:
        return CalcolaTabellaRitardi(e, N, NumeroMassimo);
    // The length is cut to the draws held before the cycles are formed: with 5 draws and a choice
    // of 8, CalcolaCicli works with 5.
    case StatisticaNumeri::Cicli:
        return CalcolaCicli(e, N, LunghezzaCicloInUso(s.lunghezzaCiclo, e, N), s.freddi);
    case StatisticaNumeri::Frequenze:
        return CalcolaFrequenze(e, N, NumeroMassimo);
    case StatisticaNumeri::Bonus:
        return s.superzahl ? CalcolaSuperzahl(e, N, NumeroMassimo)
                           : CalcolaZusatzzahl(e, N, NumeroMassimo);
    case StatisticaNumeri::Ambi:
        return CalcolaAmbi(e, N, s.numeroScelto, NumeroMassimo);
    case StatisticaNumeri::Terni:
        return CalcolaTerni(e, N, s.numeroScelto, NumeroMassimo);
    }
    // Only a value outside the enumeration gets here; it yields a table without headings or rows.
    return {};
}

// Shared by the text file and the listing, so both show the same version line.
std::string RigaVersioneStatistiche() {
    return "ZUV-Pavilorn   Numelio   Versione: " + TestoVersione();
}

ProfiloTesto ProfiloTestoStatistica(StatisticaNumeri tipo, const SceltaStatistica& s) {
    const DescrizioneUscite& d = Di(tipo);
    ProfiloTesto p;
    p.testa = {RigaVersioneStatistiche(), ""};
    // The loop keeps the returned vector alive until it ends, and the non-const reference lets its
    // strings be moved instead of copied.
    for (std::string& t : TitoliTesto(tipo, s))
        p.testa.push_back(std::move(t));
    p.riga = CampiContigui(d.campiTesto);
    // The headings' line is the data row's format with one blank in front, so p.riga has to be
    // filled first. The tables without the flag leave rigaIntestazioni as ProfiloTesto creates it.
    if (d.intestazioniRientrate) {
        FormatoRiga rientrata = {PezzoRiga::Testo(" ")};
        rientrata.insert(rientrata.end(), p.riga.begin(), p.riga.end());
        p.rigaIntestazioni = std::move(rientrata);
    }
    return p;
}

// Takes no SceltaStatistica: the workbook's layout depends on the kind of table alone.
ProfiloFoglio ProfiloFoglioStatistica(StatisticaNumeri tipo) {
    const DescrizioneUscite& d = Di(tipo);
    ProfiloFoglio f;
    f.colonne = d.colonneFoglio;
    f.righeCorpo = d.righeCorpo;
    f.ultimaRiga = d.ultimaRiga;
    f.larghezza = d.larghezzaFoglio;
    return f;
}

ProfiloListato ProfiloStampaStatistica(StatisticaNumeri tipo, const SceltaStatistica& s) {
    const DescrizioneUscite& d = Di(tipo);
    ProfiloListato p;
    p.titoli = TitoliStampa(tipo, s);
    // The version line goes first at the table's own height (8 for Cicli, 6 for the others),
    // followed by the separator and headings.
    p.testata = {{30, d.yVersione, RigaVersioneStatistiche()}};
    p.testata.insert(p.testata.end(), d.testata.begin(), d.testata.end());
    // The pattern is parsed anew at each call, with the table's single field width.
    p.riga = DaModello(d.riga, d.campoStampa);
    p.xRiga = d.xRiga;
    p.yPrimaRiga = d.yPrimaRiga;
    p.passo = d.passo;
    p.righeMassime = d.righeMassime;
    p.interruzione = d.interruzione;
    p.yNuovaPagina = d.yNuovaPagina;
    // True for Ambi and Terni, which share this header for the following pages. Its lines stand at
    // 8 and 11, above the 13 that both give as yNuovaPagina. Ritardi breaks before the row,
    // restarts at 11 and gets no such header.
    if (d.interruzione == InterruzioneListato::DopoLaRiga)
        p.testataSeguente = {{5, 8, SeparatoreSeguente}, {5, 11, TitoliTerni}};
    p.chiusura = d.chiusura;
    return p;
}

} // namespace numelio
