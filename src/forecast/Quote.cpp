/*
 * Works out what the current system costs and turns one player's share of it into text.
 * CostoSistema picks the column count to charge and prices it; TestoQuota takes that amount,
 * divides it and formats the result. An amount of zero passed between them means nothing is shown.
 */
#include "forecast/Quote.h"

#include "common/Costo.h"
#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

Currency CostoSistema(StatoProgramma& stato, int32_t NumeriInGioco) {
    const auto costoDi = [&](int64_t colonne) {
        return stato.PrezzoColonna.PerIntero(colonne).value_or(Currency{});
    };
    // The clamp keeps the index inside the table for a count outside 0 to 90. A price that cannot
    // be computed counts as zero.
    Currency costo = costoDi(stato.ColonneIntegrali[std::clamp(NumeriInGioco, 0, 90)]);
    if (stato.ColonneCondizionate > 0) {
        CalcolaCosto(stato, stato.ColonneCondizionate);
        costo = costoDi(stato.ColonneCondizionate);
    }
    // Tested last so that the final count wins over the conditioned one, both in the returned cost
    // and in TestoCosto.
    if (stato.ColonneFinali > 0) {
        CalcolaCosto(stato, stato.ColonneFinali);
        costo = costoDi(stato.ColonneFinali);
    }
    return costo;
}

std::optional<std::string> TestoQuota(Currency costo, int64_t quote) {
    if (costo == Currency{} || quote == 0) return std::nullopt;
    // The share at four decimals, halves to the even digit.
    const int64_t grezzo = costo.Grezzo();
    int64_t q = grezzo / quote;
    const int64_t resto = grezzo % quote;
    const int64_t doppio = 2 * (resto < 0 ? -resto : resto);
    const int64_t divisore = quote < 0 ? -quote : quote;
    // The sign comes from the operands because q may already be 0: -2 / 3 gives q 0 and remainder
    // -2, doubled 4 > 3, so q becomes -1.
    if (doppio > divisore || (doppio == divisore && (q % 2) != 0))
        q += ((grezzo < 0) != (quote < 0)) ? -1 : 1;
    const std::string numero = Currency::DaGrezzo(q).TestoNumero();

    std::string testo;
    size_t dopoPunto = std::string::npos;
    for (size_t i = 0; i < numero.size(); ++i) {
        if (numero[i] == '.') {
            testo += ',';
            dopoPunto = 0;
            continue;
        }
        // Stops at the third decimal: 8 among 3 is 2.6667, which gives "2,66".
        if (dopoPunto != std::string::npos && ++dopoPunto > 2) break;
        testo += numero[i];
    }
    return testo;
}

} // namespace numelio
