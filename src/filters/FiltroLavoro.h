#pragma once
// The filter tables as the editor "Colonne filtro AND:" finds them when it opens, so that every
// way of closing it but "OK" gives them back, after any number of working commits and live
// developments. The editor keeps the copy in memory and restores from there; it also writes
// the copy to andor/Salv.txt, the working copy file of the older program, which holds:
//
//   line 1       N (the number of filter columns) and the activation of the filter columns
//                (slot 0 of AttivazioneCondiz), each at the start of a print zone of 14
//                characters;
//   for i = 0..N three lines: the 49 (NumeroMassimo) membership values of filter column i and
//                four fillers of NumeroMassimo + 1, one after another; its seven points levels,
//                one per print zone; its seven consecutive levels, one per print zone;
//   for i = 1..N eight lines: for each value 0..6 its points code and its consecutive code,
//                one after another; then a line of two fillers 7.
//
// Every number is in the run-time's print style (" 5 "). The file has 1 + 3 (N + 1) + 8 N
// lines, no header and no version; entry 0 of the tables, never a filter column, is written
// too. The reader takes the values one after another, whatever stands in the fillers' places,
// and refuses a file that ends early or holds a value outside its table.

#include "common/Esito.h"
#include "common/TabellaDinamica.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace numelio {

struct StatoProgramma;

inline constexpr const char* FileFiltroLavoro = "andor/Salv.txt";

struct TabelleFiltri {
    int32_t NumColonneFiltro = 0;
    uint8_t Attivazione = 0; // AttivazioneCondiz(0)
    TabellaDinamica<uint8_t> NumeriFiltro;
    TabellaDinamica<uint8_t> PuntiFiltro;
    TabellaDinamica<uint8_t> ConsecutiviFiltro;
    TabellaDinamica<int32_t> LivelliFiltro;

    static TabelleFiltri Di(const StatoProgramma& stato);
    void CopiaIn(StatoProgramma& stato) const;
};

// The file's bytes for the tables (entries the tables do not hold are written as 0).
std::string TestoFiltroLavoro(const TabelleFiltri& t, int32_t NumeroMassimo);
Esito SalvaFiltroLavoro(const std::filesystem::path& file, const TabelleFiltri& t,
                        int32_t NumeroMassimo);
// The tables the file holds, sized as the commits size them; nothing when the file is missing
// or damaged (`motivo` then says where).
std::optional<TabelleFiltri> CaricaFiltroLavoro(const std::filesystem::path& file,
                                                int32_t NumeroMassimo,
                                                std::string* motivo = nullptr);

} // namespace numelio
