#include "common/TestataColonnare.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(TestataColonnare, ThreeLinesWithTheCountInItemsSixEightAndNine) {
    std::array<int32_t, 91> segni{};
    segni[1] = 2;
    segni[3] = 1;
    segni[50] = 2; // beyond NumeroMassimo: not written
    const std::string riga2 = RigaSegni(segni, 49);
    std::string attesa = " 2  0  1 ";
    for (int n = 4; n <= 49; ++n)
        attesa += " 0 ";
    EXPECT_EQ(riga2, attesa);

    const std::string t = TestataSistemaColonnare(12345, riga2, "Sistema Unito");
    const std::string prima = t.substr(0, t.find("\r\n"));
    // Ten values take 42 characters: the eleventh starts the fourth zone, at column 43.
    EXPECT_EQ(prima.substr(0, 42), " 0  0  0  0  0  12345  0  12345  12345  0 ");
    EXPECT_EQ(prima.substr(42), " 0  0  0  0  0  0  0  0  0  0 ");
    EXPECT_EQ(t.substr(prima.size()), "\r\n" + attesa + "\r\nSistema Unito\r\n");
}

TEST(TestataColonnare, ALongCountMovesTheEleventhValueToTheNextZone) {
    const std::string t = TestataSistemaColonnare(1234567890, "x", "t");
    const std::string prima = t.substr(0, t.find("\r\n"));
    // Ten values take 57 characters: the eleventh starts the sixth zone, at column 71.
    EXPECT_EQ(prima.substr(57, 13), std::string(13, ' '));
    EXPECT_EQ(prima.substr(70, 3), " 0 ");
    EXPECT_EQ(t.substr(t.find("\r\n")), "\r\nx\r\nt\r\n");
}

} // namespace
} // namespace numelio
