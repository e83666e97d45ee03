/*
 * Reads, checks, loads and writes columns files, which hold six ascending numbers to a line. A
 * system's first columns sit in s.Memoria and those beyond its capacity in a working file, while a
 * saved file holds the working part first and the store's part last. ScriviFileColonne produces
 * that order and CaricaColonne undoes it, so the two must change together. Input goes through
 * LettoreRighe for lines and LeggiRigaColonna for numbers, including that of LettoreColonne, the
 * reader offered to other code. Long runs report progress and look for a cancel request at fixed
 * intervals.
 */
#include "systems/FileColonne.h"

#include "common/Costo.h"
#include "engine/DistribuzioniSistema.h"
#include "systems/SistemaSalvato.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <vector>

namespace numelio {

namespace fs = std::filesystem;

namespace {

// Columns handled between two progress reports; a cancel request is noticed only at these points.
constexpr int64_t PassoAvanzamento = 1000;
constexpr size_t BloccoScrittura = 1 << 20;

struct ChiudiFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, ChiudiFile>;

// The lines of a file, read in large blocks; blank lines are passed over, as the value-by-value
// input of the old program passes them.
class LettoreRighe {
public:
    // Opening can fail without a word here, so callers must test Aperto before Prossima, which
    // hands file_ to fread unchecked.
    explicit LettoreRighe(const fs::path& percorso) : file_(std::fopen(percorso.c_str(), "rb")) {
        // Blocks of 1 MB for a large file; a small one needs no more than its size.
        std::error_code ec;
        const auto dimensione = fs::file_size(percorso, ec);
        // A 10,000-byte file gets 10,001 bytes, a tiny one 4,096 and a 5 MB one 1,048,576. The
        // extra byte leaves room for the read that finds the end without doubling the buffer.
        buffer_.resize(ec ? size_t{1} << 20
                          : std::clamp<size_t>(static_cast<size_t>(dimensione) + 1, 4096,
                                               size_t{1} << 20));
    }
    bool Aperto() const { return file_ != nullptr; }
    // Prossima returns false both at the end and on a read error; this tells the two apart
    // afterwards.
    bool Errore() const { return file_ && std::ferror(file_.get()); }
    // Number of the last line read, counting blank ones too, so that it matches the line an editor
    // shows.
    int64_t Riga() const { return riga_; }

    // The view points into buffer_ and holds only until the next call, which may move or
    // reallocate the bytes.
    bool Prossima(std::string_view& riga) {
        while (true) {
            if (!Grezza(riga)) return false;
            if (riga.find_first_not_of(" \t,") != std::string_view::npos) return true;
        }
    }

private:
    // Gives the next line without its line ending, blank or not. The unread bytes are those from
    // pos_ to fine_; when they hold no line feed, more of the file is read behind them and the
    // search starts again.
    bool Grezza(std::string_view& riga) {
        while (true) {
            const char* inizio = buffer_.data() + pos_;
            const char* fine = buffer_.data() + fine_;
            const char* a_capo = static_cast<const char*>(
                std::memchr(inizio, '\n', static_cast<size_t>(fine - inizio)));
            if (a_capo != nullptr) {
                size_t lunghezza = static_cast<size_t>(a_capo - inizio);
                // Accepts both "\r\n" and "\n" endings.
                if (lunghezza > 0 && inizio[lunghezza - 1] == '\r') --lunghezza;
                riga = std::string_view(inizio, lunghezza);
                pos_ = static_cast<size_t>(a_capo - buffer_.data()) + 1;
                ++riga_;
                return true;
            }
            // A last line without a line feed is still a line; the next call then finds pos_ equal
            // to fine_ and ends.
            if (esaurito_) {
                if (pos_ >= fine_) return false;
                size_t lunghezza = fine_ - pos_;
                if (inizio[lunghezza - 1] == '\r') --lunghezza;
                riga = std::string_view(inizio, lunghezza);
                pos_ = fine_;
                ++riga_;
                return true;
            }
            // Move the partial line to the front and read on.
            const size_t resto = fine_ - pos_;
            std::memmove(buffer_.data(), inizio, resto);
            pos_ = 0;
            fine_ = resto;
            // One line fills the whole buffer, so it must grow: a request for 0 bytes would return
            // 0 and be taken for the end of the file.
            if (fine_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
            const size_t letti =
                std::fread(buffer_.data() + fine_, 1, buffer_.size() - fine_, file_.get());
            if (letti == 0) esaurito_ = true;
            fine_ += letti;
        }
    }

    File file_;
    std::vector<char> buffer_;
    size_t pos_ = 0;
    size_t fine_ = 0;
    bool esaurito_ = false;
    int64_t riga_ = 0;
};

std::string Riga(int64_t n) {
    return std::to_string(n);
}

} // namespace

// Appends a column as the saved file holds it, each number at least three characters wide: 5 gives
// " 5 ", 12 gives " 12" and 123 gives " 123". The column 1 2 3 10 20 90 becomes " 1  2  3  10 20
// 90".
void AggiungiRigaColonna(std::string& t, const uint8_t* sei) {
    for (int k = 0; k < 6; ++k) {
        const unsigned n = sei[k];
        t += ' ';
        if (n >= 100) {
            t += static_cast<char>('0' + n / 100);
            t += static_cast<char>('0' + n / 10 % 10);
            t += static_cast<char>('0' + n % 10);
        } else if (n >= 10) {
            t += static_cast<char>('0' + n / 10);
            t += static_cast<char>('0' + n % 10);
        } else {
            t += static_cast<char>('0' + n);
            t += ' ';
        }
    }
    t += "\r\n";
}

// The working file's form has a space on both sides of each number, whatever its width: 5 gives "
// 5 ", 12 gives " 12 " and 105 gives " 105 ". LeggiRigaColonna reads both forms, as it takes runs
// of separators as one.
void AggiungiRigaLavoro(std::string& t, const uint8_t* sei) {
    for (int k = 0; k < 6; ++k) {
        const unsigned n = sei[k];
        t += ' ';
        if (n >= 100) t += static_cast<char>('0' + n / 100);
        if (n >= 10) t += static_cast<char>('0' + n / 10 % 10);
        t += static_cast<char>('0' + n % 10);
        t += ' ';
    }
    t += "\r\n";
}

// Accepts exactly six numbers from 1 to N, strictly ascending, separated by spaces, tabs or
// commas. On false, sei may already hold the first numbers of the line, so callers must not use
// it.
bool LeggiRigaColonna(std::string_view riga, int32_t N, uint8_t* sei) {
    int quanti = 0;
    size_t i = 0;
    while (true) {
        while (i < riga.size() && (riga[i] == ' ' || riga[i] == '\t' || riga[i] == ','))
            ++i;
        if (i == riga.size()) break;
        // Something follows the sixth number, so the line is no column.
        if (quanti == 6) return false;
        int valore = 0;
        size_t cifre = 0;
        while (i < riga.size() && riga[i] >= '0' && riga[i] <= '9') {
            valore = valore * 10 + (riga[i] - '0');
            // Stopping here keeps the value within uint8_t and keeps a long run of digits from
            // overflowing the int.
            if (valore > 255) return false;
            ++i;
            ++cifre;
        }
        if (cifre == 0) return false;
        // A number must end at a separator or at the end of the line; "12a" is refused here and
        // "a12" by the test above.
        if (i < riga.size() && riga[i] != ' ' && riga[i] != '\t' && riga[i] != ',') return false;
        if (valore < 1 || valore > N) return false;
        // Six distinct numbers, ascending: a repeated number is no column.
        if (quanti > 0 && valore <= sei[quanti - 1]) return false;
        sei[quanti++] = static_cast<uint8_t>(valore);
    }
    return quanti == 6;
}

// Reads the whole file without storing anything, to confirm that every line is a column and that
// their count is totali. A total of 0 or less is accepted without opening the file. The count is
// returned also when it differs, so the caller can see what the file holds.
RisultatoColonne VerificaFileColonne(const fs::path& file, int64_t totali, int32_t N,
                                     const std::atomic<bool>& prosegui,
                                     AvanzamentoFile* avanzamento) {
    if (totali <= 0) return {};
    LettoreRighe l(file);
    if (!l.Aperto())
        return {EsitoColonne::Errore, "Il file delle colonne " + file.filename().string() +
                                          " non esiste o non si puo leggere."};
    std::string_view riga;
    uint8_t sei[6];
    int64_t lette = 0;
    // To the end of the file, so that a file of another count tells how many columns it holds.
    while (l.Prossima(riga)) {
        if (!LeggiRigaColonna(riga, N, sei))
            return {EsitoColonne::Errore,
                    "Riga " + Riga(l.Riga()) + " del file delle colonne: \"" +
                        std::string(riga.substr(0, 60)) + "\" non e una colonna."};
        ++lette;
        if (lette % PassoAvanzamento == 0) {
            if (avanzamento)
                avanzamento->Avanzamento(std::min(1.0, static_cast<double>(lette) / totali));
            if (!prosegui) return {EsitoColonne::Annullato, ""};
        }
    }
    // A read error ends the loop like the end of the file; it is tested before the count so that
    // it is not reported as a wrong total.
    if (l.Errore()) return {EsitoColonne::Errore, "Errore di lettura del file delle colonne."};
    if (lette != totali)
        return {EsitoColonne::Errore,
                "Il file delle colonne ha " + Riga(lette) + " colonne, il sistema ne indica " +
                    Riga(totali) + ".",
                lette};
    return {EsitoColonne::Completato, "", lette};
}

// Opening with "wb" empties the file, or creates it when missing; a failure to open is ignored.
void SvuotaFileLavoro(const fs::path& lavoro) {
    if (std::FILE* f = std::fopen(lavoro.c_str(), "wb")) std::fclose(f);
}

// Fills s.Memoria and the working file from a saved file. s.ColonneTotali must already hold the
// system's total, and memoriaSalvata the number of columns that were in the store at the time of
// saving. That number may differ from what the store takes now, so the columns are put back in
// system order and split again by today's capacity.
RisultatoColonne CaricaColonne(StatoProgramma& s, const fs::path& file, const fs::path& lavoro,
                               int64_t memoriaSalvata, AvanzamentoFile* avanzamento) {
    s.FileInCorso = true;
    const int64_t totali = s.ColonneTotali;
    const int64_t capacita = std::min<int64_t>(s.CapacitaColonne, s.Memoria.Capacita());
    const int64_t parteLavoro = totali - memoriaSalvata;
    RisultatoColonne esito;

    // Leaves no half-loaded system behind: the counters go to 0 and the working file is emptied.
    auto annulla = [&](RisultatoColonne r) {
        s.ColonneInMemoria = s.ColonneTotali = s.ColonneFinali = s.ColonneCondizionate = 0;
        s.SistemaPresente = false;
        SvuotaFileLavoro(lavoro);
        return r;
    };

    File uscita(std::fopen(lavoro.c_str(), "wb"));
    if (!uscita) {
        esito = annulla({EsitoColonne::Errore, "Impossibile scrivere il file di lavoro."});
    } else if (totali > 0) {
        // The system's columns 1 to memoriaSalvata are the file's tail, the rest its head.
        LettoreRighe coda(file);
        LettoreRighe testa(file);
        std::string_view riga;
        bool buono = coda.Aperto() && testa.Aperto() && memoriaSalvata >= 0 && parteLavoro >= 0;
        for (int64_t i = 0; buono && i < parteLavoro; ++i)
            buono = coda.Prossima(riga);
        std::string buffer;
        uint8_t sei[6];
        for (int64_t i = 1; buono && i <= totali; ++i) {
            LettoreRighe& sorgente = i <= memoriaSalvata ? coda : testa;
            if (!sorgente.Prossima(riga)) {
                buono = false;
                break;
            }
            if (!LeggiRigaColonna(riga, s.NumeroMassimo, sei)) {
                esito = {EsitoColonne::Errore, "Riga " + Riga(sorgente.Riga()) +
                                                   " del file delle colonne: non e una colonna."};
                buono = false;
                break;
            }
            // With a capacity of 3, columns 1 to 3 of those 10 go to the store and 4 to 10 to the
            // working file. Rows of s.Memoria are counted from 1.
            if (i <= capacita) {
                std::copy(sei, sei + 6, s.Memoria.Riga(static_cast<int32_t>(i)));
            } else {
                AggiungiRigaLavoro(buffer, sei);
                if (buffer.size() >= BloccoScrittura) {
                    buono =
                        std::fwrite(buffer.data(), 1, buffer.size(), uscita.get()) == buffer.size();
                    buffer.clear();
                }
            }
            if (i % PassoAvanzamento == 0) {
                if (avanzamento) avanzamento->Avanzamento(static_cast<double>(i) / totali);
                if (!s.ProseguiCaricamento) {
                    // A cancel leaves buono true and is carried by esito alone, which is why the
                    // steps after the loop test both.
                    esito = {EsitoColonne::Annullato, ""};
                    break;
                }
            }
        }
        if (buono && esito && !buffer.empty())
            buono = std::fwrite(buffer.data(), 1, buffer.size(), uscita.get()) == buffer.size();
        // Buffered bytes may fail only when they reach the disk, so the flush is checked before
        // the load counts as complete.
        if (buono && esito) buono = std::fflush(uscita.get()) == 0;
        // The file is closed before annulla can open it again to empty it; otherwise a later close
        // could write buffered columns back.
        uscita.reset();
        // Only a failure that has no message yet gets this general one; a bad line keeps its own
        // line number.
        if (!buono && esito.esito == EsitoColonne::Completato)
            esito = {EsitoColonne::Errore, "Il file delle colonne " + file.filename().string() +
                                               " non si puo leggere per intero."};
        if (esito)
            s.ColonneInMemoria = std::min(totali, capacita);
        else
            esito = annulla(esito);
    } else {
        s.ColonneInMemoria = 0;
    }
    s.FileInCorso = false;
    s.SistemaSviluppato = true;
    return esito;
}

// Writes the working file's columns, then the store's, into cna. It only calls Scrivi: opening and
// confirming cna are left to the caller, who must not confirm after an error or a cancel, as part
// of the columns may already be written.
RisultatoColonne ScriviFileColonne(const StatoProgramma& s, const fs::path& lavoro,
                                   FileAtomico& cna, AvanzamentoFile* avanzamento) {
    const int64_t totali = s.ColonneTotali;
    const int64_t memoria = s.ColonneInMemoria;
    const int64_t parteLavoro = totali - memoria;
    // Refuses counters that would make the loop below read past the store's last row.
    if (memoria < 0 || parteLavoro < 0 || memoria > s.Memoria.Capacita())
        return {EsitoColonne::Errore, "I contatori delle colonne non sono validi."};
    std::string buffer;
    buffer.reserve(BloccoScrittura + 64);
    int64_t scritte = 0;
    // Runs after each line added to the buffer: it writes out a full block, reports progress and
    // looks for a cancel. Its result must be tested each time, since it carries write errors too.
    auto passo = [&]() -> RisultatoColonne {
        ++scritte;
        if (buffer.size() >= BloccoScrittura) {
            if (Esito e = cna.Scrivi(buffer); !e) return {EsitoColonne::Errore, e.messaggio};
            buffer.clear();
        }
        if (scritte % PassoAvanzamento == 0) {
            if (avanzamento) avanzamento->Avanzamento(static_cast<double>(scritte) / totali);
            if (!s.ProseguiCaricamento) return {EsitoColonne::Annullato, ""};
        }
        return {};
    };

    if (parteLavoro > 0) {
        // The columns beyond the store, in their order, as the working file holds them.
        LettoreRighe l(lavoro);
        if (!l.Aperto())
            return {EsitoColonne::Errore, "Il file di lavoro delle colonne non si puo leggere."};
        std::string_view riga;
        uint8_t sei[6];
        int64_t lette = 0;
        while (l.Prossima(riga)) {
            // One line too many is enough to show that the working file does not match the
            // counters: lette ends at parteLavoro + 1 and the test after the loop fails.
            if (++lette > parteLavoro) break;
            if (!LeggiRigaColonna(riga, s.NumeroMassimo, sei))
                return {EsitoColonne::Errore,
                        "Il file di lavoro delle colonne e danneggiato (riga " + Riga(l.Riga()) +
                            ")."};
            // The line is parsed only as a check and copied with its own spacing, so this part of
            // the saved file keeps the working file's form.
            buffer.append(riga.data(), riga.size());
            buffer += "\r\n";
            if (RisultatoColonne r = passo(); !r) return r;
        }
        // Also catches a read error, which ends the lines early and leaves the count short.
        if (lette != parteLavoro)
            return {EsitoColonne::Errore, "Il file di lavoro ha " + Riga(lette) +
                                              " colonne invece di " + Riga(parteLavoro) +
                                              ": le colonne non sono state salvate."};
    }
    for (int64_t r = 1; r <= memoria; ++r) {
        AggiungiRigaColonna(buffer, s.Memoria.Riga(static_cast<int32_t>(r)));
        if (RisultatoColonne e = passo(); !e) return e;
    }
    // Writes the last block, which passo left because it was below the block size.
    if (!buffer.empty())
        if (Esito e = cna.Scrivi(buffer); !e) return {EsitoColonne::Errore, e.messaggio};
    return {};
}

// Returns the state to that of no system: counters, results, the saved name and the flags for
// unsaved or changed work. The working file on disk is not touched here.
void AzzeraColonne(StatoProgramma& s) {
    s.ColonneInMemoria = 0;
    s.ColonneTotali = 0;
    AzzeraRisultatiSistema(s);
    AzzeraRisultatiCondizioni(s);
    s.NomeColonneSalvate.clear();
    s.SistemaPresente = false;
    s.ColonneFinali = 0;
    s.ColonneCondizionate = 0;
    CostoDelSistema(s); // nothing held costs nothing
    s.ColonneNonSalvate = false;
    s.SistemaSviluppato = false;
    s.CondizModificate = false;
}

// The reader of saved systems' columns (SistemaSalvato.h) reads through the same lines.
struct LettoreColonne::Righe {
    explicit Righe(const fs::path& p) : righe(p) {}
    LettoreRighe righe;
};

LettoreColonne::LettoreColonne(const fs::path& file, int32_t N)
    : righe_(std::make_unique<Righe>(file)), N_(N), nome_(file.filename().string()) {}

// Defined here, where Righe is complete, because a unique_ptr cannot destroy an incomplete type.
LettoreColonne::~LettoreColonne() = default;

bool LettoreColonne::Aperto() const {
    return righe_->righe.Aperto();
}

// Gives the next column, or false at the end and on failure; motivo_ stays empty only at a plain
// end. After a failure each further call returns false at once, so the first reason is kept and no
// line after the bad one is read.
bool LettoreColonne::Prossima(uint8_t sei[6]) {
    if (!motivo_.empty()) return false;
    if (!righe_->righe.Prossima(riga_)) {
        riga_ = {};
        if (righe_->righe.Errore()) motivo_ = "Errore di lettura del file " + nome_ + ".";
        return false;
    }
    if (LeggiRigaColonna(riga_, N_, sei)) return true;
    // The message quotes riga_, so it has to be built before the view is cleared.
    motivo_ = "Riga " + std::to_string(righe_->righe.Riga()) + " del file " + nome_ + ": \"" +
              std::string(riga_.substr(0, 60)) + "\" non e una colonna.";
    riga_ = {};
    return false;
}

// The text of the column just read, empty after the end or a failure. It points into the reader's
// buffer and must be copied if it is needed after the next Prossima.
std::string_view LettoreColonne::Riga() const {
    return riga_;
}

int64_t LettoreColonne::NumeroRiga() const {
    return righe_->righe.Riga();
}

} // namespace numelio
