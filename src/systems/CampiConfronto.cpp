/*
 * Turns what the player typed in a field into the text the field then shows. The numeric rules
 * read the field through ValoreCampo and the consecutiveness rule works on single digits; nothing
 * is kept between calls.
 */
#include "systems/CampiConfronto.h"

namespace numelio {

int64_t ValoreCampo(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && t[i] == ' ')
        ++i;
    int64_t v = 0;
    // The bound on v stops the loop before the multiplication could overflow, so an overlong digit
    // string still gives a huge value that fails a maximum check.
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && v < INT64_MAX / 10 - 9)
        v = v * 10 + (t[i++] - '0');
    return v;
}

bool CarattereDestinazione(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           c == U'%' || c == U'\'' || c == U'-' || c == U'_';
}

std::string CorreggiIntervallo(std::string_view testo, int64_t massimo) {
    const int64_t v = ValoreCampo(testo);
    if (v > massimo) return std::to_string(massimo < 1 ? 0 : massimo);
    if (v < 1) return "0";
    return std::string(testo);
}

std::string TestoLimite(std::string_view testo) {
    return " " + std::to_string(ValoreCampo(testo));
}

std::string ConsecutiviPredefiniti(int riga) {
    return std::string("0123456").substr(0, static_cast<size_t>(riga + 1));
}

std::string TestoConsecutivi(std::string_view testo, int riga) {
    std::string t(testo);
    if (t.empty()) t = ConsecutiviPredefiniti(riga);
    const size_t inizio = t.find_first_not_of(' ');
    // Blanks alone give an empty text, not the row's default.
    if (inizio == std::string::npos) return {};
    t = t.substr(inizio, t.find_last_not_of(' ') - inizio + 1);
    bool segnata[10] = {};
    // An inner blank counts as 0 too: "3 1" marks 3, 0 and 1 and comes back as "013".
    for (char c : t)
        segnata[c >= '0' && c <= '9' ? c - '0' : 0] = true;
    std::string r;
    for (int d = 0; d <= 6; ++d)
        if (segnata[d]) r += static_cast<char>('0' + d);
    return r;
}

std::string TestoSegno(std::string_view testo, int32_t N) {
    if (ValoreCampo(testo) > N || testo == "0" || testo == "00") return {};
    return std::string(testo);
}

} // namespace numelio
