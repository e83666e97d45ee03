#pragma once
// Small services of the main window that the start-up uses and other windows call later: the
// default name of a new system, the captions that show the system's name, and the removal of
// the scratch files left in the program's folders.

#include "common/CartellaProgramma.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

// Sets NomeSistema to "zuv" followed by the first N (from 0) for which zuv/zuvN.sse cannot be
// opened; any failure to open counts as a free name.
void CeilFileSi(StatoProgramma& stato, const CartellaProgramma& cartella);

// The captions of the main window and of the forecast window for the current system.
std::string CaptionPrincipale(const std::string& NomeSistema);
std::string CaptionPronostico(const std::string& NomeSistema);

// The program's folder and the sub-folders it writes into.
std::vector<std::filesystem::path> CartelleScritte(const CartellaProgramma& cartella);

// Completes the saves of several files that a kill or a power loss interrupted (see
// SalvataggioInsieme.h); the start-up runs it before anything reads the files.
void CompletaSalvataggi(const CartellaProgramma& cartella);

// Deletes every ordinary file of the program's folder whose name begins with "~", and in the
// sub-folders it writes into the temporaries that a killed save left beside their targets
// ("~<name>.<n>.<n>.tmp"); the temporaries that a save still to complete names stay. A file
// that cannot be deleted stays, without a message.
void CancellaFileTemporanei(const CartellaProgramma& cartella);

} // namespace numelio
