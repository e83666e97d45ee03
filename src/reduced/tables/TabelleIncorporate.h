#pragma once
// The built-in reduced-system tables, compiled into the program from data/tabelle-ridotti/ by
// the build (see embed.cmake), and the registry from system code to table that the
// reduced-system lookup asks. Each table lists the codes it serves and the table module that
// answers them; the lookup offers a code to the modules in its own order.

#include "reduced/tables/FormatoTabelle.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace numelio {

struct TabellaIncorporata {
    const char* codice; // the table's name: Tabella + codice
    const char* modulo; // MSeiSei, MTreTre, MDueDue ...
    const char* codici; // the 13-character codes served, comma separated, each perhaps
                        // after the module that answers it (MSeiSei2:R6N11F0G26V01)
    const char* ordine;
    const char* garanzia;
    const char* origine;
    const char* vincoli;
    const char* profilo;
    const char* gruppi;
    const char* scambiate;
    uint8_t nn;
    uint8_t k;
    uint16_t righe;
    uint16_t richieste;
    uint16_t volte;
    bool esatte;
    bool irridondante;
    bool corto;
    bool doppie;
    uint32_t inizio; // first position in the shared position array
};

std::span<const TabellaIncorporata> TabelleIncorporate();

// Positions of row `riga` (1 to righe) of a table: k bytes.
const uint8_t* PosizioniRiga(const TabellaIncorporata& t, int riga);

// The row text as the lookup reads it (two-character fields).
std::string TestoRiga(const TabellaIncorporata& t, int riga);

// The table serving a 13-character system code in the given module, or in any module when
// `modulo` is empty; nullptr when none does. A table answers its codes in its own module but
// for those listed with a module of their own.
const TabellaIncorporata* CercaTabellaIncorporata(std::string_view codice,
                                                  std::string_view modulo = {});

// The same table in the form of the data files (for the verifier and the tools).
TabellaRidotta Espandi(const TabellaIncorporata& t);

} // namespace numelio
