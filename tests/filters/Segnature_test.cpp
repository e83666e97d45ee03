// The marking of a filter column: the number board, the presence grid and the editor that
// writes the edited row back into the list.

#include "filters/EditoreFiltri.h"
#include "filters/SegnaNumeri.h"
#include "filters/SegnaPresenze.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using P = PulsanteFiltro;

TEST(SegnaNumeri, KeysMarkAndMoveOn) {
    const struct {
        char tasto;
        int numero;
        bool segnato; // the number afterwards
        int prossimo; // 0: the key does nothing
    } casi[] = {{' ', 49, true, 1},  {'+', 7, true, 8},  {'S', 8, true, 9},  {'s', 1, true, 2},
                {'-', 49, false, 1}, {'C', 7, false, 8}, {'c', 3, false, 4}, {'\b', 3, false, 4},
                {'x', 5, false, 0},  {'R', 5, false, 0}};
    for (const auto& c : casi) {
        InsiemeNumeri n;
        if (c.tasto == '-' || c.tasto == 'C' || c.tasto == 'c' || c.tasto == '\b')
            n.set(static_cast<size_t>(c.numero));
        int prossimo = 0;
        EXPECT_EQ(SegnaNumeri::Tasto(n, c.numero, c.tasto, prossimo), c.prossimo != 0) << c.tasto;
        EXPECT_EQ(prossimo, c.prossimo) << c.tasto;
        EXPECT_EQ(n[static_cast<size_t>(c.numero)], c.segnato) << c.tasto;
    }
}

TEST(SegnaNumeri, ClicksAndDrags) {
    SegnaNumeri s;
    InsiemeNumeri n;
    // A left click toggles, a right or a middle one changes nothing.
    s.Premi(10, P::Sinistro);
    EXPECT_TRUE(s.Rilascio(n, 10).cambiato);
    EXPECT_TRUE(n[10]);
    s.Premi(10, P::Destro);
    EXPECT_FALSE(s.Rilascio(n, 10).cambiato);
    s.Premi(10, P::Centrale);
    EXPECT_FALSE(s.Rilascio(n, 10).cambiato);
    EXPECT_TRUE(n[10]);
    // Jitter within the pressed cell is no drag.
    s.Premi(20, P::Sinistro);
    EXPECT_FALSE(s.Movimento(n, 20, true, false));
    EXPECT_TRUE(s.Rilascio(n, 20).cambiato);
    EXPECT_TRUE(n[20]);
    // A right drag takes out every number it crosses, the first included; its release toggles
    // nothing.
    n.set(11);
    n.set(12);
    s.Premi(10, P::Destro);
    EXPECT_TRUE(s.Movimento(n, 11, false, true));
    EXPECT_TRUE(s.Movimento(n, 12, false, true));
    EXPECT_FALSE(s.Movimento(n, 13, false, true)); // already out
    const RilascioNumeri r = s.Rilascio(n, 13);
    EXPECT_TRUE(r.fineTrascinamento);
    EXPECT_FALSE(n[10] || n[11] || n[12] || n[13]);
    // A left drag puts them in.
    s.Premi(30, P::Sinistro);
    s.Movimento(n, 31, true, false);
    s.Movimento(n, 38, true, false);
    s.Rilascio(n, 38);
    EXPECT_TRUE(n[30] && n[31] && n[38]);
    EXPECT_EQ(n.count(), 4u);
}

RigaFiltro Codici(std::array<uint8_t, 7> punti, std::array<uint8_t, 7> consecutivi = {}) {
    RigaFiltro r;
    r.punti = punti;
    r.consecutivi = consecutivi;
    return r;
}

TEST(SegnaPresenze, ClicksLevelsAndKeys) {
    SegnaPresenze s;
    RigaFiltro r = Codici({0, 1, 0, 0, 0, 0, 0});
    s.ScegliLivello(r, 0, 2, 5);
    EXPECT_EQ(r.punti[2], 2);
    EXPECT_EQ(r.livelli[2], 5);
    // A click on a recovery value makes it accepted, without its level.
    s.Clic(r, 0, 2);
    EXPECT_EQ(r.punti[2], 1);
    EXPECT_EQ(r.livelli[2], 0);
    s.Clic(r, 0, 2);
    EXPECT_EQ(r.punti[2], 0);
    // "----" makes an accepted value not accepted; any level makes a value a recovery.
    s.ScegliLivello(r, 0, 1, 0);
    EXPECT_EQ(r.punti[1], 0);
    s.ScegliLivello(r, 1, 6, 40);
    EXPECT_EQ(r.consecutivi[6], 2);
    EXPECT_EQ(r.livelli[13], 40);

    const struct {
        char tasto;
        uint8_t prima, dopo;
    } tasti[] = {{' ', 0, 1}, {'+', 2, 1}, {'S', 1, 1}, {'s', 0, 1}, {'\b', 1, 0}, {'-', 2, 0},
                 {'C', 0, 0}, {'c', 1, 0}, {'R', 0, 1}, {'r', 1, 0}, {'R', 2, 1},  {'x', 1, 1}};
    for (const auto& t : tasti) {
        RigaFiltro q = Codici({});
        q.consecutivi[3] = t.prima;
        q.livelli[10] = t.prima == 2 ? 7 : 0;
        EXPECT_EQ(s.Tasto(q, 1, 3, t.tasto), 4) << t.tasto;
        EXPECT_EQ(q.consecutivi[3], t.dopo) << t.tasto;
        if (t.tasto != 'x') {
            EXPECT_EQ(q.livelli[10], 0) << t.tasto;
        }
    }
    // A key on the last value stays there; on the heading cell it changes nothing and moves to
    // the first value.
    RigaFiltro q = Codici({});
    EXPECT_EQ(s.Tasto(q, 0, 6, ' '), 6);
    EXPECT_EQ(q.punti[6], 1);
    EXPECT_EQ(s.Tasto(q, 0, -1, ' '), 0);
    EXPECT_EQ(q.punti[0], 0);
}

TEST(SegnaPresenze, Drags) {
    SegnaPresenze s;
    // A left drag over accepted cells only changes none: its release is a click, here on an
    // accepted cell, which it turns not accepted.
    RigaFiltro r = Codici({1, 1, 1, 0, 0, 0, 0});
    s.Premi(0, 0);
    EXPECT_FALSE(s.Movimento(r, 0, 1, true, false));
    EXPECT_FALSE(s.Movimento(r, 0, 2, true, false));
    RilascioNumeri esito = s.Rilascio(r, 0, 2);
    EXPECT_FALSE(esito.fineTrascinamento);
    EXPECT_EQ(r.punti, (std::array<uint8_t, 7>{1, 1, 0, 0, 0, 0, 0}));
    // A right drag that rejects cells: the release changes nothing more.
    r.livelli[1] = 3;
    r.punti[1] = 2;
    s.Premi(0, 0);
    EXPECT_TRUE(s.Movimento(r, 0, 1, false, true));
    esito = s.Rilascio(r, 0, 1);
    EXPECT_TRUE(esito.fineTrascinamento);
    EXPECT_EQ(r.punti, (std::array<uint8_t, 7>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.livelli[1], 0);
    // A right click toggles as a left one does.
    s.Premi(1, 4);
    s.Rilascio(r, 1, 4);
    EXPECT_EQ(r.consecutivi[4], 1);
}

TEST(SegnaPresenze, TheBoardsProfiles) {
    SegnaPresenze quadro(PresenzeQuadro);
    RigaFiltro r;
    EXPECT_EQ(quadro.Tasto(r, 0, 6, 'S'), 0); // from 6 back to 0
    EXPECT_EQ(r.punti[6], 1);
    quadro.Tasto(r, 0, 3, 'R'); // no toggle key on a board
    EXPECT_EQ(r.punti[3], 0);
    quadro.ScegliLivello(r, 0, 3, 5); // no levels either
    EXPECT_EQ(r.punti[3], 0);
    quadro.Tasto(r, 1, 3, ' '); // one row only
    EXPECT_EQ(r.consecutivi[3], 0);

    SegnaPresenze importa(PresenzeImportaQuadro);
    importa.Tasto(r, 0, 2, 'x');
    importa.Tasto(r, 0, 6, 'x');
    EXPECT_EQ(r.punti[2], 1);
    EXPECT_EQ(r.punti[6], 0);
}

TEST(EditoreFiltri, AnEditAfterTheRowsInUseMovesUpToTheFirstFreeRow) {
    ElencoFiltri e;
    for (int r = 1; r <= 5; ++r)
        e[r].numeri.set(static_cast<size_t>(r));
    EditoreFiltri ed(e, PresenzeFiltri);
    ed.Inizia(5, 9);
    ed.Lavoro().numeri.set(40);
    EXPECT_EQ(ed.Scrivi(), 6);
    EXPECT_EQ(ed.UltimaRiga(), 6);
    EXPECT_TRUE(e[6].numeri[40]);
    EXPECT_TRUE(e[9].SenzaNumeri());

    // The last row in use is empty: the filter column goes into it.
    e[6] = RigaFiltro{};
    ed.Carica(20);
    ed.Lavoro().punti[1] = 1;
    EXPECT_EQ(ed.Scrivi(), 6);
    EXPECT_EQ(e[6].punti[1], 1);

    // An empty list starts at row 1.
    ElencoFiltri vuoto;
    EditoreFiltri ev(vuoto, PresenzeFiltri);
    ev.Inizia(0, 1);
    ev.Lavoro().numeri.set(3);
    EXPECT_EQ(ev.Scrivi(), 1);
    EXPECT_EQ(ev.UltimaRiga(), 1);
}

TEST(EditoreFiltri, DeletingSelectedRows) {
    ElencoFiltri e;
    for (int r : {1, 2, 3, 4, 6, 7})
        e[r].numeri.set(static_cast<size_t>(r));
    EditoreFiltri ed(e, PresenzeFiltri);
    ed.Inizia(7, 3);
    ed.EliminaRighe(5, 3); // rows 3 to 5, row 5 empty
    EXPECT_EQ(ed.UltimaRiga(), 5);
    EXPECT_EQ(ed.RigaCorrente(), 3);
    EXPECT_TRUE(ed.Lavoro().numeri[6]);
    EXPECT_TRUE(e[4].numeri[7]);
}

} // namespace
} // namespace numelio
