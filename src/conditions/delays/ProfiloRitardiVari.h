#pragma once
// The various delays ("Ritardi Vari", window "CondRitardiVari", slot 78): a range editor of six
// rows, the sums over a column's six numbers of the six figures MisureRitardiVari holds per
// number ("Usciti", "Frequenza", "Ritardo", "Ritardo Max", "Ciclo", "%Uscita"). The bounds are
// Currency with at most two decimals; the rows of whole figures refuse the comma.
//
// Its statistics table has one row per draw of the last N = min(EstrazioniInGioco, 5000) draws
// in play, oldest first, and shows the six sums for that draw's winning column: "Usciti",
// "Frequenza", "Rit.Max" and "%Uscita" as the figures stood just after that draw (with N as the
// number of draws), "Ritardo" and "Ciclo" as they stand after the last of the N draws.

#include "archive/RigaVincente.h"
#include "conditions/StatisticheValori.h"
#include "conditions/delays/EditoreIntervalli.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace numelio {

const ProfiloIntervalli& ProfiloRitardiVari();

struct RigaRitardiVari {
    std::string colonna; // the six numbers joined by "-"
    int64_t usciti = 0, ritardo = 0, ritardoMassimo = 0;
    double frequenza = 0, ciclo = 0, percentuale = 0; // two decimals
};
// `inGioco` of the draws (the first ones) are in play; `massimo` is NumeroMassimo.
std::vector<RigaRitardiVari> TabellaRitardiVari(std::span<const Estrazione> estrazioni,
                                                int64_t inGioco, int massimo);

// The headings and the texts of a row ("Val" is k, from 1): whole numbers with a leading blank,
// decimals with the decimal comma; the colour of "Ciclo".
extern const char* const IntestazioniRitardiVari[8];
std::array<std::string, 8> TestiRitardiVari(int k, const RigaRitardiVari& riga);
ColoreCiclo ColoreRitardiVari(const RigaRitardiVari& riga);

} // namespace numelio
