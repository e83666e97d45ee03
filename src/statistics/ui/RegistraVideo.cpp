// "Condizioni sul sistema in corso:" in the main window's registry: opened from the menu entry
// "Condizioni sul sistema", the toolbar and after a development with the statistics option on.
// Each opening shows the window anew, so that it reads the latest counts.

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "statistics/ui/video.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace numelio {

namespace {

void ApriVideo(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    for (QMdiSubWindow* w : z.Area()->subWindowList())
        if (w->widget() && w->widget()->objectName() == "video") {
            w->close();
            delete w;
        }
    ServiziVideo sv;
    sv.registrata = [&z](std::string_view f) { return z.Registro().Registrata(f); };
    sv.apri = [&s, &c, &z](std::string_view f) { z.Registro().Esegui(f, s, c, z); };
    sv.abilitaComandi = [&z](bool si) {
        z.ImpostaAbilitato("Condizioni(4)", si);
        z.ImpostaAbilitato("Statistiches", si);
    };
    auto* w = new video(s, std::move(sv));
    QMdiSubWindow* sotto = z.MostraNonModale(w);
    sotto->resize(sotto->sizeHint());
    RipristinaPosizione(sotto, s, 83);
}

} // namespace

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::video, ApriVideo);

} // namespace numelio
