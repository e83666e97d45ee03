#pragma once
// The text form of the built-in reduced-system tables, as kept under data/tabelle-ridotti/.
//
// A data file holds any number of tables. Each table opens with one header line of
// key=value fields and lists its rows in stored order, one row a line, positions ascending and
// separated by blanks; a line "fine" closes it. Lines starting with '#' are comments.
//
//   tabella codice=O6N07F0G22 modulo=MSeiSei nn=7 k=6 righe=3 richieste=3 ordine=crescente
//           garanzia=coppie irridondante=1 testo=corto origine=elenco codici=O6N07F0G22V01
//
// (one line in the file). `righe` is the count carried, `richieste` the count the table is meant
// to have: they differ only for a table whose demanded count no search has reached yet.
// `codici` are the 13-character system codes the table serves, comma separated. `testo` says
// how a row whose last position is below 10 is written: "corto" without the blank that closes
// its last field, "pieno" with it. Row i of the stored order becomes column i of the system.
//
// Further fields, written only when they say something:
//   garanzia=KconM  any M positions of 1..nn meet some row in K of them
//   volte=L         ... in at least L rows; with esatte=1 in exactly L rows
//   vincoli=        further guarantees of the same form, comma separated, each KconM, then
//                   optionally :L for "in at least L rows" and = for "exactly"
//                   (3con3:4= : any three positions lie together in exactly four rows)
//   profilo=        for m of 2 to 6, the least k the table gives with m (2:1,3:1,4:2)
//   gruppi=         sections whose every two positions share a row, separated by '/', each a
//                   list of runs and positions (1-6,25-28), with :R the rows that lie wholly
//                   inside it
//   scambiate=      rows i (comma separated) that stand after row i + 1 where the declared
//                   order would put them before it
//   doppie=1        rows may stand twice, the two copies one after the other
// A code in `codici` may carry the module that answers it, as MSeiSei2:R6N11F0G26V01; a code
// without one is answered by the table's own module.

#include <string>
#include <string_view>
#include <vector>

namespace numelio {

struct TabellaRidotta {
    std::string codice;              // Tabella + this names the table's routine
    std::string modulo;              // the table module whose lookup answers its codes
    std::vector<std::string> codici; // system codes served
    int nn = 0;                      // positions 1..nn
    int k = 0;                       // positions per row
    int richieste = 0;               // the count the table is meant to have
    std::string ordine;              // crescente, decrescente, or the name of its own order
    std::string garanzia;            // coppie, copertura, partizione, accoppiamento, duedi3
    bool irridondante = false;       // no row can be left out
    bool corto = true;               // see the header comment
    std::string origine;             // elenco, regola, ricerca, incompleta
    int volte = 1;                   // rows that must meet each m-set
    bool esatte = false;             // exactly `volte`
    std::string vincoli;             // further guarantees, see the header comment
    std::string profilo;
    std::string gruppi;
    std::string scambiate;
    bool doppie = false;
    std::vector<std::vector<int>> righe;
};

// The text of one row: positions in fields of two characters, a position below 10 as its digit
// and a blank; with `corto` the closing blank of a last field below 10 is left out.
std::string TestoRiga(const int* posizioni, int k, bool corto);

std::string ScriviTabella(const TabellaRidotta& t);

// Reads a data file. On a fault returns false with `errore` naming the line.
bool LeggiTabelle(std::string_view testo, std::vector<TabellaRidotta>& uscita, std::string& errore);

} // namespace numelio
