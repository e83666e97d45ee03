#pragma once
// What the condition windows opened from the main window get of the program: the message form,
// the controller of the developments, the notice that the conditions changed, the emptying of
// the developed columns with what shows them, and the other windows by their names.

#include "conditions/ui/FinestraModifica.h"

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class ZUVNumelio;

ServiziModifica ServiziModificaDi(StatoProgramma& stato, const CartellaProgramma& cartella,
                                  ZUVNumelio& principale);

} // namespace numelio
