#include "filters/StatisticheFiltro.h"

#include "common/MemoriaColonne.h"

#include <algorithm>
#include <memory>

namespace numelio {

MisuraRiga MisuraDelFiltro(const InsiemeNumeri& filtro, MisuraFiltro misura) {
    auto appartiene = std::make_shared<std::array<uint8_t, 91>>();
    for (size_t n = 1; n <= 90; ++n)
        (*appartiene)[n] = filtro[n] ? 1 : 0;
    return [appartiene, misura](Colonna c) {
        const PunteggioFiltro p = CalcolaPunteggioFiltro(c, appartiene->data());
        return misura == MisuraFiltro::Punti ? p.Punti : p.ConsecutiviMassimi;
    };
}

PunteggioRanghi::PunteggioRanghi(const InsiemeNumeri& filtro) {
    uint8_t r = 0;
    for (size_t n = 1; n <= 90; ++n)
        if (filtro[n]) rango_[n] = ++r;
}

PunteggioFiltro PunteggioRanghi::operator()(const uint8_t* sei) const {
    PunteggioFiltro p;
    uint8_t corsa = 0, prima = 0;
    for (int k = 0; k < 6; ++k) {
        const uint8_t r = rango_[sei[k] <= 90 ? sei[k] : 0];
        if (r == 0) continue;
        ++p.Punti;
        corsa = prima != 0 && r == prima + 1 ? corsa + 1 : 1;
        prima = r;
        p.ConsecutiviMassimi = std::max(p.ConsecutiviMassimi, corsa);
    }
    return p;
}

std::optional<std::array<int64_t, 7>> DistribuzioneFiltro(const MemoriaColonne& memoria,
                                                          int64_t colonne,
                                                          const InsiemeNumeri& filtro,
                                                          MisuraFiltro misura) {
    if (colonne > MassimoColonneDistribuzione) return std::nullopt;
    std::array<int64_t, 7> conti{};
    if (!memoria.Allocata()) return conti;
    colonne = std::clamp<int64_t>(colonne, 0, memoria.Capacita());
    const PunteggioRanghi punteggio(filtro);
    const bool punti = misura == MisuraFiltro::Punti;
    for (int64_t c = 1; c <= colonne; ++c) {
        const PunteggioFiltro p = punteggio(memoria.Riga(static_cast<int32_t>(c)));
        ++conti[punti ? p.Punti : p.ConsecutiviMassimi];
    }
    return conti;
}

} // namespace numelio
