/*
 * Builds column systems in the editor and checks the state it reports and the files it writes.
 * Inserisci or Modifica opens an entry, Segna and Inverti change the marks on the board, and
 * Conferma turns six marks into a row. Salva writes the rows under the current name, while
 * ApriRidotto and ApriSistema replace them if the source is accepted. Later expectations depend on
 * the calls before them.
 */
#include "reduced/EditorRidotti.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

class Editor : public ::testing::Test {
protected:
    test::CartellaTemporanea tmp;
    void Colonna(EditorRidotti& e, std::initializer_list<int> numeri) {
        e.Inserisci();
        for (int n : numeri)
            e.Segna(n, true);
        // Conferma returns an empty optional once the column is taken, otherwise the number of
        // marks. A failure here leaves this helper, but the test that called it goes on.
        ASSERT_FALSE(e.Conferma().has_value());
    }
};

TEST_F(Editor, TheDefaultNameIsTheFirstFreeOne) {
    EXPECT_EQ(EditorRidotti(tmp.Percorso()).Nome(), "rzuv0");
    tmp.Scrivi("rzuv0.rid", "");
    EXPECT_EQ(EditorRidotti(tmp.Percorso()).Nome(), "rzuv1");
    // With 0 and 2 taken the answer is still 1: the lowest gap is filled, not the number after the
    // highest. An empty file is enough to take a name.
    tmp.Scrivi("rzuv2.rid", "");
    EXPECT_EQ(EditorRidotti(tmp.Percorso()).Nome(), "rzuv1");
}

TEST_F(Editor, TwoColumnsAreSavedWithTheirCounts) {
    EditorRidotti e(tmp.Percorso());
    Colonna(e, {1, 2, 3, 4, 5, 6});
    Colonna(e, {1, 2, 3, 4, 5, 7});
    e.CambiaGaranzia(4);
    EXPECT_EQ(e.Colonne(), 2);
    // Between them the columns use 1 to 7, hence 7, and both hold 1 to 5, hence 5. The file
    // carries these after the column count and before the guarantee.
    EXPECT_EQ(e.NumeriInGioco(), 7);
    EXPECT_EQ(e.Capogiochi(), 5);
    EXPECT_TRUE(e.Modificato());
    ASSERT_TRUE(e.Salva());
    EXPECT_FALSE(e.Modificato());
    EXPECT_EQ(tmp.Leggi("rzuv0.rid"),
              " 2 \r\n 7 \r\n 5 \r\n 4 \r\n*\r\n 1  2  3  4  5  6 \r\n 1  2  3  4  5  7 \r\n");
    // Reopened, it is the same system, not modified.
    EditorRidotti altro(tmp.Percorso());
    ASSERT_EQ(altro.ApriRidotto("rzuv0.rid").esito, EditorRidotti::EsitoApertura::Aperto);
    EXPECT_EQ(altro.Nome(), "rzuv0");
    EXPECT_EQ(altro.Garanzia(), 4);
    EXPECT_EQ(altro.Colonne(), 2);
    EXPECT_EQ(*altro.Riga(2), (ColonnaSei{1, 2, 3, 4, 5, 7}));
    EXPECT_FALSE(altro.Modificato());
}

TEST_F(Editor, TheBoard) {
    EditorRidotti e(tmp.Percorso());
    e.Inserisci();
    for (int n : {3, 9, 14, 22, 30})
        EXPECT_TRUE(e.Segna(n, true));
    EXPECT_EQ(e.Conferma(), 5); // five marks: the entry stays open
    EXPECT_EQ(e.ModoModifica(), EditorRidotti::Modo::Inserimento);
    EXPECT_TRUE(e.Segna(41, true));
    // 42 is refused and stays off the full board. Inverti(41) then brings the marks down to five,
    // which leaves room for Inverti(42) to make six again.
    EXPECT_FALSE(e.Segna(42, true)); // a seventh mark
    EXPECT_TRUE(e.Inverti(41));
    EXPECT_FALSE(e.Segnato(41));
    EXPECT_TRUE(e.Inverti(42));
    EXPECT_FALSE(e.Conferma().has_value());
    EXPECT_EQ(*e.Riga(1), (ColonnaSei{3, 9, 14, 22, 30, 42}));
    // A new column goes at the end of the list, not at the current row.
    Colonna(e, {1, 2, 3, 4, 5, 6});
    e.VaiARiga(1);
    Colonna(e, {7, 8, 9, 10, 11, 12});
    EXPECT_EQ(e.Righe(), 3);
    EXPECT_EQ(*e.Riga(3), (ColonnaSei{7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(e.RigaCorrente(), 3);
    // Changing a column puts its numbers on the board.
    e.VaiARiga(2);
    e.Modifica();
    EXPECT_EQ(e.Segnati(), 6);
    // 6 has to come off before 49 goes on, because a full board refuses another mark.
    e.Segna(6, false);
    e.Segna(49, true);
    EXPECT_FALSE(e.Conferma().has_value());
    EXPECT_EQ(*e.Riga(2), (ColonnaSei{1, 2, 3, 4, 5, 49}));
    // Three spaces, the number, two spaces, six times over: 49 is not squeezed in, so the text has
    // 37 characters instead of 36.
    EXPECT_EQ(EditorRidotti::TestoColonna({1, 2, 3, 4, 5, 49}),
              "   1     2     3     4     5     49  ");
}

TEST_F(Editor, DeletingTheOnlyColumnLeavesAnEmptySystem) {
    EditorRidotti e(tmp.Percorso());
    Colonna(e, {1, 2, 3, 4, 5, 6});
    Colonna(e, {1, 2, 3, 4, 5, 7});
    e.Elimina();
    EXPECT_EQ(e.Righe(), 1);
    e.Elimina();
    // Righe stays at 1 with no columns left, so it cannot stand in for Colonne, which gives 0.
    EXPECT_EQ(e.Righe(), 1);
    EXPECT_EQ(e.Colonne(), 0);
    EXPECT_EQ(e.NumeriInGioco(), 0);
    EXPECT_EQ(e.Capogiochi(), 0);
    ASSERT_TRUE(e.Salva());
    EXPECT_EQ(tmp.Leggi("rzuv0.rid"), " 0 \r\n 0 \r\n 0 \r\n 5 \r\n*\r\n");
}

// A refused file leaves the system in the editor, its name and its columns, as it was: a later
// save cannot write over the large file.
TEST_F(Editor, ARefusedFileKeepsTheSystemInTheEditor) {
    tmp.Scrivi("grande.rid", " 10001 \r\n 49 \r\n 0 \r\n 5 \r\n*\r\n");
    // The head promises two columns and one follows; grande.rid above is refused on its count
    // alone.
    tmp.Scrivi("rotto.rid", " 2 \r\n 6 \r\n 6 \r\n 5 \r\n*\r\n 1  2  3  4  5  6 \r\n");
    EditorRidotti e(tmp.Percorso());
    Colonna(e, {1, 2, 3, 4, 5, 6});
    const auto a = e.ApriRidotto("grande.rid");
    EXPECT_EQ(a.esito, EditorRidotti::EsitoApertura::TroppeColonne);
    EXPECT_EQ(a.colonne, 10001);
    EXPECT_EQ(e.ApriRidotto("rotto.rid").esito, EditorRidotti::EsitoApertura::Guasto);
    EXPECT_EQ(e.ApriRidotto("manca.rid").esito, EditorRidotti::EsitoApertura::Mancante);
    EXPECT_EQ(e.Nome(), "rzuv0");
    EXPECT_EQ(e.Colonne(), 1);
    EXPECT_TRUE(e.Modificato());
    EXPECT_EQ(e.ApriSistema("enorme.cna", 10001, {}).esito,
              EditorRidotti::EsitoApertura::TroppeColonne);
    EXPECT_EQ(e.Nome(), "rzuv0");
}

// A saved system becomes a personal one of its name, still to be saved.
TEST_F(Editor, ASavedSystemIsTakenAsANewPersonalOne) {
    EditorRidotti e(tmp.Percorso());
    // Moves the guarantee away from 5, so that the 5 expected below shows that ApriSistema sets
    // it.
    e.CambiaGaranzia(3);
    ASSERT_EQ(e.ApriSistema("Mio.cna", 2, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}).esito,
              EditorRidotti::EsitoApertura::Aperto);
    EXPECT_EQ(e.Nome(), "Mio");
    EXPECT_EQ(e.Garanzia(), 5);
    EXPECT_TRUE(e.Modificato());
    EXPECT_EQ(e.NumeriInGioco(), 12);
    ASSERT_TRUE(e.Salva());
    EXPECT_TRUE(std::filesystem::exists(tmp / "Mio.rid"));
}

TEST_F(Editor, SaveAsAnotherName) {
    EditorRidotti e(tmp.Percorso());
    Colonna(e, {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(e.SalvaConNome("altro"));
    EXPECT_EQ(e.Nome(), "altro");
    EXPECT_TRUE(e.Esiste("altro"));
    EXPECT_FALSE(e.Esiste("rzuv0"));
}

} // namespace
} // namespace numelio
