// numelio-tabelle: the project's generator of the built-in reduced-system tables.
//   numelio-tabelle cerca <codice> <nn> <k> <righe> [opzioni]   search a free table
//   numelio-tabelle genera <cartella dati>                      write the tables built by rule
//   numelio-tabelle controlla <cartella dati>                   rebuild them and compare
//   numelio-tabelle deriva-o6 <nn> <righe> <file> <cartella>    seed a search from neighbours
//   numelio-tabelle misura [thread]                             time per free table
//   numelio-tabelle catalogo <file> [--controlla]               the catalogue vosk/nomir.rid
#include "Comandi.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> argomenti(argv + 1, argv + argc);
    return numelio::tavole::EseguiComando(argomenti);
}
