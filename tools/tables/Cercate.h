#pragma once
// The tables of guarantees "k if m" that no rule gives, of rows of three to six positions (the
// code's second character): each is found by the search of RicercaGaranzie.h and kept in a
// file of its own under data/tabelle-ridotti/libere/, with the chain of commands that finds it
// again. Here each such table is described once: its header as the data holds it and the
// guarantees the search must meet.

#include "RicercaGaranzie.h"
#include "reduced/tables/FormatoTabelle.h"

#include <string>
#include <vector>

namespace numelio::tavole {

struct TabellaDaCercare {
    TabellaRidotta intestazione;  // header fields, no rows
    std::vector<Vincolo> vincoli; // the first is the table's own guarantee
    std::string file;             // name under libere/
    bool parte = false;           // a block other tables are built of: written with no codes
    // Rows the table must begin with, in their order, and a row it must end with (empty: none);
    // in an ascending table every other row comes after the first ones and before the last.
    std::vector<Blocco> fisse;
    Blocco ultima;
    bool ovunque = false;                  // the fixed rows stand anywhere in the ascending order
    std::vector<Blocco> vietate;           // rows no searched row may be
    int gradoMinimo = 0, gradoMassimo = 0; // rows per position (0: any)
    // A block that holds every m-set of its guarantee but one, which a row of the table built
    // of it completes: that m-set (empty: none). Its header then claims what the block gives
    // whole, k of any m + 1.
    Blocco senza;
};

// Every such table, in order of code.
const std::vector<TabellaDaCercare>& TabelleDaCercare();

// The table of a 13-character code, or nullptr.
const TabellaDaCercare* TabellaDaCercareDi(const std::string& codice);

// numelio-tabelle cerca <codice> <righe> <file> <partenza> [opzioni]: searches the table of the
// code with the rows given (brought to its demanded count when fewer) and writes it to the
// file with the chain of commands that finds it.
int CercaTabella(const std::vector<std::string>& argomenti);

// numelio-tabelle rinumera <codice> <righe> <file> <partenza> [--seme n]: the table of the
// start file (a search `--senza-fisse` left) with its positions renumbered so that, in
// ascending order, it begins and ends with the rows its family states; written as the table
// when it keeps the family's rows per position.
int RinumeraCercata(const std::vector<std::string>& argomenti);

// numelio-tabelle anello <codice> <g1,g2,g3> <file> [--passi N] [--semi S] [--piu p1,p2,p3]:
// a 3 if 4 table on a ring of three groups of those sizes, written as a searched table (a
// start for lowering it when it carries more rows than demanded).
int AnelloTabella(const std::vector<std::string>& argomenti);

} // namespace numelio::tavole
