/*
 * Gives a test a randomly named directory that lives as long as its owner object, with byte-exact
 * file access by relative path. The constructor makes the directory before any other method can
 * run, and the destructor deletes it.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its contents at the end of
// the test.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace numelio::test {

class CartellaTemporanea {
public:
    CartellaTemporanea() {
        std::random_device rd;
        percorso_ = std::filesystem::temp_directory_path() /
                    ("numelio-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(percorso_);
    }
    ~CartellaTemporanea() {
        // The error_code overload reports a failed removal without throwing from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(percorso_, ec);
    }
    // A copy would share the path, and the first one destroyed would delete the other's files.
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    const std::filesystem::path& Percorso() const { return percorso_; }
    std::filesystem::path operator/(const std::string& nome) const { return percorso_ / nome; }

    // Missing parents are created first, so "vosk/archivio2.cna" works in an empty folder; an
    // existing file is replaced.
    void Scrivi(const std::string& relativo, const std::string& byte) const {
        const auto p = percorso_ / relativo;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << byte;
    }
    std::string Leggi(const std::string& relativo) const {
        std::ifstream f(percorso_ / relativo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

private:
    std::filesystem::path percorso_;
};

} // namespace numelio::test
