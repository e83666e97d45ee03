/*
 * Tallies six-number outcomes by their best score and turns the tallies into chart bars.
 * CalcolaPunti builds an index of the columns and lets ContaVincite report outcomes to a
 * ProfiloPunti, which keeps its own counts and pours their growth into the shared PuntiInCorso.
 * The bar functions need just one score's count and the total, so they can draw a running count as
 * well as a finished one.
 */
#include "analysis/GraficoVincite.h"

#include "common/Arrotondamenti.h"
#include "common/Combinazioni.h"
#include "common/FormatoNumeri.h"

#include <algorithm>

namespace numelio {

namespace {
// Outcomes a worker counts before it adds them to the shared counters.
constexpr int64_t Versamento = 4096;
} // namespace

// Pours the last part, shorter than a full batch, so the shared counters must outlive the profile.
ProfiloPunti::~ProfiloPunti() {
    Versa();
}

std::unique_ptr<ProfiloVincite> ProfiloPunti::Vuoto() const {
    return std::make_unique<ProfiloPunti>(inCorso_);
}

void ProfiloPunti::Esito(const int64_t* W) {
    // The search from 6 down finds the best score: with W[6] and W[5] at 0 and W[4] at 2 the
    // outcome counts under 4.
    int b = 6;
    while (b >= 1 && W[b] < 1)
        --b;
    ++punti_[static_cast<size_t>(std::max(b, 0))];
    if (inCorso_ && ++daVersare_ >= Versamento) Versa();
}

void ProfiloPunti::Versa() {
    daVersare_ = 0;
    if (!inCorso_) return;
    for (size_t k = 0; k < 7; ++k) {
        // Only the growth since the last pour is added; pouring the whole count again would tally
        // outcomes twice.
        const int64_t d = punti_[k] - versati_[k];
        if (d) inCorso_->punti[k].fetch_add(d, std::memory_order_relaxed);
        versati_[k] = punti_[k];
    }
}

void ProfiloPunti::Unisci(const ProfiloVincite& altro) {
    const auto& a = static_cast<const ProfiloPunti&>(altro);
    for (size_t k = 0; k < 7; ++k) {
        punti_[k] += a.punti_[k];
        // What the other one has poured already counts as poured here too.
        versati_[k] += a.punti_[k];
    }
}

int64_t ProfiloPunti::Esiti() const {
    int64_t s = 0;
    for (int64_t v : punti_)
        s += v;
    return s;
}

EsitoPunti CalcolaPunti(const IngressoPunti& in, ControlloLavoro& controllo, PuntiInCorso* inCorso,
                        int thread) {
    EsitoPunti esito;
    const IndiceVincite indice(in.numeri, in.richiesti, in.colonne, in.quante, 6, thread);
    const int r = static_cast<int>(in.richiesti.size());
    // Too many required numbers end here, with the counts at 0 and fermato false.
    if (r > indice.Primi() || r > 6) return esito;
    ProfiloPunti profilo(inCorso);
    const EsitoConteggio e = ContaVincite(
        indice, 6, r, profilo, &controllo, [&](double f) { controllo.Avanzamento(f); }, thread);
    esito.fermato = e.fermato;
    esito.punti = profilo.Punti();
    esito.esiti = profilo.Esiti();
    return esito;
}

int64_t EsitiAttesi(int n, int m) {
    if (n <= 6) return 1;
    // Ten numbers with two required leave C(8, 4) = 70 outcomes.
    return Binomiale(n - m, 6 - m);
}

BarraProbabilita BarraDiProbabilita(int64_t quanti, int64_t esiti) {
    BarraProbabilita b;
    if (esiti <= 0) return b;
    // 25 outcomes of 100 give p = 25, a height of 520 twips and a top at 4760.
    const double p = 100.0 * static_cast<double>(quanti) / static_cast<double>(esiti);
    b.altezza = static_cast<int>(ArrotondaPari(p * 20.8));
    b.cima = 5280 - b.altezza;
    b.etichetta = FormatoZeri(static_cast<double>(quanti) / (static_cast<double>(esiti) / 100.0), 3, 2);
    return b;
}

BarraGrafico BarraDelGrafico(int64_t quanti, int64_t esiti) {
    BarraGrafico b;
    if (esiti <= 0) return b;
    b.percento = static_cast<double>(quanti) / static_cast<double>(esiti) * 100.0;
    b.altezza = 0.68 * b.percento;
    b.cima = 72 - b.altezza;
    b.quota = FormatoZeri(b.percento, 3, 4);
    return b;
}

void ConservaGrafico(TabellaRisultatiGrafico& cache, const std::array<BarraGrafico, 7>& barre) {
    cache = {};
    for (size_t k = 0; k < 7; ++k) {
        cache[0][k] = barre[k].quota;
        cache[1][k] = StrDoppio(barre[k].cima);
        cache[2][k] = StrDoppio(barre[k].altezza);
    }
}

std::optional<std::array<BarraGrafico, 7>> RipristinaGrafico(const TabellaRisultatiGrafico& cache) {
    bool risultato = false;
    // BarraDelGrafico puts tops between 72 (0 %) and 4 (100 %), so one above 0 shows that a chart
    // was kept.
    for (size_t k = 0; k < 7; ++k)
        if (Val(cache[1][k]) > 0) risultato = true;
    if (!risultato) return std::nullopt;
    std::array<BarraGrafico, 7> barre{};
    for (size_t k = 0; k < 7; ++k) {
        barre[k].quota = cache[0][k];
        barre[k].cima = Val(cache[1][k]);
        barre[k].altezza = Val(cache[2][k]);
        // The percentage is not kept, so it is worked back from the height: 17 mm gives 25.
        barre[k].percento = barre[k].altezza / 0.68;
    }
    return barre;
}

} // namespace numelio
