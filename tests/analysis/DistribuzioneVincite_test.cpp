// The win distribution: the full development of seven numbers, the fixed numbers, random
// systems against the plain passes, a stop in the second pass, a forecast too small, the
// kept table, and the text file and the workbook of the table.

#include "analysis/DistribuzioneVincite.h"
#include "analysis/CelleVincite.h"
#include "analysis/RiferimentiVincite.h"
#include "common/Codifica.h"
#include "support/CartellaTemporanea.h"
#include "support/LettoreZip.h"
#include "support/Pronostici.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <regex>

namespace numelio {
namespace {

using test::Celle;
using test::Celle8;
using test::Colonna6;

// Holds the column bytes together with the input that points into them. It must outlive the
// calculation and must not be copied, because the copy's pointer would still lead to the first
// object's bytes.
struct Sistema {
    std::vector<uint8_t> byte;
    IngressoDistribuzione in;
    Sistema(const std::vector<Colonna6>& colonne, std::array<int32_t, 91> pronostico, bool conFisse) {
        for (const Colonna6& c : colonne)
            for (int x : c)
                byte.push_back(static_cast<uint8_t>(x));
        // Taken only once all bytes are in, since a growing vector moves its storage.
        in.colonne = byte.data();
        in.quante = static_cast<int64_t>(colonne.size());
        in.pronostico = pronostico;
        in.conCapogiochi = conFisse;
    }
};

// Picks the rows with the given label, which leaves out the total rows and the separators.
std::vector<Celle8> Blocco(const RigheTabella& righe, const std::string& parola) {
    std::vector<Celle8> v;
    for (const Celle8& c : Celle(righe))
        if (c[0] == parola) v.push_back(c);
    return v;
}

TEST(DistribuzioneVincite, TheFullDevelopmentOfSevenNumbers) {
    // Seven numbers give 7 columns of six, each leaving out one number.
    Sistema s(test::ColonneIntegrali<Colonna6>(7), test::Pronostico({1, 2, 3, 4, 5, 6, 7}), false);
    ControlloLavoro c;
    const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
    ASSERT_TRUE(e.Completo());
    // The block of six: one row, the total, the closing separator.
    const std::vector<Celle8> sei = {{"Sei", " 1", " 6", " 0", " 0", " 0", " 0", "100,000"}};
    // The cells after the label run from six hits down to one, then the share of outcomes. Any six
    // of the seven match one column fully and the other six in five numbers, so one row covers
    // 100,000 percent.
    EXPECT_EQ(Blocco(e.righe, "Sei"), sei);
    const std::vector<Celle8> tutte = Celle(e.righe);
    // The total row gives the sixes the whole share; its last cell is the share of outcomes
    // without a win, here 00,000.
    const std::vector<Celle8> coda(tutte.end() - 2, tutte.end());
    const std::vector<Celle8> atteso = {
        {"Di Fare..", "100,000", "00,000", "00,000", "00,000", "00,000", "00,000", "00,000"},
        {"", "", "", "", "", "", "", "SEP"}};
    EXPECT_EQ(coda, atteso);
    // K = 1: every number stands in six columns.
    const std::vector<Celle8> uno = {{"Uno", "", "", "", "", "", " 6", "100,000"}};
    // Classes that a single number cannot reach stay blank instead of showing 0.
    EXPECT_EQ(Blocco(e.righe, "Uno"), uno);
    EXPECT_EQ(e.righe.front().celle[0], "Uno"); // no separator before the first pass
}

TEST(DistribuzioneVincite, TwoFixedNumbersNarrowTheOutcomes) {
    std::vector<Colonna6> colonne = {{1, 2, 3, 4, 5, 6}, {2, 8, 9, 10, 11, 12}, {3, 4, 5, 6, 7, 13}};
    // 11, 12 and 13 stand in the columns but not in the forecast, so they can never be hit.
    Sistema s(colonne, test::Pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 5}), true);
    ControlloLavoro c;
    const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
    ASSERT_TRUE(e.Completo());
    // K = 1 takes the smaller fixed number alone (2, in two columns); K = 2 the pair 2 5 (one
    // column holds both, one holds 5 alone, one 2 alone).
    const std::vector<Celle8> uno = {{"Uno", "", "", "", "", "", " 2", "100,000"}};
    EXPECT_EQ(Blocco(e.righe, "Uno"), uno);
    // One column with both numbers and two with one of them: " 1" under two, " 2" under one.
    const std::vector<Celle8> due = {{"Due", "", "", "", "", " 1", " 2", "100,000"}};
    EXPECT_EQ(Blocco(e.righe, "Due"), due);
    // K = 3: the eight triples that hold 2 and 5.
    std::vector<Celle8> piane = test::DistribuzionePiana(colonne, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {2, 5}, 3);
    std::vector<Celle8> tre;
    for (const Celle8& r : Celle(e.righe))
        if (r[0] == "Tre") tre.push_back(r);
    piane.erase(piane.begin()); // the separator
    piane.pop_back();           // the total row
    EXPECT_EQ(tre, piane);
}

TEST(DistribuzioneVincite, RandomSystemsMatchThePlainPasses) {
    std::mt19937 g(99);
    for (int prova = 0; prova < 20; ++prova) {
        // 10 to 16 multiples of three, so the highest number is at most 48.
        const int n = 10 + prova % 7;
        std::array<int32_t, 91> pronostico{};
        std::vector<int> numeri, fissi;
        const int quantiFissi = prova % 5; // 0 to 4
        for (int x = 3; static_cast<int>(numeri.size()) < n; x += 3) {
            // Fixed numbers are the even ones, 6, 12, 18 and 24 at most. Ten multiples of three
            // reach 30, so the wanted count is always met.
            const bool fisso = static_cast<int>(fissi.size()) < quantiFissi && x % 2 == 0;
            // In the forecast 1 marks a chosen number and 2 a fixed one; 0 means not played.
            pronostico[static_cast<size_t>(x)] = fisso ? 2 : 1;
            if (fisso) fissi.push_back(x);
            numeri.push_back(x);
        }
        std::vector<Colonna6> colonne;
        // The columns also draw numbers outside the forecast, which must not count as hits.
        std::uniform_int_distribution<int> d(1, numeri.back() + 2);
        while (static_cast<int>(colonne.size()) < 4 + prova * 4) {
            Colonna6 c;
            for (size_t i = 0; i < 6;) {
                const int x = d(g);
                if (std::find(c.begin(), c.begin() + static_cast<long>(i), x) == c.begin() + static_cast<long>(i)) c[i++] = x;
            }
            std::sort(c.begin(), c.end());
            colonne.push_back(c);
            if (prova % 3 == 0) colonne.push_back(c); // duplicates: two or more sixes
        }
        // Odd rounds leave the fixed marks in the forecast but switch them off: the result must
        // then be that of a forecast without fixed numbers.
        const bool conFisse = prova % 2 == 0;
        Sistema s(colonne, pronostico, conFisse);
        ControlloLavoro c;
        const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
        ASSERT_TRUE(e.Completo());
        std::vector<Celle8> piane;
        // The plain passes, joined in the order of K, must give the whole table, separators and
        // totals included.
        for (int K = 1; K <= 6; ++K)
            for (const Celle8& r : test::DistribuzionePiana(colonne, numeri, conFisse ? fissi : std::vector<int>{}, K))
                piane.push_back(r);
        ASSERT_EQ(Celle(e.righe), piane) << "prova " << prova;
    }
}

TEST(DistribuzioneVincite, AStopInTheSecondPassKeepsTheFirst) {
    Sistema s(test::ColonneIntegrali<Colonna6>(10), test::Pronostico({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), false);
    ControlloLavoro c;
    // The callback stops the work as soon as it reports K = 2, with one worker. The pass under way
    // must leave no rows.
    const EsitoDistribuzione e =
        CalcolaDistribuzione(s.in, c, [&](int K, double) { if (K == 2) c.Ferma(); }, 1);
    EXPECT_TRUE(e.fermato);
    EXPECT_EQ(e.passi, 1);
    ASSERT_FALSE(e.righe.empty());
    for (const RigaVincite& r : e.righe) {
        // The separator belongs to the pass that follows it, so a table of one finished pass has
        // none and ends with its total row.
        EXPECT_FALSE(r.Separatore());
        EXPECT_NE(r.celle[0], "Due");
    }
    EXPECT_EQ(e.righe.back().celle[0], "Di Fare..");
}

TEST(DistribuzioneVincite, AForecastTooSmallEndsBeforeThePassItCannotForm) {
    Sistema s({{1, 2, 3, 4, 5, 6}}, test::Pronostico({1, 2, 3}), false);
    ControlloLavoro c;
    const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
    // Three numbers still form the outcomes of one, two and three; four is the first size they
    // cannot fill, so passoVuoto is 4 and the table counts as incomplete.
    EXPECT_EQ(e.passi, 3);
    EXPECT_EQ(e.passoVuoto, 4);
    EXPECT_EQ(e.numeri, 3);
    EXPECT_FALSE(e.Completo());
}

TEST(DistribuzioneVincite, NothingWonGivesTheLosingRowAlone) {
    // No column number is in the forecast, so no outcome of any size hits anything.
    Sistema s({{20, 21, 22, 23, 24, 25}}, test::Pronostico({1, 2, 3, 4, 5, 6, 7}), false);
    ControlloLavoro c;
    const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
    const std::vector<Celle8> tre = {
        {"Tre", "", "", "", "", "", "", "100,000"}};
    EXPECT_EQ(Blocco(e.righe, "Tre"), tre);
    for (const Celle8& r : Celle(e.righe)) {
        // The last cell of each total row is the share that wins nothing, so it must be the whole
        // in every pass.
        if (r[0] == "Di Fare..") {
            EXPECT_EQ(r[7], "100,000");
        }
    }
}

TEST(DistribuzioneVincite, TheKeptTableComesBackWithItsLabelsAndSeparators) {
    Sistema s(test::ColonneIntegrali<Colonna6>(7), test::Pronostico({1, 2, 3, 4, 5, 6, 7}), false);
    ControlloLavoro c;
    const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
    // Default-constructed: every cell an empty text.
    TabellaRisultatiVincite cache;
    ASSERT_TRUE(ConservaDistribuzione(cache, e.righe));
    // The kept table stores its own row count in this cell, the row of headings included, hence
    // the + 1.
    EXPECT_EQ(cache[1][0], std::to_string(e.righe.size() + 1));
    const auto r = RipristinaDistribuzione(cache);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), e.righe.size());
    for (size_t i = 0; i < r->size(); ++i) {
        EXPECT_EQ((*r)[i].celle, e.righe[i].celle) << i;
        EXPECT_EQ((*r)[i].Separatore(), e.righe[i].Separatore()) << i;
    }
    const TabellaRisultatiVincite vuota;
    // A cache never filled has no count and must give no table, rather than an empty one.
    EXPECT_FALSE(RipristinaDistribuzione(vuota));
}

TEST(DistribuzioneVincite, ATableOfMoreThanAHundredRowsIsNotKept) {
    RigheTabella righe(100);
    for (RigaVincite& r : righe)
        r.celle[0] = "Uno";
    // Default-constructed: every cell an empty text.
    TabellaRisultatiVincite cache;
    // A value to recognise: a refused table must leave the cache as it was, not half overwritten.
    cache[1][0] = "7";
    EXPECT_FALSE(ConservaDistribuzione(cache, righe)); // 101 rows with the headings
    EXPECT_EQ(cache[1][0], "7");
    // The limit of 100 includes the headings, so 99 rows are the most that fit.
    righe.pop_back();
    EXPECT_TRUE(ConservaDistribuzione(cache, righe)); // 100
    EXPECT_EQ(cache[1][0], "100");
}

// Splits at each CR LF and keeps empty lines. Text after the last line end would be dropped, so
// the file is expected to end with one.
std::vector<std::string> Righe(const std::string& byte) {
    std::vector<std::string> v;
    size_t a = 0;
    for (size_t b; (b = byte.find("\r\n", a)) != std::string::npos; a = b + 2)
        v.push_back(byte.substr(a, b - a));
    return v;
}

TEST(DistribuzioneVincite, TheTextFileHasItsHeadAndFixedFields) {
    Sistema s(test::ColonneIntegrali<Colonna6>(7), test::Pronostico({1, 2, 3, 4, 5, 6, 7}), false);
    ControlloLavoro c;
    const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
    const TabellaTesti t = TestiDistribuzione(e.righe);
    const std::vector<std::string> righe = Righe(TestoEsportato(t, ProfiloTestoDistribuzione("1.0.2")));
    // Four lines of head, one of headings, then one for each row of the table.
    ASSERT_EQ(righe.size(), 4 + 1 + e.righe.size());
    EXPECT_EQ(righe[0], "ZUV-Pavilorn   Numelio   Versione: 1.0.2");
    EXPECT_EQ(righe[1], "");
    EXPECT_EQ(righe[2], std::string(47, ' ') + "Distribuzione Vincite");
    // 47 spaces and the 21 letters of the title.
    EXPECT_EQ(righe[2].size(), 68u);
    EXPECT_EQ(righe[3], " ");
    // Eight fields of 15 characters. The heading "Numeri Indovinati" has 17, so it is cut and runs
    // straight into "Sei".
    EXPECT_EQ(righe[4].size(), 120u);
    EXPECT_EQ(righe[4].substr(0, 30), "Numeri IndovinaSei            ");
    for (size_t i = 0; i < e.righe.size(); ++i)
        EXPECT_EQ(righe[5 + i].size(), e.righe[i].Separatore() ? 169u : 120u) << i;
    EXPECT_EQ(righe.back(), std::string(169, '-'));
}

// The cell texts of a workbook's first sheet, by reference ("A1").
std::map<std::string, std::string> Celle(const std::string& zip) {
    // Cells refer to the shared strings by position, so the strings are listed first, in file
    // order, and then looked up.
    auto membri = test::MembriZip(zip);
    std::vector<std::string> stringhe;
    // Matches entries with one plain text only. An entry of another shape would be skipped and
    // shift the positions of all that follow.
    const std::regex si("<si><t[^>]*>([^<]*)</t></si>");
    const std::string& s = membri["xl/sharedStrings.xml"];
    for (auto it = std::sregex_iterator(s.begin(), s.end(), si); it != std::sregex_iterator(); ++it)
        stringhe.push_back((*it)[1]);
    std::map<std::string, std::string> celle;
    const std::string& foglio = membri.at("xl/worksheets/sheet1.xml");
    // Only cells of type "s" are collected, so a value written as a number would be absent and
    // make at() throw in the test.
    const std::regex c("<c r=\"([A-Z]+[0-9]+)\"[^>]*t=\"s\"[^>]*><v>([0-9]+)</v></c>");
    // at() also turns an index beyond the list into an exception instead of a wrong text.
    for (auto it = std::sregex_iterator(foglio.begin(), foglio.end(), c); it != std::sregex_iterator(); ++it)
        celle[(*it)[1]] = stringhe.at(std::stoul((*it)[2]));
    return celle;
}

TEST(DistribuzioneVincite, TheWorkbookHoldsTheTableWithItsSeparators) {
    Sistema s(test::ColonneIntegrali<Colonna6>(7), test::Pronostico({1, 2, 3, 4, 5, 6, 7}), false);
    ControlloLavoro c;
    const EsitoDistribuzione e = CalcolaDistribuzione(s.in, c);
    test::CartellaTemporanea dir;
    const auto file = dir / "distribuzione.xlsx";
    ASSERT_TRUE(ScriviEsportazioneExcel(file, TestiDistribuzione(e.righe), ProfiloFoglioDistribuzione()));
    std::ifstream in(file, std::ios::binary);
    const std::map<std::string, std::string> celle =
        Celle(std::string(std::istreambuf_iterator<char>(in), {}));
    // Unlike in the text file, the heading is not cut here.
    EXPECT_EQ(celle.at("A1"), "Numeri Indovinati");
    EXPECT_EQ(celle.at("H1"), "Per%");
    EXPECT_EQ(celle.at("A2"), "Uno");
    for (size_t i = 0; i < e.righe.size(); ++i) {
        // Sheet rows count from 1 and the first holds the headings, so table row 0 is sheet row 2.
        const std::string riga = std::to_string(i + 2);
        if (e.righe[i].Separatore()) {
            // A separator fills all eight cells with dashes, though in the table it is a property
            // of the row.
            for (char col = 'A'; col <= 'H'; ++col)
                EXPECT_EQ(celle.at(col + riga), "--------") << col << riga;
        } else {
            EXPECT_EQ(celle.at("A" + riga), e.righe[i].celle[0]);
            EXPECT_EQ(celle.at("H" + riga), e.righe[i].celle[7]);
        }
    }
    // The row just below the table must be empty, so nothing was written past the last separator.
    EXPECT_EQ(celle.count("A" + std::to_string(e.righe.size() + 2)), 0u);
}

} // namespace
} // namespace numelio
