// Developments over the built-in tables: the ready-made system, the table through the
// conditions with the engine after it, and orthogonal development with nothing in force.

#include "common/CartellaProgramma.h"
#include "common/Combinazioni.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "engine/FinestraDiProva.h"
#include "engine/LavoriStandard.h"
#include "engine/SviluppaSistema.h"
#include "reduced/FonteTabelle.h"
#include "reduced/TabelleDiProva.h"
#include "reduced/tables/TabelleIncorporate.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>
#include <numeric>
#include <set>
#include <vector>

namespace numelio {
namespace {

using Colonna6 = std::vector<int>;

// Records the colours "Col. ridotte" is given outside an engine's start.
struct SchermoColori : test::FinestraDiProva {
    std::vector<bool> colori;
    void ColoreRidotte(bool riduzione) override { colori.push_back(riduzione); }
};

class RidottiSviluppo : public ::testing::Test {
protected:
    test::CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    MessaggiSilenziosi messaggi;
    StatoProgramma s;
    SchermoColori schermo;
    LavoriStandard lavori{s, cartella, messaggi, schermo};

    void SetUp() override {
        std::filesystem::create_directories(tmp / "zuv");
        ImpostaValoriIniziali(s);
        s.CapacitaColonne = 300000;
        s.Memoria.Alloca(s.CapacitaColonne);
        s.CoperturaSistema = 100;
        s.OpzioneGaranzia = 1;
    }
    void Pronostico(const std::vector<int>& giocati, const std::vector<int>& fissi = {}) {
        s.NumeriPronostico.fill(0);
        for (int x : giocati)
            s.NumeriPronostico[static_cast<size_t>(x)] = 1;
        for (int x : fissi)
            s.NumeriPronostico[static_cast<size_t>(x)] = 2;
        s.NumeriFissi = static_cast<int32_t>(fissi.size());
    }
    void Garanzia(int g) {
        s.GaranziaSistema = g;
        s.OpzioneGaranzia = 7 - g;
    }
    std::vector<Colonna6> Colonne() const {
        std::vector<Colonna6> v;
        for (int64_t r = 1; r <= s.ColonneInMemoria; ++r)
            v.emplace_back(s.Memoria.Riga(static_cast<int32_t>(r)),
                           s.Memoria.Riga(static_cast<int32_t>(r)) + 6);
        return v;
    }
};

std::vector<int> Intervallo(int da, int a, std::set<int> tranne = {}) {
    std::vector<int> v;
    for (int x = da; x <= a; ++x)
        if (!tranne.count(x)) v.push_back(x);
    return v;
}

bool Tiene(const Colonna6& c, int x) {
    return std::find(c.begin(), c.end(), x) != c.end();
}

// Twenty played and three fixed numbers, guarantee 5, nothing in force: the 31 columns of the
// three-number table of 2 if 3, each with the three fixed numbers, any three played numbers
// having two in one column.
TEST_F(RidottiSviluppo, TheReadyMadeSystemOfTheForecast) {
    const std::vector<int> fissi = {5, 17, 40};
    const std::vector<int> giocati = Intervallo(1, 23, {5, 17});
    ASSERT_EQ(giocati.size(), 21u);
    Pronostico(std::vector<int>(giocati.begin(), giocati.end() - 1), fissi);
    Garanzia(5);
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(s.NomeRidotto, "R6N20F3G56V01");
    EXPECT_EQ(s.ColonneInMemoria, 31);
    EXPECT_EQ(s.ColonneFinali, 31);
    EXPECT_EQ(s.ColonneCondizionate, Binomiale(20, 3));
    const auto colonne = Colonne();
    for (const auto& c : colonne)
        for (int f : fissi)
            EXPECT_TRUE(Tiene(c, f));
    const std::vector<int> p(giocati.begin(), giocati.end() - 1);
    for (size_t a = 0; a < p.size(); ++a)
        for (size_t b = a + 1; b < p.size(); ++b)
            for (size_t c = b + 1; c < p.size(); ++c) {
                bool coperta = false;
                for (const auto& col : colonne)
                    coperta =
                        coperta || (Tiene(col, p[a]) + Tiene(col, p[b]) + Tiene(col, p[c]) >= 2);
                EXPECT_TRUE(coperta) << p[a] << " " << p[b] << " " << p[c];
            }
}

// The same forecast with a sum condition: the table's columns that pass come first, in table
// order; the engine then develops after them, and every column in the store passes.
TEST_F(RidottiSviluppo, WithAConditionTheTableComesFirst) {
    const std::vector<int> fissi = {5, 17, 40};
    Pronostico(Intervallo(1, 22, {5, 17}), fissi);
    Garanzia(5);
    // The columns of the ready-made system, for reference.
    ASSERT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    const auto tabella = Colonne();
    ASSERT_EQ(tabella.size(), 31u);
    auto somma = [](const Colonna6& c) { return std::accumulate(c.begin(), c.end(), 0); };
    s.Condizioni.AttivazioneCondiz[111] = 1;
    for (int v = 90; v <= 110; ++v)
        s.Condizioni.ValoriSomma[1][static_cast<size_t>(v)] = 1;
    std::vector<Colonna6> passano;
    for (const auto& c : tabella)
        if (somma(c) >= 90 && somma(c) <= 110) passano.push_back(c);
    ASSERT_FALSE(passano.empty());
    ASSERT_LT(passano.size(), tabella.size());
    ASSERT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    const auto colonne = Colonne();
    ASSERT_GT(colonne.size(), passano.size());
    EXPECT_EQ(
        std::vector<Colonna6>(colonne.begin(), colonne.begin() + static_cast<long>(passano.size())),
        passano);
    for (const auto& c : colonne) {
        EXPECT_GE(somma(c), 90);
        EXPECT_LE(somma(c), 110);
    }
}

// Mode 4 over 12 numbers takes the table of "O6N12F0G22V01"; over the numbers 1 to 12 its
// positions are the numbers themselves.
TEST_F(RidottiSviluppo, AnOrthogonalModeTakesItsTable) {
    Pronostico(Intervallo(1, 12));
    s.ModoOrtogonale = 4;
    Garanzia(2);
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(s.NomeRidotto, "O6N12F0G22V01");
    EXPECT_EQ(s.TipoSistema, "Ortogonale Gar.2  con 2 Numeri");
    const TabellaIncorporata* t = CercaTabellaIncorporata("O6N12F0G22V01", "MSeiSei");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(s.ColonneInMemoria, t->righe);
    for (int r = 1; r <= t->righe; ++r)
        EXPECT_EQ(Colonne()[static_cast<size_t>(r - 1)],
                  Colonna6(PosizioniRiga(*t, r), PosizioniRiga(*t, r) + 6));
    EXPECT_EQ(s.OpzioneGaranzia, 5);
    EXPECT_EQ(s.CoperturaSistema, 100);
    EXPECT_TRUE(s.SistemaPresente);
}

// Mode 1 over 14 numbers: a code of the table files, and no file, so the system is built.
TEST_F(RidottiSviluppo, WithoutATableTheOrthogonalSystemIsBuilt) {
    Pronostico(Intervallo(1, 14));
    s.ModoOrtogonale = 1;
    Garanzia(5);
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(s.NomeRidotto, "O6N14F0G55V01");
    EXPECT_EQ(s.TipoSistema, "Ortogonale Gar.5  con 5 Numeri");
    const auto colonne = Colonne();
    ASSERT_FALSE(colonne.empty());
    EXPECT_EQ(s.ColonneFinali, static_cast<int64_t>(colonne.size()));
    // Every five numbers lie in one column.
    for (int a = 1; a <= 14; ++a)
        for (int b = a + 1; b <= 14; ++b)
            for (int c = b + 1; c <= 14; ++c)
                for (int d = c + 1; d <= 14; ++d)
                    for (int e = d + 1; e <= 14; ++e) {
                        bool dentro = false;
                        for (const auto& col : colonne)
                            dentro = dentro || (Tiene(col, a) && Tiene(col, b) && Tiene(col, c) &&
                                                Tiene(col, d) && Tiene(col, e));
                        ASSERT_TRUE(dentro);
                    }
}

// A system that a built-in table gives whole, ready-made, through the conditions or in an
// orthogonal mode, shows a reduction's colour on "Col. ridotte"; a development the engine runs
// takes its colour from the engine's start alone.
TEST_F(RidottiSviluppo, ASystemFromATableShowsTheReductionColour) {
    struct Caso {
        const char* nome;
        int modo, garanzia;
        bool condizione;
        std::vector<bool> colori;
    } casi[] = {
        {"ready-made", 0, 4, false, {true}},
        {"table through a condition every column passes", 0, 4, true, {true}},
        {"orthogonal table", 4, 2, false, {true}},
        {"integral", 0, 6, false, {}},
    };
    for (const auto& c : casi) {
        schermo.colori.clear();
        Pronostico(Intervallo(1, 12));
        s.ModoOrtogonale = c.modo;
        Garanzia(c.garanzia);
        s.Condizioni.AttivazioneCondiz[111] = c.condizione ? 1 : 0;
        for (int v = 0; v <= 280; ++v)
            s.Condizioni.ValoriSomma[1][static_cast<size_t>(v)] = 1;
        EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato) << c.nome;
        EXPECT_EQ(schermo.colori, c.colori) << c.nome;
    }
}

// The ready-made system of ten numbers without fixed ones stands for their 210 columns.
TEST_F(RidottiSviluppo, TheReadyMadeSystemStandsForEveryColumn) {
    const TabelleInMemoria tabelle({test::TabellaDiProva(
        "R6N10F0G46", "MSeiSei2", 10,
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 10}})});
    lavori.Tabelle = &tabelle;
    Pronostico(Intervallo(1, 10));
    Garanzia(4);
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Completato);
    EXPECT_EQ(s.ColonneCondizionate, 210);
    EXPECT_EQ(s.ColonneFinali, 4);
    EXPECT_EQ(s.ColonneNonRidotte, 210);
    EXPECT_EQ(s.TipoSistema, "Sistema Cond. + Rid.");
}

// A table that cannot become columns of the forecast: "Ridotto manomesso:" once, and the
// development ends as after a stop.
TEST_F(RidottiSviluppo, ADamagedTableEndsTheDevelopment) {
    const TabelleInMemoria tabelle({test::TabellaDiProva(
        "R6N10F0G46", "MSeiSei2", 10, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}})});
    lavori.Tabelle = &tabelle;
    Pronostico(Intervallo(1, 10));
    Garanzia(4);
    EXPECT_EQ(SviluppaSistema(s, schermo, lavori), EsitoCalcolo::Interrotto);
    EXPECT_EQ(messaggi.mostrati, 1);
    EXPECT_EQ(messaggi.ultimoTitolo, "Ridotto manomesso:");
    EXPECT_EQ(messaggi.ultimeRighe[3], "Nome ridotto = R6N10F0G46V01");
    EXPECT_EQ(s.ColonneInMemoria, 0);
    EXPECT_EQ(s.ColonneFinali, 0);
}

} // namespace
} // namespace numelio
