// The column viewer's list: its text rows, the capogiochi, the 100,000-column limit, deleting
// and editing rows, listing saved and current systems, the range boxes, and confirming the
// edits into the column store or into a saved system's files.

#include "analysis/ElencoColonne.h"
#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"
#include "support/CartellaTemporanea.h"
#include "systems/SistemiSalvati.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using test::Col;

// The casts are explicit because a braced initialiser rejects a narrowing conversion to uint8_t.
ColonnaElenco C(const Col& c) {
    return {static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2]),
            static_cast<uint8_t>(c[3]), static_cast<uint8_t>(c[4]), static_cast<uint8_t>(c[5])};
}

TEST(ElencoColonne, TheTextOfAListedColumn) {
    // After three leading spaces, a one-digit number takes five spaces behind it and a two-digit
    // number three; the last number takes one space less. Here that makes 3 + 6 + 4 * 5 + 4 = 33
    // characters.
    const std::string r = RigaElenco(C({5, 12, 23, 34, 41, 49}));
    EXPECT_EQ(r, "   5     12   23   34   41   49  ");
    EXPECT_EQ(r.size(), 33u);
    // 1-based characters 4, 10, 15, 20, 25 and 30.
    EXPECT_EQ(r.substr(3, 1), "5");
    for (auto [p, t] : std::vector<std::pair<size_t, std::string>>{
             {9, "12"}, {14, "23"}, {19, "34"}, {24, "41"}, {29, "49"}})
        EXPECT_EQ(r.substr(p, 2), t);
    // Six one-digit numbers give 3 + 5 * 6 + 5 = 38 characters, so the length of a row depends on
    // its numbers and fixed offsets do not hold for every row.
    EXPECT_EQ(RigaElenco(C({1, 2, 3, 4, 5, 6})), "   1     2     3     4     5     6    ");
}

TEST(ElencoColonne, PresencesAndCapogiochi) {
    ElencoColonne e;
    // The empty list is a case of its own: with no rows, each number's count of 0 would equal the
    // number of rows and make every number a capogioco.
    EXPECT_TRUE(e.Capogiochi().empty());
    e.Inserisci(C({3, 7, 21, 30, 31, 40}));
    e.Inserisci(C({1, 3, 5, 21, 22, 23}));
    e.Inserisci(C({3, 9, 21, 44, 45, 46}));
    // A capogioco is a number whose count equals the number of rows: 3 and 21 stand in all three
    // columns, while 22 stands in one.
    EXPECT_EQ(e.Capogiochi(), (std::vector<int>{3, 21}));
    EXPECT_EQ(TestoCapogiochi(e.Capogiochi()), "Capogiochi: 3-21");
    EXPECT_EQ(TestoCapogiochi({7, 12, 40}), "Capogiochi: 7-12-40");
    EXPECT_EQ(TestoCapogiochi({}), "");
    EXPECT_EQ(e.Presenze()[21], 3);
    EXPECT_EQ(e.Presenze()[22], 1);
    // Rows 2 and 3 alone share 3 and 21 too; rows 1 and 3 also 3 and 21.
    EXPECT_EQ(CapogiochiDi(e.PresenzeDi(2, 3), 2, 49), (std::vector<int>{3, 21}));
    // Both ends of the range are included, so 2 to 2 is one row, and each of its six numbers
    // reaches the required count of 1.
    EXPECT_EQ(CapogiochiDi(e.PresenzeDi(2, 2), 1, 49), (std::vector<int>{1, 3, 5, 21, 22, 23}));
}

TEST(ElencoColonne, EditingAColumnMovesItsPresences) {
    ElencoColonne e;
    e.Inserisci(C({1, 2, 3, 4, 5, 6}));
    e.Inserisci(C({6, 10, 20, 30, 40, 49}));
    EXPECT_EQ(e.Capogiochi(), (std::vector<int>{6}));
    // Rows count from 1. The edit has to take the old column out of the counts and add the new
    // one: 6 falls from 2 to 1 and 7 rises from 0 to 1, so no number reaches the two rows any
    // more.
    e.Modifica(1, C({1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(e.Numero(), 2);
    EXPECT_EQ(e.Presenze()[6], 1);
    EXPECT_EQ(e.Presenze()[7], 1);
    EXPECT_TRUE(e.Capogiochi().empty());
}

TEST(ElencoColonne, DeletingRowsThreeToFiveOfTen) {
    ElencoColonne e;
    for (int r = 1; r <= 10; ++r)
        e.Inserisci(C({r, 11, 12, 13, 14, 15}));
    // The ends are given in reverse on purpose; rows 3 to 5 go either way. Each column starts with
    // its old row number, which shows below which rows survived and in what order.
    e.Elimina(5, 3);
    ASSERT_EQ(e.Numero(), 7);
    const std::vector<int> primi = {1, 2, 6, 7, 8, 9, 10};
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(e.Colonna(r)[0], primi[static_cast<size_t>(r - 1)]);
    EXPECT_EQ(e.Presenze()[4], 0);
    // The 11 stood in all ten rows, so three deletions leave 7; the counts must follow every
    // removed row.
    EXPECT_EQ(e.Presenze()[11], 7);
    // The last rows, and then every row.
    e.Elimina(6, 7);
    EXPECT_EQ(e.Numero(), 5);
    e.Elimina(1, 5);
    EXPECT_TRUE(e.Vuoto());
    EXPECT_EQ(e.Presenze()[11], 0);
}

TEST(ElencoColonne, AHundredThousandColumnsAndNoMore) {
    ElencoColonne e;
    // Stops one short of the limit so that Pieno is seen on both sides of it: false here, true
    // after one more column.
    for (int64_t r = 0; r < MassimoColonneElenco - 1; ++r)
        e.Inserisci(C({1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(e.Pieno());
    EXPECT_TRUE(e.Inserisci(C({1, 2, 3, 4, 5, 7})));
    EXPECT_TRUE(e.Pieno());
    // A refused column must leave no trace: the row count stays at the limit and the 8, found only
    // in this column, keeps a count of 0.
    EXPECT_FALSE(e.Inserisci(C({1, 2, 3, 4, 5, 8})));
    EXPECT_EQ(e.Numero(), MassimoColonneElenco);
    EXPECT_EQ(e.Presenze()[8], 0);
}

// The folder, program paths and work control that the file tests share. Members are built in the
// order declared, so dir must stay ahead of cartella, which takes its path from it. The zuv folder
// is made here because the tests write their systems into it.
struct Banco {
    test::CartellaTemporanea dir;
    CartellaProgramma cartella{dir.Percorso()};
    ControlloLavoro controllo;
    Banco() { std::filesystem::create_directories(dir / "zuv"); }
};

TEST(ElencoColonne, ListingASavedSystem) {
    Banco b;
    // Indexed by the number itself, so element 0 is unused and 50 elements serve numbers 1 to 49.
    std::array<int, 50> segni{};
    segni[3] = 1;
    segni[9] = 2;
    test::ScriviSistemaSalvato(b.dir, "Tre", {{1, 2, 3, 4, 5, 6}, {3, 9, 11, 20, 30, 49}}, segni);
    std::atomic<int64_t> lette{0};
    // The system was written as "Tre" and is asked for as "tre": the name must be found whatever
    // its letter case. The counter passed last ends at the number of columns read, 2.
    const ElencoCaricato e = ElencaSistemaSalvato(b.cartella, "tre", 49, b.controllo, &lette);
    ASSERT_TRUE(e.errore.empty()) << e.errore;
    ASSERT_EQ(e.elenco.Numero(), 2);
    EXPECT_EQ(e.elenco.Colonna(2), C({3, 9, 11, 20, 30, 49}));
    EXPECT_EQ(e.pronostico[3], 1);
    EXPECT_EQ(e.pronostico[9], 2);
    EXPECT_EQ(e.titolo, "Sistema Colonnare");
    EXPECT_EQ(lette.load(), 2);
    EXPECT_EQ(PronosticoSalvato(b.cartella, "Tre", 49)[9], 2);
}

TEST(ElencoColonne, RefusalsWhenListing) {
    Banco b;
    // A header of 100,001 columns: nothing is read.
    b.dir.Scrivi("zuv/grande.sse", test::TestataSse(100001));
    // No grande.cna exists, so the refusal can come only from the header. It is reported through
    // troppe and dichiarate, with the list left empty.
    const ElencoCaricato grande = ElencaSistemaSalvato(b.cartella, "grande", 49, b.controllo);
    EXPECT_TRUE(grande.troppe);
    EXPECT_EQ(grande.dichiarate, 100001);
    EXPECT_TRUE(grande.elenco.Vuoto());
    // A columns file shorter than its header, and one with a line that is no column.
    test::ScriviSistemaSalvato(b.dir, "corto", {{1, 2, 3, 4, 5, 6}}, {}, 3);
    // The header declares 3 columns and the file holds 1. The error names the columns file, and
    // the column that could be read is not handed back as a partial list.
    const ElencoCaricato corto = ElencaSistemaSalvato(b.cartella, "corto", 49, b.controllo);
    EXPECT_NE(corto.errore.find("corto.cna"), std::string::npos) << corto.errore;
    EXPECT_TRUE(corto.elenco.Vuoto());
    b.dir.Scrivi("zuv/rotto.sse", test::TestataSse(2));
    b.dir.Scrivi("zuv/rotto.cna", " 1  2  3  4  5  6 \r\n 1  2  x  4  5  6 \r\n");
    const ElencoCaricato rotto = ElencaSistemaSalvato(b.cartella, "rotto", 49, b.controllo);
    // The message counts rows from 1, so the line with the x is row 2.
    EXPECT_NE(rotto.errore.find("Riga 2"), std::string::npos) << rotto.errore;
    // An empty settings file lists nothing, with no error.
    b.dir.Scrivi("zuv/vuoto.sse", "");
    const ElencoCaricato vuoto = ElencaSistemaSalvato(b.cartella, "vuoto", 49, b.controllo);
    EXPECT_TRUE(vuoto.errore.empty());
    EXPECT_TRUE(vuoto.elenco.Vuoto());
    // Nothing was created.
    EXPECT_FALSE(std::filesystem::exists(b.dir / "zuv/nessuno.sse"));
    // The result is ignored; the call is made to show that asking for the marks of a missing
    // system does not create its settings file.
    PronosticoSalvato(b.cartella, "nessuno", 49);
    EXPECT_FALSE(std::filesystem::exists(b.dir / "zuv/nessuno.sse"));
}

TEST(ElencoColonne, ListingTheCurrentSystem) {
    StatoProgramma s;
    s.NumeroMassimo = 49;
    s.Memoria.Alloca(10);
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 6; ++k)
            s.Memoria(r, k) = static_cast<uint8_t>(r + k);
    // The two counts agree, so the whole system is in memory and can be listed although the path
    // passed below names no existing file.
    s.ColonneInMemoria = s.ColonneTotali = 3;
    s.NumeriPronostico[4] = 1;
    ControlloLavoro c;
    const ElencoCaricato e = ElencaSistemaCorrente(ColonneDelSistema(s, "/nessuno/zuv.zuv"),
                                                   s.NumeriPronostico, c);
    ASSERT_EQ(e.elenco.Numero(), 3);
    // Each cell holds r + k, so row 3 runs from 3 + 1 = 4 to 3 + 6 = 9; swapped indexes would
    // still give this row, but an off-by-one row would not.
    EXPECT_EQ(e.elenco.Colonna(3), C({4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(e.pronostico[4], 1);
    // Only the total is raised, with three columns still in memory: the limit is judged on the
    // declared total.
    s.ColonneTotali = 100001;
    EXPECT_TRUE(ElencaSistemaCorrente(ColonneDelSistema(s, "/nessuno/zuv.zuv"), s.NumeriPronostico, c).troppe);
}

// Line 1 of a settings file as twenty print-style values, one after the other.
std::string Riga1(const std::array<long long, 20>& v) {
    std::string r;
    // A minus sign takes the place of the leading space, and each value ends with a space: 6 and
    // -1 give " 6 -1 ".
    for (long long x : v)
        r += (x < 0 ? "" : " ") + std::to_string(x) + " ";
    return r;
}

TEST(ElencoColonne, SavingAnOpenedIntegralSystemMakesItAColumnSystem) {
    Banco b;
    // The last nine values are all different, so one that is moved or lost in the rewrite shows up
    // in the comparison. The 210s are the columns of ten numbers, C(10, 6), matching the ten marks
    // written below.
    const std::array<long long, 20> vecchi = {6, 0, 1, 3, 210, 210, 7, 210, 210, 0,
                                              210, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    std::string sse = Riga1(vecchi) + "\r\n";
    for (int n = 1; n <= 49; ++n)
        sse += n <= 10 ? " 1 " : " 0 ";
    sse += "\r\nSistema Integrale\r\n 0 \r\nle condizioni seguono\r\n";
    b.dir.Scrivi("zuv/int.sse", sse);
    b.dir.Scrivi("zuv/int.cna", test::RigaCna({1, 2, 3, 4, 5, 6}) + "\r\n");
    ElencoColonne e;
    e.Inserisci(C({1, 2, 3, 4, 5, 7}));
    e.Inserisci(C({2, 3, 4, 5, 6, 8}));
    e.Inserisci(C({5, 6, 7, 8, 9, 10}));
    std::array<int32_t, 91> segni{};
    segni[1] = 2;
    segni[2] = 1;
    ASSERT_TRUE(SalvaSistemaElencato(b.cartella, "int", e, segni, 49));
    const std::string scritto = b.dir.Leggi("zuv/int.sse");
    std::array<long long, 20> attesi = vecchi;
    // Counting from 0, value 4 is cleared and values 5, 7 and 8 take the list's 3 columns. The
    // other values must pass through untouched, even the 210 at index 10.
    attesi[4] = 0;
    attesi[5] = attesi[7] = attesi[8] = 3;
    std::array<int, 50> s50{};
    s50[1] = 2;
    s50[2] = 1;
    // The whole text is compared, so this also proves that the title changed and that the lines
    // after it, the conditions included, are gone.
    EXPECT_EQ(scritto, Riga1(attesi) + "\r\n" + test::RigaSegniAttesa(s50) + "\r\nSistema Colonnare\r\n");
    EXPECT_EQ(test::ColonneDi(b.dir, "zuv/int.cna"),
              (std::vector<Col>{{1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 8}, {5, 6, 7, 8, 9, 10}}));
    // Six numbers of three characters and the line end make 20 bytes, which checks the exact
    // layout of the first row.
    EXPECT_EQ(b.dir.Leggi("zuv/int.cna").substr(0, 20), test::RigaCna({1, 2, 3, 4, 5, 7}) + "\r\n");
}

TEST(ElencoColonne, SavingUnderANameAndAnEmptyList) {
    Banco b;
    ElencoColonne e;
    e.Inserisci(C({1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(SalvaElencoColNome(b.cartella, "nuovo", e, {}, 49));
    // There is no earlier file to take values from, so everything but the three column counts is
    // 0.
    std::array<long long, 20> attesi{};
    attesi[5] = attesi[7] = attesi[8] = 1;
    EXPECT_EQ(test::RigaDi(b.dir, "zuv/nuovo.sse", 1), Riga1(attesi));
    EXPECT_EQ(test::RigaDi(b.dir, "zuv/nuovo.sse", 3), "Sistema Colonnare");
    e.Svuota();
    // Saving an empty list is allowed and replaces the system of the same name: the total becomes
    // 0 and the columns file has no text.
    ASSERT_TRUE(SalvaElencoColNome(b.cartella, "nuovo", e, {}, 49));
    EXPECT_EQ(test::TotaleDi(b.dir, "zuv/nuovo.sse"), 0);
    EXPECT_EQ(b.dir.Leggi("zuv/nuovo.cna"), "");
}

TEST(ElencoColonne, AFailedSaveLeavesBothFilesAsTheyWere) {
    Banco b;
    test::ScriviSistemaSalvato(b.dir, "vecchio", {{1, 2, 3, 4, 5, 6}});
    const std::string sse = b.dir.Leggi("zuv/vecchio.sse");
    const std::string cna = b.dir.Leggi("zuv/vecchio.cna");
    ElencoColonne e;
    // At 20 bytes a row these make 100,000 bytes, far more than the old one-column file, so a
    // half-written result could not pass for the old one.
    for (int r = 0; r < 5000; ++r)
        e.Inserisci(C({1, 2, 3, 4, 5, 7}));
    SimulaDiscoPienoDopo(1000);
    const Esito esito = SalvaSistemaElencato(b.cartella, "vecchio", e, {}, 49);
    // Set back before the checks, as the setting belongs to no object of this test and would
    // otherwise reach the writes of later tests.
    SimulaDiscoPienoDopo(-1);
    EXPECT_FALSE(esito);
    EXPECT_FALSE(esito.messaggio.empty());
    EXPECT_EQ(b.dir.Leggi("zuv/vecchio.sse"), sse);
    EXPECT_EQ(b.dir.Leggi("zuv/vecchio.cna"), cna);
}

TEST(ElencoColonne, ConfirmingIntoTheCurrentSystem) {
    StatoProgramma s;
    s.NumeroMassimo = 49;
    s.Memoria.Alloca(10);
    // Old counts and, below, old results are planted so that the confirmation has something to
    // overwrite and clear; otherwise the checks would pass with nothing done.
    s.ColonneInMemoria = s.ColonneTotali = s.ColonneCondizionate = 8;
    s.ColonneFinali = 0;
    s.CondizModificate = true;
    s.RisultatiSegni[4] = 3;
    s.RisultatiVincite[1][0] = "9";
    s.RisultatiGrafico[1][2] = " 4";
    ElencoColonne e;
    e.Inserisci(C({1, 2, 3, 4, 5, 6}));
    e.Inserisci(C({7, 8, 9, 10, 11, 12}));
    ASSERT_TRUE(ConfermaNelSistema(s, e));
    EXPECT_EQ(s.Memoria(2, 6), 12);
    EXPECT_EQ(s.ColonneInMemoria, 2);
    EXPECT_EQ(s.ColonneTotali, 2);
    EXPECT_EQ(s.ColonneCondizionate, 2);
    EXPECT_EQ(s.ColonneFinali, 0); // it was not above 0
    EXPECT_TRUE(s.SistemaPresente);
    EXPECT_FALSE(s.CondizModificate);
    EXPECT_EQ(s.RisultatiSegni[4], 0);
    EXPECT_EQ(s.RisultatiVincite[1][0], "");
    EXPECT_EQ(s.RisultatiGrafico[1][2], "");
    // The final count follows the list only when it was above 0: the 5 becomes 2, while the 0
    // earlier stayed 0.
    s.ColonneFinali = 5;
    ASSERT_TRUE(ConfermaNelSistema(s, e));
    EXPECT_EQ(s.ColonneFinali, 2);
    // More than the store holds: refused, nothing changed.
    for (int r = 0; r < 9; ++r)
        e.Inserisci(C({1, 2, 3, 4, 5, 6}));
    // Two rows and nine more make 11, one above the 10 allocated. The size has to be checked
    // before any count or cell is written.
    EXPECT_FALSE(ConfermaNelSistema(s, e));
    EXPECT_EQ(s.ColonneTotali, 2);
}

TEST(ElencoColonne, TheRangeBoxes) {
    struct Caso {
        const char* testo;
        int64_t colonne;
        const char* atteso;
    };
    // The value is capped at the number of columns, so "7" over 5 gives "5"; an empty box reads as
    // "0", and with no columns the answer is "0" whatever was typed.
    const Caso casi[] = {{"7", 5, "5"}, {"12", 20, "12"}, {"", 5, "0"},  {"0", 5, "0"},
                         {"3", 0, "0"}, {"99", 0, "0"},   {"5", 5, "5"}, {"100001", 100000, "100000"}};
    for (const Caso& c : casi)
        EXPECT_EQ(RegolaCasella(c.testo, c.colonne), c.atteso) << c.testo;
    struct Righe {
        const char *dalla, *alla;
        int64_t prima, ultima;
    };
    // A 0 start becomes row 1, and an end below the start is raised to it: 7 and 3 highlight row 7
    // alone, they are not swapped.
    const Righe righe[] = {{"0", "0", 1, 1}, {"3", "7", 3, 7}, {"7", "3", 7, 7}, {"0", "4", 1, 4}};
    for (const Righe& r : righe) {
        const RigheScelte s = RigheEvidenziate(r.dalla, r.alla);
        EXPECT_EQ(s.prima, r.prima) << r.dalla << " " << r.alla;
        EXPECT_EQ(s.ultima, r.ultima) << r.dalla << " " << r.alla;
    }
    // A single row stands for the whole list; a range is taken in order.
    EXPECT_EQ(RigheDaUsare(4, 4, 20).ultima, 20);
    EXPECT_EQ(RigheDaUsare(4, 4, 20).prima, 1);
    // Unlike the highlighting above, this one does swap its ends: 10 and 5 become rows 5 to 10.
    EXPECT_EQ(RigheDaUsare(10, 5, 20).prima, 5);
    EXPECT_EQ(RigheDaUsare(10, 5, 20).ultima, 10);
}

} // namespace
} // namespace numelio
