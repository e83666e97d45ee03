/*
 * Turns plain text into filter columns: the text is cut into lines, each line's numbers are
 * gathered in a set, which absorbs repeats, and lines left without numbers add no row yet stay in
 * the count.
 */
#include "filters/TestoFiltri.h"

#include "filters/MatriceFiltro.h"
#include "systems/ColonneTesto.h"

namespace numelio {

LetturaFiltri LeggiTestoFiltri(std::string_view testo, int32_t N) {
    LetturaFiltri l;
    const auto righe = RigheDelTesto(testo);
    l.conteggio = static_cast<int64_t>(righe.size());
    for (std::string_view riga : righe) {
        RigaFiltro r;
        ScansioneNumeri s(riga);
        for (int n; s.Prossimo(n);)
            if (n >= 1 && n <= N) r.numeri.set(static_cast<size_t>(n));
        if (!r.SenzaNumeri()) l.righe.push_back(r);
    }
    return l;
}

LetturaFiltri LeggiFileTestoFiltri(const std::filesystem::path& file, int32_t N) {
    return LeggiFileFiltriCon(file, N, LeggiTestoFiltri);
}

} // namespace numelio
