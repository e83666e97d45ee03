#pragma once
// The notice that the conditions changed, which every condition window gives when it closes
// with changes.

namespace numelio {

struct StatoProgramma;
class SchermoSviluppo;

// A condition window closed with changes: the system is modified, and a developed system's
// columns no longer match its conditions ("Condizioni Modificate:"), except in immediate
// recalculation, where the development runs again at once.
void CondizioniModificate(StatoProgramma& stato, SchermoSviluppo& schermo);

} // namespace numelio
