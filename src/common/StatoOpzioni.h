#pragma once
// The development options, the price of a column, the sound and the play slip in use.

#include "common/Currency.h"

#include <cstdint>
#include <string>

namespace numelio {

struct StatoOpzioni {
    int32_t OpzioneGaranzia = 0; // 1 integral, 2..5 the guarantees 5 to 2, 0 none
    float CoperturaSistema = 0;  // percent
    int32_t DifferenzaColonne = 0;
    int32_t DifferenzaAttiva = 0;
    int32_t ModoOrtogonale = 0;  // 0 or 1 to 14
    int32_t OpzioniSviluppo = 0; // +1 statistics window, +2 immediate recalculation
    int32_t ModoSoloCalcolo = 0; // 1 while a development only counts the accepted columns
    int32_t OpzioneImmediato = 0;
    int32_t MescolaColonne = 0;
    int32_t AvvisoFineCalcolo = 0;
    uint8_t ModoCalcolo = 0;
    Currency PrezzoColonna;
    int32_t NumeroConcorso = 0;
    int32_t SalvaColonne = 0;   // 1 save the columns with the system
    uint8_t SceltaSuono = 0;    // end sound: 0 "B 1", 1 "B 2"
    int32_t TipoSchedina = 0;   // 1 "Stampa Schedine", 0 the Italian slips
    int16_t SpostaSchedina = 0; // 1 the built-in slip shifts its marks
    std::string NomeTaratura;   // the current slip calibration (vosk/<name>.txr)
};

} // namespace numelio
