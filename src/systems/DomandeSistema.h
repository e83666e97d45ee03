#pragma once
// The questions about saving the current system: the save question before the system is
// replaced and at the shut-down, and the overwrite question of "Salva col nome". The caller
// supplies the saver (the system files' own, with the repaints of the windows that show the
// system). Closing a save question with its close box counts as "Annulla": nothing is lost by
// a click that did not answer, and a save that did not happen is treated the same way.

#include <cstdint>
#include <functional>
#include <string>

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class Messaggi;

// The save question of the shut-down: when the system is modified, asks whether to save it;
// "Sì" saves, "Annulla" (or the close box) sets `annullato` to 1, and so does a save that did
// not happen.
void ChiediSalvaSistema(StatoProgramma& stato, Messaggi& messaggi,
                        const std::function<bool()>& SalvaSistema, int32_t& annullato);

// The save question before the current system is replaced: "Sì" saves, "No" deletes the
// working file, "Annulla" (or the close box) sets DevoChiudere to 1 and leaves the system as it
// is, as does a save that did not happen; after any other answer the system counts as not
// modified.
void SalvareIlFile(StatoProgramma& stato, const CartellaProgramma& cartella, Messaggi& messaggi,
                   const std::function<bool()>& SalvaSistema, int32_t& DevoChiudere);

// Deletes the working file zuv/zuv.zuv; a missing or locked file is left alone.
void CancellaFileLavoro(const CartellaProgramma& cartella);

// Whether a system of that name is saved (its settings file zuv/<name>.sse opens).
bool EsisteSistema(const CartellaProgramma& cartella, const std::string& nome);

// The texts of the overwrite question of "Salva col nome".
std::string TitoloSistema(const std::string& NomeSistema);
std::string DomandaSostituzione(const std::string& NomeSistema);

} // namespace numelio
