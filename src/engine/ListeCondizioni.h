#pragma once
// The run lists: what a testing engine walks for every column, prepared once before the first
// column from the condition tables. A family that is not in force costs nothing per column,
// because it never enters a list. Every slot, pattern, sequence, board, link and recovery cell
// is looked at one by one and kept when it is in force by the rules of conditions/InVigore.h;
// nothing stops at "the first N defined", so a pattern in force that stands behind an empty one
// is still tested.
//
// The same lists go by other names in the engine's older code and notes:
//   ListaCodici = CodiciConteggio (count tests, count NumCodici = NumCodiciConteggio);
//   ListaFamiglie = FamiglieValori (value-set tests);
//   NumSequele = NumSequeleDefinite; NumSchemiPariDispari = NumSchemiDefiniti;
//   NumCodiciSchemi = the engine's NumSchemiPariDispari (patterns with an allowed count);
//   PuntiFiltroUsati = FiltriConPunti; ConsecutiviFiltroUsati = FiltriConConsecutivi;
//   QuadriAttivi::Lista = ElencoQuadri, NumOr = NumQuadriOr;
//   LivelliLink::PerLink = MembriLink, NumLink = NumLinkUsati, NumPunti = NumQuadriPuntiUsati;
//   ValoriAttivi::LivelloPiuAlto = LivelloMassimoUsato, PerLivello = MembriLivello,
//   SommaPiuAlta = GruppoLivelloMassimo.
// The engine's per-column accounts that these lists bound are RecuperiPerLivello
// (= RecuperiLivello), ErroriPerLink (= ErroriLinkColonna) and PuntiPerQuadro
// (= PuntiQuadroColonna).
//
// Codes of ListaCodici: a code is the slot it tests (count codes 1 to 50 and 62 to 64, 78, 79,
// 88 to 99, 141 to 143), except the remainders "Resto Diviso" 2 to 9 (slots 100 to 107), which
// are codes 51 to 58; the parity patterns 51 to 61 never enter this list (they are family 3).
// Codes of ListaFamiglie: 1 fixed numbers, 2 filter columns, 3 parity patterns, 4 to 7 sums,
// 8 to 11 distances, 12 to 17 box positions, 18 to 20 barycentres, 21 to 23 tens and units
// sums, 24 number of digits, 25 to 34 digit presence, 35 and 36 differences of sums, 37 to 51
// distances between numbers. The order of both lists is the order of the tests.

#include "common/TabellaDinamica.h"
#include "common/TabelleCondizioni.h"

#include <array>
#include <cstdint>
#include <vector>

namespace numelio {

struct StatoProgramma;

// The filter columns as the engines read them: (column 0..NumColonneFiltro, number 0..90)
// membership and the accept tables (column, score 0..6).
struct ColonneFiltroInGioco {
    int32_t NumColonneFiltro = 0;
    const TabellaDinamica<uint8_t>* NumeriFiltro = nullptr;
    const TabellaDinamica<uint8_t>* PuntiFiltro = nullptr;
    const TabellaDinamica<uint8_t>* ConsecutiviFiltro = nullptr;
    // Recovery levels of the filter cells: (column, 0..6 points, 7..13 consecutive hits).
    const TabellaDinamica<int32_t>* LivelliFiltro = nullptr;
};

// A row of a filter column's table, or nothing when the table is smaller than the count says
// (a filter window that has not sized it yet): the engines then read nothing there.
template <class T>
const T* RigaFiltro(const TabellaDinamica<T>* tabella, int f, size_t colonne) {
    if (tabella == nullptr || f < 0 || static_cast<size_t>(f) >= tabella->Righe() ||
        tabella->Colonne() < colonne)
        return nullptr;
    return tabella->Riga(static_cast<size_t>(f));
}

struct ListeCondizioni {
    // Sequences of SchemiSequele with a length above 0, and their numbers in ascending order
    // in Sequele[1..NumSequele].
    int32_t NumSequele = 0;
    std::array<uint8_t, 12> Sequele{};
    // Patterns of SchemiPariDispari with a cell that is not "-", numbers in
    // SchemiDefiniti[1..NumSchemiPariDispari].
    int32_t NumSchemiPariDispari = 0;
    std::array<uint8_t, 12> SchemiDefiniti{};
    // Patterns (count codes 51 to 61) with at least one allowed count; activation plays no part.
    int32_t NumCodiciSchemi = 0;
    // The patterns the parity-pattern test (family 3) examines: every pattern k in force,
    // in SchemiInVigore[1..NumSchemiInVigore].
    int32_t NumSchemiInVigore = 0;
    std::array<uint8_t, 12> SchemiInVigore{};

    std::array<int32_t, 101> ListaCodici{}; // entries 1..NumCodici
    int32_t NumCodici = 0;
    std::array<int32_t, 54> ListaFamiglie{}; // entries 1..NumFamiglie
    int32_t NumFamiglie = 0;

    // Per filter column 1..NumColonneFiltro: 1 when it has any points (consecutive hits) value
    // set, so the engine can skip that score's test.
    std::vector<uint8_t> PuntiFiltroUsati;
    std::vector<uint8_t> ConsecutiviFiltroUsati;
    // Filter columns 1..NumFiltriAttivi are tested: those before the first filter column
    // without any number (the filter windows end their list there), none with slot 0 off.
    int32_t NumFiltriAttivi = 0;
};

ListeCondizioni PreparaCondizioni(const TabelleCondizioni& t, int NumeroMassimo, int NumeriFissi,
                                  const ColonneFiltroInGioco& filtri);
ListeCondizioni PreparaCondizioni(const StatoProgramma& stato);
ColonneFiltroInGioco FiltriDelloStato(const StatoProgramma& stato);

// The active AND/OR boards, 1 to 20: Lista[1..Lista[0]] in ascending order; NumOr counts the
// active ones whose logic is OR (LogicaQuadro 0).
struct QuadriAttivi {
    std::array<int32_t, 21> Lista{};
    int32_t NumOr = 0;
};
QuadriAttivi ElencaQuadriAttivi(const std::array<uint8_t, 21>& QuadroAttivo,
                                const std::array<uint8_t, 21>& LogicaQuadro);

// The links and point boards in use. PerLink[k] is the number of condition slots 1 to 200 of
// link k, for every defined link k (0 for a link not defined), so a defined link after an
// undefined one keeps its members; UltimoLink and UltimoQuadroPunti are the highest defined
// numbers, the bound of the engine's loops.
struct LivelliLink {
    std::array<int32_t, 16> PerLink{};
    int32_t NumLink = 0;
    int32_t NumPunti = 0;
    int32_t UltimoLink = 0;
    int32_t UltimoQuadroPunti = 0;
};
// Also clears what has nothing behind it: without any link, the link membership of every slot
// and the four link limits; without any point board, the board membership and its two limits.
LivelliLink ContaLivelliLink(TabelleCondizioni& t);

// The recovery levels in use: PerLivello[L] counts the recovery cells (values allowed as a
// recovery) of conditions in force that carry level L; LivelloPiuAlto is the highest level in
// use, SommaPiuAlta the highest level-sum row with a member level (0 when none).
struct ValoriAttivi {
    int32_t LivelloPiuAlto = 0;
    std::array<int32_t, 41> PerLivello{};
    int32_t SommaPiuAlta = 0;
};
ValoriAttivi ElencaValoriAttivi(const TabelleCondizioni& t, int NumeroMassimo,
                                const ColonneFiltroInGioco& filtri, const ListeCondizioni& liste);

} // namespace numelio
