#pragma once
// The text of a number the player types into a condition table: the bounds of the range
// conditions and the weights of the weight tables are typed into a cell and cleaned the same
// way before they are stored and shown. Blanks at both ends and leading zeros go, an empty text
// is "0", the first "," or "." becomes the decimal comma and keeps at most the two characters
// after it (further decimals are cut, never rounded), and a text that starts with the comma
// gets a "0" in front: "0012" -> "12", "12.345" -> "12,34", ",5" -> "0,5", "" -> "0".
//
// The range editors call it NormalizzaNumero, the weight tables FormattaPeso: one routine.

#include <string>
#include <string_view>

namespace numelio {

std::string FormattaPeso(std::string_view testo);

inline constexpr auto& NormalizzaNumero = FormattaPeso;

} // namespace numelio
