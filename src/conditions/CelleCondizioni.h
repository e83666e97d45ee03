#pragma once
// The cells of the conditions overview: two columns of 21 rows, one cell per condition family
// (column 0 rows 0 to 18, column 1 rows 0 to 15) or condition tool. Each cell names the window
// it opens (the name under which that window is registered) and the code it hands the window
// in TipoCondizione. The families follow the entries 1 to 35 of the main window's condition
// menu in the same order.

#include <optional>
#include <string_view>

namespace numelio {

inline constexpr int RigheCelle = 21;
inline constexpr int ColonneCelle = 2;

struct CellaCondizione {
    std::string_view caption;
    std::string_view finestra;
    std::optional<int> codice; // stored in TipoCondizione before the window opens
    bool modale = true;        // "Debug" shows itself modeless
    int voceMenu = 0;          // entry of the condition menu ticked for the family, 0 none
};

// The cell at (column, row); nullptr outside the grid.
const CellaCondizione* CellaDi(int colonna, int riga);

// The four tool cells painted light green once and never repainted.
bool CellaVerde(int colonna, int riga);

} // namespace numelio
