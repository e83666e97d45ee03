/*
 * Tests the merge of two saved systems at two levels. The file tests write systems uno and due
 * into a temporary folder, run UnisciSistemi and read back unito; they cover plain joining, twins,
 * refusals, interrupted saving and a stopped run. The reduction tests work in memory: Riduci feeds
 * columns to RiduciUnione, and what it keeps is checked against expected results or against
 * RiduzioneSemplice, a second implementation of the same rules. A change to those rules therefore
 * has to be made in both places.
 */
#include "common/Casuale.h"
#include "common/SalvataggioInsieme.h"
#include "support/SalvataggioInterrotto.h"
#include "systems/SistemiSalvati.h"
#include "systems/UnioneSistemi.h"

#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

using test::Col;

IngressoUnione Ingresso(const test::CartellaTemporanea& dir, ModoUnione modo) {
    IngressoUnione in;
    in.radice = dir.Percorso();
    in.primo = "uno";
    in.secondo = "due";
    in.nuovo = "unito";
    in.modo = modo;
    return in;
}

TEST(UnioneSistemi, WithoutTheBoxEveryLineOfBothInTurn) {
    test::CartellaTemporanea dir;
    std::array<int, 50> s1{}, s2{};
    s1[1] = 2;
    s1[2] = 1;
    s2[1] = 1;
    s2[2] = 2;
    s2[3] = 1;
    const Col a{1, 2, 3, 4, 5, 6}, b{7, 8, 9, 10, 11, 12};
    test::ScriviSistemaSalvato(dir, "uno", {a, b, a}, s1);
    test::ScriviSistemaSalvato(dir, "due", {b}, s2);
    // The second system's lines in another layout: copied as they stand.
    dir.Scrivi("zuv/due.cna", "07 08 09 10 11 12 \r\n");
    ControlloLavoro c;
    const RisultatoUnione e = UnisciSistemi(Ingresso(dir, ModoUnione::Tutte), c);
    ASSERT_EQ(e.esito, EsitoUnioneSistemi::Unito) << e.motivo;
    EXPECT_EQ(e.scritte, 4);
    EXPECT_EQ(e.eliminate, 0);
    EXPECT_EQ(dir.Leggi("zuv/unito.cna"), test::RigaCna(a) + "\r\n" + test::RigaCna(b) + "\r\n" +
                                              test::RigaCna(a) + "\r\n07 08 09 10 11 12 \r\n");
    std::array<int, 50> attesi{};
    // Each number takes the higher of its two marks: 2 and 1, 1 and 2, 0 and 1.
    attesi[1] = attesi[2] = 2; // fixed beats played
    attesi[3] = 1;
    EXPECT_EQ(dir.Leggi("zuv/unito.sse"), test::TestataSse(4, attesi, "Sistema Unito"));
}

TEST(UnioneSistemi, GuaranteeSixDropsTwinsOfTheFirstAndKeepsOtherRepeats) {
    test::CartellaTemporanea dir;
    const Col a{1, 2, 3, 4, 5, 6}, b{7, 8, 9, 10, 11, 12}, c{1, 2, 3, 4, 5, 7};
    test::ScriviSistemaSalvato(dir, "uno", {a, a});
    // The settings file keeps its total of 4, so the replacement columns file below also has to
    // hold four lines.
    test::ScriviSistemaSalvato(dir, "due", {c, b, c, b});
    // The twin of a in another layout: the same numbers.
    dir.Scrivi("zuv/due.cna", test::RigaCna(c) + "\r\n01 02 03 04 05 06 \r\n" + test::RigaCna(c) +
                                  "\r\n" + test::RigaCna(b) + "\r\n");
    ControlloLavoro k;
    const RisultatoUnione e = UnisciSistemi(Ingresso(dir, ModoUnione::Garanzia6), k);
    ASSERT_EQ(e.esito, EsitoUnioneSistemi::Unito) << e.motivo;
    // Two lines plus four, less the one twin of a. The pairs a, a and c, c each lie within one
    // system, so both survive.
    EXPECT_EQ(e.scritte, 5);
    EXPECT_EQ(e.eliminate, 1);
    EXPECT_EQ(test::ColonneDi(dir, "zuv/unito.cna"), (std::vector<Col>{a, a, c, c, b}));
    EXPECT_EQ(test::TotaleDi(dir, "zuv/unito.sse"), 5);
}

TEST(UnioneSistemi, RefusalsAndFailuresLeaveTheDestinationAsItWas) {
    struct Caso {
        const char* nome;
        std::function<void(test::CartellaTemporanea&)> prepara;
        EsitoUnioneSistemi esito;
    };
    const Col a{1, 2, 3, 4, 5, 6};
    // Each case spoils a good pair of systems after they are written. The 20,001 columns exist
    // only as the total in the settings file; the columns file has a single line.
    const Caso casi[] = {
        {"empty settings file", [](auto& d) { d.Scrivi("zuv/due.sse", ""); },
         EsitoUnioneSistemi::SistemaVuoto},
        {"20,001 columns", [&](auto& d) { test::ScriviSistemaSalvato(d, "uno", {a}, {}, 20001); },
         EsitoUnioneSistemi::PrimoTroppoGrande},
        {"short columns file", [&](auto& d) { test::ScriviSistemaSalvato(d, "due", {a}, {}, 2); },
         EsitoUnioneSistemi::Guasto},
        {"damaged line", [](auto& d) { d.Scrivi("zuv/uno.cna", " 1  2  3  4  5 77\r\n"); },
         EsitoUnioneSistemi::Guasto},
        {"missing system", [](auto& d) { std::filesystem::remove(d / "zuv/due.sse"); },
         EsitoUnioneSistemi::Guasto},
    };
    for (const ModoUnione modo : {ModoUnione::Tutte, ModoUnione::Garanzia6, ModoUnione::Garanzia4})
        for (const Caso& caso : casi) {
            test::CartellaTemporanea dir;
            test::ScriviSistemaSalvato(dir, "uno", {a});
            test::ScriviSistemaSalvato(dir, "due", {a});
            dir.Scrivi("zuv/unito.cna", "old\r\n");
            dir.Scrivi("zuv/unito.sse", "old\r\n");
            caso.prepara(dir);
            ControlloLavoro c;
            const RisultatoUnione e = UnisciSistemi(Ingresso(dir, modo), c);
            EXPECT_EQ(e.esito, caso.esito) << caso.nome;
            EXPECT_EQ(dir.Leggi("zuv/unito.cna"), "old\r\n") << caso.nome;
            EXPECT_EQ(dir.Leggi("zuv/unito.sse"), "old\r\n") << caso.nome;
            for (const auto& f : std::filesystem::directory_iterator(dir / "zuv"))
                EXPECT_NE(f.path().filename().string().front(), '~') << caso.nome;
        }
}

// Killed at any rename, the new pair over an old system of that name completes as one set:
// old or new, never a settings file that names the columns of the other.
TEST(UnioneSistemi, ANewSystemReachesTheDiskAsOneSet) {
    // The old system has one column and the merged one 2 + 1 = 3, so the total alone tells which
    // of the two is on disk.
    const Col a{1, 2, 3, 4, 5, 6}, b{7, 8, 9, 10, 11, 12};
    auto prepara = [&](test::CartellaTemporanea& dir) {
        test::ScriviSistemaSalvato(dir, "uno", {a, b});
        test::ScriviSistemaSalvato(dir, "due", {b});
        test::ScriviSistemaSalvato(dir, "unito", {a});
    };
    auto unisci = [](const test::CartellaTemporanea& dir) {
        ControlloLavoro c;
        UnisciSistemi(Ingresso(dir, ModoUnione::Tutte), c);
    };
    test::CartellaTemporanea prova;
    prepara(prova);
    // Runs the merge to its end, as the total of 3 below confirms, and gives the number of renames
    // to interrupt.
    const int punti = test::PuntiDiRinomina([&] { unisci(prova); });
    ASSERT_GE(punti, 2);
    EXPECT_EQ(test::TotaleDi(prova, "zuv/unito.sse"), 3);
    for (int punto = 0; punto < punti; ++punto) {
        test::CartellaTemporanea dir;
        prepara(dir);
        ASSERT_TRUE(test::SalvaInterrotto([&] { unisci(dir); }, punto)) << punto;
        ASSERT_TRUE(CompletaSalvataggio(dir / "zuv/unito.insieme", dir.Percorso()));
        const long long totale = test::TotaleDi(dir, "zuv/unito.sse");
        EXPECT_TRUE(totale == 1 || totale == 3) << punto;
        EXPECT_EQ(static_cast<long long>(test::ColonneDi(dir, "zuv/unito.cna").size()), totale)
            << punto;
    }
}

TEST(UnioneSistemi, AFirstSystemOfTwentyThousandColumnsIsMerged) {
    test::CartellaTemporanea dir;
    // One column fewer than the refused total of 20,001. All the columns are equal, and all are
    // kept, because only twins in the second system are dropped.
    std::vector<Col> tante(20000, Col{1, 2, 3, 4, 5, 6});
    test::ScriviSistemaSalvato(dir, "uno", tante);
    test::ScriviSistemaSalvato(dir, "due", {});
    ControlloLavoro c;
    const RisultatoUnione e = UnisciSistemi(Ingresso(dir, ModoUnione::Garanzia6), c);
    ASSERT_EQ(e.esito, EsitoUnioneSistemi::Unito);
    EXPECT_EQ(e.scritte, 20000);
}

// ---- the reduction ----

// The reduction written plainly from its description: 1-based tables, the closeness test that
// counts the missing numbers, the last ring hit, the weights lowered when their row comes up.
std::vector<Col> RiduzioneSemplice(const std::vector<Col>& s1, const std::vector<Col>& s2, int g) {
    // Close means that fewer than g numbers of a are missing from b. With g = 2, 1 2 3 4 5 6 is
    // close to 1 2 3 4 5 12, but 1 2 3 4 11 12 brings the second missing number and is not.
    auto vicine = [g](const int* a, const int* b) {
        int diversi = 0;
        for (int i = 0; i < 6; ++i) {
            bool c = false;
            for (int j = 0; j < 6; ++j)
                if (a[i] == b[j]) c = true;
            if (!c && ++diversi == g) return false;
        }
        return true;
    };
    // Row 0 stays unused. Up to 2001 candidates wait, because the flush comes after the 2001st is
    // added, hence 2002 rows; the ring needs 2000 plus row 0.
    std::vector<std::array<int, 7>> cand(2002); // [0] weight, [1..6] numbers
    std::vector<std::array<int, 6>> anello(2001);
    int attesa = 0, ricordate = 0, posizione = 0, ultimo = 0;
    size_t letti1 = 0, letti2 = 0;
    std::vector<Col> scritte;
    auto flush = [&](bool parziale) {
        // A weight is the number of waiting columns close to this one, itself included.
        for (int i = 1; i <= attesa; ++i)
            cand[i][0] = 1;
        for (int i = 1; i <= attesa; ++i)
            for (int j = i + 1; j <= attesa; ++j)
                if (vicine(&cand[i][1], &cand[j][1])) {
                    ++cand[i][0];
                    ++cand[j][0];
                }
        while (true) {
            int m = 0, peso = 0;
            for (int i = 1; i <= attesa; ++i)
                if (cand[i][0] > peso) {
                    peso = cand[i][0];
                    m = i;
                }
            if (peso == 0) return;
            // Removals leave the other weights too high, never too low. So the heaviest row is
            // counted again, and if it has dropped the search starts over; a weight that holds is
            // a true maximum. The count includes the row itself, so it is at least 1, and a top
            // weight of 0 means that no row is left.
            int c = 0;
            for (int i = 1; i <= attesa; ++i)
                if (vicine(&cand[i][1], &cand[m][1])) ++c;
            if (c < cand[m][0]) {
                cand[m][0] = c;
                continue;
            }
            // A copy is needed, since the removal loop below overwrites row m while still
            // comparing with the column kept.
            Col tenuta{cand[m][1], cand[m][2], cand[m][3], cand[m][4], cand[m][5], cand[m][6]};
            scritte.push_back(tenuta);
            // Once 2000 are remembered the oldest gives way: the 2001st column kept goes into
            // place 1, and after place 2000 the writing begins again at 1.
            if (ricordate < 2000) {
                ++ricordate;
                std::copy(tenuta.begin(), tenuta.end(), anello[ricordate].begin());
            } else {
                if (posizione == 2000) posizione = 0;
                ++posizione;
                std::copy(tenuta.begin(), tenuta.end(), anello[posizione].begin());
            }
            // k does not advance after a removal, because the last row has just moved into place k
            // and has not been tested yet. That move also sets the order in which later ties are
            // settled.
            for (int k = 1; k <= attesa;) {
                if (vicine(&cand[k][1], tenuta.data())) {
                    cand[k] = cand[attesa];
                    --attesa;
                } else {
                    ++k;
                }
            }
            // A flush in mid-reading stops at 1000 rows or fewer, and the rest wait to be weighed
            // again together with the columns still to come.
            if (parziale && attesa <= 1000) return;
        }
    };
    while (true) {
        Col c;
        // Columns of the first system enter without a look at the waiting rows; those of the
        // second are passed over when close to one.
        if (letti1 < s1.size()) {
            c = s1[letti1++];
        } else {
            bool presa = false;
            while (letti2 < s2.size()) {
                c = s2[letti2++];
                bool vicina = false;
                for (int k = 1; k <= attesa && !vicina; ++k)
                    vicina = vicine(&cand[k][1], c.data());
                if (!vicina) {
                    presa = true;
                    break;
                }
            }
            if (!presa) break;
        }
        if (!scritte.empty()) {
            // The last ring place that hit is tried first. This only saves time: the full scan
            // would find the same place or an earlier one, and the column is dropped either way.
            if (ultimo > 0 && ultimo < ricordate && vicine(anello[ultimo].data(), c.data()))
                continue;
            bool tolta = false;
            for (int p = 1; p <= ricordate; ++p)
                if (vicine(anello[p].data(), c.data())) {
                    ultimo = p;
                    tolta = true;
                    break;
                }
            if (tolta) continue;
            ultimo = ricordate + 1;
        }
        ++attesa;
        cand[attesa][0] = 0;
        std::copy(c.begin(), c.end(), cand[attesa].begin() + 1);
        if (attesa > 2000) flush(true);
    }
    if (attesa > 0) flush(false);
    return scritte;
}

std::vector<Col> Riduci(const std::vector<Col>& s1, const std::vector<Col>& s2, ModoUnione modo,
                        ControlloLavoro& c, EsitoRiduzione* esito = nullptr) {
    size_t i1 = 0, i2 = 0;
    std::vector<Col> tenute;
    // The two readers do not check for the end: they rely on RiduciUnione asking for no more
    // columns than the sizes given here.
    const EsitoRiduzione e = RiduciUnione(
        static_cast<int64_t>(s1.size()), static_cast<int64_t>(s2.size()), modo,
        [&](uint8_t* sei) {
            for (int k = 0; k < 6; ++k)
                sei[k] = static_cast<uint8_t>(s1[i1][static_cast<size_t>(k)]);
            ++i1;
            return true;
        },
        [&](uint8_t* sei) {
            for (int k = 0; k < 6; ++k)
                sei[k] = static_cast<uint8_t>(s2[i2][static_cast<size_t>(k)]);
            ++i2;
            return true;
        },
        [&](const uint8_t* sei) {
            tenute.push_back({sei[0], sei[1], sei[2], sei[3], sei[4], sei[5]});
            return true;
        },
        c);
    if (esito) *esito = e;
    return tenute;
}

// A number already in the column is drawn again, so numeri has to be at least 6 or the loop never
// ends. Whole columns may repeat.
std::vector<Col> Casuali(Casuale& r, size_t n, int numeri) {
    std::vector<Col> v;
    for (size_t i = 0; i < n; ++i) {
        Col c{};
        for (int k = 0; k < 6; ++k) {
            int x;
            do
                x = 1 + static_cast<int>(r.Intero(static_cast<uint64_t>(numeri)));
            while (std::find(c.begin(), c.begin() + k, x) != c.begin() + k);
            c[static_cast<size_t>(k)] = x;
        }
        std::sort(c.begin(), c.end()); // a column's numbers stand in ascending order
        v.push_back(c);
    }
    return v;
}

TEST(UnioneSistemi, TheLastFlushTakesTheFirstOfEqualsAndMovesTheLastRowUp) {
    const Col A{1, 2, 3, 4, 5, 6}, B{7, 8, 9, 10, 11, 12}, C{13, 14, 15, 16, 17, 18},
        D{19, 20, 21, 22, 23, 24};
    // No two are close, so all weights are 1. A goes first and D moves into its row, giving D, B,
    // C; D goes and C moves up, giving C, B; then C and B follow.
    ControlloLavoro c;
    EXPECT_EQ(Riduci({A, B, C, D}, {}, ModoUnione::Garanzia5, c), (std::vector<Col>{A, D, C, B}));
}

TEST(UnioneSistemi, ClosenessByTheGuarantee) {
    const Col a{1, 2, 3, 4, 5, 6};
    struct Caso {
        ModoUnione modo;
        Col b;
        size_t tenute;
    };
    const Caso casi[] = {
        {ModoUnione::Garanzia3, {1, 2, 3, 10, 11, 12}, 1}, // three common numbers: close
        {ModoUnione::Garanzia3, {1, 2, 10, 11, 12, 13}, 2},
        {ModoUnione::Garanzia4, {1, 2, 3, 4, 11, 12}, 1},
        {ModoUnione::Garanzia4, {1, 2, 3, 10, 11, 12}, 2},
        {ModoUnione::Garanzia5, {1, 2, 3, 4, 5, 12}, 1},
        {ModoUnione::Garanzia5, {1, 2, 3, 4, 11, 12}, 2},
    };
    for (const Caso& caso : casi) {
        ControlloLavoro c;
        // Tried once with the pair split over the two systems and once with both in the first,
        // since columns of the second have an extra test on entry.
        EXPECT_EQ(Riduci({a}, {caso.b}, caso.modo, c).size(), caso.tenute);
        EXPECT_EQ(Riduci({a, caso.b}, {}, caso.modo, c).size(), caso.tenute);
    }
}

TEST(UnioneSistemi, TwoIdenticalSystemsReduceAsTheFirstAlone) {
    Casuale r(3);
    const auto s = Casuali(r, 1500, 14);
    ControlloLavoro c;
    // With 1500 columns nothing is flushed before the second system is read, so each of its
    // columns finds its twin waiting and is dropped.
    EXPECT_EQ(Riduci(s, s, ModoUnione::Garanzia5, c), Riduci(s, {}, ModoUnione::Garanzia5, c));
}

TEST(UnioneSistemi, TheReductionMatchesAPlainReadingOfItsRules) {
    struct Caso {
        uint64_t seme;
        size_t n1, n2;
        int numeri;
        ModoUnione modo;
    };
    // The first and third cases pass 2000 waiting columns within the first system, which forces a
    // partial flush. Ten numbers form only 210 different columns, so the second case is full of
    // repeats.
    const Caso casi[] = {
        {1, 2500, 1800, 12, ModoUnione::Garanzia4},
        {2, 300, 4000, 10, ModoUnione::Garanzia3},
        // Few close pairs: more than 2,000 kept, so the ring turns.
        {3, 2600, 2600, 30, ModoUnione::Garanzia5},
        {4, 0, 3000, 20, ModoUnione::Garanzia4},
    };
    for (const Caso& caso : casi) {
        Casuale r(static_cast<int64_t>(caso.seme));
        const auto s1 = Casuali(r, caso.n1, caso.numeri);
        const auto s2 = Casuali(r, caso.n2, caso.numeri);
        ControlloLavoro c;
        EXPECT_EQ(Riduci(s1, s2, caso.modo, c), RiduzioneSemplice(s1, s2, static_cast<int>(caso.modo)))
            << "seed " << caso.seme;
    }
}

TEST(UnioneSistemi, AStoppedReductionEndsTheMergeWithTheColumnsKept) {
    test::CartellaTemporanea dir;
    Casuale r(5);
    test::ScriviSistemaSalvato(dir, "uno", Casuali(r, 5000, 30));
    test::ScriviSistemaSalvato(dir, "due", {});
    ControlloLavoro c;
    // Stopped before it starts, the merge still ends as Unito and writes a matching pair: columns
    // written and eliminated add up to 5000, and the settings file carries the total actually
    // kept.
    c.Ferma();
    const RisultatoUnione e = UnisciSistemi(Ingresso(dir, ModoUnione::Garanzia5), c);
    ASSERT_EQ(e.esito, EsitoUnioneSistemi::Unito);
    EXPECT_TRUE(e.fermato);
    EXPECT_EQ(e.eliminate, 5000 - e.scritte);
    EXPECT_EQ(static_cast<int64_t>(test::ColonneDi(dir, "zuv/unito.cna").size()), e.scritte);
    EXPECT_EQ(test::TotaleDi(dir, "zuv/unito.sse"), e.scritte);
}

} // namespace
} // namespace numelio
