/*
 * Shows two shared warnings, supplies a caption and removes the chosen file. Both warnings
 * overwrite ModoAvviso in the program state with the answer of the message form, so an earlier
 * answer must be read before calling them.
 */
#include "conditions/MessaggiCondivisi.h"

#include "common/Messaggi.h"
#include "common/StatoProgramma.h"

#include <filesystem>
#include <system_error>

namespace numelio {

int AvvisoRecuperoSenzaLivello(StatoProgramma& s, Messaggi& messaggi) {
    // Mode 102 offers "Sì" and "No"; setting the level after a "Sì" is left to the caller.
    s.ModoAvviso = messaggi.Avviso(102, "Recupero Senza Livello:",
                                   {"Si e inserito un recupero (Casella Rossa), ma si e",
                                    "dimenticato di inserire un livello, se non si inserisce un",
                                    "livello la condizione verra processata come se fosse stata",
                                    "inserita normalmente (di Colore blu). Inserire il Livello?"});
    return s.ModoAvviso;
}

void AvvisoSistemaNonSviluppato(StatoProgramma& s, Messaggi& messaggi) {
    s.ModoAvviso =
        messaggi.Avviso(113, "Il sistema può essere non Sviluppato:",
                        {"Per poter avere queste statistiche, Bisogna selezionare",
                         "la caselle (Visualizza finestra condizioni sul sistema.)",
                         "o Spuntare la casella (Calcolo immediato) Che si trovano nella",
                         "finestra (Imposta sistema) e mandare poi il programma allo sviluppo."});
}

std::string TitoloDistribuzione() {
    return "Distribuzione del sistema in corso:";
}

void CancellaFileScelto(const StatoProgramma& s) {
    if (s.FileScelto.empty()) return;
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing. The code is dropped, so the
    // caller is not told, and FileScelto keeps its name.
    std::filesystem::remove(s.FileScelto, ec);
}

} // namespace numelio
