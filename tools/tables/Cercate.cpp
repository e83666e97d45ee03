#include "Cercate.h"

#include "Allarga.h"
#include "CostruzioniAlte.h"
#include "CostruzioniCinque.h"
#include "CostruzioniCoppieCinque.h"
#include "LeggiFile.h"
#include "Maschere.h"
#include "Opzioni.h"
#include "RicercaConteggi.h"
#include "Riparazione.h"
#include "SeiComuni.h"
#include "reduced/tables/FormatoTabelle.h"
#include "reduced/tables/VerificaTabella.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <functional>
#include <numeric>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace numelio::tavole {

namespace {

struct Voce {
    const char* codice; // 13 characters
    int nn, righe;
    const char* garanzia;
    int volte;
    const char* vincoli;
    const char* profilo;
    bool irridondante, corto;
    const char* modulo = "MSeiSei";
    bool parte = false;      // a block that composed tables are built of, serving no code itself
    const char* altri = "";  // the further codes the table serves, "R5N16F1G45V01,R6N16F2G56V01"
    const char* fisse = "";  // the rows it begins with, "1 2 3 4, 1 5 6 7"
    const char* ultima = ""; // the row it ends with
    int gradoMinimo = 0, gradoMassimo = 0;
    const char* ordine = "crescente";
    // the one m-set a block leaves to another row, or with fewer positions the points every
    // m-set holding them is left to another row
    const char* senza = "";
    // fixed rows that a rule gives, which stand anywhere in the ascending order
    sei::Righe (*regola)() = nullptr;
    // rows of the shape of those, which the family holds only as the rule gives them
    sei::Righe (*vietate)() = nullptr;
};

// The module of the four-number tables, which also serve the codes of one and two fixed numbers
// (listed with each).
constexpr const char* kQuattro = "MQuattroQuattro";
// Those of five: the one-fixed code of the same nn serves the same rows.
constexpr const char* kCinque = "MCinqueCinque";

// The first and last rows the families of 29 to 32 state for 3 if 4.
constexpr const char* kPrimeVentinove = "1 2 4 15 27, 1 2 8 27 29, 1 2 10 15 28";
constexpr const char* kUltimaVentinove = "18 20 22 23 29";
constexpr const char* kPrimeTrenta = "1 2 4 27 30, 1 2 8 18 28, 1 2 15 21 24";
constexpr const char* kUltimaTrenta = "21 22 24 27 30";
constexpr const char* kPrimeTrentuno = "1 2 6 7 10, 1 2 9 15 27, 1 2 12 13 20";
constexpr const char* kUltimaTrentuno = "20 25 27 29 31";
constexpr const char* kPrimeTrentadue = "1 2 3 11 32, 1 2 5 8 31, 1 2 8 10 14";
constexpr const char* kUltimaTrentadue = "22 23 27 28 32";

// Fixed rows a lowering cannot leave superfluous: of each, the four positions but its lowest
// stand three at a time in no other row, so no other row holds three of that set of four and the
// fixed row stays needed. These are the rows that hold such a three; a search that only asks
// the fixed rows to be needed at its end stops wherever its covering makes one of them spare.
sei::Righe SenzaLeTerneDelleFisse(int nn, const char* prime, const char* ultima) {
    sei::Righe fisse = sei::Testo(prime);
    fisse.push_back(sei::Testo(ultima)[0]);
    sei::Righe r;
    for (const auto& f : fisse) {
        const sei::Riga q(f.begin() + 1, f.end());
        for (const auto& g : fisse) {
            int comuni = 0;
            for (int p : q)
                comuni += std::count(g.begin(), g.end(), p) > 0 ? 1 : 0;
            if (g != f && comuni >= 3) throw std::logic_error("righe fisse con tre in comune");
        }
        for (size_t t = 0; t < q.size(); ++t) {
            sei::Riga terna = q;
            terna.erase(terna.begin() + static_cast<std::ptrdiff_t>(t));
            for (int u = 1; u <= nn; ++u)
                for (int v = u + 1; v <= nn; ++v) {
                    if (std::count(terna.begin(), terna.end(), u) ||
                        std::count(terna.begin(), terna.end(), v))
                        continue;
                    sei::Riga x = terna;
                    x.push_back(u);
                    x.push_back(v);
                    std::sort(x.begin(), x.end());
                    if (std::find(fisse.begin(), fisse.end(), x) == fisse.end()) r.push_back(x);
                }
        }
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

sei::Righe FisseNecessarieVentinove() {
    return SenzaLeTerneDelleFisse(29, kPrimeVentinove, kUltimaVentinove);
}
sei::Righe FisseNecessarieTrenta() {
    return SenzaLeTerneDelleFisse(30, kPrimeTrenta, kUltimaTrenta);
}
sei::Righe FisseNecessarieTrentuno() {
    return SenzaLeTerneDelleFisse(31, kPrimeTrentuno, kUltimaTrentuno);
}
sei::Righe FisseNecessarieTrentadue() {
    return SenzaLeTerneDelleFisse(32, kPrimeTrentadue, kUltimaTrentadue);
}

// The tables, as their families describe them: guarantee, profile, whether a row may be left
// out and how a last position below 10 is written.
const Voce voci[] = {
    {"O6N12F0G33V01", 12, 15, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:4", false, true},
    {"O6N13F0G33V01", 13, 21, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:4", false, true},
    {"O6N13F0G33V02", 13, 34, "3con3", 2, "", "2:2,3:3,4:3,5:4,6:4", false, true},
    {"O6N14F0G33V01", 14, 25, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:4", false, true},
    {"O6N15F0G33V01", 15, 31, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:4", false, true},
    {"O6N16F0G33V01", 16, 38, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:3", false, true},
    {"O6N16F0G33V02", 16, 69, "3con3", 2, "", "2:2,3:3,4:3,5:3,6:4", false, true},
    {"O6N17F0G33V01", 17, 44, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:4", false, true},
    {"O6N20F0G33V01", 20, 71, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:3", false, false},
    {"O6N28F0G33V01", 28, 185, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:3", false, false},
    {"O6N29F0G33V01", 29, 217, "3con3", 1, "", "2:2,3:3,4:3,5:3,6:3", false, false},
    {"O6N15F0G34V01", 15, 14, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N16F0G34V01", 16, 16, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N17F0G34V01", 17, 20, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N18F0G34V01", 18, 24, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N19F0G34V01", 19, 30, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N20F0G34V01", 20, 35, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N21F0G34V01", 21, 40, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N22F0G34V01", 22, 46, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N23F0G34V01", 23, 54, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N24F0G34V01", 24, 61, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N25F0G34V01", 25, 68, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N26F0G34V01", 26, 76, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N27F0G34V01", 27, 86, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N28F0G34V01", 28, 97, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N29F0G34V01", 29, 109, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N30F0G34V01", 30, 123, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N31F0G34V01", 31, 139, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N32F0G34V01", 32, 153, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N38F0G34V01", 38, 255, "3con4", 1, "", "2:2,3:2,4:3,5:3,6:3", true, false},
    {"O6N10F0G44V01", 10, 20, "4con4", 1, "", "2:2,3:3,4:4,5:4,6:4", true, true},
    {"O6N11F0G44V01", 11, 32, "4con4", 1, "", "2:2,3:3,4:4,5:4,6:4", true, true},
    {"O6N11F0G44V02", 11, 55, "4con4", 2, "", "2:2,3:3,4:4,5:4,6:5", false, true},
    {"O6N12F0G44V01", 12, 41, "4con4", 1, "", "2:2,3:3,4:4,5:4,6:4", true, true},
    {"O6N12F0G44V02", 12, 76, "4con4", 2, "", "2:2,3:3,4:4,5:4,6:4", false, true},
    {"O6N13F0G44V01", 13, 66, "4con4", 1, "", "2:2,3:3,4:4,5:4,6:4", true, true},
    {"O6N14F0G44V01", 14, 80, "4con4", 1, "", "2:2,3:3,4:4,5:4,6:4", true, true},
    {"O6N15F0G44V01", 15, 117, "4con4", 1, "", "2:2,3:3,4:4,5:4,6:4", true, true},
    {"O6N11F0G45V02", 11, 17, "4con5", 2, "", "2:2,3:2,4:3,5:4,6:4", false, true},
    {"O6N12F0G45V01", 12, 14, "4con5", 1, "", "2:2,3:2,4:3,5:4,6:4", true, true},
    {"O6N13F0G45V01", 13, 21, "4con5", 1, "", "2:2,3:2,4:3,5:4,6:4", true, true},
    {"O6N14F0G45V01", 14, 29, "4con5", 1, "", "2:2,3:2,4:3,5:4,6:4", true, true},
    {"O6N15F0G45V01", 15, 40, "4con5", 1, "", "2:2,3:3,4:3,5:4,6:4", true, false},
    {"O6N15F0G45V02", 15, 68, "4con5", 1, "3con4:4", "2:2,3:3,4:3,5:4,6:4", false, true},
    {"O6N16F0G45V01", 16, 52, "4con5", 1, "", "2:2,3:3,4:3,5:4,6:4", true, true},
    {"O6N17F0G45V01", 17, 66, "4con5", 1, "", "2:2,3:3,4:3,5:4,6:4", true, false},
    {"O6N19F0G45V01", 19, 111, "4con5", 1, "", "2:2,3:3,4:3,5:4,6:4", true, false},
    // 19 on the 81 rows of 18 by rule, a block: the rows it searches hold the sets through 19
    {"O6N19F0G45V02", 19, 111, "4con5", 1, "", "2:2,3:3,4:3,5:4,6:4", false, false, "MSeiSei",
     true, "", "", "", 0, 0, "crescente", "", DiciottoQuattroDiCinque},
    {"O6N20F0G45V01", 20, 139, "4con5", 1, "", "2:2,3:3,4:3,5:4,6:4", true, false},
    {"O6N21F0G45V01", 21, 169, "4con5", 1, "", "2:2,3:3,4:3,5:4,6:4", true, false},
    {"O6N11F0G55V01", 11, 100, "5con5", 1, "", "2:2,3:3,4:4,5:5,6:5", true, true},
    // the second module
    {"O6N18F0G35V01", 18, 12, "3con5", 1, "", "", false, false, "MSeiSei2"},
    // two rows that share four positions stand first and last, the others ascending between
    {"O6N19F0G35V01", 19, 15, "3con5", 1, "", "", false, false, "MSeiSei2", false, "",
     "1 7 8 9 10 13", "7 8 9 13 15 17", 0, 0, "propria"},
    {"O6N20F0G35V01", 20, 18, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N21F0G35V01", 21, 21, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N22F0G35V01", 22, 22, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N23F0G35V01", 23, 26, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N24F0G35V01", 24, 30, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N25F0G35V01", 25, 34, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N26F0G35V01", 26, 39, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N27F0G35V01", 27, 45, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N28F0G35V01", 28, 49, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N29F0G35V01", 29, 55, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N30F0G35V01", 30, 61, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N31F0G35V01", 31, 68, "3con5", 1, "", "", false, false, "MSeiSei2"},
    {"O6N26F0G35V02", 26, 64, "3con5", 2, "", "", false, false, "MSeiSei2"},
    {"O6N28F0G35V02", 28, 84, "3con5", 2, "", "", false, false, "MSeiSei2"},
    // the block of the variants of 3 if 5 that meet every five positions in two rows
    {"O6N14F0G33V02", 14, 42, "3con3", 2, "", "", false, false, "MSeiSei2", true},
    // the blocks of 3 if 5 for 28 to 31 numbers: each holds every three of its positions but
    // one, which the row that bridges two blocks holds
    {"O6N14F0G33V91", 14, 24, "3con3", 1, "", "", false, false, "MSeiSei2", true, "",
     "1 2 3 4 5 6", "6 7 8 10 12 14", 0, 0, "crescente", "1 5 9"},
    {"O6N14F0G33V92", 14, 24, "3con3", 1, "", "", false, false, "MSeiSei2", true, "",
     "1 2 3 5 7 10", "5 10 11 12 13 14", 0, 0, "crescente", "3 4 6"},
    {"O6N15F0G33V91", 15, 30, "3con3", 1, "", "", false, false, "MSeiSei2", true, "",
     "1 2 3 9 10 14", "7 8 10 13 14 15", 0, 0, "crescente", "6 8 14"},
    {"O6N17F0G33V91", 17, 43, "3con3", 1, "", "", false, false, "MSeiSei2", true, "",
     "1 2 3 4 5 7", "7 8 9 12 14 15", 0, 0, "crescente", "4 5 9"},
    // the blocks of 3 if 4 of the tables of 3 if 6 for 34 to 37 numbers: every four of their
    // positions hold three in a row but those holding one three, which the joining row holds
    {"O6N20F0G34V91", 20, 34, "3con4", 1, "", "", false, false, "MSeiSei2", true, "", "", "", 0,
     0, "crescente", "18 19 20"},
    {"O6N22F0G34V91", 22, 45, "3con4", 1, "", "", false, false, "MSeiSei2", true, "", "", "", 0,
     0, "crescente", "20 21 22"},
    {"R6N13F0G46V01", 13, 10, "4con6", 1, "", "", false, false, "MSeiSei2"},
    {"R6N15F0G46V01", 15, 19, "4con6", 1, "", "", false, false, "MSeiSei2"},
    {"R6N16F0G46V01", 16, 25, "4con6", 1, "", "", false, false, "MSeiSei2"},
    {"R6N17F0G46V01", 17, 33, "4con6", 1, "", "", false, false, "MSeiSei2"},
    {"R6N20F0G46V01", 20, 66, "4con6", 1, "", "", false, false, "MSeiSei2"},
    {"R6N21F0G46V01", 21, 80, "4con6", 1, "", "", false, false, "MSeiSei2"},
    {"R6N22F0G46V01", 22, 101, "4con6", 1, "", "", false, false, "MSeiSei2"},
    {"R6N24F0G46V01", 24, 143, "4con6", 1, "", "", true, false, "MSeiSei2"},
    {"R6N12F0G56V01", 12, 38, "5con6", 1, "", "", true, false, "MSeiSei2"},
    {"R6N13F0G56V01", 13, 61, "5con6", 1, "", "", true, false, "MSeiSei2"},
    {"R6N14F0G56V01", 14, 98, "5con6", 1, "", "", true, false, "MSeiSei2"},
    {"R6N15F0G56V01", 15, 142, "5con6", 1, "", "", true, false, "MSeiSei2"},
    {"R6N16F0G56V01", 16, 223, "5con6", 1, "", "", true, false, "MSeiSei2"},
    // the four-number module: pair tables and 3 if 4
    // the five-number module: 3 if 3, 3 if 4, 4 if 4 and 4 if 5
    {"O5N10F0G33V01", 10, 17, "3con3", 1, "", "", true, true, kCinque, false, "O6N10F1G44V01"},
    {"O5N11F0G33V01", 11, 20, "3con3", 1, "", "", true, true, kCinque, false, "O6N11F1G44V01"},
    {"O5N12F0G33V01", 12, 29, "3con3", 1, "", "", true, true, kCinque, false, "O6N12F1G44V01",
     "", "", 0, 0, "dallasesta"},
    {"O5N13F0G33V01", 13, 34, "3con3", 1, "", "", true, true, kCinque, false, "O6N13F1G44V01",
     "", "", 0, 0, "dallasesta"},
    {"O5N14F0G33V01", 14, 43, "3con3", 1, "", "", true, true, kCinque, false, "O6N14F1G44V01",
     "", "", 0, 0, "dallasesta"},
    {"O5N15F0G33V01", 15, 56, "3con3", 1, "", "", true, true, kCinque, false, "O6N15F1G44V01"},
    {"O5N16F0G33V01", 16, 65, "3con3", 1, "", "", true, true, kCinque, false, "O6N16F1G44V01"},
    {"O5N19F0G33V01", 19, 108, "3con3", 1, "", "", true, true, kCinque, false, "O6N19F1G44V01",
     "1 2 3 6 12", "11 13 14 18 19", 28, 31},
    // 24: the 132 rows of 1..22 with no two positions 11 apart, and 99 rows through 23 or 24
    {"O5N24F0G33V01", 24, 231, "3con3", 1, "", "", true, true, kCinque, false, "O6N24F1G44V01",
     "", "", 0, 0, "crescente", "", SenzaOpposte},
    {"O5N13F0G34V01", 13, 16, "3con4", 1, "", "", true, true, kCinque, false, "O6N13F1G45V01"},
    {"O5N14F0G34V01", 14, 19, "3con4", 1, "", "", true, true, kCinque, false, "O6N14F1G45V01"},
    {"O5N15F0G34V01", 15, 24, "3con4", 1, "", "", true, true, kCinque, false, "O6N15F1G45V01"},
    {"O5N16F0G34V01", 16, 31, "3con4", 1, "", "", true, true, kCinque, false, "O6N16F1G45V01"},
    {"O5N17F0G34V01", 17, 37, "3con4", 1, "", "", true, true, kCinque, false, "O6N17F1G45V01"},
    {"O5N18F0G34V01", 18, 43, "3con4", 1, "", "", true, true, kCinque, false, "O6N18F1G45V01"},
    {"O5N19F0G34V01", 19, 52, "3con4", 1, "", "", true, true, kCinque, false, "O6N19F1G45V01"},
    {"O5N20F0G34V01", 20, 63, "3con4", 1, "", "", true, true, kCinque, false, "O6N20F1G45V01"},
    // 21: nine positions and three groups of four; the rows with three of the nine and two of
    // a group, and those inside the nine, are stated; the search finds the rest
    {"O5N21F0G34V01", 21, 72, "3con4", 1, "", "", true, true, kCinque, false, "O6N21F1G45V01",
     "1 2 3 6 8, 1 2 3 10 11, 1 2 3 12 13, 1 2 3 18 20, 1 2 3 19 21, 1 4 5 7 9, "
     "1 4 7 10 12, 1 4 7 11 13, 1 4 9 14 15, 1 4 9 16 17, 1 5 7 14 17, 1 5 7 15 16, "
     "1 5 9 10 13, 1 5 9 11 12, 1 6 8 14 16, 1 6 8 15 17, 1 6 8 18 21, 1 6 8 19 20, "
     "2 4 7 20 21, 2 4 8 14 17, 2 4 8 15 16, 2 4 9 18 21, 2 4 9 19 20, 2 5 6 14 15, "
     "2 5 6 16 17, 2 5 8 10 12, 2 5 8 11 13, 2 6 7 10 13, 2 6 7 11 12, 2 7 9 14 16, "
     "2 7 9 15 17, 3 4 5 14 16, 3 4 5 15 17, 3 4 8 10 13, 3 4 8 11 12, 3 5 7 18 21, "
     "3 5 7 19 20, 3 5 9 20 21, 3 6 9 10 12, 3 6 9 11 13, 3 6 9 14 17, 3 6 9 15 16, "
     "3 7 8 14 15, 3 7 8 16 17, 3 11 13 16 20, 4 5 6 10 11, 4 5 6 12 13, 4 6 7 18 20, "
     "4 6 7 19 21, 4 6 9 18 19, 5 7 8 18 19, 5 8 9 18 20, 5 8 9 19 21, 7 8 9 10 11, "
     "7 8 9 12 13"},
    {"O5N22F0G34V01", 22, 83, "3con4", 1, "", "", true, true, kCinque, false, "O6N22F1G45V01"},
    {"O5N23F0G34V01", 23, 95, "3con4", 1, "", "", true, true, kCinque, false, "O6N23F1G45V01"},
    // 24 to 26: two of a group of four with three of nine positions, by rule (54 rows); no
    // other row holds two of X or Y and three of N
    {"O5N24F0G34V01", 24, 107, "3con4", 1, "", "", true, true, kCinque, false, "O6N24F1G45V01",
     "", "", 0, 0, "crescente", "", SchemaVentiquattro, FuoriSchemaVentiquattro},
    {"O5N25F0G34V01", 25, 121, "3con4", 1, "", "", true, true, kCinque, false, "O6N25F1G45V01",
     "", "", 0, 0, "crescente", "", SchemaVenticinque, FuoriSchemaVenticinque},
    {"O5N26F0G34V01", 26, 137, "3con4", 1, "", "", true, true, kCinque, false, "O6N26F1G45V01",
     "", "", 0, 0, "crescente", "", SchemaVenticinque, FuoriSchemaVenticinque},
    // 28 on the 54 rows of 25 and 26 by rule, a block: the start of the table of 28
    {"O5N28F0G34V02", 28, 169, "3con4", 1, "", "", true, true, kCinque, true, "", "", "", 0, 0,
     "crescente", "", SchemaVenticinque},
    {"O5N27F0G34V01", 27, 151, "3con4", 1, "", "", true, true, kCinque, false, "O6N27F1G45V01"},
    {"O5N28F0G34V01", 28, 169, "3con4", 1, "", "", true, true, kCinque, false, "O6N28F1G45V01"},
    {"O5N29F0G34V01", 29, 188, "3con4", 1, "", "", true, true, kCinque, false, "O6N29F1G45V01",
     kPrimeVentinove, kUltimaVentinove},
    {"O5N30F0G34V01", 30, 208, "3con4", 1, "", "", true, true, kCinque, false, "O6N30F1G45V01",
     kPrimeTrenta, kUltimaTrenta},
    {"O5N31F0G34V01", 31, 235, "3con4", 1, "", "", true, true, kCinque, false, "O6N31F1G45V01",
     kPrimeTrentuno, kUltimaTrentuno},
    {"O5N32F0G34V01", 32, 265, "3con4", 1, "", "", true, true, kCinque, false, "O6N32F1G45V01",
     kPrimeTrentadue, kUltimaTrentadue},
    // 29 to 32 with their fixed rows kept needed: blocks, starts for the tables above
    {"O5N29F0G34V02", 29, 188, "3con4", 1, "", "", true, true, kCinque, true, "", kPrimeVentinove,
     kUltimaVentinove, 0, 0, "crescente", "", nullptr, FisseNecessarieVentinove},
    {"O5N30F0G34V02", 30, 208, "3con4", 1, "", "", true, true, kCinque, true, "", kPrimeTrenta,
     kUltimaTrenta, 0, 0, "crescente", "", nullptr, FisseNecessarieTrenta},
    {"O5N31F0G34V02", 31, 235, "3con4", 1, "", "", true, true, kCinque, true, "", kPrimeTrentuno,
     kUltimaTrentuno, 0, 0, "crescente", "", nullptr, FisseNecessarieTrentuno},
    {"O5N32F0G34V02", 32, 265, "3con4", 1, "", "", true, true, kCinque, true, "", kPrimeTrentadue,
     kUltimaTrentadue, 0, 0, "crescente", "", nullptr, FisseNecessarieTrentadue},
    {"O5N08F0G44V01", 8, 20, "4con4", 1, "", "", true, true, kCinque, false, "O6N08F1G55V01",
     "1 3 4 7 8, 2 3 4 6 7, 2 3 5 6 7", "2 4 6 7 8", 0, 0, "propria"},
    {"O5N10F0G44V01", 10, 51, "4con4", 1, "", "", true, true, kCinque, false, "O6N10F1G55V01",
     "1 3 4 8 9, 1 2 4 6 8, 2 3 5 7 9", "1 4 7 8 10", 0, 0, "propria"},
    {"O5N13F0G44V01", 13, 157, "4con4", 1, "", "", true, true, kCinque, false, "O6N13F1G55V01",
     "8 9 11 12 13, 7 10 11 12 13, 7 8 9 10 12", "1 2 3 4 7", 0, 0, "decrescente"},
    // the quoted first and last rows are left to the search: it orders its rows ascending
    {"O5N14F0G44V01", 14, 230, "4con4", 1, "", "", true, true, kCinque, false, "O6N14F1G55V01"},
    // built by quadruple-o5 from two quadruple systems (QuadrupleQuindici.h)
    {"O5N15F0G44V01", 15, 295, "4con4", 1, "", "", true, true, kCinque, false, "O6N15F1G55V01"},
    {"R5N13F0G45V01", 13, 48, "4con5", 1, "3con3:1", "", true, true, kCinque, false,
     "R6N13F1G56V01", "1 2 3 8 10", "9 10 11 12 13", 17, 20},
    {"R5N14F0G45V01", 14, 69, "4con5", 1, "3con3:1", "", true, true, kCinque, false,
     "R6N14F1G56V01", "1 3 7 11 12", "2 7 8 9 11", 24, 26, "propria"},
    {"R5N15F0G45V01", 15, 95, "4con5", 1, "3con3:1", "", true, true, kCinque, false,
     "R6N15F1G56V01", "2 8 11 12 13", "1 4 7 8 13", 30, 34, "propria"},
    {"R5N16F0G45V01", 16, 132, "4con5", 1, "3con3:1", "", true, true, kCinque, false,
     "R6N16F1G56V01", "1 2 3 4 12", "9 10 12 13 15", 39, 46},
    {"R5N17F0G45V01", 17, 176, "4con5", 1, "3con3:1", "", false, true, kCinque, false,
     "R6N17F1G56V01", "1 2 3 7 8", "10 11 13 15 16"},
    {"R5N18F0G45V01", 18, 214, "4con5", 1, "3con3:1", "", false, true, kCinque, false,
     "R6N18F1G56V01", "1 2 3 4 6", "13 14 15 16 18"},
    {"R5N19F0G45V01", 19, 284, "4con5", 1, "3con3:1", "", false, true, kCinque, false,
     "R6N19F1G56V01", "1 2 3 5 7", "14 16 17 18 19"},
    {"O4N23F0G22V01", 23, 46, "coppie", 1, "", "", false, true, kQuattro, false,
     "O5N23F1G33V01,O6N23F2G44V01", "3 4 9 11, 1 3 10 12, 1 5 11 12, 1 2 6 13, 4 5 8 13", "", 0, 0,
     "propria"},
    {"O4N41F0G22V01", 41, 144, "coppie", 1, "", "", false, true, kQuattro, false,
     "O5N41F1G33V01,O6N41F2G44V01", "1 2 3 4, 1 5 6 7, 1 6 10 31, 1 8 17 18, 1 9 21 25",
     "30 32 35 37"},
    {"R4N16F0G34V01", 16, 64, "3con4", 1, "", "", false, true, kQuattro, false,
     "R5N16F1G45V01,R6N16F2G56V01", "1 2 7 9, 1 2 8 14, 1 2 11 13, 1 3 4 14, 1 3 9 11", "", 15, 18},
    {"R4N17F0G34V01", 17, 77, "3con4", 1, "", "", false, true, kQuattro, false,
     "R5N17F1G45V01,R6N17F2G56V01", "1 2 4 5, 1 2 9 11, 1 2 12 14, 1 3 5 13, 1 3 8 14", "", 17, 21},
    {"R4N18F0G34V01", 18, 93, "3con4", 1, "", "", false, true, kQuattro, false,
     "R5N18F1G45V01,R6N18F2G56V01", "1 2 3 11, 1 2 4 8, 1 2 6 10, 1 2 7 9, 1 2 11 15", "", 20, 22},
    {"R4N19F0G34V01", 19, 110, "3con4", 1, "", "", false, true, kQuattro, false,
     "R5N19F1G45V01,R6N19F2G56V01", "1 2 3 12, 1 2 4 10, 1 2 6 14, 1 2 8 17, 1 3 8 11", "", 23, 24},
    {"R4N22F0G34V01", 22, 173, "3con4", 1, "", "", false, true, kQuattro, false,
     "R5N22F1G45V01,R6N22F2G56V01", "1 2 3 14, 1 2 4 9, 1 2 4 13, 1 2 5 12, 1 2 6 8", "", 30, 33},
};

Vincolo LeggiVincolo(const std::string& s) {
    Vincolo v;
    std::string t = s;
    if (!t.empty() && t.back() == '=') t.pop_back();
    if (const auto due = t.find(':'); due != std::string::npos) {
        v.volte = std::stoi(t.substr(due + 1));
        t = t.substr(0, due);
    }
    const auto con = t.find("con");
    v.k = std::stoi(t.substr(0, con));
    v.m = std::stoi(t.substr(con + 3));
    return v;
}

// Whether "k with m" follows from "k2 with m2": of any m positions, any m2 of them hold k2 in
// a row, and for more positions the same k2.
bool Segue(const Vincolo& a, const Vincolo& da) {
    return a.volte <= da.volte && a.k <= da.k - std::max(0, da.m - a.m);
}

std::vector<TabellaDaCercare> Costruisci() {
    std::vector<TabellaDaCercare> v;
    for (const auto& x : voci) {
        TabellaDaCercare d;
        auto& t = d.intestazione;
        const std::string c = x.codice;
        const std::string variante = c.substr(11, 2);
        t.codice = c.substr(0, 10) + (variante == "01" ? "" : "V" + variante);
        t.modulo = x.modulo;
        t.codici = {c};
        std::istringstream altri(x.altri);
        for (std::string a; std::getline(altri, a, ',');)
            if (!a.empty()) t.codici.push_back(a);
        t.nn = x.nn;
        t.k = c[1] - '0'; // the positions of a row, as the code names them
        t.richieste = x.righe;
        t.ordine = x.ordine;
        t.garanzia = x.garanzia;
        t.irridondante = x.irridondante;
        t.corto = x.corto;
        t.origine = "ricerca";
        t.volte = x.volte;
        t.vincoli = x.vincoli;
        t.profilo = x.profilo;
        d.file = t.codice + ".txt";
        d.parte = x.parte;
        d.fisse = sei::Testo(x.fisse);
        if (*x.ultima) d.ultima = sei::Testo(x.ultima)[0];
        if (x.regola) {
            for (auto& b : x.regola()) {
                std::sort(b.begin(), b.end());
                d.fisse.push_back(b);
            }
            d.ovunque = true;
        }
        if (x.vietate)
            for (auto& b : x.vietate()) {
                std::sort(b.begin(), b.end());
                d.vietate.push_back(b);
            }
        d.gradoMinimo = x.gradoMinimo;
        d.gradoMassimo = x.gradoMassimo;
        if (*x.senza) {
            // any m + 1 positions hold an m-set other than those left out
            d.senza = sei::Testo(x.senza)[0];
            const Vincolo g = LeggiVincolo(x.garanzia);
            t.garanzia = std::to_string(g.k) + "con" + std::to_string(g.m + 1);
        }
        // a pair table is a table of 2 if 2
        Vincolo g = LeggiVincolo(std::string(x.garanzia) == "coppie" ? "2con2" : x.garanzia);
        g.volte = x.volte;
        std::vector<Vincolo> tutti = {g};
        std::istringstream vv(x.vincoli);
        for (std::string s; std::getline(vv, s, ',');)
            tutti.push_back(LeggiVincolo(s));
        std::istringstream pp(x.profilo);
        for (std::string s; std::getline(pp, s, ',');) {
            Vincolo p;
            p.m = std::stoi(s.substr(0, s.find(':')));
            p.k = std::stoi(s.substr(s.find(':') + 1));
            tutti.push_back(p);
        }
        // the search needs only what no other guarantee already gives
        d.vincoli.push_back(tutti[0]);
        for (size_t i = 1; i < tutti.size(); ++i) {
            bool segue = false;
            for (size_t j = 0; j < tutti.size() && !segue; ++j)
                segue =
                    j != i && Segue(tutti[i], tutti[j]) && !(Segue(tutti[j], tutti[i]) && j > i);
            if (!segue) d.vincoli.push_back(tutti[i]);
        }
        v.push_back(std::move(d));
    }
    return v;
}

// Every set of `m` of the positions 1..nn that holds `dentro`, ascending.
std::vector<Blocco> InsiemiCon(const Blocco& dentro, int nn, int m) {
    std::vector<Blocco> tutti;
    Blocco x = dentro;
    auto ricorri = [&](auto&& self, int da) -> void {
        if (static_cast<int>(x.size()) == m) {
            Blocco y = x;
            std::sort(y.begin(), y.end());
            tutti.push_back(y);
            return;
        }
        for (int p = da; p <= nn; ++p)
            if (std::find(dentro.begin(), dentro.end(), p) == dentro.end()) {
                x.push_back(p);
                self(self, p + 1);
                x.pop_back();
            }
    };
    ricorri(ricorri, 1);
    return tutti;
}

// Whether the rows keep the guarantees, the first of them but for the m-sets left out.
bool SoddisfaSenza(const std::vector<Blocco>& righe, int nn, const std::vector<Vincolo>& vincoli,
                   const std::vector<Blocco>& senza) {
    if (senza.empty()) return Soddisfa(righe, nn, vincoli);
    const Vincolo& v = vincoli[0];
    std::vector<long long> via; // their numbers in colex order, as RigheConK counts them
    for (const auto& x : senza)
        via.push_back(RangoMaschera(MascheraDi(x)));
    std::sort(via.begin(), via.end());
    const auto conta = RigheConK(righe, nn, v.k, v.m);
    for (size_t q = 0; q < conta.size(); ++q)
        if (conta[q] < v.volte &&
            !std::binary_search(via.begin(), via.end(), static_cast<long long>(q)))
            return false;
    return Soddisfa(righe, nn, {vincoli.begin() + 1, vincoli.end()});
}

// The distinct images of a row under the powers of the permutation with cycles of these
// lengths on positions 1, 2, ... (the row alone without cycles), each ascending.
std::vector<Blocco> Orbita(const Blocco& riga, const std::vector<int>& cicli) {
    std::vector<Blocco> orbita{riga};
    for (;;) {
        Blocco y;
        for (int p : orbita.back()) {
            int primo = 1;
            for (int l : cicli) {
                if (p < primo + l) {
                    p = primo + (p - primo + 1) % l;
                    break;
                }
                primo += l;
            }
            y.push_back(p);
        }
        std::sort(y.begin(), y.end());
        if (y == riga) return orbita;
        orbita.push_back(y);
    }
}

int Uso() {
    std::fprintf(
        stderr,
        "uso: numelio-tabelle cerca <codice> <righe> <file> <partenza|-> [--tabella codice]\n"
        "                     [--passi N] [--seme n] [--tenuta T] [--varia] [--pesi]\n"
        "                     [--ricottura T0] [--conteggi L] [--ripara R]\n"
        "                     [--cicli l1,l2,... --basi b] [--thread N] "
        "[--tieni-migliore] [--togli]\n"
        "                     [--gradi-liberi] [--senza-fisse] [--fissa p1,p2,...]\n"
        "                     [--scarta p1,p2,...]\n");
    return 2;
}

// The rows of the start table: the one of `codice` in the file (or the file's only table), of
// k positions a row, positions above nn given way to the lowest the row lacks.
bool Partenza(const std::filesystem::path& file, const std::string& codice, int nn, int k,
              std::vector<Blocco>& righe) {
    std::vector<TabellaRidotta> tabelle;
    std::string errore;
    if (!LeggiTabelle(LeggiFile(file), tabelle, errore)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), errore.c_str());
        return false;
    }
    const TabellaRidotta* scelta = tabelle.size() == 1 ? &tabelle[0] : nullptr;
    // a table by one of the codes it serves, a block that serves none by its own name
    for (const auto& t : tabelle)
        if (t.codice == codice ||
            std::find(t.codici.begin(), t.codici.end(), codice) != t.codici.end())
            scelta = &t;
    if (!scelta || scelta->k != k) {
        std::fprintf(stderr, "%s: nessuna tabella %s\n", file.c_str(), codice.c_str());
        return false;
    }
    righe.clear();
    for (const auto& x : scelta->righe) {
        const auto b = EntroNn(x, nn);
        if (std::find(righe.begin(), righe.end(), b) == righe.end()) righe.push_back(b);
    }
    return true;
}

// Rows sorted ascending put in the order of a family that has one of its own: the rows it
// begins with in their order, then the others in the table's order (ascending for an order of
// its own), then the row it ends with.
void NellOrdine(const TabellaDaCercare& d, std::vector<Blocco>& righe) {
    std::erase_if(righe, [&](const Blocco& b) {
        return std::find(d.fisse.begin(), d.fisse.end(), b) != d.fisse.end() || b == d.ultima;
    });
    const std::string& ordine = d.intestazione.ordine;
    if (ordine == "decrescente") std::sort(righe.rbegin(), righe.rend());
    if (ordine == "dallasesta")
        std::sort(righe.begin(), righe.end(), [](const Blocco& x, const Blocco& y) {
            return std::lexicographical_compare(x.rbegin(), x.rend(), y.rbegin(), y.rend());
        });
    righe.insert(righe.begin(), d.fisse.begin(), d.fisse.end());
    if (!d.ultima.empty()) righe.push_back(d.ultima);
}

// The text of a table found with `b` rows: a note when it carries more than demanded, the chain
// and the table.
std::string TestoTrovata(const TabellaDaCercare& d, std::vector<Blocco> righe,
                         const std::string& catena) {
    const int b = static_cast<int>(righe.size()), richieste = d.intestazione.richieste;
    std::ostringstream o;
    if (b > richieste)
        o << "# " << b << " righe al posto di " << richieste
          << ": il conteggio richiesto non e' stato raggiunto\n";
    o << catena;
    if (!d.senza.empty()) {
        const Vincolo& g = d.vincoli[0];
        if (static_cast<int>(d.senza.size()) == g.m)
            o << "# ogni " << d.senza.size() << " delle sue posizioni in una riga ma";
        else
            o << "# " << g.k << " di ogni " << g.m
              << " delle sue posizioni in una riga ma dove sono";
        for (int p : d.senza)
            o << " " << p;
        o << "\n";
    }
    TabellaRidotta t = d.intestazione;
    if (d.parte) t.codici.clear();
    t.origine = b > richieste ? "incompleta" : "ricerca";
    t.righe = std::move(righe);
    o << ScriviTabella(t);
    return o.str();
}

} // namespace

const std::vector<TabellaDaCercare>& TabelleDaCercare() {
    static const std::vector<TabellaDaCercare> v = Costruisci();
    return v;
}

const TabellaDaCercare* TabellaDaCercareDi(const std::string& codice) {
    for (const auto& d : TabelleDaCercare())
        if (d.intestazione.codici[0] == codice) return &d;
    return nullptr;
}

int CercaTabella(const std::vector<std::string>& a) {
    if (a.size() < 5) return Uso();
    const TabellaDaCercare* d = TabellaDaCercareDi(a[1]);
    if (!d) {
        std::fprintf(stderr, "nessuna tabella da cercare per %s\n", a[1].c_str());
        return Uso();
    }
    const int richieste = d->intestazione.richieste;
    RichiestaGaranzia r;
    r.nn = d->intestazione.nn;
    r.posti = d->intestazione.k;
    r.vincoli = d->vincoli;
    r.irridondante = d->intestazione.irridondante;
    r.fissate = d->fisse;
    if (!d->ultima.empty()) r.fissate.push_back(d->ultima);
    r.vietate = d->vietate;
    const std::string& ordine = d->intestazione.ordine;
    const bool crescente = ordine == "crescente";
    if (crescente && !d->fisse.empty() && !d->ovunque) r.dopo = d->fisse.back();
    if (crescente) r.prima = d->ultima;
    if (ordine == "decrescente") {
        // the rows that move stand between the last and the first rows, the other way round
        r.dopo = d->ultima;
        if (!d->fisse.empty()) r.prima = d->fisse.back();
    }
    r.gradoMinimo = d->gradoMinimo;
    r.gradoMassimo = d->gradoMassimo;
    if (!d->senza.empty()) r.senza = InsiemiCon(d->senza, r.nn, d->vincoli[0].m);
    int righe = 0;
    if (!LeggiIntero(a[2], 1, 1000, righe)) return Uso();
    const std::filesystem::path file = a[3], partenza = a[4];
    std::string tabella = a[1], opzioni, v;
    int thread = 1, basi = 0, conteggi = 0, ripara = 0;
    bool tieni = false, togli = false, senzaFisse = false;
    std::vector<Blocco> date;     // rows given to stay in place
    std::vector<Blocco> scartate; // rows of the start left out
    uint64_t seme = 1;
    for (size_t i = 5; i < a.size(); ++i) {
        if (a[i] == "--tabella" && Valore(a, i, v) && v.size() == 13) {
            tabella = v;
            opzioni += " --tabella " + v;
        } else if (a[i] == "--passi" && Valore(a, i, v) && LeggiIntero(v, 0, 1LL << 50, r.passi)) {
        } else if (a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, seme)) {
        } else if (a[i] == "--tenuta" && Valore(a, i, v) && LeggiIntero(v, 2, 1000, r.tenuta)) {
        } else if (a[i] == "--thread" && Valore(a, i, v) && LeggiIntero(v, 1, 64, thread)) {
        } else if (a[i] == "--basi" && Valore(a, i, v) && LeggiIntero(v, 1, 1000, basi)) {
        } else if (a[i] == "--cicli" && Valore(a, i, v) && LeggiLista(v, 1, 64, r.cicli)) {
            opzioni += " --cicli " + v;
        } else if (a[i] == "--varia") {
            r.varia = true;
        } else if (a[i] == "--pesi") {
            r.pesi = true;
        } else if (a[i] == "--ricottura" && Valore(a, i, v) &&
                   LeggiReale(v, 0.01, 100, r.temperatura)) {
            opzioni += " --ricottura " + v;
        } else if (a[i] == "--conteggi" && Valore(a, i, v) && LeggiIntero(v, 1, 100000, conteggi)) {
            opzioni += " --conteggi " + v;
        } else if (a[i] == "--ripara" && Valore(a, i, v) && LeggiIntero(v, 1, 8, ripara)) {
            opzioni += " --ripara " + v;
        } else if (a[i] == "--tieni-migliore") {
            tieni = true;
        } else if (a[i] == "--togli") {
            togli = true;
        } else if (a[i] == "--gradi-liberi") {
            r.gradoMinimo = r.gradoMassimo = 0;
            opzioni += " --gradi-liberi";
        } else if ((a[i] == "--fissa" || a[i] == "--scarta") && Valore(a, i, v)) {
            // a row given to stay, or one of the start's to leave out
            Blocco x;
            if (!LeggiLista(v, 1, r.nn, x) || static_cast<int>(x.size()) != r.posti) return Uso();
            std::sort(x.begin(), x.end());
            if (std::adjacent_find(x.begin(), x.end()) != x.end()) return Uso();
            (a[i - 1] == "--fissa" ? date : scartate).push_back(x);
            opzioni += " " + a[i - 1] + " " + v;
        } else if (a[i] == "--senza-fisse") {
            // a start that a renumbering gives the family's first and last rows
            senzaFisse = true;
            r.fissate.clear();
            r.dopo.clear();
            r.prima.clear();
            opzioni += " --senza-fisse";
        } else {
            return Uso();
        }
    }
    if ((!r.cicli.empty() && basi == 0) || ((conteggi > 0 || ripara > 0) && !r.cicli.empty()) ||
        (conteggi > 0 && ripara > 0))
        return Uso();
    if (!date.empty()) {
        // rows given stay as they are, beside the family's fixed ones; in an orbit search each
        // stands with its whole orbit. They cannot keep to bounds of order, nor be forbidden.
        if (!r.dopo.empty() || !r.prima.empty()) {
            std::fprintf(stderr, "%s: le righe date non tengono l'ordine della famiglia "
                                 "(--senza-fisse)\n", a[1].c_str());
            return Uso();
        }
        for (const auto& x : date)
            for (const auto& y : Orbita(x, r.cicli)) {
                if (std::find(r.vietate.begin(), r.vietate.end(), y) != r.vietate.end()) {
                    std::fprintf(stderr, "%s: una riga data e' vietata nella famiglia\n",
                                 a[1].c_str());
                    return Uso();
                }
                if (std::find(r.fissate.begin(), r.fissate.end(), y) == r.fissate.end())
                    r.fissate.push_back(y);
            }
    }
    // --togli: the search asks coverage alone, and the rows that can be left out go after
    const bool irridondante = r.irridondante;
    if (togli) r.irridondante = false;
    // the rows asked count the fixed ones, the search moves the others
    const int fisse = static_cast<int>(r.fissate.size());
    if (righe <= fisse) return Uso();
    r.righe = r.cicli.empty() ? righe - fisse : basi;
    if (!r.cicli.empty()) opzioni += " --basi " + std::to_string(basi);
    std::string testoPartenza;
    if (partenza != "-") {
        testoPartenza = LeggiFile(partenza);
        if (!Partenza(partenza, tabella, r.nn, r.posti, r.inizio)) return 1;
        // rows left out of the start, each a row it holds: the search fills their place
        for (const auto& x : scartate) {
            const auto i = std::find(r.inizio.begin(), r.inizio.end(), x);
            if (i == r.inizio.end()) {
                std::fprintf(stderr, "%s: una riga da scartare non e' tra quelle di %s\n",
                             a[1].c_str(), partenza.c_str());
                return Uso();
            }
            r.inizio.erase(i);
        }
        std::erase_if(r.inizio, [&](const Blocco& b) {
            return std::find(r.fissate.begin(), r.fissate.end(), b) != r.fissate.end();
        });
    } else if (!scartate.empty()) {
        return Uso();
    }
    // several seeds at once: the first found wins, and its seed is the one recorded
    // a request the search refuses (cycles beyond the positions, orbits under the family's
    // bounds) is refused alike by every thread: the command then ends with its usage
    std::vector<EsitoGaranzia> esiti(thread);
    std::vector<std::string> rifiuti(thread);
    std::atomic<bool> basta{false};
    r.basta = &basta;
    {
        std::vector<std::thread> fili;
        for (int t = 0; t < thread; ++t)
            fili.emplace_back([&, t] {
                RichiestaGaranzia q = r;
                q.seme = seme + static_cast<uint64_t>(t);
                try {
                    esiti[t] = ripara > 0     ? RiparaGaranzia(q, ripara)
                               : conteggi > 0 ? CercaConConteggi(q, conteggi)
                                              : CercaGaranzia(q);
                } catch (const std::logic_error& e) {
                    rifiuti[t] = e.what();
                }
                if (esiti[t].trovato) basta = true;
            });
        for (auto& f : fili)
            f.join();
    }
    for (const auto& m : rifiuti)
        if (!m.empty()) {
            std::fprintf(stderr, "%s: %s\n", a[1].c_str(), m.c_str());
            return Uso();
        }
    // a row of an orbit search that its own images leave in place counts each image: where
    // a set must meet several rows, what was found is checked
    for (auto& e : esiti)
        if (e.trovato && !r.cicli.empty() && !SoddisfaSenza(e.righe, r.nn, r.vincoli, r.senza)) {
            e.trovato = false;
            e.migliore = 1;
        }
    // a covering with rows that can be left out: those rows go (rows are split back up to
    // the demanded count only when fewer are left)
    for (auto& e : esiti)
        if (!e.trovato && e.copre) {
            auto tenute = e.righe;
            TogliSuperflueGaranzia(tenute, r.nn, r.vincoli, r.fissate);
            if (static_cast<int>(tenute.size()) >= richieste ||
                AllargaGaranzia(tenute, r.nn, r.vincoli, richieste)) {
                e.righe = std::move(tenute);
                e.trovato = true;
                e.migliore = 0;
            }
        }
    int vinto = -1;
    for (int t = 0; t < thread && vinto < 0; ++t)
        if (esiti[t].trovato) vinto = t;
    long long meglio = -1;
    for (const auto& e : esiti)
        meglio = meglio < 0 ? e.migliore : std::min(meglio, e.migliore);
    if (vinto < 0) {
        std::printf("%s: %d righe non trovate (meglio %lld)\n", a[1].c_str(), righe, meglio);
        if (!tieni) return 1;
        vinto = 0;
        for (int t = 0; t < thread; ++t)
            if (esiti[t].migliore < esiti[vinto].migliore) vinto = t;
    }
    const auto& e = esiti[vinto];
    auto trovate = e.righe;
    if (e.trovato && (irridondante || togli)) {
        // the fixed rows stay, and must then be needed too
        TogliSuperflueGaranzia(trovate, r.nn, r.vincoli, r.fissate);
        const auto proprie = InsiemiPropri(trovate, r.nn, r.vincoli[0]);
        if (irridondante && std::find(proprie.begin(), proprie.end(), 0) != proprie.end()) {
            std::printf("%s: una riga fissa si puo' togliere\n", a[1].c_str());
            return 1;
        }
    }
    if (e.trovato && static_cast<int>(trovate.size()) < richieste &&
        !AllargaGaranzia(trovate, r.nn, r.vincoli, richieste)) {
        std::printf("non riesco a portarla a %d righe\n", richieste);
        return 1;
    }
    std::sort(trovate.begin(), trovate.end());
    for (const auto& f : r.fissate)
        if (!std::binary_search(trovate.begin(), trovate.end(), f)) {
            std::printf("una riga fissa e' andata persa\n");
            return 1;
        }
    if (!crescente && !senzaFisse) NellOrdine(*d, trovate);
    const int b = static_cast<int>(trovate.size());
    std::printf("%s: %s %d righe in %lld passi (seme %llu)\n", a[1].c_str(),
                e.trovato ? "trovate" : "quasi", b, e.passi,
                static_cast<unsigned long long>(seme + static_cast<uint64_t>(vinto)));
    std::ostringstream o;
    if (!e.trovato)
        o << "# " << e.migliore << " insiemi senza le loro righe: una partenza, non una tabella\n";
    else if (senzaFisse)
        o << "# senza le righe fisse della famiglia: una partenza da rinumerare\n";
    std::error_code ec;
    const bool stesso = partenza != "-" && std::filesystem::equivalent(file, partenza, ec);
    if (stesso) {
        std::istringstream prima(testoPartenza);
        for (std::string l; std::getline(prima, l);)
            if (l.rfind("# trovata da:", 0) == 0) o << l << "\n";
    }
    o << "# trovata da: numelio-tabelle cerca " << a[1] << " " << righe << " "
      << (stesso ? "<la tabella precedente>" : partenza.string()) << opzioni << " --passi "
      << e.passi << " --seme " << seme + static_cast<uint64_t>(vinto)
      << (r.tenuta != 6 ? " --tenuta " + std::to_string(r.tenuta) : "")
      << (r.varia ? " --varia" : "") << (r.pesi ? " --pesi" : "")
      << (tieni ? " --tieni-migliore" : "") << (togli ? " --togli" : "") << "\n";
    std::string testo;
    if (e.trovato && !senzaFisse) {
        testo = TestoTrovata(*d, std::move(trovate), o.str());
    } else {
        TabellaRidotta t = d->intestazione;
        if (d->parte) t.codici.clear();
        t.origine = "incompleta";
        t.righe = std::move(trovate);
        testo = o.str() + ScriviTabella(t);
    }
    if (!ScriviFile(file, testo)) {
        std::fprintf(stderr, "non riesco a scrivere %s\n", file.c_str());
        return 1;
    }
    return e.trovato && !senzaFisse ? 0 : 3;
}

namespace {

// A renumbering of the positions that makes `prime` (ascending) the first rows of the table in
// ascending order: the fixed rows are matched in turn with rows of the table whose positions
// take their labels consistently, and for each match the other positions exchange the free
// labels by a seeded local search until every other row stands after the last of them. Empty
// when none is found.
std::vector<Blocco> RinumeraSullePrime(const std::vector<Blocco>& righe, int nn,
                                       const std::vector<Blocco>& prime, uint64_t seme) {
    std::mt19937_64 caso(seme);
    std::vector<int> nome(nn + 1, 0), posizione(nn + 1, 0); // position -> label, label -> position
    std::vector<bool> presa(righe.size(), false);
    const Blocco& ultimaPrima = prime.back();
    auto rinominata = [&](const Blocco& x) {
        Blocco y;
        for (int p : x)
            y.push_back(nome[p]);
        std::sort(y.begin(), y.end());
        return y;
    };
    // the rows that would stand among the first ones
    auto costo = [&]() {
        int c = 0;
        for (size_t i = 0; i < righe.size(); ++i)
            c += !presa[i] && rinominata(righe[i]) <= ultimaPrima;
        return c;
    };
    // whether the rows not matched, but as many as fixed rows are left to match, can still
    // stand after the first ones: with the largest labels not given for their positions not
    // named yet
    auto possibile = [&](size_t restano) {
        std::vector<int> libere;
        for (int l = nn; l >= 1; --l)
            if (!posizione[l]) libere.push_back(l);
        for (size_t i = 0; i < righe.size(); ++i) {
            if (presa[i]) continue;
            Blocco y;
            size_t prossima = 0;
            for (int p : righe[i])
                y.push_back(nome[p] ? nome[p] : libere[prossima++]);
            std::sort(y.begin(), y.end());
            if (y <= ultimaPrima && restano-- == 0) return false;
        }
        return true;
    };
    auto completa = [&]() {
        std::vector<int> liberi, etichette;
        for (int p = 1; p <= nn; ++p) {
            if (!nome[p]) liberi.push_back(p);
            if (!posizione[p]) etichette.push_back(p);
        }
        std::shuffle(etichette.begin(), etichette.end(), caso);
        for (size_t i = 0; i < liberi.size(); ++i)
            nome[liberi[i]] = etichette[i];
        if (ScambiaLeEtichette(nome, liberi, caso, costo) == 0) return true;
        for (int p : liberi)
            nome[p] = 0;
        return false;
    };
    std::function<bool(size_t)> abbina = [&](size_t f) {
        if (f == prime.size()) return completa();
        const Blocco& fissa = prime[f];
        for (size_t j = 0; j < righe.size(); ++j) {
            if (presa[j]) continue;
            // the row's positions already named must name labels of the fixed row, and its
            // labels already given must come from positions of the row
            Blocco nuove, etichette;
            bool va = true;
            for (int p : righe[j])
                if (!nome[p])
                    nuove.push_back(p);
                else if (!std::binary_search(fissa.begin(), fissa.end(), nome[p]))
                    va = false;
            for (int l : fissa)
                if (!posizione[l])
                    etichette.push_back(l);
                else if (!std::binary_search(righe[j].begin(), righe[j].end(), posizione[l]))
                    va = false;
            if (!va || nuove.size() != etichette.size()) continue;
            presa[j] = true;
            do {
                for (size_t i = 0; i < nuove.size(); ++i) {
                    nome[nuove[i]] = etichette[i];
                    posizione[etichette[i]] = nuove[i];
                }
                if (possibile(prime.size() - f - 1) && abbina(f + 1)) return true;
            } while (std::next_permutation(etichette.begin(), etichette.end()));
            for (size_t i = 0; i < nuove.size(); ++i)
                nome[nuove[i]] = posizione[etichette[i]] = 0;
            presa[j] = false;
        }
        return false;
    };
    if (!abbina(0)) return {};
    std::vector<Blocco> r;
    for (const auto& x : righe)
        r.push_back(rinominata(x));
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

int RinumeraCercata(const std::vector<std::string>& a) {
    auto uso = [] {
        std::fprintf(stderr,
                     "uso: numelio-tabelle rinumera <codice> <righe> <file> <partenza> [--seme n]\n"
                     "                     [--prima r --ultima r [--riga n:r ...] | --mappa m]\n");
        return 2;
    };
    if (a.size() < 5) return uso();
    const TabellaDaCercare* d = TabellaDaCercareDi(a[1]);
    int righe = 0;
    // an order of its own keeps the other rows ascending between the first and the last
    const bool crescente = d && d->intestazione.ordine == "crescente";
    if (!d || (!crescente && d->intestazione.ordine != "propria") ||
        !LeggiIntero(a[2], 1, 1000, righe))
        return uso();
    const int nn = d->intestazione.nn;
    uint64_t seme = 1;
    Blocco prima, ultima;
    // rows at given places in ascending order (1 the first), between the first and the last
    std::vector<Blocco> alPosto;
    std::vector<int> posti;
    // the name each position takes, in the order of the positions
    std::vector<int> mappa;
    std::string v;
    auto riga = [&](const std::string& testo, Blocco& x) {
        if (!LeggiLista(testo, 1, nn, x) || static_cast<int>(x.size()) != d->intestazione.k)
            return false;
        std::sort(x.begin(), x.end());
        return std::adjacent_find(x.begin(), x.end()) == x.end();
    };
    for (size_t i = 5; i < a.size(); ++i) {
        std::vector<int> x;
        int posto = 0;
        if ((a[i] == "--prima" || a[i] == "--ultima") && Valore(a, i, v)) {
            if (!riga(v, x)) return uso();
            (a[i - 1] == "--prima" ? prima : ultima) = x;
        } else if (a[i] == "--riga" && Valore(a, i, v)) {
            const size_t due = v.find(':');
            if (due == std::string::npos || !LeggiIntero(v.substr(0, due), 2, righe - 1, posto) ||
                !riga(v.substr(due + 1), x))
                return uso();
            alPosto.push_back(x);
            posti.push_back(posto);
        } else if (a[i] == "--mappa" && Valore(a, i, v)) {
            // a permutation of 1..nn
            if (!LeggiLista(v, 1, nn, mappa) || static_cast<int>(mappa.size()) != nn) return uso();
            std::vector<int> nomi = mappa;
            std::sort(nomi.begin(), nomi.end());
            if (std::adjacent_find(nomi.begin(), nomi.end()) != nomi.end()) return uso();
        } else if (!(a[i] == "--seme" && Valore(a, i, v) && LeggiSeme(v, seme))) {
            return uso();
        }
    }
    // The first and last rows are the family's own, or, for a family that fixes none in its
    // searches, the ones given; or a family that fixes only the rows it begins with, which
    // are matched onto rows of the table, or several rows it begins with and one it ends with,
    // matched together. A table still above its count may be renumbered too, as a renumbering
    // keeps every guarantee and the count.
    if (prima.empty() != ultima.empty() || righe < d->intestazione.richieste) return uso();
    // a map given in full is for a family that fixes no rows, alone
    if (!mappa.empty() &&
        (!prima.empty() || !alPosto.empty() || !d->fisse.empty() || !d->ultima.empty()))
        return uso();
    const bool soloPrime = d->fisse.size() > 1 && d->ultima.empty();
    const bool testaCoda = d->fisse.size() > 1 && !d->ultima.empty();
    if (soloPrime || testaCoda) {
        if (!prima.empty() || !crescente) return uso();
    } else if (prima.empty() && mappa.empty()) {
        if (d->fisse.size() != 1 || d->ultima.empty()) return uso();
        prima = d->fisse[0];
        ultima = d->ultima;
    } else if (mappa.empty() &&
               (!d->fisse.empty() || !d->ultima.empty() || !crescente || !(prima < ultima))) {
        return uso();
    }
    if (!alPosto.empty() && (soloPrime || testaCoda || d->fisse.size() == 1)) return uso();
    const std::filesystem::path file = a[3], partenza = a[4];
    const std::string testo = LeggiFile(partenza);
    std::vector<Blocco> inizio;
    if (!Partenza(partenza, a[1], nn, d->intestazione.k, inizio)) return 1;
    if (static_cast<int>(inizio.size()) != righe || !Soddisfa(inizio, nn, d->vincoli)) {
        std::printf("%s: la partenza non e' una tabella di %d righe\n", a[1].c_str(), righe);
        return 1;
    }
    // the rows per position that the family bounds (a renumbering keeps them)
    std::vector<int> grado(nn + 1, 0);
    for (const auto& x : inizio)
        for (int p : x)
            ++grado[p];
    for (int p = 1; p <= nn; ++p)
        if ((d->gradoMinimo > 0 && grado[p] < d->gradoMinimo) ||
            (d->gradoMassimo > 0 && grado[p] > d->gradoMassimo)) {
            std::printf("%s: la posizione %d sta in %d righe\n", a[1].c_str(), p, grado[p]);
            return 1;
        }
    VincoliNomi vincoli;
    vincoli.posti = posti;
    // each position by its name in the map
    auto mappata = [&] {
        auto r = sei::Porta(inizio, mappa);
        std::sort(r.begin(), r.end());
        return r;
    };
    auto nuove =
        !mappa.empty() ? mappata()
        : soloPrime    ? RinumeraSullePrime(inizio, nn, d->fisse, seme)
        : testaCoda    ? RinumeraTestaCoda(inizio, nn, d->fisse, {d->ultima}, {}, seme, 200000)
        : !alPosto.empty()
            ? RinumeraTestaCoda(inizio, nn, {prima}, {ultima}, alPosto, seme, 200000, vincoli)
            : Rinumera(inizio, nn, prima, ultima, seme, crescente);
    if (nuove.empty()) {
        std::printf("%s: nessuna numerazione trovata\n", a[1].c_str());
        return 1;
    }
    auto tenute = nuove;
    if (d->intestazione.irridondante) TogliSuperflueGaranzia(tenute, nn, d->vincoli);
    if (tenute.size() != nuove.size()) {
        std::printf("%s: una riga si puo' togliere\n", a[1].c_str());
        return 1;
    }
    // the chain of the start when it is the same table, then this step
    std::error_code ec;
    const bool stesso = std::filesystem::equivalent(file, partenza, ec);
    std::string catena;
    if (stesso) {
        std::istringstream prima(testo);
        for (std::string l; std::getline(prima, l);)
            if (l.rfind("# trovata da:", 0) == 0) catena += l + "\n";
    }
    catena += "# trovata da: numelio-tabelle rinumera " + a[1] + " " + a[2] + " " +
              (stesso ? std::string("<la tabella precedente>") : partenza.string());
    for (size_t i = 5; i < a.size(); ++i)
        catena += " " + a[i];
    catena += "\n";
    if (!crescente) NellOrdine(*d, nuove);
    std::printf("%s: rinumerata, %d righe\n", a[1].c_str(), righe);
    if (!ScriviFile(file, TestoTrovata(*d, std::move(nuove), catena))) {
        std::fprintf(stderr, "non riesco a scrivere %s\n", file.c_str());
        return 1;
    }
    return 0;
}

int AnelloTabella(const std::vector<std::string>& a) {
    auto uso = [] {
        std::fprintf(stderr, "uso: numelio-tabelle anello <codice> <gruppi g1,g2,g3> <file> "
                             "[--passi N] [--semi S] [--piu p1,p2,p3]\n");
        return 2;
    };
    if (a.size() < 4) return uso();
    const TabellaDaCercare* d = TabellaDaCercareDi(a[1]);
    std::vector<int> gruppi, piu = {0, 0, 0};
    if (!d || d->intestazione.garanzia != "3con4" || !LeggiLista(a[2], 5, 13, gruppi) ||
        gruppi.size() != 3 ||
        std::accumulate(gruppi.begin(), gruppi.end(), 0) != d->intestazione.nn)
        return uso();
    long long passi = 1000000;
    int semi = 8;
    std::string v, opzioni;
    for (size_t i = 4; i < a.size(); ++i) {
        if (a[i] == "--passi" && Valore(a, i, v) && LeggiIntero(v, 1, 1LL << 40, passi)) {
            opzioni += " --passi " + v;
        } else if (a[i] == "--semi" && Valore(a, i, v) && LeggiIntero(v, 1, 1000, semi)) {
            opzioni += " --semi " + v;
        } else if (a[i] == "--piu" && Valore(a, i, v) && LeggiLista(v, 0, 100, piu) &&
                   piu.size() == 3) {
            opzioni += " --piu " + v;
        } else {
            return uso();
        }
    }
    const int nn = d->intestazione.nn;
    std::vector<Blocco> righe;
    try {
        righe = AnelloTreDiQuattro(gruppi, piu, passi, semi);
    } catch (const std::logic_error& e) {
        std::printf("%s: nessun anello %s (%s)\n", a[1].c_str(), a[2].c_str(), e.what());
        return 1;
    }
    if (!Soddisfa(righe, nn, d->vincoli)) {
        std::printf("%s: l'anello %s non da' la garanzia\n", a[1].c_str(), a[2].c_str());
        return 1;
    }
    // rows that the ring holds in more than it needs go, and a ring below the count is raised
    TogliSuperflueGaranzia(righe, nn, d->vincoli);
    const int richieste = d->intestazione.richieste;
    if (static_cast<int>(righe.size()) < richieste &&
        !AllargaGaranzia(righe, nn, d->vincoli, richieste)) {
        std::printf("non riesco a portarla a %d righe\n", richieste);
        return 1;
    }
    std::sort(righe.begin(), righe.end());
    std::printf("%s: anello di %zu righe\n", a[1].c_str(), righe.size());
    const std::string catena =
        "# trovata da: numelio-tabelle anello " + a[1] + " " + a[2] + opzioni + "\n";
    if (!ScriviFile(a[3], TestoTrovata(*d, std::move(righe), catena))) {
        std::fprintf(stderr, "non riesco a scrivere %s\n", a[3].c_str());
        return 1;
    }
    return 0;
}

} // namespace numelio::tavole
