#pragma once
// The saved calibrations of the universal slip: a calibration is the pair of files
// vosk/<name>.txx and vosk/<name>.txr. Names are compared without regard to case and listed in
// lower case, so that files made where names ignore case ("Casa.TXX") are found and kept apart
// from nothing.

#include <filesystem>
#include <string>
#include <vector>

namespace numelio {

// The file of that name in its folder, its letters' case ignored ("casa.txx" finds
// "Casa.TXX"), so that calibrations made where names ignore case are found; the path as given
// when no file matches.
std::filesystem::path SenzaMaiuscole(const std::filesystem::path& percorso);

// The names of the files of `cartella` ending in `estensione` (".txx"), in lower case, without
// the extension, in alphabetical order, each once.
std::vector<std::string> ElencaTarature(const std::filesystem::path& cartella,
                                        const std::string& estensione);

// Deletes <nome><estensione> and <nome>.txr, each found without regard to case; a file that is
// missing or cannot be removed is passed over. Nothing for an empty name.
void EliminaTaratura(const std::filesystem::path& cartella, const std::string& nome,
                     const std::string& estensione);

} // namespace numelio
