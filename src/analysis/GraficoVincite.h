#pragma once
// The best score of the columns over every six-number outcome of the forecast: for each set
// of six forecast numbers that a draw could bring, the most of them that one column holds (0
// to 6), and the share of the outcomes per score. The column viewer charts it over its
// selected columns ("Grafico vincite", optionally only over the outcomes that hold every
// capogioco of the selection); the win graph charts it over the current system (optionally
// only over the outcomes that hold every fixed number) and keeps it in RisultatiGrafico.
//
// A running count can be followed while it runs: the workers add what they counted to shared
// counters every few thousand outcomes, and the window draws them against the outcomes it
// expects.

#include "analysis/ConteggioVincite.h"
#include "common/StatoPronostico.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

// The counts of a running computation, for the window.
struct PuntiInCorso {
    std::array<std::atomic<int64_t>, 7> punti{};
};

class ProfiloPunti : public ProfiloVincite {
public:
    explicit ProfiloPunti(PuntiInCorso* inCorso = nullptr) : inCorso_(inCorso) {}
    ~ProfiloPunti() override;

    std::unique_ptr<ProfiloVincite> Vuoto() const override;
    void Esito(const int64_t* W) override;
    void Unisci(const ProfiloVincite& altro) override;

    // Outcomes per best score 0 to 6.
    const std::array<int64_t, 7>& Punti() const { return punti_; }
    int64_t Esiti() const;

private:
    void Versa();

    PuntiInCorso* inCorso_;
    std::array<int64_t, 7> punti_{};
    std::array<int64_t, 7> versati_{};
    int64_t daVersare_ = 0;
};

struct IngressoPunti {
    const uint8_t* colonne = nullptr; // six numbers a column
    int64_t quante = 0;
    std::vector<int> numeri;    // the forecast numbers, ascending
    std::vector<int> richiesti; // numbers every outcome holds, ascending
};

struct EsitoPunti {
    std::array<int64_t, 7> punti{};
    int64_t esiti = 0; // outcomes scored
    bool fermato = false;
};

EsitoPunti CalcolaPunti(const IngressoPunti& ingresso, ControlloLavoro& controllo,
                        PuntiInCorso* inCorso = nullptr, int thread = 0);

// The outcomes a computation expects: C(n - m, 6 - m) for m required numbers (1 for six
// numbers or fewer, as the program's tables hold it).
int64_t EsitiAttesi(int numeri, int richiesti);

// ---- the column viewer's chart, in twips: the bars stand on 5,280, 100 per cent = 2,080 ----

struct BarraProbabilita {
    int altezza = 0; // twips
    int cima = 5280;
    std::string etichetta; // "000.00"
};

// The bar of `quanti` outcomes out of `esiti` (no label when esiti is 0).
BarraProbabilita BarraDiProbabilita(int64_t quanti, int64_t esiti);

// ---- the win graph, in millimetres: 0 % on 72.5, 0.68 mm per per cent ----

struct BarraGrafico {
    double cima = 72;    // mm
    double altezza = 0;  // mm, without the half millimetre the window adds
    std::string quota;   // "000.0000"
    double percento = 0;
};

BarraGrafico BarraDelGrafico(int64_t quanti, int64_t esiti);

// Keeps a finished chart; Ripristina gives it back, nothing when the cache holds no result.
void ConservaGrafico(TabellaRisultatiGrafico& cache, const std::array<BarraGrafico, 7>& barre);
std::optional<std::array<BarraGrafico, 7>> RipristinaGrafico(const TabellaRisultatiGrafico& cache);

} // namespace numelio
