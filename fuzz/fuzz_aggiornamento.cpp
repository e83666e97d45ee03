// The update server's files as downloaded: the archive file merged into a local archive, and
// the version file. A merged archive holds only draws, no draw twice, and its dates never go
// back after the shipped part.

#include "AmbienteFuzz.h"
#include "archive/AggiornamentoArchivio.h"
#include "archive/FileArchivio.h"
#include "archive/VersioneProgramma.h"

#include <set>
#include <sstream>
#include <vector>

using namespace numelio;

namespace {

int64_t Data(const Estrazione& e) {
    return static_cast<int64_t>(e.anno) * 10000 + e.mese * 100 + e.giorno;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const std::string byte(fuzz::Testo(dati, dimensione));
    (void)VersionePiuRecente(LeggiVersione(byte).versione);

    // Three shipped draws and one more after them.
    static const std::vector<Estrazione> locale = [] {
        std::vector<Estrazione> a;
        for (const char* r : {"03-12-13-16-23-410009-10-1955", "03-12-18-30-32-490016-10-1955",
                              "12-14-23-24-34-360023-10-1955", "01-04-22-26-28-370028-02-202403"})
            a.push_back(*AnalizzaRiga(r));
        return a;
    }();
    for (const int64_t base : {int64_t{3}, int64_t{4}}) {
        const auto r = UnisciArchivio(locale, base, byte);
        if (r.esito != EsitoUnione::Aggiornato) continue;
        std::istringstream in(r.nuovoArchivio);
        std::string riga;
        std::set<std::string> viste;
        int64_t n = 0, ultima = 0;
        while (std::getline(in, riga)) {
            fuzz::Controlla(!riga.empty() && riga.back() == '\r', "righe CR LF");
            riga.pop_back();
            const auto e = AnalizzaRiga(riga);
            fuzz::Controlla(e.has_value(), "solo estrazioni");
            fuzz::Controlla(viste.insert(riga.substr(0, 29)).second, "nessuna estrazione due volte");
            if (++n > base) fuzz::Controlla(Data(*e) >= ultima, "le date non tornano indietro");
            ultima = Data(*e);
        }
        fuzz::Controlla(n == static_cast<int64_t>(locale.size()) + r.nuove,
                        "le nuove estrazioni contate");
    }
    return 0;
}
