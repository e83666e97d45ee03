#pragma once
// What every fuzz target shares: a program folder of its own, made once per process (in
// /dev/shm when there is one, so that the many writes stay in memory), the input written into
// one of its files, and the check of a property the reader promises: a broken promise stops
// the process as a crash would, so the fuzzer keeps the input.

#include "common/CartellaProgramma.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace numelio::fuzz {

// The folder's path, never destroyed: the removal at exit still reads it.
inline const std::filesystem::path& Radice() {
    static const std::filesystem::path* radice = [] {
        namespace fs = std::filesystem;
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                            : fs::temp_directory_path();
        // libFuzzer ends a campaign without running atexit: the folders of earlier runs whose
        // process is gone are removed here.
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(base, ec)) {
            const std::string nome = e.path().filename().string();
            if (!nome.starts_with("numelio-fuzz-")) continue;
            const long pid = std::strtol(nome.c_str() + 13, nullptr, 10);
            if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
                fs::remove_all(e.path(), ec);
        }
        auto* p = new fs::path(base / ("numelio-fuzz-" + std::to_string(::getpid())));
        for (std::string_view sotto : CartellaProgramma::SottoCartelle)
            fs::create_directories(*p / sotto);
        std::atexit([] {
            std::error_code e;
            std::filesystem::remove_all(Radice(), e);
        });
        return p;
    }();
    return *radice;
}

inline const CartellaProgramma& Cartella() {
    static const CartellaProgramma cartella(Radice());
    return cartella;
}

inline std::string_view Testo(const uint8_t* dati, size_t dimensione) {
    return {reinterpret_cast<const char*>(dati), dimensione};
}

// Writes the input as a file of the program's folder and gives its path.
inline std::filesystem::path Scrivi(const std::string& relativo, std::string_view byte) {
    const auto p = Cartella()(relativo);
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(byte.data(),
                                                               static_cast<std::streamsize>(byte.size()));
    return p;
}

inline void Controlla(bool vero, const char* promessa) {
    if (vero) return;
    std::fprintf(stderr, "promessa non mantenuta: %s\n", promessa);
    std::abort();
}

} // namespace numelio::fuzz
