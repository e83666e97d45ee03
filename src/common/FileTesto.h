#pragma once
// Text files in the old program's layout, so that files move between the two programs.
//
// Writing: values follow each other in the run-time's print style. A number is written with a
// leading blank (or its "-") and a trailing blank (" 5 ", "-3 ", " .5 "); a text is written as
// it stands. A text holding a comma (or opening with a quote or a blank) is written between
// quotes, which the run-time's own reader drops again, so that reading it back gives the whole
// text. Lines end in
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
    // Moves to the start of the next print zone of the line (columns 1, 15, 29, ...), as the
    // run-time's "," separator does; nothing at the start of a zone.
    ScrittoreTesto& Zona();
    // A whole line: the text as it stands, then CR LF.
    ScrittoreTesto& Riga(std::string_view utf8) { return Grezzo(utf8).FineRiga(); }

    const std::string& Byte() const { return byte_; }
    std::string Prendi() { return std::move(byte_); }
    void Svuota() { byte_.clear(); }
    size_t Dimensione() const { return byte_.size(); }

private:
    std::string byte_;
};

// A file being written under a temporary name beside its target ("~<name>.<n>.<n>.tmp");
// Conferma() puts it in place of the target. The temporary is flushed to the disk before the
// rename and the folder after it, so that neither a kill nor a power loss can leave an empty
// or half file under the target's name. Destroyed without confirmation, it removes the
// temporary and leaves the target as it was.
class FileAtomico {
public:
    explicit FileAtomico(std::filesystem::path destinazione);
    ~FileAtomico();
    FileAtomico(const FileAtomico&) = delete;
    FileAtomico& operator=(const FileAtomico&) = delete;

    Esito Apri();
    Esito Scrivi(std::string_view byte);
    // Chiudi() then Rinomina().
    Esito Conferma();
    // Flushes the whole temporary to the disk and closes it; the target is not touched yet.
    Esito Chiudi();
    // Puts the closed temporary in place of the target and flushes the folder. On a failure
    // the temporary stays, for the caller to abandon or to leave.
    Esito Rinomina();
    // Removes the temporary; the target stays as it was.
    void Abbandona();
    // Forgets the temporary and leaves it on disk (a save of several files whose marker will
    // put it in place).
    void Lascia();

    const std::filesystem::path& Destinazione() const { return destinazione_; }
    // Empty before Apri() and once the file is in place or abandoned.
    const std::filesystem::path& Temporaneo() const { return temporaneo_; }
    bool Aperto() const { return file_ != nullptr; }

private:
    std::filesystem::path destinazione_;
    std::filesystem::path temporaneo_;
    std::FILE* file_ = nullptr;
    bool guasto_ = false;
    bool chiuso_ = false;
};

Esito ScriviFileAtomico(const std::filesystem::path& destinazione, std::string_view byte);

// Whether a file name is that of a temporary of FileAtomico, and of which target when given.
bool NomeTemporaneo(const std::string& nome);
bool NomeTemporaneoDi(const std::string& nome, const std::string& destinazione);

// Flushes a folder's entries (a rename, a removal) to the disk; failures are passed over.
void ScaricaCartella(const std::filesystem::path& cartella);

// Test seam: after this many more bytes every write fails as on a full disk (-1: never).
void SimulaDiscoPienoDopo(int64_t byte);

// Test seam: called just before every rename of a file into place and before a save of several
// files removes its marker (SalvataggioInsieme.h), with the file about to change. A test stops
// the process there, as a kill would, and opens what is left.
using PuntoDiRinomina = void (*)(const std::filesystem::path& destinazione);
void ImpostaPuntoDiRinomina(PuntoDiRinomina punto);
void SegnalaPuntoDiRinomina(const std::filesystem::path& destinazione);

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
    // The number rounded half to even. False also for a number no whole field can hold (1e99):
    // the value is bad, and the reader refuses it as it refuses a missing one.
    bool LeggiIntero(int64_t& valore);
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
