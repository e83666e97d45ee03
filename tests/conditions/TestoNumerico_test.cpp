/*
 * Checks NormalizzaNumero on typed texts: outer spaces and leading zeros go, an empty text gives
 * 0, the first dot becomes a comma and at most two characters stay behind it, so 0012,3456 gives
 * 12,34 while 12345 stays whole.
 */
#include "conditions/TestoNumerico.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(NormalizzaNumero, CleansATypedNumber) {
    const std::pair<const char*, const char*> casi[] = {
        {"0012", "12"},         {"", "0"},          {"0", "0"},         {"000", "0"},
        {"  45 ", "45"},        {"10000", "10000"}, {"12345", "12345"}, {"12.345", "12,34"},
        {"12,345", "12,34"},    {",5", "0,5"},      {".5", "0,5"},      {"0,5", "0,5"},
        {"007,25", "7,25"},     {"5,", "5,"},       {"1,2,3", "1,2,"},  {"3.1.4", "3,1."},
        {"0012,3456", "12,34"}, {" 0 ", "0"},       {"1 2", "1 2"},     {"00,", "0,"},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(NormalizzaNumero(testo), atteso) << '"' << testo << '"';
}

} // namespace
} // namespace numelio
