#pragma once
// The printouts that serve the grid frame's print hook (shell/ui/CorniceGriglia.h): each lays
// a grid's rows out on pages through EasyPrint and shows them in its preview, on the program's
// printer.

#include "shell/ui/CorniceGriglia.h"

namespace numelio {

// The statistics table of a value-set condition editor ("Anteprima di Stampa").
StampaTabella StampaStatisticheValori();

} // namespace numelio
