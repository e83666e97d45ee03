#pragma once
// Small services of the main window that the start-up uses and other windows call later: the
// default name of a new system, the captions that show the system's name, and the removal of
// the scratch files left in the program's folder.

#include "common/CartellaProgramma.h"

#include <string>

namespace numelio {

struct StatoProgramma;

// Sets NomeSistema to "zuv" followed by the first N (from 0) for which zuv/zuvN.sse cannot be
// opened; any failure to open counts as a free name.
void CeilFileSi(StatoProgramma& stato, const CartellaProgramma& cartella);

// The captions of the main window and of the forecast window for the current system.
std::string CaptionPrincipale(const std::string& NomeSistema);
std::string CaptionPronostico(const std::string& NomeSistema);

// Deletes every ordinary file of the program's folder (not its sub-folders) whose name begins
// with "~"; a file that cannot be deleted stays, without a message.
void CancellaFileTemporanei(const CartellaProgramma& cartella);

} // namespace numelio
