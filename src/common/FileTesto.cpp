/*
 * Writes and reads Windows-1252 text files. ScrittoreTesto gathers bytes in memory, with a blank
 * after each number and quotes around texts that need them, the form LettoreTesto takes apart
 * again. FileAtomico fills a temporary file beside the target and renames it over the target:
 * Apri, Scrivi, then Conferma, or Chiudi and Rinomina apart. Unless Lascia was called, an object
 * destroyed before the rename removes its temporary file. LettoreTesto works through a block
 * buffer with one byte of lookahead, and its value readers share ChiudiValore to step past the
 * delimiter.
 */
#include "common/FileTesto.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "common/Arrotondamenti.h"
#include "common/Codifica.h"
#include "common/FormatoNumeri.h"

namespace numelio {

namespace fs = std::filesystem;

// ---- writing ---------------------------------------------------------------------------------

ScrittoreTesto& ScrittoreTesto::Numero(int64_t n) {
    // The blank ends the number for LeggiTestoNumero, so numbers can follow one another on a line
    // without commas.
    byte_ += Str(n);
    byte_ += ' ';
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Singolo(float x) {
    byte_ += StrSingolo(x);
    byte_ += ' ';
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Doppio(double x) {
    byte_ += StrDoppio(x);
    byte_ += ' ';
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Valuta(Currency c) {
    byte_ += StrValuta(c);
    byte_ += ' ';
    return *this;
}

// Adds no delimiter: a second value on the same line needs a comma written with Grezzo, or
// LeggiTesto would not separate the two.
ScrittoreTesto& ScrittoreTesto::Testo(std::string_view utf8) {
    // Unquoted, a comma would end the text and leading blanks would be skipped on reading.
    const bool virgolette =
        utf8.find(',') != std::string_view::npos ||
        (!utf8.empty() && (utf8.front() == '"' || utf8.front() == ' ' || utf8.front() == '\t'));
    if (virgolette) {
        // A quote inside a quoted text cannot be stored; the run-time's reader would end there.
        std::string pulito;
        // A quote in the middle does not call for quoting by itself: a"b is stored as it is, while
        // a"b,c loses its quote and is stored as "ab,c".
        for (char c : utf8)
            if (c != '"') pulito += c;
        byte_ += '"';
        byte_ += AWindows1252(pulito);
        byte_ += '"';
    } else {
        byte_ += AWindows1252(utf8);
    }
    return *this;
}

ScrittoreTesto& ScrittoreTesto::Grezzo(std::string_view utf8) {
    byte_ += AWindows1252(utf8);
    return *this;
}

ScrittoreTesto& ScrittoreTesto::FineRiga() {
    byte_ += "\r\n";
    return *this;
}

// Pads with blanks to the next zone; zones start at columns 1, 15, 29 and so on. After "ABC" the
// column is 4 and the zone 15, so 11 blanks go in; after 14 characters the column is 15 already
// and none do.
ScrittoreTesto& ScrittoreTesto::Zona() {
    const size_t inizioRiga = byte_.rfind('\n') == std::string::npos ? 0 : byte_.rfind('\n') + 1;
    const size_t colonna = byte_.size() - inizioRiga + 1;
    const size_t zona = ((colonna - 1 + 13) / 14) * 14 + 1;
    byte_.append(zona - colonna, ' ');
    return *this;
}

// ---- atomic files ----------------------------------------------------------------------------

namespace {
// Bytes that may still be written before a simulated full disk, shared by all FileAtomico objects;
// negative means no simulation.
std::atomic<int64_t> byteFinoAlGuasto{-1};
std::atomic<PuntoDiRinomina> puntoDiRinomina{nullptr};

std::string Causa(int numero) {
    if (numero == ENOSPC) return "Spazio sul disco esaurito";
    return std::strerror(numero);
}

bool SoloCifre(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}
} // namespace

void SimulaDiscoPienoDopo(int64_t byte) { byteFinoAlGuasto = byte; }

void ImpostaPuntoDiRinomina(PuntoDiRinomina punto) { puntoDiRinomina = punto; }

void SegnalaPuntoDiRinomina(const fs::path& destinazione) {
    // Loaded once, so a change by another thread cannot come between the test and the call.
    if (PuntoDiRinomina p = puntoDiRinomina.load()) p(destinazione);
}

bool NomeTemporaneoDi(const std::string& nome, const std::string& destinazione) {
    // "~" + target + "." + digits + "." + digits + ".tmp"
    const std::string testa = "~" + destinazione + ".";
    if (destinazione.empty() || !nome.starts_with(testa) || !nome.ends_with(".tmp")) return false;
    // Refuses "~a.tmp" for the target "a", where one dot would serve both head and ending and the
    // subtraction below would wrap round.
    if (nome.size() < testa.size() + 4) return false;
    const std::string_view mezzo =
        std::string_view(nome).substr(testa.size(), nome.size() - testa.size() - 4);
    const size_t punto = mezzo.find('.');
    return punto != std::string_view::npos && SoloCifre(mezzo.substr(0, punto)) &&
           SoloCifre(mezzo.substr(punto + 1));
}

bool NomeTemporaneo(const std::string& nome) {
    if (nome.size() < 2 || nome.front() != '~' || !nome.ends_with(".tmp")) return false;
    // The target's own name may hold dots: find where the two numbers begin.
    const size_t fine = nome.size() - 4;
    // For "~a.b.12.3.tmp", fine is 9, secondo 7 and primo 4, which leaves "a.b" as the target to
    // check against.
    const size_t secondo = nome.rfind('.', fine - 1);
    if (secondo == std::string::npos || secondo == 0) return false;
    const size_t primo = nome.rfind('.', secondo - 1);
    if (primo == std::string::npos || primo < 2) return false;
    return NomeTemporaneoDi(nome, nome.substr(1, primo - 1));
}

// Flushes the folder's entries, so that a rename just made survives a power loss. A folder that
// cannot be opened is passed over without a report.
void ScaricaCartella(const fs::path& cartella) {
    const fs::path p = cartella.empty() ? fs::path(".") : cartella;
    const int d = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return;
    (void)::fsync(d);
    ::close(d);
}

FileAtomico::FileAtomico(fs::path destinazione) : destinazione_(std::move(destinazione)) {}

FileAtomico::~FileAtomico() { Abbandona(); }

Esito FileAtomico::Apri() {
    Abbandona();
    guasto_ = false;
    chiuso_ = false;
    // The counter tells apart the files of this process, and the random part makes a clash with
    // another process unlikely; the "wb" mode would empty an existing file of the same name.
    static std::atomic<unsigned> progressivo{0};
    thread_local std::mt19937 casuale{std::random_device{}()};
    const std::string nome = "~" + destinazione_.filename().string() + "." +
                             std::to_string(casuale() % 1000000) + "." +
                             std::to_string(progressivo++) + ".tmp";
    // In the target's own folder, because a rename cannot cross file systems.
    temporaneo_ = destinazione_.parent_path() / nome;
    file_ = std::fopen(temporaneo_.c_str(), "wb");
    if (file_ == nullptr) {
        const int e = errno;
        temporaneo_.clear();
        return Esito::Errore("Impossibile scrivere il file " + destinazione_.string() + ": " +
                             Causa(e));
    }
    return Esito::Ok();
}

// After a failure guasto_ stays set: further writes are refused and Chiudi discards the file, so a
// partly written one never reaches the target.
Esito FileAtomico::Scrivi(std::string_view byte) {
    if (file_ == nullptr || guasto_) return Esito::Errore("File non aperto: " + destinazione_.string());
    size_t daScrivere = byte.size();
    int64_t limite = byteFinoAlGuasto.load();
    bool simulato = false;
    // With a limit of 10, a write of 6 leaves 4; the next write of 6 puts down 4 bytes and fails
    // as a full disk would.
    if (limite >= 0) {
        if (static_cast<int64_t>(daScrivere) > limite) {
            daScrivere = static_cast<size_t>(limite);
            simulato = true;
        }
        byteFinoAlGuasto = limite - static_cast<int64_t>(daScrivere);
    }
    if (daScrivere > 0 && std::fwrite(byte.data(), 1, daScrivere, file_) != daScrivere) {
        const int e = errno;
        guasto_ = true;
        return Esito::Errore("Errore di scrittura del file " + destinazione_.string() + ": " +
                             Causa(e));
    }
    if (simulato) {
        guasto_ = true;
        return Esito::Errore("Errore di scrittura del file " + destinazione_.string() + ": " +
                             Causa(ENOSPC));
    }
    return Esito::Ok();
}

Esito FileAtomico::Chiudi() {
    if (chiuso_) return Esito::Ok();
    if (file_ == nullptr) return Esito::Errore("File non aperto: " + destinazione_.string());
    if (guasto_) {
        Abbandona();
        return Esito::Errore("Errore di scrittura del file " + destinazione_.string());
    }
    // The data reach the disk before the name does: a power loss after the rename could
    // otherwise leave the target empty.
    bool scaricato = std::fflush(file_) == 0;
    int e = errno;
    if (scaricato && ::fsync(::fileno(file_)) != 0) {
        scaricato = false;
        e = errno;
    }
    // Closed even after a failed flush, so the handle is not leaked; the first error is the one
    // reported.
    const bool chiuso = std::fclose(file_) == 0;
    if (scaricato && !chiuso) e = errno;
    file_ = nullptr;
    if (!scaricato || !chiuso) {
        Abbandona();
        return Esito::Errore("Errore di scrittura del file " + destinazione_.string() + ": " +
                             Causa(e));
    }
    chiuso_ = true;
    return Esito::Ok();
}

Esito FileAtomico::Rinomina() {
    if (!chiuso_ || temporaneo_.empty())
        return Esito::Errore("File non chiuso: " + destinazione_.string());
    // Called while the temporary file is complete and the target still untouched.
    SegnalaPuntoDiRinomina(destinazione_);
    std::error_code ec;
    fs::rename(temporaneo_, destinazione_, ec);
    // The temporary file and chiuso_ stay as they are, so the caller may try again; Conferma gives
    // up instead and removes the file.
    if (ec)
        return Esito::Errore("Impossibile sostituire il file " + destinazione_.string() + ": " +
                             ec.message());
    temporaneo_.clear();
    chiuso_ = false;
    ScaricaCartella(destinazione_.parent_path());
    return Esito::Ok();
}

Esito FileAtomico::Conferma() {
    if (Esito e = Chiudi(); !e) return e;
    Esito e = Rinomina();
    if (!e) Abbandona();
    return e;
}

// Lets go of the temporary file without removing it, unlike Abbandona: it stays on disk under its
// name.
void FileAtomico::Lascia() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    temporaneo_.clear();
    chiuso_ = false;
}

// Can be called in any state and more than once; the destructor, Apri and the failure paths rely
// on that.
void FileAtomico::Abbandona() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    chiuso_ = false;
    if (!temporaneo_.empty()) {
        std::error_code ec;
        fs::remove(temporaneo_, ec);
        temporaneo_.clear();
    }
}

Esito ScriviFileAtomico(const fs::path& destinazione, std::string_view byte) {
    FileAtomico file(destinazione);
    if (Esito e = file.Apri(); !e) return e;
    if (Esito e = file.Scrivi(byte); !e) return e;
    return file.Conferma();
}

// ---- reading ---------------------------------------------------------------------------------

LettoreTesto::LettoreTesto(std::string byte) : buffer_(byte.begin(), byte.end()), fine_(buffer_.size()) {
    // The whole text is in the buffer, so Riempi must report the end instead of reading.
    esaurito_ = true;
}

std::optional<LettoreTesto> LettoreTesto::Apri(const fs::path& percorso) {
    std::error_code ec;
    // On Linux fopen opens a directory for reading and the failure shows only at the first read,
    // so it is refused here.
    if (fs::is_directory(percorso, ec)) return std::nullopt;
    std::FILE* f = std::fopen(percorso.c_str(), "rb");
    if (f == nullptr) return std::nullopt;
    LettoreTesto l;
    l.file_ = f;
    // Large files are read in blocks of 1 MB; the many small ones need no more than their size.
    const auto dimensione = fs::file_size(percorso, ec);
    // A file of 100 bytes gets 4096, one of 3 MB gets 1 MB, and so does one whose size cannot be
    // told.
    l.buffer_.resize(ec ? size_t{1} << 20
                        : std::clamp<size_t>(static_cast<size_t>(dimensione) + 1, 4096, size_t{1} << 20));
    return l;
}

LettoreTesto::LettoreTesto(LettoreTesto&& o) noexcept
    : file_(o.file_), buffer_(std::move(o.buffer_)), pos_(o.pos_), fine_(o.fine_),
      esaurito_(o.esaurito_), riga_(o.riga_) {
    o.file_ = nullptr;
}

LettoreTesto& LettoreTesto::operator=(LettoreTesto&& o) noexcept {
    if (this != &o) {
        if (file_ != nullptr) std::fclose(file_);
        file_ = o.file_;
        o.file_ = nullptr;
        buffer_ = std::move(o.buffer_);
        pos_ = o.pos_;
        fine_ = o.fine_;
        esaurito_ = o.esaurito_;
        riga_ = o.riga_;
    }
    return *this;
}

LettoreTesto::~LettoreTesto() {
    if (file_ != nullptr) std::fclose(file_);
}

// Overwrites the buffer from its start, so it may run only when pos_ has reached fine_, as Sbircia
// sees to. A read that yields nothing ends the input for good.
bool LettoreTesto::Riempi() {
    if (esaurito_ || file_ == nullptr) return false;
    pos_ = 0;
    fine_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (fine_ == 0) {
        esaurito_ = true;
        return false;
    }
    return true;
}

int LettoreTesto::Sbircia() {
    if (pos_ >= fine_ && !Riempi()) return EOF;
    // As unsigned, byte 0xFF gives 255 and is not mistaken for EOF.
    return static_cast<unsigned char>(buffer_[pos_]);
}

int LettoreTesto::Prendi() {
    const int c = Sbircia();
    if (c != EOF) ++pos_;
    return c;
}

bool LettoreTesto::FineFile() { return Sbircia() == EOF; }

void LettoreTesto::SaltaBlanchi() {
    while (true) {
        const int c = Sbircia();
        if (c != ' ' && c != '\t') return;
        Prendi();
    }
}

// After a value: blanks, then one comma or one line end belong to it.
void LettoreTesto::ChiudiValore() {
    // In "12 34" the blank is skipped and the reader stands at 34. In "1,,2" one comma goes with
    // each value, so the middle one reads as empty.
    SaltaBlanchi();
    const int c = Sbircia();
    if (c == ',') {
        Prendi();
    } else if (c == '\r') {
        Prendi();
        if (Sbircia() == '\n') Prendi();
        ++riga_;
    } else if (c == '\n') {
        Prendi();
        ++riga_;
    }
}

// Starts at the current position, so after a value and its comma it returns the rest of that line.
// A blank line gives true with an empty text, and a last line without a line end is still
// returned.
bool LettoreTesto::LeggiRiga(std::string& riga) {
    riga.clear();
    if (Sbircia() == EOF) return false;
    std::string byte;
    while (true) {
        const int c = Prendi();
        if (c == EOF) break;
        if (c == '\n') break;
        if (c == '\r') {
            if (Sbircia() == '\n') Prendi();
            break;
        }
        byte += static_cast<char>(c);
    }
    ++riga_;
    riga = DaWindows1252(byte);
    return true;
}

// Does not pass over blank lines as the number reader does: an empty line is an empty text. Blanks
// between an unquoted text and the comma stay part of it.
bool LettoreTesto::LeggiTesto(std::string& valore) {
    valore.clear();
    SaltaBlanchi();
    if (Sbircia() == EOF) return false;
    std::string byte;
    if (Sbircia() == '"') {
        Prendi();
        while (true) {
            const int c = Sbircia();
            if (c == EOF || c == '"' || c == '\r' || c == '\n') break;
            byte += static_cast<char>(Prendi());
        }
        if (Sbircia() == '"') Prendi();
        // Anything between the closing quote and the delimiter is dropped.
        while (true) {
            const int c = Sbircia();
            if (c == EOF || c == ',' || c == '\r' || c == '\n') break;
            Prendi();
        }
    } else {
        while (true) {
            const int c = Sbircia();
            if (c == EOF || c == ',' || c == '\r' || c == '\n') break;
            byte += static_cast<char>(Prendi());
        }
    }
    ChiudiValore();
    valore = DaWindows1252(byte);
    return true;
}

// False means the end of the input. Text that is no number still returns true, with whatever Val
// makes of it.
bool LettoreTesto::LeggiNumero(double& valore) {
    valore = 0;
    std::string testo;
    if (!LeggiTestoNumero(testo)) return false;
    valore = Val(testo);
    return true;
}

bool LettoreTesto::LeggiTestoNumero(std::string& testo) {
    testo.clear();
    // Blank lines before a number are passed over, as the run-time does.
    while (true) {
        SaltaBlanchi();
        const int c = Sbircia();
        if (c == '\r' || c == '\n') {
            Prendi();
            if (c == '\r' && Sbircia() == '\n') Prendi();
            ++riga_;
            continue;
        }
        break;
    }
    if (Sbircia() == EOF) return false;
    if (Sbircia() == '"') {
        Prendi();
        while (true) {
            const int c = Sbircia();
            if (c == EOF || c == '"' || c == '\r' || c == '\n') break;
            testo += static_cast<char>(Prendi());
        }
        if (Sbircia() == '"') Prendi();
    } else {
        while (true) {
            const int c = Sbircia();
            // Unlike in a text, a blank ends the number, which matches the blank the writer puts
            // after it.
            if (c == EOF || c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n') break;
            testo += static_cast<char>(Prendi());
        }
    }
    ChiudiValore();
    return true;
}

bool LettoreTesto::LeggiIntero(int64_t& valore) {
    double d = 0;
    valore = 0;
    if (!LeggiNumero(d)) return false;
    const auto intero = InteroArrotondato(d);
    // The value has been consumed by now: a refused number is skipped, and the next read goes on
    // after it. valore stays 0, as at the end of the input.
    if (!intero) return false;
    valore = *intero;
    return true;
}

} // namespace numelio
