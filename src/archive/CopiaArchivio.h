#pragma once
// Backup and restore of the working archive: a copy named archivio.cna in a folder the player
// chooses, and the copy back of such a file over vosk/archivio.cna. A restore takes only a file
// whose every line is a draw of 29 or 31 characters (blanks around a line are dropped), so a
// foreign or damaged file never replaces the archive.

#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace numelio {

// Copies vosk/archivio.cna to <folder>/archivio.cna, replacing a file already there.
Esito CopiaDiRiserva(const CartellaProgramma& cartella, const std::filesystem::path& destinazione);

enum class EsitoRipristino {
    Effettuato,
    FileVuoto, // nothing done, nothing to say
    NonValido, // a line that is no draw: the archive is untouched
    Fallito,   // the copy itself failed
};

struct RisultatoRipristino {
    EsitoRipristino esito = EsitoRipristino::Fallito;
    int64_t rigaNonValida = 0; // the first bad line, for NonValido
    std::string errore;
};

RisultatoRipristino Ripristina(const CartellaProgramma& cartella,
                               const std::filesystem::path& origine);

// One row of the whole-archive view: the date, the numbers, "bonus - superzahl".
struct RigaVista {
    std::string data, numeri, bonus;
};
// Every draw of the working archive, in file order; a line whose first two characters are no
// number of at least 1 is read without its first three characters. Bad lines are left out.
std::vector<RigaVista> RigheVistaArchivio(const std::filesystem::path& archivio,
                                          int64_t* scartate = nullptr);

} // namespace numelio
