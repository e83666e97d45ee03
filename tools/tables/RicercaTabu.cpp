#include "RicercaTabu.h"

#include "Allarga.h"
#include "Costruzioni.h"
#include "LeggiFile.h"
#include "Opzioni.h"
#include "common/Casuale.h"
#include "reduced/tables/FormatoTabelle.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>
#include <sstream>

namespace numelio::tavole {

namespace {

// The uncovered pairs (or orbits of pairs) by number, each with its place in the list so it
// leaves the list at once.
class ListaScoperte {
public:
    explicit ListaScoperte(int numeri) : posto_(numeri, -1) {}
    int Quante() const { return static_cast<int>(lista_.size()); }
    int AlCaso(Casuale& caso) const { return lista_[caso.Intero(lista_.size())]; }
    void Aggiungi(int c) {
        posto_[c] = static_cast<int>(lista_.size());
        lista_.push_back(c);
    }
    void Togli(int c) {
        const int pos = posto_[c];
        lista_[pos] = lista_.back();
        posto_[lista_[pos]] = pos;
        lista_.pop_back();
        posto_[c] = -1;
    }

private:
    std::vector<int> posto_, lista_;
};

// The point taken out of a row may not come back for tenuta to 2 tenuta steps, the one put in
// may not leave for half as long.
class Divieti {
public:
    Divieti(int righe, int n, int tenuta)
        : n_(n), tenuta_(tenuta), entra_(righe * n, 0), esce_(righe * n, 0) {}
    void Vieta(int riga, int vecchio, int nuovo, long long passo, Casuale& caso) {
        entra_[riga * n_ + vecchio] =
            passo + tenuta_ + static_cast<long long>(caso.Intero(tenuta_));
        esce_[riga * n_ + nuovo] =
            passo + tenuta_ / 2 + static_cast<long long>(caso.Intero(tenuta_ / 2));
    }
    // whether putting `entra` into the row in place of `esce` is tabu
    bool Vietata(int riga, int entra, int esce, long long passo) const {
        return entra_[riga * n_ + entra] > passo || esce_[riga * n_ + esce] > passo;
    }

private:
    const int n_, tenuta_;
    std::vector<long long> entra_, esce_;
};

// Point `nuovo` takes slot `slot` of a row (nothing happens when the row holds it already):
// `togli` hears of every pair that leaves the row, then `aggiungi` of every pair that comes into
// it, and each point's list of the rows that hold it follows.
template <class Togli, class Aggiungi>
void SpostaPunto(std::vector<Blocco>& righe, std::vector<std::vector<int>>& occ, int riga, int slot,
                 int nuovo, Togli togli, Aggiungi aggiungi) {
    auto& b = righe[riga];
    if (std::find(b.begin(), b.end(), nuovo) != b.end()) return;
    const int vecchio = b[slot];
    const int k = static_cast<int>(b.size());
    for (int s = 0; s < k; ++s)
        if (s != slot) togli(vecchio, b[s]);
    auto& ov = occ[vecchio];
    ov.erase(std::find(ov.begin(), ov.end(), riga));
    b[slot] = nuovo;
    occ[nuovo].push_back(riga);
    for (int s = 0; s < k; ++s)
        if (s != slot) aggiungi(nuovo, b[s]);
}

// The best move seen so far, ties broken at random: Proponi tells whether the move offered
// takes the place of the one kept.
struct Scelta {
    int meglio = 1 << 30, scelte = 0;
    bool Proponi(int delta, Casuale& caso) {
        if (delta < meglio) {
            meglio = delta;
            scelte = 0;
        }
        return delta == meglio && caso.Intero(++scelte) == 0;
    }
};

class Tabu {
public:
    explicit Tabu(const RichiestaTabu& r)
        : n_(r.nn + 1), k_(r.k), b_(r.blocchi), scambi_(r.scambi),
          caso_(static_cast<int64_t>(r.seme)), scoperte_(n_ * n_),
          divieti_(b_, n_, std::max(2, r.tenuta)) {
        conta_.assign(n_ * n_, 0);
        occ_.assign(n_, {});
        righe_ = Partenza(r);
        for (int a = 1; a < n_; ++a)
            for (int c = a + 1; c < n_; ++c)
                scoperte_.Aggiungi(a * n_ + c);
        for (int i = 0; i < b_; ++i)
            for (int s = 0; s < k_; ++s) {
                occ_[righe_[i][s]].push_back(i);
                for (int u = 0; u < s; ++u)
                    Aggiungi(righe_[i][s], righe_[i][u]);
            }
    }

    EsitoTabu Esegui(long long passi) {
        EsitoTabu e;
        e.migliore = Scoperte();
        long long ultimo = 0;
        for (long long passo = 1; passo <= passi && Scoperte() > 0; ++passo) {
            e.passi = passo;
            if (scambi_ && caso_.Intero(2) == 0)
                PassoScambio(passo, e.migliore);
            else
                Passo(passo, e.migliore);
            if (Scoperte() < e.migliore) {
                e.migliore = Scoperte();
                ultimo = passo;
            } else if (passo - ultimo > 50000) {
                // long without progress: shake a few rows at random
                for (int t = 0; t < 3; ++t)
                    Sposta(static_cast<int>(caso_.Intero(b_)), static_cast<int>(caso_.Intero(k_)),
                           1 + static_cast<int>(caso_.Intero(n_ - 1)));
                ultimo = passo;
            }
            if (passo % 5000000 == 0) {
                std::printf("passo %lld: %d coppie scoperte (meglio %d)\n", passo, Scoperte(),
                            e.migliore);
                std::fflush(stdout);
            }
        }
        e.trovato = Scoperte() == 0;
        if (e.trovato) e.migliore = 0;
        for (auto b : righe_) {
            std::sort(b.begin(), b.end());
            e.blocchi.push_back(b);
        }
        std::sort(e.blocchi.begin(), e.blocchi.end());
        return e;
    }

private:
    int Scoperte() const { return scoperte_.Quante(); }
    int& Conta(int a, int c) { return conta_[a < c ? a * n_ + c : c * n_ + a]; }

    // The start: the given rows, those with fewest pairs of their own dropped first; rows at
    // random when the start has too few.
    std::vector<Blocco> Partenza(const RichiestaTabu& r) {
        std::vector<Blocco> righe = r.inizio;
        while (static_cast<int>(righe.size()) > b_) {
            const auto proprie = CoppieProprie(righe, n_ - 1);
            auto via = std::min_element(proprie.begin(), proprie.end()) - proprie.begin();
            if (r.varia) {
                // one of the eight rows with fewest pairs of their own, at random
                std::vector<std::pair<int, long>> ordine;
                for (size_t i = 0; i < proprie.size(); ++i)
                    ordine.emplace_back(proprie[i], static_cast<long>(i));
                std::sort(ordine.begin(), ordine.end());
                via = ordine[caso_.Intero(std::min<size_t>(8, ordine.size()))].second;
            }
            righe.erase(righe.begin() + via);
        }
        while (static_cast<int>(righe.size()) < b_) {
            Blocco b;
            while (static_cast<int>(b.size()) < k_) {
                const int p = 1 + static_cast<int>(caso_.Intero(n_ - 1));
                if (std::find(b.begin(), b.end(), p) == b.end()) b.push_back(p);
            }
            righe.push_back(b);
        }
        return righe;
    }

    void Aggiungi(int a, int c) {
        if (Conta(a, c)++ == 0) scoperte_.Togli(a < c ? a * n_ + c : c * n_ + a);
    }
    void Togli(int a, int c) {
        if (--Conta(a, c) == 0) scoperte_.Aggiungi(a < c ? a * n_ + c : c * n_ + a);
    }

    bool Contiene(int riga, int p) const {
        return std::find(righe_[riga].begin(), righe_[riga].end(), p) != righe_[riga].end();
    }

    void Sposta(int riga, int slot, int nuovo) {
        SpostaPunto(
            righe_, occ_, riga, slot, nuovo, [this](int a, int c) { Togli(a, c); },
            [this](int a, int c) { Aggiungi(a, c); });
    }

    // A step that keeps every point's count of rows: a row with a takes d for one of its
    // points x, and a row with d takes x for d; the best non-tabu pair of rows is taken.
    void PassoScambio(long long passo, int migliore) {
        const int c = scoperte_.AlCaso(caso_);
        const int a = c / n_, d = c % n_;
        Scelta scelta;
        int riga = -1, slot = -1, riga2 = -1, porta = -1;
        for (int lato = 0; lato < 2; ++lato) {
            const int tieni = lato ? d : a, p = lato ? a : d;
            const std::vector<int> conTieni = occ_[tieni];
            for (int i : conTieni)
                for (int s = 0; s < k_; ++s) {
                    const int x = righe_[i][s];
                    if (x == tieni) continue;
                    const bool vietata1 = divieti_.Vietata(i, p, x, passo);
                    const int prima = Scoperte();
                    Sposta(i, s, p);
                    const int delta1 = Scoperte() - prima;
                    for (int j : occ_[p]) {
                        if (j == i || Contiene(j, x)) continue;
                        int delta = delta1;
                        for (int y : righe_[j]) {
                            if (y == p) continue;
                            if (Conta(p, y) == 1) ++delta;
                            if (Conta(x, y) == 0) --delta;
                        }
                        const bool vietata = vietata1 || divieti_.Vietata(j, x, p, passo);
                        if (vietata && prima + delta >= migliore) continue;
                        if (scelta.Proponi(delta, caso_)) {
                            riga = i;
                            slot = s;
                            riga2 = j;
                            porta = p;
                        }
                    }
                    Sposta(i, s, x);
                }
        }
        if (riga < 0) return;
        const int x = righe_[riga][slot];
        const int slot2 = static_cast<int>(
            std::find(righe_[riga2].begin(), righe_[riga2].end(), porta) - righe_[riga2].begin());
        divieti_.Vieta(riga, x, porta, passo, caso_);
        divieti_.Vieta(riga2, porta, x, passo, caso_);
        Sposta(riga, slot, porta);
        Sposta(riga2, slot2, x);
    }

    // One step: the best non-tabu way of covering one uncovered pair (a tabu one only when it
    // beats the best count seen), ties broken at random.
    void Passo(long long passo, int migliore) {
        const int c = scoperte_.AlCaso(caso_);
        const int a = c / n_, d = c % n_;
        Scelta scelta;
        int riga = -1, slot = -1, nuovo = -1;
        for (int lato = 0; lato < 2; ++lato) {
            const int tieni = lato ? d : a, porta = lato ? a : d;
            for (int i : occ_[tieni]) {
                const auto& b = righe_[i];
                for (int s = 0; s < k_; ++s) {
                    const int x = b[s];
                    if (x == tieni) continue;
                    int delta = 0;
                    for (int u = 0; u < k_; ++u) {
                        if (u == s) continue;
                        if (Conta(porta, b[u]) == 0) --delta;
                        if (Conta(x, b[u]) == 1) ++delta;
                    }
                    const bool vietata = divieti_.Vietata(i, porta, x, passo);
                    if (vietata && Scoperte() + delta >= migliore) continue;
                    if (scelta.Proponi(delta, caso_)) {
                        riga = i;
                        slot = s;
                        nuovo = porta;
                    }
                }
            }
        }
        if (riga < 0) return;
        const int vecchio = righe_[riga][slot];
        divieti_.Vieta(riga, vecchio, nuovo, passo, caso_);
        Sposta(riga, slot, nuovo);
    }

    const int n_, k_, b_;
    const bool scambi_;
    Casuale caso_;
    ListaScoperte scoperte_;
    Divieti divieti_;
    std::vector<Blocco> righe_;
    std::vector<int> conta_;
    std::vector<std::vector<int>> occ_;
};

// The orbit search works on the quotient: a base row stands for its whole orbit of rows under
// the permutation (cycles on the first positions, the rest fixed), and a pair counts
// as covered when some base row holds a pair of its orbit. Each move changes one point of one
// base row, weighed on the orbit counts as quickly as a move of the plain search.
class TabuOrbite {
public:
    explicit TabuOrbite(const RichiestaTabu& r)
        : n_(r.nn + 1), k_(r.k), m_(r.ciclo),
          b_(r.fisseAParte ? (r.blocchi - 1) / r.ciclo : r.blocchi / r.ciclo),
          caso_(static_cast<int64_t>(r.seme)), scoperte_(n_ * n_),
          divieti_(b_, n_, std::max(2, r.tenuta)) {
        // the images of every position under each power of the permutation
        std::vector<int> lunghezze = r.lunghezze;
        if (lunghezze.empty()) lunghezze.assign(r.cicli, r.ciclo);
        immagine_.assign(m_ * n_, 0);
        int primo = 1;
        for (int l : lunghezze) {
            for (int t = 0; t < m_; ++t)
                for (int i = 0; i < l; ++i)
                    immagine_[t * n_ + primo + i] = primo + (i + t) % l;
            primo += l;
        }
        for (int t = 0; t < m_; ++t)
            for (int p = primo; p < n_; ++p)
                immagine_[t * n_ + p] = p;
        if (r.fisseAParte)
            for (int p = primo; p < n_; ++p)
                fisse_.push_back(p);
        orbita_.assign(n_ * n_, -1);
        for (int a = 1; a < n_; ++a)
            for (int c = a + 1; c < n_; ++c) {
                if (orbita_[a * n_ + c] >= 0) continue;
                const int id = static_cast<int>(rappresentante_.size());
                rappresentante_.push_back(a * n_ + c);
                for (int t = 0; t < m_; ++t) {
                    const int x = Immagine(a, t), y = Immagine(c, t);
                    orbita_[x * n_ + y] = orbita_[y * n_ + x] = id;
                }
            }
        conta_.assign(rappresentante_.size(), 0);
        for (int o = 0; o < static_cast<int>(rappresentante_.size()); ++o)
            scoperte_.Aggiungi(o);
        // the pairs of fixed positions go into a row of their own, outside the orbits: their
        // count starts at one and never drops to nothing
        for (size_t i = 0; i < fisse_.size(); ++i)
            for (size_t u = 0; u < i; ++u)
                Aggiungi(Orbita(fisse_[i], fisse_[u]));
        occ_.assign(n_, {});
        for (int j = 0; j < b_; ++j) {
            Blocco b;
            while (static_cast<int>(b.size()) < k_) {
                const int p = 1 + static_cast<int>(caso_.Intero(n_ - 1));
                if (std::find(b.begin(), b.end(), p) == b.end()) b.push_back(p);
            }
            base_.push_back(b);
            for (int s = 0; s < k_; ++s) {
                occ_[b[s]].push_back(j);
                for (int u = 0; u < s; ++u)
                    Aggiungi(Orbita(b[s], b[u]));
            }
        }
    }

    EsitoTabu Esegui(long long passi) {
        EsitoTabu e;
        e.migliore = Scoperte();
        long long ultimo = 0;
        for (long long passo = 1; passo <= passi && Scoperte() > 0; ++passo) {
            e.passi = passo;
            Passo(passo, e.migliore);
            if (Scoperte() < e.migliore) {
                e.migliore = Scoperte();
                ultimo = passo;
                migliori_ = base_;
            } else if (passo - ultimo > 50000) {
                for (int t = 0; t < 3; ++t)
                    Sposta(static_cast<int>(caso_.Intero(b_)), static_cast<int>(caso_.Intero(k_)),
                           1 + static_cast<int>(caso_.Intero(n_ - 1)));
                ultimo = passo;
            }
            if (passo % 5000000 == 0) {
                std::printf("passo %lld: %d orbite di coppie scoperte (meglio %d)\n", passo,
                            Scoperte(), e.migliore);
                std::fflush(stdout);
            }
        }
        e.trovato = Scoperte() == 0;
        if (e.trovato) e.migliore = 0;
        // without a covering, the rows of the best moment: a start for the plain search
        for (const auto& b : e.trovato || migliori_.empty() ? base_ : migliori_)
            for (int t = 0; t < m_; ++t) {
                Blocco x;
                for (int p : b)
                    x.push_back(Immagine(p, t));
                std::sort(x.begin(), x.end());
                e.blocchi.push_back(x);
            }
        if (!fisse_.empty()) {
            // the fixed positions, filled up with the lowest others
            Blocco x = fisse_;
            for (int p = 1; static_cast<int>(x.size()) < k_; ++p)
                if (std::find(x.begin(), x.end(), p) == x.end()) x.push_back(p);
            std::sort(x.begin(), x.end());
            e.blocchi.push_back(x);
        }
        std::sort(e.blocchi.begin(), e.blocchi.end());
        e.blocchi.erase(std::unique(e.blocchi.begin(), e.blocchi.end()), e.blocchi.end());
        return e;
    }

private:
    int Scoperte() const { return scoperte_.Quante(); }
    int Orbita(int a, int c) const { return orbita_[a * n_ + c]; }
    int Immagine(int p, int t) const { return immagine_[t * n_ + p]; }

    void Aggiungi(int o) {
        if (conta_[o]++ == 0) scoperte_.Togli(o);
    }
    void Togli(int o) {
        if (--conta_[o] == 0) scoperte_.Aggiungi(o);
    }
    bool Contiene(int j, int p) const {
        return std::find(base_[j].begin(), base_[j].end(), p) != base_[j].end();
    }

    void Sposta(int j, int slot, int nuovo) {
        SpostaPunto(
            base_, occ_, j, slot, nuovo, [this](int a, int c) { Togli(Orbita(a, c)); },
            [this](int a, int c) { Aggiungi(Orbita(a, c)); });
    }

    // The change in uncovered orbits if x in slot s of base row j gave way to p: made on the
    // counts and taken back, since two pairs of one row can lie in one orbit.
    int Delta(int j, int s, int p) {
        const auto& b = base_[j];
        const int x = b[s];
        int delta = 0;
        for (int u = 0; u < k_; ++u)
            if (u != s && --conta_[Orbita(x, b[u])] == 0) ++delta;
        for (int u = 0; u < k_; ++u)
            if (u != s && conta_[Orbita(p, b[u])]++ == 0) --delta;
        for (int u = 0; u < k_; ++u)
            if (u != s) {
                --conta_[Orbita(p, b[u])];
                ++conta_[Orbita(x, b[u])];
            }
        return delta;
    }

    // One step: an uncovered orbit {a, c}; every image {a', c'} of it may go into a base row
    // holding a' (in place of one of its points) or holding c'.
    void Passo(long long passo, int migliore) {
        const int c0 = rappresentante_[scoperte_.AlCaso(caso_)];
        Scelta scelta;
        int riga = -1, slot = -1, nuovo = -1;
        for (int t = 0; t < m_; ++t) {
            const int a = Immagine(c0 / n_, t), d = Immagine(c0 % n_, t);
            for (int lato = 0; lato < 2; ++lato) {
                const int tieni = lato ? d : a, porta = lato ? a : d;
                for (int j : occ_[tieni]) {
                    if (Contiene(j, porta)) continue;
                    for (int s = 0; s < k_; ++s) {
                        const int x = base_[j][s];
                        if (x == tieni) continue;
                        const int delta = Delta(j, s, porta);
                        const bool vietata = divieti_.Vietata(j, porta, x, passo);
                        if (vietata && Scoperte() + delta >= migliore) continue;
                        if (scelta.Proponi(delta, caso_)) {
                            riga = j;
                            slot = s;
                            nuovo = porta;
                        }
                    }
                }
            }
        }
        if (riga < 0) return;
        const int vecchio = base_[riga][slot];
        divieti_.Vieta(riga, vecchio, nuovo, passo, caso_);
        Sposta(riga, slot, nuovo);
    }

    const int n_, k_, m_, b_;
    Casuale caso_;
    ListaScoperte scoperte_;
    Divieti divieti_;
    std::vector<Blocco> base_, migliori_;
    std::vector<int> fisse_, immagine_, orbita_, rappresentante_, conta_;
    std::vector<std::vector<int>> occ_;
};

// A start for nn numbers from a table for `da`: positions above nn give way to the lowest
// positions the row lacks; each added position gets rows with k - 1 of the lower ones each.
std::vector<Blocco> Adatta(std::vector<Blocco> righe, int da, int nn, int k) {
    for (auto& b : righe)
        b = EntroNn(b, nn);
    for (int x = da + 1; x <= nn; ++x)
        for (int p = 1; p < x; p += k - 1) {
            Blocco b{x};
            for (int q = p; q < p + k - 1; ++q)
                b.push_back(q < x ? q : q - (x - 1));
            std::sort(b.begin(), b.end());
            righe.push_back(b);
        }
    std::sort(righe.begin(), righe.end());
    righe.erase(std::unique(righe.begin(), righe.end()), righe.end());
    return righe;
}

// Whether the rows hold every pair of 1..nn.
bool Copre(const std::vector<Blocco>& righe, int nn) {
    std::vector<char> visto((nn + 1) * (nn + 1), 0);
    int coppie = 0;
    for (const auto& b : righe)
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t u = 0; u < i; ++u) {
                const int a = std::min(b[i], b[u]), c = std::max(b[i], b[u]);
                if (a >= 1 && c <= nn && !visto[a * (nn + 1) + c]++) ++coppie;
            }
    return coppie == nn * (nn - 1) / 2;
}

// The rows of the covering for nn numbers the file holds, 0 when it holds none (no file, no
// such table, or rows that leave pairs uncovered).
int TabellaNelFile(const std::filesystem::path& file, int nn) {
    std::vector<TabellaRidotta> t;
    std::string errore;
    if (!std::filesystem::exists(file) || !LeggiTabelle(LeggiFile(file), t, errore) || t.empty() ||
        t[0].nn != nn || !Copre(t[0].righe, nn))
        return 0;
    return static_cast<int>(t[0].righe.size());
}

// The pair table's header: five-number rows make the five-number table.
TabellaRidotta Coppie(int nn, int k, int richieste, const std::string& origine) {
    return k == 5 ? TabellaCinqueCoppie(nn, richieste, origine)
                  : TabellaSeiCoppie(nn, richieste, origine);
}

int Uso() {
    std::fprintf(stderr, "uso: numelio-tabelle tabu-o6 <nn> <righe> <file> <tabella di partenza>\n"
                         "                     --obiettivo R [--numeri m] [--passi N] [--seme n] "
                         "[--varia]\n"
                         "                     [--ciclo m c | --cicli l1,l2,...] [--fisse-a-parte] "
                         "[--tieni-migliore]\n"
                         "                     [--scambi] [--tenuta T]\n");
    return 2;
}

} // namespace

EsitoTabu CercaTabu(const RichiestaTabu& richiesta) {
    if (richiesta.blocchi < 1 || richiesta.nn < richiesta.k) return {};
    if (richiesta.ciclo > 1) {
        TabuOrbite t(richiesta);
        return t.Esegui(richiesta.passi);
    }
    Tabu t(richiesta);
    return t.Esegui(richiesta.passi);
}

int CercaTabuSeiCoppie(const std::vector<std::string>& a) {
    if (a.size() < 5) return Uso();
    RichiestaTabu r;
    int richieste = 0;
    if (!LeggiIntero(a[1], 7, 90, r.nn) || !LeggiIntero(a[2], 1, 1000, richieste)) return Uso();
    const std::filesystem::path file = a[3], partenza = a[4];
    r.blocchi = richieste;
    int numeri = r.nn; // the numbers of the start table
    bool tieniMigliore = false;
    std::string v;
    for (size_t i = 5; i < a.size(); ++i) {
        if (a[i] == "--obiettivo" && Valore(a, i, v) && LeggiIntero(v, 1, 1000, r.blocchi)) {
        } else if (a[i] == "--passi" && Valore(a, i, v) && LeggiIntero(v, 0, 1LL << 50, r.passi)) {
        } else if (a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, r.seme)) {
        } else if (a[i] == "--numeri" && Valore(a, i, v) && LeggiIntero(v, 7, 90, numeri)) {
        } else if (a[i] == "--tenuta" && Valore(a, i, v) && LeggiIntero(v, 2, 1000, r.tenuta)) {
        } else if (a[i] == "--scambi") {
            r.scambi = true;
        } else if (a[i] == "--k" && Valore(a, i, v) && LeggiIntero(v, 5, 6, r.k)) {
        } else if (a[i] == "--varia") {
            r.varia = true;
        } else if (a[i] == "--tieni-migliore") {
            tieniMigliore = true;
        } else if (a[i] == "--fisse-a-parte") {
            r.fisseAParte = true;
        } else if (a[i] == "--ciclo" && i + 2 < a.size() && LeggiIntero(a[i + 1], 2, 90, r.ciclo) &&
                   LeggiIntero(a[i + 2], 1, 45, r.cicli)) {
            i += 2;
        } else if (a[i] == "--cicli" && Valore(a, i, v) && LeggiLista(v, 1, 90, r.lunghezze)) {
            // cycles of several lengths: the permutation's order is their least common multiple
            r.ciclo = 1;
            for (int m : r.lunghezze)
                r.ciclo = std::lcm(r.ciclo, m);
        } else {
            return Uso();
        }
    }
    const int mosse = r.lunghezze.empty()
                          ? r.ciclo * r.cicli
                          : std::accumulate(r.lunghezze.begin(), r.lunghezze.end(), 0);
    if (r.ciclo > 1 && mosse > r.nn) return Uso();
    if (r.fisseAParte ? r.ciclo < 2 || r.nn - mosse > r.k || r.blocchi <= r.ciclo
                      : r.ciclo > 1 && r.blocchi % r.ciclo != 0)
        return Uso();
    std::string ciclo;
    if (!r.lunghezze.empty()) {
        ciclo = " --cicli ";
        for (size_t i = 0; i < r.lunghezze.size(); ++i)
            ciclo += (i ? "," : "") + std::to_string(r.lunghezze[i]);
    } else if (r.ciclo > 1)
        ciclo = " --ciclo " + std::to_string(r.ciclo) + " " + std::to_string(r.cicli);
    if (r.fisseAParte) ciclo += " --fisse-a-parte";
    // the start and, when it is the same table, the chain of commands that found it; an orbit
    // search starts at random from "-"
    std::string testo, errore;
    std::vector<TabellaRidotta> tabelle;
    int partita = std::numeric_limits<int>::max(), righePartenza = 0;
    if (partenza != "-") {
        testo = LeggiFile(partenza);
        if (!LeggiTabelle(testo, tabelle, errore)) {
            std::fprintf(stderr, "%s: %s\n", partenza.c_str(), errore.c_str());
            return 1;
        }
        const auto t = std::find_if(tabelle.begin(), tabelle.end(), [&](const TabellaRidotta& x) {
            return x.k == r.k && x.garanzia == "coppie" && x.nn == numeri &&
                   (r.k == 5 || x.modulo == "MSeiSei");
        });
        if (t == tabelle.end()) {
            std::fprintf(stderr, "%s: nessuna tabella di coppie per %d numeri\n", partenza.c_str(),
                         numeri);
            return 1;
        }
        r.inizio = Adatta(t->righe, t->nn, r.nn, r.k);
        righePartenza = static_cast<int>(t->righe.size());
        // a start for other numbers sets no bar, nor one that leaves pairs uncovered (the best
        // rows of an orbit search): any table found is worth keeping
        if (t->nn == r.nn && Copre(t->righe, r.nn)) partita = righePartenza;
    }
    const auto e = CercaTabu(r);
    std::printf("nn %d righe %d da %d: %s in %lld passi (meglio %d scoperte)\n", r.nn, r.blocchi,
                righePartenza, e.trovato ? "trovata" : "non trovata", e.passi, e.migliore);
    if (!e.trovato && !(tieniMigliore && r.ciclo > 1)) return 1;
    auto righe = e.blocchi;
    if (!e.trovato) {
        // the orbit rows closest to a covering, kept as a start for the plain search, where
        // they replace no table
        if (TabellaNelFile(file, r.nn) > 0) {
            std::printf("tengo la tabella gia' trovata\n");
            return 1;
        }
        TabellaRidotta quasi =
            Coppie(r.nn, r.k, static_cast<int>(righe.size()), "incompleta");
        quasi.righe = righe;
        std::ostringstream q;
        q << "# " << e.migliore << " orbite di coppie scoperte\n"
          << "# trovata da: numelio-tabelle tabu-o6 " << r.nn << " " << richieste
          << " - --obiettivo " << r.blocchi << " --passi " << e.passi << " --seme " << r.seme
          << " --tenuta " << r.tenuta << ciclo << (r.k != 6 ? " --k " + std::to_string(r.k) : "")
          << " --tieni-migliore\n"
          << ScriviTabella(quasi);
        return ScriviFile(file, q.str()) ? 3 : 1;
    }
    TogliSuperflue(righe, r.nn);
    if (static_cast<int>(righe.size()) < richieste && !AllargaCopertura(righe, r.nn, richieste)) {
        std::printf("non riesco a portarla a %d righe\n", richieste);
        return 1;
    }
    std::sort(righe.begin(), righe.end());
    const int b = static_cast<int>(righe.size());
    if (b >= partita) {
        std::printf("non scende sotto le %d righe di partenza\n", partita);
        return 1;
    }
    if (const int gia = TabellaNelFile(file, r.nn); gia > 0 && gia <= b) {
        std::printf("tengo la tabella di %d righe gia' trovata\n", gia);
        return 1;
    }
    std::ostringstream o;
    if (b > richieste)
        o << "# " << b << " righe al posto di " << richieste
          << ": il conteggio richiesto non e' stato raggiunto\n";
    std::error_code ec;
    const bool stesso = partenza != "-" && std::filesystem::equivalent(file, partenza, ec);
    std::string origine = partenza.string();
    if (stesso) {
        std::istringstream righeTesto(testo);
        for (std::string l; std::getline(righeTesto, l);)
            if (l.rfind("# trovata da:", 0) == 0) o << l << "\n";
        origine = "<la tabella precedente>";
    }
    o << "# trovata da: numelio-tabelle tabu-o6 " << r.nn << " " << richieste << " " << origine
      << (numeri != r.nn ? " --numeri " + std::to_string(numeri) : "") << " --obiettivo "
      << r.blocchi << " --passi " << e.passi << " --seme " << r.seme << (r.varia ? " --varia" : "")
      << (r.scambi ? " --scambi" : "") << (r.k != 6 ? " --k " + std::to_string(r.k) : "")
      << (r.tenuta != 8 ? " --tenuta " + std::to_string(r.tenuta) : "") << ciclo << "\n";
    TabellaRidotta nuova = Coppie(r.nn, r.k, richieste, b > richieste ? "incompleta" : "ricerca");
    nuova.righe = std::move(righe);
    o << ScriviTabella(nuova);
    return ScriviFile(file, o.str()) ? 0 : 1;
}

} // namespace numelio::tavole
