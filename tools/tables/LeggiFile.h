#pragma once
// Reading a file whole, and writing one whole under a temporary name renamed into place.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace numelio::tavole {

// The whole content of a file as bytes; empty when it cannot be read.
inline std::string LeggiFile(const std::filesystem::path& p) {
    std::ifstream i(p, std::ios::binary);
    std::ostringstream s;
    s << i.rdbuf();
    return s.str();
}

// Whether the text reached the file: it goes to a temporary name first, so a failed write
// leaves the file as it was.
inline bool ScriviFile(const std::filesystem::path& p, const std::string& testo) {
    const auto temporaneo = p.string() + ".tmp";
    {
        std::ofstream o(temporaneo, std::ios::binary);
        o << testo;
        if (!o) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporaneo, p, ec);
    return !ec;
}

} // namespace numelio::tavole
