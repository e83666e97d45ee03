/*
 * Keeps a fixed number of rows in a vector whose entry 0 is unused, so that row numbers serve
 * directly as indexes. Whether a row counts as filled depends on its numbers, not on its codes;
 * the searches for the last filled row, the first empty one and a gap rest on that test. The range
 * operations bound their rows to the list first, and the text functions turn one row into what a
 * grid column shows.
 */
#include "filters/ElencoFiltri.h"

#include <algorithm>

namespace numelio {

bool RigaFiltro::SenzaCodici() const {
    auto nulli = [](const std::array<uint8_t, 7>& a) {
        return std::all_of(a.begin(), a.end(), [](uint8_t c) { return c == 0; });
    };
    return nulli(punti) && nulli(consecutivi);
}

void RigaFiltro::TogliLivelliSenzaRecupero() {
    for (size_t v = 0; v < 7; ++v) {
        // Level v belongs to points value v and level 7 + v to consecutive value v, so a
        // consecutive code 1 for value 3 clears livelli[10].
        if (punti[v] != 2) livelli[v] = 0;
        if (consecutivi[v] != 2) livelli[7 + v] = 0;
    }
}

ElencoFiltri::ElencoFiltri(ProfiloElenco profilo)
    : profilo_(profilo),
      righe_(static_cast<size_t>(profilo == ProfiloElenco::Filtri ? MassimoFiltri
                                                                  : MassimoFiltriQuadro) +
             1) {}

void ElencoFiltri::Svuota() {
    std::fill(righe_.begin(), righe_.end(), RigaFiltro{});
}

int32_t ElencoFiltri::RigheConNumeri() const {
    return static_cast<int32_t>(std::count_if(
        righe_.begin() + 1, righe_.end(), [](const RigaFiltro& r) { return !r.SenzaNumeri(); }));
}

int32_t ElencoFiltri::UltimaConNumeri() const {
    for (int32_t r = Capienza(); r >= 1; --r)
        if (!righe_[static_cast<size_t>(r)].SenzaNumeri()) return r;
    return 0;
}

int32_t ElencoFiltri::PrimaSenzaNumeri() const {
    for (int32_t r = 1; r <= Capienza(); ++r)
        if (righe_[static_cast<size_t>(r)].SenzaNumeri()) return r;
    return Capienza() + 1;
}

int32_t ElencoFiltri::Lacuna() const {
    const int32_t prima = PrimaSenzaNumeri();
    // With numbers in rows 1, 2 and 4, the first empty row 3 comes before the last filled row 4
    // and is the gap; with rows 1 to 3 filled, 4 is not below 3 and the result is 0.
    return prima < UltimaConNumeri() ? prima : 0;
}

int32_t ElencoFiltri::Elimina(int32_t da, int32_t a) {
    da = std::max(da, 1);
    a = std::min(a, Capienza());
    if (a < da) return 0;
    const auto inizio = righe_.begin() + da, fine = righe_.begin() + a + 1;
    const auto piene = static_cast<int32_t>(
        std::count_if(inizio, fine, [](const RigaFiltro& r) { return !r.SenzaNumeri(); }));
    const auto tolte = fine - inizio;
    righe_.erase(inizio, fine);
    // Capienza() comes from the vector's size, so as many empty rows must come back as were
    // erased. Deleting rows 3 to 5 brings the old row 6 to row 3.
    righe_.insert(righe_.end(), static_cast<size_t>(tolte), RigaFiltro{});
    return piene;
}

int32_t ElencoFiltri::Accoda(const std::vector<RigaFiltro>& nuove) {
    const int32_t ultima = UltimaConNumeri();
    const auto totale = static_cast<int32_t>(ultima + static_cast<int64_t>(nuove.size()));
    // The sum is compared in 64 bits because the narrowed total could wrap for a huge import; the
    // max keeps the refusal above the capacity even then.
    if (static_cast<int64_t>(ultima) + static_cast<int64_t>(nuove.size()) > Capienza())
        return std::max(totale, Capienza() + 1);
    std::copy(nuove.begin(), nuove.end(), righe_.begin() + ultima + 1);
    return totale;
}

int32_t ElencoFiltri::SostituisciNumero(int32_t da, int32_t a, int vecchio, int nuovo) {
    int32_t rifiutate = 0;
    for (int32_t r = std::max(da, 1); r <= std::min(a, Capienza()); ++r) {
        InsiemeNumeri& n = righe_[static_cast<size_t>(r)].numeri;
        // Setting a number the row already holds would leave it one number short, hence the
        // refusal. It comes before the test for vecchio, so a row holding nuovo is counted even
        // when vecchio is absent.
        if (nuovo >= 1 && nuovo <= 90 && n[static_cast<size_t>(nuovo)]) {
            ++rifiutate;
            continue;
        }
        if (vecchio < 1 || vecchio > 90 || !n[static_cast<size_t>(vecchio)]) continue;
        n.reset(static_cast<size_t>(vecchio));
        if (nuovo >= 1 && nuovo <= 90) n.set(static_cast<size_t>(nuovo));
    }
    return rifiutate;
}

void ElencoFiltri::ImpostaPresenze(int32_t da, int32_t a, const RigaFiltro& p) {
    for (int32_t r = std::max(da, 1); r <= std::min(a, Capienza()); ++r) {
        RigaFiltro& riga = righe_[static_cast<size_t>(r)];
        riga.punti = p.punti;
        riga.consecutivi = p.consecutivi;
        riga.livelli = p.livelli;
    }
}

std::string ElencoFiltri::Testo(int32_t riga, int colonna, int32_t N,
                                const NomiDeiLivelli& NomiLivello) const {
    if (riga < 1 || riga > Capienza()) return {};
    return TestoRigaFiltro(righe_[static_cast<size_t>(riga)], profilo_, colonna, N, NomiLivello);
}

IntervalloRighe IntervalloRigheDi(int32_t da, int32_t a) {
    // Raising a before da is floored at 1 keeps 0 and 0 an empty range, {1, 0}. A da of 5 with an
    // a of 2 gives row 5 alone.
    if (a < da) a = da;
    return {std::max(da, 1), a};
}

std::string RigaErrata(int64_t riga, const std::string& cosa) {
    return "Riga N°= " + std::to_string(riga) + ": " + cosa;
}

std::string TestoRigaFiltro(const RigaFiltro& r, ProfiloElenco profilo, int colonna, int32_t N,
                            const NomiDeiLivelli& NomiLivello) {
    auto livelli = [&](const std::array<uint8_t, 7>& codici, size_t primo) {
        // The cell stays empty unless one of the seven codes is 2, since only a recovery has a
        // level; primo picks the half of livelli, 0 for the points and 7 for the consecutive
        // values.
        const bool recupero = std::find(codici.begin(), codici.end(), 2) != codici.end();
        return recupero ? TestoLivelli(r.livelli.data() + primo, NomiLivello) : std::string();
    };
    if (colonna == 1) return TestoNumeri(r.numeri, N);
    if (profilo == ProfiloElenco::Quadro) return colonna == 2 ? TestoCodici(r.punti, 1) : "";
    switch (colonna) {
    case 2:
        return TestoCodici(r.punti, 1);
    case 3:
        return TestoCodici(r.punti, 2);
    case 4:
        return livelli(r.punti, 0);
    case 5:
        return TestoCodici(r.consecutivi, 1);
    case 6:
        return TestoCodici(r.consecutivi, 2);
    case 7:
        return livelli(r.consecutivi, 7);
    default:
        return {};
    }
}

} // namespace numelio
