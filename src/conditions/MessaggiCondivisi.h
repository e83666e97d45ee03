#pragma once
// Small routines the condition, filter and statistics windows share: two shared messages, the
// caption of the distribution frames and the removal of a file about to be written again.

#include <string>

namespace numelio {

struct StatoProgramma;
class Messaggi;

// "Recupero Senza Livello:": asks whether to set the missing level; the answer (1 "Sì", 2
// "No") is returned and left in ModoAvviso.
int AvvisoRecuperoSenzaLivello(StatoProgramma& stato, Messaggi& messaggi);

// "Il sistema può essere non Sviluppato:", with the single button "OK".
void AvvisoSistemaNonSviluppato(StatoProgramma& stato, Messaggi& messaggi);

std::string TitoloDistribuzione();

// Deletes the file named by FileScelto; a missing or protected file is left as it is.
void CancellaFileScelto(const StatoProgramma& stato);

} // namespace numelio
