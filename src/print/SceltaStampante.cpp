/*
 * Makes printers current by name and asks for confirmation before slips are printed. AvvisoStampa
 * switches printers through SelezionaStampante and does not restore the earlier one, so the last
 * printer selected is still current when it returns.
 */
#include "print/SceltaStampante.h"

namespace numelio {

void SelezionaStampante(Stampante& stampante, const std::string& NomeStampante) {
    if (stampante.Seleziona(NomeStampante)) return;
    // Reached only when the name was not found. With no printer installed, nothing more is
    // selected.
    const auto installate = stampante.Installate();
    if (!installate.empty()) stampante.Seleziona(installate.back());
}

void ProprietaStampante(Stampante& stampante, const std::string& NomeStampante) {
    // An empty name and one made only of blanks both give npos.
    if (NomeStampante.find_first_not_of(' ') == std::string::npos) return;
    if (!stampante.Seleziona(NomeStampante)) return;
    (void)stampante.MostraImpostazioni(NomeStampante);
}

int AvvisoStampa(Messaggi& messaggi, Stampante& stampante, const NomiStampanti& nomi, int Tipo) {
    constexpr int Modo = 105;
    const std::string inCorso = "Stampante in corso... ";
    const RigheAvviso inserite = {"Accettarsi che le schedine siano inserite",
                                  "nella stampante nel verso che si e selezionato.",
                                  "(Orizzontale o Verticale).",
                                  "Premere 'Sì' Per Procedere con la Stampa.:"};
    if (Tipo < 2) return messaggi.Avviso(Modo, inCorso + stampante.DeviceName(), inserite);
    // Modes above 2 ask nothing and count as a "Sì".
    if (Tipo != 2) return 1;

    int risposta = 0;
    const std::string foglio = "Inserire foglio carta 5 Cn. più lungo di una schedina.";
    if (nomi.StampanteSchedine == nomi.StampanteCedolina) {
        risposta = messaggi.Avviso(Modo, inCorso + stampante.DeviceName(),
                                   {foglio, "Premere 'Sì' per procedere con la Stampa.:",
                                    "La stampa della cedolina su carta ",
                                    "viene effettuata orizzontalmente."});
    } else {
        // The name is taken before the switch, because DeviceName follows the current printer and
        // the prompt shows both.
        const std::string prima = stampante.DeviceName();
        SelezionaStampante(stampante, nomi.StampanteCedolina);
        risposta = messaggi.Avviso(
            Modo, "Stampa Schedine...",
            {foglio, "La stampa della cedolina su carta viene effettuata orizzontalmente.",
             "Stampante Schedine Selezionata    " + prima,
             "Stampante Cedolina Selezionata    " + stampante.DeviceName()});
    }
    // Any answer but 1 ends the sequence here, and the second prompt is not shown.
    if (risposta != 1) return risposta;
    if (nomi.StampanteSchedine == nomi.StampanteCedolina2) {
        risposta = messaggi.Avviso(Modo, inCorso + stampante.DeviceName(), inserite);
    } else {
        const std::string prima = stampante.DeviceName();
        SelezionaStampante(stampante, nomi.StampanteCedolina2);
        // The text is split differently from inserite to leave two of the four lines for the
        // printer names.
        risposta = messaggi.Avviso(
            Modo, "Stampa Schedine...",
            {"Accettarsi che le schedine siano inserite nella stampante nel verso che si e "
             "selezionato.",
             "(Orizzontale o Verticale). Premere 'Sì' Per Procedere con la Stampa.:",
             "Stampante Schedine Selezionata    " + prima,
             "Stampante Cedolina Selezionata    " + stampante.DeviceName()});
    }
    return risposta;
}

} // namespace numelio
