#pragma once
// The program's version and the comparison with the version the makers publish. The published
// version is written as its parts joined by points ("0.1.0"); an older server file may hold the
// parts joined without separator ("2115"), which cannot be split back and is compared as one
// number. Only a higher published version is an update.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

// The build supplies the version from the project's own; nothing else spells it.
inline constexpr std::array<int32_t, 3> VersioneProgramma = {
    NUMELIO_VERSIONE_MAGGIORE, NUMELIO_VERSIONE_MINORE, NUMELIO_VERSIONE_REVISIONE};

// "0.1.0"
std::string TestoVersione(const std::array<int32_t, 3>& v = VersioneProgramma);
// The old joined form of a version: 2.1.15 gives "2115".
std::string VersioneUnita(const std::array<int32_t, 3>& v = VersioneProgramma);

// The parts of a published version, nullopt when the text is not a version.
std::optional<std::vector<int64_t>> PartiVersione(const std::string& testo);

// Whether the published version is higher than the running one.
bool VersionePiuRecente(const std::string& pubblicata,
                        const std::array<int32_t, 3>& corrente = VersioneProgramma);

} // namespace numelio
