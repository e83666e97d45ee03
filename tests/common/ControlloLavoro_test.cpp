/*
 * Checks the object shared by a long job and whoever watches it: progress goes one way, the stop
 * request the other.
 */
#include "common/ControlloLavoro.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace numelio {
namespace {

TEST(ControlloLavoro, TheShareIsHeldToItsBoundsAndANaNIsIgnored) {
    struct Caso {
        double riportata, attesa;
    };
    // The order matters: the share is 1 just before the NaN, so 1 afterwards means that the NaN
    // was dropped.
    const Caso casi[] = {{0.25, 0.25}, {1.5, 1}, {-3, 0}, {1, 1},
                         {std::numeric_limits<double>::quiet_NaN(), 1}};
    ControlloLavoro c;
    EXPECT_EQ(c.Frazione(), 0);
    for (const Caso& k : casi) {
        c.Avanzamento(k.riportata);
        EXPECT_EQ(c.Frazione(), k.attesa) << k.riportata;
    }
}

TEST(ControlloLavoro, AStopFromAnotherThreadIsSeen) {
    ControlloLavoro c;
    EXPECT_FALSE(c.Fermato());
    int giri = 0;
    std::thread lavoro([&] {
        while (!c.Fermato())
            ++giri;
    });
    // May come before the thread's first look, so giri can stay 0 and is not checked.
    c.Ferma();
    lavoro.join();
    EXPECT_TRUE(c.Fermato());
    EXPECT_TRUE(c.SegnaleStop().load());
}

TEST(ControlloLavoro, WithoutWindowsAStepRunsInPlace) {
    ControlloLavoro c;
    const auto qui = std::this_thread::get_id();
    // Starts as no thread at all, so the match proves the step ran before the call returned.
    std::thread::id dove;
    c.SulThreadFinestra([&] { dove = std::this_thread::get_id(); });
    EXPECT_EQ(dove, qui);
}

} // namespace
} // namespace numelio
