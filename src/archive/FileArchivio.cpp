/*
 * Reads archive files into draws and rejected lines, and keeps the results in memory for all
 * callers. ArchivioInMemoria::Leggi compares a fingerprint of the file with the stored one and
 * calls LeggiArchivio when they differ. EstrazioniDi is the short way to the shared instance for a
 * path inside the program's folder.
 */
#include "archive/FileArchivio.h"

#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"
#include "common/Messaggi.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace numelio {

ArchivioLetto LeggiArchivio(const std::filesystem::path& percorso) {
    ArchivioLetto a;
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return a;
    // Tells an empty file from one that did not open; both have no draws.
    a.aperto = true;
    std::string riga;
    while (std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        // Counts every line, good or bad, from 1, so a rejected line carries its place in the
        // file.
        ++a.righe;
        if (auto e = AnalizzaRiga(riga))
            a.estrazioni.push_back(std::move(*e));
        else
            a.scartate.push_back({a.righe, riga});
    }
    return a;
}

std::string TestoArchivio(const std::vector<Estrazione>& estrazioni) {
    std::string t;
    // 33 is the longest line, 31 characters, plus \r\n.
    t.reserve(estrazioni.size() * 33);
    for (const auto& e : estrazioni)
        t += e.riga + "\r\n";
    return t;
}

std::string DescriviScartate(const std::filesystem::path& percorso,
                             const std::vector<RigaScartata>& scartate) {
    std::string t = "Righe non valide in " + percorso.filename().string() + ", non lette: ";
    // At most ten line numbers are listed: with 12 bad lines the text ends in "e altre 2".
    const size_t mostrate = std::min<size_t>(scartate.size(), 10);
    for (size_t i = 0; i < mostrate; ++i) {
        if (i > 0) t += ", ";
        t += "riga " + std::to_string(scartate[i].numero);
    }
    if (scartate.size() > mostrate) t += " e altre " + std::to_string(scartate.size() - mostrate);
    return t + ".";
}

ArchivioInMemoria::Impronta ArchivioInMemoria::ImprontaDi(const std::filesystem::path& percorso) {
    struct stat st {};
    Impronta i;
    // A missing file keeps the default fingerprint, with esiste not set.
    if (::stat(percorso.c_str(), &st) != 0) return i;
    i.esiste = true;
    // Inode and device reveal a file put in place of another even when size and times agree.
    i.file = st.st_ino;
    i.dispositivo = st.st_dev;
    i.dimensione = st.st_size;
    i.secondi = st.st_mtim.tv_sec;
    i.nanosecondi = st.st_mtim.tv_nsec;
    return i;
}

std::shared_ptr<const ArchivioLetto> ArchivioInMemoria::Leggi(const std::filesystem::path& p) {
    Segnalatore segnala;
    std::shared_ptr<const ArchivioLetto> letto;
    {
        // Held during the read as well, so threads asking for the same changed file do not read it
        // twice.
        std::lock_guard blocco(mutex_);
        // Taken before the read: if the file changes meanwhile, the older fingerprint is stored
        // and the next call reads again.
        const Impronta adesso = ImprontaDi(p);
        auto it = letti_.find(p);
        // Returns without a report, so bad lines are told once per state of the file and not at
        // each use.
        if (it != letti_.end() && it->second.impronta == adesso) return it->second.letto;
        letto = std::make_shared<const ArchivioLetto>(adesso.esiste ? LeggiArchivio(p)
                                                                    : ArchivioLetto{});
        // Replaces the map's pointer, not the archive behind it: callers holding the earlier
        // result can go on using it.
        letti_[p] = {adesso, letto};
        segnala = segnala_;
    }
    // Told outside the lock: the message form runs the window's event loop.
    if (!letto->scartate.empty() && segnala) segnala(p, letto->scartate);
    return letto;
}

ArchivioInMemoria& ArchiviInMemoria() {
    static ArchivioInMemoria unico;
    return unico;
}

std::shared_ptr<const ArchivioLetto> EstrazioniDi(const CartellaProgramma& cartella,
                                                  const char* relativo) {
    return ArchiviInMemoria().Leggi(cartella(relativo));
}

Esito CopiaFile(const std::filesystem::path& da, const std::filesystem::path& a) {
    std::ifstream f(da, std::ios::binary);
    if (!f) return Esito::Errore("File non trovato: " + da.filename().string());
    // The whole source is in memory before the destination is written, so a failed read leaves the
    // destination as it was.
    const std::string byte((std::istreambuf_iterator<char>(f)), {});
    if (f.bad()) return Esito::Errore("Lettura non riuscita: " + da.filename().string());
    return ScriviFileAtomico(a, byte);
}

// Does not look for the file itself: it is for callers that already know it is missing.
void AvvisoEstrazioniInGiocoMancanti(Messaggi& messaggi) {
    messaggi.Avviso(ModoErrore, "Errore:",
                    {"", "Il file delle estrazioni in gioco non esiste:", FileArchivioInGioco,
                     "scegliere le estrazioni con l'impostazione di ricerca."});
}

} // namespace numelio
