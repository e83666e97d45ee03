/*
 * Sorts columns into eight classes by their hits on the drawn marks, turns the class counts into
 * bar heights, and draws a trial column from the forecast. The counts are returned and, when asked
 * for, also published while the run goes on.
 */
#include "analysis/SpoglioRapido.h"

#include "common/Arrotondamenti.h"

namespace numelio {

int ClasseSpoglio(const uint8_t* sei, const MarcheNumeri& estratti) {
    int k = 0;
    bool bonus = false;
    for (int i = 0; i < 6; ++i) {
        // A number above 90 counts as not drawn, which keeps the index inside the marks.
        const int32_t m = sei[i] <= 90 ? estratti[sei[i]] : 0;
        k += m == 1;
        bonus = bonus || m == 2;
    }
    if (k == 6) return 7;
    // Five hits are class 5, or 6 with the bonus, and six hits are class 7; the bonus changes no
    // other class.
    if (k == 5) return bonus ? 6 : 5;
    return k;
}

EsitoSpoglioRapido SpoglioRapido(const std::vector<uint8_t>& colonne, const MarcheNumeri& estratti,
                                 ControlloLavoro& controllo, SpoglioInCorso* inCorso) {
    EsitoSpoglioRapido e;
    // Six bytes make a column; an incomplete tail is ignored.
    const size_t quante = colonne.size() / 6;
    for (size_t r = 0; r < quante; ++r) {
        if (controllo.Fermato()) {
            e.fermato = true;
            break;
        }
        const int c = ClasseSpoglio(&colonne[r * 6], estratti);
        ++e.conteggi[static_cast<size_t>(c)];
        ++e.righe;
        if (inCorso) inCorso->classi[static_cast<size_t>(c)].fetch_add(1, std::memory_order_relaxed);
        if (quante > 0) controllo.Avanzamento(static_cast<double>(r + 1) / static_cast<double>(quante));
    }
    return e;
}

std::array<int, 8> AltezzeSpoglio(const ConteggioSpoglio& c, int64_t righe, bool finale) {
    std::array<int, 8> h{};
    if (righe <= 0) return h;
    for (size_t i = 0; i <= (finale ? 4u : 3u); ++i)
        if (c[i] > 0)
            h[i] = static_cast<int>(ArrotondaPari(static_cast<double>(c[i]) * 2.08 /
                                                  static_cast<double>(righe) * 1000));
    static constexpr int fisse[3] = {1240, 1670, 2070};
    for (size_t i = 5; i <= 7; ++i)
        if (c[i] > 0) h[i] = fisse[i - 5];
    return h;
}

int EstrazioneDalPronostico(MarcheNumeri& estratti, const std::array<int32_t, 91>& pronostico,
                            int32_t NumeroMassimo, bool conCapogiochi, Casuale& casuale) {
    // The draw check's own draw, less the bonus it may add.
    const int n = NumeriDalPronostico(estratti, pronostico, NumeroMassimo, 6, conCapogiochi, casuale);
    // Removing the bonus leaves n right, since it counts only numbers marked drawn.
    for (int x = 1; x <= 90; ++x)
        if (estratti[static_cast<size_t>(x)] == 2) estratti[static_cast<size_t>(x)] = 0;
    estratti[0] = 0;
    return n;
}

} // namespace numelio
