#pragma once
// The forecast window and the development controller: developments started from the window
// run through the controller on its worker thread, the window's dashboard shows the progress
// of every development (whoever started it), and a change of the forecast goes to the window's
// immediate recalculation.

namespace numelio {

class Pronostico;
class ControlloreCalcolo;

void CollegaSviluppo(Pronostico& pronostico, ControlloreCalcolo& controllore);

} // namespace numelio
