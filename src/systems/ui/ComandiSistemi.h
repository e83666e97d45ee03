#pragma once
// The Sistemi menu's commands and the save questions, as the window registry names them:
// "GestioneSistemi" (the save question, then the systems manager), "GestioneSalva" ("Salva col
// nome"), "SalvaSistema", "NuovoSistema", "AzzeraColonne", "AzzeraCondizioni", "ChiediSalvaSistema" and
// "SalvareIlFile" (both leave 1 in ZUVNumelio::SalvataggioAnnullato after "Annulla" or a
// failed save). The program's registry receives them before main(); a test registers them in
// its own.

namespace numelio {

class RegistroFinestre;

void RegistraComandiSistemi(RegistroFinestre& registro);

} // namespace numelio
