#pragma once
// The forecast filled for the player, at random or by how often each number came out in the
// draws in play; the fixed numbers of the forecast are always kept. Each command leaves its
// choice in NumeriScelti (0 free, 1 chosen, 2 fixed) and ScriviPronostico writes it into the
// forecast.
//
// The frequency forecast takes three bands of the frequency order: the most frequent numbers,
// a band of the middle (the least frequent ones are skipped up to the middle of the order), and
// the least frequent. Ties go to the lower number.

#include "forecast/StatistichePronostico.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace numelio {

class Casuale;
struct StatoProgramma;

using TabellaScelti = std::array<int32_t, 92>; // entries 0 to 91, numbers 1..NumeroMassimo

// A random number 1..NumeroMassimo: Int(r * NumeroMassimo + 1).
int32_t NumeroCasuale(Casuale& caso, int32_t NumeroMassimo);

// "Pronostico casuale": frees every number that is not fixed and chooses `richiesti` new ones.
// Does nothing (and answers false) when `richiesti` is 0 or the fixed numbers leave no room.
bool PronosticoCasuale(std::array<int32_t, 91>& NumeriPronostico, int32_t NumeroMassimo,
                       int32_t richiesti, Casuale& caso, TabellaScelti& scelti);
// "Aggiungi casualmente": plays one more free number; false when none is free.
bool AggiungiCasuale(std::array<int32_t, 91>& NumeriPronostico, int32_t NumeroMassimo,
                     Casuale& caso, TabellaScelti& scelti);
// "Togli casualmente": frees one played number (never a fixed one); false when none is played.
bool TogliCasuale(std::array<int32_t, 91>& NumeriPronostico, int32_t NumeroMassimo, Casuale& caso,
                  TabellaScelti& scelti);

// How many of the first `EstrazioniInGioco` draws hold each number (entries 0 to 91).
std::array<int64_t, 92> ContaFrequenze(const std::vector<NumeriEstrazione>& estrazioni,
                                       int64_t EstrazioniInGioco);

// How many of the least frequent numbers the middle band of `a` numbers skips.
int32_t SaltoMediaFrequenza(int32_t a, int32_t NumeroMassimo);

struct BandeFrequenza {
    int32_t PiuFrequenti = 0;
    int32_t MediaFrequenza = 0;
    int32_t MenoFrequenti = 0;
};
// The three bands with the fixed numbers must fit in the board ("Inserisci" enabled).
bool BandeAmmesse(const BandeFrequenza& bande, int32_t NumeriFissi, int32_t NumeroMassimo);

// The frequency forecast: frees every number that is not fixed and chooses the middle band,
// then the most frequent, then the least frequent.
void PronosticoFrequenze(std::array<int32_t, 91>& NumeriPronostico, int32_t NumeroMassimo,
                         const std::array<int64_t, 92>& frequenze, int64_t EstrazioniInGioco,
                         const BandeFrequenza& bande, TabellaScelti& scelti);

// Writes the choice into the forecast. The developed columns are emptied first (through
// `AzzeraColonne`, without a question) when they are not saved and the calculation mode is not 1.
void ScriviPronostico(StatoProgramma& stato, const TabellaScelti& scelti,
                      const std::function<void()>& AzzeraColonne);

// The count box: the typed text as the window keeps it (above NumeroMassimo it becomes
// NumeroMassimo, below 1 it empties) and the count it stands for (0 when empty).
struct ContoRichiesto {
    std::string testo;
    int32_t numero = 0;
};
ContoRichiesto ControllaConto(const std::string& testo, int32_t NumeroMassimo);

} // namespace numelio
