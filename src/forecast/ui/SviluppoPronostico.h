#pragma once
// What the forecast window adds to its connection with the development controller
// (forecast/ui/CollegaPronostico.h): the immediate recalculation of its companion windows (the
// statistical forecast) with their own progress bar, and the end of every run on the
// dashboard (the bar hidden, the commands given back), whoever started it.

namespace numelio {

class Pronostico;
class ControlloreCalcolo;

void CollegaCompagni(Pronostico& pronostico, ControlloreCalcolo& controllore);

} // namespace numelio
