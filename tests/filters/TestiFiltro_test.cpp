/*
 * Checks the texts a filter row is shown with, the reading of level names and of text lines, and
 * the row height. The expected strings are exact down to their blanks, since the spacing itself is
 * under test.
 */
#include "common/Nomi.h"
#include "filters/TestiFiltro.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

InsiemeNumeri Numeri(std::initializer_list<int> n) {
    InsiemeNumeri s;
    for (int x : n)
        s.set(static_cast<size_t>(x));
    return s;
}

TEST(TestiFiltro, NumbersStandFiveOrFourPlacesApart) {
    // After one leading blank, a one-digit number fills five places and a two-digit one four. The
    // set keeps no entry order, so both calls give the same text.
    EXPECT_EQ(TestoNumeri(Numeri({3, 7, 12, 45}), 49), " 3    7    12  45  ");
    EXPECT_EQ(TestoNumeri(Numeri({45, 12, 7, 3}), 49), " 3    7    12  45  ");
    EXPECT_EQ(TestoNumeri(Numeri({5, 10}), 49), " 5    10  ");
    EXPECT_EQ(TestoNumeri(Numeri({}), 49), "");
}

TEST(TestiFiltro, CodesAndLevels) {
    std::array<uint8_t, 7> codici = {1, 1, 1, 0, 0, 0, 2};
    // Lists the positions holding the code asked for: 1 stands at 0, 1 and 2, code 2 at 6.
    EXPECT_EQ(TestoCodici(codici, 1), "012");
    EXPECT_EQ(TestoCodici(codici, 2), "6");
    EXPECT_EQ(TestoCodici({}, 1), "");

    NomiDeiLivelli nomi;
    LettereLivello(nomi);
    const uint8_t livelli[7] = {0, 0, 1, 0, 0, 0, 21};
    // Two characters per value, "--" for level 0.
    EXPECT_EQ(TestoLivelli(livelli, nomi), "----A ------AA");
}

TEST(TestiFiltro, LevelNamesReadBack) {
    // J and K are not level letters, so L is 10 and V is 20; a doubled letter adds 20, as in II =
    // 29. Blanks are ignored, and unequal pairs give 0.
    const struct {
        const char* nome;
        int livello;
    } casi[] = {{"B ", 2},  {"L ", 10}, {"AA", 21}, {"VV", 40}, {"J ", 0},
                {"--", 0},  {"", 0},    {"  ", 0},  {"I", 9},   {"II", 29},
                {"LL", 30}, {"AB", 0},  {" A", 1},  {"KK", 0},  {"V ", 20}};
    for (const auto& c : casi)
        EXPECT_EQ(LivelloDelNome(c.nome), c.livello) << '"' << c.nome << '"';
}

TEST(TestiFiltro, RowHeightFollowsTheNumbers) {
    // A step every 16 numbers, but of uneven size (190, 210, 200), so no single multiplier gives
    // these heights.
    const int casi[][2] = {{0, 230},   {16, 230},  {17, 420}, {20, 420}, {32, 420},
                           {33, 630},  {48, 630},  {49, 840}, {64, 840}, {65, 1050},
                           {80, 1050}, {81, 1250}, {90, 1250}};
    for (const auto& c : casi)
        EXPECT_EQ(AltezzaRigaFiltro(c[0]), c[1]) << c[0];
}

TEST(TestiFiltro, LinesEndAtEveryKindOfLineEnd) {
    // "\r\n" is one line end. A final one opens no further line, while blank lines in between are
    // kept.
    const struct {
        std::string testo;
        std::vector<std::string> righe;
    } casi[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
    };
    for (const auto& c : casi) {
        const auto r = RigheDelTesto(c.testo);
        ASSERT_EQ(r.size(), c.righe.size()) << c.testo;
        for (size_t i = 0; i < r.size(); ++i)
            EXPECT_EQ(r[i], c.righe[i]);
    }
}

} // namespace
} // namespace numelio
