/*
 * Builds the addresses of an update server's files, reads the downloaded version text and merges
 * downloaded draws into the local archive. The merge works purely in memory and returns an outcome
 * with the new archive text; RiportaArchivio is the step that hands that text on to be saved. Its
 * nuovoArchivio is filled for Aggiornato alone, so a caller has to look at the outcome before
 * saving.
 */
#include "archive/AggiornamentoArchivio.h"

#include "archive/CambioArchivio.h"
#include "archive/EditorArchivio.h"
#include "archive/FileArchivio.h"
#include "archive/SceltaArchivio.h"
#include "archive/SistemaArchivio.h"
#include "common/FileTesto.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <unordered_set>

namespace numelio {

namespace {

// A draw's date as one number that sorts as the dates do.
int64_t DataOrdinabile(const Estrazione& e) {
    // 7 March 2024 gives 20240307. The cast comes first so that the sum is made in 64 bits.
    return static_cast<int64_t>(e.anno) * 10000 + e.mese * 100 + e.giorno;
}

std::vector<std::string> RigheDi(const std::string& byte) {
    std::vector<std::string> righe;
    std::istringstream in(byte);
    std::string r;
    while (std::getline(in, r)) {
        if (!r.empty() && r.back() == '\r') r.pop_back();
        righe.push_back(r);
    }
    return righe;
}

} // namespace

std::string IndirizzoServer(const std::string& IndirizzoSito) {
    std::string s = SenzaBlanchi(IndirizzoSito);
    if (s.empty()) s = IndirizzoSitoPredefinito;
    // Trailing slashes go because IndirizzoFileServer adds its own before "archivi".
    while (!s.empty() && (s.back() == '/' || s.back() == '\\'))
        s.pop_back();
    return s;
}

std::string IndirizzoFileServer(const std::string& IndirizzoSito, const std::string& IdArchivio,
                                const std::string& file) {
    bool noto = false;
    for (const auto& a : ArchiviPaese)
        noto = noto || IdArchivio == a.id;
    // The empty result marks an unknown id, so callers test for it before downloading.
    if (!noto) return "";
    return IndirizzoServer(IndirizzoSito) + "/archivi/" + IdArchivio + "/" + file;
}

VersioneServer LeggiVersione(const std::string& byte) {
    VersioneServer v;
    const auto righe = RigheDi(byte);
    LettoreTesto lettore(byte);
    if (!righe.empty()) lettore.LeggiTesto(v.versione);
    // A text with fewer than three lines is accepted; the fields it lacks stay empty.
    if (righe.size() > 1) v.estrazioni = SenzaBlanchi(righe[1]);
    if (righe.size() > 2) v.informazioni = SenzaBlanchi(righe[2]);
    v.versione = SenzaBlanchi(v.versione);
    return v;
}

RisultatoUnioneArchivio UnisciArchivio(const std::vector<Estrazione>& locale, int64_t EstrazioniBase,
                               const std::string& scaricato) {
    RisultatoUnioneArchivio r;
    std::vector<Estrazione> server;
    // Reserved whole: the draws stay where they are, and the checks below point into them.
    server.reserve(static_cast<size_t>(std::count(scaricato.begin(), scaricato.end(), '\n')) + 1);
    int64_t n = 0;
    for (size_t inizio = 0; inizio < scaricato.size();) {
        size_t fine = scaricato.find('\n', inizio);
        if (fine == std::string::npos) fine = scaricato.size();
        std::string_view riga(scaricato.data() + inizio, fine - inizio);
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        inizio = fine + 1;
        ++n;
        auto e = AnalizzaRiga(riga);
        if (!e) {
            r.esito = EsitoUnione::RigaNonValida;
            r.riga = n;
            return r;
        }
        server.push_back(std::move(*e));
    }
    // A download cut inside its last line leaves it without its line end.
    if (!scaricato.empty() && scaricato.back() != '\n') {
        r.esito = EsitoUnione::RigaNonValida;
        r.riga = n;
        return r;
    }
    // The negative test has to precede the cast to size_t below, which would turn -1 into a huge
    // index.
    if (EstrazioniBase < 0 || static_cast<int64_t>(locale.size()) < EstrazioniBase) {
        r.esito = EsitoUnione::ArchivioCorto;
        return r;
    }
    const auto base = static_cast<size_t>(EstrazioniBase);
    // Local draws past the baseline: with a baseline of 100 and 103 local draws, dopo is 3, and
    // the server's first 3 keys must match them. An empty download therefore gives Conflitto here,
    // but NienteDiNuovo when dopo is 0.
    const size_t dopo = locale.size() - base;
    if (dopo > server.size()) {
        r.esito = EsitoUnione::Conflitto;
        return r;
    }
    for (size_t i = 0; i < dopo; ++i)
        if (locale[base + i].Chiave() != server[i].Chiave()) {
            r.esito = EsitoUnione::Conflitto;
            return r;
        }
    if (dopo == server.size()) {
        r.esito = EsitoUnione::NienteDiNuovo;
        return r;
    }
    // A draw is its numbers, bonus and date: the first 29 characters.
    std::vector<const Estrazione*> nuovo;
    nuovo.reserve(base + server.size());
    std::unordered_set<std::string_view> tenute;
    tenute.reserve(base + server.size());
    // The views point into the riga strings of locale and server, so neither vector may change
    // while tenute is in use.
    auto identita = [](const Estrazione& e) { return std::string_view(e.riga).substr(0, 29); };
    // Baseline draws enter without date or duplicate checks; they only set what the server's lines
    // are measured against.
    for (size_t i = 0; i < base; ++i) {
        nuovo.push_back(&locale[i]);
        tenute.insert(identita(locale[i]));
    }
    for (size_t i = 0; i < server.size(); ++i) {
        const Estrazione& e = server[i];
        const int64_t riga = static_cast<int64_t>(i) + 1;
        // The comparison is with the last draw accepted, so a refused line does not move the
        // limit. After 20240307, a draw of 20240305 is refused, while another of 20240307 goes on
        // to the duplicate test.
        if (!nuovo.empty() && DataOrdinabile(e) < DataOrdinabile(*nuovo.back())) {
            r.rifiutate.push_back({riga, MotivoRifiuto::PrimaDellUltima});
            continue;
        }
        if (!tenute.insert(identita(e)).second) {
            r.rifiutate.push_back({riga, MotivoRifiuto::GiaPresente});
            continue;
        }
        nuovo.push_back(&e);
    }
    // Refusals can use up the gain: baseline 100, 103 local draws and 5 server lines with 2
    // refused make 103 again. The refused lines are still reported.
    if (nuovo.size() <= locale.size()) {
        r.esito = EsitoUnione::NienteDiNuovo;
        return r;
    }
    r.esito = EsitoUnione::Aggiornato;
    r.nuove = static_cast<int64_t>(nuovo.size() - locale.size());
    r.nuovoArchivio.reserve(nuovo.size() * 33);
    for (const Estrazione* e : nuovo)
        r.nuovoArchivio.append(e->riga).append("\r\n");
    return r;
}

std::string TestoRifiuto(const RigaRifiutata& r) {
    return "riga " + std::to_string(r.riga) + ": " +
           (r.motivo == MotivoRifiuto::PrimaDellUltima
                ? "data precedente all'ultima estrazione"
                : "estrazione gia presente nell'archivio");
}

Esito RiportaArchivio(const CartellaProgramma& cartella, const std::string& nuovoArchivio,
                      const std::string& FileArchivioPaese) {
    const std::string copia = CopiaPaese(FileArchivioPaese);
    // Stops before anything is saved when the country's file has no master copy name.
    if (copia.empty()) return Esito::Errore("Archivio del paese non valido: " + FileArchivioPaese);
    return SalvaCambioArchivio(cartella, nuovoArchivio, {{copia, nuovoArchivio}});
}

} // namespace numelio
