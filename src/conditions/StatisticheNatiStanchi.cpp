/*
 * Ranks the values 0 to 6 of the measures by weighing how many developed columns take them against
 * how often the draws did. ContaMisureArchivio counts the draws, CalcolaPunteggi joins its figures
 * with the development's tally and gives each value a key, and OrdinaValori filters, bands and
 * numbers the values. TestiNatiStanchi turns one value into grid cells; a value that has not been
 * through OrdinaValori still has rank 0.
 */
#include "conditions/StatisticheNatiStanchi.h"

#include "conditions/StatisticheConteggi.h"

#include <algorithm>
#include <cmath>

namespace numelio {

StatisticheArchivioNatiStanchi ContaMisureArchivio(std::span<const Estrazione> estrazioni,
                                                   int64_t inGioco, const TabelleCondizioni& t,
                                                   const std::array<int32_t, 91>& NumeriPronostico,
                                                   int32_t NumeroMassimo) {
    const size_t prese =
        std::min(estrazioni.size(), static_cast<size_t>(std::max<int64_t>(inGioco, 0)));
    // One counter for each measure, with the values 0 to 6. The 7 has to match the rows of
    // StatisticheArchivioNatiStanchi, since the std::copy below checks no bounds.
    std::vector<ContaUscite> conte(NumeroMisureNatiStanchi, ContaUscite(7));
    // None of the 37 measures reads the numbers' delays.
    static const std::array<int32_t, 91> senzaRitardi{};
    for (size_t i = 0; i < prese; ++i) {
        std::array<uint8_t, 6> numeri{};
        for (size_t p = 0; p < 6; ++p)
            numeri[p] = static_cast<uint8_t>(std::clamp(estrazioni[i].numeri[p], 1, 90));
        // Measured once per draw, outside the loop over the measures, which then just take their
        // value from c.
        const ColonnaMisurata c =
            MisuraColonna(numeri, t, senzaRitardi, senzaRitardi, NumeriPronostico, NumeroMassimo);
        for (size_t m = 0; m < MisureNatiStanchi.size(); ++m)
            conte[m].Estrazione(ValutaMisura(MisureNatiStanchi[m], c));
    }
    StatisticheArchivioNatiStanchi s{};
    for (size_t m = 0; m < MisureNatiStanchi.size(); ++m) {
        const std::vector<MisureUscite> r = conte[m].Risultato(static_cast<int64_t>(prese));
        std::copy(r.begin(), r.end(), s[m].begin());
    }
    return s;
}

// With 200 columns, 4 appearances give 5 x 200 / 4 = 250 and none gives 5 x 200 x 2 = 2000, so a
// value the draws never took ranks as if it had appeared half a time.
double Punteggio(int64_t sistema, int64_t usciti) {
    const double d = static_cast<double>(sistema);
    double k = usciti >= 1 ? 5.0 * d / static_cast<double>(usciti) : 5.0 * d;
    // A value without columns ends at 0.0000001 or 0.0000002, both under the 0.001 that Elencabile
    // asks for.
    if (k == 0) k = 0.0000001;
    if (usciti == 0) k *= 2;
    return k;
}

std::vector<ValoreNatiStanchi> CalcolaPunteggi(const StatisticheArchivioNatiStanchi& archivio,
                                               const DistribSistema& distribuzione) {
    std::vector<ValoreNatiStanchi> valori;
    valori.reserve(MisureNatiStanchi.size() * 7);
    for (size_t m = 0; m < MisureNatiStanchi.size(); ++m) {
        // The tally is indexed by the measure's number, the archive by its position m in
        // MisureNatiStanchi.
        const auto riga = static_cast<size_t>(MisureNatiStanchi[m].numero);
        for (size_t v = 0; v <= 6; ++v) {
            ValoreNatiStanchi x;
            x.numero = MisureNatiStanchi[m].numero;
            x.valore = static_cast<int>(v);
            x.sistema = distribuzione.DistribConteggi[riga][v];
            x.archivio = archivio[m][v];
            x.punteggio = Punteggio(x.sistema, x.archivio.Usciti);
            valori.push_back(x);
        }
    }
    return valori;
}

// A value with columns can still fail on its key: 1 column against 10000 appearances gives 0.0005.
bool Elencabile(const ValoreNatiStanchi& v) {
    return v.sistema > 0 && v.punteggio > 0.001;
}

int64_t FasciaDelPunteggio(double punteggio, int64_t inizio) {
    // The steps of 10 taken while the threshold stands above 100, then the steps of 0.001 down
    // to 0.001 itself.
    const int64_t grandi = inizio > 100000 ? (inizio - 100000 + 9999) / 10000 : 0;
    // With inizio 250000, grandi is 15, dopo 100000 and passi 100014: the thresholds run 240, 230
    // and so on to 100, then from 99.999 down to 0.001. A key of 235 gets band 2.
    const int64_t dopo = inizio - 10000 * grandi;
    const int64_t passi = grandi + dopo - 1;
    // The threshold of step k in thousandths. Step 1 already lies one step under inizio, so the
    // start itself is not compared.
    auto soglia = [&](int64_t k) { return k <= grandi ? inizio - 10000 * k : dopo - (k - grandi); };
    auto sopra = [&](int64_t k) { return punteggio > static_cast<double>(soglia(k)) / 1000.0; };
    // The last threshold is the lowest, so a key not above it is above none. Testing it first
    // guarantees that the search below has a step to find.
    if (passi < 1 || !sopra(passi)) return 0;
    // The threshold only falls: once above it, a key stays above.
    int64_t basso = 1, alto = passi;
    // Halving keeps alto on a step the key is above and ends at the first such step, after at most
    // 17 tests for 100014 steps.
    while (basso < alto) {
        const int64_t mezzo = basso + (alto - basso) / 2;
        if (sopra(mezzo))
            alto = mezzo;
        else
            basso = mezzo + 1;
    }
    return basso;
}

std::vector<ValoreNatiStanchi> OrdinaValori(const std::vector<ValoreNatiStanchi>& valori) {
    double piuAlto = 0;
    int64_t elencabili = 0;
    for (const ValoreNatiStanchi& v : valori) {
        piuAlto = std::max(piuAlto, v.punteggio);
        elencabili += Elencabile(v) ? 1 : 0;
    }
    if (elencabili == 0) return {};
    // The nearest whole number, a half to the even one.
    const auto massimo = static_cast<int64_t>(std::nearbyint(piuAlto));
    // At least one value is listable here, so the start is at least 1000 and the thresholds reach
    // down to 0.001, the limit Elencabile uses. No listable value therefore gets band 0, which
    // would sort ahead of the highest keys.
    const int64_t inizio = std::max(massimo, elencabili) * 1000;
    struct Voce {
        int64_t fascia;
        ValoreNatiStanchi valore;
    };
    std::vector<Voce> voci;
    for (const ValoreNatiStanchi& v : valori)
        if (Elencabile(v)) voci.push_back({FasciaDelPunteggio(v.punteggio, inizio), v});
    // Measure and value break the ties inside a band. CalcolaPunteggi makes one entry for each
    // measure and value, so the order does not depend on std::sort being unstable.
    std::sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) {
        if (a.fascia != b.fascia) return a.fascia < b.fascia;
        if (a.valore.numero != b.valore.numero) return a.valore.numero < b.valore.numero;
        return a.valore.valore < b.valore.valore;
    });
    std::vector<ValoreNatiStanchi> elenco;
    elenco.reserve(voci.size());
    for (Voce& v : voci) {
        v.valore.rango = static_cast<int64_t>(elenco.size()) + 1;
        elenco.push_back(v.valore);
    }
    return elenco;
}

const std::array<const char*, ColonneNatiStanchi> IntestazioniNatiStanchi = {"",
                                                                             "Condizione",
                                                                             "Valore Condizione",
                                                                             "Num. Colonne Sistema",
                                                                             "Usciti Archivio",
                                                                             "Frequenza Archivio",
                                                                             "Ritardo Archivio",
                                                                             "Rit.Max Archivio",
                                                                             "Ciclo Archivio",
                                                                             ""};

RigaNatiStanchi TestiNatiStanchi(const ValoreNatiStanchi& v) {
    RigaNatiStanchi r;
    // A null result is allowed for and leaves the name cell empty.
    const MisuraNatiStanchi* m = MisuraDelNumero(v.numero);
    const TestiConteggio t = TestiDelConteggio(v.archivio);
    // The cells follow the order of IntestazioniNatiStanchi; moving one means moving the other.
    r.celle = {std::to_string(v.numero),
               m ? m->nome : "",
               std::to_string(v.valore),
               std::to_string(v.sistema),
               t.usciti,
               t.frequenza,
               t.ritardo,
               t.ritardoMassimo,
               t.ciclo,
               TestoConteggio(v.rango)};
    r.colore = t.colore;
    return r;
}

} // namespace numelio
