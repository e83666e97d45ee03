/*
 * Turns archive lines into draws and draws back into lines, at fixed character positions.
 * AnalizzaRiga tests the length before DueCifreA touches any position, and a failed test gives
 * nullopt instead of a half-filled draw; ComponiRiga writes the same layout without a Superzahl.
 */
#include "archive/RigaVincente.h"

namespace numelio {

namespace {

bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

// The two digits at pos, or -1 when they are not two digits.
int32_t DueCifreA(std::string_view s, size_t pos) {
    // No bounds check here: pos + 1 must lie inside the line, which the length test at the top of
    // AnalizzaRiga ensures.
    if (!Cifra(s[pos]) || !Cifra(s[pos + 1])) return -1;
    return (s[pos] - '0') * 10 + (s[pos + 1] - '0');
}

} // namespace

std::optional<Estrazione> AnalizzaRiga(std::string_view riga) {
    if (riga.size() != 29 && riga.size() != 31) return std::nullopt;
    Estrazione e;
    int32_t precedente = 0;
    for (size_t k = 0; k < 6; ++k) {
        const size_t pos = 3 * k;
        if (k < 5 && riga[pos + 2] != '-') return std::nullopt;
        const int32_t n = DueCifreA(riga, pos);
        // The -1 of a non-digit field fails n < 1. With precedente starting at 0 the first number
        // may be 1, and 05-05 fails as not rising.
        if (n < 1 || n > 49 || n <= precedente) return std::nullopt;
        e.numeri[k] = n;
        precedente = n;
    }
    e.bonus = DueCifreA(riga, 17);
    if (e.bonus < 0 || e.bonus > 49) return std::nullopt;
    if (riga[21] != '-' || riga[24] != '-') return std::nullopt;
    e.giorno = DueCifreA(riga, 19);
    e.mese = DueCifreA(riga, 22);
    const int32_t secolo = DueCifreA(riga, 25);
    const int32_t anni = DueCifreA(riga, 27);
    if (e.giorno < 0 || e.mese < 0 || secolo < 0 || anni < 0) return std::nullopt;
    e.anno = secolo * 100 + anni;
    if (riga.size() == 31) {
        e.superzahl = DueCifreA(riga, 29);
        if (e.superzahl < 0) return std::nullopt;
    }
    e.riga = std::string(riga);
    return e;
}

std::string SenzaBlanchi(std::string_view s) {
    const auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return "";
    return std::string(s.substr(a, s.find_last_not_of(" \t") - a + 1));
}

std::string DueCifre(int32_t n) {
    std::string s = std::to_string(n);
    return n >= 0 && n < 10 ? "0" + s : s;
}

std::string ComponiRiga(const std::array<int32_t, 6>& numeri, int32_t bonus, int32_t giorno,
                        int32_t mese, int32_t anno) {
    std::string r;
    for (size_t k = 0; k < 6; ++k) {
        if (k > 0) r += '-';
        r += DueCifre(numeri[k]);
    }
    r += DueCifre(bonus);
    // The year goes in unpadded, so it takes a four-digit year to reach the 29 characters
    // AnalizzaRiga accepts.
    r += DueCifre(giorno) + "-" + DueCifre(mese) + "-" + std::to_string(anno);
    return r;
}

} // namespace numelio
