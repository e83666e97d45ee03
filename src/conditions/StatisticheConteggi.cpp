/*
 * Turns draws into the figures and texts of a count's statistics. CalcolaStatisticheConteggio
 * measures each draw taken and feeds the result, with the draw's year, to one counter, which then
 * yields both the figures by value and the yearly table. TestiDelConteggio and TestoMedia format
 * such figures and count nothing.
 */
#include "conditions/StatisticheConteggi.h"

#include <algorithm>

namespace numelio {

StatisticheConteggio CalcolaStatisticheConteggio(const MisuraRiga& misura,
                                                 std::span<const Estrazione> estrazioni,
                                                 int64_t inGioco, int valori) {
    // A negative inGioco becomes 0 before the cast, which would otherwise turn it into a huge
    // count and take in every draw.
    const size_t prese =
        std::min(estrazioni.size(), static_cast<size_t>(std::max<int64_t>(inGioco, 0)));
    ContaUscite conta(valori);
    for (size_t i = 0; i < prese; ++i) {
        const Estrazione& e = estrazioni[i];
        std::array<uint8_t, 6> c{};
        for (size_t p = 0; p < 6; ++p)
            c[p] = static_cast<uint8_t>(std::clamp(e.numeri[p], 0, 90));
        conta.Estrazione(misura(Colonna(c)), e.anno);
    }
    return {conta.Risultato(static_cast<int64_t>(prese)), conta.PerAnno()};
}

TestiConteggio TestiDelConteggio(const MisureUscite& m) {
    TestiConteggio t;
    t.usciti = std::to_string(m.Usciti);
    t.uscitiConSegno = TestoConteggio(m.Usciti);
    t.percentuale = QuattroCaratteri(DueDecimali(m.Percentuale.ComeDouble()));
    t.frequenza = DueDecimali(m.Frequenza.ComeDouble());
    t.ritardo = TestoConteggio(m.Ritardo);
    t.ritardoMassimo = TestoConteggio(m.RitardoMax);
    t.ciclo = QuattroCaratteri(DueDecimali(m.Ciclo.ComeDouble()));
    // Judged on the cut text, so ciclo has to be filled first.
    t.colore = ColoreDelCiclo(t.ciclo);
    return t;
}

std::string TestoMedia(Currency media) {
    return QuattroCaratteri(DueDecimali(media.ComeDouble()));
}

} // namespace numelio
