// The six-number families of the second module: the orthogonal tables of 3 if 5, and the
// reduced tables of 4, 5, 3 and 2 points when the six drawn numbers are among those played.
// The tables given in full come from Elenchi.cpp, those a rule fixes are built here, and those
// put together take their parts, renumbered, from the tables of the data folder, so that a
// change of a part shows in `controlla`. A part still above its demanded count makes the table
// built on it carry the rows it has, marked incomplete.
#include "CostruzioniSecondo.h"

#include "Allarga.h"
#include "CostruzioniCoppieCinque.h"
#include "Disegni.h"
#include "Elenchi.h"
#include "reduced/tables/VerificaTabella.h"

#include <array>
#include <optional>
#include <set>

namespace numelio::tavole {

using namespace sei;

namespace {

std::string CodiceR(int nn, const char* g) {
    return "R6N" + Due(nn) + "F0G" + g + "V01";
}

TabellaRidotta Intestazione(const std::string& codice13, int nn, const std::string& garanzia,
                            const std::string& origine) {
    auto t = Nuova(codice13, nn, garanzia, origine, false);
    t.modulo = "MSeiSei2";
    return t;
}

// The parts a table is put together from, read from the data folder; whether one of them is
// still above its demanded count.
class Parti {
public:
    explicit Parti(const Dati& d) : d_(d) {}
    Righe operator()(const std::string& codice) {
        const auto& t = d_.Parte(codice);
        incompleta_ = incompleta_ || t.origine == "incompleta";
        return t.righe;
    }
    Righe Ordinate(const std::string& codice) {
        Righe r = (*this)(codice);
        std::sort(r.begin(), r.end());
        return r;
    }
    bool Incompleta() const { return incompleta_; }
    void Ricomincia() { incompleta_ = false; }

private:
    const Dati& d_;
    bool incompleta_ = false;
};

// The rows go in and the count demanded is set: a table of complete parts must have it.
TabellaRidotta& Conta(TabellaRidotta& t, Righe r, int richieste, bool incompleta) {
    Righe_(t, std::move(r));
    t.richieste = richieste;
    if (incompleta && static_cast<int>(t.righe.size()) > richieste)
        t.origine = "incompleta";
    else if (static_cast<int>(t.righe.size()) != richieste)
        throw std::logic_error(t.codice + ": " + std::to_string(t.righe.size()) +
                               " righe invece di " + std::to_string(richieste));
    return t;
}

Riga Tra(int a, int b) {
    return Da(a, b);
}

Riga Senza(int nn, const Riga& via) {
    Riga r;
    for (int p = 1; p <= nn; ++p)
        if (std::find(via.begin(), via.end(), p) == via.end()) r.push_back(p);
    return r;
}

Riga Unione(Riga a, const Riga& b) {
    a.insert(a.end(), b.begin(), b.end());
    return Ordinata(a);
}

std::string Gruppo(const Riga& posizioni, size_t righe) {
    return TestoTratti(posizioni) + ":" + std::to_string(righe);
}

// ------------------------------------------------------------------ 3 if 5

// The one three of `posizioni` that no row holds: a block that leaves out none, or more than
// one, cannot be bridged.
Riga TernaMancante(const Righe& righe, const Riga& posizioni) {
    std::vector<Riga> mancanti;
    const size_t n = posizioni.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                const Riga terna = {posizioni[i], posizioni[j], posizioni[k]};
                const bool tenuta = std::any_of(righe.begin(), righe.end(), [&](const Riga& r) {
                    return std::includes(r.begin(), r.end(), terna.begin(), terna.end());
                });
                if (!tenuta) mancanti.push_back(terna);
            }
    if (mancanti.size() != 1)
        throw std::logic_error("un blocco senza una sola terna mancante: " +
                               std::to_string(mancanti.size()));
    return mancanti[0];
}

// The three of `posizioni` that every four of them lacking three in a row holds: a block of
// 3 if 4 that leaves out more than the fours of one three cannot be joined. A block that
// leaves out none gives its first three positions.
Riga TernaDelleQuaterne(const Righe& righe, const Riga& posizioni) {
    Riga comune;
    bool prima = true;
    const size_t n = posizioni.size();
    for (size_t a = 0; a < n; ++a)
        for (size_t b = a + 1; b < n; ++b)
            for (size_t c = b + 1; c < n; ++c)
                for (size_t d = c + 1; d < n; ++d) {
                    const Riga q = {posizioni[a], posizioni[b], posizioni[c], posizioni[d]};
                    const bool tenuta = std::any_of(righe.begin(), righe.end(), [&](const Riga& r) {
                        int dentro = 0;
                        for (int p : q)
                            dentro += std::binary_search(r.begin(), r.end(), p) ? 1 : 0;
                        return dentro >= 3;
                    });
                    if (tenuta) continue;
                    if (prima) {
                        comune = q;
                        prima = false;
                    } else {
                        Riga x;
                        std::set_intersection(comune.begin(), comune.end(), q.begin(), q.end(),
                                              std::back_inserter(x));
                        comune = x;
                    }
                }
    if (prima) return {posizioni[0], posizioni[1], posizioni[2]};
    if (comune.size() < 3)
        throw std::logic_error("un blocco di 3 su 4 senza una sola terna mancante");
    comune.resize(3);
    return comune;
}

// Six groups of three and their 48 rows: the 15 unions of two groups, pairs of groups in order,
// then one row for each choice word (a the lowest position of a group, c the highest).
Righe SeiGruppi(const std::array<Riga, 6>& gruppi, const char* parole) {
    Righe r;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            r.push_back(Unione(gruppi[i], gruppi[j]));
    std::istringstream in(parole);
    for (std::string w; in >> w;) {
        Riga x;
        for (int i = 0; i < 6; ++i)
            x.push_back(Ordinata(gruppi[i])[w[i] - 'a']);
        r.push_back(Ordinata(x));
    }
    return r;
}

std::array<Riga, 6> GruppiConsecutivi(int a) {
    std::array<Riga, 6> g;
    for (int i = 0; i < 6; ++i)
        g[i] = Tra(a + 3 * i + 1, a + 3 * i + 3);
    return g;
}

constexpr const char* kParole =
    "aaaaaa aabbcc aaccbb abacbc abbcca abcacb abcbac acabcb acbabc acbcab accbba baaccb "
    "babcac bacabc bacbca bbaacc bbbbbb bbccaa bcabac bcacba bcbaca bccaab caabbc cabacb "
    "cabcba cacbab cbabca cbacab cbbaac cbcaba ccaabb ccbbaa cccccc";
constexpr const char* kParole35 =
    "aaaaaa aabbcc aaccbb abacbc abbcca abcacb abcbac acabcb acbabc acbcab accbba baabbc "
    "babacb babcba bacbab caaccb cabcac cacabc cacbca bbabca bbacab bbbaac bbcaba bcaabb "
    "bcbbaa bccccc cbaacc cbbbbb cbccaa ccabac ccacba ccbaca cccaab";
constexpr const char* kParole36 =
    "aaaacc aabbaa aaccbb ababbc abbacb abbcac abcbca acabab acacca acbaba accaac baabcb "
    "bababc babcca bacbac bbaaaa bbbbbb bbcccc bcacbc bcbcab bccacb bccbba caabba caacac "
    "cabaab cacaca cbaccb cbbcba cbcabc cbcbab ccaabb ccbbcc ccccaa";

// The rows of the tables of 3 if 5 put together from two blocks that stand at given places in
// ascending order: the first and last rows of the tables of 21 to 24 numbers, the first and
// last rows of each block of the variants for 26, 28 and 30 numbers, the first and last rows
// of the first block of the tables of 32 and 34 numbers, and the first and last rows of the
// tables of 40 to 43 numbers, whose blocks interleave, with the first or last row of the
// block that neither begins nor ends the table.
const std::map<std::pair<int, int>, std::vector<std::pair<const char*, int>>> kPostiTreDiCinque = {
    {{21, 1}, {{"1 3 4 5 12 19", 1}, {"10 11 13 16 17 21", 21}}},
    {{22, 1}, {{"1 2 8 10 13 21", 1}, {"8 10 12 13 20 22", 22}}},
    {{23, 1}, {{"1 3 5 7 13 20", 1}, {"11 12 15 16 18 19", 26}}},
    {{24, 1}, {{"1 2 3 14 19 20", 1}, {"12 13 14 17 19 22", 30}}},
    {{26, 2},
     {{"1 2 3 4 8 10", 1},
      {"7 8 9 11 12 13", 42},
      {"15 16 17 18 19 20", 43},
      {"21 22 23 24 25 26", 64}}},
    {{28, 2},
     {{"1 2 3 4 8 10", 1},
      {"7 8 9 11 12 13", 42},
      {"15 16 17 18 22 24", 43},
      {"21 22 23 25 26 27", 84}}},
    {{30, 3},
     {{"1 2 3 4 6 13", 1},
      {"8 10 12 13 14 15", 70},
      {"16 17 18 19 21 28", 71},
      {"23 25 27 28 29 30", 140}}},
    {{32, 1}, {{"1 2 3 4 5 6", 1}, {"5 6 9 10 11 12", 25}}},
    {{34, 1}, {{"1 2 3 4 5 6", 1}, {"8 9 10 11 13 15", 38}}},
    {{40, 1},
     {{"1 2 5 13 21 24", 1},
      {"3 4 6 11 30 31", 28},
      {"14 18 21 22 24 32", 117},
      {"27 28 30 31 33 38", 125}}},
    {{41, 1},
     {{"1 3 4 35 36 38", 1},
      {"2 5 6 7 8 32", 20},
      {"15 17 19 22 25 34", 126},
      {"26 35 37 38 39 41", 137}}},
    {{42, 1},
     {{"1 2 8 9 23 31", 1},
      {"3 4 5 6 13 17", 38},
      {"20 22 24 30 32 42", 147},
      {"25 35 36 37 39 40", 148}}},
    {{43, 1},
     {{"1 2 3 12 19 24", 1},
      {"4 6 8 27 33 36", 50},
      {"15 22 25 40 41 43", 146},
      {"27 31 35 36 37 42", 154}}},
};

// Whether the rows of `kPostiTreDiCinque` stand at their places in the ascending rows `x`.
bool AiLoroPosti(const Righe& x, const std::vector<std::pair<const char*, int>>& righe) {
    return std::all_of(righe.begin(), righe.end(), [&](const auto& y) {
        return x[static_cast<size_t>(y.second - 1)] == Testo(y.first)[0];
    });
}

// The rows `r` on positions 1..nn of a table of 3 if 5 renumbered so that the rows of
// `kPostiTreDiCinque` stand at their places; a variant's blocks keep their positions (each
// renumbered among its own), and the positions of the blocks (`posti`) are renumbered with the
// rows.
void RinominaTreDiCinque(const std::string& codice, int nn, int variante, Righe& r,
                         std::vector<Riga>& posti) {
    const auto& righe = kPostiTreDiCinque.at({std::stoi(codice.substr(3, 2)), variante});
    const int ultimo = righe.back().second;
    std::vector<Riga> ovunque;
    VincoliNomi vincoli;
    for (const auto& [testo, posto] : righe)
        if (posto != 1 && posto != ultimo) {
            ovunque.push_back(Testo(testo)[0]);
            vincoli.posti.push_back(posto);
        }
    if (variante > 1)
        for (const auto& x : posti)
            vincoli.gruppi.push_back({x, x});
    const Righe nuove = RinumeraConISemi(r, nn, {Testo(righe.front().first)[0]},
                                         {Testo(righe.back().first)[0]}, ovunque, vincoli, &posti,
                                         [&](const Righe& x) { return AiLoroPosti(x, righe); });
    if (!nuove.empty()) {
        r = nuove;
        return;
    }
    throw std::logic_error(codice + ": nessuna numerazione trovata");
}

// The rows `r` of a table of 3 if 5 for 40 to 43 numbers, two blocks on sets of positions that
// interleave, renamed so that the rows of `kPostiTreDiCinque` stand at their places, every
// position keeping to its group of `nomi` (so each block to its own set), and that no row holds
// four of the positions 1 2 3 7 13: the rows for the targets drawn at random (a block's rows are
// many and alike), with the seeds 1 to 50 in turn.
void RinominaIntrecciata(const std::string& codice, int nn, Righe& r,
                         const std::vector<std::pair<Riga, Riga>>& nomi) {
    const auto& righe = kPostiTreDiCinque.at({nn, 1});
    std::vector<Riga> ovunque;
    VincoliNomi vincoli;
    vincoli.gruppi = nomi;
    for (size_t i = 1; i + 1 < righe.size(); ++i) {
        ovunque.push_back(Testo(righe[i].first)[0]);
        vincoli.posti.push_back(righe[i].second);
    }
    const Riga cinque = {1, 2, 3, 7, 13};
    const auto senzaQuattro = [&](const Righe& x) {
        return std::none_of(x.begin(), x.end(), [&](const Riga& y) {
            Riga comuni;
            std::set_intersection(y.begin(), y.end(), cinque.begin(), cinque.end(),
                                  std::back_inserter(comuni));
            return comuni.size() >= 4;
        });
    };
    for (uint64_t seme = 1; seme <= 50; ++seme) {
        const Righe nuove =
            RinumeraTestaCoda(r, nn, {Testo(righe.front().first)[0]},
                              {Testo(righe.back().first)[0]}, ovunque, seme, 1000, vincoli);
        if (!nuove.empty() && AiLoroPosti(nuove, righe) && senzaQuattro(nuove)) {
            r = nuove;
            return;
        }
    }
    throw std::logic_error(codice + ": nessuna numerazione trovata");
}

// The 22-position block (ascending) with position 22 taken out, for the table of 47 numbers:
// its 56 rows without 22 in their order, then its 21 rows with 22, in their order, each with 22
// replaced by the position given for it (each of 1 to 21 once) and sorted again. Every three
// of 1..21 still lie in the row of the block that held them.
Righe SenzaVentidue(const Righe& s22) {
    constexpr int kAl[21] = {11, 12, 13, 14, 21, 15, 16, 17, 18, 19, 20,
                             1,  2,  3,  4,  5,  6,  7,  8,  9,  10};
    Righe senza, con;
    for (const auto& x : s22) {
        if (x.back() != 22) {
            senza.push_back(x);
            continue;
        }
        Riga y(x.begin(), x.end() - 1);
        y.push_back(kAl[con.size()]);
        con.push_back(Ordinata(y));
    }
    Aggiungi(senza, con);
    return senza;
}

// The second S(3,6,26) of the tables of 51 to 53 numbers: the first 26-position block renumbered
// (position p becoming the p-th number of the list), ascending. Its rows through 1 are 1 with the
// groups 2-6, 7-11, 12-16, 17-21, 22-26 and the 25 rows 1, 2 + s, 7 + b, 12 + (b + s),
// 17 + (b + 2s), 22 + (b + 3s) (mod 5 within each group); of the first block's rows it keeps 14,
// and it ends with 15 16 17 20 22 26.
Righe SecondoBlocco26() {
    Righe r = Porta(PrimoBlocco26(), {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 17, 20,
                                      18, 21, 19, 12, 14, 16, 13, 15, 22, 26, 25, 24, 23});
    std::sort(r.begin(), r.end());
    std::set<Riga> attese = {Da(1, 6)};
    for (int g = 1; g < 5; ++g)
        attese.insert(Unione({1}, Da(2 + 5 * g, 6 + 5 * g)));
    for (int s = 0; s < 5; ++s)
        for (int b = 0; b < 5; ++b)
            attese.insert(Ordinata(
                {1, 2 + s, 7 + b, 12 + (b + s) % 5, 17 + (b + 2 * s) % 5, 22 + (b + 3 * s) % 5}));
    std::set<Riga> con1;
    for (const auto& x : r)
        if (x[0] == 1) con1.insert(x);
    if (con1 != attese) throw std::logic_error("il secondo blocco di 26: righe di 1 sbagliate");
    return r;
}

// The second 26-position block on 1..25 for 51 numbers: each row with 26 takes in its place the
// lowest position it lacks.
Righe SenzaVentisei(Righe r) {
    for (auto& x : r)
        if (x.back() == 26) {
            x.pop_back();
            int p = 1;
            while (std::find(x.begin(), x.end(), p) != x.end())
                ++p;
            x = Unione(x, {p});
        }
    return r;
}

// The upper range of 53 numbers: the second 26-position block raised by 26 (27 to 52), its rows
// through 1 with 53 for 1 and the others raised by 25, and seven rows with 52 and 53 that hold
// every position of 27 to 51.
Righe AltoCinquantatre(const Righe& blocco) {
    Righe r = Piu(blocco, 26);
    for (const auto& x : blocco)
        if (x[0] == 1) r.push_back(Unione(Piu({Riga(x.begin() + 1, x.end())}, 25)[0], {53}));
    Aggiungi(r, Testo("27 28 29 30 52 53, 27 28 29 51 52 53, 31 32 33 34 52 53,"
                      "35 36 37 38 52 53, 39 40 41 42 52 53, 43 44 45 46 52 53,"
                      "47 48 49 50 52 53"));
    return r;
}

std::vector<TabellaRidotta> TreDiCinque(const Dati& d) {
    std::vector<TabellaRidotta> v;
    Parti parte(d);
    const char* g35 = "3con5";
    for (int nn = 9; nn <= 17; ++nn) {
        const std::string c = nn == 10 ? "O6N10F0G23V01" : Codice13(nn, "35");
        auto t = Intestazione(c, nn, g35, "elenco");
        if (nn == 10) t.codici = {Codice13(10, "35"), "MSeiSei:" + c};
        if (nn == 17) t.ordine = "propria";
        const std::map<int, std::string> blocchi = {
            {13, "1-8:4"}, {14, "1-8:4/9-14:1"}, {16, "1-8:4/9-16:4"}, {17, "1-9:7/10-17:4"}};
        if (blocchi.count(nn)) t.gruppi = blocchi.at(nn);
        v.push_back(Righe_(t, RigheElenco(c)));
    }
    // The block of 15 positions of 33 numbers, which 37 holds too (on 23 to 37, in ascending
    // order): the table of 3 if 3 for 15 renumbered so that in ascending order it begins with
    // 1 2 3 4 5 6 and ends with 6 9 12 13 14 15, and holds 2 3 6 9 11 13
    const auto quindici = [&] {
        const Righe nuove = RinumeraConISemi(
            parte.Ordinate("O6N15F0G33"), 15, {Testo("1 2 3 4 5 6")[0]},
            {Testo("6 9 12 13 14 15")[0]}, {Testo("2 3 6 9 11 13")[0]}, {});
        if (nuove.empty()) throw std::logic_error("O6N33F0G35: nessuna numerazione trovata");
        return nuove;
    };
    // a block of the first positions holding every three of them, and the six-group block
    for (int nn = 32; nn <= 34; ++nn) {
        parte.Ricomincia();
        const int a = nn - 18;
        Righe r = parte(Codice13(a, "33").substr(0, 10));
        std::vector<Riga> posti = {Tra(1, a)};
        if (kPostiTreDiCinque.count({nn, 1})) RinominaTreDiCinque(Codice13(nn, "35"), a, 1, r, posti);
        if (nn == 33) {
            // in 33 its row 2 3 6 9 11 13 stands last, the others ascending
            r = quindici();
            const Riga ultima = Testo("2 3 6 9 11 13")[0];
            r.erase(std::find(r.begin(), r.end(), ultima));
            r.push_back(ultima);
        }
        const size_t primo = r.size();
        Aggiungi(r, SeiGruppi(GruppiConsecutivi(a), kParole));
        auto t = Intestazione(Codice13(nn, "35"), nn, g35, "composta");
        t.ordine = "propria";
        t.gruppi = Gruppo(Tra(1, a), primo) + "/" + Gruppo(Tra(a + 1, nn), 48);
        v.push_back(Conta(t, r, static_cast<int>(primo) + 48, parte.Incompleta()));
    }
    // two ranges, each with its block
    struct Due {
        int nn;
        std::function<Righe()> basso, alto;
        int p; // the lower range is 1..p
        int richieste;
        const char* origine;
    };
    const auto s22 = [&] { return parte.Ordinate("O6N22F0G33"); };
    const auto sopra = [&](const char* codice, int s) {
        return [&, codice, s] { return Piu(parte.Ordinate(codice), s); };
    };
    const std::array<Riga, 6> gruppi35 = {Riga{1, 3, 4}, Riga{2, 5, 6}, Tra(7, 9),
                                          Tra(10, 12),   Tra(13, 15),   Tra(16, 18)};
    const Due due[] = {
        {35, [&] { return SeiGruppi(gruppi35, kParole35); }, sopra("O6N17F0G33", 18), 18, 92,
         "composta"},
        {36, [&] { return SeiGruppi(GruppiConsecutivi(0), kParole36); },
         [&] { return SeiGruppi(GruppiConsecutivi(18), kParole36); }, 18, 96, "regola"},
        {37, s22, [&] { return Piu(quindici(), 22); }, 22, 108, "composta"},
        {38, s22, sopra("O6N16F0G33", 22), 22, 115, "composta"},
        {39, s22, sopra("O6N17F0G33", 22), 22, 121, "composta"},
        {44, s22, [&] { return Piu(s22(), 22); }, 22, 154, "regola"},
        {45, s22, sopra("O6N23F0G33", 22), 22, 181, "composta"},
        {48, s22, [&] { return Piu(PrimoBlocco26(), 22); }, 22, 207, "composta"},
        {49, [&] { return parte.Ordinate("O6N23F0G33"); }, [&] { return Piu(PrimoBlocco26(), 23); },
         23, 234, "composta"},
        {47, [&] { return SenzaVentidue(s22()); }, [&] { return Piu(PrimoBlocco26(), 21); }, 21,
         207, "composta"},
        {51, [&] { return SenzaVentisei(SecondoBlocco26()); },
         [&] { return Piu(SecondoBlocco26(), 25); }, 25, 260, "composta"},
        {52, SecondoBlocco26, [&] { return Piu(SecondoBlocco26(), 26); }, 26, 260, "composta"},
        {53, SecondoBlocco26, [&] { return AltoCinquantatre(SecondoBlocco26()); }, 26, 297,
         "composta"},
    };
    // the upper block of 35 and 39 numbers renumbered among its own positions so that it
    // begins and ends with the rows the tables state (rows 49 and 92, 78 and 121; 37 has them
    // from the block of 33)
    const std::map<int, std::pair<const char*, const char*>> capiAlti = {
        {35, {"19 20 21 26 28 29", "25 26 27 28 31 35"}},
        {39, {"23 24 25 30 32 33", "29 30 31 32 35 39"}},
    };
    for (const auto& x : due) {
        parte.Ricomincia();
        const Righe basso = x.basso();
        Righe alto = x.alto();
        if (const auto c = capiAlti.find(x.nn); c != capiAlti.end()) {
            const Righe nuove = RinumeraConISemi(Piu(alto, -x.p), x.nn - x.p,
                                                 Piu(Testo(c->second.first), -x.p),
                                                 Piu(Testo(c->second.second), -x.p), {}, {});
            if (nuove.empty())
                throw std::logic_error(Codice13(x.nn, "35") + ": nessuna numerazione trovata");
            alto = Piu(nuove, x.p);
        }
        Righe r = basso;
        Aggiungi(r, alto);
        auto t = Intestazione(Codice13(x.nn, "35"), x.nn, g35, x.origine);
        // 47 numbers: the rows whose 22 was replaced stand after the others of their block
        if (x.nn == 47) t.ordine = "propria";
        t.gruppi =
            Gruppo(Tra(1, x.p), basso.size()) + "/" + Gruppo(Tra(x.p + 1, x.nn), alto.size());
        v.push_back(Conta(t, r, x.richieste, parte.Incompleta()));
    }
    // two blocks on sets of positions that interleave (for 43 numbers sharing position 15),
    // renumbered each among its own positions so that the rows the tables state stand at their
    // places; a block's groups keep their positions
    struct Intrecciata {
        int nn;
        const char* primo; // positions of the first block
        std::function<Righe()> righePrimo;
        std::function<Righe()> righeSecondo; // on the other positions (with 15 for 43)
        int richieste;
        const char* su;     // where a first block on 1..v goes ("": onto `primo` in order)
        const char* gruppi; // groups of the first block that keep their positions, "/" between
    };
    const Intrecciata intrecciate[] = {
        // the six groups of three of the 18-position block
        {40, "1,2,5,7,9,12-14,18,21,22,24-26,29,32,34,35",
         [&] {
             return SeiGruppi({Riga{1, 25, 26}, Riga{2, 34, 35}, Riga{5, 7, 12}, Riga{9, 13, 29},
                               Riga{14, 18, 21}, Riga{22, 24, 32}},
                              kParole);
         },
         s22, 125, "", "1,25,26/2,34,35/5,7,12/9,13,29/14,18,21/22,24,32"},
        // the 3 if 3 table of 19: its 19 on 4, the lines of its grids on six groups of three
        {41, "1,3,4,12,18,21,23,24,26,29-31,35-41", [&] { return parte("O6N19F0G33"); }, s22, 137,
         "1,26,37,29,38,12,39,21,30,23,40,41,31,24,18,36,35,3,4",
         "4/1,40,41/3,21,37/12,23,26/18,29,35/24,31,39/30,36,38"},
        {42, "3-7,12-14,16,17,20,22,24,26,27,29,30,32,41,42", [&] { return parte("O6N20F0G33"); },
         s22, 148, "", ""},
        {43, "1-3,5,7,12-16,18-20,22-26,28,40,41,43", s22, s22, 154, "", ""},
    };
    for (const auto& x : intrecciate) {
        parte.Ricomincia();
        const Riga primo = Posizioni(x.primo);
        Riga secondo = Senza(x.nn, primo);
        if (x.nn == 43) secondo = Unione(secondo, {15});
        Righe a = x.righePrimo();
        // a block on positions of its own is carried onto the set as it is; one built on 1..v
        // is renumbered onto it
        if (x.nn != 40) a = Porta(a, *x.su ? Posizioni(x.su) : primo);
        const Righe b = Porta(x.righeSecondo(), secondo);
        Righe r = a;
        Aggiungi(r, b);
        // the groups of positions that keep their names: those given, the rest of each set, and
        // the position the two sets share
        std::vector<std::pair<Riga, Riga>> nomi;
        Riga condivise;
        std::set_intersection(primo.begin(), primo.end(), secondo.begin(), secondo.end(),
                              std::back_inserter(condivise));
        if (!condivise.empty()) nomi.push_back({condivise, condivise});
        Riga prese = condivise;
        std::istringstream in(x.gruppi);
        for (std::string g; std::getline(in, g, '/');) {
            const Riga q = Ordinata(Posizioni(g));
            nomi.push_back({q, q});
            prese = Unione(prese, q);
        }
        for (const Riga& insieme : {primo, secondo}) {
            Riga libere;
            std::set_difference(insieme.begin(), insieme.end(), prese.begin(), prese.end(),
                                std::back_inserter(libere));
            nomi.push_back({libere, libere});
        }
        RinominaIntrecciata(Codice13(x.nn, "35"), x.nn, r, nomi);
        auto t = Intestazione(Codice13(x.nn, "35"), x.nn, g35, "composta");
        t.gruppi = Gruppo(primo, a.size()) + "/" + Gruppo(secondo, b.size());
        v.push_back(Conta(t, r, x.richieste, parte.Incompleta()));
    }
    // 46 and 50 numbers: the 22-position block and a block of two positions more holding every
    // pair of the 22 with both, each block in its own order
    {
        parte.Ricomincia();
        Righe coppie; // the pair-cover block: the 24-number rows holding 23 and 24
        for (const auto& x : parte("O6N24F0G33"))
            if (x.back() == 24) coppie.push_back(x);
        Righe r = s22();
        Aggiungi(r, Piu(s22(), 22));
        Aggiungi(r, Piu(coppie, 22));
        auto t = Intestazione(Codice13(46, "35"), 46, g35, "composta");
        t.ordine = "propria";
        t.gruppi = "1-22:77/23-44:77/23-46:116";
        v.push_back(Conta(t, r, 193, parte.Incompleta()));
        parte.Ricomincia();
        Righe q = s22();
        Aggiungi(q, coppie);
        Aggiungi(q, Piu(PrimoBlocco26(), 24));
        auto u = Intestazione(Codice13(50, "35"), 50, g35, "composta");
        u.ordine = "propria";
        u.gruppi = "1-24:116/25-50:130";
        v.push_back(Conta(u, q, 246, parte.Incompleta()));
    }
    // 28 to 31 numbers: two blocks, each holding every three of its positions but one, and the
    // row of the two threes they leave out; the rows ascending
    struct Ponte {
        int nn;
        const char *primo, *secondo; // the blocks, the second raised past the first
        int richieste;
    };
    const Ponte ponti[] = {{28, "O6N14F0G33V91", "O6N14F0G33V91", 49},
                           {29, "O6N14F0G33V91", "O6N15F0G33V91", 55},
                           {30, "O6N15F0G33V91", "O6N15F0G33V91", 61},
                           {31, "O6N17F0G33V91", "O6N14F0G33V92", 68}};
    std::set<int> conPonte;
    for (const auto& x : ponti) {
        parte.Ricomincia();
        Righe basso, alto;
        int a = 0;
        try {
            a = d.Parte(x.primo).nn;
            basso = parte(x.primo);
            alto = Piu(parte(x.secondo), a);
        } catch (const Manca&) {
            continue;
        }
        const Riga ponte =
            Unione(TernaMancante(basso, Tra(1, a)), TernaMancante(alto, Tra(a + 1, x.nn)));
        Righe r = basso;
        Aggiungi(r, alto);
        r.push_back(ponte);
        std::sort(r.begin(), r.end());
        auto t = Intestazione(Codice13(x.nn, "35"), x.nn, g35, "composta");
        t.gruppi = Gruppo(Tra(1, a), basso.size()) + "/" + Gruppo(Tra(a + 1, x.nn), alto.size());
        v.push_back(Conta(t, r, x.richieste, parte.Incompleta()));
        conPonte.insert(x.nn);
    }
    // 21 to 31 numbers while no search has found them, and the variants of two rows for 26 and
    // 28 and of three for 30: two blocks, each holding every three of its positions (in
    // as many rows as the variant asks), of the sizes that give the fewest rows with the tables
    // of the folder, a variant's larger block first; a table above the demanded count is the
    // smallest found, marked incomplete
    struct Blocchi {
        int nn, variante, richieste;
    };
    const Blocchi blocchi[] = {{21, 1, 21}, {22, 1, 22}, {23, 1, 26}, {24, 1, 30}, {25, 1, 34},
                               {26, 1, 39}, {27, 1, 45}, {28, 1, 49}, {29, 1, 55}, {30, 1, 61},
                               {31, 1, 68}, {26, 2, 64}, {28, 2, 84}, {30, 3, 140}};
    for (const auto& x : blocchi) {
        if (x.variante == 1 && conPonte.count(x.nn)) continue;
        const std::string c = Codice13(x.nn, "35", x.variante);
        const std::string nome = c.substr(0, 10) + (x.variante == 1 ? "" : c.substr(10, 3));
        try {
            if (d.Parte(nome).origine == "ricerca") continue;
        } catch (const Manca&) {
        }
        // the 3 if 3 tables of each size that hold every three in enough rows
        auto blocco = [&](int n) -> const TabellaRidotta* {
            for (int v : {1, 2, 3, 5}) {
                if (x.variante == 1 && v > 1) break;
                try {
                    const auto& t = d.Parte(Codice13(n, "33", v).substr(0, 10) +
                                            (v == 1 ? "" : "V0" + std::to_string(v)));
                    if (t.volte >= x.variante) return &t;
                } catch (const Manca&) {
                }
            }
            return nullptr;
        };
        int migliore = 0;
        size_t righe = 0;
        for (int a = 7; a <= x.nn / 2; ++a) {
            const int b = x.nn - a;
            if (!blocco(a) || !blocco(b)) continue;
            const size_t n = blocco(a)->righe.size() + blocco(b)->righe.size();
            if (!migliore || n < righe) {
                migliore = a;
                righe = n;
            }
        }
        if (!migliore) continue;
        parte.Ricomincia();
        const int a = x.variante == 1 ? migliore : x.nn - migliore;
        Righe basso = parte(blocco(a)->codice);
        const Righe alto = Piu(parte(blocco(x.nn - a)->codice), a);
        const size_t primo = basso.size();
        Aggiungi(basso, alto);
        std::vector<Riga> posti = {Tra(1, a), Tra(a + 1, x.nn)};
        if (kPostiTreDiCinque.count({x.nn, x.variante}))
            RinominaTreDiCinque(c, x.nn, x.variante, basso, posti);
        auto t = Intestazione(c, x.nn, g35, "composta");
        t.volte = x.variante;
        t.gruppi = Gruppo(posti[0], primo) + "/" + Gruppo(posti[1], alto.size());
        v.push_back(Conta(t, basso, x.richieste,
                          parte.Incompleta() || static_cast<int>(basso.size()) > x.richieste));
    }
    // the variant of three rows for 31 numbers: a 16-position block holding every three of its
    // positions in three or four rows, no two rows sharing four (six base rows and their
    // images under the exclusive or of the positions less one with each of 0 to 15), then the
    // 15-position block of three rows for every three raised by 16
    {
        parte.Ricomincia();
        const Righe basi = Testo("1 2 3 5 12 13, 1 2 3 6 10 16, 1 2 3 8 11 15, 1 2 5 7 10 11, "
                                 "1 2 5 8 14 16, 1 2 9 11 13 16");
        Righe r;
        for (const auto& b : basi)
            for (int t = 0; t < 16; ++t) {
                Riga x;
                for (int p : b)
                    x.push_back(((p - 1) ^ t) + 1);
                r.push_back(Ordinata(x));
            }
        Aggiungi(r, Piu(parte.Ordinate("O6N15F0G33V03"), 16));
        auto t = Intestazione(Codice13(31, "35", 3), 31, g35, "composta");
        t.volte = 3;
        t.gruppi = "1-16:96/17-31:70";
        v.push_back(Conta(t, r, 166, parte.Incompleta()));
    }
    std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) {
        return std::make_pair(x.nn, x.codice) < std::make_pair(y.nn, y.codice);
    });
    return v;
}

// ------------------------------------------------------------------ tables still searched

// The rows of a table with `n` joined to every row of another.
Righe ConNuova(Righe r, const Righe& altra, int n) {
    for (auto x : altra) {
        x.push_back(n);
        r.push_back(x);
    }
    return r;
}

// The tables of 4 and 5 if 6 that no search has found yet, carried above their counts while it
// has not, each the smaller of two: the table of one number fewer with its rows kept and the new
// position joined to every row of the five-number table of one point fewer for five drawn (a
// six-set that holds the new position meets such a row in one more than the row meets its
// other five); or the table of one number more with its last position given way in every row
// to the lowest the row lacks (a six-set without that position is met as before). A missing
// five-number table is put together the same way from the five-number table of one number
// fewer and the four-number table of one point fewer for four drawn.
void ProvvisorieSei(std::vector<TabellaRidotta>& v, const Dati& d, const char* g,
                    const char* cinque, const std::vector<std::pair<int, int>>& mancanti) {
    auto nome = [&](int nn) { return CodiceR(nn, g).substr(0, 10); };
    auto cercata = [&](int nn) {
        try {
            return d.Parte(nome(nn)).origine == "ricerca";
        } catch (const Manca&) {
            return false;
        }
    };
    // the rows of a table of the family, built here or searched
    auto righe = [&](int nn) -> std::optional<Righe> {
        for (const auto& t : v)
            if (t.codice == nome(nn)) return t.righe;
        if (!cercata(nn)) return std::nullopt;
        return d.Parte(nome(nn)).righe;
    };
    const std::string garanzia6 = std::string(1, g[0]) + "con6";
    const std::string quattro = {static_cast<char>(cinque[0] - 1),
                                 static_cast<char>(cinque[1] - 1)};
    auto tabellaCinque = [&](int n) -> std::optional<Righe> {
        try {
            return d.Parte("R5N" + Due(n) + "F0G" + cinque).righe;
        } catch (const Manca&) {
        }
        try {
            return ConNuova(d.Parte("R5N" + Due(n - 1) + "F0G" + cinque).righe,
                            d.Parte("R4N" + Due(n - 1) + "F0G" + quattro).righe, n);
        } catch (const Manca&) {
            return std::nullopt;
        }
    };
    for (const auto& [nn, richieste] : mancanti) {
        if (cercata(nn)) continue;
        const auto prima = righe(nn - 1);
        const auto perCinque = tabellaCinque(nn - 1);
        if (!prima || !perCinque) continue;
        const Righe r = ConNuova(*prima, *perCinque, nn);
        auto t = Intestazione(CodiceR(nn, g), nn, garanzia6, "composta");
        v.push_back(Conta(t, r, richieste, true));
    }
    for (auto i = mancanti.rbegin(); i != mancanti.rend(); ++i) {
        const int nn = i->first;
        if (cercata(nn)) continue;
        const auto dopo = righe(nn + 1);
        if (!dopo) continue;
        std::set<Riga> r;
        for (const auto& x : *dopo)
            r.insert(EntroNn(x, nn));
        const auto t =
            std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.codice == nome(nn); });
        if (t != v.end() && t->righe.size() <= r.size()) continue;
        auto nuova = Intestazione(CodiceR(nn, g), nn, garanzia6, "composta");
        Conta(nuova, Righe(r.begin(), r.end()), i->second, true);
        if (t != v.end())
            *t = nuova;
        else
            v.push_back(nuova);
    }
    // A search that has come nearer the count than the stand-in, though not to it, keeps its
    // table in a file of its own, and the stand-in goes.
    for (const auto& [nn, richieste] : mancanti) {
        const auto t =
            std::find_if(v.begin(), v.end(), [&](const auto& x) { return x.codice == nome(nn); });
        if (t == v.end()) continue;
        try {
            if (d.Parte(nome(nn)).righe.size() < t->righe.size()) v.erase(t);
        } catch (const Manca&) {
        }
    }
}

// ------------------------------------------------------------------ 4 if 6

// Nine positions split into three triples, each taken in the order given: a transversal takes
// the position of index x_i from triple i. The nine with x2 = alfa x0 + beta x1 + gamma
// (mod 3) meet pairwise in at most one position, so with the three triples they hold every two
// of the nine exactly once; the three values of gamma split the 27 transversals into three
// such nines.
Righe Trasversali(const Righe& g, int alfa, int beta, int gamma) {
    Righe r;
    for (int x0 = 0; x0 < 3; ++x0)
        for (int x1 = 0; x1 < 3; ++x1)
            r.push_back(Ordinata({g[0][x0], g[1][x1], g[2][(alfa * x0 + beta * x1 + gamma) % 3]}));
    return r;
}

// Every row of one list joined with every row of the other.
void Unisci(Righe& r, const Righe& x, const Righe& y) {
    for (const auto& a : x)
        for (const auto& b : y)
            r.push_back(Unione(a, b));
}

// The unions of two triples of a partition into three.
void DueTerne(Righe& r, const Righe& g) {
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            r.push_back(Unione(g[i], g[j]));
}

// The three lines of class c (0 to 3) of the twelve lines of an affine plane of order 3.
Righe Linee(const Righe& classi, int c) {
    return Righe(classi.begin() + 3 * c, classi.begin() + 3 * c + 3);
}

// 25 and 26 numbers in three groups. A: nine positions with the twelve lines of the affine
// plane of order 3 in four classes. B: nine, split by P into three triples. C: the others.
// The lines of classes 1 and 2 take the transversals of P of two nines, those of classes 3
// and 4 take P; the third nine of transversals, which hold every other two positions of B once
// more, meet C in rows of their own.
const Righe& ClassiA() {
    static const Righe classi = Testo("4 7 19, 8 16 20, 9 11 13, 4 8 9, 7 11 20, 13 16 19, "
                                      "4 11 16, 7 8 13, 9 19 20, 4 13 20, 7 9 16, 8 11 19");
    return classi;
}

const Righe& PartizioneB() {
    static const Righe p = Testo("2 15 21, 3 18 24, 5 10 12");
    return p;
}

// The rows inside A and B, and the lines of classes 1 and 2 with the triples of C they take.
Righe GruppiAeB(const char* dentroA, const Righe& conC) {
    const Righe& classi = ClassiA();
    const Righe& p = PartizioneB();
    Righe r = Testo(dentroA);
    Unisci(r, Linee(classi, 0), Trasversali(p, 1, 1, 0));
    Unisci(r, Linee(classi, 1), Trasversali(p, 1, 1, 1));
    Unisci(r, Linee(classi, 2), p);
    Unisci(r, Linee(classi, 3), p);
    DueTerne(r, p);
    Unisci(r, Linee(classi, 0), conC);
    Unisci(r, Linee(classi, 1), conC);
    return r;
}

// C of 25 numbers holds three planes of order 2 (seven triples, every two positions in exactly
// one) through their common line 17 22 23, which the lines of classes 1 and 2 take; classes 3
// and 4 take the six other triples of a plane of their own, the triples of P the six of the
// third. Each transversal of the third nine takes 17 22 23 and a triple of 1 6 14 25.
Righe VenticinqueInTreGruppi() {
    const Righe& classi = ClassiA();
    const Righe& p = PartizioneB();
    const Righe retta = {{17, 22, 23}};
    Righe r = GruppiAeB("4 7 8 11 13 16, 4 7 8 16 19 20, 4 7 9 11 13 19, 4 7 9 13 16 20, "
                        "4 8 11 13 19 20, 4 9 11 16 19 20, 7 8 9 11 16 19, 7 8 9 13 19 20, "
                        "8 9 11 13 16 20",
                        retta);
    Unisci(r, Linee(classi, 2), Testo("6 23 25, 14 17 25, 1 6 17, 6 14 22, 1 22 25, 1 14 23"));
    Unisci(r, Linee(classi, 3), Testo("6 17 25, 1 14 17, 1 6 22, 14 22 25, 6 14 23, 1 23 25"));
    Unisci(r, p, Testo("1 14 22, 1 17 25, 6 22 25, 1 6 23, 6 14 17, 14 23 25"));
    const Righe terze = Trasversali(p, 1, 1, 2);
    const Righe daQuattro = Testo("1 6 25, 1 6 25, 6 14 25, 1 6 14, 1 14 25, 6 14 25, 1 14 25, "
                                  "1 6 25, 1 6 14");
    for (size_t i = 0; i < terze.size(); ++i) {
        r.push_back(Unione(terze[i], retta[0]));
        r.push_back(Unione(terze[i], daQuattro[i]));
    }
    Aggiungi(r, Testo("1 2 10 12 15 24, 1 4 6 12 14 25, 1 6 7 8 14 25, 1 6 11 14 22 25, "
                      "1 6 13 14 16 25, 2 3 12 14 18 21, 2 5 14 18 24 25, 3 5 15 21 24 25, "
                      "3 6 10 15 18 21"));
    return r;
}

// 26 numbers: A and B as for 25, 26 joins C. The lines of classes 1 and 2 and the transversals
// of the third nine take the triples 1 6 14, 1 22 23 and 17 25 26; each line of classes 3 and 4
// and each triple of P seven triples of C of its own.
Righe VentiseiInTreGruppi() {
    const Righe& classi = ClassiA();
    const Righe& p = PartizioneB();
    const Righe tre = Testo("1 6 14, 1 22 23, 17 25 26");
    Righe r = GruppiAeB("4 7 8 9 11 20, 4 7 8 16 19 20, 4 7 9 11 13 19, 4 7 9 13 16 20, "
                        "4 8 9 13 16 19, 4 8 11 13 19 20, 7 8 9 11 16 19, 7 11 13 16 19 20, "
                        "8 9 11 13 16 20",
                        tre);
    const char* setteA[6] = {"1 14 26, 1 17 25, 6 17 22, 6 22 26, 6 23 25, 14 17 23, 14 22 25",
                             "1 25 26, 6 17 22, 6 22 26, 6 23 25, 14 17 23, 14 22 25, 14 23 26",
                             "1 25 26, 6 17 22, 6 22 26, 6 23 25, 14 17 23, 14 22 25, 14 23 26",
                             "1 25 26, 6 17 23, 6 22 25, 6 23 26, 14 17 22, 14 22 26, 14 23 25",
                             "1 25 26, 6 17 23, 6 22 25, 6 23 26, 14 17 22, 14 22 26, 14 23 25",
                             "1 25 26, 6 17 23, 6 22 25, 6 23 26, 14 17 22, 14 22 26, 14 23 25"};
    for (int i = 0; i < 6; ++i)
        Unisci(r, {Linee(classi, 2 + i / 3)[i % 3]}, Testo(setteA[i]));
    const char* setteP[3] = {"1 25 26, 6 17 22, 6 22 26, 6 23 25, 14 17 23, 14 22 25, 14 23 26",
                             "1 25 26, 6 17 23, 6 22 25, 6 22 26, 14 17 22, 14 23 25, 14 23 26",
                             "1 25 26, 6 14 17, 6 22 25, 6 23 26, 14 22 26, 14 23 25, 17 22 23"};
    for (int i = 0; i < 3; ++i)
        Unisci(r, {p[i]}, Testo(setteP[i]));
    Unisci(r, Trasversali(p, 1, 1, 2), tre);
    Aggiungi(r, Testo("1 6 14 17 25 26, 1 17 22 23 25 26, 1 2 13 15 17 21, 1 3 13 17 18 24, "
                      "1 4 9 17 19 20, 1 5 10 12 13 17, 1 7 8 11 17 19, 1 7 9 13 16 17, "
                      "4 5 11 16 23 26, 6 9 14 21 22 23"));
    return r;
}

// The orbits of the base rows under the translations of two nines, each on its own: each nine
// the plane of the residues mod 3, position 1 + 3a + b of the first and 10 + 3a + b of the
// second, with its classes of lines a, b, b - a and b + a constant; the positions after 18 are
// kept. Position p is then named nome[p].
Righe DueNoveTraslate(const Righe& basi, const std::vector<int>& nome) {
    std::set<Riga> r;
    for (int s = 0; s < 81; ++s)
        for (const auto& b : basi) {
            Riga x;
            for (int p : b) {
                const int nove = p > 9 ? 9 : 0, i = p - 1 - nove, d = nove ? s % 9 : s / 9;
                x.push_back(nome[p > 18 ? p : nove + 1 + 3 * ((i / 3 + d / 3) % 3) + (i + d) % 3]);
            }
            r.insert(Ordinata(x));
        }
    return Righe(r.begin(), r.end());
}

std::vector<TabellaRidotta> QuattroDiSei(const Dati& d) {
    std::vector<TabellaRidotta> v;
    const char* g46 = "4con6";
    for (int nn = 10; nn <= 12; ++nn) {
        auto t = Intestazione(CodiceR(nn, "46"), nn, g46, "elenco");
        v.push_back(Righe_(t, RigheElenco(CodiceR(nn, "46"))));
    }
    {
        // fourteen places of a cycle, rows at s, s + 1, s + 2, s + 6, s + 8, s + 11
        const int ciclo[14] = {1, 3, 2, 12, 10, 14, 5, 7, 9, 6, 11, 8, 4, 13};
        Righe r;
        for (int s = 0; s < 14; ++s) {
            Riga x;
            for (int d : {0, 1, 2, 6, 8, 11})
                x.push_back(ciclo[(s + d) % 14]);
            r.push_back(Ordinata(x));
        }
        auto t = Intestazione(CodiceR(14, "46"), 14, g46, "regola");
        v.push_back(Righe_(t, r));
    }
    {
        // three blocks of two triples: the blocks, a triple of one block with a triple of
        // another, and one position of each triple by the rule of the second triples
        const Riga prime[3] = {{1, 2, 15}, {4, 9, 16}, {5, 7, 13}};
        const Riga seconde[3] = {{8, 10, 11}, {3, 6, 17}, {12, 14, 18}};
        Righe r;
        for (int b = 0; b < 3; ++b)
            r.push_back(Unione(prime[b], seconde[b]));
        for (int b = 0; b < 3; ++b)
            for (int c = b + 1; c < 3; ++c)
                for (const Riga* x : {&prime[b], &seconde[b]})
                    for (const Riga* y : {&prime[c], &seconde[c]})
                        r.push_back(Unione(*x, *y));
        for (int x1 = 0; x1 < 3; ++x1)
            for (int x2 = 0; x2 < 3; ++x2)
                for (int x3 = 0; x3 < 3; ++x3) {
                    const int y1 = (2 * x1 + x2 + 2 * x3) % 3;
                    const int y2 = (x1 + 2 * x2 + 2 * x3 + 2) % 3;
                    const int y3 = (x1 + x2 + x3 + 1) % 3;
                    r.push_back(Ordinata({prime[0][x1], prime[1][x2], prime[2][x3], seconde[0][y1],
                                          seconde[1][y2], seconde[2][y3]}));
                }
        auto t = Intestazione(CodiceR(18, "46"), 18, g46, "regola");
        v.push_back(Righe_(t, r));
    }
    {
        // two nines in four classes of three triples; a class's triples of one nine with those
        // of the other, and 14 with a triple of class a joined to one of class d of each nine
        const Righe x[4] = {Testo("1 3 5, 4 15 18, 10 11 13"), Testo("1 4 11, 3 13 18, 5 10 15"),
                            Testo("1 13 15, 3 4 10, 5 11 18"), Testo("1 10 18, 3 11 15, 4 5 13")};
        const Righe y[4] = {Testo("2 7 17, 6 8 16, 9 12 19"), Testo("2 9 16, 6 17 19, 7 8 12"),
                            Testo("2 6 12, 7 16 19, 8 9 17"), Testo("2 8 19, 6 7 9, 12 16 17")};
        Righe r;
        for (int c = 0; c < 4; ++c)
            for (const auto& a : x[c])
                for (const auto& b : y[c])
                    r.push_back(Unione(a, b));
        for (const Righe* n : {x, y})
            for (const auto& a : n[0])
                for (const auto& b : n[3]) {
                    std::set<int> u(a.begin(), a.end());
                    u.insert(b.begin(), b.end());
                    u.insert(14);
                    r.push_back(Riga(u.begin(), u.end()));
                }
        auto t = Intestazione(CodiceR(19, "46"), 19, g46, "regola");
        v.push_back(Righe_(t, r));
    }
    {
        // 20, the start its earlier searches took (a block that serves no code; the table of
        // 20 now comes from an orbit search): two nines and 19 and 20, 69 rows: two lines of
        // the class of a of the first nine (3 rows), two of the class of b - a of the second
        // (3), a line of the first with one of the second for the classes a with a, a with b,
        // b with b - a, b - a with b + a and b + a with b + a (9 each), and four positions of
        // either nine with 19 and 20 (9 each). The positions are named so that the rows begin
        // with 1 2 4 7 13 19 and end with 10 12 15 16 19 20.
        auto t = Intestazione("R6N20F0G46V90", 20, g46, "regola");
        t.codici.clear();
        v.push_back(
            Righe_(t, DueNoveTraslate(Testo("1 2 3 4 5 6, 10 11 14 15 16 18, 1 2 3 10 11 12, "
                                            "1 2 3 10 13 16, 1 4 7 10 14 18, 1 5 9 10 15 17, "
                                            "1 6 8 10 15 17, 1 2 6 9 19 20, 10 11 13 14 19 20"),
                                      {0, 9,  6, 14, 2,  13, 7,  20, 16, 15, 1,
                                       8, 17, 4, 5,  11, 19, 12, 10, 3,  18})));
    }
    {
        // 22 the same way, with 19 to 22, 105 rows: a line of the first nine with one of the
        // second for the classes a with b + a, b with b - a, b - a with a, b - a with b and b + a
        // with b + a (9 each), four positions of either nine with two of 19 to 22 (27 each), and
        // a line of either nine with three of them (3 each); named to begin with 1 2 3 5 6 16
        // and end with 13 15 17 18 20 21.
        auto t = Intestazione("R6N22F0G46V90", 22, g46, "regola");
        t.codici.clear();
        v.push_back(
            Righe_(t, DueNoveTraslate(Testo("1 2 3 10 15 17, 1 4 7 10 14 18, 1 5 9 10 11 12, "
                                            "1 5 9 10 13 16, 1 6 8 10 15 17, 1 2 4 6 19 22, "
                                            "1 2 4 6 20 21, 1 2 5 7 21 22, 10 11 13 14 19 21, "
                                            "10 11 13 14 20 22, 10 11 15 18 19 20, 1 4 7 19 20 21, "
                                            "10 15 17 19 21 22"),
                                      {0, 7,  1,  12, 8,  2, 4,  10, 5,  9,  15, 19,
                                       6, 16, 13, 20, 17, 3, 11, 21, 18, 14, 22})));
    }
    {
        // nine positions in four classes of triples, two sevens each with its seven triples
        const Righe p = Testo("1 2 6, 3 4 5, 7 8 9"), q = Testo("1 3 9, 2 5 7, 4 6 8"),
                    rr = Testo("1 4 7, 2 3 8, 5 6 9"), s = Testo("1 5 8, 2 4 9, 3 6 7");
        const Righe e14 = Testo("10 14 19, 12 14 16, 14 18 23"),
                    e = Testo("10 12 23, 10 16 18, 12 18 19, 16 19 23"),
                    f13 = Testo("11 13 15, 13 17 20, 13 21 22"),
                    f = Testo("11 17 21, 11 20 22, 15 17 22, 15 20 21");
        Righe famiglia1 = e14, famiglia2 = e;
        Aggiungi(famiglia1, f);
        Aggiungi(famiglia2, f13);
        Righe r;
        for (const Righe* c : {&p, &q, &rr})
            for (int i = 0; i < 3; ++i)
                r.push_back(Unione((*c)[i], (*c)[(i + 1) % 3]));
        for (const Righe* c : {&p, &q})
            for (const auto& a : *c)
                for (const auto& b : famiglia1)
                    r.push_back(Unione(a, b));
        for (const Righe* c : {&rr, &s})
            for (const auto& a : *c)
                for (const auto& b : famiglia2)
                    r.push_back(Unione(a, b));
        Aggiungi(r, Testo("10 12 16 18 19 23, 11 15 17 20 21 22"));
        for (const auto& a : e14)
            for (const auto& b : Testo("11 17 22, 11 20 21, 15 17 21, 15 20 22"))
                r.push_back(Unione(a, b));
        for (const auto& a : Testo("10 12 18, 10 16 23, 12 19 23, 16 18 19"))
            for (const auto& b : f13)
                r.push_back(Unione(a, b));
        Aggiungi(r, Testo("10 11 12 20 22 23, 15 16 17 18 19 21"));
        auto t = Intestazione(CodiceR(23, "46"), 23, g46, "regola");
        v.push_back(Righe_(t, r));
    }
    {
        // 27 numbers in three groups of nine. A holds the affine plane of order 3 in four
        // classes of lines; B and C each a partition into triples, P and Q. A transversal takes
        // one position from each triple of its partition: written as the index taken in each
        // triple, the transversals i -> a i + b + t i^2 (mod 3) with one t form, with the
        // partition, a plane of their own, so the 27 fall into three sets of nine (t = 0, 1,
        // 2); the indices are laid so that t = 0 holds the transversals the rows of B with C
        // name.
        const Righe classi = Testo("1 2 9, 3 4 6, 5 7 8, 1 6 7, 2 4 5, 3 8 9, 1 3 5, 2 6 8, "
                                   "4 7 9, 1 4 8, 2 3 7, 5 6 9");
        auto linee = [&](int c) { return Linee(classi, c); };
        const Righe p = {{10, 25, 17}, {12, 13, 14}, {27, 21, 22}},
                    q = {{11, 16, 24}, {23, 15, 19}, {18, 26, 20}};
        auto trasversali = [](const Righe& g, int t) { return Trasversali(g, 2, 2, 2 * t % 3); };
        auto terne = [](const Righe& g) {
            Righe r;
            for (const auto& x : g)
                r.push_back(Ordinata(x));
            return r;
        };
        Righe r = Testo("1 2 3 4 6 9, 1 2 3 4 7 8, 1 2 5 7 8 9, 1 3 4 5 6 8, 1 3 4 5 7 9, "
                        "1 3 6 7 8 9, 2 3 4 5 6 7, 2 3 4 5 8 9, 2 4 6 7 8 9");
        auto unisci = [&](const Righe& x, const Righe& y) { Unisci(r, x, y); };
        // A with B: classes 1 and 2 with the transversals t = 1 and t = 2, 3 and 4 with P;
        // A with C the same, the classes in exchanged roles
        unisci(linee(0), trasversali(p, 1));
        unisci(linee(1), trasversali(p, 2));
        unisci(linee(2), terne(p));
        unisci(linee(3), terne(p));
        unisci(linee(2), trasversali(q, 1));
        unisci(linee(3), trasversali(q, 2));
        unisci(linee(0), terne(q));
        unisci(linee(1), terne(q));
        // inside B and inside C
        DueTerne(r, p);
        DueTerne(r, q);
        // B with C: the triples of each partition with the further transversals of the other,
        // and the further transversals of both that are constant, each with each
        unisci(terne(p), trasversali(q, 0));
        unisci(trasversali(p, 0), terne(q));
        Righe costantiP, costantiQ;
        for (int b = 0; b < 3; ++b) {
            costantiP.push_back(Ordinata({p[0][b], p[1][b], p[2][b]}));
            costantiQ.push_back(Ordinata({q[0][b], q[1][b], q[2][b]}));
        }
        unisci(costantiP, costantiQ);
        r.push_back({1, 2, 5, 6, 10, 11});
        auto t = Intestazione(CodiceR(27, "46"), 27, g46, "regola");
        t.irridondante = true;
        v.push_back(Righe_(t, r));
    }
    {
        auto t = Intestazione(CodiceR(25, "46"), 25, g46, "regola");
        t.irridondante = true;
        v.push_back(Righe_(t, VenticinqueInTreGruppi()));
    }
    {
        auto t = Intestazione(CodiceR(26, "46"), 26, g46, "regola");
        t.irridondante = true;
        v.push_back(Righe_(t, VentiseiInTreGruppi()));
    }
    ProvvisorieSei(v, d, "46", "35",
                   {{16, 25}, {17, 33}, {20, 66}, {21, 80}, {22, 101}, {24, 143}});
    return v;
}

// ------------------------------------------------------------------ 5 if 6

std::vector<TabellaRidotta> CinqueDiSei(const Dati& d) {
    std::vector<TabellaRidotta> v;
    const char* g56 = "5con6";
    for (int nn = 8; nn <= 10; ++nn) {
        auto t = Intestazione(CodiceR(nn, "56"), nn, g56, "elenco");
        t.irridondante = true;
        v.push_back(Righe_(t, RigheElenco(CodiceR(nn, "56"))));
    }
    {
        // residues modulo 11: for each i the six positions off i + the squares, and the six
        // off i + the other non-zero residues
        const int residuo[12] = {0, 0, 1, 3, 4, 7, 8, 2, 5, 6, 9, 10};
        const int quadrati[5] = {1, 3, 4, 5, 9}, altri[5] = {2, 6, 7, 8, 10};
        Righe r;
        for (int i = 0; i < 11; ++i)
            for (const int* via : {quadrati, altri}) {
                Riga x;
                for (int p = 1; p <= 11; ++p)
                    if (std::none_of(via, via + 5,
                                     [&](int q) { return (i + q) % 11 == residuo[p]; }))
                        x.push_back(p);
                r.push_back(x);
            }
        auto t = Intestazione(CodiceR(11, "56"), 11, g56, "regola");
        t.irridondante = true;
        v.push_back(Righe_(t, r));
    }
    ProvvisorieSei(v, d, "56", "45", {{15, 142}, {16, 223}});
    try {
        // 16, the start its search lowers (a block that serves no code): the 151 rows the table
        // of 15 had when the table of 16 was found, given here so that 16 still replays as 15
        // comes down, and 16 joined to every row of the five-number 4 if 5 table of 15, as the
        // stand-ins are put together.
        static const char* const quindici =
            "1 2 3 4 6 15, 1 2 3 5 10 12, 1 2 3 7 10 13, 1 2 3 7 11 12, 1 2 3 8 13 14"
            ", 1 2 3 9 11 13, 1 2 4 5 8 13, 1 2 4 6 9 11, 1 2 4 7 13 14, 1 2 4 10 12 14"
            ", 1 2 5 6 11 14, 1 2 5 7 12 15, 1 2 5 9 12 13, 1 2 6 7 8 9, 1 2 6 8 10 11"
            ", 1 2 6 11 14 15, 1 2 8 9 12 15, 1 2 9 10 12 14, 1 2 10 11 13 15, 1 3 4 5 7 9"
            ", 1 3 4 5 11 14, 1 3 4 7 9 10, 1 3 4 8 9 10, 1 3 4 8 9 14, 1 3 4 8 11 15"
            ", 1 3 4 12 13 15, 1 3 5 6 10 13, 1 3 5 7 8 15, 1 3 5 8 11 15, 1 3 5 9 14 15"
            ", 1 3 6 7 10 12, 1 3 6 7 11 13, 1 3 6 8 12 14, 1 3 6 9 11 12, 1 3 7 9 14 15"
            ", 1 3 10 11 14 15, 1 4 5 6 8 12, 1 4 5 7 10 11, 1 4 5 9 10 15, 1 4 5 11 14 15"
            ", 1 4 6 7 12 14, 1 4 6 10 13 14, 1 4 7 8 10 15, 1 4 7 8 11 14, 1 4 7 9 11 15"
            ", 1 4 9 11 12 13, 1 5 6 7 13 15, 1 5 6 9 10 12, 1 5 7 8 9 14, 1 5 7 8 10 14"
            ", 1 5 7 9 10 11, 1 5 8 9 10 11, 1 5 11 12 13 14, 1 6 8 9 13 15, 1 6 9 10 13 14"
            ", 1 6 10 11 12 15, 1 7 8 9 12 13, 1 7 8 10 14 15, 1 8 10 11 12 13, 1 11 12 13 14 15"
            ", 2 3 4 5 9 12, 2 3 4 5 13 15, 2 3 4 6 7 11, 2 3 4 7 8 12, 2 3 4 10 11 13"
            ", 2 3 5 6 7 14, 2 3 5 6 8 9, 2 3 5 10 11 12, 2 3 6 8 10 15, 2 3 6 8 12 13"
            ", 2 3 6 9 10 14, 2 3 7 9 13 15, 2 3 8 11 13 14, 2 3 9 10 12 15, 2 3 11 12 14 15"
            ", 2 4 5 6 7 10, 2 4 5 8 11 12, 2 4 5 9 13 14, 2 4 6 8 14 15, 2 4 6 12 13 14"
            ", 2 4 7 9 12 14, 2 4 7 10 12 15, 2 4 8 9 10 13, 2 4 9 13 14 15, 2 4 10 11 12 15"
            ", 2 5 6 8 10 15, 2 5 6 9 11 15, 2 5 7 8 11 13, 2 5 7 9 11 12, 2 5 8 9 10 13"
            ", 2 5 8 12 14 15, 2 5 10 13 14 15, 2 6 7 9 10 15, 2 6 7 10 11 14, 2 6 7 12 13 15"
            ", 2 6 10 11 12 13, 2 7 8 10 12 14, 2 7 8 11 13 15, 2 7 9 11 13 14, 2 8 9 11 12 14"
            ", 3 4 5 6 9 13, 3 4 5 6 12 15, 3 4 5 8 10 14, 3 4 5 9 11 14, 3 4 6 7 8 13"
            ", 3 4 6 10 11 12, 3 4 7 10 14 15, 3 4 7 11 12 13, 3 4 8 9 11 15, 3 5 6 10 11 13"
            ", 3 5 7 8 9 10, 3 5 7 10 11 15, 3 5 7 12 13 14, 3 5 8 9 12 13, 3 6 7 9 12 15"
            ", 3 6 8 11 12 14, 3 6 9 10 13 15, 3 6 11 13 14 15, 3 7 8 9 10 11, 3 7 8 9 14 15"
            ", 3 8 10 12 13 15, 3 9 10 12 13 14, 4 5 6 8 11 13, 4 5 6 9 12 14, 4 5 7 8 9 15"
            ", 4 5 7 8 11 14, 4 5 7 10 12 13, 4 5 7 11 14 15, 4 5 8 10 11 14, 4 5 9 10 11 14"
            ", 4 6 7 9 13 14, 4 6 8 9 10 12, 4 6 9 12 14 15, 4 6 10 11 13 15, 4 7 8 9 10 11"
            ", 4 8 12 13 14 15, 5 6 7 8 11 12, 5 6 7 9 11 13, 5 6 8 9 10 12, 5 6 8 13 14 15"
            ", 5 6 10 12 14 15, 5 7 9 10 14 15, 5 8 10 12 13 15, 5 9 11 12 13 15, 6 7 8 10 13 14"
            ", 6 7 8 11 12 15, 6 7 9 11 12 14, 6 8 9 11 13 14, 7 9 10 12 13 15, 7 10 11 12 13 14"
            ", 8 9 10 11 14 15";
        auto t = Intestazione("R6N16F0G56V90", 16, g56, "composta");
        t.codici.clear();
        v.push_back(Righe_(t, ConNuova(Testo(quindici), d.Parte("R5N15F0G45").righe, 16)));
    } catch (const Manca&) {
    }
    return v;
}

// ------------------------------------------------------------------ 3 if 6

// The design of the table for 42 numbers on 1..18: two nines, the lines of each class of one
// with those of its paired class of the other, and each nine less one of six triples.
Righe DiciottoDi42() {
    const Righe classi1[4] = {
        Testo("1 2 17, 5 16 18, 11 14 15"), Testo("1 5 11, 2 15 18, 14 16 17"),
        Testo("1 14 18, 2 11 16, 5 15 17"), Testo("1 15 16, 2 5 14, 11 17 18")};
    const Righe classi2[4] = {Testo("3 6 12, 4 9 10, 7 8 13"), Testo("3 10 13, 4 7 12, 6 8 9"),
                              Testo("3 7 9, 4 6 13, 8 10 12"), Testo("3 4 8, 6 7 10, 9 12 13")};
    Righe r;
    for (int c = 0; c < 4; ++c)
        for (const auto& a : classi1[c])
            for (const auto& b : classi2[c])
                r.push_back(Unione(a, b));
    const Riga nove1 = Posizioni("1,2,5,11,14-18"), nove2 = Posizioni("3,4,6-10,12,13");
    auto senza = [](const Riga& nove, const Riga& t) {
        Riga x;
        for (int p : nove)
            if (std::find(t.begin(), t.end(), p) == t.end()) x.push_back(p);
        return x;
    };
    for (const auto& t : Testo("1 2 5, 1 11 17, 2 15 18, 5 16 18, 11 14 15, 14 16 17"))
        r.push_back(senza(nove1, t));
    for (const auto& t : Testo("3 4 7, 3 10 13, 4 8 12, 6 7 10, 6 8 9, 9 12 13"))
        r.push_back(senza(nove2, t));
    return r;
}

// A row a renumbered table must hold, the place it stands at in ascending order (1 the first,
// 0 anywhere) and, where given, the row of the table that must take it.
struct AlPosto {
    Riga riga;
    int posto;
    Riga da = {};
};

// The first and last rows of the composed tables of 3 if 6 for 19 to 39 numbers.
const std::map<int, std::pair<const char*, const char*>> kCapiTreDiSei = {
    {19, {"1 2 5 6 15 18", "8 9 11 12 17 19"}},    {20, {"1 2 4 6 10 19", "8 9 11 13 15 17"}},
    {21, {"1 3 4 6 12 20", "7 8 10 11 16 18"}},    {22, {"1 2 7 10 15 22", "8 9 11 12 18 20"}},
    {23, {"1 2 3 20 21 22", "8 13 15 18 19 23"}},  {24, {"1 3 4 13 15 18", "9 11 19 20 23 24"}},
    {25, {"1 2 5 6 19 20", "11 13 16 18 24 25"}},  {26, {"1 4 9 12 13 19", "12 15 18 20 21 26"}},
    {27, {"1 2 3 4 22 26", "14 21 22 24 25 26"}},  {28, {"1 3 5 15 20 26", "13 14 16 19 22 23"}},
    {29, {"1 2 4 5 23 29", "21 24 25 26 27 28"}},  {30, {"1 4 6 14 16 24", "18 20 21 23 29 30"}},
    {31, {"1 3 7 13 17 21", "11 14 15 19 27 29"}}, {32, {"1 2 3 4 16 17", "25 26 28 29 31 32"}},
    {33, {"1 2 16 24 26 29", "24 25 26 28 29 31"}}, {34, {"1 2 3 4 13 14", "16 17 19 20 33 34"}},
    {35, {"1 2 4 5 23 32", "16 23 28 31 34 35"}},  {36, {"1 2 3 4 13 17", "26 32 33 34 35 36"}},
    {37, {"1 2 3 5 7 9", "25 29 30 32 35 36"}},    {38, {"1 5 6 10 23 30", "21 23 25 30 37 38"}},
    {39, {"1 3 4 10 32 35", "25 30 32 34 36 37"}},
};

// The rows of a composed table of 3 if 6 renumbered so that they begin and end with the table's
// own first and last rows and hold the rows of `altre` where they stand, each group of `nomi`
// on the positions named for it; the positions of its groups (`posti`) renumbered with them.
// No two tables of the family hold the same row but those of `altre` (`tenute` the rows of the
// tables renumbered before): a renumbering that gives one is taken again with the next seed.
void Rinomina(int nn, Righe& r, std::vector<Riga>& posti, std::set<Riga>& tenute,
              const std::vector<AlPosto>& altre = {},
              const std::vector<std::pair<Riga, Riga>>& nomi = {}) {
    const auto& [prima, ultima] = kCapiTreDiSei.at(nn);
    // a target at the first place names the row that takes the first row
    std::vector<Riga> ovunque, da = {{}, {}};
    VincoliNomi vincoli;
    vincoli.gruppi = nomi;
    for (const auto& a : altre)
        if (a.posto == 1 && a.riga == Testo(prima)[0]) {
            da[0] = a.da;
        } else {
            ovunque.push_back(a.riga);
            vincoli.posti.push_back(a.posto);
            da.push_back(a.da);
        }
    vincoli.da = da;
    const Righe nuove = RinumeraConISemi(
        r, nn, {Testo(prima)[0]}, {Testo(ultima)[0]}, ovunque, vincoli, &posti, [&](const Righe& x) {
            return std::none_of(x.begin(), x.end(), [&](const Riga& y) {
                return tenute.count(y) && std::find(ovunque.begin(), ovunque.end(), y) == ovunque.end();
            });
        });
    if (!nuove.empty()) {
        r = nuove;
        tenute.insert(r.begin(), r.end());
        return;
    }
    throw std::logic_error(CodiceR(nn, "36") + ": nessuna numerazione trovata");
}

// A table of 3 if 6 joined from two blocks that each leave out what the joining row holds.
struct Giunta {
    const char *quattro, *tre; // the block of 3 if 4 and the one of 3 if 3
    bool treprima;             // the block of 3 if 3 on the first positions
    const char* giunzione;     // the joining row the family names, and its place
    int posto;
    const char* primi; // the positions the family names for the first block ("" any)
};

std::vector<TabellaRidotta> TreDiSei(const Dati& d) {
    std::vector<TabellaRidotta> v;
    Parti parte(d);
    const char* g36 = "3con6";
    std::set<Riga> tenute; // the rows of the tables of up to 39 numbers
    for (int nn = 10; nn <= 18; ++nn) {
        auto t = Intestazione(CodiceR(nn, "36"), nn, g36, "elenco");
        t.irridondante = true;
        v.push_back(Righe_(t, RigheElenco(CodiceR(nn, "36"))));
        tenute.insert(v.back().righe.begin(), v.back().righe.end());
    }
    // a group where every four positions hold three in a row (a 3 if 4 table) on the first
    // positions, and one where every three do (a 3 if 3 table) on the others
    const std::pair<int, int> gruppi[] = {{11, 8},  {12, 8},  {13, 8},  {14, 8},  {12, 11},
                                          {14, 11}, {15, 11}, {16, 11}, {16, 12}, {17, 12},
                                          {17, 14}, {19, 14}, {21, 14}, {20, 18}, {21, 18}};
    for (const auto& [a, b] : gruppi) {
        parte.Ricomincia();
        const auto& quattro = d.Parte(Codice13(a, "34").substr(0, 10));
        const auto& tre = d.Parte(Codice13(b, "33").substr(0, 10));
        Righe r = parte(quattro.codice);
        Aggiungi(r, Piu(parte(tre.codice), a));
        std::vector<Riga> posti = {Tra(1, a), Tra(a + 1, a + b)};
        if (a + b == 27) {
            // its group of all threes on the positions named for it, one of its rows 16th
            const Riga tutte = Posizioni("5-8,11,13,15,17,19,20,23");
            Rinomina(a + b, r, posti, tenute, {{Testo("5 6 7 8 11 20")[0], 16}},
                     {{posti[0], Senza(a + b, tutte)}, {posti[1], tutte}});
        } else {
            Rinomina(a + b, r, posti, tenute);
        }
        auto t = Intestazione(CodiceR(a + b, "36"), a + b, g36, "composta");
        t.irridondante = true;
        // a group of 3 if 4 whose every pair shares a row is a section too
        t.gruppi =
            (quattro.profilo.rfind("2:2", 0) == 0 ? Gruppo(posti[0], quattro.righe.size()) + "/"
                                                  : "") +
            Gruppo(posti[1], tre.righe.size());
        v.push_back(Conta(t, r, quattro.richieste + tre.richieste, parte.Incompleta()));
    }
    // A joined table: two parts, on the first positions and on the others, and the joining
    // rows, renumbered onto the family's rows (each joining row where it stands, each part on
    // the names given for it, where given); a part whose every two positions share a row is a
    // section.
    auto giunta = [&](int nn, int a, const Righe& primo, const Righe& secondo,
                      const std::vector<AlPosto>& giunzioni, const std::vector<Riga>& nomi,
                      int richieste, bool sopra) {
        Righe r = primo; // on 1..a, the second part on the positions after it
        Aggiungi(r, Piu(secondo, a));
        for (const auto& g : giunzioni)
            r.push_back(g.da);
        std::vector<Riga> posti = {Tra(1, a), Tra(a + 1, nn)};
        std::vector<std::pair<Riga, Riga>> gruppi;
        if (!nomi.empty()) gruppi = {{posti[0], nomi[0]}, {posti[1], nomi[1]}};
        Rinomina(nn, r, posti, tenute, giunzioni, gruppi);
        auto t = Intestazione(CodiceR(nn, "36"), nn, g36, "composta");
        t.irridondante = true;
        const bool c1 = DaKconM(primo, a, 2, 2), c2 = DaKconM(secondo, nn - a, 2, 2);
        t.gruppi = (c1 ? Gruppo(posti[0], primo.size()) : "") + (c1 && c2 ? "/" : "") +
                   (c2 ? Gruppo(posti[1], secondo.size()) : "");
        v.push_back(Conta(t, r, richieste, parte.Incompleta() || sopra));
    };
    // 24 numbers, joined: a block of 13 positions where every four hold three in a row but
    // those holding three of its last five (eight rows, found once by a local search; every
    // five hold three in a row), the 3 if 3 table of 11 on the positions after it, and the row
    // of those five and the first of the 11. Six numbers with four in the block have three in
    // a row of it or three in the joining row; with three or more in the 11, three in a row there.
    parte.Ricomincia();
    giunta(24, 13,
           Testo("1 4 5 6 8 11, 1 5 6 7 8 11, 1 2 3 6 9 11, 2 3 4 7 10 12, 2 3 5 8 10 12, "
                 "4 5 7 8 9 13, 1 2 3 6 11 13, 1 6 9 10 12 13"),
           parte(Codice13(11, "33").substr(0, 10)),
           {{Testo("3 4 13 15 16 20")[0], 14, {9, 10, 11, 12, 13, 14}}}, {}, 20, false);
    // 30 numbers, joined: the 3 if 4 table of 18, a block of 12 positions whose rows hold every
    // three of them but those inside one of its fours 1-4, 5-8, 9-12 (twelve rows, found once by
    // a local search), and three joining rows, each a four of the block and two of the 18 (the
    // first with 1 2, the others with 1 3). Six numbers with four or more in the 18 have three
    // in a row of it; with three, two or one in the 12, three in a row of the block, or in the
    // joining row of their four (a three that no row of the block holds lies in one four).
    // The family names the joining rows, the first 4th and the last 38th (the second stands
    // where the rows of these parts put it); its part of 12 is the fours of their positions but
    // two, one of them one of 7, 13 and 19, whichever the numbering takes.
    parte.Ricomincia();
    for (int fuori : {7, 13, 19}) {
        Riga dodici = Posizioni("4,8,14,16,17,22,24,25");
        for (int p : {1, 6, 7, 13, 19})
            if (p != fuori) dodici.push_back(p);
        dodici = Ordinata(dodici);
        try {
            giunta(30, 18, parte(Codice13(18, "34").substr(0, 10)),
                   Testo("1 3 5 6 9 10, 2 4 7 8 9 10, 3 4 5 7 9 11, 1 2 6 8 9 11, 2 3 6 7 10 11, "
                         "1 4 5 8 10 11, 1 4 6 7 9 12, 2 3 5 8 9 12, 1 2 5 7 10 12, "
                         "3 4 6 8 10 12, 2 4 5 6 11 12, 1 3 7 8 11 12"),
                   {{Testo("1 6 7 10 13 19")[0], 4, {1, 2, 19, 20, 21, 22}},
                    {Testo("4 8 10 14 25 30")[0], 0, {1, 3, 23, 24, 25, 26}},
                    {Testo("10 16 17 22 24 30")[0], 38, {1, 3, 27, 28, 29, 30}}},
                   {Senza(30, dodici), dodici}, 39, false);
            break;
        } catch (const std::logic_error&) {
            if (fuori == 19) throw;
        }
    }
    // 32, 34, 36 and 37 numbers: the two groups of the sizes that give the fewest rows
    // with the tables of the folder (one that meets the demanded count, or the smallest table
    // found, marked incomplete)
    for (const auto& [nn, richieste] :
         std::map<int, int>{{32, 49}, {34, 59}, {36, 70}, {37, 76}}) {
        int migliore = 0, righe = 0;
        bool completa = false;
        for (int a = 9; a <= nn - 7; ++a) {
            const std::string quattro = Codice13(a, "34").substr(0, 10),
                              tre = Codice13(nn - a, "33").substr(0, 10);
            int n = 0;
            bool c = true;
            try {
                for (const auto* x : {&d.Parte(quattro), &d.Parte(tre)}) {
                    n += static_cast<int>(x->righe.size());
                    c = c && x->origine != "incompleta";
                }
            } catch (const Manca&) {
                continue;
            }
            if (!migliore || n < righe || (n == righe && c && !completa)) {
                migliore = a;
                righe = n;
                completa = c;
            }
        }
        // 34, 36 and 37 numbers: a block of 3 if 4 that leaves out the fours holding one three,
        // a block of 3 if 3 that leaves out one three, and the joining row of the two threes,
        // when the blocks give fewer rows
        // (the joining row where the family puts it, the blocks where it names their positions)
        const std::map<int, Giunta> giunte = {
            {34, {"O6N20F0G34V91", "O6N14F0G33V92", false, "1 2 3 4 13 14", 1, ""}},
            {36, {"O6N22F0G34V91", "O6N14F0G33V92", false, "3 4 5 23 24 25", 21, "1-22"}},
            {37, {"O6N22F0G34V91", "O6N15F0G33V91", true, "1 3 4 22 24 26", 6, "1-15"}}};
        if (const auto g = giunte.find(nn); g != giunte.end()) {
            try {
                const auto& q = d.Parte(g->second.quattro);
                const auto& tre = d.Parte(g->second.tre);
                const int n = static_cast<int>(q.righe.size() + tre.righe.size()) + 1;
                const bool c = q.origine != "incompleta" && tre.origine != "incompleta";
                if (n < righe || (n == righe && c && !completa)) {
                    parte.Ricomincia();
                    // the block of 3 if 3 stands first where it is asked so
                    const Giunta& x = g->second;
                    const Righe quattro = parte(q.codice), treRighe = parte(tre.codice);
                    const int a = x.treprima ? tre.nn : q.nn;
                    const Riga giunzione =
                        Unione(Piu({TernaDelleQuaterne(quattro, Tra(1, q.nn))}, x.treprima ? a : 0)[0],
                               Piu({TernaMancante(treRighe, Tra(1, tre.nn))}, x.treprima ? 0 : a)[0]);
                    std::vector<Riga> nomi;
                    if (*x.primi) nomi = {Posizioni(x.primi), Senza(nn, Posizioni(x.primi))};
                    giunta(nn, a, x.treprima ? treRighe : quattro, x.treprima ? quattro : treRighe,
                           {{Testo(x.giunzione)[0], x.posto, giunzione}}, nomi, richieste,
                           n > richieste);
                    continue;
                }
            } catch (const Manca&) {
            }
        }
        parte.Ricomincia();
        const int a = migliore;
        const auto& q = d.Parte(Codice13(a, "34").substr(0, 10));
        const Righe quattro = parte(q.codice), tre = parte(Codice13(nn - a, "33").substr(0, 10));
        Righe r = quattro;
        Aggiungi(r, Piu(tre, a));
        std::vector<Riga> posti = {Tra(1, a), Tra(a + 1, nn)};
        // 32 numbers: the one row that two tables of the family share, the last of 29's
        if (nn == 32)
            Rinomina(nn, r, posti, tenute, {{Testo("21 24 25 26 27 28")[0], 0}});
        else
            Rinomina(nn, r, posti, tenute);
        auto t = Intestazione(CodiceR(nn, "36"), nn, g36, "composta");
        t.irridondante = true;
        t.gruppi = (q.profilo.rfind("2:2", 0) == 0 ? Gruppo(posti[0], quattro.size()) + "/" : "") +
                   Gruppo(posti[1], tre.size());
        v.push_back(Conta(t, r, richieste, parte.Incompleta() || righe > richieste));
    }
    // from 40 numbers: a group of all triples (S(3,6,22), S(3,6,26) or the 18-position designs)
    // and an every-four group (the 3 if 4 table of its size), on the positions listed
    struct Lunga {
        int nn;
        int tutte;                  // positions of the all-triples group: 18, 22 or 26
        const char* dove;           // its positions
        const char* disegno;        // "40", "42" or the data table
        const char* nove = nullptr; // for the design of 40 elsewhere: its two nines
    };
    const Lunga lunghe[] = {
        {40, 18, "1-18", "40"},
        {41, 18, "1,2,5,8,13,18-21,24,25,27,29,31,32,36,37,39", "40",
         "1,13,19,27,31,32,36,37,39/2,5,8,18,20,21,24,25,29"},
        {42, 18, "1-18", "42"},
        {43, 18, "1,8,9,11,12,15-18,21,24-27,31,36,38,39", "40",
         "1,15-18,21,24-26/8,9,11,12,27,31,36,38,39"},
        {44, 22, "1,4,5,7,14,16,19,21-23,25-27,30,32,33,35,36,39,41,42,44", "O6N22F0G33"},
        {45, 22, "2,3,6,7,10-13,16-19,22-24,30,32,34,36-39", "O6N22F0G33"},
        {46, 22, "1-22", "O6N22F0G33"},
        {47, 22, "26-47", "O6N22F0G33"},
        {48, 22, "1-5,7,12,14,17,20,25,28,31-34,37,40,42,44,46,47", "O6N22F0G33"},
        {49, 22, "9,10,23,28-46", "O6N22F0G33"},
        {50, 22, "29-50", "O6N22F0G33"},
        {51, 22, "30-51", "O6N22F0G33"},
        {52, 22, "31-52", "O6N22F0G33"},
        {53, 26, "1-26", "O6N26F0G33"},
        {54, 26, "5-7,9,10,12,14-17,20,25,26,28,29,34,39,40,42,44,47,48,50-52,54", "O6N26F0G33"},
        {55, 26, "30-55", "O6N26F0G33"},
        {56, 26, "2,5,7-11,14,16-18,21,23-26,31,34,36,39,41,42,45,47,54,56", "O6N26F0G33"},
        {57, 26, "1-26", "O6N26F0G33"},
        {58, 26, "1-26", "O6N26F0G33"},
    };
    const Riga nove40[2] = {{1, 3, 5, 8, 10, 14, 15, 17, 18}, {2, 4, 6, 7, 9, 11, 12, 13, 16}};
    for (const auto& x : lunghe) {
        parte.Ricomincia();
        const Riga tutte = Posizioni(x.dove), quattro = Senza(x.nn, tutte);
        Righe a;
        const std::string disegno = x.disegno;
        if (disegno == "42") {
            a = DiciottoDi42();
        } else if (disegno == "40") {
            a = parte("O6N18F0G33");
            if (x.nove) {
                // the nines of the design of 40 onto the nines listed, in order
                const std::string n = x.nove;
                const Riga su[2] = {Posizioni(n.substr(0, n.find('/'))),
                                    Posizioni(n.substr(n.find('/') + 1))};
                Riga mappa(19);
                for (int k = 0; k < 2; ++k)
                    for (int i = 0; i < 9; ++i)
                        mappa[nove40[k][i] - 1] = su[k][i];
                a = Porta(a, mappa);
            }
        } else {
            a = Porta(parte(disegno), tutte);
        }
        const auto& ogni = d.Parte(Codice13(x.nn - x.tutte, "34").substr(0, 10));
        const Righe b = Porta(parte(ogni.codice), quattro);
        Righe r = a;
        Aggiungi(r, b);
        auto t = Intestazione(CodiceR(x.nn, "36"), x.nn, g36, "composta");
        t.gruppi = Gruppo(tutte, a.size()) + "/" + Gruppo(quattro, b.size());
        v.push_back(Conta(t, r, static_cast<int>(a.size()) + ogni.richieste, parte.Incompleta()));
    }
    std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) {
        return std::make_pair(x.nn, x.codice) < std::make_pair(y.nn, y.codice);
    });
    return v;
}

// ------------------------------------------------------------------ 2 if 6

// The designs the pair tables of this family name for themselves, in relative positions.
const Righe kNove = Testo("1 2 3 4 5 6, 1 2 3 7 8 9, 4 5 6 7 8 9");
const Righe kQuattordici =
    Testo("1 2 3 4 5 6, 1 5 7 10 12 14, 1 5 8 9 11 13, 2 3 7 9 10 11, 2 3 8 12 13 14,"
          "4 6 7 8 10 13, 4 6 9 11 12 14");
const Righe kDiciottoB =
    Testo("1 2 3 4 5 6, 1 2 7 8 9 10, 1 7 11 12 13 14, 1 8 15 16 17 18, 2 9 11 12 15 16,"
          "2 10 13 14 17 18, 3 6 7 10 15 16, 3 6 8 9 13 14, 3 6 11 12 17 18, 4 5 7 9 17 18,"
          "4 5 8 10 11 12, 4 5 13 14 15 16");

// One class of a pair table: its positions, and for a class with free places the rows of its
// design (relative positions) that have them.
struct Classe {
    Riga posizioni;
    int libere = 0; // free places, filled with positions of other classes
};

// The five classes from 30 numbers on: sizes in the order of their smallest positions, a
// negative size for the class with free places; `dove` the classes that are not runs.
struct Classi {
    int nn;
    std::array<int, 5> misure;
    const char* dove = nullptr;
};

// The rows of a class with free places, in relative positions, 0 marking a free place: three
// rows of a core and two of three parts (8 positions), or the 13-position group with two
// positions left out of two rows.
Righe ConPostiLiberi(int misura, int libere) {
    if (misura == 8 && libere == 1) // core 1, parts 2 3, 4 5, 6 7 8
        return {{1, 2, 3, 4, 5, 0}, {1, 2, 3, 6, 7, 8}, {1, 4, 5, 6, 7, 8}};
    if (misura == 8) // parts 1 2, 3 4 5, 6 7 8
        return {{1, 2, 3, 4, 5, 0}, {1, 2, 6, 7, 8, 0}, {3, 4, 5, 6, 7, 8}};
    // 13 positions: the family's own design of 13 with one position out of each of two rows,
    // every pair still in a row (the first such choice)
    Righe r = Testo("1 2 6 7 8 13, 1 3 4 10 11 13, 1 5 9 11 12 13, 2 3 8 9 10 12,"
                    "2 4 5 8 11 12, 3 5 6 7 10 11, 4 5 6 7 9 12");
    for (size_t i = 0; i < r.size(); ++i)
        for (size_t j = i + 1; j < r.size(); ++j)
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b) {
                    Righe q = r;
                    q[i][a] = 0;
                    q[j][b] = 0;
                    std::set<std::pair<int, int>> coppie;
                    for (const auto& x : q)
                        for (int p : x)
                            for (int s : x)
                                if (p && s && p < s) coppie.insert({p, s});
                    if (coppie.size() == 78) return q;
                }
    throw std::logic_error("nessun posto libero nel gruppo di 13");
}

std::vector<TabellaRidotta> DueDiSei(const Dati& d) {
    std::vector<TabellaRidotta> v;
    const char* g26 = "2con6";
    for (int nn : {13, 14, 15, 16, 30, 31, 49}) {
        auto t = Intestazione(CodiceR(nn, "26"), nn, g26, "elenco");
        v.push_back(Righe_(t, RigheElenco(CodiceR(nn, "26"))));
    }
    // one row a class, 5 - R classes of one position in no row; the positions in two rows go
    // into two rows one after the other, the others fill the rows in order
    struct UnaRiga {
        int nn, righe;
        const char* fuori;
        const char* doppie;
    };
    const UnaRiga una[] = {
        {17, 3, "4,17", "5,7,9"}, {18, 3, "3,14", "11,16"},  {19, 3, "4,7", "13"},
        {20, 3, "5,15", ""},      {21, 4, "4", "3,7,12,18"}, {22, 4, "20", "6,13,18"},
        {23, 4, "18", "3,4"},     {24, 4, "5", "2"},         {25, 4, "6", ""},
        {26, 5, "", "1,7,10,25"}, {27, 5, "", "3,4,16"},     {28, 5, "", "8,22"},
        {29, 5, "", "26"},
    };
    for (const auto& x : una) {
        const Riga fuori = Posizioni(x.fuori), doppie = Posizioni(x.doppie);
        Righe r(x.righe);
        for (size_t i = 0; i < doppie.size(); ++i) {
            r[(2 * i) % x.righe].push_back(doppie[i]);
            r[(2 * i + 1) % x.righe].push_back(doppie[i]);
        }
        size_t riga = 0;
        for (int p = 1; p <= x.nn; ++p) {
            if (std::count(fuori.begin(), fuori.end(), p) ||
                std::count(doppie.begin(), doppie.end(), p))
                continue;
            while (r[riga].size() == 6)
                ++riga;
            r[riga].push_back(p);
        }
        std::string gruppi;
        for (auto& y : r) {
            y = Ordinata(y);
            gruppi += (gruppi.empty() ? "" : "/") + Gruppo(y, 1);
        }
        auto t = Intestazione(CodiceR(x.nn, "26"), x.nn, g26, "composta");
        t.gruppi = gruppi;
        v.push_back(Righe_(t, r));
    }
    const Classi classi[] = {
        {32, {6, 6, -8, 6, 6}},
        {33, {6, 9, 6, 6, 6}},
        {34, {6, 6, 6, 6, 10}},
        {35, {6, 6, 9, -8, 6}},
        {36, {9, 6, 6, 6, 9}},
        {37, {6, 10, 6, 9, 6}},
        {38, {-8, 9, 9, 6, 6}},
        {39, {6, 9, 9, 9, 6}},
        {40, {9, 6, 9, 6, 10}},
        {41, {6, 9, 9, -8, 9}},
        {42, {9, 9, 9, 9, 6}},
        {43, {6, 9, 10, 9, 9}},
        {44, {9, 9, 9, -8, 9}},
        {45, {9, 9, 9, 9, 9}},
        {46, {10, 9, 9, 9, 9}},
        {47, {9, 6, 14, 9, 9}},
        {48, {9, 12, 9, 9, 9}},
        {50, {9, 9, 9, 14, 9}},
        {51, {14, 10, 9, 9, 9}},
        {52, {9, 14, 9, 10, 10}},
        {53, {14, 6, 9, 10, 14}},
        {54, {9, 10, 9, 12, 14}},
        {55, {9, 9, 9, 14, 14}},
        {56, {10, 9, 14, 14, 9}},
        {57, {9, 14, 10, 10, 14}},
        {58, {14, 9, 14, 12, 9}},
        {59, {-13, 9, 14, 9, 14}},
        {60, {14, 9, 14, 9, 14}},
        {61, {14, 14, 10, 14, 9}},
        {62,
         {10, 14, 10, 14, 14},
         "1-10/11-16,19,22,23,25-27,29,33/17,18,20,21,24,28,30-32,34/35-48/49-62"},
        {63,
         {9, 14, 12, 14, 14},
         "1-9/10,11,14-17,20,21,23,28,30,32,33,35/12,13,18,19,22,24-27,29,31,34/36-49/50-63"},
        {64, {8, 14, 14, 14, 14}},
        {65, {9, 14, 14, 14, 14}},
        {66, {10, 14, 14, 14, 14}},
        {67, {9, 14, 14, 16, 14}},
        {68, {12, 14, 14, 14, 14}},
        {69, {13, 14, 14, 14, 14}},
        {70, {14, 14, 14, 14, 14}},
        {71, {13, 14, 14, 16, 14}},
        {72, {14, 14, 14, 16, 14}},
        {73, {13, 18, 14, 14, 14}},
        {74, {14, 18, 14, 14, 14}},
        {75, {13, 14, 18, 14, 16}, "1-13/14-24,48,53,65/25-42/43-47,49-52,54-58/59-64,66-75"},
        {76, {14, 14, 18, 14, 16}, "1-14/15-25,49,54,66/26-43/44-48,50-53,55-59/60-65,67-76"},
        {77, {13, 14, 18, 18, 14}},
        {78, {14, 14, 18, 18, 14}},
        {79, {13, 14, 18, 18, 16}, "1-13/14-26,69/27-44/45-62/63-68,70-79"},
        {80, {14, 14, 18, 18, 16}, "1-14/15-27,70/28-45/46-63/64-69,71-80"},
        {81, {13, 14, 18, 18, 18}},
        {82, {14, 14, 18, 18, 18}},
        {83, {13, 16, 18, 18, 18}},
        {84, {14, 16, 18, 18, 18}},
        {85, {13, 18, 18, 18, 18}},
        {86, {14, 18, 18, 18, 18}},
        {87, {14, 16, 21, 18, 18}},
        {88, {16, 18, 18, 18, 18}},
        {89, {14, 18, 21, 18, 18}},
        {90, {18, 18, 18, 18, 18}},
    };
    for (const auto& x : classi) {
        // the classes' positions: runs in order, or as listed
        std::vector<Riga> posti;
        if (x.dove) {
            std::istringstream in(x.dove);
            for (std::string s; std::getline(in, s, '/');)
                posti.push_back(Posizioni(s));
        } else {
            int primo = 1;
            for (int m : x.misure) {
                posti.push_back(Tra(primo, primo + std::abs(m) - 1));
                primo += std::abs(m);
            }
        }
        Righe r;
        std::string gruppi;
        for (size_t c = 0; c < 5; ++c) {
            const int m = std::abs(x.misure[c]);
            if (static_cast<int>(posti[c].size()) != m) throw std::logic_error("classe");
            Righe disegno;
            if (x.nn == 47 && m == 9)
                disegno = kNove;
            else if (x.nn == 47 && m == 14)
                disegno = kQuattordici;
            else if (x.nn == 90)
                disegno = kDiciottoB;
            else if (x.misure[c] < 0)
                disegno = ConPostiLiberi(m, x.nn == 32 ? 1 : 2);
            else
                disegno = d.Coppie(m);
            Righe proprie;
            int dentro = 0;
            for (const auto& y : disegno) {
                Riga z;
                bool libera = false;
                for (int p : y)
                    if (p)
                        z.push_back(posti[c][p - 1]);
                    else
                        libera = true;
                proprie.push_back(z);
                dentro += !libera;
            }
            // a free place takes the lowest position of another class, the classes in turn
            // (for 59 numbers the two classes of nine)
            size_t altra = (c + 1) % 5;
            for (auto& z : proprie) {
                while (z.size() < 6) {
                    while (x.nn == 59 && std::abs(x.misure[altra]) != 9)
                        altra = (altra + 1) % 5;
                    z.push_back(posti[altra][0]);
                    altra = (altra + 1) % 5;
                    if (altra == c) altra = (altra + 1) % 5;
                }
                r.push_back(Ordinata(z));
            }
            gruppi += (gruppi.empty() ? "" : "/") + Gruppo(posti[c], dentro);
        }
        auto t = Intestazione(CodiceR(x.nn, "26"), x.nn, g26,
                              x.nn == 47 || x.nn == 90 ? "regola" : "composta");
        t.gruppi = gruppi;
        v.push_back(Righe_(t, r));
    }
    std::sort(v.begin(), v.end(), [](const auto& x, const auto& y) {
        return std::make_pair(x.nn, x.codice) < std::make_pair(y.nn, y.codice);
    });
    return v;
}

} // namespace

std::vector<std::pair<std::string, std::function<std::vector<TabellaRidotta>(const Dati&)>>>
FamiglieSecondoModulo() {
    return {{"sei2-tredi5.txt", TreDiCinque},
            {"sei2-quattrodi6.txt", QuattroDiSei},
            {"sei2-cinquedi6.txt", CinqueDiSei},
            {"sei2-tredi6.txt", TreDiSei},
            {"sei2-duedi6.txt", DueDiSei}};
}

} // namespace numelio::tavole
