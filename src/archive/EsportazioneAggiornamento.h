#pragma once
// The maintainer's export of the update files: from the archive editor, the draws added since
// the shipped archive go to <export folder>/<archive id>/archivio.txt and the version file to
// versione.txt beside it (the program's version, the archive's draw count, the information line
// carried over from the previous version file). The update of the archive reads exactly these.
// Without a previous version file in that folder nothing is done, not even the save.

#include "archive/EditorArchivio.h"
#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <string>

namespace numelio {

struct StatoProgramma;

// The export folder: the setting, or "esportazione" in the program's folder when it is empty.
std::filesystem::path CartellaDiEsportazione(const StatoProgramma& stato,
                                             const CartellaProgramma& cartella);

// Saves the editor's draws, recounts the draws in play and writes the two files.
Esito EsportaAggiornamento(StatoProgramma& stato, const CartellaProgramma& cartella,
                           const ArchivioEditor& editor);

} // namespace numelio
