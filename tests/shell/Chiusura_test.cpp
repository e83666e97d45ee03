/*
 * Checks when the main window may close and what the shut-down has done by then.
 * ChiusuraPrincipale puts the save question through a hook; unless the answer is a cancel it
 * writes the settings, closes the windows, deletes the working file and releases the column store.
 * The hooks count their calls, so a refused close can be shown to have touched nothing.
 */
#include "common/StatoProgramma.h"
#include "shell/Chiusura.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace numelio {
namespace {

// The shut-down with its hooks: a save question that answers as told, the windows, the working
// file.
struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    StatoProgramma stato;
    int domande = 0;
    int32_t risposta = 0; // what the save question leaves in its flag: 1 cancelled
    int chiusure = 0;
    GanciChiusura ganci;
    Banco() {
        // The flag is written only on a cancel; otherwise it keeps the caller's value, which the
        // tests set to 0 beforehand.
        ganci.ChiediSalvaSistema = [this](int32_t& annullato) {
            ++domande;
            if (risposta == 1) annullato = 1;
        };
        ganci.ChiudiTutteLeFinestre = [this] {
            // The windows must find the request already set when they are told to close.
            EXPECT_EQ(stato.RichiestaChiusura, 100);
            ++chiusure;
        };
        ganci.CancellaFileLavoro = [this] { std::filesystem::remove(dir / "zuv/zuv.zuv"); };
        // The working file and an allocated store exist from the start, so a finished shut-down
        // has something to remove and a refused one something to keep.
        dir.Scrivi("zuv/zuv.zuv", "colonne");
        stato.Memoria.Alloca(10);
    }
    bool Scritti() const { return std::filesystem::exists(dir / "vosk/varie.csv"); }
    EsitoChiusura Chiudi(int32_t& annullato) {
        return ChiusuraPrincipale(stato, cartella, ganci, annullato);
    }
};

TEST(Chiusura, RefusedSilentlyDuringADevelopment) {
    Banco b;
    // A running development blocks the close before the question is even asked.
    b.stato.SviluppoInCorso = true;
    int32_t annullato = 0;
    EXPECT_EQ(b.Chiudi(annullato), EsitoChiusura::Rifiutata);
    EXPECT_EQ(b.domande, 0);
    EXPECT_FALSE(b.Scritti());
    EXPECT_EQ(b.chiusure, 0);
}

TEST(Chiusura, ClosesOrStaysByTheSaveQuestion) {
    for (const int32_t risposta : {0, 1}) {
        SCOPED_TRACE(risposta);
        Banco b;
        b.risposta = risposta;
        int32_t annullato = 0;
        const bool chiusa = risposta == 0;
        EXPECT_EQ(b.Chiudi(annullato), chiusa ? EsitoChiusura::Chiusa : EsitoChiusura::Rifiutata);
        EXPECT_EQ(annullato, 0); // a cancelled close is forgotten: the next one asks again
        EXPECT_EQ(b.domande, 1);
        EXPECT_EQ(b.Scritti(), chiusa);
        EXPECT_EQ(std::filesystem::exists(b.dir / "vosk/quadri.csv"), chiusa);
        EXPECT_EQ(std::filesystem::exists(b.dir / "zuv/zuv.zuv"), !chiusa);
        EXPECT_EQ(b.chiusure, chiusa ? 1 : 0);
        // A cancelled close must leave the columns in memory, since the user goes on working with
        // them.
        EXPECT_EQ(b.stato.Memoria.Allocata(), !chiusa);
    }
}

TEST(Chiusura, AFailingStepDoesNotStopTheShutDown) {
    Banco b;
    // The exception from the windows' hook is absorbed: the settings are written and the working
    // file deleted all the same.
    b.ganci.ChiudiTutteLeFinestre = [] { throw std::runtime_error("finestra"); };
    int32_t annullato = 0;
    EXPECT_EQ(b.Chiudi(annullato), EsitoChiusura::Chiusa);
    EXPECT_TRUE(b.Scritti());
    EXPECT_FALSE(std::filesystem::exists(b.dir / "zuv/zuv.zuv"));
}

} // namespace
} // namespace numelio
