/*
 * Checks the archive statistics and the ranking of the Nati Stanchi values against slow, plain
 * models of the same results. Small functions over the six numbers give the expected value of a
 * measure, Definizioni ties them to measure numbers, and the first test recounts a real archive
 * with them. The later tests follow the data onward: ContaMisureArchivio feeds CalcolaPunteggi,
 * whose keys go to OrdinaValori, and TestiNatiStanchi turns a ranked value into display cells.
 * Passeggiata is the reference for the ranking, also run on random lists with fixed seeds.
 */
#include "archive/FileArchivio.h"
#include "conditions/StatisticheNatiStanchi.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace numelio {
namespace {

using Sei = std::array<int32_t, 6>;

// Plain definitions of a few measures, read off the six rising numbers.
int Pari(const Sei& c, const std::array<int32_t, 92>&, const std::array<int32_t, 91>&) {
    return static_cast<int>(std::count_if(c.begin(), c.end(), [](int x) { return x % 2 == 0; }));
}
int Ponte(const Sei& c, const std::array<int32_t, 92>&, const std::array<int32_t, 91>&) {
    int n = 0;
    for (size_t i = 1; i < 6; ++i)
        n += c[i] - c[i - 1] == 2;
    return n;
}
int Interruzioni(const Sei& c, const std::array<int32_t, 92>&, const std::array<int32_t, 91>&) {
    int n = 0;
    for (size_t i = 1; i < 6; ++i)
        n += c[i] % 2 != c[i - 1] % 2;
    return n;
}
// Runs of consecutive numbers made of one number only.
int SequenzeUno(const Sei& c, const std::array<int32_t, 92>&, const std::array<int32_t, 91>&) {
    int n = 0;
    for (size_t i = 0; i < 6; ++i) {
        // The tests on i come before the array reads and keep them inside the six places: the
        // first number has no neighbour before it, the last none after. In 1 2 5 9 10 11 only the
        // 5 has neither, so the count is 1.
        const bool prima = i > 0 && c[i] - c[i - 1] == 1;
        const bool dopo = i < 5 && c[i + 1] - c[i] == 1;
        n += !prima && !dopo;
    }
    return n;
}
int DecineDifferenti(const Sei& c, const std::array<int32_t, 92>&, const std::array<int32_t, 91>&) {
    std::set<int> d;
    for (int x : c)
        d.insert(x / 10);
    return static_cast<int>(d.size());
}
int UnitaDifferenti(const Sei& c, const std::array<int32_t, 92>&, const std::array<int32_t, 91>&) {
    std::set<int> u;
    for (int x : c)
        u.insert(x % 10);
    return static_cast<int>(u.size());
}
int Confronto(const Sei& c, const std::array<int32_t, 92>& marcati,
              const std::array<int32_t, 91>&) {
    int n = 0;
    for (int x : c)
        n += marcati[static_cast<size_t>(x)] > 0;
    return n;
}
// Neighbours of the column that are also neighbours in the forecast.
int CoppiePronostico(const Sei& c, const std::array<int32_t, 92>&,
                     const std::array<int32_t, 91>& pronostico) {
    int n = 0;
    for (size_t i = 1; i < 6; ++i) {
        const int a = c[i - 1], b = c[i];
        if (pronostico[static_cast<size_t>(a)] == 0 || pronostico[static_cast<size_t>(b)] == 0)
            continue;
        // A forecast number strictly between the two ends breaks the pair. With 10, 14 and 21 in
        // the forecast, neighbours 10 and 14 count although they are not consecutive, while 10 and
        // 21 do not because 14 lies between them.
        bool inMezzo = false;
        for (int x = a + 1; x < b; ++x)
            inMezzo = inMezzo || pronostico[static_cast<size_t>(x)] > 0;
        n += !inMezzo;
    }
    return n;
}

using Definizione =
    std::function<int(const Sei&, const std::array<int32_t, 92>&, const std::array<int32_t, 91>&)>;
// Keys are measure numbers as found in MisureNatiStanchi. The results of these definitions stay
// within 0 to 6, which the seven-place tally of the recount relies on; a definition with a larger
// result would write past it.
const std::map<int, Definizione>& Definizioni() {
    static const std::map<int, Definizione> d = {{1, Pari},
                                                 {13, Ponte},
                                                 {15, Interruzioni},
                                                 {27, SequenzeUno},
                                                 {34, DecineDifferenti},
                                                 {35, Confronto},
                                                 {39, CoppiePronostico},
                                                 {40, UnitaDifferenti}};
    return d;
}

// The statistics of one value counted plainly: the line of each appearance.
struct Conta {
    // Rows count from 1, so ultima at 0 stands for no appearance yet. assenzaMassima is the
    // longest run of rows without the value that ended in an appearance; the run still open at the
    // end is left to the delay.
    int64_t usciti = 0, ultima = 0, assenzaMassima = 0;
};

// Turns a measure number into its place in MisureNatiStanchi, which is also the first index of the
// statistics. A number not in the table yields 0, the place of the first measure, so the keys of
// Definizioni have to exist there.
size_t Indice(int numero) {
    for (size_t i = 0; i < MisureNatiStanchi.size(); ++i)
        if (MisureNatiStanchi[i].numero == numero) return i;
    return 0;
}

TEST(StatisticheNatiStanchi, RealArchiveAgainstAPlainRecount) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_GT(letto.estrazioni.size(), 5000u);
    TabelleCondizioni t;
    for (int n : {3, 17, 18, 33, 48})
        t.NumeriUltimeUscite[static_cast<size_t>(n)] = 1;
    std::array<int32_t, 91> pronostico{};
    for (int n : {1, 2, 5, 8, 9, 10, 14, 21, 22, 23, 30, 31, 36, 40, 41, 44, 45, 49})
        pronostico[static_cast<size_t>(n)] = 1;
    // All the draws, and the first thousand.
    for (int64_t inGioco : {static_cast<int64_t>(letto.estrazioni.size()), int64_t{1000}}) {
        const StatisticheArchivioNatiStanchi s =
            ContaMisureArchivio(letto.estrazioni, inGioco, t, pronostico, 49);
        for (const auto& [numero, definizione] : Definizioni()) {
            std::array<Conta, 7> attese{};
            for (int64_t riga = 1; riga <= inGioco; ++riga) {
                const int v = definizione(letto.estrazioni[static_cast<size_t>(riga - 1)].numeri,
                                          t.NumeriUltimeUscite, pronostico);
                Conta& c = attese[static_cast<size_t>(v)];
                // Order matters: the gap is taken from the previous ultima before the row replaces
                // it. A first appearance in row 3 gives 3 - 0 - 1 = 2, so the rows before it count
                // as an absence; appearances in rows 3 and 4 add a gap of 0.
                c.assenzaMassima = std::max(c.assenzaMassima, riga - c.ultima - 1);
                c.ultima = riga;
                ++c.usciti;
            }
            for (size_t v = 0; v <= 6; ++v) {
                const MisureUscite& m = s[Indice(numero)][v];
                const Conta& c = attese[v];
                const std::string dove = std::to_string(numero) + " at " + std::to_string(v);
                EXPECT_EQ(m.Usciti, c.usciti) << dove;
                EXPECT_EQ(m.Ritardo, c.usciti ? inGioco - c.ultima : inGioco) << dove;
                EXPECT_EQ(m.RitardoMax, c.usciti ? c.assenzaMassima : 0) << dove;
                if (c.usciti == 0) {
                    EXPECT_EQ(m.Ciclo.ComeDouble(), 0) << dove;
                    continue;
                }
                const double frequenza =
                    std::round(static_cast<double>(inGioco) / static_cast<double>(c.usciti) * 1e4) /
                    1e4;
                EXPECT_NEAR(m.Frequenza.ComeDouble(), frequenza, 1e-9) << dove;
                // The cycle divides by the frequency already rounded to four decimals, not by the
                // exact quotient: 1000 draws and 3 appearances give 333.3333, and a delay of 500
                // then gives about 1.5.
                const double ciclo = static_cast<double>(inGioco - c.ultima) / frequenza;
                EXPECT_NEAR(m.Ciclo.ComeDouble(), ciclo, 1e-4) << dove;
            }
        }
    }
}

Estrazione Draw(Sei numeri) {
    Estrazione e;
    e.numeri = numeri;
    return e;
}

// Three draws with two, four and two even numbers: 1, 3 and 5 even numbers never came out,
// two even numbers came out last.
TEST(StatisticheNatiStanchi, ValueNeverDrawnAndValueOfTheLastDraw) {
    const std::vector<Estrazione> e = {Draw({2, 4, 7, 9, 11, 13}), Draw({2, 4, 6, 8, 11, 13}),
                                       Draw({1, 3, 5, 20, 30, 41})};
    const StatisticheArchivioNatiStanchi s = ContaMisureArchivio(e, 3, TabelleCondizioni{}, {}, 49);
    const auto& pari = s[Indice(1)];
    EXPECT_EQ(pari[2].Usciti, 2);
    EXPECT_EQ(pari[2].Ritardo, 0);
    EXPECT_EQ(pari[2].RitardoMax, 1);
    EXPECT_EQ(pari[2].Ciclo.ComeDouble(), 0);
    EXPECT_EQ(pari[4].Ritardo, 1);
    EXPECT_EQ(pari[5].Usciti, 0);
    EXPECT_EQ(pari[5].Ritardo, 3);
    EXPECT_EQ(pari[5].RitardoMax, 0);
    EXPECT_EQ(pari[5].Ciclo.ComeDouble(), 0);

    auto d = std::make_unique<DistribSistema>();
    d->DistribConteggi[1][5] = 40;
    d->DistribConteggi[1][2] = 0;
    // The list runs measure by measure with seven values for each, so entry 5 is value 5 of the
    // first measure and the size is 37 times 7.
    const std::vector<ValoreNatiStanchi> valori = CalcolaPunteggi(s, *d);
    ASSERT_EQ(valori.size(), 37u * 7u);
    EXPECT_EQ(valori[5].numero, 1);
    EXPECT_EQ(valori[5].valore, 5);
    EXPECT_EQ(valori[5].sistema, 40);
    EXPECT_DOUBLE_EQ(valori[5].punteggio, 400); // never drawn: 10 x D
    // D = 0 is never listed, whatever the archive says.
    EXPECT_FALSE(Elencabile(valori[2]));
    for (const ValoreNatiStanchi& v : OrdinaValori(valori))
        EXPECT_GT(v.sistema, 0);
}

TEST(StatisticheNatiStanchi, Keys) {
    struct Caso {
        int64_t sistema, usciti;
        double atteso;
    };
    // For a value with D above 0 the expected keys follow 5 x D / appearances, as 5 x 10 / 4 =
    // 12.5, or 10 x D with no appearance. With D = 0 the keys are tiny fixed numbers below the
    // listing limit of 0.001.
    const Caso casi[] = {{10, 4, 12.5},     {10, 0, 100},     {0, 5, 0.0000001},
                         {0, 0, 0.0000002}, {1, 5000, 0.001}, {3, 1, 15}};
    for (const Caso& c : casi)
        EXPECT_DOUBLE_EQ(Punteggio(c.sistema, c.usciti), c.atteso) << c.sistema << " " << c.usciti;
    ValoreNatiStanchi v;
    v.sistema = 1;
    v.punteggio = Punteggio(1, 5000);
    EXPECT_FALSE(Elencabile(v)); // 0.001 itself is not above 0.001
    v.punteggio = Punteggio(1, 4999);
    EXPECT_TRUE(Elencabile(v));
}

// The threshold walked down step by step, without any cap: the reference of the ranking.
std::vector<std::pair<int, int>> Passeggiata(const std::vector<ValoreNatiStanchi>& valori) {
    auto elencabile = [](const ValoreNatiStanchi& v) {
        return v.sistema > 0 && v.punteggio > 0.001;
    };
    double piuAlto = 0;
    int64_t quanti = 0;
    for (const ValoreNatiStanchi& v : valori) {
        piuAlto = std::max(piuAlto, v.punteggio);
        quanti += elencabile(v);
    }
    std::vector<std::pair<int, int>> elenco;
    if (quanti == 0) return elenco;
    // Thousandths.
    int64_t soglia = std::max(static_cast<int64_t>(std::nearbyint(piuAlto)), quanti) * 1000;
    // The walk starts at the rounded top key or at the number of listable values, whichever is
    // larger: 200 listable values with a top key of 3 start at 200000 thousandths. Whole
    // thousandths keep the steps exact, where repeated subtraction of 0.001 would drift.
    std::vector<size_t> restano;
    for (size_t i = 0; i < valori.size(); ++i)
        if (elencabile(valori[i])) restano.push_back(i);
    while (!restano.empty()) {
        // Steps are ten units while the threshold is above 100 and a thousandth from there on, so
        // 110000 goes to 100000 and then to 99999. The last threshold tried is 0.001, the listing
        // limit itself, so whatever was in restano has been listed by then.
        soglia -= soglia > 100000 ? 10000 : 1;
        if (soglia < 1) break;
        std::vector<size_t> ancora;
        // Indices are visited in input order and a value is listed at the first threshold it
        // exceeds, so values of one band keep the order of the list, whatever their keys.
        for (size_t i : restano) {
            if (valori[i].punteggio > static_cast<double>(soglia) / 1000.0)
                elenco.push_back({valori[i].numero, valori[i].valore});
            else
                ancora.push_back(i);
        }
        restano.swap(ancora);
    }
    return elenco;
}

std::vector<ValoreNatiStanchi> Casuali(std::mt19937& g, double scala) {
    std::vector<ValoreNatiStanchi> valori;
    std::uniform_int_distribution<int> zero(0, 4);
    std::uniform_real_distribution<double> chiave(0, scala);
    for (const MisuraNatiStanchi& m : MisureNatiStanchi)
        for (int v = 0; v <= 6; ++v) {
            ValoreNatiStanchi x;
            x.numero = m.numero;
            x.valore = v;
            x.sistema = zero(g) == 0 ? 0 : 1 + zero(g);
            // Some keys on the thresholds' own thousandths, some tiny, most anywhere.
            const int forma = zero(g);
            x.punteggio = forma == 0   ? std::round(chiave(g) * 100) / 1000
                          : forma == 1 ? chiave(g) / 1e5
                                       : chiave(g);
            valori.push_back(x);
        }
    return valori;
}

void ComeLaPasseggiata(const std::vector<ValoreNatiStanchi>& valori, const std::string& caso) {
    const std::vector<ValoreNatiStanchi> elenco = OrdinaValori(valori);
    const std::vector<std::pair<int, int>> attese = Passeggiata(valori);
    ASSERT_EQ(elenco.size(), attese.size()) << caso;
    for (size_t i = 0; i < elenco.size(); ++i) {
        EXPECT_EQ(elenco[i].numero, attese[i].first) << caso << " rank " << i + 1;
        EXPECT_EQ(elenco[i].valore, attese[i].second) << caso << " rank " << i + 1;
        EXPECT_EQ(elenco[i].rango, static_cast<int64_t>(i) + 1) << caso;
    }
}

TEST(StatisticheNatiStanchi, RankingAsThePlainThresholdWalk) {
    std::mt19937 g(31);
    // The scales reach both ways of choosing the start. At 0.05 the top key rounds to 0 and the
    // number of listable values decides; at 40000 the key can pass that number and the ten-unit
    // steps come into play.
    for (double scala : {0.05, 3.0, 90.0, 150.0, 2000.0, 40000.0})
        for (int prova = 0; prova < 5; ++prova)
            ComeLaPasseggiata(Casuali(g, scala),
                              "scale " + std::to_string(scala) + " #" + std::to_string(prova));
}

// A top key above ten million: the walk takes more than a million steps, and every listable
// value is still listed, the lowest ones last.
TEST(StatisticheNatiStanchi, TopKeyAboveTenMillionListsEverything) {
    std::mt19937 g(7);
    std::vector<ValoreNatiStanchi> valori = Casuali(g, 20.0);
    valori[3].sistema = 3000000;
    // The key is 5 x 3000000 = 15000000, which takes about 1.5 million ten-unit steps to come down
    // to 100, while the other keys stay below 20.
    valori[3].punteggio = Punteggio(3000000, 1);
    ComeLaPasseggiata(valori, "ten million");
    const std::vector<ValoreNatiStanchi> elenco = OrdinaValori(valori);
    EXPECT_EQ(static_cast<int64_t>(elenco.size()),
              std::count_if(valori.begin(), valori.end(), Elencabile));
    EXPECT_EQ(elenco.front().numero, valori[3].numero);
    EXPECT_EQ(elenco.front().valore, valori[3].valore);
}

TEST(StatisticheNatiStanchi, NothingListable) {
    std::vector<ValoreNatiStanchi> valori(5);
    for (ValoreNatiStanchi& v : valori)
        v.punteggio = 50; // D = 0
    EXPECT_TRUE(OrdinaValori(valori).empty());
}

// Inside a band the measure decides, not the key.
TEST(StatisticheNatiStanchi, BandsThenMeasureOrder) {
    auto valore = [](int numero, int v, double chiave) {
        ValoreNatiStanchi x;
        x.numero = numero;
        x.valore = v;
        x.sistema = 1;
        x.punteggio = chiave;
        return x;
    };
    // Start at 300: bands (290, 300], (280, 290] ...; below 100 bands of a thousandth.
    const std::vector<ValoreNatiStanchi> valori = {valore(2, 0, 291),     valore(5, 1, 299.5),
                                                   valore(7, 0, 285),     valore(12, 3, 0.0025),
                                                   valore(13, 2, 0.0021), valore(40, 6, 0.0035)};
    // The start is the rounded 299.5, that is 300. Both 291 and 299.5 exceed the first threshold
    // of 290, so they keep list order; 0.0035 passes 0.003 a step before 0.0025 and 0.0021 pass
    // 0.002.
    const std::vector<ValoreNatiStanchi> elenco = OrdinaValori(valori);
    std::vector<std::pair<int, int>> ordine;
    for (const ValoreNatiStanchi& v : elenco)
        ordine.push_back({v.numero, v.valore});
    const std::vector<std::pair<int, int>> atteso = {{2, 0},  {5, 1},  {7, 0},
                                                     {40, 6}, {12, 3}, {13, 2}};
    EXPECT_EQ(ordine, atteso);
    EXPECT_EQ(FasciaDelPunteggio(291, 300000), 1);
    // A key equal to a threshold does not pass it, so 290 waits for the band of 280; a key of
    // 0.001 passes none and gets band 0.
    EXPECT_EQ(FasciaDelPunteggio(290, 300000), 2);
    EXPECT_EQ(FasciaDelPunteggio(0.001, 300000), 0);
}

TEST(StatisticheNatiStanchi, TextsOfAListedValue) {
    struct Caso {
        int64_t usciti, ritardo, ritardoMassimo;
        double frequenza, ciclo;
        std::array<std::string, 10> celle;
        ColoreCiclo colore;
    };
    // Decimals show two places, and the cycle is then cut to four characters, so 42.8571 becomes
    // 42,86 and then 42,8. The frequency keeps its length, as in 350,00. A value with no
    // appearance has cycle 0 and the normal colour even at a delay of 700.
    const Caso casi[] = {
        {300,
         4,
         30,
         3.3333,
         1.2,
         {"13", "Ponte", "2", "120", "300", "3,33", " 4", " 30", "1,20", " 5"},
         ColoreCiclo::Arancio},
        {0,
         700,
         0,
         0,
         0,
         {"13", "Ponte", "2", "120", "0", "0,00", " 700", " 0", "0,00", " 5"},
         ColoreCiclo::Normale},
        {10,
         250,
         60,
         70,
         3.5714,
         {"13", "Ponte", "2", "120", "10", "70,00", " 250", " 60", "3,57", " 5"},
         ColoreCiclo::Rosso},
        {2,
         1500,
         60,
         350,
         42.8571,
         {"13", "Ponte", "2", "120", "2", "350,00", " 1500", " 60", "42,8", " 5"},
         ColoreCiclo::Rosso},
    };
    for (const Caso& c : casi) {
        ValoreNatiStanchi v;
        v.numero = 13;
        v.valore = 2;
        v.sistema = 120;
        v.rango = 5;
        v.archivio.Usciti = c.usciti;
        v.archivio.Ritardo = c.ritardo;
        v.archivio.RitardoMax = c.ritardoMassimo;
        v.archivio.Frequenza = Currency::DaDouble(c.frequenza).value();
        v.archivio.Ciclo = Currency::DaDouble(c.ciclo).value();
        const RigaNatiStanchi r = TestiNatiStanchi(v);
        EXPECT_EQ(r.celle, c.celle) << c.usciti;
        EXPECT_EQ(r.colore, c.colore) << c.usciti;
    }
    EXPECT_STREQ(IntestazioniNatiStanchi[1], "Condizione");
    EXPECT_STREQ(IntestazioniNatiStanchi[8], "Ciclo Archivio");
}

} // namespace
} // namespace numelio
