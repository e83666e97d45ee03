/*
 * Supplies the wording of the printer error box: a fixed title and an Italian body listing
 * possible causes with their remedies.
 */
#include "print/Stampante.h"

namespace numelio {

const char* const TitoloErroreStampante = "Errore Stampante:";

// The adjacent literals are joined into one string with nothing between them, so each piece
// carries its own closing blank or line feed.
std::string TestoErroreStampante() {
    return "Esiste qualche problema che impedisce di eseguire la stampa. Cause e soluzioni "
           "dell'errore:\n\n"
           "Non è stata installata alcuna stampante nel Pannello di controllo di Windows.\n\n"
           "Aprire il Pannello di controllo, fare doppio clic sull'icona Stampanti e scegliere "
           "il pulsante Aggiungi per installare una stampante.\n\n"
           "La stampante non è in linea.\n"
           "Accendere la stampante.\n\n"
           "La stampante è inceppata oppure la carta è esaurita.\n"
           "Sbloccare la stampante o aggiungere carta.\n"
           "Si è cercato di stampare un form su una stampante che accetta solo testo.\n"
           "Attivare una stampante installata in cui sia possibile stampare grafica";
}

} // namespace numelio
