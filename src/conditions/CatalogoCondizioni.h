#pragma once
// The catalogue of the conditions that links and point boards group: which condition slots the
// two windows offer at all (119 of them: 1 to 41, 45 to 64, 79, 100 to 141 and 145 to 159), the
// name each is listed under, and the editor a right click on its row opens, with the code that
// editor finds in TipoCondizione. The slots and names are those of the table of condition kinds
// (conditions/TipiCondizione.h), which this walks; what the catalogue adds is said per kind in
// its own small table, kept in step with the kinds by a static_assert.
//
// The point-board window writes ten names differently from the link window; both lists are
// here, as the windows show them, leading and trailing blanks included.

#include <cstdint>
#include <optional>
#include <string_view>

namespace numelio {

enum class ElencoCatalogo : uint8_t { Link, Punti };

// Whether the windows offer the slot.
bool SlotNelCatalogo(int slot);
// The name of an offered slot in the window's list; empty for a slot not offered.
std::string_view NomeNelCatalogo(int slot, ElencoCatalogo elenco);

// The editor of an offered slot: the window's registered name and the code to store in
// TipoCondizione before it opens (nullopt: the variable keeps its value).
struct EditoreCatalogo {
    std::string_view finestra;
    std::optional<int32_t> TipoCondizione;
};
std::optional<EditoreCatalogo> EditoreDelCatalogo(int slot);

} // namespace numelio
