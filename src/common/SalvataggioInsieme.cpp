/*
 * Saves a set of files as one unit and finishes sets that were cut short. Conferma closes the
 * temporaries, records each target and temporary in the marker, then renames them.
 * CompletaSalvataggio reads the pairs back through LeggiMarcatore and does the renames that are
 * left. TemporaneiInSospeso reads the same pairs but changes nothing on disk, so after
 * CompletaSalvataggiInterrotti it reports only what the markers still standing name.
 */
#include "common/SalvataggioInsieme.h"

#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace numelio {

namespace fs = std::filesystem;

namespace {

struct VoceInsieme {
    fs::path destinazione;
    fs::path temporaneo;
};

// Compares the paths as text without asking the disk, so LeggiMarcatore normalizes both first. The
// root itself gives "." and a sibling folder gives "..", and both are refused.
bool Dentro(const fs::path& percorso, const fs::path& radice) {
    const fs::path relativo = percorso.lexically_relative(radice);
    if (relativo.empty()) return false;
    const auto primo = *relativo.begin();
    return primo != ".." && primo != "." && !relativo.is_absolute();
}

// The entries of a marker that may be trusted: inside the program's folder, each temporary
// beside its target and named after it.
std::vector<VoceInsieme> LeggiMarcatore(const fs::path& marcatore, const fs::path& radice) {
    std::vector<VoceInsieme> voci;
    std::ifstream f(marcatore, std::ios::binary);
    if (!f) return voci;
    const fs::path cartella = marcatore.parent_path();
    const fs::path base = radice.lexically_normal();
    std::string a, b;
    auto riga = [&f](std::string& r) {
        if (!std::getline(f, r)) return false;
        // The stream is binary, so getline leaves the CR of each CR LF on the line.
        if (!r.empty() && r.back() == '\r') r.pop_back();
        return true;
    };
    while (riga(a) && riga(b)) {
        // Both lines of a pair are already read here, so skipping one with an empty line keeps the
        // later pairs aligned. A lone last line ends the loop unused.
        if (a.empty() || b.empty()) continue;
        const fs::path destinazione = (cartella / fs::path(a)).lexically_normal();
        const fs::path temporaneo = (cartella / fs::path(b)).lexically_normal();
        if (!Dentro(destinazione, base) || !Dentro(temporaneo, base)) continue;
        if (temporaneo.parent_path() != destinazione.parent_path()) continue;
        if (!NomeTemporaneoDi(temporaneo.filename().string(), destinazione.filename().string()))
            continue;
        voci.push_back({destinazione, temporaneo});
    }
    return voci;
}

std::vector<fs::path> Marcatori(const std::vector<fs::path>& cartelle) {
    std::vector<fs::path> trovati;
    for (const fs::path& c : cartelle) {
        std::error_code ec;
        // With the error code, a folder that is missing or cannot be read yields no markers
        // instead of throwing.
        for (auto it = fs::directory_iterator(c, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            std::error_code ec2;
            if (!it->is_regular_file(ec2)) continue;
            const std::string nome = it->path().filename().string();
            // The strict size test refuses a file named just ".insieme".
            if (nome.size() > EstensioneMarcatore.size() && nome.ends_with(EstensioneMarcatore))
                trovati.push_back(it->path());
        }
    }
    return trovati;
}

} // namespace

SalvataggioInsieme::SalvataggioInsieme(fs::path marcatore) : marcatore_(std::move(marcatore)) {}

FileAtomico& SalvataggioInsieme::File(fs::path destinazione) {
    // Each file is held by pointer, so the reference returned stays valid when later additions
    // make the vector grow.
    file_.push_back(std::make_unique<FileAtomico>(std::move(destinazione)));
    return *file_.back();
}

Esito SalvataggioInsieme::Aggiungi(fs::path destinazione, std::string_view byte) {
    FileAtomico& f = File(std::move(destinazione));
    if (Esito e = f.Apri(); !e) return e;
    return f.Scrivi(byte);
}

void SalvataggioInsieme::Abbandona() {
    for (auto& f : file_)
        f->Abbandona();
}

Esito SalvataggioInsieme::Conferma() {
    // Every file must be closed before the marker is written, because the marker may name only
    // temporaries that are complete.
    for (auto& f : file_) {
        if (!f->Aperto()) {
            Abbandona();
            return Esito::Errore("File non aperto: " + f->Destinazione().string());
        }
        if (Esito e = f->Chiudi(); !e) {
            Abbandona();
            return e;
        }
    }
    const fs::path cartella = marcatore_.parent_path();
    std::string testo;
    for (const auto& f : file_) {
        const fs::path a = f->Destinazione().lexically_relative(cartella);
        const fs::path b = f->Temporaneo().lexically_relative(cartella);
        // A relative path comes out empty when the two have no common root, such as different
        // drives; the marker could not name that file.
        if (a.empty() || b.empty()) {
            Abbandona();
            return Esito::Errore("Il file " + f->Destinazione().string() +
                                 " non si puo salvare insieme agli altri.");
        }
        testo += a.generic_string() + "\r\n" + b.generic_string() + "\r\n";
    }
    // From the moment the marker stands, the set completes: at worst at the next start.
    if (Esito e = ScriviFileAtomico(marcatore_, testo); !e) {
        Abbandona();
        return e;
    }
    for (size_t i = 0; i < file_.size(); ++i) {
        // If the rename at i = 1 of four fails, file 0 is already in place and files 1 to 3, the
        // refused one included, keep their temporaries.
        if (Esito e = file_[i]->Rinomina(); !e) {
            // The marker still names the rest: the next start puts them in place.
            for (size_t j = i; j < file_.size(); ++j)
                file_[j]->Lascia();
            return Esito::Errore(e.messaggio +
                                 " (il salvataggio sara completato al prossimo avvio)");
        }
    }
    SegnalaPuntoDiRinomina(marcatore_);
    std::error_code ec;
    // A failed removal is ignored: the temporaries have all been renamed, so a later
    // CompletaSalvataggio finds none to move and just removes the marker.
    fs::remove(marcatore_, ec);
    ScaricaCartella(cartella);
    return Esito::Ok();
}

Esito CompletaSalvataggio(const fs::path& marcatore, const fs::path& radice) {
    std::error_code ec;
    if (!fs::is_regular_file(marcatore, ec)) return Esito::Ok();
    std::set<fs::path> cartelle;
    for (const VoceInsieme& v : LeggiMarcatore(marcatore, radice)) {
        if (!fs::is_regular_file(v.temporaneo, ec)) continue; // already in place
        fs::rename(v.temporaneo, v.destinazione, ec);
        // Returning here keeps the marker, so a later call can take up the remaining renames.
        if (ec)
            return Esito::Errore("Impossibile completare il salvataggio di " +
                                 v.destinazione.string() + ": " + ec.message());
        cartelle.insert(v.destinazione.parent_path());
    }
    // The marker goes only after the folders of the renamed files have been through
    // ScaricaCartella, once each thanks to the set.
    for (const fs::path& c : cartelle)
        ScaricaCartella(c);
    fs::remove(marcatore, ec);
    ScaricaCartella(marcatore.parent_path());
    return Esito::Ok();
}

// Results are dropped so that one set that fails does not hold up the others; its marker stays.
void CompletaSalvataggiInterrotti(const std::vector<fs::path>& cartelle, const fs::path& radice) {
    for (const fs::path& m : Marcatori(cartelle))
        (void)CompletaSalvataggio(m, radice);
}

// Lists the temporaries by name without checking that they still exist.
std::vector<fs::path> TemporaneiInSospeso(const std::vector<fs::path>& cartelle,
                                          const fs::path& radice) {
    std::vector<fs::path> sospesi;
    for (const fs::path& m : Marcatori(cartelle))
        for (const VoceInsieme& v : LeggiMarcatore(m, radice))
            sospesi.push_back(v.temporaneo);
    return sospesi;
}

} // namespace numelio
