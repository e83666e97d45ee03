// The forecast window and its companions in the main window: the permanent window, the
// commands that open the companions, and the routine other windows call to repaint the
// forecast.

#include "common/NomiFinestre.h"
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
#include "shell/ui/ServiziFinestre.h"
#include "shell/ui/ZUVNumelio.h"
#include "systems/FileColonne.h"

#include <QMdiSubWindow>
#include <QPushButton>

namespace numelio {

namespace {

Pronostico* PronosticoDi(ZUVNumelio& z) {
    return z.Pronostico() ? qobject_cast<Pronostico*>(z.Pronostico()->widget()) : nullptr;
}

ServiziPronostico ServiziDi(StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
    ServiziPronostico sv;
    sv.ApriFinestra = [&s, &c, &z](std::string_view nome) {
        return z.Registro().Esegui(nome, s, c, z);
    };
    sv.Disponibile = [&z](std::string_view nome) { return z.Registro().Registrata(nome); };
    sv.messaggi = &z.Avvisi();
    // The picker of the personal reduced systems leaves its choice in NomeRidotto.
    sv.ScegliRidottoPersonale = [&s, &c, &z]() -> std::optional<std::string> {
        if (!z.Registro().Registrata(NomiFinestre::GestRidottiP)) return std::nullopt;
        s.NomeRidotto.clear();
        z.Registro().Esegui(NomiFinestre::GestRidottiP, s, c, z);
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

NUMELIO_REGISTRA_PERMANENTE(NomiFinestre::Pronostico,
                            [](StatoProgramma& s, const CartellaProgramma& c,
                               ZUVNumelio& z) -> QWidget* {
                                auto* p = new Pronostico(s, c, ServiziDi(s, c, z));
                                ControlloreCalcolo& controllore = ControlloreCalcolo::Di(z);
                                CollegaPronostico(*p, controllore);
                                CollegaCompagni(*p, controllore);
                                return p;
                            });

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::AggiornaPronostico,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) p->AggiornaPronostico();
                          });

// The forecast's part of "Nuovo": out of any rework, the board open again.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::PronosticoNuovoSistema,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) p->NuovoSistema();
                          });

// The forecast window's F2 ends the program, as the main window's "Esci" does.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::ChiudiProgramma,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              z.close();
                          });

// Windows leave the pointer on the first develop button when they close; where the platform
// lets no program move the pointer, it stays where it is.
NUMELIO_REGISTRA_FINESTRA(NomiFinestre::CursoreSuSviluppo,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) CursoreSuBottone(p->Comando(0));
                          });

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::StatComputer,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) p->CalcSviluppo(8);
                          });

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::MusicaMidi,
                          [](StatoProgramma&, const CartellaProgramma&, ZUVNumelio& z) {
                              if (Pronostico* p = PronosticoDi(z)) p->CalcSviluppo(11);
                          });

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Quote,
                          [](StatoProgramma& s, const CartellaProgramma&, ZUVNumelio& z) {
                              Quote w(s, ContaNumeriPronostico(s).InGioco, &z);
                              w.exec();
                          });

NUMELIO_REGISTRA_FINESTRA(NomiFinestre::Tortaa,
                          [](StatoProgramma& s, const CartellaProgramma& c, ZUVNumelio& z) {
                              Tortaa w(s, c, &z.Avvisi(), z.Lavori(), &z);
                              w.exec();
                          });

} // namespace numelio
