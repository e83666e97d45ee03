/*
 * Tabulates what a range of columns wins for choices of 3, 4, 5 and 6 forecast numbers.
 * CalcolaGarantite builds one index over the columns and, for each k in turn, has ContaVincite
 * fill a ProfiloGarantite, which RigheGarantite turns into rows. Vuoto, Esito and Unisci let
 * profiles of the same k be filled apart and added up.
 */
#include "analysis/VinciteGarantite.h"

#include "common/FormatoNumeri.h"

#include <algorithm>

namespace numelio {

std::unique_ptr<ProfiloVincite> ProfiloGarantite::Vuoto() const {
    return std::make_unique<ProfiloGarantite>(k_);
}

// W[h] is how many columns score exactly h for this choice. With k = 4, W[4] = 0, W[3] = 7 and
// W[2] = 12, the best level is 3 and the 7 is capped to class 5; level 3 then records 7 and level
// 2 records 12.
void ProfiloGarantite::Esito(const int64_t* W) {
    ++esaminate_;
    int b = k_;
    while (b >= 2 && W[b] < 1)
        --b;
    if (b < 2) {
        ++nessuna_;
        return;
    }
    Classe& c = classi_[static_cast<size_t>(b)][static_cast<size_t>(std::min<int64_t>(W[b], 5))];
    ++c.scelte;
    // Levels without a column are recorded as 0, so a range below the best level can start at 0.
    for (int h = b; h >= 2; --h)
        c.livelli[static_cast<size_t>(h)].Aggiungi(W[h]);
}

void ProfiloGarantite::Unisci(const ProfiloVincite& altro) {
    // The cast is unchecked: altro must be a ProfiloGarantite, and of the same k for the sums to
    // have a meaning. Estremi::Unisci passes over unset extremes, so an empty profile changes
    // nothing.
    const auto& a = static_cast<const ProfiloGarantite&>(altro);
    for (size_t b = 0; b < classi_.size(); ++b)
        for (size_t c = 0; c < classi_[b].size(); ++c) {
            classi_[b][c].scelte += a.classi_[b][c].scelte;
            for (size_t h = 0; h < 7; ++h)
                classi_[b][c].livelli[h].Unisci(a.classi_[b][c].livelli[h]);
        }
    nessuna_ += a.nessuna_;
    esaminate_ += a.esaminate_;
}

RigheTabella RigheGarantite(const ProfiloGarantite& p) {
    const int k = p.K();
    const std::string blocco = k == 6 ? "Sei" : TestoIntero(k);
    RigheTabella righe;
    if (k >= 4) righe.push_back({TipoRigaVincite::Separatore, {}});
    for (int b = k; b >= 2; --b)
        for (int c : {5, 4, 3, 2, 1}) {
            const ProfiloGarantite::Classe& classe = p.Di(b, c);
            if (classe.scelte == 0) continue;
            RigaVincite r;
            r.celle[0] = blocco;
            // In classes 1 to 4 the choices share the same count at level b, so c itself is
            // printed; class 5 needs its range.
            for (int h = b; h >= 2; --h)
                r.celle[static_cast<size_t>(7 - h)] =
                    h == b && c < 5 ? Str(c) : classe.livelli[static_cast<size_t>(h)].Testo();
            r.celle[6] = QuotaVincite(classe.scelte, p.Esaminate());
            righe.push_back(std::move(r));
        }
    if (p.Nessuna() > 0) {
        RigaVincite r;
        r.celle[0] = blocco;
        r.celle[6] = QuotaVincite(p.Nessuna(), p.Esaminate());
        righe.push_back(std::move(r));
    }
    return righe;
}

std::vector<int> NumeriDelPronostico(const std::array<int32_t, 91>& pronostico, int32_t N) {
    std::vector<int> numeri;
    for (int x = 1; x <= std::min<int32_t>(N, 90); ++x)
        if (pronostico[static_cast<size_t>(x)] > 0) numeri.push_back(x);
    return numeri;
}

EsitoGarantite CalcolaGarantite(const IngressoGarantite& in, ControlloLavoro& controllo,
                                int thread) {
    EsitoGarantite esito;
    const std::vector<int> numeri = NumeriDelPronostico(in.pronostico, in.NumeroMassimo);
    const int64_t quante = static_cast<int64_t>(in.colonne.size() / 6);
    const IndiceVincite indice(numeri, in.capogiochi, in.colonne.data(), quante, 6, thread);
    const int c = static_cast<int>(in.capogiochi.size());
    // The blocks' shares of the whole work, by the choices each examines.
    int64_t previste[7] = {};
    int64_t tutte = 0;
    for (int k = 3; k <= 6; ++k) {
        previste[k] = EsitiPrevisti(indice.Numeri(), k, std::min(c, k));
        tutte += previste[k];
    }
    int64_t prima = 0;
    for (int k = 3; k <= 6; ++k) {
        ProfiloGarantite profilo(k);
        // A capogioco that is no forecast number leaves no choice to examine.
        const int r = std::min(c, k);
        if (r <= indice.Primi()) {
            const auto avanza = [&](double f) {
                // prima holds the blocks already behind: with shares of 10, 20, 30 and 40, half of
                // the third block gives (30 + 15) / 100.
                if (tutte > 0) controllo.Avanzamento((prima + f * previste[k]) / tutte);
            };
            const EsitoConteggio e = ContaVincite(indice, k, r, profilo, &controllo, avanza, thread);
            if (e.fermato) {
                esito.fermato = true;
                return esito;
            }
        } else if (controllo.Fermato()) {
            esito.fermato = true;
            return esito;
        }
        prima += previste[k];
        // A block without choices comes through here too: it gives no class row, just the
        // separator from k = 4 on, and blocchi still goes up so that Completo can hold.
        for (RigaVincite& riga : RigheGarantite(profilo))
            esito.righe.push_back(std::move(riga));
        ++esito.blocchi;
    }
    return esito;
}

} // namespace numelio
