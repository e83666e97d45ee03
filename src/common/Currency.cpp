/*
 * Carries out checked arithmetic on counts of ten-thousandths. Sums, differences and products are
 * formed in 128 bits, where 64-bit operands cannot overflow, and then pass through DaGrande, which
 * narrows the result or gives nullopt. Callers must test the result before using it.
 */
#include "common/Currency.h"

#include <cmath>
#include <limits>

#include "common/Arrotondamenti.h"

namespace numelio {

namespace {
std::optional<Currency> DaGrande(__int128 x) {
    if (x > std::numeric_limits<int64_t>::max() || x < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return Currency::DaGrezzo(static_cast<int64_t>(x));
}
} // namespace

std::optional<Currency> Currency::DaDouble(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    const double scalato = ArrotondaPari(x * Scala);
    // The bound is 2^63: the upper test refuses it because the largest int64_t is one less, while
    // -2^63 itself still fits.
    if (scalato >= 9.2233720368547758e18 || scalato < -9.2233720368547758e18) return std::nullopt;
    return DaGrezzo(static_cast<int64_t>(scalato));
}

std::optional<Currency> Currency::Somma(Currency b) const {
    return DaGrande(static_cast<__int128>(v_) + b.v_);
}

std::optional<Currency> Currency::Differenza(Currency b) const {
    return DaGrande(static_cast<__int128>(v_) - b.v_);
}

std::optional<Currency> Currency::Prodotto(Currency b) const {
    const __int128 p = static_cast<__int128>(v_) * b.v_;
    __int128 q = p / Scala;
    __int128 r = p % Scala;
    // Half to even on the dropped digits.
    const __int128 doppio = (r < 0 ? -r : r) * 2;
    // Raw 1 times 5000 is a tie with q = 0, which is even and stays; raw 3 times 5000 is a tie
    // with q = 1 and moves to 2. The step takes its sign from p, since q may be 0.
    if (doppio > Scala || (doppio == Scala && (q % 2 != 0))) q += (p < 0 ? -1 : 1);
    return DaGrande(q);
}

std::optional<Currency> Currency::PerIntero(int64_t n) const {
    return DaGrande(static_cast<__int128>(v_) * n);
}

std::string Currency::TestoNumero() const {
    if (v_ == 0) return "0";
    const bool negativo = v_ < 0;
    // Negated as unsigned, so that the smallest int64_t also has a magnitude.
    const uint64_t assoluto = negativo ? 0 - static_cast<uint64_t>(v_) : static_cast<uint64_t>(v_);
    const uint64_t intera = assoluto / Scala;
    uint64_t frazione = assoluto % Scala;
    std::string testo = negativo ? "-" : "";
    if (intera != 0) testo += std::to_string(intera);
    if (frazione != 0) {
        std::string cifre = std::to_string(frazione);
        // Restores the zeros to_string drops: a raw 500 gives "500", then "0500", and ends as
        // ".05".
        cifre.insert(0, 4 - cifre.size(), '0');
        while (!cifre.empty() && cifre.back() == '0') cifre.pop_back();
        testo += "." + cifre;
    }
    return testo;
}

} // namespace numelio
