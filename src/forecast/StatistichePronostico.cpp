#include "forecast/StatistichePronostico.h"

#include "archive/FileArchivio.h"
#include "common/FormatoNumeri.h"

namespace numelio {

std::vector<NumeriEstrazione> NumeriEstrazioniInGioco(const CartellaProgramma& cartella) {
    const auto letto = EstrazioniDi(cartella, FileArchivioInGioco);
    std::vector<NumeriEstrazione> estrazioni;
    estrazioni.reserve(letto->estrazioni.size());
    for (const auto& e : letto->estrazioni)
        estrazioni.push_back(e.numeri);
    return estrazioni;
}

void ContaUscite::Estrazione(const std::vector<int>& presenti) {
    ++righe_;
    std::vector<bool> qui(misure_.size(), false);
    for (int k : presenti)
        if (k >= 0 && k < static_cast<int>(misure_.size())) qui[k] = true;
    for (size_t k = 0; k < misure_.size(); ++k) {
        if (qui[k]) {
            ++misure_[k].Usciti;
            ultima_[k] = righe_;
            if (intervallo_[k] > misure_[k].RitardoMax) misure_[k].RitardoMax = intervallo_[k];
            intervallo_[k] = 0;
        } else {
            ++intervallo_[k];
        }
    }
}

std::vector<MisureUscite> ContaUscite::Risultato(int64_t E) const {
    std::vector<MisureUscite> r = misure_;
    for (size_t k = 0; k < r.size(); ++k) {
        auto& m = r[k];
        m.Ritardo = m.Usciti > 0 ? E - ultima_[k] : E;
        if (m.Usciti > 0) {
            m.Frequenza = Currency::DaDouble(static_cast<double>(E) / static_cast<double>(m.Usciti))
                              .value_or(Currency{});
            // The quotient is taken in single precision, as the cycle always was.
            const float ciclo =
                static_cast<float>(m.Ritardo) / static_cast<float>(m.Frequenza.ComeDouble());
            m.Ciclo = Currency::DaDouble(ciclo).value_or(Currency{});
        }
    }
    return r;
}

std::vector<MisureUscite> FrequenzaNumeri(const std::vector<NumeriEstrazione>& estrazioni,
                                          int64_t E, int32_t NumeroMassimo) {
    ContaUscite conta(NumeroMassimo + 1);
    std::vector<int> presenti;
    for (const auto& e : estrazioni) {
        presenti.clear();
        for (int32_t n : e)
            if (n >= 1 && n <= NumeroMassimo) presenti.push_back(n);
        conta.Estrazione(presenti);
    }
    return conta.Risultato(E);
}

std::vector<MisureUscite> StatisticheClassi(const std::vector<NumeriEstrazione>& estrazioni,
                                            int64_t E,
                                            const std::array<int32_t, 91>& NumeriPronostico) {
    ContaUscite conta(7);
    for (const auto& e : estrazioni) {
        int k = 0;
        for (int32_t n : e)
            if (n >= 1 && n <= 90 && NumeriPronostico[n] > 0) ++k;
        conta.Estrazione({k});
    }
    return conta.Risultato(E);
}

std::string TestoFrequenza(Currency frequenza) {
    return FormatoItaliano(frequenza.ComeDouble(), 2, false);
}

std::string TestoCiclo(Currency ciclo) {
    return TestoFrequenza(ciclo).substr(0, 4);
}

AllarmeCiclo AllarmeDelCiclo(const std::string& testoCiclo) {
    std::string t = testoCiclo;
    for (char& c : t)
        if (c == ',') c = '.';
    const double v = Val(t);
    if (v >= 2) return AllarmeCiclo::Rosso;
    if (v >= 1) return AllarmeCiclo::Arancio;
    return AllarmeCiclo::Nessuno;
}

} // namespace numelio
