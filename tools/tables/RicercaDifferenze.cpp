#include "RicercaDifferenze.h"

#include "Allarga.h"

#include <algorithm>
#include <chrono>

namespace numelio::tavole {

namespace {

using Orologio = std::chrono::steady_clock;

class Differenze {
public:
    explicit Differenze(const RichiestaCiclica& r) : req_(r), m_(r.modulo) {
        // a class counts as covered by the pinned rows only when they hold every pair of it
        std::vector<std::vector<char>> coperta(r.nn + 1, std::vector<char>(r.nn + 1, 0));
        for (const auto& b : r.fissati)
            for (size_t i = 0; i < b.size(); ++i)
                for (size_t j = i + 1; j < b.size(); ++j)
                    coperta[b[i]][b[j]] = coperta[b[j]][b[i]] = 1;
        richiesta_.assign(m_ / 2 + 1, 0);
        int classi = 0;
        for (int d = 1; d <= m_ / 2; ++d) {
            bool tutta = true;
            for (int x = 0; x < m_ && tutta; ++x)
                tutta = coperta[x + 1][(x + d) % m_ + 1];
            richiesta_[d] = !tutta;
            classi += !tutta;
        }
        margine_ = 15 * r.basi - classi;
        conta_.assign(m_ / 2 + 1, 0);
        basi_.assign(r.basi, Blocco(6, 0));
        uno_ = m_ > 1 && richiesta_[1];
    }

    bool Esegui(Orologio::time_point scadenza, EsitoCiclico& esito) {
        scadenza_ = scadenza;
        if (margine_ < 0) return false;
        const bool ok = Metti(0, 1);
        esito.nodi = nodi_;
        if (!ok) return false;
        esito.basi = basi_;
        esito.blocchi = righe_;
        return true;
    }

private:
    int Classe(int d) const {
        d = ((d % m_) + m_) % m_;
        return std::min(d, m_ - d);
    }

    // Places point `slot` of base block `b`; returns true once a full covering is accepted.
    bool Metti(int b, int slot) {
        if (b == req_.basi) return Accetta();
        if (slot == 6) return Metti(b + 1, 1);
        if ((++nodi_ & 0xFFFF) == 0 && Orologio::now() > scadenza_) fuoriTempo_ = true;
        if (fuoriTempo_) return false;
        auto& bl = basi_[b];
        // every class-1 pair lies in some block: the first block may be taken to hold 0 and 1
        const int primo = bl[slot - 1] + 1;
        const int ultimo = (b == 0 && slot == 1 && uno_) ? 1 : m_ - (6 - slot);
        // a block is taken in the one rotation that puts 0 after its widest gap (the first
        // block, when it holds 0 and 1, excepted): no gap may outgrow the one closing the cycle
        const bool ruota = !(b == 0 && uno_);
        int largo = 0; // the widest gap so far
        for (int s = 1; s < slot; ++s)
            largo = std::max(largo, bl[s] - bl[s - 1]);
        for (int p = primo; p <= ultimo; ++p) {
            if (ruota && std::max(largo, p - bl[slot - 1]) > m_ - p) break;
            int spreco = 0;
            for (int s = 0; s < slot; ++s) {
                const int c = Classe(p - bl[s]);
                if (c == 0 || !richiesta_[c] || conta_[c] > 0) ++spreco;
                ++conta_[c];
            }
            if (spreco_ + spreco <= margine_) {
                spreco_ += spreco;
                bl[slot] = p;
                if (Metti(b, slot + 1)) return true;
                spreco_ -= spreco;
            }
            for (int s = 0; s < slot; ++s)
                --conta_[Classe(p - bl[s])];
            if (fuoriTempo_) return false;
        }
        return false;
    }

    // Every class is covered here; the rows must also each hold a pair of their own.
    bool Accetta() {
        righe_ = req_.fissati;
        for (const auto& base : basi_)
            for (int t = 0; t < m_; ++t) {
                Blocco r;
                for (int p : base)
                    r.push_back((p + t) % m_ + 1);
                std::sort(r.begin(), r.end());
                righe_.push_back(r);
            }
        std::vector<Blocco> ordinate = righe_;
        std::sort(ordinate.begin(), ordinate.end());
        if (std::adjacent_find(ordinate.begin(), ordinate.end()) != ordinate.end()) return false;
        const auto proprie = CoppieProprie(righe_, req_.nn);
        if (std::find(proprie.begin(), proprie.end(), 0) != proprie.end()) return false;
        // pairs through the fixed positions are the pinned rows' to cover
        std::vector<char> coperta((req_.nn + 1) * (req_.nn + 1), 0);
        for (const auto& r : righe_)
            for (size_t i = 0; i < r.size(); ++i)
                for (size_t j = i + 1; j < r.size(); ++j)
                    coperta[r[i] * (req_.nn + 1) + r[j]] = 1;
        for (int a = 1; a <= req_.nn; ++a)
            for (int c = a + 1; c <= req_.nn; ++c)
                if (!coperta[a * (req_.nn + 1) + c]) return false;
        return true;
    }

    const RichiestaCiclica& req_;
    int m_;
    std::vector<char> richiesta_;
    std::vector<int> conta_;
    std::vector<Blocco> basi_, righe_;
    int margine_ = 0, spreco_ = 0;
    bool uno_ = false, fuoriTempo_ = false;
    long long nodi_ = 0;
    Orologio::time_point scadenza_;
};

} // namespace

EsitoCiclico CercaCiclica(const RichiestaCiclica& richiesta) {
    EsitoCiclico esito;
    const auto inizio = Orologio::now();
    Differenze d(richiesta);
    esito.trovato = d.Esegui(
        inizio + std::chrono::milliseconds(static_cast<long long>(richiesta.secondi * 1000)),
        esito);
    esito.secondi = std::chrono::duration<double>(Orologio::now() - inizio).count();
    return esito;
}

} // namespace numelio::tavole
