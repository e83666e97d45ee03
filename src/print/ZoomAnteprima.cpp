/*
 * Builds the zoom list's texts, picks the entry that fits a page into the view, and finds an entry
 * from its first characters.
 */
#include "print/ZoomAnteprima.h"

#include "common/Arrotondamenti.h"

#include <algorithm>
#include <cctype>

namespace numelio {

std::string TestoVoceZoom(int voce) {
    return std::to_string(PercentualeVoce(voce)) + " %";
}

std::vector<std::string> VociListaZoom() {
    std::vector<std::string> v;
    for (int i = 0; i < VociZoom; ++i)
        v.push_back(TestoVoceZoom(i));
    return v;
}

int VoceAdatta(double altezzaStampabileMm, double altezzaVisibileMm) {
    if (altezzaStampabileMm <= 0) return VoceCento;
    // Inverts 10 + 5 * entry. For 200 mm printable and 120 mm visible, 100 / 200 * 100 is 50 %,
    // and 50 / 5 - 2 gives entry 8.
    const int n = CLng(100.0 / altezzaStampabileMm * (altezzaVisibileMm - 20) / 5 - 2);
    return std::clamp(n, 0, VociZoom - 1);
}

int CercaVoce(const std::vector<std::string>& voci, std::string_view cercato) {
    auto inizia = [&](const std::string& voce) {
        if (voce.size() < cercato.size()) return false;
        for (size_t i = 0; i < cercato.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(voce[i])) !=
                std::tolower(static_cast<unsigned char>(cercato[i])))
                return false;
        return true;
    };
    const size_t n = voci.size();
    // For three entries k % n visits 1, 2, 0. An empty list never enters the loop, so there is no
    // division by 0.
    for (size_t k = 1; k <= n; ++k) {
        const size_t i = k % n;
        if (inizia(voci[i])) return static_cast<int>(i);
    }
    return -1;
}

} // namespace numelio
