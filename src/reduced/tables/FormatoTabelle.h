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
    std::string origine;             // elenco, regola, ricerca
    std::vector<std::vector<int>> righe;
};

// The text of one row: positions in fields of two characters, a position below 10 as its digit
// and a blank; with `corto` the closing blank of a last field below 10 is left out.
std::string TestoRiga(const int* posizioni, int k, bool corto);

std::string ScriviTabella(const TabellaRidotta& t);

// Reads a data file. On a fault returns false with `errore` naming the line.
bool LeggiTabelle(std::string_view testo, std::vector<TabellaRidotta>& uscita, std::string& errore);

} // namespace numelio
