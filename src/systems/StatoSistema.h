#pragma once
// The forecast window's view of the current system: the texts of its eleven counter labels,
// the colours of its 49 number cells and the final-columns panel of the status bar, computed
// from the forecast and the system's counters. Computing them also settles what the window
// shows as a side effect: the count of fixed numbers, the cost text, the "columns not yet
// saved" flag whenever the system has columns, and a SuperStar choice other than "played"
// becomes "not played".

#include <array>
#include <cstdint>
#include <string>

namespace numelio {

struct StatoProgramma;

struct TestiPronostico {
    // 0 numbers in play, 1 integral columns, 2 cost, 3 final columns, 4 conditioned columns,
    // 5 eliminated columns, 6 fixed numbers, 7 guarantee, 8 reduction factor, 9 columns
    // before the reduction, 10 numbers of the orthogonal mode.
    std::array<std::string, 11> Labba;
    // Palette colour of number n's cell: 0 the grid's own, 12 played, 14 fixed.
    std::array<uint8_t, 91> ColoreNumero{};
    std::string Pannello4;  // "Colonne finali = " and the count
    bool SuperStar = false; // the "Gioca SuperStar" box ticked
};

TestiPronostico AggiornaPronostico(StatoProgramma& stato);

// How many times the reduction shrank the system, as the forecast window shows it: the
// decimal point turned into a comma, cut (not rounded) to two decimals; "24,  " for 24,
// "2,99" for 2.999, "1750  " for 1750.
std::string FattoreRiduzione(int64_t ColonneNonRidotte, int64_t ColonneFinali);

// The count of numbers that an orthogonal mode develops: 6 outside modes 1 to 14.
int NumeriModoOrtogonale(int32_t ModoOrtogonale);

} // namespace numelio
