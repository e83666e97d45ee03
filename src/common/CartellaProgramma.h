#pragma once
// The program's folder: the writable data folder where every file the program owns lives,
// under the same sub-folders as in the old program ("vosk\archivio.cna" is vosk/archivio.cna
// here). It is $NUMELIO_HOME when set, else $XDG_DATA_HOME/numelio, else
// ~/.local/share/numelio. On first start it is created and seeded from the shipped data folder;
// later starts only add shipped files that are missing, and never overwrite the player's files.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/Esito.h"

namespace numelio {

class CartellaProgramma {
public:
    explicit CartellaProgramma(std::filesystem::path radice) : radice_(std::move(radice)) {}

    // The folder chosen by the environment, as described above.
    static std::filesystem::path DaAmbiente();

    const std::filesystem::path& Radice() const { return radice_; }

    // A path relative to the program's folder; "\" separators of the old program's names are
    // accepted and turned into "/". An absolute path (one chosen in a file dialog) is used whole.
    std::filesystem::path operator()(std::string_view relativo) const;

    // Creates the folder and its sub-folders and copies every shipped file that is missing.
    Esito Prepara(const std::filesystem::path& datiSpediti) const;

    // The sub-folders the program writes into.
    static constexpr std::string_view SottoCartelle[] = {
        "archivii", "ridotti", "vosk", "zuv", "andor", "giocate", "picchetto", "piramide", "midi"};

private:
    std::filesystem::path radice_;
};

// The shipped data folder: $NUMELIO_DATA when set, else data/ beside the installed program,
// else the source tree's data/ the program was built from.
std::filesystem::path CartellaDatiSpediti(const std::filesystem::path& cartellaEseguibile);

} // namespace numelio
