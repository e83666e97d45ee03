// The SuperStar numbers: the draw of each slip, the file, and the choice window's state.

#include "print/SuperStar.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>
#include <set>

using namespace numelio;

namespace {

std::set<int> Slot3(const SegniSchedina& s) {
    std::set<int> r;
    for (int n = 0; n <= 90; ++n)
        if (s(3, n) == 1) r.insert(n);
    return r;
}

TEST(SuperStar, DrawsDifferentNumbersOfThePool) {
    PoolSuperStar pool{};
    pool[5] = pool[9] = pool[33] = 1;
    Casuale caso(7);
    std::set<int> visti;
    for (int volta = 0; volta < 50; ++volta) {
        SegniSchedina s;
        ScegliSuperStar(pool, 2, 49, caso, s);
        const auto estratti = Slot3(s);
        ASSERT_EQ(estratti.size(), 2u);
        for (int n : estratti) {
            EXPECT_TRUE(n == 5 || n == 9 || n == 33);
            visti.insert(n);
        }
    }
    EXPECT_EQ(visti.size(), 3u);

    struct Caso {
        int32_t quanti;
        bool vuoto;
        size_t segnati;
    };
    const Caso casi[] = {{4, false, 0}, {0, false, 0}, {0, true, 1}, {1, true, 0}, {-1, false, 0}};
    for (const Caso& c : casi) {
        SegniSchedina s;
        ScegliSuperStar(c.vuoto ? PoolSuperStar{} : pool, c.quanti, 49, caso, s);
        const auto estratti = Slot3(s);
        EXPECT_EQ(estratti.size(), c.segnati) << c.quanti;
        for (int n : estratti)
            EXPECT_TRUE(n >= 1 && n <= 49);
    }
    // A pool beyond the game's numbers counts as empty.
    PoolSuperStar alto{};
    alto[60] = alto[90] = 1;
    SegniSchedina s;
    ScegliSuperStar(alto, 1, 49, caso, s);
    EXPECT_TRUE(Slot3(s).empty());
}

TEST(SuperStar, TheFileOfThePool) {
    PoolSuperStar pool{};
    pool[7] = pool[90] = 1;
    const std::string testo = TestoSuperStar(pool, 2);
    std::vector<std::string> righe;
    for (size_t a = 0; a < testo.size();) {
        const size_t b = testo.find("\r\n", a);
        righe.push_back(testo.substr(a, b - a));
        a = b + 2;
    }
    ASSERT_EQ(righe.size(), 92u);
    for (int i = 1; i <= 91; ++i)
        EXPECT_EQ(righe[i - 1], i == 8 || i == 91 ? "1" : "0") << i;
    EXPECT_EQ(righe[91], " 2 ");

    test::CartellaTemporanea dir;
    ASSERT_TRUE(SalvaSuperStar(dir / "s.txt", pool, 2));
    PoolSuperStar letto{};
    int32_t quanti = 0;
    ASSERT_TRUE(CaricaSuperStar(dir / "s.txt", letto, quanti));
    EXPECT_EQ(letto, pool);
    EXPECT_EQ(quanti, 2);
    dir.Scrivi("guasto.txt", "0\r\n1\r\n300\r\n");
    EXPECT_FALSE(CaricaSuperStar(dir / "guasto.txt", letto, quanti));
}

TEST(SceltaSuperStar, MouseAndKeys) {
    PoolSuperStar pool{};
    pool[10] = 1;
    int32_t quanti = 1;
    SceltaSuperStar s(pool, quanti);
    EXPECT_EQ(s.QuantiScelti(), 1);
    // A left click on a chosen cell removes it; right or middle only select.
    s.Clic(10, 2);
    EXPECT_TRUE(s.Scelto(10));
    EXPECT_EQ(s.Corrente(), 10);
    s.Clic(10, 1);
    EXPECT_FALSE(s.Scelto(10));
    EXPECT_EQ(quanti, 0); // the last one gone: the count goes to 0

    // "s" on 90 chooses it and moves to 1; another letter on 10 only moves to 11.
    s.Clic(90, 4);
    s.Tasto('s');
    EXPECT_TRUE(s.Scelto(90));
    EXPECT_EQ(s.Corrente(), 1);
    s.Clic(10, 4);
    s.Tasto('x');
    EXPECT_FALSE(s.Scelto(10));
    EXPECT_EQ(s.Corrente(), 11);
    s.Tasto('+');
    s.Tasto(' ');
    s.Tasto('C'); // 13 chosen? no: cleared
    EXPECT_TRUE(s.Scelto(11));
    EXPECT_TRUE(s.Scelto(12));
    EXPECT_FALSE(s.Scelto(13));
    EXPECT_EQ(s.QuantiScelti(), 3);
    EXPECT_EQ(s.VociElenco(), 3);
    EXPECT_EQ(quanti, 1); // at least one once numbers are chosen
}

TEST(SceltaSuperStar, TheCountFromTheGridStopsAtTwelve) {
    PoolSuperStar pool{};
    for (int n = 1; n <= 20; ++n)
        pool[n] = 1;
    int32_t quanti = 15;
    SceltaSuperStar s(pool, quanti);
    EXPECT_EQ(s.Titolo(), 20); // until the grid is first used
    s.Clic(30, 1);
    EXPECT_EQ(s.Titolo(), 12);
    EXPECT_EQ(s.VociElenco(), 12);
    EXPECT_EQ(quanti, 12);
    EXPECT_EQ(s.TestoElenco(), "12");
}

TEST(SceltaSuperStar, TypedCounts) {
    struct Caso {
        int scelti;
        const char* digitato;
        const char* resta;
    };
    // Up to the pool size is kept; more puts back the last count; 0 or no digits give 1 with
    // a pool and 0 without; above 38 numbers every typed count gives way to the current one.
    const Caso casi[] = {{20, "15", "15"}, {20, "25", "5"}, {20, "0", "1"},  {20, "abc", "1"},
                         {0, "3", "0"},    {0, "0", "0"},   {40, "15", "7"}, {20, "-4", "1"}};
    for (const Caso& c : casi) {
        PoolSuperStar pool{};
        for (int n = 1; n <= c.scelti; ++n)
            pool[n] = 1;
        int32_t quanti = c.scelti == 40 ? 7 : c.scelti == 0 ? 0 : 5;
        SceltaSuperStar s(pool, quanti);
        s.FineDigitazione(c.digitato);
        EXPECT_EQ(s.TestoElenco(), c.resta) << c.scelti << " " << c.digitato;
    }
    // "OK" checks a typed count before keeping it.
    PoolSuperStar pool{};
    for (int n = 1; n <= 20; ++n)
        pool[n] = 1;
    int32_t quanti = 5;
    SceltaSuperStar s(pool, quanti);
    PoolSuperStar tenuto{};
    s.Conferma("15", tenuto);
    EXPECT_EQ(quanti, 15);
    EXPECT_EQ(tenuto, pool);
    SceltaSuperStar t(pool, quanti);
    t.Conferma("99999", tenuto);
    EXPECT_EQ(quanti, 15);
}

TEST(SceltaSuperStar, TheClearButtonEmptiesThePoolAndTheCountAtOnce) {
    PoolSuperStar pool{};
    pool[4] = pool[8] = 1;
    int32_t quanti = 2;
    SceltaSuperStar s(pool, quanti);
    s.Cancella();
    EXPECT_EQ(quanti, 0);
    EXPECT_EQ(s.QuantiScelti(), 0);
    EXPECT_EQ(s.TestoElenco(), "0");
    EXPECT_EQ(s.Titolo(), 2); // the caption stays
    EXPECT_EQ(pool[4], 1);    // the program's pool changes only on "OK"
}

} // namespace
