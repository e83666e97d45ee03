// Tests of the tabu search that lowers a known pair covering: it reaches the count aimed at,
// and the command it writes into the table finds the same table again.
#include "Costruzioni.h"
#include "LeggiFile.h"
#include "RicercaTabu.h"
#include "reduced/tables/FormatoTabelle.h"
#include "reduced/tables/VerificaTabella.h"
#include "support/CartellaTemporanea.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <sstream>

namespace numelio::tavole {
namespace {

void Scrivi(const std::filesystem::path& p, const std::string& testo) {
    std::ofstream o(p, std::ios::binary);
    o << testo;
}

// A 21-number covering of 21 rows, a start the search must lower: the lines of the plane of
// order 4, each filled up with the lowest position it lacks.
std::string Partenza() {
    std::vector<Blocco> righe;
    for (int t = 0; t < 21; ++t) {
        Blocco b;
        for (int p : {0, 1, 4, 14, 16})
            b.push_back((p + t) % 21 + 1);
        righe.push_back(b);
    }
    for (auto& b : righe) {
        for (int q = 1; q <= 21; ++q)
            if (std::find(b.begin(), b.end(), q) == b.end()) {
                b.push_back(q);
                break;
            }
        std::sort(b.begin(), b.end());
    }
    std::sort(righe.begin(), righe.end());
    righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
    TabellaRidotta t = TabellaSeiCoppie(21, 17, "incompleta");
    t.righe = righe;
    return "# " + std::to_string(righe.size()) +
           " righe al posto di 17: il conteggio richiesto non e' stato raggiunto\n" +
           ScriviTabella(t);
}

TEST(CercaTabu, ScendeAlConteggioERiproduceLaTabella) {
    test::CartellaTemporanea cartella;
    const auto a = cartella / "a.txt", b = cartella / "b.txt";
    Scrivi(a, Partenza());
    Scrivi(b, Partenza());
    ASSERT_EQ(CercaTabuSeiCoppie({"tabu-o6", "21", "17", a.string(), a.string(), "--obiettivo",
                                  "17", "--passi", "5000000", "--seme", "2"}),
              0);
    const std::string testo = LeggiFile(a);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(testo, t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].righe.size(), 17u);
    EXPECT_EQ(t[0].origine, "ricerca");
    EXPECT_TRUE(VerificaTabella(t[0]).empty());
    // the command in the file, run again on the same start, gives the same file
    const std::string chiave = "# trovata da: numelio-tabelle tabu-o6 21 17 <la tabella "
                               "precedente> --obiettivo 17 --passi ";
    const auto da = testo.find(chiave);
    ASSERT_NE(da, std::string::npos);
    const std::string passi =
        testo.substr(da + chiave.size())
            .substr(0, testo.find(' ', da + chiave.size()) - da - chiave.size());
    EXPECT_EQ(testo.substr(da + chiave.size() + passi.size(), 9), " --seme 2");
    const std::vector<std::string> comando = {"tabu-o6",  "21",          "17", b.string(),
                                              b.string(), "--obiettivo", "17", "--passi",
                                              passi,      "--seme",      "2"};
    ASSERT_EQ(CercaTabuSeiCoppie(comando), 0);
    EXPECT_EQ(LeggiFile(b), testo);
}

TEST(CercaTabu, SenzaSoluzioneNonScriveNulla) {
    test::CartellaTemporanea cartella;
    const auto a = cartella / "a.txt";
    const std::string prima = Partenza();
    Scrivi(a, prima);
    // 21 numbers need at least 17 rows of six
    EXPECT_NE(CercaTabuSeiCoppie({"tabu-o6", "21", "17", a.string(), a.string(), "--obiettivo",
                                  "14", "--passi", "20000", "--seme", "1"}),
              0);
    EXPECT_EQ(LeggiFile(a), prima);
}

// With the fixed positions in a row of their own the orbits need not cover their pairs: 21
// positions in three cycles of seven and three fixed, five orbits and that row.
TEST(CercaTabu, FisseInUnaRigaASe) {
    RichiestaTabu r;
    r.nn = 24;
    r.blocchi = 36;
    r.ciclo = 7;
    r.cicli = 3;
    r.fisseAParte = true;
    r.passi = 300000;
    const auto e = CercaTabu(r);
    ASSERT_TRUE(e.trovato);
    EXPECT_EQ(e.blocchi.size(), 36u);
    EXPECT_TRUE(
        std::binary_search(e.blocchi.begin(), e.blocchi.end(), Blocco{1, 2, 3, 22, 23, 24}));
    TabellaRidotta t = TabellaSeiCoppie(24, 36, "ricerca");
    t.righe = e.blocchi;
    t.irridondante = false;
    EXPECT_TRUE(VerificaTabella(t).empty());
}

// An orbit search that ends short of a covering may keep its best rows, as a start for another
// search; without being asked it writes nothing, and it never writes over a covering. The plain
// search then goes on from those rows and the file keeps both commands.
TEST(CercaTabu, OrbiteSenzaCoperturaTengonoLaMigliore) {
    test::CartellaTemporanea cartella;
    const auto a = cartella / "a.txt";
    const std::vector<std::string> comando = {
        "tabu-o6", "21",    "17",     a.string(), "-",       "--obiettivo", "14",
        "--passi", "20000", "--seme", "1",        "--ciclo", "7",           "3"};
    EXPECT_EQ(CercaTabuSeiCoppie(comando), 1);
    EXPECT_FALSE(std::filesystem::exists(a));
    auto tieni = comando;
    tieni.push_back("--tieni-migliore");
    ASSERT_EQ(CercaTabuSeiCoppie(tieni), 3);
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(LeggiFile(a), t, errore)) << errore;
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].righe.size(), 14u);
    EXPECT_EQ(t[0].origine, "incompleta");
    EXPECT_EQ(LeggiFile(a).rfind("# ", 0), 0u);

    // more rows than the start, which covers less: still a table worth keeping
    ASSERT_EQ(CercaTabuSeiCoppie({"tabu-o6", "21", "17", a.string(), a.string(), "--obiettivo",
                                  "17", "--passi", "5000000", "--seme", "1"}),
              0);
    const std::string trovata = LeggiFile(a);
    std::vector<TabellaRidotta> dopo;
    ASSERT_TRUE(LeggiTabelle(trovata, dopo, errore)) << errore;
    EXPECT_EQ(dopo[0].righe.size(), 17u);
    EXPECT_TRUE(VerificaTabella(dopo[0]).empty());
    EXPECT_NE(trovata.find("--ciclo 7 3 --tieni-migliore\n# trovata da: numelio-tabelle tabu-o6 "
                           "21 17 <la tabella precedente> --obiettivo 17"),
              std::string::npos);
    EXPECT_EQ(CercaTabuSeiCoppie(tieni), 1);
    EXPECT_EQ(LeggiFile(a), trovata);
}

// Swaps between rows and a short tenure reach the count as well.
TEST(CercaTabu, ConScambiETenutaBreve) {
    std::vector<TabellaRidotta> t;
    std::string errore;
    ASSERT_TRUE(LeggiTabelle(Partenza(), t, errore)) << errore;
    RichiestaTabu r;
    r.nn = 21;
    r.blocchi = 17;
    r.inizio = t[0].righe;
    r.scambi = true;
    r.tenuta = 3;
    r.passi = 2000000;
    const auto e = CercaTabu(r);
    ASSERT_TRUE(e.trovato);
    TabellaRidotta u = TabellaSeiCoppie(21, 17, "ricerca");
    u.righe = e.blocchi;
    u.irridondante = false;
    EXPECT_TRUE(VerificaTabella(u).empty());
}

// The orbit search: every row's images under the permutation are rows too, and the cyclic
// plane of 31 numbers comes out of one orbit; cycles of two make pairs that are their own
// orbit, and cycles of several lengths give orbits of rows of several lengths.
TEST(CercaTabu, OrbiteSottoLaPermutazione) {
    struct Caso {
        int nn, blocchi;
        std::vector<int> lunghezze;
    } casi[] = {{31, 31, {31}},
                {36, 49, {7, 7, 7, 7, 7}},
                {24, 22, std::vector<int>(12, 2)},
                {24, 30, {6, 6, 6, 3, 3}}};
    for (const auto& c : casi) {
        RichiestaTabu r;
        r.nn = c.nn;
        r.blocchi = c.blocchi;
        r.ciclo = 1;
        for (int l : c.lunghezze)
            r.ciclo = std::lcm(r.ciclo, l);
        r.lunghezze = c.lunghezze;
        r.passi = 2000000;
        const auto e = CercaTabu(r);
        ASSERT_TRUE(e.trovato) << c.nn;
        TabellaRidotta t = TabellaSeiCoppie(c.nn, c.blocchi, "ricerca");
        t.righe = e.blocchi;
        t.irridondante = false; // orbit rows may repeat pairs of their own
        t.richieste = static_cast<int>(t.righe.size());
        EXPECT_TRUE(VerificaTabella(t).empty()) << c.nn;
        std::vector<int> dopo(c.nn + 1);
        std::iota(dopo.begin(), dopo.end(), 0);
        for (int primo = 1; int l : c.lunghezze) {
            for (int i = 0; i < l; ++i)
                dopo[primo + i] = primo + (i + 1) % l;
            primo += l;
        }
        for (const auto& riga : e.blocchi) {
            Blocco immagine;
            for (int p : riga)
                immagine.push_back(dopo[p]);
            std::sort(immagine.begin(), immagine.end());
            EXPECT_TRUE(std::binary_search(e.blocchi.begin(), e.blocchi.end(), immagine));
        }
    }
}

} // namespace
} // namespace numelio::tavole
