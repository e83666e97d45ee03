#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "shell/Chiusura.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    StatoProgramma stato;
    int salvati = 0;
    int chiusure = 0;
    GanciChiusura ganci;
    Banco() {
        stato.NomeSistema = "zuv0";
        ganci.SalvaSistema = [this] {
            ++salvati;
            if (stato.NomeSistema == "archivio") return false;
            stato.SistemaModificato = false;
            return true;
        };
        ganci.ChiudiTutteLeFinestre = [this] {
            EXPECT_EQ(stato.RichiestaChiusura, 100);
            ++chiusure;
        };
        dir.Scrivi("zuv/zuv.zuv", "colonne");
    }
    bool Scritti() const { return std::filesystem::exists(dir / "vosk/varie.csv"); }
};

TEST(Chiusura, RefusedSilentlyDuringADevelopment) {
    Banco b;
    b.stato.SviluppoInCorso = true;
    b.stato.SistemaModificato = true;
    MessaggiSilenziosi m(1);
    int32_t annullato = 0;
    EXPECT_EQ(ChiusuraPrincipale(b.stato, b.cartella, m, b.ganci, annullato),
              EsitoChiusura::Rifiutata);
    EXPECT_EQ(m.mostrati, 0);
    EXPECT_FALSE(b.Scritti());
}

struct CasoChiusura {
    const char* nome;
    bool modificato;
    int risposta; // 120: the close box
    EsitoChiusura esito;
    int salvati;
    bool domanda;
};

TEST(Chiusura, SaveQuestionAtShutDown) {
    const CasoChiusura casi[] = {
        {"not modified", false, 1, EsitoChiusura::Chiusa, 0, false},
        {"Sì saves", true, 1, EsitoChiusura::Chiusa, 1, true},
        {"No discards", true, 2, EsitoChiusura::Chiusa, 0, true},
        {"Annulla stays", true, 3, EsitoChiusura::Rifiutata, 0, true},
        {"close box is Annulla", true, 120, EsitoChiusura::Rifiutata, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.stato.SistemaModificato = c.modificato;
        b.stato.Memoria.Alloca(10);
        MessaggiSilenziosi m(c.risposta);
        int32_t annullato = 0;
        EXPECT_EQ(ChiusuraPrincipale(b.stato, b.cartella, m, b.ganci, annullato), c.esito);
        EXPECT_EQ(annullato, 0);
        EXPECT_EQ(b.salvati, c.salvati);
        EXPECT_EQ(m.mostrati, c.domanda ? 1 : 0);
        if (c.domanda) {
            EXPECT_EQ(m.ultimoModo, 120);
            EXPECT_EQ(m.ultimoTitolo, "Nome sistema = zuv0.cna");
            EXPECT_EQ(m.ultimeRighe[2], "Salvare il sistema?  zuv0.cna");
        }
        const bool chiusa = c.esito == EsitoChiusura::Chiusa;
        EXPECT_EQ(b.Scritti(), chiusa);
        EXPECT_EQ(std::filesystem::exists(b.dir / "vosk/quadri.csv"), chiusa);
        EXPECT_EQ(std::filesystem::exists(b.dir / "zuv/zuv.zuv"), !chiusa);
        EXPECT_EQ(b.chiusure, chiusa ? 1 : 0);
        EXPECT_EQ(b.stato.Memoria.Allocata(), !chiusa);
    }
}

TEST(Chiusura, ASaveThatDidNotHappenKeepsTheProgramOpen) {
    Banco b;
    b.stato.NomeSistema = "archivio";
    b.stato.SistemaModificato = true;
    MessaggiSilenziosi m(1);
    int32_t annullato = 0;
    EXPECT_EQ(ChiusuraPrincipale(b.stato, b.cartella, m, b.ganci, annullato),
              EsitoChiusura::Rifiutata);
    EXPECT_EQ(b.salvati, 1);
    EXPECT_TRUE(b.stato.SistemaModificato);
    int32_t devo = 0;
    SalvareIlFile(b.stato, b.cartella, m, b.ganci.SalvaSistema, devo);
    EXPECT_EQ(devo, 1);
    EXPECT_TRUE(b.stato.SistemaModificato);
    EXPECT_TRUE(std::filesystem::exists(b.dir / "zuv/zuv.zuv"));
}

TEST(Chiusura, SystemFilesQuestionIsUsedWhenRegistered) {
    Banco b;
    b.stato.SistemaModificato = true;
    b.ganci.ChiediSalvaSistema = [](int32_t& annullato) { annullato = 1; };
    MessaggiSilenziosi m(1);
    int32_t annullato = 0;
    EXPECT_EQ(ChiusuraPrincipale(b.stato, b.cartella, m, b.ganci, annullato),
              EsitoChiusura::Rifiutata);
    EXPECT_EQ(m.mostrati, 0);
    EXPECT_EQ(annullato, 0);
}

struct CasoSalvare {
    const char* nome;
    int risposta;
    int32_t devoChiudere;
    bool modificatoDopo;
    bool fileLavoro;
    int salvati;
};

TEST(Chiusura, SalvareIlFile) {
    const CasoSalvare casi[] = {
        {"Sì", 1, 0, false, true, 1},
        {"No", 2, 0, false, false, 0},
        {"Annulla", 3, 1, true, true, 0},
        {"close box", 120, 1, true, true, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Banco b;
        b.stato.SistemaModificato = true;
        MessaggiSilenziosi m(c.risposta);
        int32_t devo = 7;
        SalvareIlFile(b.stato, b.cartella, m, b.ganci.SalvaSistema, devo);
        EXPECT_EQ(devo, c.devoChiudere);
        EXPECT_EQ(b.stato.SistemaModificato, c.modificatoDopo);
        EXPECT_EQ(std::filesystem::exists(b.dir / "zuv/zuv.zuv"), c.fileLavoro);
        EXPECT_EQ(b.salvati, c.salvati);
    }
    Banco b; // not modified: nothing asked
    MessaggiSilenziosi m(3);
    int32_t devo = 7;
    SalvareIlFile(b.stato, b.cartella, m, b.ganci.SalvaSistema, devo);
    EXPECT_EQ(devo, 0);
    EXPECT_EQ(m.mostrati, 0);
}

TEST(Chiusura, OverwriteQuestionOnlyForAnExistingSystem) {
    Banco b;
    EXPECT_FALSE(EsisteSistema(b.cartella, "mio"));
    b.dir.Scrivi("zuv/mio.cna", "");
    EXPECT_FALSE(EsisteSistema(b.cartella, "mio"));
    b.dir.Scrivi("zuv/mio.sse", "");
    EXPECT_TRUE(EsisteSistema(b.cartella, "mio"));
    EXPECT_EQ(DomandaSostituzione("mio"), "File gia esistente  = mio.cna\nSostituire il file?");
}

} // namespace
} // namespace numelio
