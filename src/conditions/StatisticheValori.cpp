#include "conditions/StatisticheValori.h"

#include "archive/VersioneProgramma.h"
#include "common/Codifica.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

#include <cmath>

namespace numelio {

namespace {

// Fixed point at four decimals, halves to the even digit.
double QuattroDecimali(double x) {
    return std::nearbyint(x * 10000.0) / 10000.0;
}

} // namespace

std::vector<StatisticaValore> CalcolaStatisticheArchivio(const StatoProgramma& s,
                                                         const ProfiloValori& p, int k,
                                                         const std::vector<Estrazione>& estrazioni,
                                                         int64_t N) {
    const int V = p.valoreMassimo;
    std::vector<StatisticaValore> r(static_cast<size_t>(V) + 1);
    std::vector<int64_t> assenza(static_cast<size_t>(V) + 1, 0);
    std::vector<int64_t> ritardi(static_cast<size_t>(s.NumeroMassimo) + 1, 0);
    int64_t contoAllaRovescia = N;
    int64_t letti = 0;
    for (const Estrazione& e : estrazioni) {
        if (++letti > N) break;
        const int b = p.misuraEstrazione(s, k, e.numeri.data(), ritardi);
        for (int m = 1; m <= s.NumeroMassimo; ++m) {
            bool uscito = false;
            for (int32_t n : e.numeri)
                uscito = uscito || n == m;
            ritardi[static_cast<size_t>(m)] = uscito ? 0 : ritardi[static_cast<size_t>(m)] + 1;
        }
        --contoAllaRovescia;
        const bool dentro = b >= 0 && b <= V;
        if (dentro) {
            ++r[static_cast<size_t>(b)].usciti;
            r[static_cast<size_t>(b)].ritardo = contoAllaRovescia;
        }
        for (int v = 0; v <= V; ++v) {
            if (dentro && v == b) continue;
            ++assenza[static_cast<size_t>(v)];
        }
        if (dentro) {
            auto& x = r[static_cast<size_t>(b)];
            x.ritardoMassimo = std::max(x.ritardoMassimo, assenza[static_cast<size_t>(b)]);
            assenza[static_cast<size_t>(b)] = 0;
        }
    }
    for (auto& x : r) {
        if (x.usciti == 0) {
            x.ritardo = N;
            continue;
        }
        x.percentuale =
            QuattroDecimali(static_cast<double>(x.usciti) * 100.0 / static_cast<double>(N));
        x.frequenza = QuattroDecimali(static_cast<double>(N) / static_cast<double>(x.usciti));
        const float ciclo = static_cast<float>(static_cast<double>(x.ritardo) / x.frequenza);
        x.ciclo = QuattroDecimali(static_cast<double>(ciclo));
    }
    return r;
}

std::string DueDecimali(double x) {
    return FormatoItaliano(x, 2, false);
}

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

std::string TestoEsportazione(const std::vector<RigaTabella>& righe) {
    static constexpr size_t Larghezze[8] = {16, 15, 15, 15, 15, 15, 10, 10};
    std::string t = "ZUV-Pavilorn  Versione: " + TestoVersione() + "\r\n\r\n\r\n";
    for (const RigaTabella& r : righe) {
        for (size_t i = 0; i < 8; ++i) {
            // Widths count characters of the file's 8-bit text.
            std::string campo = AWindows1252(r[i]).substr(0, Larghezze[i]);
            campo.resize(Larghezze[i], ' ');
            t += campo;
        }
        t += "\r\n";
    }
    return t;
}

std::vector<int64_t> DistribuzioneSistema(const StatoProgramma& s, const ProfiloValori& p, int k) {
    std::vector<int64_t> d(static_cast<size_t>(p.valoreMassimo) + 1, 0);
    const DescrizioneTipo& tipo = Descrizione(p.tipo);
    if (!tipo.distribuzione) return d;
    const std::span<const int32_t> riga =
        tipo.distribuzione(s.DistribSistema, tipo.primoSlot + k - 1);
    for (size_t v = 0; v < d.size() && v < riga.size(); ++v)
        d[v] = riga[v];
    return d;
}

} // namespace numelio
