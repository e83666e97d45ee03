#pragma once
// The system files' hooks over the real windows: the main window's menus, toolbar and status
// bar, the forecast window and the conditions overview (reached through the window registry),
// and the progress window of a columns save run on the program's runner of long work.

#include "systems/FinestreSistema.h"

namespace numelio {

class ZUVNumelio;

class FinestreSistemaReali : public FinestreSistema {
public:
    explicit FinestreSistemaReali(ZUVNumelio& principale) : principale_(principale) {}

    void AggiornaGrigliaCondizioni() override;
    void AggiornaPronostico() override;
    void CondizioniAzzerate() override;
    void ComandiColonne(bool abilitati) override;
    void ColonneAzzerate() override;
    void MostraCondizioniModificate(bool si) override;
    void SoloCalcolo(bool abilitato) override;
    void EvidenziaGaranzia(bool garantito) override;
    void CapitoloNome() override;
    void FineRielaborazione() override;
    // The board and the mark-all and clear-all buttons locked, so that the forecast of the
    // reworked columns cannot change.
    void InizioRielaborazione() override;
    void SalvaInAvanzamento(const std::string& nome,
                            const std::function<void(AvanzamentoFile*)>& lavoro) override;

private:
    void Rielaborazione(bool attiva);

    ZUVNumelio& principale_;
};

} // namespace numelio
