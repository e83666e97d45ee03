// The comparison with the last winning columns: the marks of the last K draws in play, their
// two measures, the statistics counted in blocks over a range, the winning columns shown, the
// file of how many are shown, and the comparison editor's rebuild, report and restore.

#include "archive/FileArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/ProfiloConfronto.h"
#include "conditions/UltimeUscite.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>
#include <set>

namespace numelio {
namespace {

Estrazione Estratta(std::array<int32_t, 6> numeri, int32_t anno = 2000, int32_t bonus = 0) {
    Estrazione e;
    e.numeri = numeri;
    e.bonus = bonus;
    e.anno = anno;
    char riga[40];
    std::snprintf(riga, sizeof riga, "%02d-%02d-%02d-%02d-%02d-%02d%02d01-01-%04d", numeri[0],
                  numeri[1], numeri[2], numeri[3], numeri[4], numeri[5], bonus, anno);
    e.riga = riga;
    return e;
}

std::set<int> Marcati(const std::array<int32_t, 92>& marche) {
    std::set<int> m;
    for (size_t n = 0; n < marche.size(); ++n) {
        if (marche[n] == 0) continue;
        EXPECT_EQ(marche[n], static_cast<int32_t>(n));
        m.insert(static_cast<int>(n));
    }
    return m;
}

const std::vector<Estrazione> TreUltime = {
    Estratta({40, 41, 42, 43, 44, 48}),
    Estratta({1, 5, 12, 23, 34, 45}),
    Estratta({2, 5, 13, 24, 35, 46}, 2000, 49),
    Estratta({7, 8, 9, 10, 11, 12}, 2000, 47),
};

TEST(UltimeUscite, TheLastKDrawsMarkTheirNumbers) {
    std::array<int32_t, 92> marche{};
    marche[30] = 30;
    AggiornaUltimeUscite(marche, 2, TreUltime, 4, 49);
    EXPECT_EQ(Marcati(marche), (std::set<int>{2, 5, 7, 8, 9, 10, 11, 12, 13, 24, 35, 46}));
    // Only the draws in play count; fewer of them than K all mark; none marks nothing.
    AggiornaUltimeUscite(marche, 2, TreUltime, 2, 49);
    EXPECT_EQ(Marcati(marche), (std::set<int>{1, 5, 12, 23, 34, 40, 41, 42, 43, 44, 45, 48}));
    AggiornaUltimeUscite(marche, 10, TreUltime, 1, 49);
    EXPECT_EQ(Marcati(marche), (std::set<int>{40, 41, 42, 43, 44, 48}));
    AggiornaUltimeUscite(marche, 3, {}, 0, 49);
    EXPECT_TRUE(Marcati(marche).empty());
}

TEST(UltimeUscite, KFromASystemOrASettingsFile) {
    const std::pair<int, int> casi[] = {{0, 3}, {1, 1}, {3, 3}, {10, 10}, {11, 10}, {-4, 1},
                                        {32000, 10}};
    for (auto [letto, k] : casi)
        EXPECT_EQ(UltimeColonneValide(letto), k) << letto;
}

// Marks 5, 17, 18 and 30 and the column 4 5 16 19 31 40: one equal number, four next to one.
TEST(UltimeUscite, TheTwoMeasuresOfTheComparisonWindow) {
    StatoProgramma s;
    for (int n : {5, 17, 18, 30})
        s.Condizioni.NumeriUltimeUscite[static_cast<size_t>(n)] = n;
    s.TipoCondizione = 46;
    EditoreConteggi e(s, ProfiloConfronto());
    const std::array<uint8_t, 6> c{4, 5, 16, 19, 31, 40};
    EXPECT_EQ(e.Misura(0)(Colonna(c)), 1);
    EXPECT_EQ(e.Misura(1)(Colonna(c)), 4);
    // 1 and 49 count only through 2 and 48.
    s.Condizioni.NumeriUltimeUscite = {};
    s.Condizioni.NumeriUltimeUscite[2] = 2;
    s.Condizioni.NumeriUltimeUscite[48] = 48;
    const std::array<uint8_t, 6> estremi{1, 10, 20, 30, 40, 49};
    EXPECT_EQ(e.Misura(1)(Colonna(estremi)), 2);
    EXPECT_EQ(e.Misura(0)(Colonna(estremi)), 0);
}

// 300 draws in play; W = 3, "Da:" 101, "A:" 200: the blocks are 100-103, 104-107... 196-199,
// 25 measured draws, the first 103, the last 199.
TEST(UltimeUscite, TheBlocksOfTheWorkedRange) {
    std::vector<Estrazione> e;
    for (int i = 1; i <= 300; ++i)
        e.push_back(Estratta({1, 2, 3, 4, 5, 6}, 2000 + i / 150));
    // Each measured draw repeats two numbers of the draw before it, but draw 199 repeats six
    // and draw 103 none.
    for (int d = 103; d <= 199; d += 4)
        e[static_cast<size_t>(d - 1)] = Estratta({1, 2, 30, 31, 32, 33}, 2000 + d / 150);
    e[102] = Estratta({20, 21, 22, 23, 24, 25}, 2000);
    e[198] = Estratta({1, 2, 3, 4, 5, 6}, 2001);
    const StatisticheConteggio st = StatisticheConfronto(e, 300, 101, 200, 3, false);
    EXPECT_EQ(st.valori[0].Usciti, 1);
    EXPECT_EQ(st.valori[2].Usciti, 23);
    EXPECT_EQ(st.valori[6].Usciti, 1);
    // Counted over the measured draws: the last one measured is 0 draws ago.
    EXPECT_EQ(st.valori[6].Ritardo, 0);
    EXPECT_EQ(st.valori[2].Ritardo, 1);
    EXPECT_EQ(st.valori[0].Ritardo, 24);
    EXPECT_EQ(st.valori[0].RitardoMax, 0);
    EXPECT_EQ(st.valori[2].RitardoMax, 1);
    EXPECT_EQ(st.valori[3].Ritardo, 25); // never measured
    EXPECT_EQ(TestiDelConteggio(st.valori[2]).frequenza, "1,09"); // 25 / 23
    EXPECT_EQ(TestiDelConteggio(st.valori[6]).frequenza, "25,00");
    EXPECT_EQ(TestiDelConteggio(st.valori[0]).ciclo, "0,96"); // 24 / 25
    // The years of the measured draws: 103 to 147 in 2000 (12), 151 to 199 in 2001 (13).
    ASSERT_EQ(st.anni.righe.size(), 2u);
    EXPECT_EQ(st.anni.righe[0].anno, 2000);
    EXPECT_EQ(st.anni.righe[0].usciti[2] + st.anni.righe[0].usciti[0], 12);
    EXPECT_EQ(st.anni.righe[1].usciti[2] + st.anni.righe[1].usciti[6], 13);

    // With W = 1 and "Da:" 1 every second draw is measured against the one before it.
    const StatisticheConteggio coppie = StatisticheConfronto(e, 300, 1, 300, 1, true);
    int64_t misurate = 0;
    for (const MisureUscite& m : coppie.valori)
        misurate += m.Usciti;
    EXPECT_EQ(misurate, 150);
}

TEST(UltimeUscite, ARangeWithoutACompleteBlockMeasuresNothing) {
    std::vector<Estrazione> e(20, Estratta({1, 2, 3, 4, 5, 6}));
    struct Caso {
        int64_t da, a;
        int precedenti;
    };
    for (const Caso c : {Caso{1, 0, 3}, Caso{15, 10, 3}, Caso{1, 3, 3}, Caso{19, 40, 3}}) {
        const StatisticheConteggio st = StatisticheConfronto(e, 20, c.da, c.a, c.precedenti, false);
        EXPECT_TRUE(st.anni.righe.empty()) << c.da << "-" << c.a;
        for (const MisureUscite& m : st.valori) {
            EXPECT_EQ(m.Usciti, 0);
            EXPECT_EQ(m.Ritardo, 0);
            EXPECT_EQ(m.Frequenza.ComeDouble(), 0.0);
        }
    }
}

// Over a real archive, per value and per year, the blocks equal a plain count of their own.
TEST(UltimeUscite, BlocksOverARealArchiveEqualAPlainCount) {
    const ArchivioLetto letto =
        LeggiArchivio(std::filesystem::path(NUMELIO_SOURCE_DIR) / "data/archivii/polonia.cna");
    ASSERT_TRUE(letto.aperto);
    const std::vector<Estrazione>& a = letto.estrazioni;
    const auto N = static_cast<int64_t>(a.size());
    struct Caso {
        int64_t da, a;
        int w;
        bool vicine;
    };
    for (const Caso c : {Caso{101, 4000, 3, false}, Caso{1, N, 1, true}, Caso{2500, N - 7, 10, true},
                         Caso{7, 6000, 5, false}}) {
        const StatisticheConteggio st = StatisticheConfronto(a, N, c.da, c.a, c.w, c.vicine);
        std::vector<int64_t> usciti(7), ultima(7, -1), massima(7);
        std::vector<std::pair<int32_t, std::vector<int64_t>>> anni;
        int64_t misurate = 0;
        for (int64_t primo = std::max<int64_t>(c.da - 1, 1); primo < c.a; primo += c.w + 1) {
            const int64_t ultimo = primo + c.w;
            if (ultimo > c.a || ultimo > N) break;
            std::set<int> uscite;
            for (int64_t d = primo; d < ultimo; ++d)
                for (int n : a[static_cast<size_t>(d - 1)].numeri)
                    uscite.insert(n);
            const Estrazione& x = a[static_cast<size_t>(ultimo - 1)];
            int v = 0;
            for (int n : x.numeri)
                v += c.vicine ? uscite.count(n - 1) || uscite.count(n + 1) : uscite.count(n);
            const auto u = static_cast<size_t>(v);
            massima[u] = std::max(massima[u], misurate - ultima[u] - 1);
            ultima[u] = misurate++;
            ++usciti[u];
            if (anni.empty() || anni.back().first != x.anno)
                anni.push_back({x.anno, std::vector<int64_t>(7)});
            ++anni.back().second[u];
        }
        ASSERT_GT(misurate, 100);
        for (size_t v = 0; v < 7; ++v) {
            EXPECT_EQ(st.valori[v].Usciti, usciti[v]) << v;
            EXPECT_EQ(st.valori[v].Ritardo, usciti[v] ? misurate - 1 - ultima[v] : misurate) << v;
            EXPECT_EQ(st.valori[v].RitardoMax, massima[v]) << v;
        }
        ASSERT_EQ(st.anni.righe.size(), anni.size());
        for (size_t y = 0; y < anni.size(); ++y) {
            EXPECT_EQ(st.anni.righe[y].anno, anni[y].first);
            EXPECT_EQ(st.anni.righe[y].usciti, anni[y].second);
        }
    }
}

TEST(UltimeUscite, TheWinningColumnsShown) {
    std::vector<Estrazione> e;
    for (int i = 1; i <= 30; ++i)
        e.push_back(Estratta({i, 31, 32, 33, 34, 35}));
    struct Caso {
        int64_t a;
        int colonne;
        size_t primo, quante;
    };
    const Caso casi[] = {
        {2, 4, 0, 4},   // "A:" below the count: draws 1 to 4
        {20, 4, 16, 4}, // draws 17 to 20
        {30, 11, 19, 11},
        {31, 3, 28, 2}, // past the draws in play: what there is
        {0, 2, 0, 2},
    };
    for (const Caso& c : casi) {
        const std::vector<size_t> righe = ColonneVincentiMostrate(e, 30, c.a, c.colonne);
        ASSERT_EQ(righe.size(), c.quante) << c.a;
        for (size_t r = 0; r < righe.size(); ++r)
            EXPECT_EQ(righe[r], c.primo + r) << c.a;
    }
    EXPECT_EQ(ColonneVincentiMostrate(e, 30, 31, 3), (std::vector<size_t>{28, 29}));
    EXPECT_TRUE(ColonneVincentiMostrate(e, 30, 40, 3).empty());
}

TEST(UltimeUscite, HowManyWinningColumnsAreShown) {
    test::CartellaTemporanea tmp;
    const auto file = tmp / "vosk/DistInVert.txt";
    // Missing: created empty, and 3 shown.
    EXPECT_EQ(LeggiColonneConfronto(file), 3);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(tmp.Leggi("vosk/DistInVert.txt"), "");
    const std::pair<const char*, int> casi[] = {
        {" 0 \r\n", 3}, {" 25 \r\n", 11}, {"-4\r\n", 3}, {"abc\r\n", 3},
        {" 7 \r\n", 7}, {" 1 \r\n", 2},   {" 11 \r\n", 11}};
    for (auto [testo, colonne] : casi) {
        tmp.Scrivi("vosk/DistInVert.txt", testo);
        EXPECT_EQ(LeggiColonneConfronto(file), colonne) << testo;
    }
    ASSERT_TRUE(SalvaColonneConfronto(file, 4));
    EXPECT_EQ(tmp.Leggi("vosk/DistInVert.txt"), " 4 \r\n");
    EXPECT_EQ(LeggiColonneConfronto(file), 4);
}

// "OK" rebuilds the marks from the draws in play with the K set in the window and reports the
// change; "Annulla" puts the marks back and leaves K as the last rebuild had it.
TEST(UltimeUscite, TheEditorRebuildsOnOkAndRestoresOnCancel) {
    test::CartellaTemporanea tmp;
    CartellaProgramma cartella(tmp.Percorso());
    tmp.Scrivi("vosk/archivio2.cna", TestoArchivio(TreUltime));
    StatoProgramma s;
    s.EstrazioniInGioco = 4;
    s.TipoCondizione = 46;
    s.Condizioni.NumeriUltimeUscite[44] = 44;
    MessaggiSilenziosi no(2);
    {
        // K 0 (never set) opens as 3.
        EditoreConteggi e(s, ProfiloConfronto(), &cartella);
        EXPECT_EQ(e.UltimeColonne(), 3);
        e.ImpostaUltimeColonne(2);
        EXPECT_TRUE(e.Cambiata());
        const auto esito = e.Conferma(no);
        EXPECT_TRUE(esito.cambiata); // only the marks changed
        EXPECT_EQ(Marcati(s.Condizioni.NumeriUltimeUscite),
                  (std::set<int>{2, 5, 7, 8, 9, 10, 11, 12, 13, 24, 35, 46}));
        EXPECT_EQ(s.Condizioni.UltimeColonne, 2);
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz[46], 0); // no value: off again
    }
    {
        // The same marks again: nothing to report.
        EditoreConteggi e(s, ProfiloConfronto(), &cartella);
        EXPECT_EQ(e.UltimeColonne(), 2);
        EXPECT_FALSE(e.Conferma(no).cambiata);
    }
    const std::array<int32_t, 92> marche = s.Condizioni.NumeriUltimeUscite;
    EditoreConteggi e(s, ProfiloConfronto(), &cartella);
    e.ImpostaUltimeColonne(1);
    e.PrimaDelCalcolo(); // a live development rebuilds them first
    EXPECT_EQ(Marcati(s.Condizioni.NumeriUltimeUscite), (std::set<int>{7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(e.Annulla());
    EXPECT_EQ(s.Condizioni.NumeriUltimeUscite, marche);
    EXPECT_EQ(s.Condizioni.UltimeColonne, 1);

    // A settings file's K outside 1 to 10 is held there.
    s.Condizioni.UltimeColonne = 25;
    EditoreConteggi f(s, ProfiloConfronto(), &cartella);
    EXPECT_EQ(f.UltimeColonne(), 10);
}

} // namespace
} // namespace numelio
