// The windows of the personal reduced systems in the main window's registry: the editor
// (modeless, one at a time, "Editor ridotti" and the toolbar's "Ridotti") with its picker, and
// the forecast's picker, which leaves the chosen file in NomeRidotto.

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "reduced/ui/GestRidottiP.h"
#include "reduced/ui/GestioneRidotto.h"
#include "reduced/ui/Ridotti.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/ui/GestioneSalva.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace numelio {

namespace {

void ApriRidotti(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    static QPointer<Ridotti> aperta;
    if (aperta) {
        if (QMdiSubWindow* sotto = z.MostraNonModale(aperta)) sotto->showNormal();
        return;
    }
    auto scegli = [&s, &c, &z]() -> std::optional<Ridotti::SceltaFile> {
        s.NomeRidotto.clear();
        GestioneRidotto g(s, c, z.Avvisi(), &z);
        if (g.exec() != QDialog::Accepted) return std::nullopt;
        s.NomeRidotto = g.Scelto().file;
        return Ridotti::SceltaFile{g.Scelto().file, g.Scelto().sistema, g.Scelto().colonne};
    };
    auto chiediNome = [&s, &z](const std::string& proposto) -> std::string {
        s.TestoScambio = proposto;
        GestioneSalva g(s, &z);
        return g.exec() == QDialog::Accepted ? s.TestoScambio : std::string();
    };
    aperta = new Ridotti(s, c, z.Avvisi(), scegli, chiediNome);
    if (QMdiSubWindow* sotto = z.MostraNonModale(aperta)) {
        sotto->resize(sotto->sizeHint().expandedTo(QSize(780, 500)));
        RipristinaPosizione(sotto, s, Ridotti::SlotPosizione);
    }
}

} // namespace

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Ridotti, ApriRidotti);

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::GestRidottiP,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              GestRidottiP g(s, c, &z);
                              g.exec();
                              s.NomeRidotto = g.Scelto();
                          });

} // namespace numelio
