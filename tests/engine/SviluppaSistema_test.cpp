/*
 * Runs SviluppaSistema with recording doubles in place of the calculation steps and the window,
 * then checks the returned outcome, the order of the calls and the fields left in the state. Both
 * doubles write to the same Registro, so one list shows how window calls and calculation steps
 * interleave. The fixture starts from a state that needs SviluppoS alone, and its tests change
 * only the fields they are about; the decision table builds a fresh state for each row. The last
 * test runs the driver through schermo.Esegui to check on which thread the state changes.
 */
#include "common/StatoProgramma.h"
#include "engine/FinestraDiProva.h"
#include "engine/SviluppaSistema.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numelio {
namespace {

struct Registro {
    std::vector<std::string> voci;
    // Joins the entries in call order with single spaces, so an entry must not contain a space
    // itself or the expected texts become ambiguous.
    std::string Testo() const {
        std::string t;
        for (const auto& v : voci)
            t += (t.empty() ? "" : " ") + v;
        return t;
    }
};

// Keeps references, so the state and the register must outlive it. Of the five steps only
// SviluppoS touches the state; the others just leave their name, which starts with a capital so
// that Lavori() can pick it out.
struct LavoriProva : LavoriSviluppo {
    StatoProgramma& s;
    Registro& r;
    bool fermaSviluppo = false;
    bool fallisceSviluppo = false;
    // Starts at -1, a value the tests never expect, so a check for 0 also proves that SviluppoS
    // was reached.
    int32_t indovinateDurante = -1;
    LavoriProva(StatoProgramma& st, Registro& reg) : s(st), r(reg) {}
    void SviluppoS() override {
        r.voci.push_back("SviluppoS");
        indovinateDurante = s.IndovinateMax[3];
        // The running flag has to be up before the first step starts; this is checked in every
        // test that reaches SviluppoS.
        EXPECT_TRUE(s.SviluppoInCorso);
        // A stop only raises the flag and returns normally, so the 10 columns below are still
        // stored. A failure throws before that line and leaves the column count untouched.
        if (fermaSviluppo) s.InterrompiCalcolo = true;
        if (fallisceSviluppo) throw std::runtime_error("guasto");
        s.ColonneInMemoria = 10;
    }
    void SvilRicalcolaSistema() override { r.voci.push_back("Ricalcola"); }
    void SwiluppoRid() override { r.voci.push_back("Rid"); }
    void SviluppoOrtogonale() override { r.voci.push_back("Ortogonale"); }
    void MescolaLeColonne() override { r.voci.push_back("Mescola"); }
};

// Entries are in lower case, unlike those of the steps; a new one must keep to this or it would be
// counted as a step.
struct SchermoProva : test::FinestraDiProva {
    Registro& r;
    explicit SchermoProva(Registro& reg) : r(reg) {}
    void BloccaComandi() override { r.voci.push_back("blocca"); }
    void SbloccaComandi() override { r.voci.push_back("sblocca"); }
    void ProteggiSistema() override { r.voci.push_back("proteggi"); }
    void AbilitaBarra(bool si) override { r.voci.push_back(si ? "barra+" : "barra-"); }
    void MostraStatisticheInCorso(bool si) override { r.voci.push_back(si ? "stat+" : "stat-"); }
    void AbilitaMenuSistema(bool si) override { r.voci.push_back(si ? "menu+" : "menu-"); }
    void AbilitaPronostico() override { r.voci.push_back("pronostico"); }
    void AzzeraEliminate() override { r.voci.push_back("eliminate0"); }
    // The argument is not recorded: the entry reads the same for true and for false.
    void MostraCondizioniModificate(bool) override { r.voci.push_back("etichetta-"); }
    void SuonoFineCalcolo() override { r.voci.push_back("suono"); }
};

// The fields the driver reads and writes that the windows read too.
std::string ImprontaDriver(const StatoProgramma& s) {
    // Two fingerprints differ as soon as one of these fields does. A field that is not listed here
    // can change without the thread test noticing, so a new field written by the driver belongs
    // here too.
    std::string t = std::to_string(s.SviluppoInCorso) + " " + std::to_string(s.FinestraCalcolo) +
                    " " + std::to_string(s.LarghezzaAvanzamento) + " " +
                    std::to_string(s.CondizModificate);
    // Boards count from 1; index 0 is left out.
    for (int q = 1; q <= 20; ++q)
        t += " " + std::to_string(s.IndovinateMax[q]) + "/" + std::to_string(s.PuntiTraMax[q]);
    return t;
}

class DriverTest : public ::testing::Test {
protected:
    // The state and the register come before the two doubles that refer to them: members are built
    // in this order and destroyed in reverse, so the references stay valid throughout.
    StatoProgramma s;
    Registro reg;
    SchermoProva schermo{reg};
    LavoriProva lavori{s, reg};

    void SetUp() override {
        for (int n = 1; n <= 10; ++n)
            s.NumeriPronostico[n] = 1;
        // Guarantee 1 with coverage 100 asks for no reduction. A test that wants one changes both
        // fields, for example to 3 and 90.
        s.OpzioneGaranzia = 1;
        s.CoperturaSistema = 100;
    }
    // Only the worker steps, in their order.
    std::string Lavori() const {
        std::string t;
        // The cast matters because isupper is undefined for a negative char.
        for (const auto& v : reg.voci)
            if (!v.empty() && std::isupper(static_cast<unsigned char>(v[0])))
                t += (t.empty() ? "" : " ") + v;
        return t;
    }
    EsitoCalcolo Esegui() { return SviluppaSistema(s, schermo, lavori); }
};

// Five numbers remain. The driver still sets the progress width for window 3, but makes no call
// and leaves FinestraCalcolo at 3, where a completed run resets it to 0.
TEST_F(DriverTest, FewerThanSixNumbersDoNothing) {
    for (int n = 6; n <= 10; ++n)
        s.NumeriPronostico[n] = 0;
    s.FinestraCalcolo = 3;
    EXPECT_EQ(Esegui(), EsitoCalcolo::PochiNumeri);
    EXPECT_TRUE(reg.voci.empty());
    EXPECT_FALSE(s.SviluppoInCorso);
    EXPECT_EQ(s.LarghezzaAvanzamento, LarghezzaAvanzamentoDi(3));
    EXPECT_EQ(s.FinestraCalcolo, 3);
}

// Fixed numbers, marked 2, count towards the six like played ones, marked 1: four fixed and two
// played are enough. Each counts once whatever its mark.
TEST_F(DriverTest, SixNumbersOfWhichFourFixed) {
    for (int n = 7; n <= 10; ++n)
        s.NumeriPronostico[n] = 0;
    for (int n = 1; n <= 4; ++n)
        s.NumeriPronostico[n] = 2;
    EXPECT_EQ(Esegui(), EsitoCalcolo::Completato);
    EXPECT_EQ(Lavori(), "SviluppoS");
}

TEST_F(DriverTest, LockOnlyWithBlocca) {
    s.TestoScambio = "Blocca";
    s.FinestraCalcolo = 7;
    s.CondizModificate = true;
    Esegui();
    EXPECT_EQ(reg.Testo(),
              "eliminate0 blocca proteggi etichetta- barra- SviluppoS stat- menu+ sblocca barra+ "
              "pronostico");
    EXPECT_EQ(s.FinestraCalcolo, 0);
    EXPECT_FALSE(s.CondizModificate);
    EXPECT_FALSE(s.SviluppoInCorso);
    // The comparison is exact, capitals included: "blocca" does not lock. The unlocking call comes
    // in every case, locked or not.
    for (const char* t : {"blocca", "Ok"}) {
        reg.voci.clear();
        s.TestoScambio = t;
        Esegui();
        EXPECT_EQ(reg.Testo(),
                  "eliminate0 proteggi etichetta- barra- SviluppoS stat- menu+ sblocca barra+ "
                  "pronostico");
    }
}

// The reduction needs both a guarantee other than 1 and a coverage below 100: 3 at 100 and 1 at
// 99.5 give no "Rid", 3 at 90 does. An orthogonal mode replaces the engine and the reduction, but
// one condition or board in force sends the run back to SviluppoS, without "Rid" even at guarantee
// 4 and coverage 80.
TEST_F(DriverTest, DecisionTable) {
    struct Caso {
        const char* nome;
        int ortogonale;
        uint8_t rielaborazione;
        int garanzia;
        float copertura;
        int slotInVigore; // -1 none
        int quadro;       // -1 none
        int mescola;
        const char* lavori;
    };
    const Caso casi[] = {
        {"integral", 0, 0, 1, 100, -1, -1, 0, "SviluppoS"},
        {"guarantee at 100", 0, 0, 3, 100, -1, -1, 0, "SviluppoS"},
        {"integral below 100", 0, 0, 1, 99.5f, -1, -1, 0, "SviluppoS"},
        {"reduction", 0, 0, 3, 90, -1, -1, 0, "SviluppoS Rid"},
        {"rework", 0, 1, 1, 100, -1, -1, 0, "Ricalcola"},
        {"rework and reduction", 0, 1, 4, 80, -1, -1, 1, "Ricalcola Rid Mescola"},
        {"orthogonal alone", 3, 0, 4, 80, -1, -1, 1, "Ortogonale Mescola"},
        {"orthogonal, condition", 3, 0, 4, 80, 111, -1, 0, "SviluppoS"},
        {"orthogonal, slot 155", 3, 0, 4, 80, 155, -1, 0, "SviluppoS"},
        {"orthogonal, board", 3, 1, 4, 80, -1, 5, 0, "SviluppoS"},
        {"shuffle", 0, 0, 1, 100, -1, -1, 1, "SviluppoS Mescola"},
    };
    for (const Caso& c : casi) {
        // New objects for each row, so that a slot or board switched on by one case cannot
        // influence the next.
        StatoProgramma st;
        Registro r;
        SchermoProva sc(r);
        LavoriProva lv(st, r);
        for (int n = 1; n <= 10; ++n)
            st.NumeriPronostico[n] = 1;
        st.ModoOrtogonale = c.ortogonale;
        st.ModoRielaborazione = c.rielaborazione;
        st.OpzioneGaranzia = c.garanzia;
        st.CoperturaSistema = c.copertura;
        st.MescolaColonne = c.mescola;
        // A slot gets its activation and one allowed value. The value tables have their own
        // offsets: slot 111 uses row 111 - 110 = 1 of the sums, slot 155 row 155 - 144 = 11 of the
        // distances.
        if (c.slotInVigore == 111) {
            st.Condizioni.AttivazioneCondiz[111] = 1;
            st.Condizioni.ValoriSomma[1][150] = 1;
        } else if (c.slotInVigore == 155) {
            st.Condizioni.AttivazioneCondiz[155] = 1;
            st.Condizioni.ValoriDistTraNumeri[11][3] = 1;
        }
        if (c.quadro >= 0) st.QuadroAttivo[c.quadro] = 1;
        SviluppaSistema(st, sc, lv);
        std::string t;
        for (const auto& v : r.voci)
            if (std::isupper(static_cast<unsigned char>(v[0]))) t += (t.empty() ? "" : " ") + v;
        EXPECT_EQ(t, c.lavori) << c.nome;
        const bool pronostico =
            std::find(r.voci.begin(), r.voci.end(), "pronostico") != r.voci.end();
        // This depends on the rework field alone, not on the step that ran: the "orthogonal,
        // board" row has it set and runs SviluppoS, yet expects no "pronostico".
        EXPECT_EQ(pronostico, c.rielaborazione == 0) << c.nome;
    }
}

// Guarantee 3 at 90 would normally add "Rid". The stop drops it, while the shuffle and the final
// sound still take place.
TEST_F(DriverTest, AStoppedRunSkipsTheReduction) {
    s.OpzioneGaranzia = 3;
    s.CoperturaSistema = 90;
    s.AvvisoFineCalcolo = 1;
    s.MescolaColonne = 1;
    lavori.fermaSviluppo = true;
    EXPECT_EQ(Esegui(), EsitoCalcolo::Interrotto);
    EXPECT_EQ(Lavori(), "SviluppoS Mescola");
    // The menu stays off although the stopped step left 10 columns in memory.
    EXPECT_NE(std::find(reg.voci.begin(), reg.voci.end(), "menu-"), reg.voci.end());
    EXPECT_EQ(reg.voci.back(), "suono");
}

// The exception must not leave the driver: it becomes Interrotto, and the closing calls follow as
// after a normal run. Otherwise the window would stay locked.
TEST_F(DriverTest, AFailingStepStillUnlocks) {
    s.TestoScambio = "Blocca";
    lavori.fallisceSviluppo = true;
    EXPECT_EQ(Esegui(), EsitoCalcolo::Interrotto);
    EXPECT_EQ(reg.Testo(),
              "eliminate0 blocca proteggi etichetta- barra- SviluppoS stat- menu- sblocca barra+ "
              "pronostico");
    EXPECT_FALSE(s.SviluppoInCorso);
}

TEST_F(DriverTest, CountOnlyAndEmptyRuns) {
    // SviluppoS still stores its 10 columns here, so it is the count-only mode that keeps the menu
    // off.
    s.ModoSoloCalcolo = 1;
    Esegui();
    EXPECT_NE(std::find(reg.voci.begin(), reg.voci.end(), "menu-"), reg.voci.end());
}

TEST_F(DriverTest, StatisticsCommandDuringTheEngineOnly) {
    s.OpzioniSviluppo = 3;
    Esegui();
    EXPECT_EQ(reg.Testo(),
              "eliminate0 proteggi etichetta- barra- stat+ SviluppoS stat- menu+ sblocca "
              "barra+ pronostico");
    reg.voci.clear();
    // The option is still 3, but with no condition in force this run takes the orthogonal step,
    // which opens no statistics.
    s.ModoOrtogonale = 2;
    Esegui();
    EXPECT_EQ(std::find(reg.voci.begin(), reg.voci.end(), "stat+"), reg.voci.end());
}

// A run whose tally a window asked for opens no statistics window, whatever the option.
TEST_F(DriverTest, ATallyAskedForOneRunShowsNoStatistics) {
    s.OpzioniSviluppo = 3;
    s.DistribuzioneRichiesta = true;
    Esegui();
    EXPECT_EQ(std::find(reg.voci.begin(), reg.voci.end(), "stat+"), reg.voci.end());
    EXPECT_EQ(s.OpzioniSviluppo, 3);
}

// The outcome of the last run is kept apart from the stop request, which other windows set.
TEST_F(DriverTest, TheLastOutcomeIsKept) {
    lavori.fermaSviluppo = true;
    Esegui();
    EXPECT_TRUE(s.UltimoSviluppoInterrotto);
    lavori.fermaSviluppo = false;
    s.InterrompiCalcolo = false; // as the real steps clear it when they start
    Esegui();
    EXPECT_FALSE(s.UltimoSviluppoInterrotto);
    for (int n = 6; n <= 10; ++n)
        s.NumeriPronostico[n] = 0;
    // The stop request is up while the previous outcome is false, so a driver that copied the
    // request into the outcome would fail here.
    s.InterrompiCalcolo = true;
    EXPECT_EQ(Esegui(), EsitoCalcolo::PochiNumeri);
    EXPECT_FALSE(s.UltimoSviluppoInterrotto);
}

// The board window edits the limits while its runs go on: the driver leaves them as they are
// (the run's own copy stands for a maximum of 0 as none).
TEST_F(DriverTest, BoardMaximaStayAsTheStateHoldsThem) {
    s.IndovinateMax[3] = 0;
    s.IndovinateMax[4] = 10000;
    s.PuntiTraMax[5] = 7;
    Esegui();
    EXPECT_EQ(lavori.indovinateDurante, 0);
    EXPECT_EQ(s.IndovinateMax[3], 0);
    EXPECT_EQ(s.IndovinateMax[4], 10000);
    EXPECT_EQ(s.PuntiTraMax[5], 7);
    EXPECT_EQ(s.PuntiTraMax[1], 0);
}

// The flag belongs to the run already going on, so the refused call must neither clear it nor
// unlock the window.
TEST_F(DriverTest, RefusesASecondDevelopment) {
    s.SviluppoInCorso = true;
    EXPECT_EQ(Esegui(), EsitoCalcolo::Rifiutato);
    EXPECT_TRUE(reg.voci.empty());
    EXPECT_TRUE(s.SviluppoInCorso);
}

TEST_F(DriverTest, OnAWorkerThreadTheStateChangesOnTheWindowThreadOnly) {
    s.TestoScambio = "Blocca";
    s.FinestraCalcolo = 7;
    s.CondizModificate = true;
    s.OpzioneGaranzia = 3;
    s.CoperturaSistema = 90;
    s.MescolaColonne = 1;
    s.AvvisoFineCalcolo = 1;
    s.PuntiTraMax[5] = 7;
    schermo.impronta = [&] { return ImprontaDriver(s); };
    // Starts at an outcome the first run must not give. Each later expectation also differs from
    // the value before it, so a run that never happened cannot pass.
    EsitoCalcolo esito = EsitoCalcolo::Rifiutato;
    schermo.Esegui([&] { esito = Esegui(); });
    EXPECT_EQ(esito, EsitoCalcolo::Completato);
    EXPECT_EQ(schermo.cambiateFuori, 0) << schermo.primaModifica;
    EXPECT_GT(schermo.consegne, 0);
    // The same effects in the same order as on one thread.
    EXPECT_EQ(reg.Testo(), "eliminate0 blocca proteggi etichetta- barra- SviluppoS Rid stat- "
                           "Mescola menu+ sblocca barra+ pronostico suono");
    EXPECT_EQ(lavori.indovinateDurante, 0);
    EXPECT_EQ(s.IndovinateMax[3], 0);
    EXPECT_EQ(s.PuntiTraMax[5], 7);
    EXPECT_EQ(s.FinestraCalcolo, 0);
    EXPECT_FALSE(s.CondizModificate);
    EXPECT_FALSE(s.SviluppoInCorso);

    // Refused and too few numbers: nothing changes outside the window thread either.
    reg.voci.clear();
    for (int n = 6; n <= 10; ++n)
        s.NumeriPronostico[n] = 0;
    // The first run reset this to 0; it is set again so that the expected width is that of window
    // 3.
    s.FinestraCalcolo = 3;
    schermo.Esegui([&] { esito = Esegui(); });
    EXPECT_EQ(esito, EsitoCalcolo::PochiNumeri);
    EXPECT_EQ(s.LarghezzaAvanzamento, LarghezzaAvanzamentoDi(3));
    s.SviluppoInCorso = true;
    schermo.Esegui([&] { esito = Esegui(); });
    EXPECT_EQ(esito, EsitoCalcolo::Rifiutato);
    EXPECT_EQ(schermo.cambiateFuori, 0) << schermo.primaModifica;
    EXPECT_TRUE(reg.voci.empty());
}

} // namespace
} // namespace numelio
