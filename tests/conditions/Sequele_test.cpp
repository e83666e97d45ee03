// The even/odd sequences: their measure, the rule that enters their cells from the left, their
// label, and the sequence editor's working copy, compaction and "OK".

#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/ProfiloSequele.h"
#include "conditions/Sequele.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

// Cells written as text: "D", "P", "*" (either) and "-" (blank), cells 1 to 6.
RigaSchema Celle(const std::string& testo) {
    RigaSchema c{0, 3, 3, 3, 3, 3, 3};
    for (size_t i = 0; i < testo.size() && i < 6; ++i)
        c[i + 1] = testo[i] == 'D' ? 0 : testo[i] == 'P' ? 1 : testo[i] == '*' ? 2 : 3;
    return c;
}

std::string Testo(const RigaSchema& c) {
    std::string t;
    for (size_t p = 1; p <= 6; ++p)
        t += "DP*-"[c[p] <= 3 ? c[p] : 3];
    return t;
}

int Conta(const std::string& sequela, std::array<uint8_t, 6> colonna) {
    return MisuraSequela(Celle(sequela), Colonna(colonna));
}

TEST(Sequele, WindowsOfTheColumnThatMatch) {
    struct Caso {
        const char* sequela;
        std::array<uint8_t, 6> colonna;
        int atteso;
    };
    const Caso casi[] = {
        {"PD", {2, 5, 8, 11, 20, 33}, 3},   // at positions 1, 3 and 5
        {"PP", {2, 4, 6, 8, 10, 12}, 5},    // overlapping windows all count
        {"P*P", {2, 4, 6, 8, 10, 12}, 4},
        {"------", {2, 4, 6, 8, 10, 12}, 0}, // no sequence
        {"*", {1, 2, 3, 4, 5, 6}, 6},
        {"***", {1, 2, 3, 4, 5, 6}, 4},
        {"P", {2, 3, 5, 8, 10, 11}, 3},     // the even numbers
        {"D", {2, 3, 5, 8, 10, 11}, 3},     // the odd ones
        {"DPDPDP", {1, 2, 3, 4, 5, 6}, 1},
        {"DPDPDP", {2, 3, 4, 5, 6, 7}, 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Conta(c.sequela, c.colonna), c.atteso) << c.sequela;
}

TEST(Sequele, CellsAreEnteredFromTheLeft) {
    struct Caso {
        const char* prima;
        int cella, modo;
        EsitoCasella esito;
        const char* dopo;
        int modoDopo;
    };
    const Caso casi[] = {
        // A click steps blank, "D", "P", "PD", blank.
        {"------", 1, CicloCasella, EsitoCasella::Cambiata, "D-----", CicloCasella},
        {"D-----", 1, CicloCasella, EsitoCasella::Cambiata, "P-----", CicloCasella},
        {"P-----", 1, CicloCasella, EsitoCasella::Cambiata, "*-----", CicloCasella},
        {"*-----", 1, CicloCasella, EsitoCasella::Cambiata, "------", CicloCasella},
        {"D-----", 2, CicloCasella, EsitoCasella::Cambiata, "DD----", CicloCasella},
        // A cell right of a blank one is refused, and nothing changes.
        {"D-----", 3, CicloCasella, EsitoCasella::Rifiutata, "D-----", CicloCasella},
        {"------", 2, CasellaP, EsitoCasella::Rifiutata, "------", CasellaP},
        // Blanking is never refused; a cell with a defined right neighbour becomes "D".
        {"DPP---", 2, CasellaVuota, EsitoCasella::Cambiata, "DDP---", CasellaD},
        {"DPP---", 3, CasellaVuota, EsitoCasella::Cambiata, "DP----", CasellaVuota},
        {"------", 4, CasellaVuota, EsitoCasella::Cambiata, "------", CasellaVuota},
        // The codes set the cell whatever it held.
        {"*P----", 1, CasellaPD, EsitoCasella::Cambiata, "*P----", CasellaPD},
        {"*P----", 1, CasellaP, EsitoCasella::Cambiata, "PP----", CasellaP},
        {"*P----", 1, CicloCasella, EsitoCasella::Cambiata, "DP----", CasellaD},
        {"PPPPP-", 6, CasellaD, EsitoCasella::Cambiata, "PPPPPD", CasellaD},
        // The marker column.
        {"D-----", 0, CicloCasella, EsitoCasella::Nessuno, "D-----", CicloCasella},
    };
    for (const Caso& c : casi) {
        RigaSchema celle = Celle(c.prima);
        int modo = c.modo;
        EXPECT_EQ(ModificaCasellaSequela(celle, c.cella, modo), c.esito)
            << c.prima << " cell " << c.cella;
        EXPECT_EQ(Testo(celle), c.dopo) << c.prima << " cell " << c.cella;
        EXPECT_EQ(modo, c.modoDopo) << c.prima << " cell " << c.cella;
    }
}

TEST(Sequele, TheLabelAndTheLength) {
    EXPECT_EQ(TestoSequela(Celle("PPPPPP")), "PPPPPP");
    EXPECT_EQ(TestoSequela(Celle("D*P")), "D * P -  -  - ");
    EXPECT_EQ(TestoSequela(Celle("")), " -  -  -  -  -  - ");
    EXPECT_EQ(CelleDefinite(Celle("D*P")), 3);
    EXPECT_EQ(CelleDefinite(Celle("")), 0);
}

TEST(Sequele, TheRefusalShowsItsMessage) {
    StatoProgramma s;
    MessaggiSilenziosi m(1);
    AvvisoSequeleProgressive(s, m);
    EXPECT_EQ(m.ultimoModo, 113);
    EXPECT_EQ(m.ultimoTitolo, "Informazione");
    EXPECT_EQ(m.ultimeRighe[1], "Le Sequele vanno inserite");
    EXPECT_EQ(m.ultimeRighe[3], "prima casella a sinistra:");

    // In the editor: the refusal is told, the cell stays blank and nothing waits.
    EditoreConteggi e(s, ProfiloSequele());
    e.ClicPosizione(0, 3, false);
    EXPECT_TRUE(e.PosizioneRifiutata());
    EXPECT_FALSE(e.Cambiata());
    e.ClicPosizione(0, 1, false);
    EXPECT_FALSE(e.PosizioneRifiutata());
    EXPECT_EQ(e.TestoSchema(0), "D -  -  -  -  - ");
    // Keys: "P", "T" (either), "F" repeats the last one; a blanked cell left of a defined one
    // becomes "D", which "F" then repeats.
    EXPECT_EQ(e.TastoPosizione('p', 0, 1), 2);
    EXPECT_EQ(e.TastoPosizione('t', 0, 2), 3);
    EXPECT_EQ(e.TastoPosizione('f', 0, 3), 4);
    EXPECT_EQ(e.TestoSchema(0), "P *  *  -  -  - ");
    EXPECT_EQ(e.TastoPosizione('c', 0, 2), 3);
    EXPECT_EQ(e.TastoPosizione('F', 0, 3), 4);
    EXPECT_EQ(e.TestoSchema(0), "PDD -  -  - ");
    EXPECT_EQ(e.TastoPosizione('D', 0, 5), 6);
    EXPECT_TRUE(e.PosizioneRifiutata());
    EXPECT_EQ(e.TastoPosizione('x', 0, 6), 6);
    EXPECT_FALSE(e.PosizioneRifiutata());
}

// Sequences 1 and 3 in use, 2 empty, a link on sequence 3: after "OK" the former sequence 3
// is sequence 2 with its cells, counts, levels, activation and link; sequence 3 is empty, off,
// with no count marked.
TEST(Sequele, OkMovesTheSequencesInUseUpWithTheirLinks) {
    StatoProgramma s;
    TabelleCondizioni& t = s.Condizioni;
    t.ImpostaSchemiIniziali();
    t.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
    t.ValoriConteggio[23][2] = 1;
    t.AttivazioneCondiz[23] = 1;
    t.SchemiSequele[3] = {3, 0, 2, 1, 3, 3, 3};
    t.ValoriConteggio[25][1] = 2;
    t.LivelliConteggio[25][1] = 7;
    t.ValoriConteggio[25][4] = 1;
    t.AttivazioneCondiz[25] = 1;
    t.LinkCondiz[25] = 1;
    t.PosizioneLink[2][25] = 3;
    t.PuntiCondiz[25] = 1;
    t.PosizionePunti[1][25] = 2;
    // A pattern without counts behind them, and counts without a pattern on 6.
    t.SchemiSequele[5] = {1, 1, 3, 3, 3, 3, 3};
    t.ValoriConteggio[28][3] = 1;
    t.AttivazioneCondiz[28] = 1;

    EditoreConteggi e(s, ProfiloSequele());
    MessaggiSilenziosi no(2);
    const auto esito = e.Conferma(no);
    ASSERT_TRUE(esito.chiudi);
    EXPECT_TRUE(esito.cambiata);
    EXPECT_EQ(no.mostrati, 0);
    const RigaSchema seconda{3, 0, 2, 1, 3, 3, 3}, terza{1, 1, 3, 3, 3, 3, 3};
    EXPECT_EQ(t.SchemiSequele[2], seconda);
    EXPECT_EQ(t.ValoriConteggio[24][1], 2);
    EXPECT_EQ(t.LivelliConteggio[24][1], 7);
    EXPECT_EQ(t.ValoriConteggio[24][4], 1);
    EXPECT_EQ(t.AttivazioneCondiz[24], 1);
    EXPECT_EQ(t.LinkCondiz[24], 1);
    EXPECT_EQ(t.PosizioneLink[2][24], 3);
    EXPECT_EQ(t.PuntiCondiz[24], 1);
    EXPECT_EQ(t.PosizionePunti[1][24], 2);
    // The pattern only follows the sequences in use; the empty ones come last.
    EXPECT_EQ(t.SchemiSequele[3], terza);
    EXPECT_EQ(t.ValoriConteggio[25], (std::array<uint8_t, 7>{}));
    EXPECT_EQ(t.AttivazioneCondiz[25], 0);
    EXPECT_EQ(t.LinkCondiz[25], 0);
    EXPECT_EQ(t.PosizioneLink[2][25], 0);
    EXPECT_EQ(t.PuntiCondiz[25], 0);
    // The counts without a pattern are gone, and the sequence is off.
    EXPECT_EQ(t.ValoriConteggio[28], (std::array<uint8_t, 7>{}));
    EXPECT_EQ(t.AttivazioneCondiz[28], 0);
    for (size_t k = 4; k <= 11; ++k)
        EXPECT_EQ(t.SchemiSequele[k][0], 0) << k;
    EXPECT_EQ(t.SchemiSequele[1][0], 2);
}

// "OK" on sequences left as they were reports nothing; a change and its undoing neither.
TEST(Sequele, OkReportsAChangeOnlyWhenThereIsOne) {
    StatoProgramma s;
    s.Condizioni.ImpostaSchemiIniziali();
    s.Condizioni.SchemiSequele[1] = {2, 1, 0, 3, 3, 3, 3};
    s.Condizioni.ValoriConteggio[23][2] = 1;
    s.Condizioni.AttivazioneCondiz[23] = 1;
    const TabelleCondizioni prima = s.Condizioni;
    MessaggiSilenziosi no(2);
    {
        EditoreConteggi e(s, ProfiloSequele());
        EXPECT_TRUE(e.Attivazione(5)); // a sequence with neither cells nor counts shows "Attiva"
        EXPECT_FALSE(e.Conferma(no).cambiata);
        EXPECT_EQ(s.Condizioni.SchemiSequele, prima.SchemiSequele);
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz, prima.AttivazioneCondiz);
    }
    {
        EditoreConteggi e(s, ProfiloSequele());
        e.Clic(0, 5, 1);
        e.Clic(0, 5, 1);
        e.ClicPosizione(0, 3, false);
        e.ClicPosizione(0, 3, false);
        e.ClicPosizione(0, 3, false);
        e.ClicPosizione(0, 3, false); // "D", "P", "PD", blank again
        EXPECT_EQ(s.Condizioni.ValoriConteggio[23][5], 0); // a working copy
        EXPECT_FALSE(e.Conferma(no).cambiata);
    }
    EditoreConteggi e(s, ProfiloSequele());
    e.ClicPosizione(0, 3, false);
    EXPECT_TRUE(e.Conferma(no).cambiata);
    EXPECT_EQ(s.Condizioni.SchemiSequele[1][0], 3);
    EXPECT_EQ(s.Condizioni.SchemiSequele[1][3], 0);
}

// Before a live development the working copy is compacted and written, with each length; a
// sequence in force without cells is switched off for the run and keeps "Attiva"; "Annulla"
// puts all four tables back.
TEST(Sequele, TheWorkingCopyAroundALiveDevelopment) {
    StatoProgramma s;
    s.Condizioni.ImpostaSchemiIniziali();
    s.Condizioni.SchemiSequele[2] = {1, 1, 3, 3, 3, 3, 3};
    s.Condizioni.ValoriConteggio[24][3] = 1;
    s.Condizioni.AttivazioneCondiz[24] = 1;
    const TabelleCondizioni prima = s.Condizioni;
    EditoreConteggi e(s, ProfiloSequele());
    e.ClicPosizione(2, 1, false);
    e.ClicPosizione(2, 2, false);
    e.Clic(2, 0, 1);
    e.Tasto(' ', 3, 1); // counts on a sequence without cells
    e.PrimaDelCalcolo();
    const TabelleCondizioni& t = s.Condizioni;
    EXPECT_EQ(t.SchemiSequele[1], (RigaSchema{1, 1, 3, 3, 3, 3, 3}));
    EXPECT_EQ(t.SchemiSequele[2], (RigaSchema{2, 0, 0, 3, 3, 3, 3}));
    EXPECT_EQ(t.ValoriConteggio[23][3], 1);
    EXPECT_EQ(t.ValoriConteggio[24][0], 1);
    EXPECT_EQ(t.ValoriConteggio[26], (std::array<uint8_t, 7>{})); // dropped
    EXPECT_EQ(t.AttivazioneCondiz[26], 0);
    EXPECT_TRUE(e.Attivazione(3));
    EXPECT_TRUE(e.Annulla());
    EXPECT_EQ(t.SchemiSequele, prima.SchemiSequele);
    EXPECT_EQ(t.ValoriConteggio, prima.ValoriConteggio);
    EXPECT_EQ(t.LivelliConteggio, prima.LivelliConteggio);
    EXPECT_EQ(t.AttivazioneCondiz, prima.AttivazioneCondiz);
}

// The keys walk from the last count onto the activation cell and toggle it there; "S" on a
// recovery makes it allowed and leaves its level until "OK" clears it.
TEST(Sequele, KeysOnTheCountsAndOnTheActivation) {
    StatoProgramma s;
    s.Condizioni.ImpostaSchemiIniziali();
    s.Condizioni.SchemiSequele[1] = {1, 1, 3, 3, 3, 3, 3};
    s.Condizioni.ValoriConteggio[23][6] = 2;
    s.Condizioni.LivelliConteggio[23][6] = 4;
    s.Condizioni.AttivazioneCondiz[23] = 1;
    EditoreConteggi e(s, ProfiloSequele());
    EXPECT_EQ(e.Tasto('S', 0, 6), 7);
    EXPECT_EQ(e.Valore(0, 6), 1);
    EXPECT_EQ(e.Livello(0, 6), 4);
    EXPECT_EQ(e.Tasto('c', 0, 7), 7);
    EXPECT_FALSE(e.Attivazione(0));
    EXPECT_EQ(e.Tasto('S', 0, 7), 7); // every marking key toggles it
    EXPECT_TRUE(e.Attivazione(0));
    MessaggiSilenziosi no(2);
    ASSERT_TRUE(e.Conferma(no).chiudi);
    EXPECT_EQ(s.Condizioni.LivelliConteggio[23][6], 0);
    EXPECT_EQ(s.Condizioni.ValoriConteggio[23][6], 1);
}

} // namespace
} // namespace numelio
