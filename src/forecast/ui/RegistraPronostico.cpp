// The forecast window and its companions in the main window: the permanent window, the
// commands that open the companions, and the routine other windows call to repaint the
// forecast.

#include "common/StatoProgramma.h"
#include "engine/DistribuzioniSistema.h"
#include "engine/ui/ControlloreCalcolo.h"
#include "forecast/ui/CollegaPronostico.h"
#include "forecast/ui/Pronostico.h"
#include "forecast/ui/Quote.h"
#include "forecast/ui/StatComputer.h"
#include "forecast/ui/SviluppoPronostico.h"
#include "forecast/ui/Tortaa.h"
#include "shell/ui/RegistroFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/FileColonne.h"

#include <QMdiSubWindow>

namespace numelio {

namespace {

Pronostico* PronosticoDi(ZUVNumelio& z) {
    return z.Pronostico() ? qobject_cast<Pronostico*>(z.Pronostico()->widget()) : nullptr;
}

int32_t NumeriInGioco(const StatoProgramma& s) {
    int32_t k = 0;
    for (int n = 1; n <= s.NumeroMassimo; ++n)
        k += s.NumeriPronostico[n] > 0;
    return k;
}

ServiziPronostico ServiziDi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    ServiziPronostico sv;
    sv.ApriFinestra = [&s, &c, &z](const std::string& chiave) {
        if (chiave == "ChiudiProgramma") return z.close();
        return z.Registro().Esegui(chiave, s, c, z);
    };
    sv.messaggi = &z.Avvisi();
    // The picker of the personal reduced systems leaves its choice in NomeRidotto.
    sv.ScegliRidottoPersonale = [&s, &c, &z]() -> std::optional<std::string> {
        if (!z.Registro().Registrata("GestRidottiP")) return std::nullopt;
        s.NomeRidotto.clear();
        z.Registro().Esegui("GestRidottiP", s, c, z);
        return s.NomeRidotto;
    };
    sv.AzzeraColonne = [&s, &z] {
        AzzeraColonne(s);
        z.ScriviPannello(4, "Colonne finali = 0");
        z.DisabilitaMenuSistema();
    };
    sv.AzzeraRisultatiCondizioni = [&s] { AzzeraRisultatiCondizioni(s); };
    sv.AbilitaMenuSistema = [&z] { z.AbilitaMenuSistema(); };
    sv.AbilitaMusica = [&z](bool si) { z.ImpostaAbilitato("MenuColVincenti(3)", si); };
    sv.AbilitaCondizioni = [&z](bool si) {
        if (z.CondizioniInGioco()) z.CondizioniInGioco()->setEnabled(si);
    };
    sv.ScriviPannello = [&z](int pannello, const std::string& testo) {
        z.ScriviPannello(pannello, QString::fromStdString(testo));
    };
    return sv;
}

} // namespace

NUMELIO_REGISTRA_PERMANENTE("Pronostico",
                            [](StatoProgramma& s, const CartellaProgramma& c,
                               ZUVNumelio& z) -> QWidget* {
                                auto* p = new Pronostico(s, c, ServiziDi(s, c, z));
                                ControlloreCalcolo& controllore = ControlloreCalcolo::Di(z);
                                CollegaPronostico(*p, controllore);
                                CollegaCompagni(*p, controllore);
                                return p;
                            });

NUMELIO_REGISTRA_FINESTRA("AggiornaPronostico",
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) p->AggiornaPronostico();
                          });

NUMELIO_REGISTRA_FINESTRA("StatComputer",
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) p->CalcSviluppo(8);
                          });

NUMELIO_REGISTRA_FINESTRA("MusicaMidi",
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) p->CalcSviluppo(11);
                          });

NUMELIO_REGISTRA_FINESTRA("Quote", [](StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
    Quote w(s, NumeriInGioco(s), &z);
    w.exec();
});

NUMELIO_REGISTRA_FINESTRA("Tortaa",
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              Tortaa w(s, c, &z.Avvisi(), &z);
                              w.exec();
                          });

} // namespace numelio
