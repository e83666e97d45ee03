#pragma once
// A new saved system of columns only, as the merge and the operations between saved systems
// write it. Its columns go to a temporary file while the work runs; once the count is known
// the settings file (the three header lines of TestataColonnare.h) is written, and only then
// are both put in place together, as one set (common/SalvataggioInsieme.h). A failure, a stop
// or an abandon leaves the destination, and any system saved before under that name, as it
// was.

#include "common/Esito.h"
#include "common/FileTesto.h"
#include "common/SalvataggioInsieme.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace numelio {

class CartellaProgramma;

// The running counts of a job that writes a new system, for its window to show: the columns
// written and those left out so far.
struct ContatoriColonne {
    std::atomic<int64_t> scritte{0};
    std::atomic<int64_t> eliminate{0};
};

class NuovoSistemaColonnare {
public:
    // The system zuv/<nome>: under the real names of the files that hold it when it exists.
    NuovoSistemaColonnare(const CartellaProgramma& cartella, const std::string& nome);
    ~NuovoSistemaColonnare();
    NuovoSistemaColonnare(const NuovoSistemaColonnare&) = delete;
    NuovoSistemaColonnare& operator=(const NuovoSistemaColonnare&) = delete;

    Esito Apri();
    // A line copied from another columns file, as it stood.
    Esito Riga(std::string_view riga);
    // A column in the layout of the columns file.
    Esito Colonna(const uint8_t sei[6]);
    int64_t Colonne() const { return colonne_; }

    // Writes the settings file of Colonne() columns with this forecast line and title, and puts
    // both files in place.
    Esito Conferma(std::string_view rigaPronostico, std::string_view titolo);
    // The same with a settings file of the caller's (the three lines of TestataColonnare.h).
    Esito ConfermaTestata(const std::string& testata);
    void Abbandona();

    const std::filesystem::path& FileColonne() const { return cnaFile_; }
    const std::filesystem::path& FileSistema() const { return sse_; }

private:
    Esito Svuota();

    std::filesystem::path cnaFile_;
    std::filesystem::path sse_;
    std::filesystem::path marcatore_;
    std::unique_ptr<SalvataggioInsieme> insieme_;
    FileAtomico* cna_ = nullptr;
    std::string buffer_;
    int64_t colonne_ = 0;
    Esito guasto_;
};

// A plain file name: not empty, not "." or "..", without separators or control characters.
bool NomeFileSemplice(const std::string& nome);

} // namespace numelio
