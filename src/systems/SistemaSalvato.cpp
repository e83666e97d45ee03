/*
 * Reads a settings file's first three lines in order and returns whatever it gathered when the
 * file ends early; only a file that cannot be opened gives no value.
 */
#include "systems/SistemaSalvato.h"

#include "common/FileTesto.h"
#include "systems/LettoreControllato.h"

#include <cmath>

namespace numelio {

namespace fs = std::filesystem;

std::optional<TestataSalvata> LeggiTestataSalvata(const fs::path& file, int32_t N) {
    auto l = LettoreTesto::Apri(file);
    if (!l) return std::nullopt;
    TestataSalvata t;
    if (l->FineFile()) return t;
    t.vuota = false;
    std::string riga;
    if (!l->LeggiRiga(riga)) return t;
    {
        LettoreTesto prima(riga);
        std::string valore;
        while (t.valori.size() < 20 && prima.LeggiTestoNumero(valore) && TestoNumerico(valore)) {
            const double x = std::stod(valore);
            // Written negated so that a NaN also stops the list; the bound keeps the rounded value
            // inside int64_t.
            if (!(std::fabs(x) < 9.2e18)) break;
            t.valori.push_back(static_cast<int64_t>(std::nearbyint(x)));
        }
    }
    if (!l->LeggiRiga(riga)) return t;
    t.conPronostico = true;
    t.rigaPronostico = riga;
    {
        LettoreTesto seconda(riga);
        std::string valore;
        for (int32_t n = 1; n <= N && n <= 90; ++n) {
            if (!seconda.LeggiTestoNumero(valore)) break;
            t.segniLetti = n;
            if (valore == "1" || valore == "2") t.segni[static_cast<size_t>(n)] = valore[0] - '0';
        }
    }
    if (!l->LeggiRiga(riga)) return t;
    t.conTitolo = true;
    // A title holding a comma is stored between quotes.
    if (!riga.empty() && riga.front() == '"') {
        // With "Uno, due" the closing quote is at 9, so 8 characters are taken; without a closing
        // quote the rest of the line is the title.
        const size_t fine = riga.find('"', 1);
        riga = riga.substr(1, fine == std::string::npos ? std::string::npos : fine - 1);
    }
    t.titolo = riga;
    return t;
}

} // namespace numelio
