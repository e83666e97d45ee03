#pragma once
// The statistics of one column of the archive editor over a range of its draws: for every value
// the column can hold, how many draws took it ("Usciti"), the mean interval between appearances
// ("Frequenza"), the draws since it last came ("Ritardo"), its longest absence that ended with an
// appearance ("Rit.Max") and the ratio of delay to interval ("Ciclo"); and, for the columns of
// small counts, the bars of the values 0 to 6.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

// What the editor shows for a column of its grid (0 date, 1 numbers, 2 bonus, 3 to 64 the
// condition values).
enum class TipoStatistica { Nessuna, Numeri, Valori, Somme, Conteggi };
TipoStatistica TipoDiColonna(int colonna);

struct RigaStatistica {
    int32_t valore = 0;
    int32_t usciti = 0;
    double frequenza = 0; // four decimals
    int32_t ritardo = 0;
    int32_t ritardoMassimo = 0;
    double ciclo = 0; // four decimals
    std::string testoFrequenza, testoCiclo;
    int coloreCiclo = 0; // 0 standard, 1 orange (1 to below 2), 2 red (2 or more)
};

// Each draw of the range (oldest first) holds the values listed for it: the six numbers, or the
// one value of a condition column. Values run from primo to ultimo; one outside them ends the
// count at the draw that holds it. The "Ciclo" text is cut to larghezzaCiclo characters.
std::vector<RigaStatistica> CalcolaStatistica(const std::vector<std::vector<int32_t>>& presenze,
                                              int32_t primo, int32_t ultimo, size_t larghezzaCiclo);

// The counts of the values 0 to 6 and the bars that show them: the tallest 1,100 twips high,
// all standing on the baseline 1,545 twips from the top of the panel.
std::array<int32_t, 7> ContaValoriGrafico(const std::vector<int32_t>& valori);
struct Barra {
    bool visibile = false;
    int32_t altezza = 0, alto = 0; // twips
};
std::array<Barra, 7> DisegnaGrafico(const std::array<int32_t, 7>& conteggi);

// "###0.00": at least one digit before the point, exactly two after.
std::string FormatoDueDecimali(double x);

} // namespace numelio
