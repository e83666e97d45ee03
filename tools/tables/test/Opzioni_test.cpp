// The tool refuses a value that is not wholly a number in its range, a missing value and an
// unknown option: it prints its usage, ends with 2 and writes nothing.
#include "Comandi.h"
#include "Opzioni.h"
#include "support/CartellaTemporanea.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace numelio::tavole {
namespace {

// Each case goes through EseguiComando as a whole argument list, so a refusal is checked at the
// command's own exit code and not only in the functions that read single values.
TEST(Opzioni, ValoriRifiutati) {
    test::CartellaTemporanea cartella;
    // f is only a path: nothing in the test creates that file, so finding it later means a refused
    // command wrote it.
    const std::string f = (cartella / "t.txt").string(), d = cartella.Percorso().string();
    // A case should differ from an acceptable command in one respect, or the 2 could come from
    // another mistake. The two "--da 12 --fino 11" values are well formed alone and clash only
    // together; "--thread" as the last word has no value, while "--obiettivo" gets one that is
    // empty.
    const std::vector<std::vector<std::string>> casi = {
        {},
        {"boh"},
        {"cerca-o6", "15", "x", f},
        {"cerca-o6", "15", "10x", f},
        {"cerca-o6", "6", "10", f},
        {"cerca-o6", "15", "10", f, "--thread", "0"},
        {"cerca-o6", "15", "10", f, "--thread"},
        {"cerca-o6", "15", "10", f, "--secondi", "1e3"},
        {"cerca-o6", "15", "10", f, "--secondi", "-2"},
        {"cerca-o6", "15", "10", f, "--seme", "-1"},
        {"cerca-o6", "15", "10", f, "--avvio", "0"},
        {"cerca-o6", "15", "10", f, "--ciclo", "5", "3"},
        {"cerca-o6", "15", "10", f, "--orbita-fissa", "1,2,,3"},
        {"cerca-o6", "15", "10", f, "--da", "12", "--fino", "11"},
        {"cerca-o6", "15", "10", f, "--boh"},
        {"cerca-o6", "15", "10", f, "--k", "4"},
        {"cerca-o6", "15", "10", f, "--k", "5", "--minimo", "1,2,3,4"},
        {"cerca-o6", "15", "10", f, "--a-parte", "1,2,2,3,4,5"},
        {"cerca-o6", "15", "10", f, "--sole", "1-1"},
        {"cerca-o6", "15", "10", f, "--sole", "1-16"},
        {"cerca-o6", "15", "10", f, "--grado", "8"},
        {"cerca-o6", "15", "10", f, "--pazienza", "10"},
        {"tabu-o6", "21", "17", f, "-", "--k", "7"},
        {"tabu-o6", "21", "17", f, "-", "--passi", "12abc"},
        {"tabu-o6", "21", "17", f, "-", "--obiettivo", ""},
        {"tabu-o6", "21", "17", f, "-", "--tenuta", "1"},
        {"tabu-o6", "21", "17", f, "-", "--cicli", "7,0"},
        {"tabu-o6", "21", "17", f},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--seme", " 3"},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--passi", "-5"},
        {"cerca", "O6N12F0G33V01", "quindici", f, "-"},
        {"cerca", "O6N99F0G33V01", "15", f, "-"},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--cicli", "4,4,4"},
        // orbits with the family's rows per position, bounds of order, forbidden rows
        {"cerca", "R5N16F0G45V01", "132", f, "-", "--senza-fisse", "--cicli", "2,2", "--basi", "66"},
        {"cerca", "R5N16F0G45V01", "132", f, "-", "--gradi-liberi", "--cicli", "2,2", "--basi", "66"},
        {"cerca", "O5N24F0G34V01", "107", f, "-", "--senza-fisse", "--cicli", "3,3", "--basi", "36"},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--cicli", "10,10", "--basi", "3"},
        {"cerca", "O6N12F0G33V01", "15", f, "-", "--cicli", "13", "--basi", "3", "--thread", "2"},
        {"rinumera", "O5N19F0G33V01", "108", f, "-", "--seme"},
        {"rinumera", "O5N19F0G33V01", "108", f},
        {"anello", "O6N20F0G34V01", "6,6", f},
        {"anello", "O6N20F0G34V01", "6,6,9", f},
        {"anello", "O6N20F0G34V01", "4,8,8", f},
        {"anello", "O6N12F0G33V01", "4,4,4", f},
        {"anello", "O6N20F0G34V01", "6,6,8", f, "--piu", "1,2"},
        {"anello", "O6N20F0G34V01", "6,6,8", f, "--semi", "0"},
        {"cerca-td-o6", "50", "87", f, "--q", "6", "--per-gruppo", "4"},
        {"cerca-td-o6", "50", "87", f, "--q", "8", "--per-gruppo", "4", "--avvii", "1,2,3"},
        {"cerca-ciclica-o6", "31", "31", f, "--modulo", "3", "--basi", "1"},
        {"deriva-o6", "59", "119", f, d, "--obiettivo", "x"},
        {"misura", "0"},
        {"misura", "1", "2"},
        {"genera"},
        {"controlla", d, d},
        {"ripeti"},
    };
    for (const auto& c : casi) {
        // The first case has no words, so c[0] must not be read there. The size helps tell apart
        // cases that share a command.
        EXPECT_EQ(EseguiComando(c), 2) << (c.empty() ? std::string("-") : c[0]) << " " << c.size();
        // All cases share f, so a file left by one makes the later ones fail here too; the first
        // failure names the culprit.
        EXPECT_FALSE(std::filesystem::exists(f)) << (c.empty() ? "" : c[0]);
    }
}

// Both bounds belong to the range: with 0 and 100, "100" is read and "101" refused. The twenty
// nines exceed what a long long holds, so overflow must end in refusal, not in a wrapped value.
TEST(Opzioni, Numeri) {
    struct Caso {
        const char* testo;
        bool buono;
        long long valore;
    } casi[] = {{"0", true, 0},     {"17", true, 17},
                {"100", true, 100}, {"101", false, 0},
                {"-1", false, 0},   {"+3", false, 0},
                {"3 ", false, 0},   {"", false, 0},
                {"0x10", false, 0}, {"99999999999999999999", false, 0}};
    for (const auto& c : casi) {
        // -5 lies outside 0..100 and matches no expected value, so a call that returns true
        // without storing its result is caught, even for "0".
        long long v = -5;
        EXPECT_EQ(LeggiIntero(c.testo, 0, 100, v), c.buono) << c.testo;
        // After a refusal v is left unchecked; the 0 in those rows is a filler.
        if (c.buono) {
            EXPECT_EQ(v, c.valore);
        }
    }
    double r = 0;
    EXPECT_TRUE(LeggiReale("2.5", 0, 10, r));
    // 2.5 has an exact binary form, so plain equality holds.
    EXPECT_EQ(r, 2.5);
    // NaN compares false with both bounds, so a test for "below or above" alone would let it
    // through.
    EXPECT_FALSE(LeggiReale("nan", 0, 10, r));
    EXPECT_FALSE(LeggiReale("11", 0, 10, r));
    std::vector<int> l;
    EXPECT_TRUE(LeggiLista("3,5,7", 1, 10, l));
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(l, (std::vector<int>{3, 5, 7}));
    EXPECT_FALSE(LeggiLista("3,,7", 1, 10, l));
    // The bounds hold for each item: 3 fits, 11 does not, and one bad item refuses the list.
    EXPECT_FALSE(LeggiLista("3,11", 1, 10, l));
}

} // namespace
} // namespace numelio::tavole
