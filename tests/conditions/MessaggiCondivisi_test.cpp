/*
 * Checks the mode, title and text that the shared notices pass to a silent message object, and
 * that deleting the chosen file copes with a file that is not there.
 */
#include "common/Messaggi.h"
#include "common/StatoProgramma.h"
#include "conditions/MessaggiCondivisi.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(MessaggiCondivisi, SharedMessages) {
    StatoProgramma s;
    // The 1 given here is the answer the notice returns and leaves in ModoAvviso.
    MessaggiSilenziosi si(1);
    EXPECT_EQ(AvvisoRecuperoSenzaLivello(s, si), 1);
    EXPECT_EQ(s.ModoAvviso, 1);
    EXPECT_EQ(si.ultimoModo, 102);
    EXPECT_EQ(si.ultimoTitolo, "Recupero Senza Livello:");
    EXPECT_EQ(si.ultimeRighe[3], "inserita normalmente (di Colore blu). Inserire il Livello?");
    MessaggiSilenziosi ok(2);
    AvvisoSistemaNonSviluppato(s, ok);
    EXPECT_EQ(ok.ultimoModo, 113);
    EXPECT_EQ(ok.ultimoTitolo, "Il sistema può essere non Sviluppato:");
    EXPECT_EQ(TitoloDistribuzione(), "Distribuzione del sistema in corso:");
}

TEST(MessaggiCondivisi, CancellaFileScelto) {
    test::CartellaTemporanea tmp;
    tmp.Scrivi("a.txt", "x");
    StatoProgramma s;
    s.FileScelto = (tmp / "a.txt").string();
    CancellaFileScelto(s);
    EXPECT_FALSE(std::filesystem::exists(tmp / "a.txt"));
    CancellaFileScelto(s); // already gone: nothing happens
    // Here the folders are missing as well. The call has to return normally, since an exception
    // leaving it would fail the test.
    s.FileScelto = (tmp / "nessuna/cartella/b.txt").string();
    CancellaFileScelto(s);
}

} // namespace
} // namespace numelio
