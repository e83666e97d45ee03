/*
 * Scores a system's columns one by one against a mask of the drawn numbers, then turns the counts
 * into list texts and bar heights. SpogliaSistema also gathers the columns five by five into slips
 * and keeps a row for the winning ones until the list is full. Running counts go out through
 * relaxed atomics, so a reader sees each count by itself and not a matched set.
 */
#include "analysis/SpoglioSistema.h"

#include "common/Arrotondamenti.h"

#include <algorithm>

namespace numelio {

namespace {

constexpr int64_t PassoConti = 4096; // columns between two publications of the running counts

void Pubblica(const EsitoSpoglio& e, ContiInCorso* inCorso) {
    if (!inCorso) return;
    for (size_t k = 0; k < 7; ++k)
        inCorso->vincite[k].store(e.VinciteSpoglio[k], std::memory_order_relaxed);
}

} // namespace

uint64_t MascheraEstratti(const MarcheNumeri& NumeriEstratti) {
    uint64_t m = 0;
    // Number n takes bit n, as in PuntiColonna, which shifts by the column's own bytes. A 64-bit
    // word ends at bit 63, so the columns checked must hold numbers below 64.
    for (int n = 1; n <= 63; ++n)
        if (NumeriEstratti[static_cast<size_t>(n)] == 1) m |= uint64_t{1} << n;
    return m;
}

EsitoSpoglio SpogliaSistema(const ColonneSistema& colonne, const MarcheNumeri& NumeriEstratti,
                            ControlloLavoro& lavoro, ContiInCorso* inCorso) {
    EsitoSpoglio e;
    e.totali = colonne.totali;
    const uint64_t estratti = MascheraEstratti(NumeriEstratti);
    LettoreColonneSistema lettore(colonne);
    std::array<int64_t, 7> schedina{};
    int posizione = 0;
    int64_t numeroSchedina = 0;
    bool vince = false;
    auto chiudiSchedina = [&] {
        ++numeroSchedina;
        if (!vince) return;
        vince = false;
        if (static_cast<int64_t>(e.righe.size()) < RigheSchedineMassime) {
            e.righe.push_back({numeroSchedina, schedina});
            schedina = {};
        } else {
            e.troppe = true;
        }
    };
    while (e.contate < e.totali) {
        const uint8_t* sei = lettore.Prossima();
        if (!sei) {
            e.errore = lettore.Errore();
            break;
        }
        const int p = PuntiColonna(sei, estratti);
        ++e.contate;
        ++e.VinciteSpoglio[static_cast<size_t>(p)];
        if (p >= 2) {
            ++schedina[static_cast<size_t>(p)];
            vince = true;
        }
        if (++posizione == 5) {
            posizione = 0;
            chiudiSchedina();
        }
        if (e.contate % PassoConti == 0) {
            Pubblica(e, inCorso);
            lavoro.Avanzamento(static_cast<double>(e.contate) / static_cast<double>(e.totali));
        }
        if (lavoro.Fermato()) {
            // A stop seen on the very last column left nothing uncounted, so that result stands as
            // complete.
            e.fermato = e.contate < e.totali;
            break;
        }
    }
    // A total that is no multiple of five leaves a slip open: of 12 columns the loop closes slips
    // 1 and 2, and columns 11 and 12 become slip 3 here.
    if (posizione > 0) chiudiSchedina();
    Pubblica(e, inCorso);
    return e;
}

std::vector<RigaTesti> RigheVincite(const EsitoSpoglio& esito, const std::string& NomeSistema) {
    std::vector<RigaTesti> righe;
    righe.reserve(esito.righe.size() + 1);
    for (const RigaSchedina& s : esito.righe) {
        RigaTesti r;
        r[0] = NomeSistema;
        for (size_t k = 2; k <= 6; ++k)
            if (s.punti[k] > 0) r[k] = std::to_string(s.punti[k]);
        r[7] = std::to_string(s.schedina);
        righe.push_back(r);
    }
    if (esito.troppe && !righe.empty()) {
        // The overflow notice takes over cells 1 to 5 of the last slip listed; the name, the count
        // of 6 and the slip number stay.
        RigaTesti& r = righe.back();
        r[1] = "Troppe";
        r[2] = "vincite";
        r[3] = "fine...!";
        r[4] = "avanzamento";
        r[5].clear();
    }
    RigaTesti totali;
    totali[0] = "Vincite";
    for (size_t k = 1; k <= 6; ++k)
        totali[k] = std::to_string(esito.VinciteSpoglio[k]);
    totali[7] = "0";
    righe.push_back(totali);
    return righe;
}

// An empty total returns zeros before the division. One hit in 100 columns gives 34.9, drawn as
// 35; one in 200 gives 17.45, rounded to 17 and then dropped to 0.
std::array<int, 7> AltezzeBarre(const std::array<int64_t, 7>& vincite, int64_t totali) {
    std::array<int, 7> h{};
    if (totali <= 0) return h;
    for (size_t k = 0; k <= 4; ++k)
        h[k] = static_cast<int>(ArrotondaPari(static_cast<double>(vincite[k]) * ScalaBarre /
                                              static_cast<double>(totali)));
    h[5] = vincite[5] > 0 ? 2090 : 0;
    h[6] = vincite[6] > 0 ? 2790 : 0;
    for (int& a : h)
        if (a < 30) a = 0;
    return h;
}

} // namespace numelio
