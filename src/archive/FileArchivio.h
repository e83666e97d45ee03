#pragma once
// The archive files and the reading of them. The working archive vosk/archivio.cna holds every
// draw of the chosen country, oldest first; vosk/archivio.cnn is the rewrite file through which
// a changed archive is put in place; vosk/archivio2.cna holds the draws in play; archivii/
// holds one master copy per country, copied whole on a change of country and refreshed after
// every edit or update of the archive.
//
// LeggiArchivio reads a file whole and checks every line: the bad ones are skipped, each with
// its line number, so that a damaged archive still gives its good draws. ArchivioInMemoria keeps
// the last reading of each file and reads it again only when the file changed on disk (another
// size, time or file), so the many routines that walk the draws in play one after the other read
// the file once and its bad lines are reported once.

#include "archive/RigaVincente.h"
#include "common/Esito.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace numelio {

inline constexpr const char* FileArchivioVincenti = "vosk/archivio.cna";
inline constexpr const char* FileArchivioNuovo = "vosk/archivio.cnn";
inline constexpr const char* FileArchivioInGioco = "vosk/archivio2.cna";
inline constexpr const char* FileElencoArchivi = "vosk/tuttigliarchivi.txt";
inline constexpr const char* CartellaArchiviPaese = "archivii";

struct RigaScartata {
    int64_t numero = 0; // counted from 1
    std::string testo;
};

struct ArchivioLetto {
    bool aperto = false; // false when the file could not be opened
    std::vector<Estrazione> estrazioni;
    std::vector<RigaScartata> scartate;
    int64_t righe = 0; // every line of the file, bad ones included
};

// Reads and checks every line of a file.
ArchivioLetto LeggiArchivio(const std::filesystem::path& percorso);

// The lines of the draws, each followed by CR LF.
std::string TestoArchivio(const std::vector<Estrazione>& estrazioni);

// The message lines that report the skipped lines of a file (at most the first few by number).
std::string DescriviScartate(const std::filesystem::path& percorso,
                             const std::vector<RigaScartata>& scartate);

class ArchivioInMemoria {
public:
    using Segnalatore =
        std::function<void(const std::filesystem::path&, const std::vector<RigaScartata>&)>;

    // The draws of the file as it is now on disk.
    std::shared_ptr<const ArchivioLetto> Leggi(const std::filesystem::path& percorso);

    // Told once per reading of a file that holds bad lines.
    void ImpostaSegnalatore(Segnalatore s) {
        std::lock_guard blocco(mutex_);
        segnala_ = std::move(s);
    }
    void Dimentica() {
        std::lock_guard blocco(mutex_);
        letti_.clear();
    }

private:
    struct Impronta {
        bool esiste = false;
        uint64_t file = 0, dispositivo = 0;
        int64_t dimensione = 0, secondi = 0, nanosecondi = 0;
        bool operator==(const Impronta&) const = default;
    };
    static Impronta ImprontaDi(const std::filesystem::path& percorso);

    struct Voce {
        Impronta impronta;
        std::shared_ptr<const ArchivioLetto> letto;
    };
    std::map<std::filesystem::path, Voce> letti_;
    Segnalatore segnala_;
    std::mutex mutex_; // a worker thread may read the draws while a window does
};

// The program's one reader of the archive files.
ArchivioInMemoria& ArchiviInMemoria();

// The draws of a file of the program's folder through the program's reader.
class CartellaProgramma;
std::shared_ptr<const ArchivioLetto> EstrazioniDi(const CartellaProgramma& cartella,
                                                  const char* relativo);

// The notice of a statistic over the draws in play when their file is missing: nothing is
// shown in place of the figures.
class Messaggi;
void AvvisoEstrazioniInGiocoMancanti(Messaggi& messaggi);

// Copies a file whole: written to a temporary name beside the target and renamed into place.
Esito CopiaFile(const std::filesystem::path& da, const std::filesystem::path& a);

} // namespace numelio
