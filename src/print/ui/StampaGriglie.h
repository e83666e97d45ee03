#pragma once
// The printouts that serve the grid frame's print hook (shell/ui/CorniceGriglia.h): each lays
// a grid's rows out on pages through EasyPrint and shows them in its preview, on the program's
// printer.

#include "shell/ui/CorniceGriglia.h"

#include <string>

namespace numelio {

// The statistics table of a value-set condition editor ("Anteprima di Stampa"), its title
// ending in `versione` (the version, and the user where the window names one).
StampaTabella StampaStatisticheValori(std::string versione);

} // namespace numelio
