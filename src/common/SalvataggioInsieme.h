#pragma once
// A save of several files that happens whole or not at all. A system is two files, the archive
// four: a kill between two renames would leave a pair that no longer belongs together. So
// every file of the set is first written whole under its temporary name and flushed to the
// disk; then a small marker file names the set (each target beside its temporary); then the
// temporaries are renamed over their targets in the order they were added, and the marker goes.
//
// Killed before the marker stands, the save leaves the old files and some temporaries, which
// the start-up clean-up removes. Killed after, it leaves the marker, from which
// CompletaSalvataggio puts the remaining new files in place: every temporary it names was
// whole before the first rename, so the set always completes and is never half old, half new.
// The start-up completes every marker it finds before anything reads the files, and the open
// of a system completes its own.
//
// The marker is plain text, two lines per file (the target, then its temporary), each a path
// relative to the marker's folder with "/" separators, CR LF line ends.

#include "common/Esito.h"
#include "common/FileTesto.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace numelio {

inline constexpr std::string_view EstensioneMarcatore = ".insieme";

class SalvataggioInsieme {
public:
    explicit SalvataggioInsieme(std::filesystem::path marcatore);
    SalvataggioInsieme(const SalvataggioInsieme&) = delete;
    SalvataggioInsieme& operator=(const SalvataggioInsieme&) = delete;

    // One more file of the set, not yet opened: the caller opens it and writes it.
    FileAtomico& File(std::filesystem::path destinazione);
    // One more file of the set with its whole content.
    Esito Aggiungi(std::filesystem::path destinazione, std::string_view byte);

    // Closes every file, writes the marker, renames the files in order, removes the marker.
    // A failure before the marker stands changes nothing on disk; one after it (a rename that
    // the system refuses) leaves the marker for the next start to complete.
    Esito Conferma();
    // Drops every temporary; nothing changes on disk.
    void Abbandona();

private:
    std::filesystem::path marcatore_;
    std::vector<std::unique_ptr<FileAtomico>> file_;
};

// Completes the set a marker names, when the marker exists: each temporary still there is
// renamed over its target, then the marker is removed. Lines that point outside `radice`, or
// at a temporary that is not named after its target, are passed over. Ok when there is no
// marker.
Esito CompletaSalvataggio(const std::filesystem::path& marcatore,
                          const std::filesystem::path& radice);

// Completes every marker found in the given folders.
void CompletaSalvataggiInterrotti(const std::vector<std::filesystem::path>& cartelle,
                                  const std::filesystem::path& radice);

// The temporaries the markers of these folders still name (a set that could not be completed):
// the clean-up leaves them.
std::vector<std::filesystem::path>
TemporaneiInSospeso(const std::vector<std::filesystem::path>& cartelle,
                    const std::filesystem::path& radice);

} // namespace numelio
