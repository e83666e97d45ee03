#include "conditions/CelleCondizioni.h"

#include <array>

namespace numelio {

namespace {

using C = CellaCondizione;
constexpr std::nullopt_t No = std::nullopt;

const std::array<C, RigheCelle> Colonna0 = {{
    {"Baricentro", "CondBaricentro", 1, true, 1},
    {"Casella", "Condizioni3", 1, true, 2},
    {"Colonne filtro And", "ColonneFiltro", 1, true, 3},
    {"Confronta Col.Vin.", "CondizUguVerticale", 46, true, 4},
    {"Consecutivi Tot+Max", "ConBuconero", 63, true, 5},
    {"Consecutivi", "CondizSequenze", 5, true, 6},
    {"Cosecut.Pronostico", "CondizSequenze", 48, true, 7},
    {"Ritardo Ambi", "CondizAmbo", No, true, 8},
    {"Differenza tra Somme", "DiffTraSomme", 0, true, 9},
    {"Dispari", "ConBuconero", 3, true, 10},
    {"Distanza", "CondizioniTre", 1, true, 11},
    {"Distanze pari disp.", "ConBuconero", 19, true, 12},
    {"Gemelli", "CondizSola", 12, true, 13},
    {"Gruppi pari dispari", "ConBuconero", 21, true, 14},
    {"Interruzioni", "CondizSequenze", 15, true, 15},
    {"Numero di Cifre", "CondizCifree", 110, true, 16},
    {"Pari", "ConBuconero", 1, true, 17},
    {"Pari dispari", "CondizTre", 51, true, 18},
    {"Ritardo Somma Ambata", "CondizAmbata", 0, true, 19},
    {"Debug", "DebuGG", No, false, 0},
    {"Rendimento Condiz.", "RendimentoCondizione", No, true, 0},
}};

const std::array<C, RigheCelle> Colonna1 = {{
    {"Ponte", "ConBuconero", 13, true, 20},
    {"Presenza Cifra", "CondizCifre", 1, true, 21},
    {"Posiz. Decina Unità", "CondizCifrePerCasella", 88, true, 22},
    {"Resto", "CondResti", 1, true, 23},
    {"Quadri And Or", "ColAndOr", 1, true, 24},
    {"Simmetrie", "CondizSequenze", 9, true, 25},
    {"Sequenze", "CondizSequenze", 38, true, 26},
    {"Sequele pari disp.", "SequeleDue", 23, true, 27},
    {"Somma", "CondizioneDue", 1, true, 28},
    {"Distanza tra Numeri", "Condizioni4", 1, true, 29},
    {"Somma Decine Un.", "CondDecUnita", 0, true, 30},
    {"Somma Uni.Dec. Diff.", "ConDecPiuUniDiff", No, true, 31},
    {"Vortice Diretto", "ConBuconero", 34, true, 32},
    {"Vortice Inverso", "ConBuconero", 36, true, 33},
    {"Somme + Picchetto", "PicchettoSomma", No, true, 34},
    {"Ritardi Vari", "CondRitardiVari", No, true, 35},
    {"Faccio Tutto io", "RendimentoCondizioni", No, true, 0},
    {"Nati Stanchi", "InsCondizione", No, true, 0},
    {"Link", "Links", No, true, 41},
    {"Punti tra Condiz.", "LinksPunti", No, true, 42},
    {"Livelli", "livellazione", No, true, 0},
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
