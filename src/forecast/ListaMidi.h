#pragma once
// The tunes of the music player: the MIDI files of the folder "midi" under the program's folder.
// Every file of the folder counts; only those whose lower-cased name ends in "mid" are listed,
// by their lower-cased name without its extension, and each is opened as that name plus ".mid".

#include <filesystem>
#include <string>
#include <vector>

namespace numelio {

struct ListaMidi {
    int NumeroFileMidi = 0; // every file of the folder, whatever its extension
    std::vector<std::string> Nomi;
};

// A missing or unreadable folder gives an empty list.
ListaMidi CaricaListaMidi(const std::filesystem::path& cartellaMidi);

// The file played for a listed name.
std::filesystem::path PercorsoMidi(const std::filesystem::path& cartellaMidi,
                                   const std::string& nome);

// The slider's step keys: 10 down or up, stopping at the bounds.
int PassoVolume(int valore, int passo, int minimo, int massimo);

} // namespace numelio
