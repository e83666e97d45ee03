#pragma once
// The settings file of a saved system, zuv/<name>.sse: everything of the system except its
// columns (the development counters and options, the forecast, the title and every condition
// table), in the old program's byte layout so that systems move between the two programs.
// Records follow each other with no magic number and no length; only the order of the values
// binds. Its first three lines, the header, make a complete file of their own: a system that
// has columns and no conditions.
//
// DatiSistema is everything the file holds, as one value: the writer takes it from the
// program state, the reader fills a fresh one, and the caller puts it in place only once the
// whole file proved sound.

#include "common/Esito.h"
#include "common/FileTesto.h"
#include "common/StatoProgramma.h"
#include "common/TabellaDinamica.h"
#include "common/TabelleCondizioni.h"
#include "systems/BloccoAndOr.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace numelio {

inline constexpr int32_t MassimoColonneFiltro = 10000;
inline constexpr int32_t MassimoFiltriPicchetto = 50;
inline constexpr int MassimoNumeriFissi = 4;

struct DatiSistema {
    // Line 1 of the header.
    int32_t GaranziaSistema = 0;
    int32_t NumColonneFiltro = 0;
    int32_t OpzioneGaranzia = 0;
    int32_t QuoteSistema = 0;
    int64_t ColonneFinali = 0;
    int64_t ColonneCondizionate = 0;
    int64_t ColonneInMemoria = 0; // as stored: where the columns file's two parts meet
    int64_t ColonneTotali = 0;
    int32_t ModoOrtogonale = 0;
    int64_t ColonneNonRidotte = 0;
    // Lines 2 and 3.
    std::array<int32_t, 91> NumeriPronostico{};
    std::string TipoSistema;

    bool CondizModificate = false;
    float CoperturaSistema = 100;
    TabelleCondizioni Condizioni;
    TabellaDinamica<uint8_t> NumeriFiltro;
    TabellaDinamica<uint8_t> PuntiFiltro;
    TabellaDinamica<uint8_t> ConsecutiviFiltro;
    TabellaDinamica<int32_t> LivelliFiltro; // (column, 0..6 points, 7..13 consecutive hits)
    TabelleQuadri Quadri;
    int32_t GiocaSuperStar = 0;
    std::array<int32_t, 7> PuntiUgualiMin{};
    std::array<int32_t, 7> PuntiUgualiMax{};
    std::array<int32_t, 7> ConsecUgualiMin{};
    std::array<int32_t, 7> ConsecUgualiMax{};
    // The delay of each number when the system was saved. Only stored: the delays in force
    // are the archive's own.
    std::array<int32_t, 91> RitardoAmbata{};

    DatiSistema() { Condizioni.ImpostaSchemiIniziali(); }
};

// How far a reading went. A file may end after the header's forecast, after the title or
// within the count table and still be a system; the rework of a saved system reads only up
// to the flag of modified conditions.
enum class FaseLettura {
    Vuoto,               // an empty file
    FinoAlPronostico,    // header line 1 and the forecast
    FinoAlTitolo,        // the whole header
    FinoAlFlag,          // the header and the flag of modified conditions (rework)
    ConteggioInterrotto, // ended before a row of the count table: no conditions, counters 0
    Completo,
};

std::unique_ptr<DatiSistema> PrendiDatiSistema(const StatoProgramma& stato);

// The whole settings file. With salvaColonne false the counters of the stored columns are
// written as 0, since no columns file goes with it. Fails, producing nothing, when a table is
// smaller than its count says (a board above 1,000 filter columns, filter tables shorter than
// NumColonneFiltro).
Esito ScriviFileSistema(ScrittoreTesto& file, const DatiSistema& dati, int32_t NumeroMassimo,
                        bool salvaColonne);

// Reads a settings file into `dati`. With soloTestata (the rework of a saved system) it stops
// after the flag of modified conditions. Throws ErroreLettura, with the line, on a file that
// ends anywhere else or holds a value that is not a number or lies outside its table's range.
FaseLettura LeggiFileSistema(LettoreTesto& file, int32_t NumeroMassimo, bool soloTestata,
                             DatiSistema& dati);

// The coverage as record 6 stores it: " 87.5", " 100"; "100" outside 1 to 100.
std::string TestoCopertura(float copertura);
float LeggiCopertura(const std::string& testo);

} // namespace numelio
