#pragma once
// The print engines on the program's own services: the printer service (ServizioStampanti),
// the printer's font metrics, the standard message boxes and, for EasyPrint, the preview
// window F_Anteprima that its EndDoc opens modally over the active window.
//
//     auto ep = NuovoEasyPrint();
//     ep->Anteprima(true); ... ep->EndDoc();

#include "print/EasyPrint.h"

#include <memory>

namespace numelio {

ServiziStampa ServiziProgramma();
std::unique_ptr<EasyPrint> NuovoEasyPrint();

} // namespace numelio
