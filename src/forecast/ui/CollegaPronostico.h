#pragma once
// Connects the forecast window to the development controller: its develop command runs the
// driver off the window thread, its changes drive the immediate recalculation (launcher code
// 0, the main commands locked), and its dashboard shows the progress of every run.

namespace numelio {

class Pronostico;
class ControlloreCalcolo;

void CollegaPronostico(Pronostico& pronostico, ControlloreCalcolo& controllore);

} // namespace numelio
