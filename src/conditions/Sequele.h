#pragma once
// The even/odd sequences of count codes 23 to 33 (sequence k is code 22 + k, row k of
// SchemiSequele): a pattern of one to six cells, each asking an odd number ("D", 0), an even one
// ("P", 1) or either ("PD", 2); a cell 3 is blank, no part of the sequence. The measure of a
// column is the number of windows of consecutive positions that the pattern matches
// (ContaSequela, common/MisureColonna.h), with the length, the number of defined cells, in
// entry 0.
//
// The cells are entered from the left without gaps, so the defined cells are always cells 1 to
// the length: a cell right of a blank one is refused (with the message "Informazione"), and a
// cell whose right neighbour is defined never becomes blank (it becomes "D" instead), so a
// sequence is shortened from its right end.

#include "common/MisureColonna.h"

#include <string>

namespace numelio {

struct StatoProgramma;
class Messaggi;

// The edit modes of a cell: a click steps it blank, "D", "P", "PD", blank again; the others set
// it whatever it held.
enum ModoCasella : int { CicloCasella = 0, CasellaP = 1, CasellaD = 2, CasellaPD = 3, CasellaVuota = 4 };

enum class EsitoCasella { Nessuno, Rifiutata, Cambiata };

// One edit of cell `c` (1 to 6; 0, the marker column, changes nothing) of a sequence's cells
// [1..6] in mode `modo`. A blank that the rule turns into "D" leaves `modo` at CasellaD, the
// mode a repeated edit then takes. Entry 0 is left alone.
EsitoCasella ModificaCasellaSequela(RigaSchema& celle, int c, int& modo);

// The number of defined cells 1 to 6 (the length the tables store in entry 0).
int CelleDefinite(const RigaSchema& celle);

// The sequence as its label shows it: "D", "P", " * " and " - " for the cells 1 to 6.
std::string TestoSequela(const RigaSchema& celle);

// "Informazione": "Le Sequele vanno inserite progressivamente incominciando dalla prima casella
// a sinistra:", with the single button "OK".
void AvvisoSequeleProgressive(StatoProgramma& stato, Messaggi& messaggi);

} // namespace numelio
