#include "Comandi.h"

#include "Allarga.h"
#include "Catalogo.h"
#include "Cercate.h"
#include "Costruzioni.h"
#include "CostruzioniCoppieCinque.h"
#include "CostruzioniSei.h"
#include "LeggiFile.h"
#include "Opzioni.h"
#include "QuadrupleQuindici.h"
#include "RicercaCopertura.h"
#include "RicercaDifferenze.h"
#include "RicercaTabu.h"
#include "Ripeti.h"
#include "reduced/tables/FormatoTabelle.h"
#include "reduced/tables/VerificaTabella.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace numelio::tavole {

// Writes a found pair table, unless the file already holds one with no more rows. A count
// above the demanded one is marked, so the verifier tells it apart; `comando`, when given, is
// the command that finds it again. Rows of five make the five-number table; `testa` and `coda`,
// when `coda` is not empty, stand first and last in their order and the rows between ascending.
int SalvaCoppie(const std::string& file, int nn, int k, int richieste, std::vector<Blocco> righe,
                const std::string& comando, const std::vector<Blocco>& testa,
                const std::vector<Blocco>& coda) {
    const int b = static_cast<int>(righe.size());
    const std::string origine = b > richieste ? "incompleta" : "ricerca";
    TabellaRidotta t = k == 5 ? TabellaCinqueCoppie(nn, richieste, origine)
                              : TabellaSeiCoppie(nn, richieste, origine);
    if (coda.empty()) {
        t.righe = std::move(righe);
        std::sort(t.righe.begin(), t.righe.end());
    } else {
        t.ordine = "propria";
        std::vector<Blocco> mezzo;
        for (auto& r : righe)
            if (std::find(testa.begin(), testa.end(), r) == testa.end() &&
                std::find(coda.begin(), coda.end(), r) == coda.end())
                mezzo.push_back(std::move(r));
        std::sort(mezzo.begin(), mezzo.end());
        t.righe = testa;
        t.righe.insert(t.righe.end(), mezzo.begin(), mezzo.end());
        t.righe.insert(t.righe.end(), coda.begin(), coda.end());
    }
    std::vector<TabellaRidotta> prima;
    std::string errore;
    if (std::filesystem::exists(file) && LeggiTabelle(LeggiFile(file), prima, errore) &&
        !prima.empty() && prima[0].righe.size() <= t.righe.size()) {
        std::printf("tengo la tabella di %zu righe gia' trovata\n", prima[0].righe.size());
        return 0;
    }
    std::ostringstream o;
    if (b > richieste)
        o << "# " << b << " righe al posto di " << richieste
          << ": il conteggio richiesto non e' stato raggiunto\n";
    if (!comando.empty()) o << "# trovata da: " << comando << "\n";
    o << ScriviTabella(t);
    return ScriviFile(file, o.str()) ? 0 : 1;
}

namespace {

int Uso() {
    std::fprintf(
        stderr,
        "uso: numelio-tabelle cerca <codice> <righe> <file> <partenza|-> [opzioni]\n"
        "     numelio-tabelle anello <codice> <g1,g2,g3> <file> [--passi N] [--semi S]\n"
        "                     [--piu p1,p2,p3]\n"
        "     numelio-tabelle cerca-o6 <nn> <righe> <file> [--da R] [--fino R] [--secondi S]\n"
        "                     [--thread N] [--ciclo m c orbite] [--seme n] [--avvio n]\n"
        "                     [--orbita-fissa p1,p2,...] [--scambi]\n"
        "     numelio-tabelle cerca-td-o6 <nn> <righe> <file> --q q --per-gruppo R[,R...]\n"
        "                     [--fino R] [--variante] [--secondi S] [--seme n] [--scambi]\n"
        "                     [--avvii n1,...,n6]\n"
        "     numelio-tabelle cerca-ciclica-o6 <nn> <righe> <file> --modulo m --basi b\n"
        "                     [--orbita-fissa p1,p2,...] [--secondi S]\n"
        "     numelio-tabelle deriva-o6 <nn> <righe> <file> <cartella dati> [--obiettivo R]\n"
        "                     [--secondi S] [--thread N] [--seme n] [--scambi] [--avvio n]\n"
        "     numelio-tabelle tabu-o6 <nn> <righe> <file> <tabella di partenza|-> --obiettivo R\n"
        "                     [--numeri m] [--passi N] [--seme n] [--varia]\n"
        "                     [--ciclo m c | --cicli l1,l2,...] [--fisse-a-parte] "
        "[--tieni-migliore]\n"
        "                     [--scambi] [--tenuta T]\n"
        "     numelio-tabelle costruisci-o5 <28|29|32|33|37|48> <righe> <file> [--fissa r ...]\n"
        "     numelio-tabelle rinumera-o5 <nn> <righe> <file> <partenza> --prima r ... --ultima r ...\n"
        "                     [--fissa r ...] [--seme n]\n"
        "     numelio-tabelle quadruple-o5 <codice> <righe> <file> [--passi N] [--seme n]\n"
        "                     [--conteggi L] [--ricottura T0]\n"
        "     numelio-tabelle rinumera <codice> <righe> <file> <partenza> [--seme n]\n"
        "                     [--prima r --ultima r]\n"
        "     numelio-tabelle ripeti <file>...\n"
        "     numelio-tabelle misura [thread]\n"
        "     numelio-tabelle genera <cartella dati>\n"
        "     numelio-tabelle controlla <cartella dati>\n"
        "     numelio-tabelle catalogo <file> [--controlla]\n");
    return 2;
}

int SalvaSeiCoppie(const std::string& file, int nn, int richieste, std::vector<Blocco> righe,
                   const std::string& comando) {
    return SalvaCoppie(file, nn, 6, richieste, std::move(righe), comando);
}

// Pairs written a-b, separated by commas.
bool LeggiCoppie(const std::string& testo, int nn, std::vector<std::pair<int, int>>& v) {
    std::istringstream in(testo);
    for (std::string x; std::getline(in, x, ',');) {
        const size_t t = x.find('-');
        int a = 0, b = 0;
        if (t == std::string::npos || !LeggiIntero(x.substr(0, t), 1, nn, a) ||
            !LeggiIntero(x.substr(t + 1), 1, nn, b) || a == b)
            return false;
        v.emplace_back(std::min(a, b), std::max(a, b));
    }
    return !v.empty();
}

// The orbit of a row under the prescribed permutation (cicli cycles of length ciclo on the
// first positions, the rest fixed), each image once.
std::vector<Blocco> Orbita(const Blocco& riga, int ciclo, int cicli) {
    std::vector<Blocco> orbita;
    for (int t = 0; t < std::max(1, ciclo); ++t) {
        Blocco b;
        for (int p : riga)
            b.push_back(p <= ciclo * cicli ? (p - 1) / ciclo * ciclo + (p - 1 + t) % ciclo + 1 : p);
        std::sort(b.begin(), b.end());
        if (std::find(orbita.begin(), orbita.end(), b) == orbita.end()) orbita.push_back(b);
    }
    return orbita;
}

// The command line that finds a table again: the file written (argument 3) is the caller's
// choice and is left out.
std::string Comando(const std::vector<std::string>& a) {
    std::string comando = "numelio-tabelle";
    for (size_t i = 0; i < a.size(); ++i)
        if (i != 3) comando += " " + a[i];
    return comando;
}

// A pair table for nn numbers: searched at the demanded count and, when that fails within the
// time given, at one row more each time up to --fino. The restart that finds it is recorded by
// its seed (--avvio), which runs it alone, bounded by its steps. Rows of six unless --k says 5;
// rows may be pinned (--orbita-fissa, --in-coda: stored last), kept apart from the search with
// the pairs they alone hold (--a-parte, --sole), bounded (--minimo, --massimo: the searched rows
// stand strictly between) and given counts of rows per position (--gradi g, then --grado g:p,...).
int CercaSeiCoppie(const std::vector<std::string>& a) {
    if (a.size() < 4) return Uso();
    int nn = 0, richieste = 0;
    if (!LeggiIntero(a[1], 7, 90, nn) || !LeggiIntero(a[2], 1, 1000, richieste)) return Uso();
    const std::string file = a[3];
    RichiestaCopertura r;
    r.k = 6;
    int fino = richieste, da = richieste;
    std::vector<std::vector<int>> fisse, coda, aParte;
    std::vector<std::string> forma; // the options that shape the search, kept in the record
    std::string v;
    auto riga = [&](std::vector<int>& x) {
        if (!LeggiLista(v, 1, nn, x)) return false;
        std::sort(x.begin(), x.end());
        return std::adjacent_find(x.begin(), x.end()) == x.end();
    };
    std::vector<int> gradi(nn + 1, 0);
    bool conGradi = false;
    for (size_t i = 4; i < a.size(); ++i) {
        std::vector<int> x;
        if (a[i] == "--fino" && Valore(a, i, v) && LeggiIntero(v, 1, 1000, fino)) {
        } else if (a[i] == "--da" && Valore(a, i, v) && LeggiIntero(v, 1, 1000, da)) {
        } else if (a[i] == "--secondi" && Valore(a, i, v) && LeggiReale(v, 0.001, 1e7, r.secondi)) {
        } else if (a[i] == "--thread" && Valore(a, i, v) && LeggiIntero(v, 1, 64, r.thread)) {
        } else if (a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, r.seme)) {
        } else if (a[i] == "--avvio" && Valore(a, i, v) && LeggiSeme(v, r.avvio) && r.avvio) {
        } else if (a[i] == "--scambi") {
            r.scambi = true;
            forma.push_back(a[i]);
        } else if (a[i] == "--k" && Valore(a, i, v) && LeggiIntero(v, 5, 6, r.k)) {
            forma.insert(forma.end(), {"--k", v});
        } else if (a[i] == "--pazienza" && Valore(a, i, v) &&
                   LeggiIntero(v, 1000, 1LL << 40, r.pazienza)) {
            forma.insert(forma.end(), {"--pazienza", v});
        } else if (a[i] == "--ridondante") {
            r.irridondante = false;
            forma.push_back(a[i]);
        } else if (a[i] == "--ciclo" && i + 3 < a.size() && LeggiIntero(a[i + 1], 1, 90, r.ciclo) &&
                   LeggiIntero(a[i + 2], 1, 90, r.cicli) &&
                   LeggiIntero(a[i + 3], 0, 1000, r.orbite)) {
            forma.insert(forma.end(), a.begin() + static_cast<long>(i),
                         a.begin() + static_cast<long>(i) + 4);
            i += 3;
        } else if ((a[i] == "--orbita-fissa" || a[i] == "--in-coda" || a[i] == "--a-parte" ||
                    a[i] == "--minimo" || a[i] == "--massimo") &&
                   Valore(a, i, v)) {
            if (!riga(x)) return Uso();
            if (a[i - 1] == "--orbita-fissa") fisse.push_back(x);
            if (a[i - 1] == "--in-coda") coda.push_back(x);
            if (a[i - 1] == "--a-parte") aParte.push_back(x);
            if (a[i - 1] == "--minimo") r.minimo = x;
            if (a[i - 1] == "--massimo") r.massimo = x;
            forma.insert(forma.end(), {a[i - 1], v});
        } else if (a[i] == "--sole" && Valore(a, i, v) && LeggiCoppie(v, nn, r.vietate)) {
            forma.insert(forma.end(), {"--sole", v});
        } else if (a[i] == "--gradi" && Valore(a, i, v) && LeggiIntero(v, 1, 100, gradi[0])) {
            std::fill(gradi.begin() + 1, gradi.end(), gradi[0]);
            conGradi = true;
            forma.insert(forma.end(), {"--gradi", v});
        } else if (a[i] == "--grado" && Valore(a, i, v)) {
            const size_t d = v.find(':');
            int g = 0;
            if (d == std::string::npos || !LeggiIntero(v.substr(0, d), 1, 100, g) ||
                !LeggiLista(v.substr(d + 1), 1, nn, x))
                return Uso();
            for (int p : x)
                gradi[p] = g;
            conGradi = true;
            forma.insert(forma.end(), {"--grado", v});
        } else {
            return Uso();
        }
    }
    const int k = r.k;
    auto giuste = [k](const std::vector<std::vector<int>>& righe) {
        return std::all_of(righe.begin(), righe.end(),
                           [k](const auto& x) { return static_cast<int>(x.size()) == k; });
    };
    if (da > fino || r.ciclo * r.cicli > nn || !giuste(fisse) || !giuste(coda) ||
        !giuste(aParte) || (!r.minimo.empty() && static_cast<int>(r.minimo.size()) != k) ||
        (!r.massimo.empty() && static_cast<int>(r.massimo.size()) != k))
        return Uso();
    // pinned orbits (short ones, say, that the orbit search cannot make) come first
    for (const auto& f : fisse)
        for (auto& b : Orbita(f, r.ciclo, r.cicli))
            r.fissati.push_back(std::move(b));
    for (const auto& c : coda) // a last row may be one apart
        if (std::find(aParte.begin(), aParte.end(), c) == aParte.end()) r.fissati.push_back(c);
    for (int p = 1; p <= nn; ++p)
        r.punti.push_back(p);
    // the rows apart leave the search every pair but those they alone hold to cover; the
    // counts asked are the table's
    for (const auto& x : aParte)
        for (int p : x)
            if (conGradi) --gradi[p];
    if (conGradi) {
        gradi[0] = 0;
        r.gradi = gradi;
    }
    const int apart = static_cast<int>(aParte.size());
    for (int b = da; b <= fino; ++b) {
        r.blocchi = b - apart;
        const auto e = CercaCopertura(r);
        std::printf("nn %d righe %d: %s in %.1f s (%lld avvii)\n", nn, b,
                    e.trovato ? "trovata" : "non trovata", e.secondi, e.tentativi);
        std::fflush(stdout);
        if (!e.trovato) continue;
        auto righe = e.blocchi;
        righe.insert(righe.end(), aParte.begin(), aParte.end());
        if (b < richieste && !AllargaCopertura(righe, nn, richieste)) {
            std::printf("non riesco a portarla a %d righe\n", richieste);
            return 1;
        }
        std::vector<std::string> argomenti = {
            a[0], a[1], a[2], file, "--da", std::to_string(b), "--fino", std::to_string(b)};
        argomenti.insert(argomenti.end(), forma.begin(), forma.end());
        argomenti.insert(argomenti.end(), {"--avvio", std::to_string(e.avvio)});
        return SalvaCoppie(file, nn, k, richieste, std::move(righe), Comando(argomenti), fisse,
                           coda);
    }
    return 1;
}

// A table for nn from a larger one: positions above nn give way to the lowest positions the
// row lacks; rows left without a pair of their own go.
std::vector<Blocco> Restringi(const std::vector<Blocco>& sorgente, int nn) {
    std::vector<Blocco> r;
    for (const auto& x : sorgente) {
        const auto b = EntroNn(x, nn);
        if (std::find(r.begin(), r.end(), b) == r.end()) r.push_back(b);
    }
    TogliSuperflue(r, nn);
    return r;
}

// A table for nn from one for nn - 1: rows through the new position nn, five others each.
std::vector<Blocco> Estendi(const std::vector<Blocco>& sorgente, int nn, int k) {
    std::vector<Blocco> r = sorgente;
    for (int p = 1; p < nn; p += k - 1) {
        Blocco b{nn};
        for (int q = p; q < p + k - 1; ++q)
            b.push_back(q < nn ? q : q - (nn - 1));
        std::sort(b.begin(), b.end());
        r.push_back(b);
    }
    TogliSuperflue(r, nn);
    return r;
}

// A cyclic six-number pair table: base blocks over Z_m (positions 1..m), pinned orbits for the
// positions above m; brought up to the demanded count by splitting rows.
int CercaCiclicaSeiCoppie(const std::vector<std::string>& a) {
    if (a.size() < 4) return Uso();
    int nn = 0, richieste = 0;
    if (!LeggiIntero(a[1], 7, 90, nn) || !LeggiIntero(a[2], 1, 1000, richieste)) return Uso();
    RichiestaCiclica r;
    r.nn = nn;
    std::vector<std::vector<int>> fisse;
    std::string v;
    for (size_t i = 4; i < a.size(); ++i) {
        if (a[i] == "--modulo" && Valore(a, i, v) && LeggiIntero(v, 7, 90, r.modulo)) {
        } else if (a[i] == "--basi" && Valore(a, i, v) && LeggiIntero(v, 1, 100, r.basi)) {
        } else if (a[i] == "--secondi" && Valore(a, i, v) && LeggiReale(v, 0.001, 1e7, r.secondi)) {
        } else if (a[i] == "--orbita-fissa" && Valore(a, i, v)) {
            std::vector<int> riga;
            if (!LeggiLista(v, 1, nn, riga)) return Uso();
            std::sort(riga.begin(), riga.end());
            fisse.push_back(riga);
        } else {
            return Uso();
        }
    }
    if (r.modulo < 7 || r.modulo > nn || r.basi < 1) return Uso();
    for (const auto& riga : fisse)
        for (auto& b : Orbita(riga, r.modulo, 1))
            r.fissati.push_back(std::move(b));
    const auto e = CercaCiclica(r);
    std::printf("nn %d righe %zu: %s in %.1f s (%lld nodi)\n", nn, e.blocchi.size(),
                e.trovato ? "trovata" : "non trovata", e.secondi, e.nodi);
    if (!e.trovato) return 1;
    for (const auto& b : e.basi) {
        for (int p : b)
            std::printf(" %d", p);
        std::printf("\n");
    }
    auto righe = e.blocchi;
    if (static_cast<int>(righe.size()) < richieste && !AllargaCopertura(righe, nn, richieste)) {
        std::printf("non riesco a portarla a %d righe\n", richieste);
        return 1;
    }
    return SalvaSeiCoppie(a[3], nn, richieste, std::move(righe), Comando(a));
}

// A six-number pair table from a transversal design: its q^2 rows hold every pair of positions
// 1..6q from two different groups; the positions above 6q join every group, and for each group
// a small search covers the pairs within the group and those between it and the added
// positions (the pairs among the added positions are shared out between the groups).
int CercaTrasversaleSeiCoppie(const std::vector<std::string>& a) {
    if (a.size() < 4) return Uso();
    int nn = 0, richieste = 0;
    if (!LeggiIntero(a[1], 7, 90, nn) || !LeggiIntero(a[2], 1, 1000, richieste)) return Uso();
    int q = 0, fino = 0;
    std::vector<int> perGruppo;  // rows of each group, the last count for the groups after it
    std::vector<uint64_t> avvii; // the restart of each group's search, by its seed
    bool variante = false;
    RichiestaCopertura base;
    base.k = 6;
    base.thread = 1;
    std::vector<std::string> forma = {a[0], a[1], a[2], a[3]};
    std::string v;
    for (size_t i = 4; i < a.size(); ++i) {
        if (a[i] == "--q" && Valore(a, i, v) && LeggiIntero(v, 5, 11, q)) {
            forma.insert(forma.end(), {"--q", v});
        } else if (a[i] == "--per-gruppo" && Valore(a, i, v) && LeggiLista(v, 1, 100, perGruppo)) {
        } else if (a[i] == "--fino" && Valore(a, i, v) && LeggiIntero(v, 1, 100, fino)) {
        } else if (a[i] == "--variante") {
            variante = true;
            forma.push_back(a[i]);
        } else if (a[i] == "--scambi") {
            base.scambi = true;
            forma.push_back(a[i]);
        } else if (a[i] == "--secondi" && Valore(a, i, v) &&
                   LeggiReale(v, 0.001, 1e7, base.secondi)) {
        } else if (a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, base.seme)) {
        } else if (a[i] == "--avvii" && Valore(a, i, v)) {
            std::istringstream in(v);
            for (std::string x; std::getline(in, x, ',');) {
                uint64_t n = 0;
                if (!LeggiSeme(x, n) || n == 0) return Uso();
                avvii.push_back(n);
            }
            if (avvii.size() != 6) return Uso();
        } else {
            return Uso();
        }
    }
    if ((q != 5 && q != 7 && q != 8 && q != 9 && q != 11) || nn < 6 * q || perGruppo.empty())
        return Uso();
    std::vector<Blocco> righe = RigheTrasversali(q, variante);
    std::vector<std::pair<int, int>> tra; // pairs among the added positions
    for (int x = 6 * q + 1; x <= nn; ++x)
        for (int y = x + 1; y <= nn; ++y)
            tra.emplace_back(x, y);
    std::string trovate, semi; // each group's rows and the seed of its restart, for the record
    for (int g = 0; g < 6; ++g) {
        RichiestaCopertura r = base;
        if (!avvii.empty()) r.avvio = avvii[g];
        for (int p = g * q + 1; p <= g * q + q; ++p)
            r.punti.push_back(p);
        for (int x = 6 * q + 1; x <= nn; ++x)
            r.punti.push_back(x);
        for (size_t i = 0; i < tra.size(); ++i)
            if (static_cast<int>(i % 6) != g) r.libere.push_back(tra[i]);
        EsitoCopertura e;
        const int righeGruppo = perGruppo[std::min<size_t>(g, perGruppo.size() - 1)];
        for (r.blocchi = righeGruppo; r.blocchi <= std::max(fino, righeGruppo) && !e.trovato;
             ++r.blocchi)
            e = CercaCopertura(r);
        std::printf("gruppo %d: %s con %zu righe in %.1f s\n", g + 1,
                    e.trovato ? "coperto" : "non coperto", e.blocchi.size(), e.secondi);
        if (!e.trovato) return 1;
        trovate += (g ? "," : "") + std::to_string(e.blocchi.size());
        semi += (g ? "," : "") + std::to_string(e.avvio);
        for (auto& b : e.blocchi)
            righe.push_back(std::move(b));
    }
    std::printf("nn %d: %zu righe\n", nn, righe.size());
    if (static_cast<int>(righe.size()) < richieste && !AllargaCopertura(righe, nn, richieste)) {
        std::printf("non riesco a portarla a %d righe\n", richieste);
        return 1;
    }
    forma.insert(forma.end(), {"--per-gruppo", trovate, "--avvii", semi});
    return SalvaSeiCoppie(a[3], nn, richieste, std::move(righe), Comando(forma));
}

// Seeds a search with a table derived from the neighbouring ones in the data folder.
int DerivaSeiCoppie(const std::vector<std::string>& a) {
    if (a.size() < 5) return Uso();
    int nn = 0, richieste = 0;
    if (!LeggiIntero(a[1], 7, 90, nn) || !LeggiIntero(a[2], 1, 1000, richieste)) return Uso();
    const std::string file = a[3];
    const std::filesystem::path cartella = a[4];
    RichiestaCopertura r;
    r.k = 6;
    int obiettivo = richieste;
    std::vector<std::string> forma = {a[0], a[1], a[2], a[3], a[4]};
    std::string v;
    for (size_t i = 5; i < a.size(); ++i) {
        if (a[i] == "--obiettivo" && Valore(a, i, v) && LeggiIntero(v, 1, 1000, obiettivo)) {
            forma.insert(forma.end(), {"--obiettivo", v});
        } else if (a[i] == "--secondi" && Valore(a, i, v) && LeggiReale(v, 0.001, 1e7, r.secondi)) {
        } else if (a[i] == "--thread" && Valore(a, i, v) && LeggiIntero(v, 1, 64, r.thread)) {
        } else if (a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, r.seme)) {
        } else if (a[i] == "--avvio" && Valore(a, i, v) && LeggiSeme(v, r.avvio) && r.avvio) {
        } else if (a[i] == "--scambi") {
            r.scambi = true;
            forma.push_back(a[i]);
        } else {
            return Uso();
        }
    }
    std::map<int, std::vector<Blocco>> note;
    for (const auto& voce : std::filesystem::recursive_directory_iterator(cartella)) {
        if (voce.path().extension() != ".txt") continue;
        std::vector<TabellaRidotta> tabelle;
        std::string errore;
        if (!LeggiTabelle(LeggiFile(voce.path()), tabelle, errore)) continue;
        for (const auto& t : tabelle)
            if (t.modulo == "MSeiSei" && t.garanzia == "coppie" && VerificaTabella(t).size() <= 1)
                note[t.nn] = t.righe;
    }
    std::vector<Blocco> migliore;
    for (const auto& [n, righe] : note) {
        std::vector<Blocco> c;
        if (n == nn)
            c = righe; // the table carried now, to be lowered
        else if (n > nn && n <= nn + 4)
            c = Restringi(righe, nn);
        else if (n == nn - 1)
            c = Estendi(righe, nn, 6);
        else
            continue;
        std::printf("da %d numeri: %zu righe\n", n, c.size());
        if (!c.empty() && (migliore.empty() || c.size() < migliore.size())) migliore = c;
    }
    if (migliore.empty()) return 1;
    for (int p = 1; p <= nn; ++p)
        r.punti.push_back(p);
    // a count between the demanded one and the seed's can be aimed at first
    r.blocchi = std::max(richieste, obiettivo);
    // the rows with most pairs of their own are kept as the start
    auto proprie = CoppieProprie(migliore, nn);
    std::vector<size_t> ordine(migliore.size());
    for (size_t i = 0; i < ordine.size(); ++i)
        ordine[i] = i;
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](size_t x, size_t y) { return proprie[x] > proprie[y]; });
    for (size_t i = 0; i < ordine.size() && static_cast<int>(i) < r.blocchi; ++i)
        r.iniziali.push_back(migliore[ordine[i]]);
    std::vector<Blocco> esito = migliore;
    if (static_cast<int>(migliore.size()) != r.blocchi) {
        const auto e = CercaCopertura(r);
        if (e.trovato) forma.insert(forma.end(), {"--avvio", std::to_string(e.avvio)});
        std::printf("nn %d righe %d dal seme di %zu: %s in %.1f s\n", nn, r.blocchi,
                    migliore.size(), e.trovato ? "trovata" : "non trovata", e.secondi);
        if (e.trovato) esito = e.blocchi;
    }
    if (static_cast<int>(esito.size()) < richieste && !AllargaCopertura(esito, nn, richieste))
        return 1;
    return SalvaSeiCoppie(file, nn, richieste, std::move(esito), Comando(forma));
}

} // namespace

// Time per free table: each search run afresh on the given threads, the fastest of three.
int Misura(const std::vector<std::string>& a) {
    int thread = 1;
    if (a.size() > 2 || (a.size() == 2 && !LeggiIntero(a[1], 1, 64, thread))) return Uso();
    struct Caso {
        const char* nome;
        int v, k, b;
    } casi[] = {{"O6N13F0G22", 13, 6, 7},  {"O6N17F0G22", 17, 6, 12},  {"O6N21F0G22", 21, 6, 17},
                {"O6N25F0G22", 25, 6, 23}, {"O6N29F0G22", 29, 6, 30},  {"O6N33F0G22", 33, 6, 39},
                {"O3N23F0G22", 23, 3, 85}, {"O3N33F0G22", 33, 3, 176}, {"O3N42F0G22", 42, 3, 294}};
    double totale = 0;
    for (const auto& c : casi) {
        double meglio = 1e9;
        for (int giro = 0; giro < 3; ++giro) {
            RichiestaCopertura r;
            r.k = c.k;
            r.blocchi = c.b;
            r.thread = thread;
            r.secondi = 300;
            r.seme = 1 + giro;
            for (int p = 1; p <= c.v; ++p)
                r.punti.push_back(p);
            const auto e = CercaCopertura(r);
            if (e.trovato) meglio = std::min(meglio, e.secondi);
        }
        std::printf("%-12s %3d righe  %8.3f s\n", c.nome, c.b, meglio);
        totale += meglio;
    }
    std::printf("media per tabella libera: %.3f s\n", totale / (sizeof casi / sizeof casi[0]));
    return 0;
}

int EseguiComando(const std::vector<std::string>& a) {
    if (a.empty()) return Uso();
    if (a[0] == "cerca") return CercaTabella(a);
    if (a[0] == "anello") return AnelloTabella(a);
    if (a[0] == "rinumera") return RinumeraCercata(a);
    if (a[0] == "ripeti") return RipetiCatene(a);
    if (a[0] == "cerca-o6") return CercaSeiCoppie(a);
    if (a[0] == "deriva-o6") return DerivaSeiCoppie(a);
    if (a[0] == "cerca-ciclica-o6") return CercaCiclicaSeiCoppie(a);
    if (a[0] == "cerca-td-o6") return CercaTrasversaleSeiCoppie(a);
    if (a[0] == "tabu-o6") return CercaTabuSeiCoppie(a);
    if (a[0] == "costruisci-o5") return CostruisciCinqueCoppie(a);
    if (a[0] == "rinumera-o5") return RinumeraCinqueCoppie(a);
    if (a[0] == "quadruple-o5") return QuadrupleTabella(a);
    if (a[0] == "misura") return Misura(a);
    if (a[0] == "catalogo") return ComandoCatalogo(a);
    if (a[0] == "genera" || a[0] == "controlla") {
        if (a.size() != 2) return Uso();
        const std::filesystem::path cartella = a[1];
        int diverse = 0;
        auto famiglie = TabelleDaRegola();
        if (a[0] == "genera")
            for (auto& f : TabelleCercate())
                famiglie.push_back(std::move(f));
        // the families built on other tables read them from the folder, the ones above as
        // they are built
        auto dati = TabelleNeiDati(cartella);
        for (const auto& [nome, tabelle] : famiglie)
            for (const auto& t : tabelle)
                dati[t.codice] = t;
        for (auto& f : TabelleSeiGaranzie(std::move(dati)))
            famiglie.push_back(std::move(f));
        for (const auto& [nome, tabelle] : famiglie) {
            std::string testo = "# Tabelle costruite da numelio-tabelle genera: non modificare.\n";
            for (const auto& t : tabelle)
                testo += ScriviTabella(t);
            const auto p = cartella / nome;
            if (a[0] == "genera")
                for (const auto& t : tabelle)
                    for (const auto& g : VerificaTabella(t))
                        std::fprintf(stderr, "%s\n", g.c_str());
            if (a[0] == "genera") {
                if (!ScriviFile(p, testo)) {
                    std::fprintf(stderr, "non riesco a scrivere %s\n", p.c_str());
                    return 1;
                }
            } else if (LeggiFile(p) != testo) {
                std::fprintf(stderr, "%s non coincide con le regole\n", p.c_str());
                ++diverse;
            }
        }
        return diverse ? 1 : 0;
    }
    return Uso();
}

} // namespace numelio::tavole
