#pragma once
// The printers by their device names: making a named printer current, showing its settings,
// and the confirmation asked before slips (and a paper coupon) are printed.

#include "common/Messaggi.h"
#include "print/Stampante.h"

#include <cstdint>
#include <string>

namespace numelio {

// Makes the installed printer of exactly that name current; with none of that name the last
// installed printer (the program's own PDF printer) becomes current.
void SelezionaStampante(Stampante& stampante, const std::string& NomeStampante);

// Shows the settings of the named printer (made current first) and keeps what the player chose
// there for that printer's next prints. Nothing for a blank name.
void ProprietaStampante(Stampante& stampante, const std::string& NomeStampante);

struct NomiStampanti {
    std::string StampanteSchedine;
    std::string StampanteCedolina;
    std::string StampanteCedolina2;
};

// The print prompts, "Sì" and "Annulla" each: with a print mode below 2 one prompt; with the
// mode "Cedolina carta" (2) two, one about the paper coupon's printer and one about the second
// coupon printer, the coupon printer made current when it differs from the slip printer.
// Returns the last answer (1 when the player said "Sì" every time).
int AvvisoStampa(Messaggi& messaggi, Stampante& stampante, const NomiStampanti& nomi, int Tipo);

} // namespace numelio
