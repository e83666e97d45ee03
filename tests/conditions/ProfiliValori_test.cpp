// The value-set editors other than the sums: the values a forecast reaches, the measures of a
// column, what the bulk buttons set, and the statistics of small archives.

#include "archive/AiutoArchivio.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreValori.h"
#include "conditions/ProfiloBaricentro.h"
#include "conditions/ProfiloCasella.h"
#include "conditions/ProfiloDecineUnita.h"
#include "conditions/ProfiloDistanza.h"
#include "conditions/ProfiloSomma.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/ProfiloAmbata.h"
#include "conditions/positional/ProfiloDiffSomme.h"
#include "conditions/positional/ProfiloDistTraNumeri.h"

#include <gtest/gtest.h>
#include <numeric>
#include <vector>

namespace numelio {
namespace {

Estrazione E(std::array<int32_t, 6> n) {
    return test::EstrazioneDi(n);
}

void Pronostico(StatoProgramma& s, const std::vector<int>& numeri) {
    s.NumeriPronostico.fill(0);
    for (int n : numeri)
        s.NumeriPronostico[static_cast<size_t>(n)] = 1;
}

std::vector<int> DaA(int da, int a) {
    std::vector<int> v(static_cast<size_t>(a - da + 1));
    std::iota(v.begin(), v.end(), da);
    return v;
}

TEST(ProfiliValori, ReachableRanges) {
    struct Caso {
        const ProfiloValori& (*profilo)();
        std::vector<int> pronostico;
        int k;
        std::pair<int, int> atteso;
    };
    const std::vector<int> tutti = DaA(1, 49);
    const std::vector<int> caselle = {3, 10, 12, 20, 30, 41, 45, 48};
    const std::vector<int> distanze = {3, 7, 8, 15, 22, 30, 41};
    std::vector<int> baricentro = DaA(1, 10);
    baricentro.insert(baricentro.end(), {20, 30, 40});
    const std::vector<int> sei = DaA(10, 15);
    const Caso casi[] = {
        {ProfiloCasella, caselle, 2, {10, 20}},
        {ProfiloCasella, tutti, 1, {1, 44}},
        {ProfiloCasella, tutti, 3, {3, 46}},
        {ProfiloCasella, tutti, 6, {6, 49}},
        {ProfiloCasella, sei, 4, {13, 13}},
        {ProfiloDistanza, distanze, 1, {1, 38}},
        {ProfiloDistanza, distanze, 2, {1, 9}},
        {ProfiloDistanza, distanze, 3, {1, 19}},
        {ProfiloDistanza, distanze, 4, {1, 8}},
        {ProfiloDistanza, tutti, 1, {1, 48}},
        {ProfiloDistanza, tutti, 2, {1, 11}},
        {ProfiloDistanza, tutti, 3, {1, 44}},
        {ProfiloDistanza, tutti, 4, {1, 10}},
        {ProfiloDistanza, sei, 1, {1, 5}},
        {ProfiloDistanza, sei, 2, {1, 2}},
        {ProfiloDistanza, sei, 3, {1, 1}},
        {ProfiloDistanza, sei, 4, {1, 1}},
        {ProfiloBaricentro, baricentro, 1, {3, 19}},
        {ProfiloBaricentro, baricentro, 2, {0, 40}},
        {ProfiloBaricentro, baricentro, 3, {0, 9}},
        {ProfiloBaricentro, {1, 3, 5, 7, 9, 11}, 2, {0, 0}}, // no even number: none
        // Fewer than six numbers reach nothing; the fixed ranges do not look at the forecast.
        {ProfiloCasella, {1, 2, 3, 4, 5}, 1, {0, 0}},
        {ProfiloDistanza, {1, 2, 3, 4, 5}, 1, {0, 0}},
        {ProfiloDecineUnita, {}, 2, {0, 70}},
        {ProfiloDiffSomme, {1, 2}, 1, {0, 43}},
        {ProfiloDistTraNumeri, {}, 7, {0, 49}},
        {ProfiloAmbata, {}, 1, {0, 300}},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        Pronostico(s, c.pronostico);
        const ProfiloValori& p = c.profilo();
        s.TipoCondizione = c.k - 1 + p.baseTipo;
        EditoreValori e(s, p);
        EXPECT_EQ((std::pair{e.Minimo(), e.Massimo()}), c.atteso)
            << p.caption << " sub-condition " << c.k;
    }
}

TEST(ProfiliValori, MeasuresOfAColumn) {
    struct Caso {
        int (*misura)(Colonna, int);
        std::array<uint8_t, 6> colonna;
        std::vector<int> attesi; // sub-conditions 1, 2, ...
    };
    const Caso casi[] = {
        {MisuraDistanza, {3, 7, 8, 15, 22, 41}, {38, 1, 19, 8}},
        {MisuraDistanza, {1, 2, 3, 4, 5, 6}, {5, 1, 1, 1}},
        {MisuraDistanza, {3, 11, 12, 20, 33, 41}, {38, 1, 13, 8}},
        {MisuraDistanza, {1, 10, 19, 28, 37, 46}, {45, 9, 9, 9}},
        {MisuraDistanza, {1, 2, 3, 4, 5, 13}, {12, 1, 8, 2}}, // 2.4
        {MisuraDistanza, {1, 2, 3, 4, 5, 14}, {13, 1, 9, 3}}, // 2.6
        {MisuraDistanza, {1, 2, 3, 4, 5, 8}, {7, 1, 3, 1}},
        {MisuraBaricentro, {3, 8, 15, 22, 31, 40}, {19, 23, 16}},
        {MisuraBaricentro, {2, 4, 6, 8, 10, 12}, {7, 7, 0}},
        {MisuraBaricentro, {1, 3, 5, 7, 9, 49}, {12, 0, 12}},
        {MisuraDecineUnita, {7, 15, 23, 38, 41, 49}, {14, 33, 47}},
        {MisuraDecineUnita, {1, 10, 11, 20, 30, 40}, {11, 2, 13}},
        {MisuraDecineUnita, {1, 2, 3, 4, 5, 6}, {0, 21, 21}},
        {MisuraDiffSomme, {1, 2, 3, 4, 5, 49}, {0, 43}},
        {MisuraDiffSomme, {1, 2, 3, 47, 48, 49}, {0, 0}},
        {MisuraDiffSomme, {10, 20, 30, 31, 40, 41}, {1, 10}},
    };
    for (const Caso& c : casi)
        for (size_t k = 0; k < c.attesi.size(); ++k)
            EXPECT_EQ(c.misura(Colonna(c.colonna), static_cast<int>(k) + 1), c.attesi[k])
                << int(c.colonna[0]) << " " << int(c.colonna[5]) << " sub-condition " << k + 1;
}

// "T" and "P" set the values that have a cell and those without one that a column takes; a
// value no column takes and no cell shows is never set, so that clearing every cell by hand
// empties the sub-condition.
TEST(ProfiliValori, BulkButtonsSetNoInvisibleValueNoColumnTakes) {
    struct Caso {
        const ProfiloValori& (*profilo)();
        int k;
        int pulsante;
        int valore;
        uint8_t atteso;
    };
    const Caso casi[] = {
        {ProfiloCasella, 1, 5, 0, 0},       {ProfiloCasella, 1, 1, 0, 0},
        {ProfiloCasella, 1, 1, 48, 1},      {ProfiloCasella, 2, 2, 49, 1},
        {ProfiloDistanza, 1, 5, 0, 0},      {ProfiloDistanza, 3, 5, 49, 1},
        {ProfiloDistTraNumeri, 1, 5, 0, 0}, {ProfiloDistTraNumeri, 15, 4, 49, 1},
        {ProfiloAmbata, 1, 5, 0, 1},        {ProfiloAmbata, 1, 1, 300, 1},
        {ProfiloBaricentro, 2, 1, 0, 1},    {ProfiloDecineUnita, 1, 5, 70, 1},
        {ProfiloSomma, 1, 5, 0, 0},         {ProfiloSomma, 2, 5, 280, 0},
        {ProfiloSomma, 4, 5, 280, 1},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        const ProfiloValori& p = c.profilo();
        s.TipoCondizione = c.k - 1 + p.baseTipo;
        EditoreValori e(s, p);
        e.Massivo(c.pulsante);
        EXPECT_EQ(e.Valore(c.valore), c.atteso)
            << p.caption << " sub-condition " << c.k << " button " << c.pulsante << " value "
            << c.valore;
    }

    // After "T" on a box, clearing every cell empties it and "OK" switches it off.
    StatoProgramma s;
    s.TipoCondizione = 1;
    EditoreValori e(s, ProfiloCasella());
    e.Massivo(5);
    for (int r = 1; r <= 7; ++r)
        e.Segna(r, 0, 2);
    MessaggiSilenziosi m;
    EXPECT_TRUE(e.Conferma(m).chiudi);
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[119], 0);
    // "Cancella" still clears a value without a cell, left by an older system file.
    s.Condizioni.ValoriDistTraNumeri[1][0] = 1;
    s.TipoCondizione = 1;
    EditoreValori d(s, ProfiloDistTraNumeri());
    d.Massivo(3);
    EXPECT_EQ(s.Condizioni.ValoriDistTraNumeri[1][0], 0);
}

TEST(ProfiliValori, GridsAndDeadCells) {
    StatoProgramma s;
    s.TipoCondizione = 0;
    EditoreValori d(s, ProfiloDecineUnita());
    EXPECT_EQ(d.ValoreCella(1, 1), 0);
    EXPECT_EQ(d.ValoreCella(7, 6), 71);
    EXPECT_EQ(d.Colore(71), ColoreValore::Morta);
    // A dead cell changes nothing and the current cell stays; a header stops at it.
    EXPECT_EQ(d.Segna(7, 6, 1), (std::pair{7, 6}));
    EXPECT_EQ(d.Segna(0, 6, 1), (std::pair{0, 6}));
    for (int v : {5, 16, 27, 38, 49, 60})
        EXPECT_EQ(d.Valore(v), 1) << v;
    // The list row is TipoCondizione itself.
    d.Seleziona(3);
    EXPECT_EQ(s.TipoCondizione, 2);

    s.TipoCondizione = 1;
    EditoreValori b(s, ProfiloBaricentro());
    EXPECT_EQ(b.ValoreCella(5, 10), 49);
    EXPECT_EQ(b.Segna(5, 10, 1), (std::pair{1, 1})); // 49 goes on to 0
    EXPECT_EQ(b.Segna(0, 3, 1), (std::pair{1, 3}));  // a header line leaves row 1 current

    s.TipoCondizione = 5;
    EditoreValori c(s, ProfiloCasella());
    EXPECT_EQ(c.ValoreCella(7, 7), 49);
    EXPECT_EQ(c.Segna(7, 7, 1), (std::pair{1, 1}));
    EXPECT_EQ(c.Segna(0, 3, 1), (std::pair{1, 3}));
    for (int v : {3, 10, 17, 24, 31, 38, 45})
        EXPECT_EQ(c.Valore(v), 1) << v;

    // "Distanza Tra Numeri" takes 0 or anything above 15 as its first pair.
    s.TipoCondizione = 16;
    EXPECT_EQ(EditoreValori(s, ProfiloDistTraNumeri()).Selezionata(), 1);
    // The delay sum neither reads nor writes TipoCondizione.
    s.TipoCondizione = 42;
    EditoreValori a(s, ProfiloAmbata());
    EXPECT_EQ(a.Selezionata(), 1);
    a.Seleziona(1);
    EXPECT_EQ(s.TipoCondizione, 42);
    EXPECT_EQ(a.ValoreCella(20, 15), 300);
    EXPECT_EQ(a.Colore(0), ColoreValore::Bianco);
}

TEST(ProfiliValori, TheDelaySumTableHoldsWholeNumbers) {
    StatoProgramma s;
    s.Condizioni.ValoriAmbata[40] = 2;
    s.Condizioni.LivelloCondiz[141] = 3;
    EditoreValori e(s, ProfiloAmbata());
    EXPECT_EQ(e.Valore(40), 2);
    e.Segna(1, 1, 1);
    EXPECT_EQ(s.Condizioni.ValoriAmbata[1], 1);
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[141], 0); // not empty: not armed
    e.Azzera();
    EXPECT_EQ(s.Condizioni.ValoriAmbata[40], 0);
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[141], 1);
    EXPECT_FALSE(e.Annulla());
    EXPECT_EQ(s.Condizioni.ValoriAmbata[40], 2);
    EXPECT_EQ(s.Condizioni.ValoriAmbata[1], 0);
    EXPECT_EQ(s.Condizioni.LivelloCondiz[141], 3);
}

// The figures of small archives, as the Parts work them out.
TEST(ProfiliValori, StatisticsOfSmallArchives) {
    StatoProgramma s;
    // Box 6 over three draws whose largest numbers are 49, 47 and 49.
    const std::vector<Estrazione> tre = {E({1, 2, 3, 4, 5, 49}), E({1, 2, 3, 4, 5, 47}),
                                         E({1, 2, 3, 4, 5, 49})};
    auto r = CalcolaStatisticheArchivio(s, ProfiloCasella(), 6, tre, 3);
    EXPECT_EQ(r[49].usciti, 2);
    EXPECT_EQ(r[49].ritardo, 0);
    EXPECT_EQ(r[47].usciti, 1);
    EXPECT_EQ(r[47].ritardo, 1);
    EXPECT_EQ(r[20].usciti, 0);
    EXPECT_EQ(r[20].ritardo, 3);

    // "dal 1 al 2" over 02-07-19-30-41-45 and 05-06-12-20-33-48.
    const std::vector<Estrazione> due = {E({2, 7, 19, 30, 41, 45}), E({5, 6, 12, 20, 33, 48})};
    r = CalcolaStatisticheArchivio(s, ProfiloDistTraNumeri(), 1, due, 2);
    struct Riga {
        int valore;
        const char *usciti, *frequenza, *ritardo, *ritardoMax, *ciclo, *percentuale;
        ColoreCiclo colore;
    };
    const Riga righe[] = {{5, " 1", "2,00", " 1", " 0", "0,50", "50,0", ColoreCiclo::Normale},
                          {1, " 1", "2,00", " 0", " 1", "0,00", "50,0", ColoreCiclo::Normale},
                          {9, " 0", "0,00", " 2", " 0", "0,00", "0,00", ColoreCiclo::Normale}};
    for (const Riga& x : righe) {
        const TestiStatistica t = TestiDi(r[static_cast<size_t>(x.valore)]);
        EXPECT_EQ(t.usciti, x.usciti) << x.valore;
        EXPECT_EQ(t.frequenza, x.frequenza) << x.valore;
        EXPECT_EQ(t.ritardo, x.ritardo) << x.valore;
        EXPECT_EQ(t.ritardoMassimo, x.ritardoMax) << x.valore;
        EXPECT_EQ(t.ciclo, x.ciclo) << x.valore;
        EXPECT_EQ(t.percentuale, x.percentuale) << x.valore;
        EXPECT_EQ(t.colore, x.colore) << x.valore;
    }

    // Over 15 draws, a centre drawn at the 3rd and the 10th: 7,50, 5, 6, 0,67, 13,3.
    std::vector<Estrazione> quindici(15, E({1, 2, 3, 4, 5, 6}));
    quindici[2] = quindici[9] = E({10, 20, 30, 31, 40, 49}); // centre 30
    r = CalcolaStatisticheArchivio(s, ProfiloBaricentro(), 1, quindici, 15);
    const TestiStatistica t = TestiDi(r[30]);
    EXPECT_EQ(t.usciti, " 2");
    EXPECT_EQ(t.frequenza, "7,50");
    EXPECT_EQ(t.ritardo, " 5");
    EXPECT_EQ(t.ritardoMassimo, " 6");
    EXPECT_EQ(t.ciclo, "0,67");
    EXPECT_EQ(t.percentuale, "13,3");
    // A draw of even numbers only counts under 0 of "Baricentro Dispari", which has its row.
    r = CalcolaStatisticheArchivio(s, ProfiloBaricentro(), 3,
                                   {E({2, 4, 6, 8, 10, 12}), E({1, 3, 5, 7, 9, 11})}, 2);
    EXPECT_EQ(r[0].usciti, 1);
    EXPECT_EQ(r[6].usciti, 1);
}

// The statistics tables, their exports' first line and their workbooks, window by window.
TEST(ProfiliValori, TablesAndExports) {
    struct Caso {
        const ProfiloValori& (*profilo)();
        int righe; // value rows of the statistics table
        const char* primaRiga;
        int righeFoglio, ultimaRigaFoglio;
    };
    const std::string v = "1.0.2";
    const Caso casi[] = {
        {ProfiloSomma, 281, "ZUV-Pavilorn  Versione: ", -1, -1},
        {ProfiloCasella, 49, "ZUV-Pavilorn  Versione: ", 51, 51},
        {ProfiloDistanza, 49, "ZUV-Pavilorn  Versione: ", 51, 51},
        {ProfiloBaricentro, 50, "ZUV-Pavilorn  Versione: ", 51, 51},
        {ProfiloDecineUnita, 71, "ZUV-Pavilorn  Versione: ", 71, 72},
        {ProfiloDiffSomme, 44, "ZUV-Pavilorn  Versione: ", 44, -1},
        {ProfiloDistTraNumeri, 49, "ZUV-Pavilorn  Versione: ", 49, -1},
        {ProfiloAmbata, 301, "ZUV-Pavilorn   Versione: ", 301, -1},
    };
    for (const Caso& c : casi) {
        const ProfiloValori& p = c.profilo();
        EXPECT_EQ(p.valoreMassimo - p.primoStatistica + 1, c.righe) << p.caption;
        const std::string prima = ProfiloTestoValori(p, "Bar Sport").testa.at(0);
        EXPECT_EQ(prima.rfind(c.primaRiga, 0), 0u) << p.caption;
        // The windows of the distances, the centres and the digit sums name the user.
        const bool nome = prima.find("Bar Sport") != std::string::npos;
        EXPECT_EQ(nome, p.caption == "Distanza" || p.caption == "Baricentro" ||
                            p.caption == "Somma Decine e Unità:")
            << p.caption;
        const ProfiloFoglio f = ProfiloFoglioValori(p);
        EXPECT_EQ(f.righeCorpo, c.righeFoglio) << p.caption;
        EXPECT_EQ(f.ultimaRiga, c.ultimaRigaFoglio) << p.caption;
    }
}

} // namespace
} // namespace numelio
