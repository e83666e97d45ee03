/*
 * Converts weights between text and whole hundredths, places them in the editing grid, generates
 * them from draws and closes gaps between the weight tables. Typed text is normalised first and
 * its number is then read back from the result, so text and stored value agree. CompattaPicchetti
 * returns a map from old to new table numbers, which RinumeraTabelle must then apply to the sets
 * that name those tables.
 */
#include "conditions/PesiPicchetto.h"

#include "common/Arrotondamenti.h"
#include "common/FormatoNumeri.h"

#include <algorithm>
#include <cctype>

namespace numelio {

int64_t CentesimiDelTesto(std::string_view t) {
    int64_t intero = 0, decimi = 0;
    int decimali = 0;
    bool dopo = false;
    for (char c : t) {
        if (c == ',' || c == '.') {
            // A second separator ends the number: "1,2,3" reads as 1,2 and gives 120.
            if (dopo) break;
            dopo = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            // Spaces are skipped only before the first nonzero digit; "12 5" stops at the space
            // and gives 1200.
            if (c == ' ' && !dopo && intero == 0) continue;
            break;
        }
        if (!dopo) {
            // The cap leaves room for the next multiplication by 10 and for the final one by 100,
            // so a long run of digits cannot overflow.
            intero = std::min<int64_t>(intero * 10 + (c - '0'), INT64_MAX / 1000);
        } else if (decimali < 3) {
            decimi = decimi * 10 + (c - '0');
            ++decimali;
        }
    }
    // Hundredths, the third decimal rounding half to even.
    int64_t centesimi = intero * 100;
    if (decimali == 1) centesimi += decimi * 10;
    if (decimali == 2) centesimi += decimi;
    if (decimali == 3) {
        const int64_t due = decimi / 10, terzo = decimi % 10;
        // "0,125" stays at 12 because 12 is even, while "0,135" goes from 13 to 14. Digits after
        // the third are not read, so "0,1251" also gives 12.
        centesimi += due + ((terzo > 5 || (terzo == 5 && due % 2 == 1)) ? 1 : 0);
    }
    return centesimi;
}

std::string TestoPeso(int64_t c) {
    const bool negativo = c < 0;
    // The negation is done unsigned because the lowest int64_t has no positive counterpart.
    const uint64_t v = negativo ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
    std::string t = std::to_string(v / 100);
    const uint64_t d = v % 100;
    if (d != 0) {
        t += ',';
        t += static_cast<char>('0' + d / 10);
        // The tens digit is written even when it is 0, the last digit only when it is not: 1205
        // gives "12,05" and 1250 gives "12,5".
        if (d % 10 != 0) t += static_cast<char>('0' + d % 10);
    }
    return negativo && v != 0 ? "-" + t : t;
}

ValorePeso ValoreDigitato(std::string_view testo) {
    ValorePeso v;
    v.testo = FormattaPeso(testo.substr(0, 7));
    const std::string intero = v.testo.substr(0, v.testo.find(','));
    // Comparing as text works because both sides have five digits here. "10000" itself passes and
    // "10001" becomes "9999", which also keeps the hundredths within int32_t.
    if (intero.size() > 5 || (intero.size() == 5 && intero > "10000")) v.testo = "9999";
    const int64_t c = CentesimiDelTesto(v.testo);
    if (c == 0) v.testo = "0";
    v.centesimi = static_cast<int32_t>(c);
    return v;
}

CellaPeso CellaDelPeso(int n) {
    // Numbers run down ten rows and then move two columns right: 37 lands in row 6, column 7.
    return {(n - 1) % 10, 2 * ((n - 1) / 10) + 1};
}

int NumeroDellaCellaPeso(int riga, int colonna, int NumeroMassimo) {
    if (riga < 0 || riga > 9 || colonna < 0 || colonna > 9 || colonna % 2 == 0) return 0;
    // The inverse of CellaDelPeso: row 6, column 7 gives 3 * 10 + 6 + 1 = 37. Five weight columns
    // of ten rows hold no number above 50.
    const int n = (colonna / 2) * 10 + riga + 1;
    return n <= std::min(NumeroMassimo, 50) ? n : 0;
}

std::vector<std::string> GeneraPicchetto(const std::vector<std::array<int32_t, 6>>& estrazioni,
                                         int64_t EstrazioniInGioco, int NumeroMassimo,
                                         ModoGenerazione modo) {
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    const int64_t N = std::max<int64_t>(EstrazioniInGioco, 0);
    std::array<int64_t, 91> usciti{}, ritardo{}, assenza{}, massimoRitardo{};
    const int64_t lette = std::min<int64_t>(N, static_cast<int64_t>(estrazioni.size()));
    for (int64_t k = 1; k <= lette; ++k) {
        const auto& e = estrazioni[static_cast<size_t>(k - 1)];
        std::array<bool, 91> uscito{};
        for (int32_t n : e) {
            if (n < 0 || n > 90) continue;
            ++usciti[static_cast<size_t>(n)];
            // Draws run from oldest to newest, so the last write wins: with N = 10 and a last
            // appearance in draw 7 the delay is 3.
            ritardo[static_cast<size_t>(n)] = N - k;
            uscito[static_cast<size_t>(n)] = true;
        }
        for (int m = 0; m <= massimo; ++m)
            if (!uscito[static_cast<size_t>(m)]) ++assenza[static_cast<size_t>(m)];
        // Only an absence that an appearance ends counts towards the longest one.
        for (int32_t n : e) {
            if (n < 0 || n > 90) continue;
            const size_t i = static_cast<size_t>(n);
            // A number drawn in draws 2 and 5 ends absences of 1 and 2, so its longest is 2. The
            // reset must follow the comparison, or the ended absence would be lost.
            massimoRitardo[i] = std::max(massimoRitardo[i], assenza[i]);
            assenza[i] = 0;
        }
    }
    std::vector<std::string> testi;
    for (int n = 1; n <= massimo; ++n) {
        const size_t i = static_cast<size_t>(n);
        const int64_t U = usciti[i];
        // A number never drawn has been absent for all N draws, yet its longest delay stays 0
        // because no absence ended.
        const int64_t R = U == 0 ? N : ritardo[i];
        const double F =
            U == 0 ? 0 : ArrotondaPariDecimali(static_cast<double>(N) / static_cast<double>(U), 4);
        switch (modo) {
        case ModoGenerazione::Usciti:
            testi.push_back(std::to_string(U));
            break;
        case ModoGenerazione::Frequenza:
            testi.push_back(U == 0 ? "0" : FormattaPeso(TestoDoppio(F).substr(0, 7)));
            break;
        case ModoGenerazione::Ritardo:
            testi.push_back(std::to_string(R));
            break;
        case ModoGenerazione::RitardoMassimo:
            testi.push_back(std::to_string(massimoRitardo[i]));
            break;
        case ModoGenerazione::Ciclo: {
            if (U == 0 || F == 0) {
                testi.push_back("0");
                break;
            }
            // The divisor is the mean interval already rounded to four decimals, and the quotient
            // is narrowed to float before its own rounding. Changing the order or the types can
            // change the digits shown. With N = 100, U = 8 and R = 25, F is 12.5 and the cycle 2.
            const float ciclo = static_cast<float>(static_cast<double>(R) / F);
            const float arrotondato =
                static_cast<float>(ArrotondaPariDecimali(static_cast<double>(ciclo), 4));
            testi.push_back(FormattaPeso(TestoSingolo(arrotondato).substr(0, 7)));
            break;
        }
        }
    }
    return testi;
}

bool TabellaPesiVuota(const TabellePesi& pesi, int tabella, int NumeroMassimo) {
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    for (int n = 1; n <= massimo; ++n)
        if (pesi[static_cast<size_t>(tabella)][static_cast<size_t>(n)] > 0) return false;
    return true;
}

std::array<uint8_t, 11> CompattaPicchetti(TabellePesi& pesi, int NumeroMassimo) {
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    // Where each table of the start stands: a move is an exchange of two places, the empty
    // table going behind the one moved up.
    std::array<uint8_t, 11> dove{};
    for (uint8_t j = 0; j <= 10; ++j)
        dove[j] = j;
    // Within a pass the emptied place is met again at the next j, so a gap travels towards table
    // 10. With tables 1 and 2 empty, table 3 reaches place 2 in the first pass and place 1 in the
    // second.
    for (int passo = 1; passo <= 6; ++passo)
        for (int j = 1; j <= 9; ++j) {
            if (!TabellaPesiVuota(pesi, j, NumeroMassimo)) continue;
            auto& a = pesi[static_cast<size_t>(j)];
            auto& b = pesi[static_cast<size_t>(j + 1)];
            for (int n = 1; n <= massimo; ++n) {
                a[static_cast<size_t>(n)] = b[static_cast<size_t>(n)];
                b[static_cast<size_t>(n)] = 0;
            }
            // Both sides of the exchange are renumbered, so dove stays a permutation and two
            // tables never end up with the same number.
            for (uint8_t& d : dove) {
                if (d == j)
                    d = static_cast<uint8_t>(j + 1);
                else if (d == j + 1)
                    d = static_cast<uint8_t>(j);
            }
        }
    return dove;
}

void RinumeraTabelle(std::array<uint8_t, 51>& TabellaPicchetto, int insiemi,
                     const std::array<uint8_t, 11>& nuovoNumero) {
    for (int k = 1; k <= std::clamp(insiemi, 0, 50); ++k) {
        uint8_t& t = TabellaPicchetto[static_cast<size_t>(k)];
        // Values outside 1 to 10 are left alone. The map holds for one compaction and must be
        // applied once, since a second run would renumber the new numbers.
        if (t >= 1 && t <= 10) t = nuovoNumero[t];
    }
}

} // namespace numelio
