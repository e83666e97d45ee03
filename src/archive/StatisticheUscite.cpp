/*
 * Keeps running tallies per value while draws are fed in, and turns them into intervals, delays
 * and cycles when asked. Two counters drive it: contate_ measures the absences between appearances
 * and conteggio_ the delay, and they part when SoloRitardo moves the second alone. Every
 * Estrazione call advances both before it records appearances, so draws are numbered from 1 and 0
 * stands for the start. Asking for results changes no tally, so feeding may go on afterwards.
 */
#include "archive/StatisticheUscite.h"

#include <algorithm>

namespace numelio {

ContaUscite::ContaUscite(int valori) : valori_(static_cast<size_t>(std::max(valori, 0))) {}

void ContaUscite::Appare(int v) {
    if (v < 0 || static_cast<size_t>(v) >= valori_.size()) return;
    Valore& x = valori_[static_cast<size_t>(v)];
    if (x.ultimaContata == contate_ && x.usciti > 0) return; // twice in one draw
    // The draws between this appearance and the one before, or the start.
    x.assenzaMassima = std::max(x.assenzaMassima, contate_ - x.ultimaContata - 1);
    // Set after the absence is taken: appearances at draws 3 and 7 give absences of 2 and then 3.
    x.ultimaContata = contate_;
    x.ultimoConteggio = conteggio_;
    ++x.usciti;
}

void ContaUscite::Estrazione(int valore) {
    ++conteggio_;
    ++contate_;
    Appare(valore);
}

void ContaUscite::Estrazione(std::span<const int32_t> valori) {
    ++conteggio_;
    ++contate_;
    for (int32_t v : valori)
        Appare(v);
}

void ContaUscite::Estrazione(int valore, int32_t anno) {
    Estrazione(valore);
    // Compared with the last row alone. The row is opened even when the value is out of range, so
    // that year still counts in the divisor of the means.
    if (anni_.empty() || anni_.back().anno != anno)
        anni_.push_back({anno, std::vector<int64_t>(valori_.size(), 0)});
    if (valore >= 0 && static_cast<size_t>(valore) < valori_.size())
        ++anni_.back().usciti[static_cast<size_t>(valore)];
}

TabellaAnni ContaUscite::PerAnno() const {
    TabellaAnni t;
    t.righe = anni_;
    if (anni_.empty()) return t;
    const float righe = static_cast<float>(anni_.size());
    for (const Valore& x : valori_) {
        const float media = static_cast<float>(x.usciti) / righe;
        t.media.push_back(Currency::DaDouble(static_cast<double>(media)).value_or(Currency{}));
    }
    return t;
}

void OrdinaAnni(TabellaAnni& t, int colonna, bool discendente) {
    auto chiave = [colonna](const RigaAnno& r) -> int64_t {
        if (colonna <= 0) return r.anno;
        const auto v = static_cast<size_t>(colonna - 1);
        return v < r.usciti.size() ? r.usciti[v] : 0;
    };
    std::stable_sort(t.righe.begin(), t.righe.end(), [&](const RigaAnno& a, const RigaAnno& b) {
        return discendente ? chiave(a) > chiave(b) : chiave(a) < chiave(b);
    });
}

std::vector<MisureUscite> ContaUscite::Risultato(int64_t divisore) const {
    std::vector<MisureUscite> r(valori_.size());
    for (size_t v = 0; v < valori_.size(); ++v) {
        const Valore& x = valori_[v];
        MisureUscite& m = r[v];
        m.Usciti = x.usciti;
        m.RitardoMax = x.assenzaMassima;
        m.Ritardo = x.usciti > 0 ? divisore - x.ultimoConteggio : divisore;
        // A value never seen keeps its three ratios at 0, and the divisions below do not meet a
        // zero.
        if (x.usciti == 0 || divisore <= 0) continue;
        const double d = static_cast<double>(divisore), u = static_cast<double>(x.usciti);
        m.Frequenza = Currency::DaDouble(d / u).value_or(Currency{});
        m.Percentuale = Currency::DaDouble(u * 100.0 / d).value_or(Currency{});
        // The cycle divides by the interval as held at four decimals: 10 draws and 3 appearances
        // give 3.3333, and a delay of 2 then gives 0.6000.
        const double f = m.Frequenza.ComeDouble();
        if (f > 0) {
            const float ciclo = static_cast<float>(static_cast<double>(m.Ritardo) / f);
            m.Ciclo = Currency::DaDouble(static_cast<double>(ciclo)).value_or(Currency{});
        }
    }
    return r;
}

} // namespace numelio
