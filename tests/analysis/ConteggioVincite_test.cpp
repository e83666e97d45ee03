// The counting index against a plain match of every outcome with every column: the winner
// counts of each outcome, the outcomes visited with required numbers, the split over workers
// and the stop.

#include "analysis/ConteggioVincite.h"
#include "analysis/RiferimentiVincite.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace numelio {
namespace {

using test::Colonna6;

// Keeps the winner counts of every outcome, by its sorted numbers.
class Registro : public ProfiloVincite {
public:
    // The index is kept by reference only to be handed on by Vuoto, so it must outlive the
    // profile.
    Registro(const IndiceVincite& ix, int k) : ix_(ix), k_(k) {}
    // Gives another worker an empty profile of the same kind and size, to be merged back through
    // Unisci.
    std::unique_ptr<ProfiloVincite> Vuoto() const override {
        return std::make_unique<Registro>(ix_, k_);
    }
    // W has k + 1 entries, W[h] being the columns with h hits. They are copied because only a
    // pointer is passed.
    void Esito(const int64_t* W) override { esiti.push_back(std::vector<int64_t>(W, W + k_ + 1)); }
    void Unisci(const ProfiloVincite& a) override {
        // The cast is unchecked: both profiles must be of this class, as those made by Vuoto are.
        const auto& r = static_cast<const Registro&>(a);
        esiti.insert(esiti.end(), r.esiti.begin(), r.esiti.end());
    }
    std::vector<std::vector<int64_t>> esiti;

private:
    const IndiceVincite& ix_;
    int k_;
};

// The sum of every W of every outcome, per h, and the number of outcomes: what a split over
// workers must not change.
class Somme : public ProfiloVincite {
public:
    explicit Somme(int k) : k_(k) {}
    std::unique_ptr<ProfiloVincite> Vuoto() const override { return std::make_unique<Somme>(k_); }
    // The arrays have seven entries, so k may be at most 6.
    void Esito(const int64_t* W) override {
        ++esiti;
        for (int h = 0; h <= k_; ++h) {
            somme[static_cast<size_t>(h)] += W[h];
            // Squares catch errors that cancel out in the sums: winners 1 and 3 add up to 4 like 2
            // and 2, but their squares give 10 against 8.
            quadrati[static_cast<size_t>(h)] += W[h] * W[h];
        }
    }
    void Unisci(const ProfiloVincite& a) override {
        const auto& s = static_cast<const Somme&>(a);
        esiti += s.esiti;
        // All seven entries are added whatever k is; those above k are still zero.
        for (size_t h = 0; h < 7; ++h) {
            somme[h] += s.somme[h];
            quadrati[h] += s.quadrati[h];
        }
    }
    int k_;
    int64_t esiti = 0;
    std::array<int64_t, 7> somme{}, quadrati{};
};

// Makes sorted columns of six different numbers; the same column may come up twice. The range must
// hold at least six numbers, or the inner loop would never end.
std::vector<Colonna6> ColonneCasuali(std::mt19937& g, int quante, int daNumero, int aNumero) {
    std::vector<Colonna6> v;
    std::uniform_int_distribution<int> d(daNumero, aNumero);
    while (static_cast<int>(v.size()) < quante) {
        Colonna6 c;
        for (size_t i = 0; i < 6;) {
            const int x = d(g);
            // i moves on only when x is not yet among the first i numbers, so a repeat is simply
            // drawn again.
            if (std::find(c.begin(), c.begin() + static_cast<long>(i), x) == c.begin() + static_cast<long>(i)) c[i++] = x;
        }
        std::sort(c.begin(), c.end());
        v.push_back(c);
    }
    return v;
}

// Lays the columns end to end, six bytes each, the form the index takes through a pointer. The
// tests keep the vector in a variable so that the pointer stays good while the index is in use.
std::vector<uint8_t> Byte(const std::vector<Colonna6>& colonne) {
    std::vector<uint8_t> b;
    for (const Colonna6& c : colonne)
        for (int x : c)
            b.push_back(static_cast<uint8_t>(x));
    return b;
}

TEST(ConteggioVincite, EveryOutcomesWinnersMatchAPlainMatch) {
    std::mt19937 g(2024);
    for (int prova = 0; prova < 12; ++prova) {
        // n runs from 10 to 16. Even in steps of three, 1 to 49 offers 17 numbers, so the list
        // always fills up.
        const int n = 10 + prova % 7;
        std::vector<int> numeri;
        for (int x = 1; x <= 49 && static_cast<int>(numeri.size()) < n; x += 1 + prova % 3)
            numeri.push_back(x);
        // Columns over more numbers than the forecast, one repeated.
        std::vector<Colonna6> colonne = ColonneCasuali(g, 40 + prova * 7, 1, numeri.back() + 4);
        // The repeated column must count twice in W, not be merged with its twin.
        colonne.push_back(colonne.front());
        const std::vector<uint8_t> byte = Byte(colonne);
        // Deliberately out of order: the first r entries as given are the required ones, so r = 1
        // requires numeri[3], not the smallest.
        const std::vector<int> primi = {numeri[3], numeri[1], numeri[5]};
        const IndiceVincite ix(numeri, primi, byte.data(), static_cast<int64_t>(colonne.size()), 6, 1);
        ASSERT_EQ(ix.Primi(), 3);
        for (int k = 1; k <= 6; ++k)
            for (int r = 0; r <= std::min(k, 3); ++r) {
                Registro reg(ix, k);
                const EsitoConteggio e = ContaVincite(ix, k, r, reg, nullptr, {}, 1);
                // The plain list: every choice holding the first r required numbers.
                std::map<std::vector<int>, std::vector<int64_t>> attesi;
                const std::vector<int> richiesti(primi.begin(), primi.begin() + r);
                test::OgniScelta(numeri, k, [&](const std::vector<int>& s) {
                    // Leaves the callback alone, so that only this choice is skipped.
                    for (int x : richiesti)
                        if (std::find(s.begin(), s.end(), x) == s.end()) return;
                    std::vector<int64_t> W(static_cast<size_t>(k) + 1, 0);
                    for (const Colonna6& c : colonne)
                        ++W[static_cast<size_t>(test::Colpi(s, c))];
                    attesi[s] = W;
                });
                ASSERT_EQ(e.esaminati, static_cast<int64_t>(attesi.size())) << n << " " << k << " " << r;
                // With r numbers given, k - r are chosen from the other n - r: for n = 10, k = 6,
                // r = 2 that is 70 outcomes.
                ASSERT_EQ(EsitiPrevisti(n, k, r), e.esaminati);
                // The outcomes come in no fixed order: compare the multisets of W.
                std::vector<std::vector<int64_t>> visti = reg.esiti, piani;
                for (auto& [s, W] : attesi)
                    piani.push_back(W);
                // Sorting both lists keeps repeated counts, so a W that appears once too often or
                // too seldom still fails.
                std::sort(visti.begin(), visti.end());
                std::sort(piani.begin(), piani.end());
                ASSERT_EQ(visti, piani) << n << " " << k << " " << r;
            }
    }
}

TEST(ConteggioVincite, OneOutcomeIsTheRequiredNumbersThemselves) {
    const std::vector<Colonna6> colonne = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 7, 8, 9}, {4, 5, 6, 7, 8, 9}};
    const std::vector<uint8_t> byte = Byte(colonne);
    const IndiceVincite ix({1, 2, 3, 4, 5, 6, 7, 8, 9}, {7, 2, 9}, byte.data(), 3, 3, 1);
    Registro reg(ix, 3);
    // All three places are taken by required numbers, which leaves a single outcome.
    EXPECT_EQ(ContaVincite(ix, 3, 3, reg).esaminati, 1);
    ASSERT_EQ(reg.esiti.size(), 1u);
    // {2, 7, 9}: the first column holds 2, the second all three, the third 7 and 9.
    EXPECT_EQ(reg.esiti[0], (std::vector<int64_t>{0, 1, 1, 1}));
}

TEST(ConteggioVincite, RequiredNumbersStopAtTheFirstThatIsNoForecastNumber) {
    const std::vector<uint8_t> byte = Byte({{1, 2, 3, 4, 5, 6}});
    const IndiceVincite ix({1, 2, 3, 4, 5, 6, 7}, {3, 40, 5}, byte.data(), 1, 6, 1);
    // 40 is not in the forecast, so the list ends there and the 5 behind it is dropped, though it
    // is a forecast number.
    EXPECT_EQ(ix.Primi(), 1);
    Registro reg(ix, 2);
    EXPECT_EQ(ContaVincite(ix, 2, 2, reg).esaminati, 0); // two required, one available
    // With 3 required, the second number is one of the other six.
    EXPECT_EQ(ContaVincite(ix, 2, 1, reg).esaminati, 6);
}

TEST(ConteggioVincite, FewerNumbersThanTheOutcomeVisitNothing) {
    const std::vector<uint8_t> byte = Byte({{1, 2, 3, 4, 5, 6}});
    const IndiceVincite ix({1, 2, 3, 4, 5}, {}, byte.data(), 1, 6, 1);
    // Five numbers cannot form an outcome of six: the count must be 0 and Esito must never be
    // called.
    Registro reg(ix, 6);
    EXPECT_EQ(ContaVincite(ix, 6, 0, reg).esaminati, 0);
    EXPECT_TRUE(reg.esiti.empty());
    EXPECT_EQ(EsitiPrevisti(5, 6, 0), 0);
    // An empty forecast follows the same rule, even for outcomes of one number.
    const IndiceVincite vuoto({}, {}, byte.data(), 1, 6, 1);
    EXPECT_EQ(ContaVincite(vuoto, 1, 0, reg).esaminati, 0);
}

TEST(ConteggioVincite, TheSplitOverWorkersChangesNothing) {
    // Large enough for both the count and the outcomes to be split.
    std::mt19937 g(7);
    const std::vector<Colonna6> colonne = ColonneCasuali(g, 30000, 1, 30);
    const std::vector<uint8_t> byte = Byte(colonne);
    std::vector<int> numeri;
    for (int x = 1; x <= 26; ++x)
        numeri.push_back(x);
    const IndiceVincite uno(numeri, {4, 9}, byte.data(), 30000, 6, 1);
    const IndiceVincite quattro(numeri, {4, 9}, byte.data(), 30000, 6, 4);
    // Compares the stored counts themselves, before any outcome is visited. Every seventh entry
    // below 5000 is taken: 14950 groups of four exist, for instance, and checking them all would
    // add little.
    for (int t = 0; t <= 6; ++t)
        for (uint32_t r = 0; r < std::min<int64_t>(EsitiPrevisti(26, t, 0), 5000); r += 7)
            ASSERT_EQ(uno.Conta(t, r), quattro.Conta(t, r)) << t << " " << r;
    // r = 0 gives 230230 outcomes and r = 2 gives 10626, so long and short lists are both split.
    for (int r : {0, 2}) {
        Somme a(6), b(6);
        ContaVincite(uno, 6, r, a, nullptr, {}, 1);
        ContaVincite(quattro, 6, r, b, nullptr, {}, 4);
        EXPECT_EQ(a.esiti, EsitiPrevisti(26, 6, r));
        EXPECT_EQ(a.esiti, b.esiti);
        EXPECT_EQ(a.somme, b.somme);
        EXPECT_EQ(a.quadrati, b.quadrati);
        // Every outcome's W adds up to the columns.
        int64_t tutte = 0;
        for (int64_t s : a.somme)
            tutte += s;
        // For r = 0 this is 230230 * 30000 = 6906900000, beyond 32 bits, hence the int64_t sums.
        EXPECT_EQ(tutte, a.esiti * 30000);
    }
}

TEST(ConteggioVincite, AStopRequestEndsTheCount) {
    const std::vector<uint8_t> byte = Byte({{1, 2, 3, 4, 5, 6}});
    std::vector<int> numeri;
    for (int x = 1; x <= 30; ++x)
        numeri.push_back(x);
    const IndiceVincite ix(numeri, {}, byte.data(), 1, 6, 1);
    ControlloLavoro c;
    c.Ferma();
    Somme s(6);
    const EsitoConteggio e = ContaVincite(ix, 6, 0, s, &c, {}, 2);
    EXPECT_TRUE(e.fermato);
    // How far two workers get before they see the stop is left open; only the whole 593775 is
    // ruled out.
    EXPECT_LT(e.esaminati, EsitiPrevisti(30, 6, 0));

    // Stopped after the first block: some outcomes, not all.
    ControlloLavoro dopo;
    Somme t(6);
    // The stop comes from the progress callback, with a single worker so that no other one can
    // finish the remaining blocks meanwhile.
    const EsitoConteggio f = ContaVincite(ix, 6, 0, t, &dopo, [&](double) { dopo.Ferma(); }, 1);
    EXPECT_TRUE(f.fermato);
    EXPECT_GT(f.esaminati, 0);
    EXPECT_LT(f.esaminati, EsitiPrevisti(30, 6, 0));
}

TEST(ConteggioVincite, ProgressReachesTheWhole) {
    const std::vector<uint8_t> byte = Byte({{1, 2, 3, 4, 5, 6}});
    std::vector<int> numeri;
    for (int x = 1; x <= 20; ++x)
        numeri.push_back(x);
    const IndiceVincite ix(numeri, {}, byte.data(), 1, 6, 1);
    std::atomic<double> ultima{0};
    Somme s(6);
    ContaVincite(ix, 6, 0, s, nullptr, [&](double f) {
        double v = ultima.load();
        // Keeps the greatest value even if workers report at the same time or out of order: 0.5
        // after 0.75 changes nothing. A failed exchange reloads v, and the comparison is made
        // again.
        while (f > v && !ultima.compare_exchange_weak(v, f)) {}
    }, 3);
    EXPECT_DOUBLE_EQ(ultima.load(), 1.0);
}

} // namespace
} // namespace numelio
