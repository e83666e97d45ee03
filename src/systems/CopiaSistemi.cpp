/*
 * Copies saved systems and crossword schemes in three stages: listing, planning and writing. A
 * listing call gives VoceCopia rows, PreparaCopia turns one row into a PianoCopia of checked
 * source and destination pairs, and EseguiCopia writes them. Files are written only in that last
 * stage, so DestinazioniEsistenti can be called before it to learn what would be replaced. A
 * refused row travels as text in piano.errore, which EseguiCopia returns as its own error.
 */
#include "systems/CopiaSistemi.h"

#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"
#include "common/SalvataggioInsieme.h"
#include "systems/ElencoSistemi.h"
#include "systems/NuovoSistemaColonnare.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace numelio {

namespace fs = std::filesystem;

namespace {

void Elenca(const fs::path& cartella, bool sistemi, bool schemi, std::vector<VoceCopia>& voci) {
    for (const std::string& f : FileDellaCartella(cartella)) {
        const std::string basso = Minuscolo(f);
        // The last four characters are cut off below, so a shorter name would leave nothing to
        // list.
        if (basso.size() <= 4) continue;
        VoceCopia v;
        if (sistemi && basso.ends_with("sse"))
            v.tipo = TipoCopia::Sistema;
        else if (schemi && basso.ends_with("sck"))
            v.tipo = TipoCopia::Cruciverba;
        else
            continue;
        // "Prova.SSE" is listed as nome "prova" while file keeps "Prova.SSE", the name the source
        // is opened by.
        v.nome = basso.substr(0, basso.size() - 4);
        v.file = f;
        voci.push_back(std::move(v));
    }
}

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose.
struct ChiudiFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

Esito CopiaIn(const fs::path& sorgente, FileAtomico& destinazione) {
    // The source is opened before the destination, so an unreadable source leaves nothing new
    // there.
    std::unique_ptr<std::FILE, ChiudiFile> f(std::fopen(sorgente.c_str(), "rb"));
    if (!f) return Esito::Errore("Il file " + sorgente.string() + " non si puo leggere.");
    if (Esito e = destinazione.Apri(); !e) return e;
    std::string blocco(1 << 20, '\0');
    while (true) {
        const size_t letti = std::fread(blocco.data(), 1, blocco.size(), f.get());
        if (letti > 0)
            if (Esito e = destinazione.Scrivi(std::string_view(blocco.data(), letti)); !e) return e;
        // A short block ends the loop: 2,500,000 bytes arrive as 1,048,576, 1,048,576 and 402,848.
        // An empty file writes no block and still succeeds.
        if (letti < blocco.size()) break;
    }
    // fread also returns a short count on a read error, so without this test a truncated copy
    // would pass for a whole one.
    if (std::ferror(f.get())) return Esito::Errore("Errore di lettura del file " + sorgente.string());
    return Esito::Ok();
}

// Inside the folder: the destination's folder is the folder itself.
bool Dentro(const fs::path& cartella, const fs::path& file) {
    std::error_code a, b;
    // weakly_canonical resolves links and ".." and accepts a file that does not exist yet, as a
    // new destination does not. A path that cannot be resolved counts as outside.
    const fs::path c = fs::weakly_canonical(cartella, a);
    const fs::path p = fs::weakly_canonical(file, b).parent_path();
    return !a && !b && c == p;
}

} // namespace

const char* TestoTipo(TipoCopia tipo) {
    return tipo == TipoCopia::Sistema ? "Sistema" : "Cruciverba";
}

std::vector<VoceCopia> ElencaEsportazione(const CartellaProgramma& cartella) {
    std::vector<VoceCopia> voci;
    Elenca(cartella("zuv"), true, false, voci);
    Elenca(cartella("andor"), false, true, voci);
    return voci;
}

std::vector<VoceCopia> ElencaUnita(const fs::path& radice) {
    std::vector<VoceCopia> voci;
    Elenca(radice, true, true, voci);
    return voci;
}

PianoCopia PreparaCopia(const CartellaProgramma& cartella, const fs::path& radice, bool importa,
                        const VoceCopia& v) {
    PianoCopia piano;
    // Both names are checked because both become paths: file names the source, nome the
    // destination and the columns file.
    if (!NomeFileSemplice(v.nome) || !NomeFileSemplice(v.file)) {
        piano.errore = "Il nome ''" + v.nome + "'' non e il nome di un file.";
        return piano;
    }
    const bool sistema = v.tipo == TipoCopia::Sistema;
    const fs::path programma = cartella(sistema ? "zuv" : "andor");
    const fs::path da = importa ? radice : programma;
    const fs::path a = importa ? programma : radice;
    const std::string principale = v.nome + (sistema ? ".sse" : ".sck");
    std::vector<std::pair<fs::path, fs::path>> file;
    // An existing destination is matched without regard to case, so "PROVA.SSE" is replaced
    // instead of gaining a second "prova.sse" beside it.
    file.emplace_back(da / v.file, a / FileNellaCartella(a, principale));
    if (sistema) {
        // A system saved without columns has no columns file.
        const std::string cna = FileNellaCartella(da, v.nome + ".cna");
        std::error_code ec;
        if (fs::exists(da / cna, ec))
            file.emplace_back(da / cna, a / FileNellaCartella(a, v.nome + ".cna"));
    }
    for (const auto& [sorgente, destinazione] : file) {
        std::error_code ec;
        // Dentro already refuses a link that leads out of the folder; is_symlink also refuses one
        // that points to a file within it.
        if (!Dentro(da, sorgente) || !Dentro(a, destinazione) || fs::is_symlink(sorgente, ec) ||
            fs::is_symlink(destinazione, ec)) {
            piano.errore = "Il file " + sorgente.filename().string() + " non si puo copiare.";
            return piano;
        }
    }
    // The pairs are handed over only when all have passed, so a plan with an error has no files.
    piano.file = std::move(file);
    return piano;
}

// Looks at the disk at the time of the call, so it must run before EseguiCopia; afterwards it
// would report the files just copied.
std::vector<fs::path> DestinazioniEsistenti(const PianoCopia& piano) {
    std::vector<fs::path> esistenti;
    for (const auto& coppia : piano.file) {
        std::error_code ec;
        if (fs::exists(coppia.second, ec)) esistenti.push_back(coppia.second);
    }
    return esistenti;
}

Esito EseguiCopia(const PianoCopia& piano) {
    if (!piano.errore.empty()) return Esito::Errore(piano.errore);
    if (piano.file.empty()) return Esito::Ok();
    // The files of a row reach their folder as one set: a settings file never stands beside
    // the columns of another system.
    const fs::path& principale = piano.file.front().second;
    // The marker takes the main file's stem, so "prova.sse" gives "prova" plus EstensioneMarcatore
    // in the destination folder. This relies on PreparaCopia putting the main file first.
    SalvataggioInsieme insieme(principale.parent_path() /
                               (principale.stem().string() + std::string(EstensioneMarcatore)));
    for (const auto& [sorgente, destinazione] : piano.file)
        if (Esito e = CopiaIn(sorgente, insieme.File(destinazione)); !e) {
            insieme.Abbandona();
            return e;
        }
    return insieme.Conferma();
}

} // namespace numelio
