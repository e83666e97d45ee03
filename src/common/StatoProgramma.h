#pragma once
// The program-wide state: every variable that the windows, the engines and the files share,
// under its own name. The application owns one instance and hands it to whoever needs it; a
// test builds a fresh one. Tables indexed by number run 0 to 90.
//
// Groups: the forecast and the column store; the condition tables (one value type, so that a
// run or an editor can take a snapshot); the filter columns and boards; the run state of a
// development (shared with the worker thread, hence atomic where the worker reads or writes
// while a window does); the current system; the development options; the draws in play and
// their delay tables; and the variables that carry values from one window to the next.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Combinazioni.h"
#include "common/Currency.h"
#include "common/MemoriaColonne.h"
#include "common/Nomi.h"
#include "common/TabellaDinamica.h"
#include "conditions/TabelleCondizioni.h"
#include "engine/DistribuzioniSistema.h"

namespace numelio {

// Position of number n (1 to N) of filter column c (1 to the board's count) in a board's table.
inline size_t IndiceQuadro(int32_t c, int32_t n, int32_t NumeroMassimo) {
    return static_cast<size_t>(c) * static_cast<size_t>(NumeroMassimo + 1) +
           static_cast<size_t>(n);
}

struct StatoProgramma {
    StatoProgramma();
    StatoProgramma(const StatoProgramma&) = delete;
    StatoProgramma& operator=(const StatoProgramma&) = delete;

    // ---- the game and the forecast ----
    int32_t NumeroMassimo = 0;
    std::array<int32_t, 91> NumeriPronostico{}; // 0 free, 1 played, 2 fixed
    int32_t NumeriFissi = 0;                    // at most 4
    int32_t NumeriFissiRidotto = 0;             // the fixed numbers a reduced system is built on
    std::array<uint8_t, 91> NumeroPari{};
    std::array<int32_t, 7> ColonnaCorrente{};   // entries 1..6, entry 0 holds 0

    // ---- the column store and the counts of the current system ----
    int32_t CapacitaColonne = 0;
    MemoriaColonne Memoria;                     // the old program's MemoriaColonne
    int64_t ColonneInMemoria = 0;
    int64_t ColonneTotali = 0;
    int64_t ColonneCondizionate = 0;
    int64_t ColonneFinali = 0;
    TabellaNumeri ColonneIntegrali{};
    int64_t ColonneNonRidotte = 0;              // before the reduction to a guarantee
    // Per number, how many columns of the current system hold it; all 0 until the distribution
    // chart counts the system. Whoever replaces or changes the columns clears it.
    std::array<int32_t, 91> RisultatiSegni{};
    // How many columns of the developed system take each value of each condition measure,
    // filled while a development stores its columns with the statistics option on; zero at
    // start and emptied by AzzeraRisultatiCondizioni.
    numelio::DistribSistema DistribSistema{};

    // ---- conditions ----
    TabelleCondizioni Condizioni;
    int32_t TipoCondizione = 0;
    NomiDeiLivelli NomiLivello;

    // Filter columns: (column 0..NumColonneFiltro, number 0..90) and their accept tables.
    int32_t NumColonneFiltro = 0;
    TabellaDinamica<uint8_t> NumeriFiltro;
    TabellaDinamica<uint8_t> PuntiFiltro;       // (column, points 0..6)
    TabellaDinamica<uint8_t> ConsecutiviFiltro; // (column, consecutive hits 0..6)
    TabellaDinamica<int32_t> LivelliFiltro;     // (column, 0..6 points, 7..13 consecutive hits)
    std::array<int32_t, 7> PuntiUgualiMin{};
    std::array<int32_t, 7> PuntiUgualiMax{};    // 11111 = no limit
    std::array<int32_t, 7> ConsecUgualiMin{};
    std::array<int32_t, 7> ConsecUgualiMax{};
    // The twenty AND/OR boards, 1 to 20 (index 0 unused, except in QuadriOrAmmessi). Board k
    // holds ColonneQuadro[k] filter columns (at most 1,000); number n belongs to its filter
    // column c (1 to ColonneQuadro[k]) when QuadriFiltro[k][IndiceQuadro(c, n, NumeroMassimo)]
    // is 1, and PresenzeQuadro[k][c][p] is 1 when that filter column counts as hit by a column
    // with p numbers in common with it.
    std::array<std::vector<uint8_t>, 21> QuadriFiltro;
    std::array<uint8_t, 21> QuadroAttivo{};     // 1 when the board takes part
    // "Colonne Indovinate:" and "Punti Tra:" maxima; 0 = no maximum (10000 during a run).
    std::array<int32_t, 21> IndovinateMax{};
    std::array<int32_t, 21> PuntiTraMax{};
    std::array<uint8_t, 21> LogicaQuadro{};     // 1 AND, 0 OR
    std::array<int32_t, 21> IndovinateMin{};
    std::array<int32_t, 21> PuntiTraMin{};
    std::array<uint8_t, 21> QuadriOrAmmessi{};  // entry m: 1 when m passing OR boards suffice
    std::array<int32_t, 21> ColonneQuadro{};
    std::array<Tabella2<uint8_t, 1001, 7>, 21> PresenzeQuadro{};
    std::array<std::string, 21> LettereQuadro;

    // ---- run state of a development ----
    std::atomic<bool> SviluppoInCorso{false};
    std::atomic<bool> InterrompiCalcolo{false};
    std::atomic<bool> RicalcoloInCorso{false};
    std::atomic<int32_t> RichiestaChiusura{0};  // 100 closing, 200 stop the immediate loop
    int32_t FinestraCalcolo = 0;                // 0 the forecast window
    std::chrono::steady_clock::time_point InizioCalcolo{};
    std::atomic<int64_t> AvanzamentoCalcolo{0};
    int64_t LarghezzaAvanzamento = 0;

    // ---- the current system ----
    std::string NomeSistema;
    bool SistemaModificato = false;
    bool SistemaSviluppato = false;
    bool SistemaPresente = false;  // columns were developed, loaded or imported
    bool CondizModificate = false;
    int32_t QuoteSistema = 1;
    std::string CodiceRidotto;
    std::string NomeRidotto;
    int32_t FormatoPrecedente = 0;
    uint8_t ModoRielaborazione = 0;
    bool ColonneNonSalvate = false;
    int32_t GaranziaSistema = 0;   // 1..19 a guarantee, above 20 the difference mode
    std::string TipoSistema;       // the title, third line of the settings file; no comma
    int64_t ColonneDaRielaborare = 0;
    // The saved system whose columns file holds the current columns (written or loaded last);
    // a save under any other name writes the columns again.
    std::string NomeColonneSalvate;
    // Go-on flag of the load and save of a columns file ("Annulla" clears it); FileInCorso is
    // true while a columns file is read or written.
    std::atomic<bool> ProseguiCaricamento{false};
    std::atomic<bool> FileInCorso{false};
    int64_t NumPrevisioni = 0;                  // forecast columns held for the condition windows

    // ---- development options ----
    int32_t OpzioneGaranzia = 0;   // 1 integral, 2..5 the guarantees 5 to 2, 0 none
    float CoperturaSistema = 0;    // percent
    int32_t DifferenzaColonne = 0;
    int32_t DifferenzaAttiva = 0;
    int32_t ModoOrtogonale = 0;    // 0 or 1 to 14
    int32_t OpzioniSviluppo = 0;   // +1 statistics window, +2 immediate recalculation
    int32_t ModoSoloCalcolo = 0;   // 1 while a development only counts the accepted columns
    int32_t OpzioneImmediato = 0;
    int32_t MescolaColonne = 0;
    int32_t AvvisoFineCalcolo = 0;
    uint8_t ModoCalcolo = 0;
    Currency PrezzoColonna;
    int32_t NumeroConcorso = 0;
    int32_t SalvaColonne = 0;                   // 1 save the columns with the system
    uint8_t SceltaSuono = 0;                    // end sound: 0 "B 1", 1 "B 2"
    int32_t TipoSchedina = 0;                   // 1 "Stampa Schedine", 0 the Italian slips
    int16_t SpostaSchedina = 0;                 // 1 the built-in slip shifts its marks
    std::string NomeTaratura;                   // the current slip calibration (vosk/<name>.txr)

    // ---- cost and printing ----
    std::string TestoCosto;
    int32_t GiocaSuperStar = 0;
    int32_t QuantiSuperStar = 0;
    int32_t QuoteStampa = 0;
    std::string ContestoStampa;
    // The printers of slips, listings and previews, coupons and the second coupon printer.
    std::string StampanteSchedine;
    std::string StampanteTabulato;
    std::string StampanteCedolina;
    std::string StampanteCedolina2;
    // The identity printed in headers: the owner's name, kind (0 a private player, 1 to 4 the
    // shop kinds, 5 IntestazioneAltro), street, city, label of kind 5 and telephone; two more
    // values of the same file are only kept and written back.
    std::string IntestazioneNome;
    uint8_t IntestazioneTipo = 0;
    std::string IntestazioneVia;
    std::string IntestazioneCitta;
    std::string IntestazioneAltro;
    std::string IntestazioneRiserva;
    uint8_t IntestazioneRiservaByte = 0;
    std::string IntestazioneTelefono;

    // ---- the archive and the draws in play ----
    std::string IdArchivio;
    std::string FileArchivioPaese;
    std::string EstrazioniBase;
    int64_t EstrazioniInGioco = 0;
    std::array<int32_t, 91> RitardoAttuale{};
    std::array<int32_t, 91> RitardoAmbata{};
    Tabella2<int32_t, 91, 91> RitardoAmbi{};
    // Appearances, frequency, delay, maximum delay, cycle and percentage of appearances per
    // number over the last 5,000 draws: (measure 0..5, number 0..90).
    Tabella2<double, 6, 91> MisureRitardiVari{};
    std::array<int32_t, 91> NumeriEstratti{};   // 0 not drawn, 1 drawn, 2 bonus

    // ---- window to window ----
    int32_t ModoAvviso = 0;
    std::string FileScelto;
    std::string TestoScambio;
    double ValoreScambio = 0;
    int32_t CodiceScambio = 0;
    std::vector<int32_t> CoordinateFinestre;    // two slots per window, entries 1..120
    int32_t ValoriRaggiungibili = 0;            // bulk buttons: 1 only reachable values
    // The range of the winning-column comparison: last draw, first draw, upper bound.
    int32_t ConfrontoA = 0;
    int32_t ConfrontoDa = 0;
    int32_t ConfrontoLimite = 0;
    std::string IndirizzoAggiornamento;         // the program's update page
    std::string IndirizzoSito;
    std::string IndirizzoEmail;
    std::string CartellaEsportazione;           // the maintainer's export of the update files
};

// The start values the main window's load step gives the shared tables, before any window
// reads them: the game's highest number, coverage and shares, the "no limit" of the equal-score
// tables, integral development, the empty filter tables and boards, the board letters, the
// parity table, the level names, the default patterns and the binomial table. The column store
// is allocated separately (PreparaMemoriaColonne), since its size depends on the machine.
void ImpostaValoriIniziali(StatoProgramma& stato);

} // namespace numelio
