#pragma once
// Text files in the old program's layout, so that files move between the two programs.
//
// Writing: values follow each other in the run-time's print style. A number is written with a
// leading blank (or its "-") and a trailing blank (" 5 ", "-3 ", " .5 "); a text is written as
// it stands. A text holding a comma (or opening with a quote) is written between quotes, which
// the run-time's own reader drops again, so that reading it back gives the whole text. Lines end in
// CR LF; non-ASCII text is Windows-1252.
//
// Reading: values are taken one by one. Blanks before a value are skipped; a number ends at a
// blank, a comma or the line end; a text ends at a comma or the line end (or at its closing
// quote). Files with LF-only line ends read the same.
//
// Every file is written whole to a temporary name in the same folder and then renamed over the
// target, so a failure never leaves half a file; a failure is always reported.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Currency.h"
#include "common/Esito.h"

namespace numelio {

class ScrittoreTesto {
public:
    ScrittoreTesto& Numero(int64_t n);
    ScrittoreTesto& Singolo(float x);
    ScrittoreTesto& Doppio(double x);
    ScrittoreTesto& Valuta(Currency c);
    // A text value, quoted when reading it back would otherwise cut or change it.
    ScrittoreTesto& Testo(std::string_view utf8);
    // Text exactly as given, never quoted (fixed-position lines, headings).
    ScrittoreTesto& Grezzo(std::string_view utf8);
    ScrittoreTesto& FineRiga();
    // A whole line: the text as it stands, then CR LF.
    ScrittoreTesto& Riga(std::string_view utf8) { return Grezzo(utf8).FineRiga(); }

    const std::string& Byte() const { return byte_; }
    std::string Prendi() { return std::move(byte_); }
    void Svuota() { byte_.clear(); }
    size_t Dimensione() const { return byte_.size(); }

private:
    std::string byte_;
};

// A file being written under a temporary name; Conferma() puts it in place of the target.
// Destroyed without confirmation, it removes the temporary and leaves the target as it was.
class FileAtomico {
public:
    explicit FileAtomico(std::filesystem::path destinazione);
    ~FileAtomico();
    FileAtomico(const FileAtomico&) = delete;
    FileAtomico& operator=(const FileAtomico&) = delete;

    Esito Apri();
    Esito Scrivi(std::string_view byte);
    Esito Conferma();
    void Abbandona();

    const std::filesystem::path& Destinazione() const { return destinazione_; }

private:
    std::filesystem::path destinazione_;
    std::filesystem::path temporaneo_;
    std::FILE* file_ = nullptr;
    bool guasto_ = false;
};

Esito ScriviFileAtomico(const std::filesystem::path& destinazione, std::string_view byte);

// Test seam: after this many more bytes every write fails as on a full disk (-1: never).
void SimulaDiscoPienoDopo(int64_t byte);

class LettoreTesto {
public:
    // Reads from memory (the bytes as stored on disk).
    explicit LettoreTesto(std::string byte);
    // Opens a file; nullopt when it cannot be opened.
    static std::optional<LettoreTesto> Apri(const std::filesystem::path& percorso);

    LettoreTesto(LettoreTesto&&) noexcept;
    LettoreTesto& operator=(LettoreTesto&&) noexcept;
    ~LettoreTesto();

    // Each read returns false at the end of the file (the run-time's "input past end").
    bool LeggiNumero(double& valore);
    bool LeggiIntero(int64_t& valore); // the number rounded half to even
    // The text of the next number value as it stands in the file, for readers that must tell
    // a number from anything else (Val would read "abc" as 0).
    bool LeggiTestoNumero(std::string& testo);
    bool LeggiTesto(std::string& valore);
    bool LeggiRiga(std::string& riga);
    bool FineFile();
    // The line the next read starts on, counted from 1.
    int64_t NumeroRiga() const { return riga_; }

private:
    LettoreTesto() = default;
    int Sbircia();
    int Prendi();
    bool Riempi();
    void SaltaBlanchi();
    void ChiudiValore();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t fine_ = 0;
    bool esaurito_ = false;
    int64_t riga_ = 1;
};

} // namespace numelio
