#pragma once
// The cells of the conditions overview: two columns of 21 rows, one cell per condition family
// (column 0 rows 0 to 18, column 1 rows 0 to 15) or condition tool. A family cell shows the
// kinds of conditions/TipiCondizione.h that name it, and opens their editor: the window they
// are registered under, with the code they find in TipoCondizione. A tool cell (and the AND/OR
// boards, which are no kind of the condition tables) names its window here. The families
// follow the entries 1 to 35 of the main window's condition menu in the same order.
//
// A right click on a family either shows one of the fifteen menus below, whose sub-condition
// entries are the slots of the cell's kinds, or flips the one flag of a one-slot family, or
// does nothing.

#include "conditions/TipiCondizione.h"

#include <optional>
#include <string_view>
#include <vector>

namespace numelio {

inline constexpr int RigheCelle = 21;
inline constexpr int ColonneCelle = 2;

// A right-click menu: its entry array, the index of its first sub-condition entry, and its
// "all on" and "all off" entries.
struct MenuDestro {
    std::string_view nome;
    int primoIndice = 1;
    std::optional<int> tuttoOn, tuttoOff;
    std::string_view captionOn, captionOff;
};

enum class TastoDestroCella { Nessuno, Menu, Inverti };

struct CellaCondizione {
    std::string_view caption;
    std::string_view finestra;
    std::optional<int> codice; // stored in TipoCondizione before the window opens
    bool modale = true;        // "Debug" shows itself modeless
    int voceMenu = 0;          // entry of the condition menu ticked for the family, 0 none
    TastoDestroCella destro = TastoDestroCella::Nessuno;
    const MenuDestro* menu = nullptr; // for TastoDestroCella::Menu
};

// The cell at (column, row); nullptr outside the grid.
const CellaCondizione* CellaDi(int colonna, int riga);

// The kinds a cell shows, in slot order; empty for a tool or the AND/OR boards.
std::vector<const DescrizioneTipo*> TipiDellaCella(int colonna, int riga);

// The four tool cells painted light green once and never repainted.
bool CellaVerde(int colonna, int riga);

} // namespace numelio
