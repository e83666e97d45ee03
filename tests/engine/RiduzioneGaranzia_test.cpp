/*
 * Runs the guarantee reduction SwiluppoRid on generated columns and compares what it keeps, counts
 * and reports with values worked out separately. Carica lays a system out in the state s and the
 * working file, the reduction works on both through s and ambiente and leaves its result there,
 * and Tenute reads that result back from the same two places. Since a run replaces its own input,
 * Carica has to come before each reduction. Further cases stop the work, fill the disk or damage
 * the working file, and expect an emptied system.
 */
#include "common/CartellaProgramma.h"
#include "common/Casuale.h"
#include "common/FileTesto.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/RiduzioneGaranzia.h"
#include "support/CartellaTemporanea.h"
#include "support/Pronostici.h"

#include <algorithm>
#include <array>
#include <bit>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace numelio {
namespace {

using Colonna = std::array<uint8_t, 6>;

// Every column of the numbers 1..n, in lexicographic order.
std::vector<Colonna> Integrale(int n) {
    return test::ColonneIntegrali<Colonna>(n);
}

// Columns whose sum is a multiple of n: no two share five numbers, so at guarantee 5 (share
// five) each covers only itself and every one is kept.
std::vector<Colonna> SenzaCinqueComuni(int n, size_t quante) {
    std::vector<Colonna> v;
    for (const Colonna& c : Integrale(n)) {
        int somma = 0;
        for (uint8_t x : c)
            somma += x;
        // Two columns with five numbers in common differ only in the sixth, so their sums differ
        // by 1 to n - 1 and cannot both be multiples of n. With n = 30 the difference is at most
        // 29.
        if (somma % n == 0) v.push_back(c);
        // The columns are taken in the order of Integrale, so the result is already sorted, and
        // the tests compare it directly with sorted kept columns. Fewer than quante come back when
        // n does not yield enough.
        if (v.size() == quante) break;
    }
    return v;
}

// Sets bit x for each number x, so the popcount of two masks ANDed together is how many numbers
// two columns share. The column 1 to 6 gives 126, the sum of bits 1 to 6; the numbers must stay
// below 64.
uint64_t Maschera(const Colonna& c) {
    uint64_t m = 0;
    for (uint8_t x : c)
        m |= uint64_t{1} << x;
    return m;
}

// Holds one system and the folder it works in. tmp is declared before cartella because cartella is
// built from its path, and members are initialised in order of declaration.
class RiduzioneTest : public ::testing::Test {
protected:
    test::CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    AmbienteRiduzione ambiente;

    void SetUp() override {
        std::filesystem::create_directories(tmp / "zuv");
        ambiente.cartella = &cartella;
        ambiente.messaggi = &messaggi;
    }
    // TearDown also runs when a failed assertion leaves a test early, so the limit of 100 set by
    // the full-disk test is followed by -1 in that case too.
    void TearDown() override { SimulaDiscoPienoDopo(-1); }

    // The conditioned columns as a development leaves them: the store up to its capacity, the
    // rest in the working file.
    void Carica(const std::vector<Colonna>& colonne, int32_t capacita, int opzione,
                float copertura) {
        s.Memoria.Alloca(capacita);
        s.CapacitaColonne = capacita;
        ScrittoreTesto file;
        int64_t r = 0;
        for (const Colonna& c : colonne) {
            // r is raised before the comparison because the store's rows count from 1. With 3,003
            // columns and a capacity of 1,000, rows 1 to 1,000 fill the store and 2,003 lines go
            // to the file.
            if (++r <= capacita) {
                std::copy(c.begin(), c.end(), s.Memoria.Riga(static_cast<int32_t>(r)));
            } else {
                for (uint8_t x : c)
                    file.Numero(x);
                file.FineRiga();
            }
        }
        // Written even when every column fits in the store, with empty content, so that no lines
        // of an earlier run are taken for columns of this one.
        tmp.Scrivi("zuv/zuv.zuv", file.Byte());
        s.ColonneCondizionate = static_cast<int64_t>(colonne.size());
        s.ColonneInMemoria = std::min<int64_t>(s.ColonneCondizionate, capacita);
        s.ColonneTotali = s.ColonneCondizionate;
        s.OpzioneGaranzia = opzione;
        s.CoperturaSistema = copertura;
    }

    // The kept columns: the store's rows, then the working file's lines.
    std::vector<Colonna> Tenute() {
        std::vector<Colonna> v;
        for (int64_t r = 1; r <= s.ColonneInMemoria; ++r) {
            Colonna c;
            std::copy(s.Memoria.Riga(static_cast<int32_t>(r)),
                      s.Memoria.Riga(static_cast<int32_t>(r)) + 6, c.begin());
            v.push_back(c);
        }
        auto file = LettoreTesto::Apri(tmp / "zuv/zuv.zuv");
        int64_t x;
        // The first number of each line is read by the loop condition and the other five inside,
        // so the loop ends at a line boundary. Without a file only the store's rows are returned.
        while (file && file->LeggiIntero(x)) {
            Colonna c;
            c[0] = static_cast<uint8_t>(x);
            for (int k = 1; k < 6; ++k) {
                file->LeggiIntero(x);
                c[k] = static_cast<uint8_t>(x);
            }
            v.push_back(c);
        }
        return v;
    }

    int64_t Righe(const std::string& file) {
        const std::string b = tmp.Leggi(file);
        return std::count(b.begin(), b.end(), '\n');
    }
};

// The expected values follow (columns + 1) * percentage / 100, rounded: 1000 * 90 / 100 is 900,
// while 50 * 5 / 100 is 2.5 and goes down to the even 2.
TEST(ObiettivoDiCopertura, RoundsHalfToEven) {
    EXPECT_EQ(ObiettivoDiCopertura(999, 90), 900);
    EXPECT_EQ(ObiettivoDiCopertura(49, 5), 2); // 2.5 -> 2
    EXPECT_EQ(ObiettivoDiCopertura(69, 5), 4); // 3.5 -> 4
    EXPECT_EQ(ObiettivoDiCopertura(0, 50), 0); // .5 -> 0
}

TEST_F(RiduzioneTest, StopsAtTheCoverageTarget) {
    // 999 conditioned columns of 13 numbers at 90 %: the target is 900.
    auto colonne = Integrale(13);
    // 13 numbers give 1,716 columns; the first 999 are kept so that the target comes out as a
    // round 900.
    colonne.resize(999);
    Carica(colonne, 5000, 3, 90);
    const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
    ASSERT_FALSE(r.interrotta);
    EXPECT_GE(s.ColonneNonRidotte, 900);
    // Fewer than 999 shows that the reduction ended at the target instead of going on until every
    // column was covered.
    EXPECT_LT(s.ColonneNonRidotte, 999);
    EXPECT_GT(s.ColonneFinali, 0);
    EXPECT_EQ(s.ColonneInMemoria, s.ColonneFinali);
    EXPECT_EQ(s.ColonneTotali, s.ColonneFinali);
    EXPECT_EQ(r.ridotte, " " + std::to_string(s.ColonneFinali));
    EXPECT_EQ(r.pannello, "Colonne finali = " + r.ridotte);

    // The kept columns are conditioned ones and really cover what the counter says.
    const std::set<Colonna> insieme(colonne.begin(), colonne.end());
    const auto tenute = Tenute();
    int64_t coperte = 0;
    for (const Colonna& c : colonne) {
        bool si = false;
        // Option 3 asks for four numbers in common, as option 2 asks for five. The coverage is
        // counted again here from the kept columns alone, without using the reduction's own
        // counter.
        for (const Colonna& t : tenute)
            si = si || std::popcount(Maschera(c) & Maschera(t)) >= 4;
        coperte += si;
    }
    for (const Colonna& t : tenute)
        EXPECT_TRUE(insieme.count(t));
    EXPECT_GE(coperte, s.ColonneNonRidotte);
}

TEST_F(RiduzioneTest, TheRingAndTheReductionFile) {
    // 12,345 columns, none covering another at guarantee 5: all are kept.
    const auto colonne = SenzaCinqueComuni(30, 12345);
    ASSERT_EQ(colonne.size(), 12345u);
    // By the arithmetic of the rounding test, 12,346 * 99.99 / 100 is about 12,344.8 and rounds to
    // 12,345, so the target leaves no column out.
    Carica(colonne, 20000, 2, 99.99f);
    const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
    ASSERT_FALSE(r.interrotta);
    EXPECT_EQ(s.ColonneFinali, 12345);
    // 12,345 less 10,000: that many of the kept columns have a line in the reduction file,
    // although the store has room for all of them.
    EXPECT_EQ(Righe("zuv/zuv2.zuv"), 2345);
    EXPECT_EQ(s.ColonneInMemoria, 12345);
    EXPECT_EQ(s.ColonneTotali, 12345);
    auto tenute = Tenute();
    // The kept columns need not come back in lexicographic order, so they are sorted before the
    // comparison with colonne, which is in that order.
    std::sort(tenute.begin(), tenute.end());
    EXPECT_EQ(tenute, colonne);
    EXPECT_EQ(r.fattore, "1,    ");
}

TEST_F(RiduzioneTest, KeptColumnsBeyondTheStoreGoToTheWorkingFile) {
    const auto colonne = SenzaCinqueComuni(30, 12345);
    Carica(colonne, 5000, 2, 99.99f); // 7,345 conditioned columns in the working file
    const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
    ASSERT_FALSE(r.interrotta);
    EXPECT_EQ(s.ColonneFinali, 12345);
    // The store is full with 5,000 rows and the other 7,345 kept columns are lines of the working
    // file, 12,345 together.
    EXPECT_EQ(s.ColonneInMemoria, 5000);
    EXPECT_EQ(s.ColonneTotali, 12345);
    EXPECT_EQ(Righe("zuv/zuv.zuv"), 7345);
    auto tenute = Tenute();
    std::sort(tenute.begin(), tenute.end());
    EXPECT_EQ(tenute, colonne);
}

TEST_F(RiduzioneTest, AStopEmptiesTheSystem) {
    Carica(Integrale(14), 1000, 3, 80); // 3,003 columns, 2,003 in the working file
    // The stop is requested from the progress callback once at least one column is kept, so it
    // arrives with work already done that has to be undone.
    ambiente.avanzamento = [this](const QuadroRiduzione& q) {
        if (q.ridotte > 0) s.InterrompiCalcolo = true;
    };
    const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
    EXPECT_TRUE(r.interrotta);
    EXPECT_EQ(s.ColonneFinali, 0);
    EXPECT_EQ(s.ColonneCondizionate, 0);
    EXPECT_EQ(s.ColonneInMemoria, 0);
    EXPECT_EQ(s.ColonneTotali, 0);
    EXPECT_EQ(s.ColonneNonRidotte, 0);
    EXPECT_EQ(tmp.Leggi("zuv/zuv.zuv"), "");
    // An emptied system shows a bare 0, while a finished reduction puts a space before its number,
    // so the panel there has two spaces after the equals sign.
    EXPECT_EQ(r.pannello, "Colonne finali = 0");
    EXPECT_EQ(r.ridotte, "0");
    EXPECT_EQ(messaggi.mostrati, 0);
}

TEST_F(RiduzioneTest, AFullDiskIsToldOnceAndEndsTheLoop) {
    Carica(SenzaCinqueComuni(30, 12345), 20000, 2, 99.99f);
    // Set after Carica, which writes the working file itself. This same load puts 2,345 lines in
    // the reduction file, so there is writing that can fail.
    SimulaDiscoPienoDopo(100);
    const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
    SimulaDiscoPienoDopo(-1);
    EXPECT_TRUE(r.interrotta);
    EXPECT_EQ(messaggi.mostrati, 1);
    EXPECT_EQ(messaggi.ultimoTitolo, "Disco pieno:");
    EXPECT_EQ(messaggi.ultimeRighe[2], "Spazio sul disco esaurito elaborazione interrotta");
    EXPECT_EQ(s.RichiestaChiusura.load(), 200);
    EXPECT_EQ(s.ColonneInMemoria, 0);
    EXPECT_EQ(s.ColonneTotali, 0);
    EXPECT_EQ(tmp.Leggi("zuv/zuv.zuv"), "");
}

TEST_F(RiduzioneTest, ADamagedWorkingFileEmptiesTheSystem) {
    Carica(Integrale(12), 500, 3, 80);
    // 12 numbers give 924 columns, 500 of them in the store, so 424 lines are expected here. The
    // file now has two, and the second holds a 70.
    tmp.Scrivi("zuv/zuv.zuv", " 1  2  3  4  5  6 \r\n 1  2  70  4  5  6 \r\n");
    const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
    EXPECT_TRUE(r.interrotta);
    EXPECT_EQ(s.ColonneInMemoria, 0);
    EXPECT_EQ(s.ColonneCondizionate, 0);
    EXPECT_EQ(tmp.Leggi("zuv/zuv.zuv"), "");
}

TEST_F(RiduzioneTest, NoConditionedColumns) {
    Carica({}, 100, 3, 90);
    const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
    EXPECT_FALSE(r.interrotta);
    EXPECT_EQ(r.ridotte, " 0");
    EXPECT_EQ(r.condizionate, " 0");
    EXPECT_EQ(r.pannello, "Colonne finali =  0");
}

// The index of t-subsets must mark exactly the rows the plain scan of the store marks.
TEST_F(RiduzioneTest, TheIndexAgreesWithThePlainScan) {
    // A fixed seed makes the 40 rounds the same in every run, so the round number printed on a
    // failure is enough to find the case again.
    Casuale caso(20261219);
    for (int prova = 0; prova < 40; ++prova) {
        // Intero(6) gives 0 to 5, so n runs from 9 to 14, that is from 84 to 3,003 columns before
        // about a quarter are dropped.
        const int n = 9 + static_cast<int>(caso.Intero(6));
        std::vector<Colonna> colonne;
        for (const Colonna& c : Integrale(n))
            if (caso.Intero(4) != 0) colonne.push_back(c);
        // Duplicates, as a reworked system may hold.
        for (int d = 0; d < 5 && !colonne.empty(); ++d)
            colonne.push_back(colonne[caso.Intero(colonne.size())]);
        const int opzione = 2 + static_cast<int>(caso.Intero(4));
        const float copertura = 20.0f + static_cast<float>(caso.Intero(79));
        // Half of the rounds hold everything in the store with ten rows to spare; the others leave
        // about half of the columns to the working file, so both sources are exercised.
        const int32_t capacita = caso.Intero(2) ? static_cast<int32_t>(colonne.size()) + 10
                                                : static_cast<int32_t>(colonne.size() / 2);

        std::vector<Colonna> risultati[2];
        int64_t contatori[2][3];
        for (int via = 0; via < 2; ++via) {
            s.InterrompiCalcolo = false;
            ambiente.usaIndice = via == 0;
            // Loaded again for each way, because the first reduction has replaced the store, the
            // file and the counters that the second one needs as input.
            Carica(colonne, capacita, opzione, copertura);
            const RisultatoRiduzione r = SwiluppoRid(s, ambiente);
            ASSERT_FALSE(r.interrotta);
            risultati[via] = Tenute();
            contatori[via][0] = s.ColonneFinali;
            contatori[via][1] = s.ColonneNonRidotte;
            contatori[via][2] = s.ColonneInMemoria;
        }
        // Compared without sorting: both ways must keep the same columns in the same order, not
        // merely the same set.
        EXPECT_EQ(risultati[0], risultati[1]) << "prova " << prova;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(contatori[0][k], contatori[1][k]) << "prova " << prova;
    }
}

} // namespace
} // namespace numelio
