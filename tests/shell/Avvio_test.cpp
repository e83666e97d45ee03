/*
 * Runs the start-up sequence with hooks that log their names, then compares the log and the
 * resulting state with what is expected. The order matters because later steps read what earlier
 * ones prepared: the forecast hook checks the shared tables at the moment it is called. Other
 * tests limit the memory the column store can get, or make a hook throw, to see whether the
 * sequence goes on, retries or gives up. Each test builds its own Banco, with a temporary program
 * folder in which it first writes the files that steer the run.
 */
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/Avvio.h"
#include "support/CartellaTemporanea.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace numelio {
namespace {

// Succeeds only at or below `limite` columns.
MemoriaColonne::Allocatore FinoA(int32_t limite) {
    // A column takes 6 bytes and the store holds one more than its capacity: for 200000 columns
    // the largest request granted is 200001 * 6 = 1200006 bytes. Above that it throws bad_alloc,
    // as a real shortage would.
    return [limite](size_t byte) -> uint8_t* {
        if (byte > (static_cast<size_t>(limite) + 1) * 6) throw std::bad_alloc();
        return MemoriaColonne::AllocatoreDiSistema(byte);
    };
}

// The hooks capture this, so a Banco must stay where it was built; a copy would log into the first
// one. dir is declared before cartella because the path is taken from it during construction.
struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    StatoProgramma stato;
    MessaggiSilenziosi messaggi;
    std::vector<std::string> passi;
    GanciAvvio ganci;

    Banco() {
        // Cleared on purpose: the checks on these fields can pass only if the sequence fills them.
        stato.NumeroMassimo = 0;
        stato.ColonneIntegrali.fill(0);
        stato.NomiLivello.fill("");
        auto segna = [this](const char* nome) { return [this, nome] { passi.push_back(nome); }; };
        ganci.AbilitaPrincipale = [this](bool on) {
            passi.push_back(on ? "abilita" : "disabilita");
        };
        ganci.ArchivioCambia = segna("ArchivioCambia");
        ganci.ArchivioF = segna("ArchivioF");
        ganci.AmbataC = segna("AmbataC");
        ganci.AmboSx = segna("AmboSx");
        ganci.RitardiVari = segna("RitardiVari");
        ganci.CaricaCondizioniInGioco = segna("CondizioniInGioco");
        // Checked inside the hook and not after the run, since tables filled too late would look
        // right at the end. 13983816 is the number of ways to choose 6 numbers out of 49.
        ganci.CaricaPronostico = [this] {
            // The forecast window reads the shared tables when it loads.
            EXPECT_EQ(stato.ColonneIntegrali[49], 13983816);
            EXPECT_EQ(stato.NomiLivello[10], "L ");
            passi.push_back("Pronostico");
        };
        ganci.FuocoSplash = segna("Forum");
        ganci.OpzioniPronostico = segna("OpzioniPronostico");
        ganci.CaricaFormaPannello = segna("CaricaFormaPannello");
        ganci.AbilitaStatistiche = [this](bool on) {
            passi.push_back(on ? "statistiche" : "nostatistiche");
        };
        // The name is read when the hook runs, so the log also shows that it was chosen before
        // this step.
        ganci.CapitoloNome = [this] { passi.push_back("CapitoloNome " + stato.NomeSistema); };
        ganci.CalcolaRitardi = segna("CalcolaRitardi");
        ganci.CaricaCoordinateSchedina = segna("CaricaCoordinateSchedina");
        ganci.ContaEstrazioni = segna("ContaEstrazioni");
    }
};

TEST(Avvio, StepsRunInOrderAndLeaveTheState) {
    Banco b;
    // With zuv0 taken, the new system gets the next name, zuv1; in the empty folder of the next
    // test it is zuv0.
    b.dir.Scrivi("zuv/zuv0.sse", "");
    b.dir.Scrivi("~scarto.tmp", "x");
    // The first line is the column price, the second the option bits: 3 has bit 0 set, so the log
    // shows "statistiche".
    b.dir.Scrivi("vosk/varie.csv", " .5\r\n 3 \r\n");
    ASSERT_EQ(SequenzaAvvio(b.stato, b.cartella, b.messaggi, b.ganci), EsitoAvvio::Pronto);
    const std::vector<std::string> attesi = {"disabilita",
                                             "ArchivioCambia",
                                             "ArchivioF",
                                             "AmbataC",
                                             "AmboSx",
                                             "RitardiVari",
                                             "CondizioniInGioco",
                                             "Pronostico",
                                             "Forum",
                                             "OpzioniPronostico",
                                             "CaricaFormaPannello",
                                             "statistiche",
                                             "CapitoloNome zuv1",
                                             "CalcolaRitardi",
                                             "CaricaCoordinateSchedina",
                                             "ContaEstrazioni",
                                             "abilita"};
    EXPECT_EQ(b.passi, attesi);
    const auto& s = b.stato;
    EXPECT_EQ(s.NumeroMassimo, 49);
    EXPECT_EQ(s.CapacitaColonne, 14000000);
    // Room for one column more than the capacity: 14000001 * 6 = 84000006 bytes.
    EXPECT_EQ(s.Memoria.Byte(), 14000001u * 6);
    EXPECT_FLOAT_EQ(s.CoperturaSistema, 100);
    EXPECT_EQ(s.QuoteStampa, 1);
    EXPECT_EQ(s.OpzioneGaranzia, 1);
    EXPECT_EQ(s.PuntiUgualiMax[0], 11111);
    EXPECT_EQ(s.ConsecUgualiMax[6], 11111);
    // The letters count from index 1: J is the tenth and T the twentieth.
    EXPECT_EQ(s.LettereQuadro[10], "J");
    EXPECT_EQ(s.LettereQuadro[20], "T");
    // 1 marks an even index and 0 an odd one; index 0 counts as even.
    EXPECT_EQ(s.NumeroPari[0], 1);
    EXPECT_EQ(s.NumeroPari[49], 0);
    EXPECT_EQ(s.NumeroPari[50], 1);
    EXPECT_EQ(s.NumeroPari[51], 0);
    EXPECT_EQ(s.NomiLivello[30], "LL");
    EXPECT_EQ(s.NomeSistema, "zuv1");
    EXPECT_EQ(s.OpzioniSviluppo, 3);
    EXPECT_EQ(s.CoordinateFinestre.size(), 121u);
    EXPECT_FALSE(std::filesystem::exists(b.dir / "~scarto.tmp"));
    EXPECT_EQ(b.messaggi.mostrati, 0);
}

TEST(Avvio, WithoutAnArchiveChoiceTheGermanArchiveIsNamed) {
    Banco b;
    // With no hooks set the sequence skips those steps and still ends as Pronto, so a hook may be
    // left empty. The archive fields then keep the values the sequence itself gives them.
    b.ganci = {};
    ASSERT_EQ(SequenzaAvvio(b.stato, b.cartella, b.messaggi, b.ganci), EsitoAvvio::Pronto);
    EXPECT_EQ(b.stato.FileArchivioPaese, "germania.cna");
    EXPECT_EQ(b.stato.IdArchivio, "numelio");
    EXPECT_EQ(b.stato.EstrazioniBase, "4780");
    EXPECT_EQ(b.stato.NomeSistema, "zuv0");
    EXPECT_EQ(b.stato.NumeroConcorso, 1); // no options file
}

TEST(Avvio, StatisticsCommandFollowsTheOptionBits) {
    // Bit 0 alone decides: 1 and 3 switch the command on, 0 and 2 leave it off.
    for (auto [bits, atteso] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
        Banco b;
        b.dir.Scrivi("vosk/varie.csv", " .5\r\n " + std::to_string(bits) + " \r\n");
        // Starts at the opposite of the expected value, so a hook that is not called fails the
        // test.
        bool acceso = !atteso;
        b.ganci.AbilitaStatistiche = [&](bool on) { acceso = on; };
        SequenzaAvvio(b.stato, b.cartella, b.messaggi, b.ganci);
        EXPECT_EQ(acceso, atteso) << bits;
    }
}

TEST(Avvio, ColumnStoreStepsDownWhenMemoryIsShort) {
    struct Caso {
        int32_t limite;
        EsitoAvvio esito;
        int32_t capacita;
    };
    // Each limit equals a capacity the sequence tries on its way down from 14000000. At 100000 the
    // allocator would still grant the request, yet the result is PocaMemoria: 200000 is the
    // smallest of these capacities the program starts with.
    for (const Caso& c :
         {Caso{3000000, EsitoAvvio::Pronto, 3000000}, Caso{1000000, EsitoAvvio::Pronto, 1000000},
          Caso{200000, EsitoAvvio::Pronto, 200000},
          Caso{100000, EsitoAvvio::PocaMemoria, 100000}}) {
        SCOPED_TRACE(c.limite);
        Banco b;
        b.ganci.Allocatore = FinoA(c.limite);
        EXPECT_EQ(SequenzaAvvio(b.stato, b.cartella, b.messaggi, b.ganci), c.esito);
        EXPECT_EQ(b.stato.CapacitaColonne, c.capacita);
        if (c.esito == EsitoAvvio::PocaMemoria) {
            EXPECT_EQ(b.messaggi.ultimoModo, 113);
            EXPECT_EQ(b.messaggi.ultimoTitolo, "Poca memoria:");
            EXPECT_EQ(b.messaggi.ultimeRighe[1], "Memoria insufficiente per aprire");
            EXPECT_EQ(b.messaggi.ultimeRighe[2], "l'applicazione.");
            // Nothing after the message runs.
            EXPECT_EQ(b.passi, std::vector<std::string>{"disabilita"});
        }
    }
}

TEST(Avvio, AFailingStepIsPassedOverAndOutOfMemoryRetriesSmaller) {
    Banco b;
    // An ordinary exception costs just its own step: the sequence goes on with AmbataC.
    b.ganci.ArchivioF = [] { throw std::runtime_error("archivio guasto"); };
    int tentativi = 0;
    b.ganci.AmbataC = [&] {
        // Running out of memory is treated differently: the store shrinks by one level, from
        // 14000000 to 13000000 columns, and the same step runs again. That is why two attempts are
        // counted and the second one is logged.
        if (++tentativi == 1) throw std::bad_alloc();
        b.passi.push_back("AmbataC");
    };
    ASSERT_EQ(SequenzaAvvio(b.stato, b.cartella, b.messaggi, b.ganci), EsitoAvvio::Pronto);
    EXPECT_EQ(tentativi, 2);
    EXPECT_EQ(b.stato.CapacitaColonne, 13000000);
    EXPECT_EQ(std::count(b.passi.begin(), b.passi.end(), "ArchivioF"), 0);
    EXPECT_EQ(b.passi.back(), "abilita");
}

} // namespace
} // namespace numelio
