#pragma once
// The end of the program and the questions about saving the current system.
//
// The close of the main window is refused while a development runs; otherwise a modified
// system is offered for saving ("Sì", "No", "Annulla"), and only when the user did not cancel
// every window closes, the settings and options are written, the column store is freed and the
// working file is deleted. Closing a save question with its close box counts as "Annulla":
// nothing is lost by a click that did not answer.

#include "common/CartellaProgramma.h"

#include <cstdint>
#include <functional>
#include <string>

namespace numelio {

struct StatoProgramma;
class Messaggi;

struct GanciChiusura {
    // Saves the current system under NomeSistema (the system files' own routine); false when
    // the system was not saved.
    std::function<bool()> SalvaSistema;
    // The system files' save question of the shut-down; empty: ChiediSalvaSistema below.
    std::function<void(int32_t& annullato)> ChiediSalvaSistema;
    // Closes every loaded window (after RichiestaChiusura became 100).
    std::function<void()> ChiudiTutteLeFinestre;
};

// The save question: when the system is modified, asks whether to save it; "Sì" saves,
// "Annulla" (or the close box) sets `annullato` to 1, and so does a save that did not happen.
void ChiediSalvaSistema(StatoProgramma& stato, Messaggi& messaggi,
                        const std::function<bool()>& SalvaSistema, int32_t& annullato);

// The save question before the current system is replaced: "Sì" saves, "No" deletes the
// working file, "Annulla" (or the close box) sets DevoChiudere to 1 and leaves the system as it
// is, as does a save that did not happen; after any other answer the system counts as not
// modified.
void SalvareIlFile(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   const std::function<bool()>& SalvaSistema, int32_t& DevoChiudere);

enum class EsitoChiusura { Rifiutata, Chiusa };

// The close request of the main window: the whole shut-down. On Chiusa the caller ends the
// process.
EsitoChiusura ChiusuraPrincipale(StatoProgramma& stato, const CartellaProgramma& cartella,
                                 Messaggi& messaggi, const GanciChiusura& ganci,
                                 int32_t& SalvataggioAnnullato);

// RichiestaChiusura 100 (the permanent windows may close now), then the windows.
void ChiudiTutteLeFinestre(StatoProgramma& stato, const std::function<void()>& chiudi);

// Deletes the working file zuv/zuv.zuv; a missing or locked file is left alone.
void CancellaFileLavoro(const CartellaProgramma& cartella);

// Whether a system of that name is saved (its settings file zuv/<name>.sse opens).
bool EsisteSistema(const CartellaProgramma& cartella, const std::string& nome);

// The texts of the overwrite question of "Salva col nome".
std::string TitoloSistema(const std::string& NomeSistema);
std::string DomandaSostituzione(const std::string& NomeSistema);

} // namespace numelio
