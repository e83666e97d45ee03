/*
 * Multiplies a column count by the price in exact fixed-point arithmetic, adds the SuperStar term
 * when it is played and formats the result. The two functions that take the program's state are
 * thin layers over TestoCostoDi and leave the text in that state. An amount outside Currency's
 * range gives an empty text.
 */
#include "common/Costo.h"

#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

namespace numelio {

std::string TestoCostoDi(int64_t NumColonne, Currency PrezzoColonna, int32_t GiocaSuperStar,
                         int32_t QuantiSuperStar) {
    std::optional<Currency> costo = PrezzoColonna.PerIntero(NumColonne);
    if (!costo) return "";
    if (GiocaSuperStar == 2) {
        const int q = QuantiSuperStar == 0 ? 1 : QuantiSuperStar;
        // Half a unit per column and SuperStar number: 10 columns with q = 3 add 15.
        const std::optional<Currency> extra =
            Currency::DaDouble(static_cast<double>(NumColonne) * (static_cast<double>(q) / 2.0));
        if (!extra) return "";
        costo = costo->Somma(*extra);
        if (!costo) return "";
    }
    const std::string numero = costo->TestoNumero();
    if (*costo <= Currency::DaGrezzo(900) || *costo >= Currency::DaIntero(1000000000)) return numero;

    std::string intera = numero;
    std::string decimali;
    if (const auto punto = numero.find('.'); punto != std::string::npos) {
        intera = numero.substr(0, punto);
        decimali = numero.substr(punto + 1);
    }
    if (intera.empty() || intera == "-") intera += "0";
    // Decimals are cut, not rounded: "5678" leaves "56", and "5" is filled to "50".
    decimali = decimali.substr(0, 2);
    while (decimali.size() < 2) decimali += '0';
    return RaggruppaMigliaia(intera) + "," + decimali;
}

void CalcolaCosto(StatoProgramma& stato, int64_t NumColonne) {
    stato.TestoCosto = TestoCostoDi(NumColonne, stato.PrezzoColonna, stato.GiocaSuperStar,
                                    stato.QuantiSuperStar);
}

void CostoDelSistema(StatoProgramma& stato) {
    CalcolaCosto(stato, stato.ColonneTotali);
}

} // namespace numelio
