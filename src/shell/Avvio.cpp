/*
 * Gives the shared state its starting values and runs the hooks of GanciAvvio in one fixed order.
 * Hooks and file steps go through Passi, which keeps one failure from stopping the rest; plain
 * assignments and table fills run directly. The one early return is for a column store that cannot
 * be had, since the later steps count on it.
 */
#include "shell/Avvio.h"

#include "common/Messaggi.h"
#include "common/Nomi.h"
#include "common/StatoProgramma.h"
#include "shell/Impostazioni.h"
#include "shell/ServiziAvvio.h"

#include <new>
#include <stdexcept>

namespace numelio {

namespace {

// Runs one step: a failure skips it; running out of memory makes the column store one step
// smaller and runs the step again, as long as the store stays above its least size.
class Passi {
public:
    Passi(StatoProgramma& s, const GanciAvvio& g) : s_(s), g_(g) {}

    // A step may be started again from its beginning, so it must bear being run twice. bad_alloc
    // is caught first because it derives from std::exception; the other order would skip the step
    // without a retry. Anything not derived from std::exception passes through.
    template <class F> void operator()(F&& passo) {
        for (;;) {
            try {
                passo();
                return;
            } catch (const std::bad_alloc&) {
                if (!Riduci()) return;
            } catch (const std::exception&) {
                return;
            }
        }
    }
    // A const std::function chooses this overload over the template, as a non-template wins an
    // equal match. The lambda then chooses the template, so the call does not recurse.
    void operator()(const std::function<void()>& gancio) {
        if (gancio) (*this)([&] { gancio(); });
    }

private:
    bool Riduci() {
        const int32_t minore = CapacitaSuccessiva(s_.CapacitaColonne);
        if (minore < CapacitaMinima) return false;
        // Released before the smaller store is requested, so that the two need not fit in memory
        // together. Whatever the store held is lost.
        s_.Memoria.Libera();
        s_.CapacitaColonne = minore;
        return PreparaMemoriaColonne(s_.Memoria, s_.CapacitaColonne, g_.Allocatore);
    }

    StatoProgramma& s_;
    const GanciAvvio& g_;
};

} // namespace

void ArchivioPredefinito(StatoProgramma& s) {
    s.IdArchivio = "numelio";
    s.FileArchivioPaese = "germania.cna";
    s.EstrazioniBase = "4780";
}

EsitoAvvio SequenzaAvvio(StatoProgramma& s, const CartellaProgramma& cartella, Messaggi& messaggi,
                         const GanciAvvio& g) {
    Passi passo(s, g);
    s.NumeroMassimo = 49;                                                // 1
    // This hook takes an argument, so the empty test inside Passi does not cover it and is made
    // here.
    if (g.AbilitaPrincipale) passo([&] { g.AbilitaPrincipale(false); }); // 2
    passo(g.CursoreNormale);                                             // 3
    s.CoperturaSistema = 100;                                            // 4
    s.QuoteStampa = 1;

    s.CapacitaColonne = CapacitaIniziale; // 5
    const bool memoria = PreparaMemoriaColonne(s.Memoria, s.CapacitaColonne, g.Allocatore);
    if (!memoria || s.CapacitaColonne < CapacitaMinima) { // 6
        messaggi.Avviso(
            113, "Poca memoria:", {"", "Memoria insufficiente per aprire", "l'applicazione.", ""});
        // Step 30 is not reached, so the main window stays disabled on this path.
        return EsitoAvvio::PocaMemoria;
    }

    for (int i = 0; i <= 6; ++i) { // 7
        // Only a zero is replaced; a limit that is already set keeps its value.
        if (s.PuntiUgualiMax[i] == 0) s.PuntiUgualiMax[i] = 11111;
        if (s.ConsecUgualiMax[i] == 0) s.ConsecUgualiMax[i] = 11111;
    }
    s.OpzioneGaranzia = 1; // 8
    passo([&] {            // 9
        s.NumeriFiltro.Ridimensiona(2, 91);
        s.PuntiFiltro.Ridimensiona(2, 7);
        s.ConsecutiviFiltro.Ridimensiona(2, 7);
    });
    for (int q = 1; q <= 20; ++q)
        s.QuadriFiltro[q].assign(1, 0);   // 10
    RiempiLettereQuadro(s.LettereQuadro); // 11
    RiempiNumeroPari(s.NumeroPari);       // 12
    // Before any window can read them (the forecast window reads the binomial table).
    LettereLivello(s.NomiLivello);              // 23
    TabellaCombinazioniSei(s.ColonneIntegrali); // 24

    // A save of several files that a kill interrupted is completed before anything reads them.
    passo([&] { CompletaSalvataggi(cartella); });
    // The default names stand in for a missing hook only, not for one that fails.
    if (g.ArchivioCambia) // 13
        passo(g.ArchivioCambia);
    else
        ArchivioPredefinito(s);
    passo(g.ArchivioF); // 14
    passo(g.AmbataC);
    passo(g.AmboSx);
    passo(g.RitardiVari);
    passo([&] { CaricaImpostazioni(s, cartella); }); // 15
    passo(g.CaricaCondizioniInGioco);                // 16
    passo(g.CaricaPronostico);                       // 17
    passo(g.FuocoSplash);                            // 18
    passo([&] { CeilFileSi(s, cartella); });         // 19
    passo([&] {                                      // 20
        if (CaricaOpzioni(s, cartella) == EsitoOpzioni::Letto && g.OpzioniPronostico)
            g.OpzioniPronostico();
    });
    passo(g.CaricaFormaPannello); // 21
    // True for values 1 and 3 of OpzioniSviluppo, false for any other; it is read when the step
    // runs, after the settings and options files.
    if (g.AbilitaStatistiche)     // 22
        passo([&] { g.AbilitaStatistiche(s.OpzioniSviluppo == 1 || s.OpzioniSviluppo == 3); });
    passo(g.CapitoloNome);                                              // 25
    passo(g.CalcolaRitardi);                                            // 26
    passo(g.CaricaCoordinateSchedina);                                  // 27
    passo(g.ContaEstrazioni);                                           // 28
    passo([&] { CancellaFileTemporanei(cartella); });                   // 29
    if (g.AbilitaPrincipale) passo([&] { g.AbilitaPrincipale(true); }); // 30
    return EsitoAvvio::Pronto;
}

} // namespace numelio
