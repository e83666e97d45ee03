#pragma once
// The variables that carry values from one window to the next, the window positions and the
// program's addresses.

#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

struct StatoScambio {
    int32_t ModoAvviso = 0;
    std::string FileScelto;
    std::string TestoScambio;
    double ValoreScambio = 0;
    int32_t CodiceScambio = 0;
    std::vector<int32_t> CoordinateFinestre; // two slots per window, entries 1..120
    int32_t ValoriRaggiungibili = 0;         // bulk buttons: 1 only reachable values
    // The range of the winning-column comparison: last draw, first draw, upper bound.
    int32_t ConfrontoA = 0;
    int32_t ConfrontoDa = 0;
    int32_t ConfrontoLimite = 0;
    std::string IndirizzoAggiornamento; // the program's update page
    std::string IndirizzoSito;
    std::string IndirizzoEmail;
    std::string CartellaEsportazione; // the maintainer's export of the update files
};

} // namespace numelio
