#pragma once
// The whole content of a file as bytes; empty when it cannot be read.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace numelio::tavole {

inline std::string LeggiFile(const std::filesystem::path& p) {
    std::ifstream i(p, std::ios::binary);
    std::ostringstream s;
    s << i.rdbuf();
    return s.str();
}

} // namespace numelio::tavole
