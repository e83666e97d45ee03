#pragma once
// The relabelling of a reduced system onto the forecast. A reduced system is written on labels
// (the positions of a built-in table, the editor's numbers of a personal system); applied to a
// forecast, each label becomes one of the forecast's numbers, one to one:
//   1. the fixed labels take the forecast's fixed numbers, in ascending order;
//   2. a label that is itself a number of the forecast keeps that number;
//   3. every other label takes the next number not yet given, in the order in which the columns
//      (column by column, position by position) first meet the label.
// Which labels are the fixed ones depends on where they come from: a built-in table puts them
// first (labels 1 to f), a personal system writes them last in every column. A forecast number
// that no label needs is left out of every column.

#include <array>
#include <cstdint>
#include <vector>

namespace numelio {

using ColonnaSei = std::array<int32_t, 6>;

enum class EtichetteFisse {
    Prime,               // the labels 1 to f carry the f fixed numbers
    UltimeInOgniColonna, // the labels that stand sixth in every column, ascending
};

enum class EsitoEtichette {
    Assegnate,
    EtichettaSenzaNumero, // a label had no number left: more labels than forecast numbers
    FissaSenzaNumero,     // a fixed label beyond the forecast's fixed numbers
};

// Replaces the labels of `colonne` with the forecast's numbers (NumeriPronostico: 1 played, 2
// fixed). A label outside 1..NumeroMassimo never receives a number. On failure the columns are
// left as they were.
EsitoEtichette AssegnaNumeriEtichette(std::vector<ColonnaSei>& colonne,
                                      const std::array<int32_t, 91>& NumeriPronostico,
                                      int32_t NumeroMassimo, EtichetteFisse fisse);

// Puts the six numbers of every column in ascending order.
void OrdinaColonneRidotto(std::vector<ColonnaSei>& colonne);

} // namespace numelio
