#pragma once
// The draw count and the delay tables over the draws in play (vosk/archivio2.cna), computed
// once into the shared state whenever the draws in play change, and only read by the engines,
// the condition editors and the statistics: EstrazioniInGioco, the current delay of every
// number over all the draws in play (RitardoAttuale), and over the last 5,000 draws the delay of
// every number (RitardoAmbata) and of every pair (RitardoAmbi), and six figures per number
// (MisureRitardiVari).
//
// The delay of a number or a pair is the number of draws after the last one that holds it, 0
// when it is in the latest draw; never drawn, it is the number of draws looked at. The window of
// 5,000 draws keeps every delay of the window tables below 5,001, which the engines use as a
// table index.

#include "archive/RigaVincente.h"
#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"

#include <cstdint>
#include <vector>

namespace numelio {

inline constexpr int64_t FinestraRitardi = 5000;

// The rows of MisureRitardiVari.
enum MisuraRitardiVari : size_t {
    MisuraUsciti = 0,
    MisuraFrequenza = 1,
    MisuraRitardo = 2,
    MisuraRitardoMassimo = 3,
    MisuraCiclo = 4,
    MisuraPercentuale = 5,
};

// RitardoAmbi holds the pair a < b at [a][b], that is the code 100 a + b.
inline int32_t RitardoAmbo(const StatoProgramma& stato, int32_t codice) {
    const int32_t a = codice / 100, b = codice % 100;
    if (codice < 0 || a > 90 || b > 90) return 0;
    return stato.RitardoAmbi[static_cast<size_t>(a)][static_cast<size_t>(b)];
}

// Both set EstrazioniInGioco to the number of draws in play; each has its own callers.
void ArchivioF(StatoProgramma& stato, const CartellaProgramma& cartella);
void ContaEstrazioni(StatoProgramma& stato, const CartellaProgramma& cartella);

// The window tables; they take the window from EstrazioniInGioco, so a count runs first.
void AmbataC(StatoProgramma& stato, const CartellaProgramma& cartella);
void AmboSx(StatoProgramma& stato, const CartellaProgramma& cartella);
void RitardiVari(StatoProgramma& stato, const CartellaProgramma& cartella);

// RitardoAttuale over every draw in play.
void CalcolaRitardi(StatoProgramma& stato, const CartellaProgramma& cartella);

// The start-up's and the search window's sequence: ArchivioF, AmbataC, AmboSx, RitardiVari.
void CalcolaTabelleRitardi(StatoProgramma& stato, const CartellaProgramma& cartella);

// The same computations over a list of draws, for callers that hold draws of their own.
void CalcolaAmbata(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni);
void CalcolaAmbi(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni);
void CalcolaRitardiVari(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni);
void CalcolaRitardoAttuale(StatoProgramma& stato, const std::vector<Estrazione>& estrazioni);

} // namespace numelio
