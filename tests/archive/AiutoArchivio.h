#pragma once
// A program folder in a temporary folder, with the archive sub-folders, and draws made to order.

#include "archive/FileArchivio.h"
#include "archive/RigaVincente.h"
#include "common/CartellaProgramma.h"
#include "support/CartellaTemporanea.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace numelio::test {

struct CartellaArchivio {
    CartellaTemporanea tmp;
    CartellaProgramma cartella{tmp.Percorso()};
    CartellaArchivio() {
        for (const char* s : {"vosk", "zuv", "archivii"})
            std::filesystem::create_directories(tmp.Percorso() / s);
        ArchiviInMemoria().Dimentica();
    }
    void Scrivi(const std::string& relativo, const std::string& byte) const {
        tmp.Scrivi(relativo, byte);
    }
    std::string Leggi(const std::string& relativo) const { return tmp.Leggi(relativo); }
    bool Esiste(const std::string& relativo) const {
        return std::filesystem::exists(tmp.Percorso() / relativo);
    }
};

// A draw of six numbers, nothing else of it read.
inline Estrazione EstrazioneDi(std::array<int32_t, 6> numeri) {
    Estrazione e;
    e.numeri = numeri;
    return e;
}

// Draw i of a plain sequence: six distinct numbers 1 to 48 (never 49), bonus 0, and the date
// given (3 January 2001 by default, a Wednesday).
inline std::string RigaDiProva(int i, int g = 3, int m = 1, int a = 2001) {
    std::array<int32_t, 6> n{};
    for (int k = 0; k < 6; ++k)
        n[static_cast<size_t>(k)] = 1 + (i * 7 + k * 8) % 48;
    std::sort(n.begin(), n.end());
    return ComponiRiga(n, 0, g, m, a);
}

inline std::string LeggiFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline std::string Righe(const std::vector<std::string>& righe) {
    std::string t;
    for (const auto& r : righe)
        t += r + "\r\n";
    return t;
}

} // namespace numelio::test
