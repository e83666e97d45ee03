#pragma once
// The twenty AND/OR boards as the board window "Quadro" edits them. The window shows one board
// at a time in a list of filter columns (ElencoFiltri in its board profile: 1,000 rows, the
// points codes of a row being its presences) and writes the list into the board's tables:
//
// - without checks before each immediate re-development (CopiaGrigliaQuadro: rows 1 to the rows
//   in use, empty ones as they are);
// - checked at a board switch and at "OK" (ConfermaQuadro): the filled rows must follow one
//   another from row 1 and each must have a presence, else nothing is stored and the message
//   names the row.
//
// On "OK" the boards are closed (ChiudiQuadri): an empty board takes no part, the accepted OR
// counts above the number of active OR boards are cleared, and with an active OR board one
// count from 0 to their number must be accepted. The limits of a board stay within what its
// filled rows can reach: 0 to n hit filter columns and 0 to 6n points, where n counts the rows
// from row 1 that have presences; a maximum of 0 is no maximum.

#include "filters/ElencoFiltri.h"

#include <array>
#include <cstdint>

namespace numelio {

class Messaggi;
struct StatoFiltri;

inline constexpr int NumeroQuadri = 20;

// The board's filter columns into the list (rows after them are left as they are).
void RiempiElencoQuadro(ElencoFiltri& elenco, const StatoFiltri& tabelle, int quadro,
                        int32_t NumeroMassimo);

// Rows 1 to `righe` of the list into board `quadro`, without checks.
void CopiaGrigliaQuadro(const ElencoFiltri& elenco, int32_t righe, int quadro, StatoFiltri& tabelle,
                        int32_t NumeroMassimo);

struct EsitoConferma {
    bool riuscito = true;
    int32_t riga = 0;           // the row refused
    bool senzaPresenze = false; // refused for a filled row without presences, else for a gap
};

// The checked store of the list into board `quadro`; refused, the tables stay as they were.
EsitoConferma ConfermaQuadro(const ElencoFiltri& elenco, int quadro, StatoFiltri& tabelle,
                             int32_t NumeroMassimo);
// "Colonna filtro mancante:" or "Punti colonna o consecutivi mancanti:", naming the row.
void AvvisoConfermaQuadro(Messaggi& messaggi, const EsitoConferma& esito);

// The rows from row 1 that have presences, up to the first without (at most 1,000).
int32_t RigheConPresenze(const ElencoFiltri& elenco);

// Keeps the board's limits within 0 to n hit filter columns and 0 to 6n points.
void AggiornaIndovinate(StatoFiltri& tabelle, int quadro, int32_t righe);
void AggiornaPuntiTra(StatoFiltri& tabelle, int quadro, int32_t righe);

enum class LimiteQuadro { IndovinateMin = 0, IndovinateMax, PuntiTraMin, PuntiTraMax };
int32_t& ValoreLimite(StatoFiltri& tabelle, int quadro, LimiteQuadro limite);
// A value chosen for a limit; a pair that would cross takes the value in both.
void ScegliLimite(StatoFiltri& tabelle, int quadro, LimiteQuadro limite, int32_t valore);

// Toggles the accepted OR count c when it is at most `massimo`; false when it is above.
bool SegnaQuadriOr(std::array<uint8_t, 21>& QuadriOrAmmessi, int c, int32_t massimo);

struct EsitoChiusuraQuadri {
    int32_t quadriOr = 0;        // the active OR boards
    bool mancaConteggio = false; // none of the counts 0 to quadriOr is accepted
};
// The boards at "OK": empty boards off, the counts above the active OR boards cleared.
EsitoChiusuraQuadri ChiudiQuadri(StatoFiltri& tabelle);
// "Quadri in OR Inseriti: n": an accepted count is needed.
void AvvisoQuadriOr(Messaggi& messaggi, int32_t quadriOr);

// Around an immediate re-development: the list is stored into the board on show with the logic
// its option says, and the empty boards take no part in the run; afterwards every board's
// activation comes back, the board on show's as its "Attivazione" box says.
struct AttivazioniQuadri {
    std::array<uint8_t, 21> QuadroAttivo{};
};
AttivazioniQuadri PrimaDelRicalcoloQuadro(const ElencoFiltri& elenco, int32_t righe, int quadro,
                                          uint8_t logica, StatoFiltri& tabelle,
                                          int32_t NumeroMassimo);
void DopoIlRicalcoloQuadro(const AttivazioniQuadri& salvate, int quadro, bool attivazione,
                           StatoFiltri& tabelle);

// "Quadro  = A       colonne filtro AND OR", the window's caption for board `quadro`.
std::string TitoloQuadro(const StatoFiltri& tabelle, int quadro);

} // namespace numelio
