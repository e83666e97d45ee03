#pragma once
// A personal reduced system applied to the forecast. The player's file of the folder
// "ridotti" holds a head (columns N, numbers, fixed numbers, guarantee), a line "*" and N
// columns of six labels; the fixed label stands last in every column. The file fits the forecast
// when its counts of numbers and of fixed numbers are the forecast's; its labels then become the
// forecast's numbers (EtichetteRidotto.h) and the columns become the current system.
//
// The whole file is read and relabelled before anything changes: a file that does not fit or is
// damaged leaves the current system as it was.

#include "common/Messaggi.h"
#include "reduced/ApriRidProgramma.h"
#include "reduced/EtichetteRidotto.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

inline constexpr int64_t MassimoColonneRidotto = 15000;
inline constexpr int MassimoRigheAsterisco = 20000;

enum class EsitoRidotto {
    Applicato,
    NonAdatto, // missing, unreadable, short, or not built on the forecast's counts
    Manomesso, // too many columns, or a value that cannot be a number of the forecast
};

struct FileRidotto {
    int64_t Colonne = 0;
    int64_t Numeri = 0;
    int64_t Fissi = 0;
    int64_t Garanzia = 0;
    std::vector<ColonnaSei> Etichette;
};

// Reads and checks the file against the forecast's counts of numbers and fixed numbers.
EsitoRidotto LeggiFileRidotto(const std::filesystem::path& percorso, int64_t NumeriInGioco,
                              int64_t NumeriFissi, FileRidotto& file);

// What the window shows after a success: the columns and the guarantee of the file.
struct RidottoApplicato {
    int64_t ColonneRidotto = 0;
    int64_t GaranziaRidotto = 0;
};

// Applies the file to the forecast. On success the column store holds the mapped, sorted
// columns and the counters of the system are set; `AzzeraRisultatiCondizioni` clears the
// distributions of the previous development.
EsitoRidotto ApplicaRidottoPersonale(StatoProgramma& stato, const std::filesystem::path& percorso,
                                     RidottoApplicato& applicato,
                                     const std::function<void()>& AzzeraRisultatiCondizioni);

// OpzioneGaranzia of a stated guarantee: 2 gives 5 ... 6 gives 1, anything else 1.
int32_t OpzioneDaGaranzia(int64_t garanzia);

// The refusal of a file that does not fit, as the program words it ("Ridotto manomesso:" is
// the lookup's, reduced/ApriRidProgramma.h).
inline constexpr const char* TitoloRidottoInesistente = "Ridotto inesistente:";
inline constexpr const char* TestoRidottoInesistente =
    "Evidenziare nella finestra ''Pronostico''\ngli stessi valori del Ridotto che si vuole "
    "inserire.\n";

} // namespace numelio
