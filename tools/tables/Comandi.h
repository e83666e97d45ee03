#pragma once
// The commands of numelio-tabelle, kept apart from main() so the benchmark can call them.

#include "RicercaCopertura.h"

#include <string>
#include <vector>

namespace numelio::tavole {

int EseguiComando(const std::vector<std::string>& argomenti);

// Writes a found pair table of rows of k (5 or 6), unless the file already holds one with no
// more rows; above the demanded count it is marked incomplete. `comando`, when given, is the
// command that finds it again. When `coda` is not empty, `testa` and `coda` stand first and
// last in their order and the rows between ascending.
int SalvaCoppie(const std::string& file, int nn, int k, int richieste, std::vector<Blocco> righe,
                const std::string& comando, const std::vector<Blocco>& testa = {},
                const std::vector<Blocco>& coda = {});

} // namespace numelio::tavole
