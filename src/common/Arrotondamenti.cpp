#include "common/Arrotondamenti.h"

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace numelio {

double ArrotondaPariDecimali(double x, int decimali) {
    const double scala = std::pow(10.0, decimali);
    return std::nearbyint(x * scala) / scala;
}

double ArrotondaVia(double x, int decimali) {
    // Decide on the shortest decimal form of x, so that 2.675 (stored as 2.67499...) still
    // rounds the way a user reading "2.675" expects from the old program's output.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", x);
    const double mostrato = std::strtod(buffer, nullptr);
    const double scala = std::pow(10.0, decimali);
    const double scalato = mostrato * scala;
    double intero = std::trunc(scalato);
    const double resto = std::fabs(scalato - intero);
    if (resto >= 0.5 - 1e-9) intero += (scalato < 0 ? -1.0 : 1.0);
    return intero / scala;
}

int32_t CLng(double x) {
    const double r = std::nearbyint(x);
    if (std::isnan(r)) return 0;
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

std::optional<int64_t> InteroArrotondato(double x) {
    const double r = std::nearbyint(x);
    // -2^63 is a 64-bit value, 2^63 (what INT64_MAX turns into as a double) is not.
    constexpr double limite = 9223372036854775808.0;
    if (!(r >= -limite && r < limite)) return std::nullopt;
    return static_cast<int64_t>(r);
}

} // namespace numelio
