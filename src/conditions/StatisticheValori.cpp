/*
 * Counts how the values of a value condition fell in the draws, turns the figures into texts and
 * colours, and prepares the headings and page sizes of their printout. CalcolaStatisticheArchivio
 * lets the profile measure the draws and tallies the measures; TestiDi formats one resulting row.
 * DistribuzioneSistema covers the same range of values for the developed columns, so its entries
 * line up with the archive's by index.
 */
#include "conditions/StatisticheValori.h"

#include "archive/StatisticheUscite.h"
#include "archive/VersioneProgramma.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

std::vector<StatisticaValore> CalcolaStatisticheArchivio(const StatoProgramma& s,
                                                         const ProfiloValori& p, int k,
                                                         const std::vector<Estrazione>& estrazioni,
                                                         int64_t N, StatisticaValore* oltre) {
    const int V = p.valoreMassimo;
    // Only the first N draws count, the draws in play being N.
    const size_t letti = std::min(estrazioni.size(), static_cast<size_t>(std::max<int64_t>(N, 0)));
    std::vector<int32_t> misure;
    misure.reserve(letti);
    if (p.misure) p.misure(s, k, std::span<const Estrazione>(estrazioni.data(), letti), misure);
    // The draws whose measure lies above the table count under a value of their own, V + 1.
    ContaUscite conta(V + 2);
    for (int32_t b : misure) {
        // The two marker values are sorted out before the comparison with V, so that neither is
        // counted as a measure. This one leaves the counter untouched, the next goes to
        // SoloRitardo.
        if (b == MisuraNonContata) continue;
        if (b == MisuraSoloRitardo) {
            conta.SoloRitardo();
            continue;
        }
        // With V = 280, as in ProfiloSomma, a measure of 280 counts under 280 and one of 300 under
        // 281.
        conta.Estrazione(b > V ? V + 1 : b);
    }
    // The divisor comes from N as passed, not from letti.
    const auto m = conta.Risultato(p.divisore ? p.divisore(N) : N);
    // The table ends at V; the entry V + 1 goes out through oltre, when the caller passes one.
    std::vector<StatisticaValore> r(static_cast<size_t>(V) + 1);
    auto copia = [](const MisureUscite& x) {
        StatisticaValore v;
        v.usciti = x.Usciti;
        v.ritardo = x.Ritardo;
        v.ritardoMassimo = x.RitardoMax;
        v.frequenza = x.Frequenza.ComeDouble();
        v.ciclo = x.Ciclo.ComeDouble();
        v.percentuale = x.Percentuale.ComeDouble();
        return v;
    };
    for (size_t v = 0; v < r.size(); ++v)
        r[v] = copia(m[v]);
    if (oltre) *oltre = copia(m[static_cast<size_t>(V) + 1]);
    return r;
}

std::string DueDecimali(double x) {
    return FormatoItaliano(x, 2, false);
}

// A cut, not a rounding: "12,34" becomes "12,3" and "123,45" becomes "123,". A shorter text comes
// back whole.
std::string QuattroCaratteri(const std::string& t) {
    return t.substr(0, 4);
}

std::string TestoConteggio(int64_t n) {
    return " " + std::to_string(n);
}

ColoreCiclo ColoreDelCiclo(const std::string& testo) {
    std::string t = testo;
    for (char& c : t)
        if (c == ',') c = '.';
    // The text has a decimal point by now, so "1,50" counts as 1.5 and gives Arancio. The higher
    // limit is tested first, since 2 or more would also pass the second test.
    const double v = Val(t);
    if (v >= 2) return ColoreCiclo::Rosso;
    if (v >= 1) return ColoreCiclo::Arancio;
    return ColoreCiclo::Normale;
}

TestiStatistica TestiDi(const StatisticaValore& s) {
    TestiStatistica t;
    t.usciti = TestoConteggio(s.usciti);
    t.frequenza = DueDecimali(s.frequenza);
    t.ritardo = TestoConteggio(s.ritardo);
    t.ritardoMassimo = TestoConteggio(s.ritardoMassimo);
    t.ciclo = QuattroCaratteri(DueDecimali(s.ciclo));
    t.percentuale = QuattroCaratteri(DueDecimali(s.percentuale));
    t.colore = ColoreDelCiclo(t.ciclo);
    return t;
}

ProfiloTesto ProfiloTestoValori() {
    return ProfiloTestoValori("ZUV-Pavilorn  Versione: " + TestoVersione());
}

ProfiloTesto ProfiloTestoValori(const std::string& primaRiga) {
    ProfiloTesto p;
    p.testa = {primaRiga, "", ""};
    p.riga =
        CampiContigui({{0, 16}, {1, 15}, {2, 15}, {3, 15}, {4, 15}, {5, 15}, {6, 10}, {7, 10}});
    return p;
}

std::string VersioneIntestata(const ProfiloValori& p, const std::string& nome) {
    // Without a name there is nothing to introduce.
    return TestoVersione() +
           (p.conIntestatario && !nome.empty() ? "   Intestato a: " + nome : std::string());
}

ProfiloTesto ProfiloTestoValori(const ProfiloValori& p, const std::string& nome) {
    // spaziVersione must not be negative: cast to size_t, it would ask for a huge string.
    return ProfiloTestoValori("ZUV-Pavilorn" +
                              std::string(static_cast<size_t>(p.spaziVersione), ' ') +
                              "Versione: " + VersioneIntestata(p, nome));
}

ProfiloFoglio ProfiloFoglioValori(const ProfiloValori& p) {
    ProfiloFoglio f;
    f.righeCorpo = p.righeFoglio;
    f.ultimaRiga = p.ultimaRigaFoglio;
    return f;
}

std::vector<int64_t> DistribuzioneSistema(const StatoProgramma& s, const ProfiloValori& p, int k) {
    std::vector<int64_t> d(static_cast<size_t>(p.valoreMassimo) + 1, 0);
    const DescrizioneTipo& tipo = Descrizione(p.tipo);
    // A type without a distribution gives valoreMassimo + 1 zeros, so the result can be indexed by
    // value either way.
    if (!tipo.distribuzione) return d;
    // k counts from 1, so k = 1 reads primoSlot itself and k = 3 the slot two further on.
    const std::span<const int32_t> riga =
        tipo.distribuzione(s.DistribSistema, tipo.primoSlot + k - 1);
    // Stops at the shorter of the two rows: values the tally does not hold keep their 0, and
    // entries beyond valoreMassimo are left out.
    for (size_t v = 0; v < d.size() && v < riga.size(); ++v)
        d[v] = riga[v];
    return d;
}

} // namespace numelio
