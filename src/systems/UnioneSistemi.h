#pragma once
// The merge of two saved systems into a third ("Unisci sistemi:"). The columns of the first
// system, then those of the second, go into the new system in one of three ways: all of them,
// line for line; all but each second-system column equal to a first-system column ("Garanzia
// 6", equal meaning the same six numbers in any order); or reduced to a guarantee of 5, 4 or 3,
// where a column is dropped when it shares at least 5, 4 or 3 numbers with a kept column that
// it meets in the reduction's two bounded memories.
//
// The reduction makes one pass and holds a buffer of at most 2,001 candidates and a ring of
// the last 2,000 kept columns. A column of the second system close to a waiting candidate, or
// any column close to a column of the ring, is dropped on reading; the others wait in the
// buffer. When it overflows, candidates are weighed (each counts the candidates close to it,
// itself included), and the heaviest, the first among equals, is kept, with every candidate
// close to it removed by moving the last candidate into its place; weights are upper bounds,
// lowered only when their candidate comes up. A flush for an overflow stops at 1,000
// candidates, the last one at none. So the result is a greedy cover window by window, not an
// exact cover of the whole set. Closeness is the count of common numbers, the popcount of two
// masks of the numbers.
//
// The first system may hold at most 20,000 columns. The new system's columns and settings file
// (the header of a system of columns, forecast marks merged, title "Sistema Unito") reach the
// disk together, only once the merge has ended: a failure leaves every file as it was. A stop
// ends the reduction early and the merge with the columns kept so far.

#include "common/ControlloLavoro.h"
#include "systems/NuovoSistemaColonnare.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace numelio {

class CartellaProgramma;

inline constexpr int64_t MassimoPrimoSistema = 20000;

// The way of joining: SceltaElimina 0, or SceltaGaranzia 1 ("Garanzia 6") to 4 ("Ridotto con
// garanzia 3").
enum class ModoUnione { Tutte = 0, Garanzia6 = 1, Garanzia5 = 2, Garanzia4 = 3, Garanzia3 = 4 };

// A source of columns: the next column's six numbers, false at its end or at a damaged line.
using ProssimaColonna = std::function<bool(uint8_t sei[6])>;
// Takes a kept column; false when it could not be written.
using TieniColonna = std::function<bool(const uint8_t sei[6])>;

struct EsitoRiduzione {
    int64_t scritte = 0;
    bool fermato = false; // stopped: the columns kept so far stand
    bool guasto = false;  // a source ended early or a column could not be written
};

// The reduction to the guarantee of `modo` (Garanzia5 to Garanzia3) of n1 columns of the first
// source and then n2 of the second.
EsitoRiduzione RiduciUnione(int64_t n1, int64_t n2, ModoUnione modo, const ProssimaColonna& primo,
                            const ProssimaColonna& secondo, const TieniColonna& tieni,
                            ControlloLavoro& controllo, ContatoriColonne* contatori = nullptr);

struct IngressoUnione {
    std::filesystem::path radice; // the program's folder
    std::string primo, secondo;   // the picked systems' names
    std::string nuovo;            // the new system's name
    ModoUnione modo = ModoUnione::Garanzia6;
    int32_t NumeroMassimo = 49;
};

enum class EsitoUnioneSistemi {
    Unito,
    SistemaVuoto,  // a picked system's settings file is empty
    PrimoTroppoGrande,
    Guasto,        // a file missing, short or damaged, or the new files not written
};

struct RisultatoUnione {
    EsitoUnioneSistemi esito = EsitoUnioneSistemi::Unito;
    int64_t colonnePrimo = 0; // N1, also for the refusal of a first system too large
    int64_t colonneSecondo = 0;
    int64_t scritte = 0;
    int64_t eliminate = 0;
    bool fermato = false;
    std::string motivo;
};

// The column total a picked system's label shows: item 9 of its header, 0 when the settings
// file is missing, empty or short.
int64_t ColonneDelSistema(const CartellaProgramma& cartella, const std::string& nome);

RisultatoUnione UnisciSistemi(const IngressoUnione& ingresso, ControlloLavoro& controllo,
                          ContatoriColonne* contatori = nullptr);

} // namespace numelio
