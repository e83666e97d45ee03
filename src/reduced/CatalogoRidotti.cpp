/*
 * Builds the catalogue from the code table and a table source, turns it into text and reads it
 * back into a caller's list, keeping a code only where CercaCodice picks that very entry.
 */
#include "reduced/CatalogoRidotti.h"

#include "common/FileTesto.h"
#include "reduced/CodiciRidotti.h"
#include "reduced/FonteTabelle.h"

#include <set>

namespace numelio {

std::vector<std::string> VociCatalogo(const FonteTabelle& tabelle) {
    std::vector<std::string> voci;
    std::set<std::string> visti;
    for (const VoceCodice& v : TabellaCodici()) {
        if (!visti.insert(v.codice).second) continue;
        // The entry that decides the code, when it is a table of the data.
        const VoceCodice* decide = CercaCodice(v.codice, false, &tabelle);
        // Comparing addresses works because CercaCodice and TabellaCodici share one static vector.
        // R6N08F1G46V01 passes the test on d, its fixed number included.
        if (decide != &v || v.bersaglio != Bersaglio::Tabella || CifraD(v.codice) != 6) continue;
        const VistaTabella* t = tabelle.Cerca(v.tabella);
        if (!t || t->righe < 1) continue;
        std::string voce = v.codice + " " + std::to_string(t->righe);
        // A count of 120 makes 17 characters, so 5 blanks follow; digits past the eighth would be
        // cut.
        voce.resize(LarghezzaVoceCatalogo, ' ');
        voci.push_back(std::move(voce));
    }
    return voci;
}

std::string TestoCatalogo(const std::vector<std::string>& voci) {
    ScrittoreTesto t;
    for (const std::string& v : voci)
        t.Riga(v);
    return t.Prendi();
}

void LeggiNomiRidotti(const std::filesystem::path& catalogo, std::vector<std::string>& lista) {
    auto lettore = LettoreTesto::Apri(catalogo);
    if (!lettore) return;
    std::string valore;
    for (size_t i = 1; i < lista.size() && i <= MassimoVociCatalogo; ++i) {
        // Reading into valore first keeps lista[i] as it was when the read fails.
        if (!lettore->LeggiTesto(valore)) return;
        lista[i] = valore;
    }
}

} // namespace numelio
