/*
 * Writes the version in its two forms and decides whether a published text names a higher one. The
 * text is first split into numbers: one that cannot be split is never an update, a single number
 * is compared with the joined form, and several parts are compared from left to right.
 */
#include "archive/VersioneProgramma.h"

namespace numelio {

std::string TestoVersione(const std::array<int32_t, 3>& v) {
    return std::to_string(v[0]) + "." + std::to_string(v[1]) + "." + std::to_string(v[2]);
}

std::string VersioneUnita(const std::array<int32_t, 3>& v) {
    return std::to_string(v[0]) + std::to_string(v[1]) + std::to_string(v[2]);
}

std::optional<std::vector<int64_t>> PartiVersione(const std::string& testo) {
    const auto a = testo.find_first_not_of(" \t");
    if (a == std::string::npos) return std::nullopt;
    const std::string t = testo.substr(a, testo.find_last_not_of(" \t") - a + 1);
    std::vector<int64_t> parti;
    int64_t corrente = 0;
    size_t cifre = 0;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            // Twelve digits stay well within int64_t, so the next step cannot overflow.
            if (++cifre > 12) return std::nullopt;
            corrente = corrente * 10 + (c - '0');
        } else if (c == '.' && cifre > 0) {
            parti.push_back(corrente);
            corrente = 0;
            cifre = 0;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a text that ends in a point, such as "1.2.".
    if (cifre == 0) return std::nullopt;
    parti.push_back(corrente);
    return parti;
}

bool VersionePiuRecente(const std::string& pubblicata, const std::array<int32_t, 3>& corrente) {
    const auto parti = PartiVersione(pubblicata);
    if (!parti) return false;
    if (parti->size() == 1) {
        // The old joined form: a number below 1 is no version.
        const int64_t n = (*parti)[0];
        return n >= 1 && n > std::stoll(VersioneUnita(corrente));
    }
    for (size_t i = 0; i < std::max<size_t>(parti->size(), 3); ++i) {
        const int64_t p = i < parti->size() ? (*parti)[i] : 0;
        const int64_t c = i < 3 ? corrente[i] : 0;
        if (p != c) return p > c;
    }
    return false;
}

} // namespace numelio
