#pragma once
// A grid's rows printed as a listing of fixed-width text lines through EasyPrint, on A4
// portrait pages in a monospaced bold font, recorded for the preview: title lines in 16
// points, then in 9 points the program's header line, the separator and column headings, and
// one line per row in the order shown. A profile describes a listing as data: where each line
// stands, how a row's cells make its line (common/EsportazioneTesto.h: literal pieces and
// fixed fields, a cell longer than its field cut to it), the first row's place and the pitch,
// the page breaks and the closing line. Every listing of this kind walks its profile here.
//
// The Y of a row grows by the pitch before the row is printed, so the first row stands one
// pitch below yPrimaRiga. Page breaks come in two forms: counted before a row (a row beyond
// righePerPagina on the page opens a new page first, with no heading) or after it (a page that
// has received righePerPagina rows is closed at once, and the next page starts with the
// continuation headings, even when no row follows).

#include "common/EsportazioneTesto.h"
#include "common/TabellaTesti.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace numelio {

class EasyPrint;

struct TestoListato {
    float x = 0, y = 0;
    std::string testo;
};

enum class InterruzioneListato { Nessuna, PrimaDellaRiga, DopoLaRiga };

struct ProfiloListato {
    std::vector<TestoListato> titoli;  // 16 points
    std::vector<TestoListato> testata; // 9 points: the header line, separator, column headings
    FormatoRiga riga;                  // a row's line
    size_t righeMassime = std::numeric_limits<size_t>::max(); // rows printed, from the top
    float xRiga = 5, yPrimaRiga = 0, passo = 2.8f;

    InterruzioneListato interruzione = InterruzioneListato::Nessuna;
    int righePerPagina = 90;
    float yNuovaPagina = 0;                    // the Y a new page starts from
    std::vector<TestoListato> testataSeguente; // the continuation headings (breaks after a row)

    // The closing line; its y is added to the last row's Y (yPrimaRiga when there is no row).
    std::optional<TestoListato> chiusura;
};

// Records the listing (preview mode on, page settings first) and ends the document, which
// shows the preview; returns when it has been closed.
void StampaListato(EasyPrint& ep, const TabellaTesti& tabella, const ProfiloListato& profilo);

} // namespace numelio
