#pragma once
// A change of the archive rewrites files that belong together: the working archive
// vosk/archivio.cna, the archive as a system zuv/archivio.cna and zuv/archivio.sse built from it,
// and, as the change requires, the country's master copy in archivii/ (after an edit or an
// update), the draws in play vosk/archivio2.cna and the list file of the choice (after a change
// of country). They are saved as one set (SalvataggioInsieme.h): a full disk changes none of
// them and a kill leaves all of them old or all new, never a working archive that its copies
// and its system no longer match.

#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <string>
#include <vector>

namespace numelio {

inline constexpr const char* MarcatoreCambioArchivio = "vosk/archivio.insieme";

// One more file of the change: its path relative to the program's folder and its bytes.
struct AltroFileArchivio {
    std::string relativo;
    std::string byte;
};

// The working archive becomes `archivio`; the files in `altri` are written with it.
Esito SalvaCambioArchivio(const CartellaProgramma& cartella, const std::string& archivio,
                          const std::vector<AltroFileArchivio>& altri);

// The relative path of a country's master copy, or "" when the name is not one of the six.
std::string CopiaPaese(const std::string& FileArchivioPaese);

} // namespace numelio
