#pragma once
// The check of every saved system against a drawn column: each columns file of zuv/ (a name
// ending in "cna" whatever its capitals, in the order of the names without regard to case)
// gives one row with how many of its columns score 1 to 6 points. A saved system is read from
// its columns file, as many columns as its settings file's header counts (the ninth value);
// the system that is open (its name equal to NomeSistema without regard to case) is counted
// from memory instead, so its columns count as they stand now.
//
// A system that cannot be counted (settings file missing or empty, a header short of nine
// values, a columns file missing, shorter than its header's count or holding a line that is no
// column) gets a row that says so, and the walk goes on. The stop request is polled every
// 1,001 columns and after each system; a system stopped in its count keeps the counts reached.

#include "analysis/ColonneSistema.h"
#include "analysis/MarcheColonna.h"
#include "analysis/SpoglioSistema.h"
#include "common/ControlloLavoro.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

class CartellaProgramma;

// Rows of the list the walk may use: each system takes two (its row and a painted one below),
// the open system three (an empty row before them).
inline constexpr int64_t RigheSistemiMassime = 10001;

struct RigaSistema {
    std::string nome; // the columns file's name in lower case, with its extension
    bool corrente = false;
    std::array<int64_t, 7> punti{};
    int64_t colonne = 0; // the header's count, or the open system's columns
    std::string guasto;  // why it could not be counted; empty when counted
};

struct EsitoTuttiSistemi {
    std::vector<RigaSistema> sistemi;
    bool troppi = false; // the list was full: no further system was counted
    bool fermato = false;
};

// The columns files of zuv/, as the walk meets them (real names).
std::vector<std::string> FileColonneSalvati(const CartellaProgramma& cartella);

EsitoTuttiSistemi SpogliaTuttiSistemi(const CartellaProgramma& cartella,
                                      const std::string& NomeSistema,
                                      const ColonneSistema& corrente,
                                      const MarcheNumeri& NumeriEstratti, ControlloLavoro& lavoro);

// The list's rows in the order shown, below the headings ("Nome Sist.", "Punti 1" ..
// "Punti 6", then "Colonne"): a system's row ("   Vincite   " and its name, each count and its
// column count with a leading blank; a system that could not be counted shows
// "Mancante o manomesso!" and the reason in column 1), the painted row below it; the open
// system's row after an empty one; "Troppi" "sistemi..." when the list was full.
enum class TipoRigaSistemi { Vuota, Sistema, Guasto, Separatore, Troppi };
struct RigaSistemiTesti {
    TipoRigaSistemi tipo = TipoRigaSistemi::Vuota;
    RigaTesti testi;
};
std::vector<RigaSistemiTesti> RigheTuttiSistemi(const EsitoTuttiSistemi& esito);
inline constexpr const char* TestoGuasto = "Mancante o manomesso!";

} // namespace numelio
