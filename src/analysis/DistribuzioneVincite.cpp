/*
 * Turns the forecast and the system's columns into the rows of the win table, and those rows into
 * a cached copy and export texts. One index is built for the whole run; each of up to six passes
 * feeds a fresh profile through ContaVincite, which sorts outcomes into groups by best class and
 * level. The workers' profiles are merged before RigheDistribuzione reads the groups, so rows
 * appear only for passes that ran to their end. The cache holds cell texts without row types, so
 * restoring works the types out again from the first cell.
 */
#include "analysis/DistribuzioneVincite.h"

#include "analysis/VinciteGarantite.h"
#include "common/FormatoNumeri.h"

#include <algorithm>

namespace numelio {

const char* ParolaDi(int K) {
    // Entry 0 only keeps the index equal to K. The result points to a string literal, so callers
    // need not copy or free it.
    static const char* const parole[7] = {"", "Uno", "Due", "Tre", "Quattro", "Cinque", "Sei"};
    return K >= 1 && K <= 6 ? parole[K] : "";
}

std::unique_ptr<ProfiloVincite> ProfiloDistribuzione::Vuoto() const {
    return std::make_unique<ProfiloDistribuzione>(K_);
}

void ProfiloDistribuzione::Esito(const int64_t* W) {
    ++esiti_;
    int b = K_;
    // W[0] is left out because meeting none of the outcome's numbers wins nothing. With K = 3 and
    // W = {90, 8, 2, 0} the scan stops at b = 2.
    while (b >= 1 && W[b] < 1)
        --b;
    if (b < 1) {
        ++perdenti_;
        return;
    }
    // Row order of the levels: five or more, 4, 3, 2, 1; for the sixes of K = 6, two or more
    // sixes, then one six with four or more, 3, 2, 1, 0 fives.
    int livello;
    // Levels run from the best down so that the index is also the row order. One six with two
    // fives gives 1 + (4 - 2) = 3; two sixes give 0 whatever the fives. In the other branch W[b] =
    // 7 is capped at 5 and gives 0, while W[b] = 1 gives 4.
    if (K_ == 6 && b == 6)
        livello = W[6] >= 2 ? 0 : 1 + (4 - static_cast<int>(std::min<int64_t>(W[5], 4)));
    else
        livello = 5 - static_cast<int>(std::min<int64_t>(W[b], 5));
    Gruppo& g = gruppi_[static_cast<size_t>(b)][static_cast<size_t>(livello)];
    ++g.esiti;
    // Classes above b are zero by the choice of b and need no range. Lower classes are added even
    // when their W is zero, so a smallest value of 0 can show in the row.
    for (int c = b; c >= 1; --c)
        g.classi[static_cast<size_t>(c)].Aggiungi(W[c]);
}

void ProfiloDistribuzione::Unisci(const ProfiloVincite& altro) {
    // The cast is unchecked: `altro` must be a ProfiloDistribuzione, and of the same K, since
    // levels mean something else for K = 6. Vuoto() meets both by passing on K_.
    const auto& a = static_cast<const ProfiloDistribuzione&>(altro);
    for (size_t b = 0; b < gruppi_.size(); ++b)
        for (size_t l = 0; l < gruppi_[b].size(); ++l) {
            gruppi_[b][l].esiti += a.gruppi_[b][l].esiti;
            for (size_t c = 0; c < 7; ++c)
                gruppi_[b][l].classi[c].Unisci(a.gruppi_[b][l].classi[c]);
        }
    perdenti_ += a.perdenti_;
    esiti_ += a.esiti_;
}

RigheTabella RigheDistribuzione(const ProfiloDistribuzione& p) {
    const int K = p.K();
    const std::string parola = ParolaDi(K);
    RigheTabella righe;
    if (K >= 2) righe.push_back({TipoRigaVincite::Separatore, {}});
    std::array<int64_t, 7> totali{};
    for (int b = K; b >= 1; --b)
        for (int l = 0; l < p.Livelli(b); ++l) {
            const ProfiloDistribuzione::Gruppo& g = p.Di(b, l);
            // A group without outcomes has no extremes to show, so it gets no row.
            if (g.esiti == 0) continue;
            RigaVincite r;
            r.celle[0] = parola;
            for (int c = b; c >= 1; --c)
                r.celle[static_cast<size_t>(7 - c)] = g.classi[static_cast<size_t>(c)].Testo();
            r.celle[7] = QuotaVincite(g.esiti, p.Esiti());
            totali[static_cast<size_t>(b)] += g.esiti;
            righe.push_back(std::move(r));
        }
    if (p.Perdenti() > 0) {
        RigaVincite r;
        r.celle[0] = parola;
        // The class cells stay empty, but the label is needed: a restored row with an empty first
        // cell is taken for a separator.
        r.celle[7] = QuotaVincite(p.Perdenti(), p.Esiti());
        righe.push_back(std::move(r));
    }
    RigaVincite totale{TipoRigaVincite::Totale, {}};
    totale.celle[0] = "Di Fare..";
    // Classes up to K get a share even when it is zero; the columns of classes above K stay empty.
    // Together with the losing share these cover every outcome of the pass once.
    for (int c = K; c >= 1; --c)
        totale.celle[static_cast<size_t>(7 - c)] =
            QuotaVincite(totali[static_cast<size_t>(c)], p.Esiti());
    totale.celle[7] = QuotaVincite(p.Perdenti(), p.Esiti());
    righe.push_back(std::move(totale));
    if (K == 6) righe.push_back({TipoRigaVincite::Separatore, {}});
    return righe;
}

EsitoDistribuzione CalcolaDistribuzione(const IngressoDistribuzione& in, ControlloLavoro& controllo,
                                        const std::function<void(int, double)>& avanzamento,
                                        int thread) {
    EsitoDistribuzione esito;
    const std::vector<int> numeri = NumeriDelPronostico(in.pronostico, in.NumeroMassimo);
    std::vector<int> fissi;
    // A forecast sign of 2 marks a fixed number. The fixed numbers are drawn from `numeri`, so all
    // of them find a place in the index's first positions.
    if (in.conCapogiochi)
        for (int x : numeri)
            if (in.pronostico[static_cast<size_t>(x)] == 2) fissi.push_back(x);
    esito.numeri = static_cast<int>(numeri.size());
    const IndiceVincite indice(numeri, fissi, in.colonne, in.quante, 6, thread);
    const int F = static_cast<int>(fissi.size());
    for (int K = 1; K <= 6; ++K) {
        if (controllo.Fermato()) {
            esito.fermato = true;
            return esito;
        }
        // An outcome of K numbers can't hold more than K fixed ones. With three fixed numbers, K =
        // 2 visits the single outcome made of the first two.
        const int r = std::min(F, K);
        // A forecast of four numbers ends here at K = 5, with passi = 4 and the rows of the first
        // four passes kept.
        if (EsitiPrevisti(indice.Numeri(), K, r) == 0) {
            esito.passoVuoto = K;
            return esito;
        }
        ProfiloDistribuzione profilo(K);
        const auto avanza = [&](double f) {
            if (avanzamento) avanzamento(K, f);
        };
        const EsitoConteggio e = ContaVincite(indice, K, r, profilo, &controllo, avanza, thread);
        // A stopped profile is incomplete, so its rows are dropped; those of earlier passes stay
        // in the result.
        if (e.fermato) {
            esito.fermato = true;
            return esito;
        }
        for (RigaVincite& riga : RigheDistribuzione(profilo))
            esito.righe.push_back(std::move(riga));
        ++esito.passi;
    }
    return esito;
}

bool ConservaDistribuzione(TabellaRisultatiVincite& cache, const RigheTabella& righe) {
    // R counts the heading too, so 99 rows are the most that fit. Cache row r holds table row r -
    // 1.
    const size_t R = righe.size() + 1;
    if (R > 100 || righe.empty()) return false;
    cache = {};
    for (size_t r = 1; r < R; ++r)
        for (size_t c = 0; c < 8; ++c)
            cache[r][c] = righe[r - 1].celle[c];
    // The count takes the place of the first row's label. Nothing is lost, since a full table
    // begins with K = 1, which has no separator before it, and that label is known to be "Uno".
    cache[1][0] = std::to_string(R);
    return true;
}

std::optional<RigheTabella> RipristinaDistribuzione(const TabellaRisultatiVincite& cache) {
    if (cache[1][0].empty()) return std::nullopt;
    // The clamp keeps r between 1 and 100 whatever the cell holds. A stored 31 brings back rows 1
    // to 30.
    const auto R = static_cast<size_t>(std::clamp<double>(Val(cache[1][0]), 2, 101));
    RigheTabella righe;
    for (size_t r = 1; r < R; ++r) {
        RigaVincite riga;
        for (size_t c = 0; c < 8; ++c)
            riga.celle[c] = cache[r][c];
        if (r == 1) riga.celle[0] = ParolaDi(1); // the row count stood in its place
        if (riga.celle[0].empty()) riga.tipo = TipoRigaVincite::Separatore;
        righe.push_back(std::move(riga));
    }
    return righe;
}

TabellaTesti TestiDistribuzione(const RigheTabella& righe) {
    TabellaTesti t;
    for (const char* i : IntestazioniDistribuzione)
        t.intestazioni.emplace_back(i);
    for (const RigaVincite& r : righe)
        t.righe.emplace_back(r.celle.begin(), r.celle.end());
    return t;
}

ProfiloTesto ProfiloTestoDistribuzione(const std::string& versione) {
    ProfiloTesto p;
    p.testa = {"ZUV-Pavilorn   Numelio   Versione: " + versione, "",
               std::string(47, ' ') + "Distribuzione Vincite", " "};
    p.riga = CampiContigui({{0, 15}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}, {6, 15}, {7, 15}});
    p.rigaSeparatore = std::string(169, '-');
    return p;
}

ProfiloFoglio ProfiloFoglioDistribuzione() {
    ProfiloFoglio p;
    p.righeCorpo = 250;
    p.ultimaRiga = 1432;
    p.celleSeparatore = "--------";
    return p;
}

} // namespace numelio
