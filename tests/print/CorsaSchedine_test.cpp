// The slip run: counting, which columns go on which slip, what each slip is charged and called,
// the pages recorded, the stop, and the calibration a run needs.

#include "common/StatoProgramma.h"
#include "print/CorsaSchedine.h"
#include "support/PaginaSchedina.h"

#include <gtest/gtest.h>
#include <set>

using namespace numelio;
using test::BancoSchedina;

namespace {

// A run over `colonne` columns (column c holds c .. c + 5, cut to 1..49) with the built-in
// slip, the whole system as its range.
IngressoSchedine Ingresso(int64_t colonne, int32_t perSchedina = 5, int64_t prima = 1,
                          int64_t ultima = 0) {
    IngressoSchedine in;
    in.ColonneInMemoria = colonne;
    in.ColonnePerSchedina = perSchedina;
    in.PrimaSchedina = prima;
    // An ultima of 0 stands for the last slip of the system, rounded up: 12 columns at 5 a slip
    // give (12 + 4) / 5 = 3.
    in.UltimaSchedina = ultima ? ultima : (colonne + perSchedina - 1) / perSchedina;
    in.PrimaColonna = 1;
    // Numbers past 49 start again from 1, so column 45 holds 45 to 49 and 1. The six stay
    // distinct, which the tests that count marks depend on.
    for (int64_t c = 1; c <= colonne; ++c)
        for (int k = 0; k < 6; ++k)
            in.colonne.push_back(static_cast<uint8_t>((c + k - 1) % 49 + 1));
    in.PrezzoColonna = Currency::DaIntero(1);
    in.NomeSistema = "Estate";
    for (int p = 1; p <= 7; ++p)
        for (int n = 0; n <= 90; ++n) {
            in.X[p][n] = static_cast<int16_t>(1000 * p);
            in.Y[p][n] = static_cast<int16_t>(1000 + 20 * n);
        }
    in.argomenti.AltezzaCasella = in.argomenti.LarghezzaCasella = 10;
    return in;
}

// Collects the numbers marked 1 in a slot. Entry 0 is skipped because it holds other data, such as
// the subscription code in slot 0.
std::set<int> Numeri(const SegniSchedina& s, int slot) {
    std::set<int> r;
    for (int n = 1; n <= 90; ++n)
        if (s(slot, n) == 1) r.insert(n);
    return r;
}

TEST(CorsaSchedine, CountingTheSlips) {
    struct Caso {
        int64_t colonne;
        int32_t tipo, orizzontali, verticali;
        int32_t perSchedina;
        int64_t schedine;
        bool troppe;
    };
    // Type 0 has five columns a slip whatever the panel counts say; type 1 has panels across times
    // panels down. Slips round up, so 13 columns on 6 panels need 3, and an empty system still
    // counts one. 32750 slips are accepted and 32751 are too many.
    const Caso casi[] = {
        {12, 0, 0, 0, 5, 3, false},        {10, 0, 3, 2, 5, 2, false},
        {0, 0, 0, 0, 5, 1, false},         {163750, 0, 0, 0, 5, 32750, false},
        {163751, 0, 0, 0, 5, 32751, true}, {13, 1, 3, 2, 6, 3, false},
        {13, 1, 0, 0, 1, 13, false},       {1768500, 1, 9, 6, 54, 32750, false},
    };
    for (const Caso& c : casi) {
        // The panel counts are passed as variables because the call corrects them: 0 becomes 1, so
        // 13 columns on a 0 by 0 panel take 13 slips.
        int32_t o = c.orizzontali, v = c.verticali;
        const auto k = ContaSchedine(c.colonne, c.tipo, o, v);
        EXPECT_EQ(k.ColonnePerSchedina, c.perSchedina) << c.colonne;
        EXPECT_EQ(k.TotaleSchedine, c.schedine) << c.colonne;
        EXPECT_EQ(k.Troppe(), c.troppe) << c.colonne;
        EXPECT_GE(o, 1);
        EXPECT_GE(v, 1);
    }
    EXPECT_EQ(AvvisoTroppeSchedine(32751)[1], "Troppe schedine da stampare:  32751");
    EXPECT_EQ(AvvisoColonneInesistenti("prova")[0], "Il sistema  ''prova.cna''");
}

TEST(CorsaSchedine, TwelveColumnsFillSlipsOfFiveFiveAndTwo) {
    const IngressoSchedine in = Ingresso(12);
    Casuale caso(-1);
    SegniSchedina segni;
    const int attese[] = {5, 5, 2};
    for (int s = 1; s <= 3; ++s) {
        const Schedina sch = CompilaSchedina(in, s, caso, segni);
        EXPECT_EQ(sch.colonne, attese[s - 1]);
        EXPECT_EQ(sch.addebitate, attese[s - 1]);
        // Slot k holds the six numbers of the k-th column of the slip.
        for (int k = 1; k <= attese[s - 1]; ++k) {
            // Column c starts with the number c, so finding c in the slot proves the right column
            // landed there: slot 2 of slip 3 must hold column 12.
            const int c = (s - 1) * 5 + k;
            EXPECT_EQ(Numeri(segni, k).size(), 6u);
            EXPECT_TRUE(Numeri(segni, k).count(c));
        }
        // segni is reused from slip to slip, so the first slot past the columns must have been
        // emptied. On slip 3 that is slot 3, which slip 2 had filled.
        EXPECT_TRUE(Numeri(segni, attese[s - 1] + 1).empty());
    }
    EXPECT_EQ(CompilaSchedina(in, 3, caso, segni).costo, "2,00");
}

TEST(CorsaSchedine, AUniversalRangeFromSlipThreeStartsAtColumnThirteen) {
    // 3 panels across by 2 down; only the columns of the range are copied in.
    IngressoSchedine tutto = Ingresso(40, 6);
    IngressoSchedine in = tutto;
    in.PrimaSchedina = 3;
    in.PrimaColonna = 13;
    // Two slips of six come before the range, so the copy starts 12 columns of 6 numbers in.
    // PrimaColonna has to agree with this cut, since it tells which column the first byte belongs
    // to.
    in.colonne.assign(tutto.colonne.begin() + 12 * 6, tutto.colonne.end());
    in.TipoSchedina = 1;
    Casuale caso(-1);
    SegniSchedina segni;
    const Schedina sch = CompilaSchedina(in, 3, caso, segni);
    EXPECT_EQ(sch.colonne, 6);
    // The lowest number of a column below 45 is its own index, so panel k must show 12 + k.
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(*Numeri(segni, k).begin(), 12 + k);
}

TEST(CorsaSchedine, TheSubscriptionChargesItsContests) {
    struct Caso {
        int32_t codice;
        int64_t addebitate;
    };
    // " 1" ... " 6", " 9", " 12", " 15" on five columns.
    const Caso casi[] = {{1, 5},  {2, 10}, {3, 15}, {4, 20}, {5, 25},
                         {6, 30}, {7, 45}, {8, 60}, {9, 75}, {0, 5}};
    for (const Caso& c : casi) {
        IngressoSchedine in = Ingresso(5);
        in.CodiceAbbonamento = c.codice;
        Casuale caso(-1);
        SegniSchedina segni;
        const Schedina sch = CompilaSchedina(in, 1, caso, segni);
        EXPECT_EQ(sch.addebitate, c.addebitate) << c.codice;
        // The code still marks its box.
        EXPECT_EQ(segni(0, 0), c.codice);
    }
}

TEST(CorsaSchedine, TheLabelNamesTheSystemTheSlipAndTheCost) {
    EXPECT_EQ(TestoEtichetta("Estate", 12, "10,00"), "Estate =12= €10,00");
    IngressoSchedine in = Ingresso(60);
    in.PrezzoColonna = Currency::DaGrezzo(20000); // 2,00 a column
    Casuale caso(-1);
    SegniSchedina segni;
    // Slip 12 of 60 columns holds columns 56 to 60, and five at 2,00 cost 10,00.
    EXPECT_EQ(CompilaSchedina(in, 12, caso, segni).etichetta, "Estate =12= €10,00");
}

TEST(CorsaSchedine, PagesBreakBetweenSlipsAndNotAfterTheLast) {
    struct Caso {
        int64_t colonne, prima, ultima;
        int pagine;
    };
    // The page count follows the range, not the system: slips 2 to 3 of a three-slip system give
    // two pages. A break before the first slip or after the last would add an empty one.
    const Caso casi[] = {{10, 1, 2, 2}, {12, 1, 3, 3}, {12, 2, 3, 2}, {3, 1, 1, 1}};
    for (const Caso& c : casi) {
        BancoSchedina b;
        ControlloLavoro controllo;
        const auto e = DisegnaSchedine(Ingresso(c.colonne, 5, c.prima, c.ultima), b.p, controllo);
        b.p.EndDoc();
        EXPECT_EQ(b.p.Pages(), c.pagine) << c.colonne << " " << c.prima;
        EXPECT_EQ(e.registrate, c.pagine);
        EXPECT_FALSE(e.fermata);
        // Every page holds its slip's marks and label.
        for (int p = 0; p < c.pagine; ++p)
            EXPECT_FALSE(test::Figure(b.p, static_cast<size_t>(p)).empty());
    }
}

TEST(CorsaSchedine, AStopAfterSlipTenStillDrawsSlipEleven) {
    BancoSchedina b;
    ControlloLavoro controllo;
    // 200 columns make 40 slips. The stop is requested in the callback after slip 10 and takes
    // effect only once slip 11 is drawn, so the progress stands at 11 / 40.
    const auto e = DisegnaSchedine(Ingresso(200), b.p, controllo, [&](int64_t fatte) {
        if (fatte == 10) controllo.Ferma();
    });
    b.p.EndDoc();
    EXPECT_TRUE(e.fermata);
    EXPECT_EQ(e.registrate, 11);
    EXPECT_EQ(b.p.Pages(), 11);
    EXPECT_DOUBLE_EQ(controllo.Frazione(), 11.0 / 40.0);
}

TEST(CorsaSchedine, SuperStarNumbersRepeatFromRunToRun) {
    auto corsa = [] {
        IngressoSchedine in = Ingresso(50);
        in.SuperStar = true;
        in.GiocaSuperStar = 2;
        in.QuantiSuperStar = 2;
        for (int n : {3, 8, 21, 40})
            in.NumeriSuperStar[n] = 1;
        // One generator is carried through the ten slips so that the draws differ from slip to
        // slip, and each run starts it again from the same seed so that the whole sequence
        // repeats.
        Casuale caso(in.Seme);
        SegniSchedina segni;
        std::vector<std::set<int>> estratti;
        for (int s = 1; s <= 10; ++s) {
            CompilaSchedina(in, s, caso, segni);
            estratti.push_back(Numeri(segni, 6));
            // A set of size 2 means the two drawn numbers differ; the same number drawn twice
            // would leave one.
            EXPECT_EQ(estratti.back().size(), 2u);
            for (int n : estratti.back())
                EXPECT_TRUE(n == 3 || n == 8 || n == 21 || n == 40);
        }
        return estratti;
    };
    const auto a = corsa(), b = corsa();
    EXPECT_EQ(a, b);
    // Not the same pair on every slip.
    EXPECT_NE(std::set(a.begin(), a.end()).size(), 1u);
}

TEST(CorsaSchedine, TheSnapshotTakesTheRangeAndLeavesSuperStarOffTheUniversalSlip) {
    StatoProgramma s;
    s.Memoria.Alloca(100);
    for (int c = 1; c <= 30; ++c)
        for (int k = 1; k <= 6; ++k)
            s.Memoria(c, k) = static_cast<uint8_t>(c + k);
    s.ColonneInMemoria = 30;
    s.GiocaSuperStar = 2;
    s.QuantiSuperStar = 1;
    s.NumeriSuperStar[7] = 1;
    ImpostazioniCorsa w;
    w.PrimaSchedina = 2;
    w.UltimaSchedina = 3;
    // Slips 2 and 3 at five a slip cover columns 6 to 15, ten columns of six numbers. The first
    // number copied is column 6, place 1, which was filled with 6 + 1 = 7.
    IngressoSchedine in = FotografiaSchedine(s, w, 5);
    EXPECT_EQ(in.PrimaColonna, 6);
    EXPECT_EQ(in.colonne.size(), 10u * 6);
    EXPECT_EQ(in.colonne[0], 7);
    EXPECT_TRUE(in.SuperStar);
    EXPECT_EQ(in.GiocaSuperStar, 2);

    // Only the slip type changes, so SuperStar must be dropped although its number and count are
    // still set in the program state.
    s.TipoSchedina = 1;
    in = FotografiaSchedine(s, w, 5);
    EXPECT_FALSE(in.SuperStar);
    EXPECT_EQ(in.GiocaSuperStar, 1); // not charged either
}

TEST(CorsaSchedine, AMissingCalibrationRefusesToPrint) {
    StatoProgramma s;
    VerificaTaratura v;
    v.coordinateComplete = true;
    v.lettura.riga1 = 9;
    EXPECT_FALSE(AvvisoTaraturaMancante(s, v));
    v.lettura.riga1 = 8; // generic.txt short
    EXPECT_EQ(AvvisoTaraturaMancante(s, v)->first, "Taratura mancante:");
    v.lettura.riga1 = 9;
    v.coordinateComplete = false;
    EXPECT_EQ(AvvisoTaraturaMancante(s, v)->first, "File manomesso o inesistente:");

    s.TipoSchedina = 1;
    // The universal slip compares the calibration with the panel's shape: the same reading is
    // refused at first and accepted once the panel is 3 by 3. A reading of -1 gets the "missing or
    // incomplete" notice instead.
    v.lettura = {8, 20};
    EXPECT_EQ(AvvisoTaraturaMancante(s, v)->second[1], "non ha la forma del pannello:");
    s.RighePannello = s.ColonnePannello = 3;
    EXPECT_FALSE(AvvisoTaraturaMancante(s, v));
    v.lettura = {-1, -1};
    EXPECT_EQ(AvvisoTaraturaMancante(s, v)->second[1], "manca o e incompleta:");
}

TEST(CorsaSchedine, PrinterErrorsHaveTheirNotices) {
    EXPECT_TRUE(MessaggioErroreStampante(482, "").standard);
    EXPECT_EQ(MessaggioErroreStampante(484, "").titolo, " Errore dalla stampante:");
    const std::string testo = MessaggioErroreStampante(482, "").testo;
    EXPECT_EQ(std::count(testo.begin(), testo.end(), '\n'), 11); // twelve lines
    EXPECT_EQ(MessaggioErroreStampante(483, "").righe[2], "Stampante dos non supportata.");
    EXPECT_EQ(MessaggioErroreStampante(62, "").titolo, "File manomesso o inesistente:");
    const auto e = MessaggioErroreStampante(9, "aiuto@example.org");
    EXPECT_EQ(e.righe[0], "Errore imprevisto  N° =  9");
    // A number without a notice of its own falls to the general one, which shows the number and
    // the contact passed in.
    EXPECT_EQ(e.righe[1], "Mandare un E-Mail a aiuto@example.org");
}

} // namespace
