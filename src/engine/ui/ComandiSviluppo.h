#pragma once
// The main window's development commands: "Imposta sistema" (F11), which shows the options
// window and applies what it committed, and "Sviluppa Colonne" (F5, and the toolbar's
// development buttons), which develop the system with the progress on the forecast window.
// Both are registered in the window registry under "Sviluppatore" and "SviluppaSistema".

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;
class ZUVNumelio;

void ImpostaSistema(StatoProgramma& stato, const CartellaProgramma& cartella,
                    ZUVNumelio& principale);
void SviluppaColonneDalMenu(StatoProgramma& stato, const CartellaProgramma& cartella,
                            ZUVNumelio& principale);

} // namespace numelio
