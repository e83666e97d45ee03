#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/EditoreConteggi.h"
#include "conditions/ProfiloCifre.h"
#include "conditions/ProfiloCondizioniUno.h"
#include "conditions/ProfiloCoppie.h"
#include "conditions/ProfiloDecUniDiff.h"
#include "conditions/ProfiloGemelli.h"
#include "conditions/ProfiloGruppi.h"
#include "conditions/ProfiloResti.h"
#include "conditions/ProfiloSchemi.h"

#include <gtest/gtest.h>
#include <vector>

namespace numelio {
namespace {

// The answers given to the questions, in order; then "No".
class Risposte : public Messaggi {
public:
    explicit Risposte(std::vector<int> r) : risposte_(std::move(r)) {}
    int Avviso(int, const std::string& titolo, const RigheAvviso&) override {
        titoli.push_back(titolo);
        return prossima_ < risposte_.size() ? risposte_[prossima_++] : 2;
    }
    std::vector<std::string> titoli;

private:
    std::vector<int> risposte_;
    size_t prossima_ = 0;
};

auto& Conteggio(StatoProgramma& s, int codice) {
    return s.Condizioni.ValoriConteggio[static_cast<size_t>(codice)];
}
auto& Livelli(StatoProgramma& s, int codice) {
    return s.Condizioni.LivelliConteggio[static_cast<size_t>(codice)];
}
uint8_t& Attiva(StatoProgramma& s, int slot) {
    return s.Condizioni.AttivazioneCondiz[static_cast<size_t>(slot)];
}

TEST(EditoreConteggi, AnEmptyRowOpensOnAndCancelPutsItBack) {
    StatoProgramma s;
    s.TipoCondizione = 1;
    Conteggio(s, 1)[3] = 1;
    Attiva(s, 1) = 1;
    EditoreConteggi e(s, ProfiloCoppie());
    EXPECT_EQ(e.Gruppo().caption, "Numeri Pari:");
    EXPECT_TRUE(e.Attivazione(1));
    EXPECT_EQ(Attiva(s, 2), 1); // in place
    e.Clic(0, 4, 1);
    EXPECT_EQ(Conteggio(s, 1)[4], 1);
    EXPECT_FALSE(e.Annulla()); // no live development ran
    EXPECT_EQ(Attiva(s, 2), 0);
    EXPECT_EQ(Attiva(s, 1), 1);
    EXPECT_EQ(Conteggio(s, 1)[4], 0);
    EXPECT_EQ(Conteggio(s, 1)[3], 1);
}

// What "OK" reports, after what the window was opened on and what was done in it.
TEST(EditoreConteggi, OkReportsOnlyWhatDiffersFromTheSnapshot) {
    struct Caso {
        const char* nome;
        std::function<void(StatoProgramma&)> prima;
        std::function<void(EditoreConteggi&)> fatto;
        bool cambiata;
    };
    const Caso casi[] = {
        {"nothing", [](StatoProgramma&) {}, [](EditoreConteggi&) {}, false},
        {"a cell", [](StatoProgramma&) {}, [](EditoreConteggi& e) { e.Clic(0, 2, 1); }, true},
        {"only the level of a recovery",
         [](StatoProgramma& s) {
             Conteggio(s, 1)[2] = 2;
             Livelli(s, 1)[2] = 4;
             Attiva(s, 1) = 1;
         },
         [](EditoreConteggi& e) { e.ScegliLivello(0, 2, 5); }, true},
        {"the activation of an empty row", [](StatoProgramma&) {},
         [](EditoreConteggi& e) { e.ImpostaAttivazione(1, false); }, false},
        {"the activation of a row with values",
         [](StatoProgramma& s) {
             Conteggio(s, 2)[1] = 1;
             Attiva(s, 2) = 1;
         },
         [](EditoreConteggi& e) { e.ImpostaAttivazione(1, false); }, true},
        {"a cell changed and changed back", [](StatoProgramma&) {},
         [](EditoreConteggi& e) {
             e.Clic(0, 2, 1);
             e.Clic(0, 2, 1);
         },
         false},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        s.TipoCondizione = 1;
        c.prima(s);
        EditoreConteggi e(s, ProfiloCoppie());
        c.fatto(e);
        Risposte nessuna({});
        const auto esito = e.Conferma(nessuna);
        EXPECT_TRUE(esito.chiudi) << c.nome;
        EXPECT_EQ(esito.cambiata, c.cambiata) << c.nome;
        EXPECT_TRUE(nessuna.titoli.empty()) << c.nome;
    }
}

TEST(EditoreConteggi, OkSwitchesEmptyRowsOffAndClearsStaleLevels) {
    StatoProgramma s;
    s.TipoCondizione = 15;
    Conteggio(s, 15)[1] = 1;
    Livelli(s, 15)[1] = 7; // a level on a cell that is no recovery
    Conteggio(s, 16)[2] = 2;
    Livelli(s, 16)[2] = 3;
    Attiva(s, 15) = 1;
    EditoreConteggi e(s, ProfiloGruppi());
    // The empty rows open switched on; a row with values as it was.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(e.Attivazione(r), r != 1) << r;
    Risposte nessuna({});
    EXPECT_TRUE(e.Conferma(nessuna).chiudi);
    EXPECT_EQ(Attiva(s, 15), 1);
    EXPECT_EQ(Attiva(s, 16), 0);
    EXPECT_EQ(Attiva(s, 17), 0);
    EXPECT_EQ(Attiva(s, 18), 0);
    EXPECT_EQ(Livelli(s, 15)[1], 0);
    EXPECT_EQ(Livelli(s, 16)[2], 3);
}

TEST(EditoreConteggi, ARecoveryWithoutALevelAsksOnOk) {
    struct Caso {
        const char* nome;
        const ProfiloConteggi& (*profilo)();
        int tipo;
        std::vector<std::pair<int, int>> recuperi; // (code, count) without a level
        std::vector<int> risposte;
        size_t domande;
        bool chiude;
        int riga, valore;
    };
    const Caso casi[] = {
        // Row by row: "No" goes on with the next row, any other answer with the next value.
        {"no, no", ProfiloGruppi, 15, {{15, 1}, {15, 4}, {17, 0}}, {2, 2}, 2, true, 0, 0},
        {"closed box",
         ProfiloGruppi,
         15,
         {{15, 1}, {15, 4}, {17, 0}},
         {102, 102, 102},
         3,
         true,
         0,
         0},
        {"yes on the second row", ProfiloGruppi, 15, {{15, 1}, {17, 0}}, {2, 1}, 2, false, 2, 0},
        // Value by value over both rows: "No" ends the questions.
        {"pairs, yes", ProfiloCoppie, 1, {{2, 3}}, {1}, 1, false, 1, 3},
        {"pairs, no", ProfiloCoppie, 1, {{1, 5}, {2, 3}}, {2}, 1, true, 0, 0},
        {"pairs, first by value", ProfiloCoppie, 1, {{1, 5}, {2, 3}}, {1}, 1, false, 1, 3},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        s.TipoCondizione = c.tipo;
        for (auto [codice, v] : c.recuperi)
            Conteggio(s, codice)[static_cast<size_t>(v)] = 2;
        EditoreConteggi e(s, c.profilo());
        Risposte r(c.risposte);
        const auto esito = e.Conferma(r);
        EXPECT_EQ(r.titoli.size(), c.domande) << c.nome;
        if (!r.titoli.empty()) {
            EXPECT_EQ(r.titoli[0], "Recupero Senza Livello:");
        }
        EXPECT_EQ(esito.chiudi, c.chiude) << c.nome;
        if (!c.chiude) {
            EXPECT_EQ(esito.riga, c.riga) << c.nome;
            EXPECT_EQ(esito.valore, c.valore) << c.nome;
            EXPECT_EQ(e.Corrente(), c.riga) << c.nome;
        } else {
            // Committed with level 0.
            EXPECT_EQ(Conteggio(s, c.recuperi[0].first)[static_cast<size_t>(c.recuperi[0].second)],
                      2)
                << c.nome;
        }
    }
}

// The cell rules: a click toggles allowed and not allowed, a recovery clicked becomes allowed
// and loses its level; the keys mark and walk right over the usable cells.
TEST(EditoreConteggi, ClicksAndKeysOnTheCountCells) {
    StatoProgramma s;
    s.TipoCondizione = 1;
    Conteggio(s, 1)[1] = 1;
    Conteggio(s, 1)[2] = 2;
    Livelli(s, 1)[2] = 9;
    EditoreConteggi e(s, ProfiloCoppie());
    e.Clic(0, 1, 1);
    e.Clic(0, 2, 2); // any button toggles
    e.Clic(0, 3, 1);
    EXPECT_EQ(Conteggio(s, 1)[1], 0);
    EXPECT_EQ(Conteggio(s, 1)[2], 1);
    EXPECT_EQ(Livelli(s, 1)[2], 0);
    EXPECT_EQ(Conteggio(s, 1)[3], 1);

    struct Tasto {
        char tasto;
        int v, attesoStato, attesoCursore;
    };
    const Tasto tasti[] = {{'S', 0, 1, 1}, {'s', 0, 1, 1}, {' ', 0, 1, 1},  {'+', 0, 1, 1},
                           {'C', 0, 0, 1}, {'-', 0, 0, 1}, {'\b', 0, 0, 1}, {'R', 0, 1, 1},
                           {'R', 0, 0, 1}, {'S', 6, 1, 6}, {'x', 5, 0, 6}};
    for (const Tasto& t : tasti) {
        EXPECT_EQ(e.Tasto(t.tasto, 1, t.v), t.attesoCursore) << t.tasto;
        EXPECT_EQ(Conteggio(s, 2)[static_cast<size_t>(t.v)], t.attesoStato) << t.tasto;
    }
}

TEST(EditoreConteggi, DraggingPaintsAndTheClickThatEndsItDoesNotToggle) {
    StatoProgramma s;
    s.TipoCondizione = 3;
    Conteggio(s, 3)[0] = 2;
    Livelli(s, 3)[0] = 5;
    EditoreConteggi e(s, ProfiloCoppie());
    for (int v = 0; v <= 3; ++v)
        EXPECT_FALSE(e.Trascina(0, v, true, false));
    e.Clic(0, 3, 1);
    for (int v = 0; v <= 3; ++v)
        EXPECT_EQ(Conteggio(s, 3)[static_cast<size_t>(v)], 1) << v;
    EXPECT_EQ(Livelli(s, 3)[0], 0);
    EXPECT_TRUE(e.Trascina(0, 4, false, false)); // a change waits for the development
    // The right button clears; a drag that changed nothing ends with the click's toggle.
    e.Trascina(0, 1, false, true);
    e.Clic(0, 1, 2);
    EXPECT_EQ(Conteggio(s, 3)[1], 0);
    e.Trascina(0, 5, false, true);
    e.Clic(0, 5, 2);
    EXPECT_EQ(Conteggio(s, 3)[5], 1);
}

// A level makes a recovery, "----" a value not allowed; every change of the cell or the level
// waits for the live development, even when the level was already 0.
TEST(EditoreConteggi, LevelChoices) {
    StatoProgramma s;
    s.OpzioneImmediato = 1;
    s.TipoCondizione = 131;
    s.Condizioni.ValoriPresenzaCifra[4][2] = 1;
    EditoreConteggi e(s, ProfiloPresenzaCifra());
    ASSERT_TRUE(e.SviluppoImmediato());
    EXPECT_FALSE(e.Applica());
    e.ScegliLivello(4, 2, 0);
    EXPECT_EQ(s.Condizioni.ValoriPresenzaCifra[4][2], 0);
    EXPECT_TRUE(e.Applica());
    e.ScegliLivello(4, 2, 0); // nothing left to change
    EXPECT_FALSE(e.Applica());
    e.ScegliLivello(4, 3, 12);
    EXPECT_EQ(s.Condizioni.ValoriPresenzaCifra[4][3], 2);
    EXPECT_EQ(s.Condizioni.LivelliPresenzaCifra[4][3], 12);
    EXPECT_EQ(e.Corrente(), 4);
    EXPECT_TRUE(e.Applica());
    e.Clic(4, 3, 1);
    EXPECT_EQ(s.Condizioni.ValoriPresenzaCifra[4][3], 1);
    EXPECT_EQ(s.Condizioni.LivelliPresenzaCifra[4][3], 0);
}

TEST(EditoreConteggi, RemaindersFollowTheMouseButtonAndHaveALevelPerDivisor) {
    StatoProgramma s;
    s.Condizioni.ValoriResti[1][0] = 2;
    s.Condizioni.ValoriResti[1][1] = 1;
    s.Condizioni.AttivazioneCondiz[101] = 1;
    EditoreConteggi e(s, ProfiloResti());
    ASSERT_EQ(e.Righe(), 8);
    EXPECT_EQ(e.Riga(1).nome, "Diviso 3");
    e.Clic(1, 0, 1); // left on a recovery: allowed
    e.Clic(1, 1, 2); // right on an allowed cell: recovery
    e.Clic(1, 2, 4); // middle as right
    EXPECT_EQ(s.Condizioni.ValoriResti[1][0], 1);
    EXPECT_EQ(s.Condizioni.ValoriResti[1][1], 2);
    EXPECT_EQ(s.Condizioni.ValoriResti[1][2], 2);
    e.Clic(1, 2, 2);
    EXPECT_EQ(s.Condizioni.ValoriResti[1][2], 0);
    // The keys: R a recovery, the cursor stops before the remainders the divisor cannot leave.
    EXPECT_EQ(e.Tasto('R', 0, 0), 1);
    EXPECT_EQ(e.Tasto('S', 0, 1), 1);
    EXPECT_EQ(s.Condizioni.ValoriResti[0][0], 2);
    EXPECT_EQ(s.Condizioni.ValoriResti[0][1], 1);
    // Dead cells take nothing.
    e.Clic(0, 2, 1);
    e.Tasto('S', 0, 5);
    e.Trascina(0, 9, true, false);
    for (int r = 2; r <= 10; ++r)
        EXPECT_EQ(s.Condizioni.ValoriResti[0][static_cast<size_t>(r)], 0) << r;
    // A level changes no cell and keeps the cursor on its divisor's row.
    e.ImpostaCorrente(0);
    e.ScegliLivello(6, 0, 7);
    EXPECT_EQ(s.Condizioni.LivelloCondiz[106], 7);
    EXPECT_EQ(e.Corrente(), 6);
    for (int r = 0; r <= 10; ++r)
        EXPECT_EQ(s.Condizioni.ValoriResti[6][static_cast<size_t>(r)], 0);
    e.ScegliLivello(1, 0, 3);
    Risposte nessuna({});
    EXPECT_TRUE(e.Conferma(nessuna).chiudi);
    EXPECT_EQ(s.Condizioni.LivelloCondiz[106], 0); // no recovery uses it
    EXPECT_EQ(s.Condizioni.LivelloCondiz[101], 3);
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[106], 0);
    EXPECT_EQ(s.Condizioni.AttivazioneCondiz[101], 1);
}

TEST(EditoreConteggi, APairOpensByItsFirstCode) {
    for (int codice : {1, 3, 13, 19, 21, 34, 36, 63}) {
        for (int T : {codice, codice + 1}) {
            const GruppoConteggi g = GruppoCoppie(T);
            ASSERT_EQ(g.righe.size(), 2u);
            EXPECT_EQ(g.righe[0].slot, codice) << T;
            EXPECT_EQ(g.righe[1].slot, codice + 1) << T;
        }
    }
    const GruppoConteggi g = GruppoCoppie(64);
    EXPECT_EQ(g.righe[0].nome, "Consecutivita Tot");
    EXPECT_EQ(g.righe[1].nome, "Consecutivita Max");
    EXPECT_EQ(GruppoCoppie(50).righe[0].slot, 1);
}

TEST(EditoreConteggi, GroupsAndTheirDeadCells) {
    StatoProgramma s;
    s.TipoCondizione = 40;
    EditoreConteggi e(s, ProfiloGruppi());
    EXPECT_EQ(e.Gruppo().caption, "Sequenze:");
    EXPECT_EQ(e.Corrente(), 2);
    EXPECT_EQ(e.Riga(2).nome, "Sequenze tre");
    EXPECT_FALSE(e.Gruppo().rigaTrattini);
    e.Clic(2, 3, 1);
    e.Tasto('S', 2, 4);
    e.Trascina(2, 6, true, false);
    EXPECT_EQ(e.Tasto(' ', 2, 2), 2); // the cursor stops on the last usable cell
    for (int v = 3; v <= 6; ++v)
        EXPECT_EQ(Conteggio(s, 40)[static_cast<size_t>(v)], 0) << v;
    EXPECT_EQ(Conteggio(s, 40)[2], 1);
    EXPECT_TRUE(e.Viva(0, 6));
    e.ImpostaCorrente(3);
    EXPECT_EQ(e.Corrente(), 3);
    e.Azzera(2);
    EXPECT_EQ(Conteggio(s, 40)[2], 0);
    EXPECT_TRUE(e.Attivazione(2));

    for (int T : {9, 10, 11, 48, 49, 50}) {
        const GruppoConteggi g = GruppoSequenze(T);
        EXPECT_EQ(g.righe.size(), 3u);
        EXPECT_TRUE(g.rigaTrattini);
    }
    EXPECT_EQ(GruppoSequenze(48).caption, "Consecutivi sul Pronostico");
    EXPECT_EQ(GruppoSequenze(17).corrente, 2);
}

// Patterns in slots 2 and 5 with counts, slot 3 with positions but no counts: after "OK" the
// two patterns are in slots 1 and 2, with their counts, levels, links and point boards, and the
// positions-only pattern in slot 3, switched off.
TEST(EditoreConteggi, OkCompactsThePatternsAndTheirLinks) {
    StatoProgramma s;
    auto& t = s.Condizioni;
    const RigaSchema schema2{0, 1, 0, 2, 2, 2, 2}, schema3{0, 0, 0, 0, 2, 2, 2},
        schema5{0, 2, 2, 2, 2, 1, 1};
    for (size_t p = 1; p <= 6; ++p) {
        t.SchemiPariDispari[2][p] = schema2[p];
        t.SchemiPariDispari[3][p] = schema3[p];
        t.SchemiPariDispari[5][p] = schema5[p];
    }
    t.ValoriConteggio[52][1] = 1;
    t.ValoriConteggio[52][2] = 2;
    t.LivelliConteggio[52][2] = 6;
    t.ValoriConteggio[55][0] = 1;
    t.AttivazioneCondiz[52] = t.AttivazioneCondiz[55] = 1;
    t.PosizioneLink[1][52] = 1;
    t.LinkCondiz[52] = 1;
    t.PosizionePunti[2][55] = 1;
    t.PuntiCondiz[55] = 1;
    t.PosizioneLink[3][53] = 2;
    const TabelleCondizioni prima = t;
    EditoreConteggi e(s, ProfiloSchemi());
    e.Clic(1, 3, 1); // a change in the working copy only
    EXPECT_EQ(t.ValoriConteggio[52][3], 0);
    EXPECT_EQ(e.TestoSchema(1), "PD -  -  -  - ");
    Risposte nessuna({});
    const auto esito = e.Conferma(nessuna);
    ASSERT_TRUE(esito.chiudi);
    EXPECT_TRUE(esito.cambiata);
    for (size_t p = 1; p <= 6; ++p) {
        EXPECT_EQ(t.SchemiPariDispari[1][p], schema2[p]);
        EXPECT_EQ(t.SchemiPariDispari[2][p], schema5[p]);
        EXPECT_EQ(t.SchemiPariDispari[3][p], schema3[p]);
        for (size_t k = 4; k <= 11; ++k)
            EXPECT_EQ(t.SchemiPariDispari[k][p], 2);
    }
    EXPECT_EQ(t.ValoriConteggio[51][1], 1);
    EXPECT_EQ(t.ValoriConteggio[51][2], 2);
    EXPECT_EQ(t.ValoriConteggio[51][3], 1);
    EXPECT_EQ(t.LivelliConteggio[51][2], 6);
    EXPECT_EQ(t.ValoriConteggio[52][0], 1);
    EXPECT_EQ(t.ValoriConteggio[52][1], 0);
    EXPECT_EQ(t.ValoriConteggio[55][0], 0);
    EXPECT_EQ(t.AttivazioneCondiz[51], 1);
    EXPECT_EQ(t.AttivazioneCondiz[52], 1);
    EXPECT_EQ(t.AttivazioneCondiz[53], 0);
    EXPECT_EQ(t.AttivazioneCondiz[55], 0);
    EXPECT_EQ(t.PosizioneLink[1][51], 1);
    EXPECT_EQ(t.PosizioneLink[1][52], 0);
    EXPECT_EQ(t.LinkCondiz[51], 1);
    EXPECT_EQ(t.PosizionePunti[2][52], 1);
    EXPECT_EQ(t.PosizionePunti[2][55], 0);
    EXPECT_EQ(t.PuntiCondiz[52], 1);
    EXPECT_EQ(t.PuntiCondiz[55], 0);
    EXPECT_EQ(t.PosizioneLink[3][53], 2);

    // "Annulla" instead puts every pattern back where it was.
    StatoProgramma s2;
    s2.Condizioni = prima;
    EditoreConteggi f(s2, ProfiloSchemi());
    f.Azzera(1);
    f.PrimaDelCalcolo(); // compacts and writes the working copy
    EXPECT_EQ(s2.Condizioni.ValoriConteggio[51][0], 1);
    EXPECT_TRUE(f.Annulla());
    EXPECT_EQ(s2.Condizioni.SchemiPariDispari, prima.SchemiPariDispari);
    EXPECT_EQ(s2.Condizioni.ValoriConteggio, prima.ValoriConteggio);
    EXPECT_EQ(s2.Condizioni.PosizioneLink, prima.PosizioneLink);
    EXPECT_EQ(s2.Condizioni.AttivazioneCondiz, prima.AttivazioneCondiz);
}

TEST(EditoreConteggi, CompactionBeforeARunKeepsTheFlagsLeftBehind) {
    std::vector<RigaDiLavoro> schemi(4);
    for (RigaDiLavoro& r : schemi) {
        r.valori.assign(7, 0);
        r.livelli.assign(7, 0);
        r.posizioni = {0, 2, 2, 2, 2, 2, 2};
    }
    schemi[2].valori[3] = 1;
    schemi[2].posizioni[1] = 1;
    schemi[2].attivazione = 1;
    schemi[3].valori[1] = 1; // counts but no position: they go
    schemi[3].attivazione = 1;
    CompattaSchemi(schemi, false);
    EXPECT_EQ(schemi[0].valori[3], 1);
    EXPECT_EQ(schemi[0].posizioni[1], 1);
    EXPECT_EQ(schemi[0].attivazione, 1);
    EXPECT_EQ(schemi[2].valori[3], 0);
    EXPECT_EQ(schemi[2].attivazione, 1);
    EXPECT_EQ(schemi[3].valori[1], 0);
}

TEST(EditoreConteggi, PatternsReportAChangeOnlyWhenThereIsOne) {
    StatoProgramma s;
    s.Condizioni.SchemiPariDispari[1][1] = 1;
    s.Condizioni.ValoriConteggio[51][1] = 1;
    s.Condizioni.AttivazioneCondiz[51] = 1;
    Risposte nessuna({});
    {
        EditoreConteggi e(s, ProfiloSchemi());
        EXPECT_TRUE(e.Attivazione(4)); // an empty pattern shows "Attiva"
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz[55], 0);
        const auto esito = e.Conferma(nessuna);
        EXPECT_TRUE(esito.chiudi);
        EXPECT_FALSE(esito.cambiata);
        EXPECT_EQ(s.Condizioni.AttivazioneCondiz[55], 0);
    }
    EditoreConteggi e(s, ProfiloSchemi());
    // "-", "D", "P" in turn; the right button clears; P, D, C and F (the last key again).
    e.ClicPosizione(0, 2, false);
    EXPECT_EQ(e.Posizione(0, 2), 0);
    e.ClicPosizione(0, 2, false);
    EXPECT_EQ(e.Posizione(0, 2), 1);
    e.ClicPosizione(0, 2, false);
    EXPECT_EQ(e.Posizione(0, 2), 2);
    e.ClicPosizione(0, 1, true);
    EXPECT_EQ(e.Posizione(0, 1), 2);
    EXPECT_EQ(e.TastoPosizione('D', 0, 1), 2);
    EXPECT_EQ(e.TastoPosizione('F', 0, 2), 3);
    EXPECT_EQ(e.TastoPosizione('p', 0, 3), 4);
    EXPECT_EQ(e.TastoPosizione('c', 0, 1), 2);
    EXPECT_EQ(e.TastoPosizione('x', 0, 6), 6);
    EXPECT_EQ(e.TestoSchema(0), " - DP -  -  - ");
    EXPECT_TRUE(e.Conferma(nessuna).cambiata);
}

TEST(EditoreConteggi, AroundALiveDevelopment) {
    StatoProgramma s;
    s.OpzioneImmediato = 1;
    s.TipoCondizione = 110;
    EditoreConteggi e(s, ProfiloNumeroCifre());
    EXPECT_EQ(s.TipoCondizione, 110);
    EXPECT_EQ(Attiva(s, 110), 1);
    e.PrimaDelCalcolo();
    EXPECT_EQ(Attiva(s, 110), 0); // an empty condition is never developed
    e.DopoIlCalcolo();
    EXPECT_EQ(Attiva(s, 110), 1);
    EXPECT_TRUE(e.SviluppoEseguito());
    e.AzzeraTutte();
    EXPECT_TRUE(e.Applica());
    EXPECT_TRUE(e.Annulla()); // the columns were developed from this window
    EXPECT_EQ(Attiva(s, 110), 0);

    StatoProgramma o;
    o.OpzioneImmediato = 1;
    o.ModoOrtogonale = 3;
    EditoreConteggi f(o, ProfiloNumeroCifre());
    EXPECT_FALSE(f.SviluppoImmediato());
    f.Clic(0, 4, 1);
    EXPECT_FALSE(f.Applica());
}

// The master table keeps its activation column to itself until "OK": the tables keep what the
// window found (an empty row switched on), a live development writes the column with the empty
// rows off, and "OK" commits it.
TEST(EditoreConteggi, TheMasterTableKeepsItsActivationsUntilOk) {
    StatoProgramma s;
    Conteggio(s, 45)[3] = 1;
    Attiva(s, 45) = 1;
    Conteggio(s, 1)[2] = 1;
    EditoreConteggi e(s, ProfiloCondizioniUno());
    ASSERT_EQ(e.Righe(), 28);
    EXPECT_EQ(e.Riga(22).slot, 45);
    EXPECT_EQ(e.Riga(22).nome, "Decine differenti");
    EXPECT_EQ(e.Riga(7).nome, "Consecutivi 2  P.n");
    EXPECT_EQ(Attiva(s, 5), 1); // an empty row opens on
    EXPECT_FALSE(e.Attivazione(0));
    e.Tasto(' ', 22, 7);         // the activation column of "Decine differenti"
    e.Clic(0, 7, 1);             // and of "Pari"
    e.Clic(26, 4, 1);            // a count of "Consecutivi Totali", code 63
    EXPECT_EQ(Conteggio(s, 63)[4], 1);
    EXPECT_EQ(Attiva(s, 45), 1);
    EXPECT_EQ(Attiva(s, 1), 0);
    e.PrimaDelCalcolo();
    EXPECT_EQ(Attiva(s, 45), 0);
    EXPECT_EQ(Attiva(s, 1), 1);
    EXPECT_EQ(Attiva(s, 5), 0); // empty, off for the run
    e.DopoIlCalcolo();
    EXPECT_EQ(Attiva(s, 5), 0); // as the run had it
    Risposte nessuna({});
    const auto esito = e.Conferma(nessuna);
    ASSERT_TRUE(esito.chiudi);
    EXPECT_TRUE(esito.cambiata);
    EXPECT_EQ(Attiva(s, 45), 0);
    EXPECT_EQ(Attiva(s, 1), 1);
    EXPECT_EQ(Attiva(s, 63), 1);
    EXPECT_EQ(Attiva(s, 64), 0);
}

// In the master table and the sequences the allow and exclude keys leave a recovery's level,
// which "OK" clears; a click clears it at once. The other windows clear it on every change.
TEST(EditoreConteggi, KeysOnARecoveryKeepItsLevelUntilOk) {
    struct Caso {
        const ProfiloConteggi& (*profilo)();
        int tipo, riga, codice;
        char tasto;
        uint8_t stato;
        int32_t livello;
    };
    const Caso casi[] = {
        {ProfiloCondizioniUno, 0, 26, 63, ' ', 1, 5}, {ProfiloCondizioniUno, 0, 26, 63, '-', 0, 5},
        {ProfiloCondizioniUno, 0, 26, 63, 'r', 1, 0}, {ProfiloCoppie, 63, 0, 63, ' ', 1, 0},
        {ProfiloGemelli, 63, 0, 63, 'S', 1, 0},
    };
    for (const Caso& c : casi) {
        StatoProgramma s;
        s.TipoCondizione = c.tipo;
        Conteggio(s, c.codice)[2] = 2;
        Livelli(s, c.codice)[2] = 5;
        EditoreConteggi e(s, c.profilo());
        e.Tasto(c.tasto, c.riga, 2);
        EXPECT_EQ(Conteggio(s, c.codice)[2], c.stato) << c.tasto;
        EXPECT_EQ(Livelli(s, c.codice)[2], c.livello) << c.tasto;
        Risposte nessuna({});
        ASSERT_TRUE(e.Conferma(nessuna).chiudi);
        EXPECT_EQ(Livelli(s, c.codice)[2], 0);
        EditoreConteggi f(s, c.profilo());
        f.Clic(c.riga, 3, 1);
        EXPECT_EQ(Conteggio(s, c.codice)[3], 1);
    }
}

// Two rows of the master table with recoveries without a level: "No" to the first row's
// question skips its other value and the second row is still asked about.
TEST(EditoreConteggi, TheMasterTableAsksOncePerRow) {
    StatoProgramma s;
    Conteggio(s, 3)[1] = 2;
    Conteggio(s, 3)[4] = 2;
    Conteggio(s, 50)[2] = 2;
    Attiva(s, 50) = 1;
    EditoreConteggi e(s, ProfiloCondizioniUno());
    Risposte no({2, 2});
    ASSERT_TRUE(e.Conferma(no).chiudi);
    EXPECT_EQ(no.titoli.size(), 2u);
    EXPECT_EQ(Conteggio(s, 50)[2], 2);
    EXPECT_EQ(Attiva(s, 50), 1); // only recoveries: still on
}

// "Gemelli" edits the code it is opened with; a code whose values live elsewhere opens 12.
TEST(EditoreConteggi, GemelliEditsTheCodeItIsOpenedWith) {
    const std::pair<int, int> casi[] = {{12, 12}, {45, 45}, {62, 62}, {1, 1},
                                        {79, 12}, {88, 12}, {0, 12},  {200, 12}};
    for (auto [tipo, slot] : casi) {
        StatoProgramma s;
        s.TipoCondizione = tipo;
        EditoreConteggi e(s, ProfiloGemelli());
        EXPECT_EQ(e.Gruppo().caption, "Gemelli");
        ASSERT_EQ(e.Righe(), 1);
        EXPECT_EQ(e.Riga(0).slot, slot) << tipo;
        EXPECT_EQ(s.TipoCondizione, tipo);
    }
    StatoProgramma s;
    s.TipoCondizione = 62;
    EditoreConteggi e(s, ProfiloGemelli());
    e.Clic(0, 6, 1);
    EXPECT_EQ(Conteggio(s, 62)[6], 1);
    const std::array<uint8_t, 6> c{3, 14, 25, 36, 47, 49};
    EXPECT_EQ(e.Misura(0)(Colonna(c)), 6);
}

// The tens plus units: three rows, the total's thirteen values on its own tables, dead cells
// past the sixth count of the tens and the units, no question on "OK", a live development in
// an orthogonal mode too.
TEST(EditoreConteggi, TheTensPlusUnitsOnTheirOwnTables) {
    StatoProgramma s;
    s.OpzioneImmediato = 1;
    s.ModoOrtogonale = 2;
    s.Condizioni.ValoriDecUniDiff[5] = 2; // a recovery without a level
    EditoreConteggi e(s, ProfiloDecUniDiff());
    EXPECT_TRUE(e.SviluppoImmediato());
    ASSERT_EQ(e.Righe(), 3);
    EXPECT_EQ(e.Celle(), 13);
    EXPECT_TRUE(e.Viva(2, 12));
    EXPECT_FALSE(e.Viva(0, 7));
    EXPECT_TRUE(e.Viva(1, 6));
    e.Clic(2, 12, 1);
    e.Clic(0, 9, 1); // dead: nothing
    e.ScegliLivello(2, 11, 7);
    e.ScegliLivello(1, 4, 3);
    e.Tasto(' ', 0, 2);
    EXPECT_EQ(e.Tasto(' ', 0, 6), 6); // the last count of the tens
    EXPECT_EQ(e.Tasto(' ', 2, 11), 12);
    const TabelleCondizioni& t = s.Condizioni;
    EXPECT_EQ(t.ValoriDecUniDiff[12], 1);
    EXPECT_EQ(t.ValoriDecUniDiff[11], 1);
    EXPECT_EQ(t.LivelliDecUniDiff[11], 0); // "S" on the recovery
    EXPECT_EQ(t.ValoriConteggio[62][4], 2);
    EXPECT_EQ(t.LivelliConteggio[62][4], 3);
    EXPECT_EQ(t.ValoriConteggio[45][2], 1);
    Risposte nessuna({1});
    const auto esito = e.Conferma(nessuna);
    EXPECT_TRUE(esito.chiudi);
    EXPECT_TRUE(nessuna.titoli.empty());
    EXPECT_EQ(t.ValoriDecUniDiff[5], 2); // stays a recovery without a level
    EXPECT_EQ(t.AttivazioneCondiz[79], 0); // as it was found
    EXPECT_EQ(t.AttivazioneCondiz[62], 1);
    EXPECT_EQ(t.AttivazioneCondiz[45], 1);
}

// A drag that changed a cell leaves a mark so that the click ending it changes nothing more; a
// move without a button clears it, so the next click on a cell is a click.
TEST(EditoreConteggi, AMoveWithoutAButtonEndsTheDrag) {
    StatoProgramma s;
    EditoreConteggi e(s, ProfiloDecUniDiff());
    e.Trascina(2, 4, true, false);
    e.Trascina(2, 5, true, false);
    EXPECT_EQ(s.Condizioni.ValoriDecUniDiff[5], 1);
    e.Trascina(2, -1, false, false); // off the cells, no button held
    e.Clic(2, 8, 1);
    EXPECT_EQ(s.Condizioni.ValoriDecUniDiff[8], 1);
    e.Trascina(1, 3, true, false);
    e.Clic(1, 3, 1); // the click that ends the drag
    EXPECT_EQ(s.Condizioni.ValoriConteggio[62][3], 1);
}

TEST(EditoreConteggi, TheYearSortAlternates) {
    StatoProgramma s;
    EditoreConteggi e(s, ProfiloNumeroCifre());
    EXPECT_TRUE(e.ProssimoOrdineDiscendente());
    EXPECT_FALSE(e.ProssimoOrdineDiscendente());
    EXPECT_TRUE(e.ProssimoOrdineDiscendente());
}

TEST(EditoreConteggi, TheLevelList) {
    EXPECT_STREQ(VociLivello[0], "----");
    EXPECT_STREQ(VociLivello[18], " T ");
    EXPECT_STREQ(VociLivello[20], " V");
    EXPECT_STREQ(VociLivello[29], " II");
    EXPECT_STREQ(VociLivello[38], "TT ");
    EXPECT_STREQ(VociLivello[40], "VV");
}

} // namespace
} // namespace numelio
