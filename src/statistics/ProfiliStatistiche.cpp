#include "statistics/ProfiliStatistiche.h"

#include "archive/VersioneProgramma.h"
#include "common/FormatoNumeri.h"

#include <array>
#include <utility>

namespace numelio {

namespace {

std::string Blanchi(size_t n) {
    return std::string(n, ' ');
}

// One piece of a row's line: a literal text, or the cell of a column in its field.
struct Pezzo {
    int colonna; // -1: the blanks and bars of `testo`
    const char* testo;
};

// What each table's outputs are made of, apart from the titles.
struct DescrizioneUscite {
    StatisticaNumeri tipo;
    // The text file: the grid columns written and their widths; the headings' line indented by
    // one blank.
    std::vector<std::pair<int, size_t>> campiTesto;
    bool intestazioniRientrate;
    // The workbook.
    std::vector<int> colonneFoglio;
    int righeCorpo, ultimaRiga;
    double larghezzaFoglio;
    // The listing: header line's Y, separator and column headings, the row.
    float yVersione;
    std::vector<TestoListato> testata;
    size_t campoStampa;
    std::vector<Pezzo> riga;
    float xRiga, yPrimaRiga, passo;
    size_t righeMassime;
    InterruzioneListato interruzione;
    float yNuovaPagina;
    std::optional<TestoListato> chiusura; // y relative to the last row
};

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

const std::string SeparatoreRitardi = Blanchi(3) + std::string(101, '-');
const std::string SeparatoreCicli = Blanchi(1) + std::string(103, '-');
const std::string SeparatoreValori = Blanchi(3) + std::string(102, '-');
const std::string SeparatoreTerni = Blanchi(6) + std::string(93, '-');
const std::string SeparatoreSeguente = Blanchi(5) + std::string(93, '-');

const std::vector<Pezzo> RigaValori = {{-1, "   |    "}, {0, ""},
                                       {1, ""},          {-1, "              "},
                                       {2, ""},          {-1, "               "},
                                       {3, ""},          {-1, "               "},
                                       {4, ""},          {-1, "               "},
                                       {5, ""},          {-1, " |"}};

const std::array<DescrizioneUscite, 6>& Descrizioni() {
    static const std::array<DescrizioneUscite, 6> d = {{
        {StatisticaNumeri::Ritardi,
         {{0, 8}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10}},
         true,
         {0, 2, 3, 4, 5, 6, 7},
         -1,
         -1,
         8,
         6,
         {{5, 17, SeparatoreRitardi}, {10, 20, TitoliRitardi}},
         6,
         {{-1, "   | "},
          {0, ""},
          {-1, "        "},
          {2, ""},
          {-1, "         "},
          {3, ""},
          {-1, "         "},
          {4, ""},
          {-1, "         "},
          {5, ""},
          {-1, "         "},
          {6, ""},
          {-1, "         "},
          {7, ""},
          {-1, "   |"}},
         5,
         21,
         2.8f,
         std::numeric_limits<size_t>::max(),
         InterruzioneListato::PrimaDellaRiga,
         11,
         TestoListato{5, 2.8f, SeparatoreRitardi}},
        {StatisticaNumeri::Cicli,
         {{0, 10}, {1, 20}, {2, 25}, {3, 20}, {4, 21}},
         false,
         {0, 1, 2, 3, 4},
         49,
         50,
         22,
         8,
         {{8, 20, SeparatoreCicli}, {8, 23, TitoliCicli1}, {8, 26, TitoliCicli2}},
         6,
         {{-1, "|      "},
          {0, ""},
          {-1, "                "},
          {1, ""},
          {-1, "                "},
          {2, ""},
          {-1, "                "},
          {3, ""},
          {-1, "                "},
          {4, ""},
          {-1, "  |"}},
         10,
         26,
         4.5f,
         49,
         InterruzioneListato::Nessuna,
         0,
         TestoListato{8, 3, SeparatoreCicli}},
        {StatisticaNumeri::Frequenze,
         {{0, 12}, {1, 17}, {2, 17}, {3, 17}, {4, 17}, {5, 17}},
         false,
         {0, 1, 2, 3, 4, 5},
         49,
         50,
         12,
         6,
         {{5, 17, SeparatoreValori}, {10, 20, TitoliValori}},
         6,
         RigaValori,
         5,
         21,
         2.8f,
         std::numeric_limits<size_t>::max(),
         InterruzioneListato::Nessuna,
         0,
         TestoListato{5, 2.8f, SeparatoreValori}},
        {StatisticaNumeri::Bonus,
         {{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}},
         false,
         {0, 1, 2, 3, 4, 5},
         49,
         50,
         12,
         6,
         {{5, 17, SeparatoreValori}, {10, 20, TitoliValori}},
         6,
         RigaValori,
         5,
         21,
         2.8f,
         std::numeric_limits<size_t>::max(),
         InterruzioneListato::Nessuna,
         0,
         TestoListato{5, 2.8f, SeparatoreValori}},
        {StatisticaNumeri::Ambi,
         {{0, 12}, {1, 17}, {2, 17}, {3, 17}, {4, 17}, {5, 17}},
         false,
         {0, 1, 2, 3, 4, 5},
         -1,
         -1,
         12,
         6,
         {{5, 20, SeparatoreValori}, {10, 23, TitoliAmbi}},
         6,
         {{-1, "   |  "},
          {0, ""},
          {-1, "    "},
          {1, ""},
          {-1, "            "},
          {2, ""},
          {-1, "               "},
          {3, ""},
          {-1, "               "},
          {4, ""},
          {-1, "               "},
          {5, ""},
          {-1, " |"}},
         5,
         24,
         2.8f,
         std::numeric_limits<size_t>::max(),
         InterruzioneListato::DopoLaRiga,
         13,
         std::nullopt},
        {StatisticaNumeri::Terni,
         {{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}},
         false,
         {0, 1, 2, 3, 4, 5},
         1129,
         1130,
         12,
         6,
         {{5, 20, SeparatoreTerni}, {5, 23, TitoliTerni}},
         18,
         {{-1, "      "}, {0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}},
         5,
         24,
         2.8f,
         std::numeric_limits<size_t>::max(),
         InterruzioneListato::DopoLaRiga,
         13,
         std::nullopt},
    }};
    return d;
}

const DescrizioneUscite& Di(StatisticaNumeri tipo) {
    for (const DescrizioneUscite& d : Descrizioni())
        if (d.tipo == tipo) return d;
    return Descrizioni()[0];
}

// The number as the titles write it: a blank for the sign, then the digits.
std::string ConSegno(int n) {
    return Str(n);
}

// The title block of the text file, below the version line and its empty line.
std::vector<std::string> TitoliTesto(StatisticaNumeri tipo, const SceltaStatistica& s) {
    switch (tipo) {
    case StatisticaNumeri::Ritardi:
        return {Blanchi(47) + "Statistiche sui Ritardi", ""};
    case StatisticaNumeri::Cicli:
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
    case StatisticaNumeri::Ambi:
        return {Blanchi(47) + "Statistiche sugli Ambi", ""};
    case StatisticaNumeri::Terni:
        return {Blanchi(47) + "Statistiche sui Terni",
                Blanchi(51) + "Del Segno? " + ConSegno(s.numeroScelto)};
    }
    return {};
}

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

TabellaStatistica CalcolaStatisticaNumeri(StatisticaNumeri tipo, EstrazioniStatistica e, int64_t N,
                                          int NumeroMassimo, const SceltaStatistica& s) {
    switch (tipo) {
    case StatisticaNumeri::Ritardi:
        return CalcolaTabellaRitardi(e, N, NumeroMassimo);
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
    return {};
}

std::string RigaVersioneStatistiche() {
    return "ZUV-Pavilorn   Numelio   Versione: " + TestoVersione();
}

ProfiloTesto ProfiloTestoStatistica(StatisticaNumeri tipo, const SceltaStatistica& s) {
    const DescrizioneUscite& d = Di(tipo);
    ProfiloTesto p;
    p.testa = {RigaVersioneStatistiche(), ""};
    for (std::string& t : TitoliTesto(tipo, s))
        p.testa.push_back(std::move(t));
    p.riga = CampiContigui(d.campiTesto);
    if (d.intestazioniRientrate) {
        FormatoRiga rientrata = {PezzoRiga::Testo(" ")};
        rientrata.insert(rientrata.end(), p.riga.begin(), p.riga.end());
        p.rigaIntestazioni = std::move(rientrata);
    }
    return p;
}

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
    p.testata = {{30, d.yVersione, RigaVersioneStatistiche()}};
    p.testata.insert(p.testata.end(), d.testata.begin(), d.testata.end());
    for (const Pezzo& pezzo : d.riga)
        p.riga.push_back(pezzo.colonna < 0 ? PezzoRiga::Testo(pezzo.testo)
                                           : PezzoRiga::Campo(pezzo.colonna, d.campoStampa));
    p.xRiga = d.xRiga;
    p.yPrimaRiga = d.yPrimaRiga;
    p.passo = d.passo;
    p.righeMassime = d.righeMassime;
    p.interruzione = d.interruzione;
    p.yNuovaPagina = d.yNuovaPagina;
    if (d.interruzione == InterruzioneListato::DopoLaRiga)
        p.testataSeguente = {{5, 8, SeparatoreSeguente}, {5, 11, TitoliTerni}};
    p.chiusura = d.chiusura;
    return p;
}

} // namespace numelio
