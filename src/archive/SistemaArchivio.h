#pragma once
// The archive as a saved system named "archivio": the columns file zuv/archivio.cna, one
// six-number column per draw ("01 05 12 20 33 41 "), and the settings file zuv/archivio.sse with
// the three header lines of a system of columns only (no conditions), so that the system files
// open the archive's draws like any saved system. Rebuilt after every change of the archive.

#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

inline constexpr int64_t MassimoColonneSistemaArchivio = 1000000;
inline constexpr const char* MarcatoreSistemaArchivio = "zuv/archivio.insieme";

// The header of a settings file of D columns and no conditions (its three lines, CR LF).
std::string TestataSistemaArchivio(int64_t D);

// The columns file of the archive as a system, one column per good line of `archivio` (the
// archive's bytes as stored, bad lines passed over), and the number of its columns.
std::string ColonneSistemaArchivio(const std::string& archivio, int64_t& D);

// Rewrites both files from the working archive, as one set; a missing archive leaves them as
// they were.
Esito CreaSistemaArchivio(const CartellaProgramma& cartella);

} // namespace numelio
