#pragma once
// Currency: the signed fixed-point number of the old program's run-time, a 64-bit count of
// ten-thousandths (range +-922,337,203,685,477.5807). Prices and costs are held in it, and the
// range tables of the various-delay condition are stored in it. Arithmetic follows the
// run-time: products and conversions from floating point round half to even at the fourth
// decimal; an operation that leaves the range reports overflow instead of wrapping.

#include <cstdint>
#include <optional>
#include <string>

namespace numelio {

class Currency {
public:
    static constexpr int64_t Scala = 10000;

    constexpr Currency() = default;
    static constexpr Currency DaGrezzo(int64_t diecimillesimi) {
        Currency c;
        c.v_ = diecimillesimi;
        return c;
    }
    static constexpr Currency DaIntero(int64_t n) { return DaGrezzo(n * Scala); }
    // Rounds half to even at the fourth decimal; nullopt when out of range or not a number.
    static std::optional<Currency> DaDouble(double x);

    constexpr int64_t Grezzo() const { return v_; }
    double ComeDouble() const { return static_cast<double>(v_) / Scala; }

    std::optional<Currency> Somma(Currency b) const;
    std::optional<Currency> Differenza(Currency b) const;
    std::optional<Currency> Prodotto(Currency b) const;
    std::optional<Currency> PerIntero(int64_t n) const;

    // The plain number text: "." as decimal point, no grouping, "-" for negatives, no "0"
    // before the point below 1, no trailing zeros, at most four decimals ("1234.5", ".75", "0").
    std::string TestoNumero() const;

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) = default;

private:
    int64_t v_ = 0;
};

} // namespace numelio
