/*
 * Checks how the column store is sized when memory is short: the capacity steps down until an
 * allocation succeeds or the capacity is too small to work with. An allocator passed in by the
 * test sets the limit and logs the requests, so the whole descent can be followed.
 */
#include "common/MemoriaColonne.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace numelio {
namespace {

// An allocator that fails above a byte limit and records every size it was asked for.
struct AllocatoreLimitato {
    size_t limite;
    std::vector<int64_t>* richieste;
    uint8_t* operator()(size_t byte) const {
        // The store asks for (capacity + 1) * 6 bytes, so 84000006 bytes are logged as 14000000.
        // Logging before the throw keeps refused requests in the list.
        richieste->push_back(static_cast<int64_t>(byte / 6) - 1);
        if (byte > limite) throw std::bad_alloc();
        return MemoriaColonne::AllocatoreDiSistema(byte);
    }
};

TEST(MemoriaColonne, EnoughMemoryKeepsTheFullCapacity) {
    MemoriaColonne m;
    int32_t capacita = CapacitaIniziale;
    ASSERT_TRUE(PreparaMemoriaColonne(m, capacita));
    EXPECT_EQ(capacita, 14000000);
    EXPECT_EQ(m.Byte(), 14000001u * 6);
    EXPECT_EQ(m(14000000, 6), 0);
    m(14000000, 6) = 49;
    // The call operator counts the six places from 1, while Riga gives a zero-based pointer, so
    // place 6 is index 5.
    EXPECT_EQ(m.Riga(14000000)[5], 49);
}

TEST(MemoriaColonne, StepDownSequence) {
    std::vector<int64_t> richieste;
    MemoriaColonne m;
    int32_t capacita = CapacitaIniziale;
    ASSERT_TRUE(PreparaMemoriaColonne(m, capacita,
                                      AllocatoreLimitato{3000001u * 6, &richieste}));
    EXPECT_EQ(capacita, 3000000);
    // From 14 down to 3 million in steps of one million makes 12 requests.
    ASSERT_EQ(richieste.size(), 12u);
    EXPECT_EQ(richieste.front(), 14000000);
    EXPECT_EQ(richieste[1], 13000000);
    EXPECT_EQ(richieste.back(), 3000000);
}

TEST(MemoriaColonne, OneMillionStepsByAHundredThousand) {
    EXPECT_EQ(CapacitaSuccessiva(2000000), 1000000);
    EXPECT_EQ(CapacitaSuccessiva(1000000), 900000);
    EXPECT_EQ(CapacitaSuccessiva(200000), 100000);
}

TEST(MemoriaColonne, BelowTwoHundredThousandTheProgramCannotRun) {
    struct Caso {
        size_t limite;
        bool esegue;
        int32_t capacita;
    } casi[] = {{200001u * 6, true, 200000}, {100001u * 6, false, 100000}, {0, false, 0}};
    for (const Caso& c : casi) {
        std::vector<int64_t> richieste;
        MemoriaColonne m;
        int32_t capacita = CapacitaIniziale;
        EXPECT_EQ(PreparaMemoriaColonne(m, capacita, AllocatoreLimitato{c.limite, &richieste}),
                  c.esegue);
        EXPECT_EQ(capacita, c.capacita);
    }
}

} // namespace
} // namespace numelio
