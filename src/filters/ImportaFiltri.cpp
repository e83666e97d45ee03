/*
 * Builds rows for the import windows from draws or from a system's columns file, without touching
 * the list itself. The rows LeggiColonneSistema reads carry numbers only; RigheDelSistema then
 * cuts out the range and adds the codes.
 */
#include "filters/ImportaFiltri.h"

#include "systems/SistemaSalvato.h"

#include <algorithm>

namespace numelio {

std::vector<RigaFiltro> RigheDaEstrazioni(std::span<const Estrazione> estrazioni,
                                          IntervalloRighe in, const RigaFiltro& presenze) {
    std::vector<RigaFiltro> righe;
    const auto fine = std::min<int64_t>(in.a, static_cast<int64_t>(estrazioni.size()));
    // in.da must be at least 1, as IntervalloRigheDi ensures, because d - 1 is the index. A range
    // past the last draw is cut: 8 to 20 with 10 draws gives 3 rows.
    for (int64_t d = in.da; d <= fine; ++d) {
        RigaFiltro r = presenze;
        r.numeri.reset();
        for (int32_t n : estrazioni[static_cast<size_t>(d - 1)].numeri)
            if (n >= 1 && n <= 90) r.numeri.set(static_cast<size_t>(n));
        righe.push_back(r);
    }
    return righe;
}

ColonneSistemaLette LeggiColonneSistema(const std::filesystem::path& file, int32_t N,
                                        int32_t massimo) {
    ColonneSistemaLette l;
    LettoreColonne lettore(file, N);
    if (!lettore.Aperto()) {
        l.lettura = LetturaFiltri::Errore("Il file " + file.filename().string() + " non si apre.");
        return l;
    }
    uint8_t sei[6];
    while (lettore.Prossima(sei)) {
        // The test comes after a further column was read, so a file with exactly massimo columns
        // leaves oltre false.
        if (static_cast<int32_t>(l.lettura.righe.size()) == massimo) {
            l.oltre = true;
            break;
        }
        RigaFiltro r;
        for (uint8_t n : sei)
            r.numeri.set(n);
        l.lettura.righe.push_back(r);
    }
    // A fault halfway discards the rows already read, as a file is taken whole or refused.
    if (lettore.Guasto()) l.lettura = LetturaFiltri::Errore(lettore.Motivo());
    return l;
}

std::vector<RigaFiltro> RigheDelSistema(const std::vector<RigaFiltro>& colonne, IntervalloRighe in,
                                        const RigaFiltro& presenze) {
    std::vector<RigaFiltro> righe;
    const auto fine = std::min<int64_t>(in.a, static_cast<int64_t>(colonne.size()));
    for (int64_t d = in.da; d <= fine; ++d) {
        RigaFiltro r = presenze;
        r.numeri = colonne[static_cast<size_t>(d - 1)].numeri;
        righe.push_back(r);
    }
    return righe;
}

} // namespace numelio
