#pragma once
// What the system files need of the windows: the repaints and command switches that follow a
// reset, an open or a save of the current system. The window layer implements it over the
// forecast window, the conditions overview and the main window; the core and the tests use
// the default, which does nothing.

#include <functional>
#include <string>

namespace numelio {

class AvanzamentoFile;

class FinestreSistema {
public:
    virtual ~FinestreSistema() = default;
    // The overview of the conditions in force.
    virtual void AggiornaGrigliaCondizioni() {}
    // The forecast window from the forecast and the system's counters (see TestiPronostico).
    virtual void AggiornaPronostico() {}
    // After a reset: the forecast frame back to "Pronostico:", the final-columns label in the
    // colour of an integral system, "Previsione Colonne = 0" in the status bar and the
    // count-only toolbar button enabled.
    virtual void CondizioniAzzerate() {}
    // The commands that need developed columns (the Analizza sistema menu, printing, ...).
    virtual void ComandiColonne(bool /*abilitati*/) {}
    // The column counters shown as 0 and "Condizioni Modificate:" hidden.
    virtual void ColonneAzzerate() {}
    // The notice "Condizioni Modificate:" of the conditions overview shown or hidden.
    virtual void MostraCondizioniModificate(bool /*si*/) {}
    // The count-only toolbar button, enabled only for an integral system.
    virtual void SoloCalcolo(bool /*abilitato*/) {}
    // The final-columns label coloured for a guaranteed or difference system (true) or for an
    // integral or new one.
    virtual void EvidenziaGaranzia(bool /*garantito*/) {}
    // The captions that show the system's name.
    virtual void CapitoloNome() {}
    // The forecast window out of rework mode (its board and the mark-all and clear-all
    // buttons enabled, the rework label hidden).
    virtual void FineRielaborazione() {}
    // The forecast window in rework mode: its board and those buttons locked.
    virtual void InizioRielaborazione() {}
    // Runs the save of a system's columns, which may be long: the window layer runs it on the
    // program's runner behind the progress window (whose "Annulla" clears ProseguiCaricamento)
    // and returns when it has ended; a failure of the save comes out here as an exception. The
    // default runs it here.
    virtual void SalvaInAvanzamento(const std::string& /*nome*/,
                                    const std::function<void(AvanzamentoFile*)>& lavoro) {
        lavoro(nullptr);
    }
};

} // namespace numelio
