/*
 * Checks what happens to a modified system when the program asks whether to save it, plus the
 * removal of the working file and the overwrite question. MessaggiSilenziosi gives a fixed answer
 * and records what was shown, while saving is a callback that counts its calls and can fail.
 * ChiediSalvaSistema and SalvareIlFile return their outcome through an int reference: 1 after a
 * cancel or a save that did not happen, 0 otherwise.
 */
#include "common/CartellaProgramma.h"
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "support/CartellaTemporanea.h"
#include "systems/DomandeSistema.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace numelio {
namespace {

// SalvaSistema captures this, so a Banco must not be copied or moved: the callback of the copy
// would still act on the first object.
struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    StatoProgramma stato;
    int salvati = 0;
    std::function<bool()> SalvaSistema = [this] {
        ++salvati;
        // The name archivio makes the save fail. The call is counted all the same, and the
        // modified flag stays up.
        if (stato.NomeSistema == "archivio") return false;
        stato.SistemaModificato = false;
        return true;
    };
    Banco() {
        stato.NomeSistema = "zuv0";
        dir.Scrivi("zuv/zuv.zuv", "colonne");
    }
    bool FileLavoro() const { return std::filesystem::exists(dir / "zuv/zuv.zuv"); }
};

// salvati is the expected number of calls to the saver, and domanda tells whether the question
// must appear at all.
struct CasoChiedi {
    const char* nome;
    bool modificato;
    int risposta; // 120: the close box
    int32_t annullato;
    int salvati;
    bool domanda;
};

TEST(DomandeSistema, SaveQuestionAtShutDown) {
    const CasoChiedi casi[] = {
        {"not modified", false, 1, 0, 0, false},
        {"Sì saves", true, 1, 0, 1, true},
        {"No discards", true, 2, 0, 0, true},
        {"Annulla stays", true, 3, 1, 0, true},
        {"close box is Annulla", true, 120, 1, 0, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A new Banco for each case, because a successful save clears the flag and the counter
        // keeps its value.
        Banco b;
        b.stato.SistemaModificato = c.modificato;
        MessaggiSilenziosi m(c.risposta);
        int32_t annullato = 0;
        ChiediSalvaSistema(b.stato, m, b.SalvaSistema, annullato);
        EXPECT_EQ(annullato, c.annullato);
        EXPECT_EQ(b.salvati, c.salvati);
        EXPECT_EQ(m.mostrati, c.domanda ? 1 : 0);
        if (c.domanda) {
            EXPECT_EQ(m.ultimoModo, 120);
            EXPECT_EQ(m.ultimoTitolo, "Nome sistema = zuv0.cna");
            EXPECT_EQ(m.ultimeRighe[2], "Salvare il sistema?  zuv0.cna");
        }
        EXPECT_TRUE(b.FileLavoro()); // the shut-down deletes it, not the question
    }
}

TEST(DomandeSistema, ASaveThatDidNotHappenCountsAsAnnulla) {
    Banco b;
    b.stato.NomeSistema = "archivio";
    b.stato.SistemaModificato = true;
    MessaggiSilenziosi m(1);
    int32_t annullato = 0;
    ChiediSalvaSistema(b.stato, m, b.SalvaSistema, annullato);
    EXPECT_EQ(annullato, 1);
    EXPECT_EQ(b.salvati, 1);
    // The flag must stay up after a failed save, or the changes would pass for saved.
    EXPECT_TRUE(b.stato.SistemaModificato);
    int32_t devo = 0;
    SalvareIlFile(b.stato, b.cartella, m, b.SalvaSistema, devo);
    EXPECT_EQ(devo, 1);
    EXPECT_TRUE(b.stato.SistemaModificato);
    EXPECT_TRUE(b.FileLavoro());
    // A saver that throws did not save either.
    annullato = 0;
    // The exception must be caught inside ChiediSalvaSistema and treated like a false result; if
    // it escaped, the test would fail here.
    ChiediSalvaSistema(
        b.stato, m, []() -> bool { throw std::runtime_error("disco pieno"); }, annullato);
    EXPECT_EQ(annullato, 1);
}

// modificatoDopo and fileLavoro describe the state after the call: the modified flag, and whether
// the working file is still there.
struct CasoSalvare {
    const char* nome;
    int risposta;
    int32_t devoChiudere;
    bool modificatoDopo;
    bool fileLavoro;
    int salvati;
};

TEST(DomandeSistema, SalvareIlFile) {
    // Here No clears the flag and deletes the working file, unlike the shut-down question, which
    // leaves the file alone. Annulla and the close box change nothing.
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
        // 7 is neither of the two results, so a 0 or 1 afterwards proves that the call wrote the
        // value.
        int32_t devo = 7;
        SalvareIlFile(b.stato, b.cartella, m, b.SalvaSistema, devo);
        EXPECT_EQ(devo, c.devoChiudere);
        EXPECT_EQ(b.stato.SistemaModificato, c.modificatoDopo);
        EXPECT_EQ(b.FileLavoro(), c.fileLavoro);
        EXPECT_EQ(b.salvati, c.salvati);
    }
    Banco b; // not modified: nothing asked
    // Answer 3 would give 1 if the question were asked, so the 0 below confirms that it was
    // skipped.
    MessaggiSilenziosi m(3);
    int32_t devo = 7;
    SalvareIlFile(b.stato, b.cartella, m, b.SalvaSistema, devo);
    EXPECT_EQ(devo, 0);
    EXPECT_EQ(m.mostrati, 0);
}

TEST(DomandeSistema, WorkingFileDeletedOnlyWhenThere) {
    Banco b;
    CancellaFileLavoro(b.cartella);
    EXPECT_FALSE(b.FileLavoro());
    CancellaFileLavoro(b.cartella); // already gone: nothing happens
}

TEST(DomandeSistema, OverwriteQuestionOnlyForAnExistingSystem) {
    Banco b;
    EXPECT_FALSE(EsisteSistema(b.cartella, "mio"));
    b.dir.Scrivi("zuv/mio.cna", "");
    // A columns file alone does not make a system; the .sse settings file decides.
    EXPECT_FALSE(EsisteSistema(b.cartella, "mio"));
    b.dir.Scrivi("zuv/mio.sse", "");
    EXPECT_TRUE(EsisteSistema(b.cartella, "mio"));
    EXPECT_EQ(TitoloSistema("mio"), "Nome sistema = mio.cna");
    EXPECT_EQ(DomandaSostituzione("mio"), "File gia esistente  = mio.cna\nSostituire il file?");
}

} // namespace
} // namespace numelio
