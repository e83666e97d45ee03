#pragma once
// The personal reduced systems of the folder "ridotti" as the two pickers list them: every
// file whose lower-case name ends in "rid", in name order, shown in lower case without its
// extension, with what its head says. Each row keeps the real name of its file, so that the
// row opened or deleted is always the file listed, whatever its capitals.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

struct VoceRidotto {
    std::string file; // the real file name, with its extension
    std::string nome; // shown: lower case, without the last four characters
    // The first value N, when the file is not empty and it reads.
    std::optional<int64_t> colonne;
    // N, P, H and G all read and a line after them: the forecast's picker lists the file.
    bool completo = false;
    int64_t P = 0, H = 0, G = 0;
};

std::vector<VoceRidotto> ElencaRidotti(const std::filesystem::path& cartellaRidotti);

// Deletes a listed file; a file already gone is no failure.
void EliminaRidotto(const std::filesystem::path& cartellaRidotti, const std::string& file);

// A name in lower case, as the lists show names.
std::string NomeMinuscolo(std::string nome);

} // namespace numelio
