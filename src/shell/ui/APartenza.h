#pragma once
// The start of the program: the splash stays on the screen while the main window is built, its
// background is tiled and the start-up prepares the shared state (the archive choice, the
// delays, the settings, the permanent windows); then the splash closes and the main window is
// ready for work.

#include <memory>

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class RegistroFinestre;
class ZUVNumelio;

// The main window ready for work, or nullptr when the program must end at once (too little
// memory, after its message).
std::unique_ptr<ZUVNumelio> AvviaProgramma(StatoProgramma& stato, const CartellaProgramma& cartella,
                                           RegistroFinestre& registro);

} // namespace numelio
