#pragma once
// The right click on the conditions overview: it switches conditions on and off without
// opening their editors. A family of several sub-conditions shows a context menu with one
// entry per sub-condition (its slots, from the kinds of the cell; enabled only when it has
// values, checked when it is switched on, captioned by whether it is in force) and usually
// "all on" and "all off" entries; a family with one flag flips it at once; the other cells do
// nothing. Only the activation flags change.

#include <optional>
#include <string>
#include <vector>

namespace numelio {

struct StatoProgramma;

struct VoceMenuCondizione {
    int indice = 0;
    int slot = 0;
    bool abilitata = false;
    bool spuntata = false;
    std::string caption;
};

struct MenuCondizione {
    std::string nome; // the entry array, e.g. "Sommaa"
    std::vector<VoceMenuCondizione> voci;
    int base = 0;               // entry i stands for slot base + i (0 where no base does)
    std::optional<int> tuttoOn; // index of the "all on" entry
    std::optional<int> tuttoOff;
    std::string captionOn, captionOff;
};

enum class TastoDestroAzione { Nessuna, Menu, Inverti };

struct AzioneTastoDestro {
    TastoDestroAzione tipo = TastoDestroAzione::Nessuna;
    MenuCondizione menu; // for Menu: built, with at least one entry enabled
    int slot = 0;        // for Inverti: the slot flipped
};

// What a right click on cell (column, row) does, with the menu built from the tables. A menu
// whose entries are all disabled becomes Nessuna.
AzioneTastoDestro TastoDestro(const StatoProgramma& stato, int colonna, int riga);

// Flips the flag of a one-flag family; true (flags changed) when the test of the cell held.
bool EseguiInversione(StatoProgramma& stato, const AzioneTastoDestro& azione);

// The player chose entry `indice` of the menu; true when flags were switched.
bool ScegliVoce(StatoProgramma& stato, const MenuCondizione& menu, int indice);

// After a right click that switched flags: the system is modified (the close asks to save
// it), and a developed system's conditions changed.
void DopoCambioAttivazione(StatoProgramma& stato);

} // namespace numelio
