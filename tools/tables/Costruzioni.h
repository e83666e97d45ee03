#pragma once
// The constructions of the tables that follow from a rule, and the fixed lists given in full.
// Each family's tables come out exactly as they are stored: rows, order and header.

#include "reduced/tables/FormatoTabelle.h"

#include <string>
#include <utility>
#include <vector>

namespace numelio::tavole {

// Header of a six-number pair table for nn numbers (rows left empty).
TabellaRidotta TabellaSeiCoppie(int nn, int richieste, const std::string& origine);
// The five-number pair table for nn numbers, which also serves the six-number code with one
// fixed number.
TabellaRidotta TabellaCinqueCoppie(int nn, int richieste, const std::string& origine);

// The q^2 rows of the transversal design over six groups of q positions (q = 5, 7, 8, 9 or
// 11), group k holding positions kq+1..kq+q; `variante` takes a + k b in group k (prime q).
std::vector<std::vector<int>> RigheTrasversali(int q, bool variante);

// The six-number pair tables for 71 to 90 numbers.
std::vector<TabellaRidotta> SeiCoppieOltre70();

// Every data file written by rule: file name and its tables. Free tables among them come from
// seeded single-thread searches, so they too come out the same on every run.
std::vector<std::pair<std::string, std::vector<TabellaRidotta>>> TabelleDaRegola();

// Data files of free tables only, from longer seeded searches: written by "genera" but not
// rebuilt by "controlla" (the verifier checks them like every table).
std::vector<std::pair<std::string, std::vector<TabellaRidotta>>> TabelleCercate();

} // namespace numelio::tavole
