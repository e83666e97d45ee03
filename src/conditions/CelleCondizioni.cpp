/*
 * Holds the overview grid as two constant tables, one per column, and answers lookups by column
 * and row. A family cell takes its window and opening code from the first matching kind in
 * TabellaTipi, while tool cells and the AND/OR boards spell theirs out. The tables are built and
 * checked against the kinds at compile time, so a kind that points to a wrong cell stops the
 * build.
 */
#include "conditions/CelleCondizioni.h"

#include "common/NomiFinestre.h"

#include <array>

namespace numelio {

namespace {

namespace N = NomiFinestre;
using C = CellaCondizione;
using D = TastoDestroCella;
constexpr std::nullopt_t No = std::nullopt;

constexpr MenuDestro BaCentroo{"BaCentroo", 1, 4, 5, "Tutto attivato", "Tutto disattivato"};
constexpr MenuDestro Attivac{"Attivac", 1, 7, 8, "Tutto attivato", "Tutto Disattivato"};
// Without "all on" and "all off" entries both indexes stay empty, so a reader must test them
// before use.
constexpr MenuDestro CMT{"CMT", 1, No, No, "", ""};
constexpr MenuDestro Seq3{"Seq3", 1, 5, 6, "Tutto attivato", "Tutto disattivato"};
constexpr MenuDestro ConsPron{"ConsPron", 1, 4, 5, "Tuto Attivato", "Tutto Disattivato"};
constexpr MenuDestro DiFTaSomma1{"DiFTaSomma1", 1, No, No, "", ""};
constexpr MenuDestro BNVD{"BNVD", 1, No, No, "", ""};
constexpr MenuDestro Distanzaa{"Distanzaa", 1, 5, 6, "Tutto attivato", "Tutto disattivato"};
// A menu holds entry positions, not slots, so several cells can share one. Here entries 1 to 11
// come before "all on" at 12, which fits both the eleven parity patterns and the eleven parity
// sequences.
constexpr MenuDestro SeqMies{"SeqMies", 1, 12, 13, "Tutto attivato", "Tutto disattivato"};
constexpr MenuDestro ContaCifre1{"ContaCifre1", 1, 11, 12, "Tutto attivato", "Tutto Disattivato"};
// The sub-condition entries of this menu start at 0, not 1, so an entry's offset must be taken
// from primoIndice.
constexpr MenuDestro Restia{"restia", 0, 10, 11, "Tutto attivato", "Tutto disattivato"};
constexpr MenuDestro Simm345{"Simm345", 1, 4, 5, "Tutto attivato", "Tutto disattivato"};
constexpr MenuDestro Sommaa{"Sommaa", 1, 5, 6, "Tutto attivato", "Tutto disattivato"};
constexpr MenuDestro Sommdu{"Sommdu", 1, 4, 5, "Tutto Attivato", "Tutto Disattivato"};
constexpr MenuDestro SDUD{"SDUD", 1, 4, 5, "Tutto Attivato", "Tutto Disattivato"};

// When several kinds share a cell, the earliest in TabellaTipi wins, so the table's order decides
// which editor the cell opens.
constexpr const DescrizioneTipo* PrimoTipo(int colonna, int riga) {
    for (const DescrizioneTipo& d : TabellaTipi)
        if (d.colonna == colonna && d.riga == riga) return &d;
    return nullptr;
}

// A family cell: the window and code of its kinds.
constexpr C F(int colonna, int riga, std::string_view caption, int voce, D destro = D::Nessuno,
              const MenuDestro* menu = nullptr) {
    // A cell that no kind names gives nullptr here, and reading through it is no constant
    // expression, so the constexpr tables below would not compile.
    const DescrizioneTipo* d = PrimoTipo(colonna, riga);
    std::optional<int> codice;
    // A negative opening code means none: codice stays empty and TipoCondizione is not set for
    // this cell.
    if (d->codiceApertura >= 0) codice = d->codiceApertura;
    return {caption, d->finestra, codice, true, voce, destro, menu};
}
constexpr C M(int colonna, int riga, std::string_view caption, int voce, const MenuDestro& m) {
    return F(colonna, riga, caption, voce, D::Menu, &m);
}
constexpr C I(int colonna, int riga, std::string_view caption, int voce) {
    return F(colonna, riga, caption, voce, D::Inverti);
}

constexpr std::array<C, RigheCelle> Colonna0 = {{
    M(0, 0, "Baricentro", 1, BaCentroo),
    M(0, 1, "Casella", 2, Attivac),
    I(0, 2, "Colonne filtro And", 3),
    F(0, 3, "Confronta Col.Vin.", 4),
    M(0, 4, "Consecutivi Tot+Max", 5, CMT),
    M(0, 5, "Consecutivi", 6, Seq3),
    M(0, 6, "Cosecut.Pronostico", 7, ConsPron),
    I(0, 7, "Ritardo Ambi", 8),
    M(0, 8, "Differenza tra Somme", 9, DiFTaSomma1),
    M(0, 9, "Dispari", 10, BNVD),
    M(0, 10, "Distanza", 11, Distanzaa),
    M(0, 11, "Distanze pari disp.", 12, BNVD),
    I(0, 12, "Gemelli", 13),
    M(0, 13, "Gruppi pari dispari", 14, BNVD),
    M(0, 14, "Interruzioni", 15, Seq3),
    I(0, 15, "Numero di Cifre", 16),
    M(0, 16, "Pari", 17, BNVD),
    M(0, 17, "Pari dispari", 18, SeqMies),
    I(0, 18, "Ritardo Somma Ambata", 19),
    {"Debug", N::DebuGG, No, false, 0},
    {"Rendimento Condiz.", N::RendimentoCondizione, No, true, 0},
}};

// Menu entries carry on from the first column: a family's entry is its row plus 20, so row 4 has
// 24.
constexpr std::array<C, RigheCelle> Colonna1 = {{
    M(1, 0, "Ponte", 20, BNVD),
    M(1, 1, "Presenza Cifra", 21, ContaCifre1),
    F(1, 2, "Posiz. Decina Unità", 22),
    M(1, 3, "Resto", 23, Restia),
    {"Quadri And Or", N::ColAndOr, 1, true, 24},
    M(1, 5, "Simmetrie", 25, Simm345),
    M(1, 6, "Sequenze", 26, Seq3),
    M(1, 7, "Sequele pari disp.", 27, SeqMies),
    M(1, 8, "Somma", 28, Sommaa),
    F(1, 9, "Distanza tra Numeri", 29),
    M(1, 10, "Somma Decine Un.", 30, Sommdu),
    M(1, 11, "Somma Uni.Dec. Diff.", 31, SDUD),
    M(1, 12, "Vortice Diretto", 32, BNVD),
    M(1, 13, "Vortice Inverso", 33, BNVD),
    I(1, 14, "Somme + Picchetto", 34),
    I(1, 15, "Ritardi Vari", 35),
    {"Faccio Tutto io", N::RendimentoCondizioni, No, true, 0},
    {"Nati Stanchi", N::InsCondizione, No, true, 0},
    {"Link", N::Links, No, true, 41},
    {"Punti tra Condiz.", N::LinksPunti, No, true, 42},
    {"Livelli", N::livellazione, No, true, 0},
}};

// Every kind names a family cell of the grid, and a flip acts on a family of one slot.
constexpr bool CelleCoerenti() {
    for (const DescrizioneTipo& d : TabellaTipi) {
        const auto& colonna = d.colonna == 0 ? Colonna0 : Colonna1;
        // Both bounds are tested before the row is used as an index; a column other than 0 or 1
        // has picked Colonna1 above but is refused here.
        if (d.colonna < 0 || d.colonna > 1 || d.riga < 0 || d.riga >= RigheCelle) return false;
        const C& cella = colonna[static_cast<size_t>(d.riga)];
        // Tool cells carry 0, 41 or 42, so this also refuses a kind placed on one of them.
        if (cella.voceMenu < 1 || cella.voceMenu > 35) return false;
        if (cella.destro == D::Inverti && d.Sottocondizioni() != 1) return false;
    }
    return true;
}
static_assert(CelleCoerenti(), "every kind belongs to a family cell of the overview");

} // namespace

// The pointer leads into a static table, so it stays valid for the whole run and the caller must
// not free it.
const CellaCondizione* CellaDi(int colonna, int riga) {
    if (riga < 0 || riga >= RigheCelle) return nullptr;
    if (colonna == 0) return &Colonna0[static_cast<size_t>(riga)];
    if (colonna == 1) return &Colonna1[static_cast<size_t>(riga)];
    return nullptr;
}

// Nothing is sorted: the result follows the order of TabellaTipi.
std::vector<const DescrizioneTipo*> TipiDellaCella(int colonna, int riga) {
    std::vector<const DescrizioneTipo*> tipi;
    for (const DescrizioneTipo& d : TabellaTipi)
        if (d.colonna == colonna && d.riga == riga) tipi.push_back(&d);
    return tipi;
}

// The positions are fixed numbers, so moving a tool cell in the tables means changing them here
// too.
bool CellaVerde(int colonna, int riga) {
    return (colonna == 1 && (riga == 16 || riga == 17)) ||
           (colonna == 0 && (riga == 19 || riga == 20));
}

} // namespace numelio
