#pragma once
// The Sistemi menu's commands and the save questions, as the window registry names them:
// "GestioneSistemi" (the save question, then the systems manager), "GestioneSalva" (the name
// window of "Salva col nome"), "SalvaSistema" (1 in ZUVNumelio::SalvataggioAnnullato when the
// save did not happen), "AzzeraColonne", "AzzeraCondizioni" and "ChiediSalvaSistema" (the
// shut-down's question: 1 in ZUVNumelio::SalvataggioAnnullato after "Annulla" or a failed
// save); and the windows between saved systems and outside files: "UnisciColonne" (the merge),
// "ConfrontaColonne" (the operators between saved systems), "Importa" (copies to and from
// another volume), "ImportaDaTesto" and "EsportaColonneTesto" (columns from and to text files,
// the export to the path in FileScelto). The program's registry receives them before main();
// a test registers them in its own.

namespace numelio {

class RegistroFinestre;

void RegistraComandiSistemi(RegistroFinestre& registro);

} // namespace numelio
