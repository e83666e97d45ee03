#include "conditions/CelleCondizioni.h"

#include "common/NomiFinestre.h"

#include <array>

namespace numelio {

namespace {

namespace N = NomiFinestre;
using C = CellaCondizione;
constexpr std::nullopt_t No = std::nullopt;

const std::array<C, RigheCelle> Colonna0 = {{
    {"Baricentro", N::CondBaricentro, 1, true, 1},
    {"Casella", N::Condizioni3, 1, true, 2},
    {"Colonne filtro And", N::ColonneFiltro, 1, true, 3},
    {"Confronta Col.Vin.", N::CondizUguVerticale, 46, true, 4},
    {"Consecutivi Tot+Max", N::ConBuconero, 63, true, 5},
    {"Consecutivi", N::CondizSequenze, 5, true, 6},
    {"Cosecut.Pronostico", N::CondizSequenze, 48, true, 7},
    {"Ritardo Ambi", N::CondizAmbo, No, true, 8},
    {"Differenza tra Somme", N::DiffTraSomme, 0, true, 9},
    {"Dispari", N::ConBuconero, 3, true, 10},
    {"Distanza", N::CondizioniTre, 1, true, 11},
    {"Distanze pari disp.", N::ConBuconero, 19, true, 12},
    {"Gemelli", N::CondizSola, 12, true, 13},
    {"Gruppi pari dispari", N::ConBuconero, 21, true, 14},
    {"Interruzioni", N::CondizSequenze, 15, true, 15},
    {"Numero di Cifre", N::CondizCifree, 110, true, 16},
    {"Pari", N::ConBuconero, 1, true, 17},
    {"Pari dispari", N::CondizTre, 51, true, 18},
    {"Ritardo Somma Ambata", N::CondizAmbata, 0, true, 19},
    {"Debug", N::DebuGG, No, false, 0},
    {"Rendimento Condiz.", N::RendimentoCondizione, No, true, 0},
}};

const std::array<C, RigheCelle> Colonna1 = {{
    {"Ponte", N::ConBuconero, 13, true, 20},
    {"Presenza Cifra", N::CondizCifre, 1, true, 21},
    {"Posiz. Decina Unità", N::CondizCifrePerCasella, 88, true, 22},
    {"Resto", N::CondResti, 1, true, 23},
    {"Quadri And Or", N::ColAndOr, 1, true, 24},
    {"Simmetrie", N::CondizSequenze, 9, true, 25},
    {"Sequenze", N::CondizSequenze, 38, true, 26},
    {"Sequele pari disp.", N::SequeleDue, 23, true, 27},
    {"Somma", N::CondizioneDue, 1, true, 28},
    {"Distanza tra Numeri", N::Condizioni4, 1, true, 29},
    {"Somma Decine Un.", N::CondDecUnita, 0, true, 30},
    {"Somma Uni.Dec. Diff.", N::ConDecPiuUniDiff, No, true, 31},
    {"Vortice Diretto", N::ConBuconero, 34, true, 32},
    {"Vortice Inverso", N::ConBuconero, 36, true, 33},
    {"Somme + Picchetto", N::PicchettoSomma, No, true, 34},
    {"Ritardi Vari", N::CondRitardiVari, No, true, 35},
    {"Faccio Tutto io", N::RendimentoCondizioni, No, true, 0},
    {"Nati Stanchi", N::InsCondizione, No, true, 0},
    {"Link", N::Links, No, true, 41},
    {"Punti tra Condiz.", N::LinksPunti, No, true, 42},
    {"Livelli", N::livellazione, No, true, 0},
}};

} // namespace

const CellaCondizione* CellaDi(int colonna, int riga) {
    if (riga < 0 || riga >= RigheCelle) return nullptr;
    if (colonna == 0) return &Colonna0[static_cast<size_t>(riga)];
    if (colonna == 1) return &Colonna1[static_cast<size_t>(riga)];
    return nullptr;
}

bool CellaVerde(int colonna, int riga) {
    return (colonna == 1 && (riga == 16 || riga == 17)) ||
           (colonna == 0 && (riga == 19 || riga == 20));
}

} // namespace numelio
