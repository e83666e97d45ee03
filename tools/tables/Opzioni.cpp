#include "Opzioni.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace numelio::tavole {

bool LeggiIntero(const std::string& testo, long long minimo, long long massimo, long long& v) {
    long long x = 0;
    const char* fine = testo.data() + testo.size();
    auto [p, ec] = std::from_chars(testo.data(), fine, x);
    if (testo.empty() || ec != std::errc() || p != fine || x < minimo || x > massimo) return false;
    v = x;
    return true;
}

bool LeggiSeme(const std::string& testo, uint64_t& v) {
    uint64_t x = 0;
    const char* fine = testo.data() + testo.size();
    auto [p, ec] = std::from_chars(testo.data(), fine, x);
    if (testo.empty() || ec != std::errc() || p != fine) return false;
    v = x;
    return true;
}

bool LeggiReale(const std::string& testo, double minimo, double massimo, double& v) {
    if (testo.empty() || testo.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* fine = nullptr;
    const double x = std::strtod(testo.c_str(), &fine);
    if (fine != testo.c_str() + testo.size() || !std::isfinite(x) || x < minimo || x > massimo)
        return false;
    v = x;
    return true;
}

bool LeggiLista(const std::string& testo, long long minimo, long long massimo,
                std::vector<int>& v) {
    std::vector<int> letti;
    size_t a = 0;
    while (true) {
        const size_t b = testo.find(',', a);
        const std::string campo = testo.substr(a, b == std::string::npos ? b : b - a);
        long long x = 0;
        if (!LeggiIntero(campo, minimo, massimo, x)) return false;
        letti.push_back(static_cast<int>(x));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    v = std::move(letti);
    return true;
}

} // namespace numelio::tavole
