#include "QuadrupleQuindici.h"

#include "Cercate.h"
#include "LeggiFile.h"
#include "Opzioni.h"
#include "RicercaConteggi.h"
#include "Riparazione.h"
#include "reduced/tables/FormatoTabelle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <sstream>

namespace numelio::tavole {

namespace {

constexpr int kPunti = 13;

int Terna(int a, int b, int c) {
    int x[3] = {a, b, c};
    std::sort(x, x + 3);
    return (x[0] * kPunti + x[1]) * kPunti + x[2];
}

// The three positions of the two systems' rows beside the thirteen: the first system's rows
// take kPrimo, the second's kSecondo.
constexpr int kPrimo = 2, kSecondo = 14;

// Positions 1..15 without the two above, in order: the thirteen points 0..12.
int Posizione(int punto) {
    int p = punto + 1;
    if (p >= kPrimo) ++p;
    if (p >= kSecondo) ++p;
    return p;
}

Blocco ConPunti(const Blocco& b, std::initializer_list<int> altri) {
    Blocco r;
    for (int x : b)
        r.push_back(Posizione(x));
    r.insert(r.end(), altri);
    std::sort(r.begin(), r.end());
    return r;
}

int Uso() {
    std::fprintf(stderr, "uso: numelio-tabelle quadruple-o5 <codice> <righe> <file> [--passi N] "
                         "[--seme n] [--conteggi L] [--ricottura T0]\n"
                         "                     [--ripara R --passi-ripara N]\n");
    return 2;
}

} // namespace

std::vector<Blocco> TerneTredici() {
    std::vector<Blocco> v;
    for (const auto& base : {Blocco{0, 1, 4}, Blocco{0, 2, 7}})
        for (int x = 0; x < kPunti; ++x) {
            Blocco t;
            for (int p : base)
                t.push_back((p + x) % kPunti);
            std::sort(t.begin(), t.end());
            v.push_back(t);
        }
    std::sort(v.begin(), v.end());
    auto terna = [](int a, int b, int c) {
        Blocco t = {a, b, c};
        std::sort(t.begin(), t.end());
        return t;
    };
    // the third point of the triple of a pair
    auto terzo = [&](int a, int b) {
        for (const auto& t : v)
            if (std::count(t.begin(), t.end(), a) && std::count(t.begin(), t.end(), b))
                return t[0] + t[1] + t[2] - a - b;
        return -1;
    };
    // the first Pasch configuration xyz, xuv, yuw, zvw traded for xyu, xzv, yzw, uvw
    for (const auto& t : v) {
        const int x = t[0], y = t[1], z = t[2];
        for (int u = 0; u < kPunti; ++u) {
            if (u == x || u == y || u == z) continue;
            const int pv = terzo(x, u), w = terzo(y, u);
            if (pv == y || pv == z || w == x || w == z || terzo(z, pv) != w) continue;
            const std::vector<Blocco> via = {t, terna(x, u, pv), terna(y, u, w), terna(z, pv, w)};
            std::erase_if(v, [&](const Blocco& b) {
                return std::find(via.begin(), via.end(), b) != via.end();
            });
            for (const auto& n : {terna(x, y, u), terna(x, z, pv), terna(y, z, w), terna(u, pv, w)})
                v.push_back(n);
            std::sort(v.begin(), v.end());
            return v;
        }
    }
    return v;
}

std::vector<std::vector<Blocco>> QuadrupleSenzaPunto(const std::vector<Blocco>& terne) {
    const int tutte = kPunti * kPunti * kPunti;
    std::vector<char> coperta(tutte, 0); // the given triples count as covered
    for (const auto& t : terne)
        coperta[Terna(t[0], t[1], t[2])] = 1;
    // the sets of four holding no given triple, and for each triple those that hold it
    std::vector<std::array<int, 4>> quadruple;
    std::vector<std::vector<int>> diTerna(tutte);
    for (int a = 0; a < kPunti; ++a)
        for (int b = a + 1; b < kPunti; ++b)
            for (int c = b + 1; c < kPunti; ++c)
                for (int d = c + 1; d < kPunti; ++d) {
                    const std::array<int, 4> t = {Terna(a, b, c), Terna(a, b, d), Terna(a, c, d),
                                                  Terna(b, c, d)};
                    if (std::any_of(t.begin(), t.end(), [&](int x) { return coperta[x]; }))
                        continue;
                    for (int x : t)
                        diTerna[x].push_back(static_cast<int>(quadruple.size()));
                    quadruple.push_back(t);
                }
    std::vector<int> scelte;
    auto libera = [&](int q) {
        const auto& t = quadruple[q];
        return !coperta[t[0]] && !coperta[t[1]] && !coperta[t[2]] && !coperta[t[3]];
    };
    std::vector<std::vector<Blocco>> tutti;
    std::function<void()> passo = [&] {
        int meglio = -1, quante = 1 << 30;
        for (int x = 0; x < tutte; ++x) {
            if (coperta[x] || diTerna[x].empty()) continue;
            int n = 0;
            for (int q : diTerna[x])
                n += libera(q);
            if (n < quante) {
                quante = n;
                meglio = x;
            }
        }
        if (meglio < 0) {
            std::vector<Blocco> v;
            for (int q : scelte) {
                const int t = quadruple[q][0], d = quadruple[q][3] % kPunti;
                v.push_back({t / (kPunti * kPunti), t / kPunti % kPunti, t % kPunti, d});
            }
            std::sort(v.begin(), v.end());
            tutti.push_back(v);
            return;
        }
        for (int q : diTerna[meglio]) {
            if (!libera(q)) continue;
            for (int x : quadruple[q])
                coperta[x] = 1;
            scelte.push_back(q);
            passo();
            scelte.pop_back();
            for (int x : quadruple[q])
                coperta[x] = 0;
        }
    };
    passo();
    return tutti;
}

int QuadrupleTabella(const std::vector<std::string>& a) {
    if (a.size() < 4) return Uso();
    const TabellaDaCercare* d = TabellaDaCercareDi(a[1]);
    if (!d || d->intestazione.nn != 15 || d->intestazione.k != 5 ||
        d->intestazione.garanzia != "4con4")
        return Uso();
    const auto terne = TerneTredici();
    const int strutturate = static_cast<int>(terne.size()) * 6; // 26 + 65 + 65
    int righe = 0, lunghezza = 1000, ripara = 0;
    long long passiRipara = 0;
    if (!LeggiIntero(a[2], strutturate + 1, 1000, righe)) return Uso();
    RichiestaGaranzia r;
    r.nn = kPunti;
    r.posti = 5;
    r.vincoli = {Vincolo{4, 4, 1}};
    r.righe = righe - strutturate;
    std::string v, opzioni;
    for (size_t i = 4; i < a.size(); ++i) {
        if (a[i] == "--passi" && Valore(a, i, v) && LeggiIntero(v, 1, 1LL << 50, r.passi)) {
        } else if (a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, r.seme)) {
        } else if (a[i] == "--conteggi" && Valore(a, i, v) &&
                   LeggiIntero(v, 1, 100000, lunghezza)) {
            opzioni += " --conteggi " + v;
        } else if (a[i] == "--ripara" && Valore(a, i, v) && LeggiIntero(v, 1, 8, ripara)) {
        } else if (a[i] == "--passi-ripara" && Valore(a, i, v) &&
                   LeggiIntero(v, 1, 1LL << 40, passiRipara)) {
        } else if (a[i] == "--ricottura" && Valore(a, i, v) &&
                   LeggiReale(v, 0.01, 100, r.temperatura)) {
            opzioni += " --ricottura " + v;
        } else {
            return Uso();
        }
    }
    // of all the systems, the first two that share fewest blocks
    const auto sistemi = QuadrupleSenzaPunto(terne);
    std::vector<Blocco> prime, seconde;
    int comuni = 66;
    for (size_t i = 0; i < sistemi.size(); ++i)
        for (size_t j = i + 1; j < sistemi.size(); ++j) {
            int c = 0;
            for (const auto& q : sistemi[j])
                c += std::binary_search(sistemi[i].begin(), sistemi[i].end(), q);
            if (c < comuni) {
                comuni = c;
                prime = sistemi[i];
                seconde = sistemi[j];
            }
        }
    if (prime.empty()) {
        std::printf("%s: nessun sistema di quadruple\n", a[1].c_str());
        return 1;
    }
    std::vector<Blocco> tutte;
    for (const auto& t : terne)
        tutte.push_back(ConPunti(t, {kPrimo, kSecondo}));
    for (const auto& q : prime) {
        tutte.push_back(ConPunti(q, {kPrimo}));
        r.senza.push_back({q[0] + 1, q[1] + 1, q[2] + 1, q[3] + 1});
    }
    for (const auto& q : seconde) {
        tutte.push_back(ConPunti(q, {kSecondo}));
        r.senza.push_back({q[0] + 1, q[1] + 1, q[2] + 1, q[3] + 1});
    }
    auto e = CercaConConteggi(r, lunghezza);
    long long passiFatti = 0;
    if (!e.trovato && ripara > 0 && passiRipara > 0) {
        // the rows the annealing came closest with, finished by large moves
        RichiestaGaranzia f = r;
        f.inizio = e.righe;
        f.passi = passiRipara;
        const long long passiRicottura = e.passi;
        e = RiparaGaranzia(f, ripara);
        passiFatti = e.passi;
        e.passi = passiRicottura;
    }
    if (!e.trovato) {
        std::printf("%s: %d righe non trovate (meglio %lld)\n", a[1].c_str(), righe, e.migliore);
        return 1;
    }
    for (const auto& b : e.righe) {
        Blocco x;
        for (int p : b)
            x.push_back(p - 1);
        tutte.push_back(ConPunti(x, {}));
    }
    std::sort(tutte.begin(), tutte.end());
    const auto proprie = InsiemiPropri(tutte, 15, d->vincoli[0]);
    if (!Soddisfa(tutte, 15, d->vincoli) ||
        (d->intestazione.irridondante &&
         std::find(proprie.begin(), proprie.end(), 0) != proprie.end())) {
        std::printf("%s: una riga si puo' togliere\n", a[1].c_str());
        return 1;
    }
    std::printf("%s: trovate %zu righe in %lld passi\n", a[1].c_str(), tutte.size(), e.passi);
    std::ostringstream o;
    o << "# trovata da: numelio-tabelle quadruple-o5 " << a[1] << " " << righe << opzioni
      << " --passi " << e.passi << " --seme " << r.seme
      << (passiFatti > 0 ? " --ripara " + std::to_string(ripara) + " --passi-ripara " +
                               std::to_string(passiFatti)
                         : "")
      << "\n";
    TabellaRidotta t = d->intestazione;
    t.origine = static_cast<int>(tutte.size()) > t.richieste ? "incompleta" : "ricerca";
    if (t.origine == "incompleta")
        o << "# " << tutte.size() << " righe al posto di " << t.richieste
          << ": il conteggio richiesto non e' stato raggiunto\n";
    t.righe = std::move(tutte);
    if (!ScriviFile(a[3], o.str() + ScriviTabella(t))) {
        std::fprintf(stderr, "non riesco a scrivere %s\n", a[3].c_str());
        return 1;
    }
    return 0;
}

} // namespace numelio::tavole
