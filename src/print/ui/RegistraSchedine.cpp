// The slip printing in the main window: the slip window, the calibration editor, the SuperStar
// choice, the current play written before the slip window opens, and the start-up loads of the
// slip layouts.

#include "common/CartellaProgramma.h"
#include "common/Costo.h"
#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "print/CoordinateSchedina.h"
#include "print/Giocate.h"
#include "print/ModelloTaratura.h"
#include "print/SuperStar.h"
#include "print/ui/ImSuperStar.h"
#include "print/ui/ImpostaStampa.h"
#include "print/ui/PannelloCreazone.h"
#include "print/ui/StampaProgramma.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLocale>
#include <QMdiSubWindow>

namespace numelio {

namespace {

// The forecast window's own "Gioca SuperStar", found by its name: ticking it plays SuperStar
// there too.
QCheckBox* SuperStarPronostico(ZUVNumelio& z) {
    // The forecast window may be closed, may have no inner widget or may lack the box. Each case
    // ends in a null pointer, which the caller has to test.
    return z.Pronostico() && z.Pronostico()->widget()
               ? z.Pronostico()->widget()->findChild<QCheckBox*>("CheckItaEst")
               : nullptr;
}

} // namespace

// The window is a local object and exec() is modal, so the callbacks below can capture the state,
// the folder and the main window by reference: they do not outlive this call.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ImpostaStampa, [](StatoProgramma& s,
                                                          const CartellaProgramma& c,
                                                          ZUVNumelio& z) {
    ImpostaStampa w(s, c, z.Avvisi(), z.Lavori(), ServiziProgramma(), &z);
    w.SpecchioSuperStar = [&z](bool giocata) {
        // The box is looked up at each call, since the forecast window can be opened or closed
        // between two calls.
        if (QCheckBox* c = SuperStarPronostico(z)) c->setChecked(giocata);
    };
    // The calibration editor and the SuperStar choice are started by name through the registry, so
    // they run the same code as when the main window opens them.
    w.ApriTaratura = [&] { z.Registro().Esegui(NomiFinestre::PannelloCreazone, s, c, z); };
    w.ApriSuperStar = [&] { z.Registro().Esegui(NomiFinestre::ImSuperStar, s, c, z); };
    // When Carica fails, the window is dropped without having been shown.
    if (w.Carica()) w.exec();
});

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::PannelloCreazone,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              PannelloCreazone w(s, c, z.Avvisi(), ServiziProgramma(), &z);
                              // The name window is optional. If it is not registered no callback
                              // is set, and the editor keeps its "save as" button disabled.
                              if (z.Registro().Registrata(NomiFinestre::GestioneSalva))
                                  w.ImpostaChiediNome([&] {
                                      z.Registro().Esegui(NomiFinestre::GestioneSalva, s, c, z);
                                  });
                              w.exec();
                          });

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ImSuperStar,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              ImSuperStar w(s, c, z.Avvisi(), &z);
                              w.exec();
                          });

// The current play, for the coupon windows, as the slip printing command begins.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::SalvaCedolina, [](StatoProgramma& s,
                                                          const CartellaProgramma& c,
                                                          ZUVNumelio& z) {
    // The cost is worked out first, before GiocataCorrente takes TestoCosto and the column count
    // from the state.
    CalcolaCosto(s, s.ColonneInMemoria);
    // The clock is read once, so date and time belong to the same moment even around midnight.
    // Both are then written in the user's locale, which means their text differs from one system
    // setting to another.
    const QDateTime ora = QDateTime::currentDateTime();
    const QLocale locale;
    const BloccoGiocata b = GiocataCorrente(
        s.NumeriPronostico, s.NumeroMassimo, s.TipoSistema, s.TestoCosto, s.ColonneInMemoria,
        s.QuoteSistema, locale.toString(ora.date(), QLocale::ShortFormat).toStdString(),
        locale.toString(ora.time(), QLocale::LongFormat).toStdString());
    s.ContestoStampa = "Cedolina";
    // A failed write is only reported: the print context set above stays set, and the command does
    // not stop its caller.
    const Esito e = SalvaCedolina(c(FileCedolinaStampa), b);
    if (!e) z.Avvisi().Avviso(ModoErrore, "Errore:", RigheFallimento(e.messaggio));
});

// Run by name through the same registry as the windows, though it opens none.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CaricaFormaPannello,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio&) {
                              CaricaFormaPannelloCorrente(s, c);
                          });

// The built-in slip's boxes, and the SuperStar pool the player kept last time.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CaricaCoordinateSchedina, [](StatoProgramma& s,
                                                                     const CartellaProgramma& c,
                                                                     ZUVNumelio&) {
    // The result is not reported to the player but kept as a flag in the state, next to the
    // coordinates it describes.
    s.CoordinateSchedinaComplete = static_cast<bool>(CaricaCoordinateSchedina(
        c("vosk/stampaver.txt"), s.NumeroMassimo, s.CoordinateSchedinaX, s.CoordinateSchedinaY));
    // The file is read into local variables and copied only on success. A missing or unreadable
    // file therefore leaves the pool and its count as they were, still matching each other.
    PoolSuperStar pool{};
    int32_t quanti = 0;
    if (CaricaSuperStar(c(FileSuperStar), pool, quanti)) {
        s.NumeriSuperStar = pool;
        s.QuantiSuperStar = quanti;
    }
});

} // namespace numelio
