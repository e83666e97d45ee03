#pragma once
// Rows of the condition report of a drawn column: for each condition in force, its caption, the
// value the drawn column takes and whether that value is allowed, with the slot the row tallies
// under and the code of the editor a click on the row opens.
//
// Here are the rows of the three conditions that hold several measures with ranges instead of a
// single value set, and the verdict of the AND/OR boards. Each judges the drawn column by the
// same test a development applies to every column (engine/ProveColonna.h): a value in an
// allowed range is allowed, a value in the recovery range is allowed and adds one to the count
// of its level in RecuperiLivello, any other value is not allowed; a measure whose row has no
// range in force gets no row at all.

#include "common/StatoFiltri.h"
#include "common/Tabella2.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

// The background of a row's value cell: plain, light red (a value not allowed, a forecast row
// short of six numbers, every row of the errors-only view) or black (a level within its limits).
enum class FondoValore : uint8_t { Normale, Rosso, Nero };

struct RigaRapporto {
    std::string nome;   // column 0
    std::string valore; // column 1, in the run-time's number text (" 153", " 12.5")
    bool ammesso = true; // false: "1" in column 2
    int32_t slot = 0;    // the condition slot it tallies under (0: none)
    int32_t codice = 0;  // CodiceRiga: the editor a click opens
    FondoValore fondo = FondoValore::Normale;
    // A row whose failure alone rejects the column in a development: a condition in no link,
    // the ranges and weighted sums, the filter columns, the boards, the levels and the totals
    // of the links and point boards.
    bool decisiva = false;
};

// A row judged allowed or not: a value not allowed gets the "1" and the light red cell.
RigaRapporto RigaGiudicata(std::string nome, std::string valore, bool ammesso, int32_t slot,
                           int32_t codice, bool decisiva);

// By level 0 to 40: how many of the column's values fell on recovery values (level 0: recovery
// values without a level).
using RecuperiPerLivello = std::array<int32_t, 41>;

// The drawn column, six numbers ascending in entries 1 to 6.
using ColonnaRapporto = std::array<int32_t, 7>;

// "Ritardi Vari" (slot 78, code 78): the six per-number figures, in ten-thousandths as a
// development holds them, summed over the column.
void RiportaRitardiVari(const TabelleCondizioni& t, const Tabella2<int64_t, 6, 91>& RitardiVari,
                        const ColonnaRapporto& c, RecuperiPerLivello& recuperi,
                        std::vector<RigaRapporto>& righe);
// "Ritardo Somma Ambo" (slot 142, code 242): the total of the fifteen pair delays, then each.
void RiportaRitardoAmbi(const TabelleCondizioni& t, const Tabella2<int32_t, 91, 91>& RitardoAmbi,
                        const ColonnaRapporto& c, RecuperiPerLivello& recuperi,
                        std::vector<RigaRapporto>& righe);
// "Somme + Picchetto" (slot 143, code 246): one row per set, a set with no range in force
// included (not allowed).
void RiportaSommaPicchetto(const TabelleCondizioni& t, const ColonnaRapporto& c,
                           RecuperiPerLivello& recuperi, std::vector<RigaRapporto>& righe);

// The verdict of the AND/OR boards in force on the column (true with none in force); a maximum
// of 0 is no limit. The tables are only read.
bool VerificaQuadriVincente(const StatoFiltri& quadri, int32_t NumeroMassimo,
                            const ColonnaRapporto& c);
// Its row "Quadri And Or" (code 241): "OK", or "Errore" not allowed.
RigaRapporto RigaQuadri(bool verdetto);

} // namespace numelio
