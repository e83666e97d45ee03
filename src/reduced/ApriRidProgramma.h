#pragma once
// The lookup of a reduced or orthogonal system by its code (`ApriRidProgramma`). A window that
// applies a built-in system names the code (10 characters are completed with "V01") and the
// fixed numbers of its forecast; the lookup asks the code table (CodiciRidotti.h) in its two
// passes, takes the rows of the target (the module's one-row table, a table of the table
// source, the table file of the base code, the G12 generator) and puts the fixed positions
// 1 to f in front of every row, the table's own positions moving up by f. The caller turns the
// positions into the forecast's numbers (CostruisciRidotto.h).
//
// The outcome stands apart from the rows: a system is served whole or not at all. A known code
// whose table or file is absent is "not available"; the search ends there, and callers take it,
// as an unknown code, as no system.

#include "common/Messaggi.h"
#include "reduced/CodiciRidotti.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

class FonteTabelle;

enum class EsitoRicerca {
    Servito,
    Sconosciuto,    // no module knows the code, in either pass (or the name was empty)
    NonDisponibile, // a known code whose table or table file is absent
    Manomesso,      // its table or table file is damaged
    NonCompatibile, // the forecast's fixed numbers are not the code's, or it needs more numbers
                    // than the game has: "Ridotto non compatibile:"
};

struct RidottoTrovato {
    EsitoRicerca esito = EsitoRicerca::Sconosciuto;
    // The code as looked up: "V01" completed, "R" as its first letter after a second pass.
    std::string codice;
    const VoceCodice* voce = nullptr; // the entry that decided, when a module knew the code
    int larghezza = 0;                // positions per row
    std::vector<uint8_t> posizioni;   // the rows, `larghezza` positions each, fixed ones first
    std::string guasto;               // what is wrong with a damaged table or file
    int64_t Righe() const {
        return larghezza > 0 ? static_cast<int64_t>(posizioni.size()) / larghezza : 0;
    }
    const uint8_t* Riga(int64_t r) const { return posizioni.data() + r * larghezza; } // from 0
};

struct AmbienteRidotti {
    const FonteTabelle* tabelle = nullptr; // nullptr: the program's built-in tables
    std::filesystem::path cartellaRidotti; // where the table files are (ridotti/)
    int32_t NumeroMassimo = 49;
    Messaggi* messaggi = nullptr; // shows "Ridotto non compatibile:"; may be null
};

// The code to look up from a name: its first 13 characters, "V01" added to one of 10 or fewer.
std::string CodiceDaCercare(std::string_view NomeRidotto);

RidottoTrovato ApriRidProgramma(std::string_view NomeRidotto, int NumeriFissiRidotto,
                                const AmbienteRidotti& ambiente);

// The rows of the module's one-row table: "1 2 3 4 5 6" (MSeiSei2, MSeiSei) down to "1 2"
// (MDueDue).
int LarghezzaTabellaUnica(ModuloRidotti m);

// The notice of a code the forecast does not fit (mode 113).
inline constexpr const char* TitoloRidottoNonCompatibile = "Ridotto non compatibile:";
RigheAvviso RigheRidottoNonCompatibile();

// The notice of a reduced system whose positions cannot all become numbers of the forecast
// (mode 114).
inline constexpr const char* TitoloRidottoManomesso = "Ridotto manomesso:";
RigheAvviso RigheRidottoManomesso(const std::string& NomeRidotto);

} // namespace numelio
