#pragma once
// The end of the program.
//
// The close of the main window is refused while a development runs; otherwise the save
// question of the current system is asked (through the system files, which the caller hooks
// in), and only when the user did not cancel every window closes, the settings and options are
// written, the column store is freed and the working file is deleted.

#include "common/CartellaProgramma.h"

#include <cstdint>
#include <functional>

namespace numelio {

struct StatoProgramma;

struct GanciChiusura {
    // The system files' save question of the shut-down; it leaves 1 in `annullato` when the
    // user cancelled or the save did not happen. The shut-down asks nothing without it.
    std::function<void(int32_t& annullato)> ChiediSalvaSistema;
    // Closes every loaded window (after RichiestaChiusura became 100).
    std::function<void()> ChiudiTutteLeFinestre;
    // Deletes the working file of the current system.
    std::function<void()> CancellaFileLavoro;
};

enum class EsitoChiusura { Rifiutata, Chiusa };

// The close request of the main window: the whole shut-down. On Chiusa the caller ends the
// process.
EsitoChiusura ChiusuraPrincipale(StatoProgramma& stato, const CartellaProgramma& cartella,
                                 const GanciChiusura& ganci, int32_t& SalvataggioAnnullato);

// RichiestaChiusura 100 (the permanent windows may close now), then the windows.
void ChiudiTutteLeFinestre(StatoProgramma& stato, const std::function<void()>& chiudi);

} // namespace numelio
