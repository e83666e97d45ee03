#pragma once
// Five-number pair tables built from the structure their rows are known to have, where a plain
// search stalls a few rows above the count. Each construction fixes the rows the structure
// gives and finds the rest as an exact cover (every pair of the part left open in exactly one
// row), by a depth-first search whose choices follow one fixed order, or develops base rows
// given in full under a map: the same table comes out on every run, so the command is a step
// of a table's chain like any search.

#include "RicercaCopertura.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace numelio::tavole {

// Exact cover (Knuth's dancing links): rows are sets of columns; a solution takes rows that
// hold every column exactly once. Columns are taken fewest-rows first, rows in the order
// they were added, so the first solution found is always the same.
class CoperturaEsatta {
public:
    explicit CoperturaEsatta(int colonne);
    void Riga(const std::vector<int>& colonne); // rows are numbered from 0 as added
    // Whether a solution was found within that many nodes; its rows in `Soluzione`.
    bool Risolvi(long long nodiMassimi);
    const std::vector<int>& Soluzione() const { return soluzione_; }
    long long Nodi() const { return nodi_; }

private:
    void Copri(int c);
    void Scopri(int c);
    bool Cerca();
    std::vector<int> sx_, dx_, su_, giu_, col_, riga_, quante_;
    std::vector<int> soluzione_;
    long long nodi_ = 0, limite_ = 0;
    int righe_ = 0;
};

// The 40 rows of the pair table for 28 numbers: 1 2 3 6 26 and
// 2 3 6 16 26, the only rows that hold 1 with 2, 6 or 26 and 16 with 2, 3, 6 or 26, and the
// only ones with 3 and 26; 2 4 5 6 26; each of 2, 3, 6 and 26 with rows of four that split the
// positions it still needs; sixteen rows of five for the rest; ascending.
std::vector<Blocco> VentottoInClassi();

// The 43 rows of the pair table for 29 numbers: seven classes of five rows, each row a line
// of the projective space over 1..15 (a xor b = c) with a pair of 16..29 such that the pairs
// of the seven rows through any low position split 16..29, then the eight rows given in
// full; stored in that order. Empty when no such rows exist. `fisse` names rows of the classes
// after the first the table must hold (a line with its pair of 16..29): the cover gives those
// lines those pairs; empty too when a row given is no line of them with such a pair.
std::vector<Blocco> VentinoveInClassi(const std::vector<Blocco>& fisse = {});

// The 68 rows of the pair table for 37 numbers: position 29 with each of nine groups of four,
// three rows within the last two groups (30-33 and 34-37), and 56 rows each of one of 30..37
// and four of the groups 1-4 .. 25-28, every pair across those groups once: rows shifted
// along the seven groups, as the function explains; ascending.
std::vector<Blocco> TrentasetteInGruppi();

// The 55 rows of the pair table for 33 numbers: 1 2 3 27 32 and the orbits of 26 base rows
// under a map of order three that turns eight triples of the positions but 1, 12 and 26..32,
// which every other row holds one of or more, and fixes those; ascending.
std::vector<Blocco> TrentatreInOrbite();

// The 52 rows of the pair table for 32 numbers: eight classes, each a position of 25..32 with six
// rows of four of 1..24 that split them, every pair of 1..24 in a row of them and 1-2, 3-4, ..
// 23-24 in two, the rows orbits of a map of order three that turns eight triples of 1..24 and
// six of the classes; and four rows for the pairs of 25..32, the first of them 21 25 26 27 28,
// the only row that holds 28 with 25, 26 or 27. Ascending.
std::vector<Blocco> TrentadueInOttoClassi();

// The 117 rows of the pair table for 48 numbers: as for 32, twelve classes, each a position of
// 37..48 with nine rows of four that split 1..36 (the rows orbits of a map that steps the nine
// groups of four 1-4 .. 33-36), and nine rows for the pairs of 37..48.
std::vector<Blocco> QuarantottoInDodiciClassi();

// numelio-tabelle costruisci-o5 <nn> <righe> <file> [--fissa r ...]: writes the table so built
// (`--fissa`, for 29 only: a row it must hold, as `VentinoveInClassi` takes it).
int CostruisciCinqueCoppie(const std::vector<std::string>& argomenti);

// The local search a renumbering ends with: two free positions drawn at random exchange their
// labels (`nome`, position -> label), and the exchange stays when `costo()` does not rise, until
// the cost is nought or 20,000 draws have passed. Gives the cost left.
template <class Costo>
int ScambiaLeEtichette(std::vector<int>& nome, const std::vector<int>& liberi,
                       std::mt19937_64& caso, Costo&& costo) {
    int attuale = costo();
    for (int passo = 0; passo < 20000 && attuale > 0 && liberi.size() > 1; ++passo) {
        const int x = liberi[caso() % liberi.size()], y = liberi[caso() % liberi.size()];
        if (x == y) continue;
        std::swap(nome[x], nome[y]);
        const int nuovo = costo();
        if (nuovo <= attuale)
            attuale = nuovo;
        else
            std::swap(nome[x], nome[y]);
    }
    return attuale;
}

// A renumbering of the positions of a pair table that makes `prima` its first row and
// `ultima` its last in ascending order: two rows of the table sharing as many positions as
// the two take them, the other positions then exchanged by a seeded local search until no
// row stands before the first or after the last (with `crescente` false, for a table that keeps
// its first and last rows in front of and behind the others, any names do). Ascending; empty
// when none is found.
std::vector<Blocco> Rinumera(const std::vector<Blocco>& righe, int nn, const Blocco& prima,
                             const Blocco& ultima, uint64_t seme, bool crescente = true);

// The same for several rows at the head (`testa`, ascending) and at the tail (`coda`), and rows
// the table must hold wherever they stand (`ovunque`, between the two): rows of the table that
// share with each other as many positions as the targets do, each position then named by the
// targets that hold it, and the labels exchanged only among positions held by the same targets
// (the free ones among themselves) until every other row stands between the last of the head
// and the first of the tail. Empty when none is found. With `sorteggi` above nought, the rows
// for the targets are not tried in turn but drawn at random that many times at most (each draw
// given up when its exchanges stop lowering the cost), for tables where the choices are many.
//
// `vincoli` may bound it further: groups of positions that take given names (each position of a
// group exchanging its name only with positions of the same group), places in ascending order
// for the rows kept anywhere (1 the first, 0 anywhere: a row costs by how far it stands from its
// place), and for each target in turn (head, tail, anywhere) the row of the table that must take
// it; `nomi`, where given, receives the names (nomi[p] for p of 1..nn).
struct VincoliNomi {
    std::vector<std::pair<Blocco, Blocco>> gruppi; // positions, and the names they take
    std::vector<int> posti;                        // one for each row kept anywhere
    std::vector<Blocco> da;                        // empty rows: any row may take the target
    std::vector<int>* nomi = nullptr;
};
std::vector<Blocco> RinumeraTestaCoda(const std::vector<Blocco>& righe, int nn,
                                     const std::vector<Blocco>& testa,
                                     const std::vector<Blocco>& coda,
                                     const std::vector<Blocco>& ovunque, uint64_t seme,
                                     int sorteggi = 0, const VincoliNomi& vincoli = {});

// `RinumeraTestaCoda` tried with the seeds 1 to 50 in turn (the rows for the targets tried in
// turn), the first numbering that `accetta` takes (any, without it); the positions of `posti`
// are renumbered with the rows. Empty when none is found.
std::vector<Blocco> RinumeraConISemi(const std::vector<Blocco>& righe, int nn,
                                     const std::vector<Blocco>& testa,
                                     const std::vector<Blocco>& coda,
                                     const std::vector<Blocco>& ovunque, VincoliNomi vincoli,
                                     std::vector<Blocco>* posti = nullptr,
                                     const std::function<bool(const std::vector<Blocco>&)>&
                                         accetta = {});

// numelio-tabelle rinumera-o5 <nn> <righe> <file> <partenza> --prima r ... --ultima r ...
// [--fissa r ...] [--seme n]: the five-number pair table for nn of the start file so renumbered
// (with one first and one last row by `Rinumera`, otherwise by `RinumeraTestaCoda`); the file
// keeps the start's chain when it is the same table.
int RinumeraCinqueCoppie(const std::vector<std::string>& argomenti);

} // namespace numelio::tavole
