#pragma once
// How the editor's list of filter columns becomes the development's tables, and back.
//
// - RiempiElenco fills the list from the tables (filter columns 1 to NumColonneFiltro).
// - The working commit (before each live development and before a tool window that works on
//   the tables) takes the rows before the first row without numbers and refuses a list with a
//   gap, leaving the tables as they were.
// - The validation on "OK" walks the rows from 1: a row without numbers ends the list (its
//   codes are emptied; a filled row after it is a gap and fails); a recovery value without a
//   level asks whether to give it one ("Sì" fails, on that value's level; "No" lets the value
//   count as accepted); a row without any code fails. When every row passes, the final commit
//   takes the rows up to and with the one that ended the list: the committed list of fewer
//   than 10,000 ends with a filter column without numbers, which the development does not test
//   and which old systems carry too.
//
// The tables are sized as the development reads them: numbers 0 to 90, seven codes, fourteen
// levels (the points values' then the consecutive values'), one row more than the filter
// columns (at least two). Only a recovery value carries its level.

#include "common/Messaggi.h"
#include "filters/ElencoFiltri.h"

#include <cstdint>

namespace numelio {

struct StatoFiltri;

void RiempiElenco(ElencoFiltri& elenco, const StatoFiltri& tabelle, int32_t NumeroMassimo);

// Writes rows 1 to n into the tables, n into NumColonneFiltro.
void ScriviTabelle(const ElencoFiltri& elenco, int32_t n, StatoFiltri& tabelle);

// The working commit: 0, or the row of the gap (the tables unchanged).
int32_t MemorizzaColonneFiltro(const ElencoFiltri& elenco, StatoFiltri& tabelle);

// "Colonna filtro mancante:", naming the empty row of a gap.
void AvvisoColonnaMancante(Messaggi& messaggi, int32_t riga);

struct EsitoControllo {
    bool riuscito = true;
    int32_t riga = 0; // the row that failed
    int livello = -1; // a level to choose: 0 to 6 a points value's, 7 to 13 a consecutive's
};

// The validation and, when it passes, the final commit.
EsitoControllo ControllaColonneFiltro(ElencoFiltri& elenco, StatoFiltri& tabelle,
                                      Messaggi& messaggi);

} // namespace numelio
