#include "reduced/tables/VerificaTabella.h"

#include <algorithm>
#include <set>

namespace numelio {

std::vector<std::string> VerificaTabella(const TabellaRidotta& t) {
    std::vector<std::string> guasti;
    auto guasto = [&](const std::string& s) { guasti.push_back(t.codice + ": " + s); };
    const int n = t.nn;
    const int R = static_cast<int>(t.righe.size());
    if (R != t.richieste)
        guasto(std::to_string(R) + " righe invece di " + std::to_string(t.richieste));
    bool righeBuone = true;
    for (int i = 0; i < R; ++i) {
        const auto& r = t.righe[i];
        bool buona = static_cast<int>(r.size()) == t.k;
        for (size_t j = 0; buona && j < r.size(); ++j)
            buona = r[j] >= 1 && r[j] <= n && (j == 0 || r[j - 1] < r[j]);
        if (!buona) {
            guasto("riga " + std::to_string(i + 1) + " non valida");
            righeBuone = false;
        }
    }
    if (!righeBuone) return guasti;
    if (std::set<std::vector<int>>(t.righe.begin(), t.righe.end()).size() != t.righe.size())
        guasto("righe ripetute");
    if (t.ordine == "crescente" && !std::is_sorted(t.righe.begin(), t.righe.end()))
        guasto("righe non in ordine crescente");
    if (t.ordine == "decrescente" && !std::is_sorted(t.righe.rbegin(), t.righe.rend()))
        guasto("righe non in ordine decrescente");

    // how often each pair, and each position, lies in a row
    std::vector<int> coppie((n + 1) * (n + 1), 0), volte(n + 1, 0);
    for (const auto& r : t.righe)
        for (size_t a = 0; a < r.size(); ++a) {
            ++volte[r[a]];
            for (size_t b = a + 1; b < r.size(); ++b)
                ++coppie[r[a] * (n + 1) + r[b]];
        }
    auto insieme = [&](int a, int b) { return coppie[std::min(a, b) * (n + 1) + std::max(a, b)]; };

    if (t.garanzia == "coppie") {
        int scoperte = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b)
                scoperte += insieme(a, b) == 0;
        if (scoperte) guasto(std::to_string(scoperte) + " coppie in nessuna riga");
        if (n == 1 && volte[1] == 0) guasto("posizione 1 in nessuna riga");
    } else if (t.garanzia == "copertura") {
        for (int p = 1; p <= n; ++p)
            if (!volte[p]) guasto("posizione " + std::to_string(p) + " in nessuna riga");
    } else if (t.garanzia == "partizione" || t.garanzia == "accoppiamento") {
        const int usate = R * t.k;
        if (t.garanzia == "accoppiamento" && t.k != 2) guasto("le righe non sono coppie");
        for (int p = 1; p <= n; ++p)
            if (volte[p] != (p <= usate ? 1 : 0))
                guasto("posizione " + std::to_string(p) + " in " + std::to_string(volte[p]) +
                       " righe");
    } else if (t.garanzia == "duedi3") {
        for (int p = 1; p <= n; ++p)
            if (!volte[p]) guasto("posizione " + std::to_string(p) + " in nessuna riga");
        long long senza = 0;
        for (int a = 1; a <= n; ++a)
            for (int b = a + 1; b <= n; ++b) {
                if (insieme(a, b)) continue;
                for (int c = b + 1; c <= n; ++c)
                    senza += !insieme(a, c) && !insieme(b, c);
            }
        if (senza) guasto(std::to_string(senza) + " terne senza una coppia in una riga");
    } else {
        guasto("garanzia sconosciuta " + t.garanzia);
    }

    if (t.irridondante) {
        for (int i = 0; i < R; ++i) {
            const auto& r = t.righe[i];
            bool propria = false;
            for (size_t a = 0; a < r.size() && !propria; ++a)
                for (size_t b = a + 1; b < r.size() && !propria; ++b)
                    propria = insieme(r[a], r[b]) == 1;
            if (!propria) guasto("la riga " + std::to_string(i + 1) + " si puo' togliere");
        }
    }
    return guasti;
}

} // namespace numelio
