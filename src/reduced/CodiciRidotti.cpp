/*
 * Holds the table of known codes in a compact form and answers which module and which kind of
 * target serve a code. Espandi unfolds the rules of Regole into one entry per code, and
 * IndiceCodici does this once, on first use, and records for each code the first entry of each
 * module. CercaCodice walks that record in module order, so the order of the modules and of the
 * rules decides who serves a code. The functions that read digits, names and base codes work on
 * fixed character places and do not consult the table. CodiciFileTabella keeps its own list of
 * base codes, which has to agree with the File rules.
 */
#include "reduced/CodiciRidotti.h"

#include "reduced/FonteTabelle.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <unordered_map>

namespace numelio {

namespace {

// Indexed by the numeric value of ModuloRidotti, as NomiDispatcher is, so both lists must keep the
// order of that enumeration and have NumeroModuli names.
constexpr const char* NomiModuli[] = {"MSeiSei2",        "MSeiSei", "MCinqueCinque",
                                      "MQuattroQuattro", "MTreTre", "MDueDue"};
constexpr const char* NomiDispatcher[] = {"CercaTabellaSei2",   "CercaTabellaSei",
                                          "CercaTabellaCinque", "CercaTabellaQuattro",
                                          "CercaTabellaTre",    "CercaTabellaDue"};

// A form of a rule: a code, with "nn" standing for the two digits of nn over da..a, or a
// single code (da = a = 0).
struct Forma {
    // A null pointer marks the end of a rule's forms: the loops over forme stop at the first one,
    // so no form may follow an empty place.
    const char* codice = nullptr;
    // Both ends are included. da = 0 is what tells a single code from a range, so a range cannot
    // start at 0.
    int8_t da = 0, a = 0;
};

// One rule of the code table (its forms over ranges are forms of one base code, which names
// their tables): the codes of its forms, the single codes first, then nn
// ascending and the forms in their order for each nn, all served by one kind of target. A table
// is named `tabella` (with "nn" standing for the table's nn), or, without it, by the own name of
// the rule's first single code (for its single codes: a base and the forms that share its
// table) or of its first form over a range at the table's nn. The table's nn is nn itself, or,
// with a step, the start of the run of `passo` values from `ancora` that holds nn.
struct Regola {
    ModuloRidotti modulo;
    Bersaglio bersaglio;
    // Some rules fill all five places, so the loops must stop at the array's end as well as at an
    // empty form.
    std::array<Forma, 5> forme;
    const char* tabella = nullptr;
    int8_t ancora = 0, passo = 0;
    // Marks codes that count as known only if the table source holds their table; CercaCodice
    // passes over the entry otherwise.
    bool lacuna = false;
};

// Short names that keep each rule of Regole readable as a row: module, target, forms.
constexpr ModuloRidotti S2 = ModuloRidotti::MSeiSei2;
constexpr ModuloRidotti S6 = ModuloRidotti::MSeiSei;
constexpr ModuloRidotti C5 = ModuloRidotti::MCinqueCinque;
constexpr ModuloRidotti Q4 = ModuloRidotti::MQuattroQuattro;
constexpr ModuloRidotti T3 = ModuloRidotti::MTreTre;
constexpr ModuloRidotti D2 = ModuloRidotti::MDueDue;
constexpr Bersaglio U = Bersaglio::TabellaUnica;
constexpr Bersaglio T = Bersaglio::Tabella;
constexpr Bersaglio F = Bersaglio::File;
constexpr Bersaglio G = Bersaglio::GeneraG12;

// Each module lists both null codes in its first rule. The first pass therefore finds them in
// MSeiSei2, and the second, which leaves that module out, in MSeiSei.
constexpr Forma Nullo1{"O0N00F0G00V00"}, Nullo2{"R0N00F0G00V00"};

// The modules' codes, module by module in the lookup's order.
const Regola Regole[] = {
    // ---- CercaTabellaSei2: reduced systems of six numbers guaranteeing 2 to 5 if 6, and the
    // orthogonal systems of 3 if 5.
    {S2, U, {Nullo1, Nullo2}},
    {S2, U, {{{"R6NnnF0G36V01", 7, 9}, {"R6NnnF0G46V01", 7, 8}, {"R6NnnF0G56V01", 6, 7}}}},
    {S2, F, {{{"R6NnnF0G36V01", 59, 90}}}},
    {S2, F, {{{"R6NnnF0G46V01", 28, 67}, {"R6N69F0G46V01"}}}},
    {S2, F, {{{"R6NnnF0G46V01", 80, 88}, {"R6N90F0G46V01"}}}},
    {S2, F, {{{"R6NnnF0G56V01", 17, 51}}}},
    {S2, F, {{{"O6NnnF0G35V01", 54, 90}}}},
    {S2, T, {{{"R6NnnF0G26V01", 13, 90}}}},
    {S2, T, {{{"R6NnnF0G36V01", 10, 58}}}},
    {S2, T, {{{"R6NnnF0G46V01", 10, 27}}}},
    {S2, T, {{{"R6NnnF0G56V01", 8, 16}}}},
    {S2, T, {{{"O6N09F0G35V01"}, {"O6NnnF0G35V01", 11, 53}}}},
    {S2, T, {{{"O6NnnF0G35V02", 26, 26}, {"O6NnnF0G35V02", 28, 28}}}},
    {S2, T, {{{"O6NnnF0G35V03", 30, 31}}}},
    // Served by the tables of other codes, whose names they carry.
    {S2, T, {{{"R6N11F0G26V01"}}}, "O6N10F0G25"},
    {S2, T, {{{"R6N12F0G26V01"}}}, "O6N11F0G25"},
    {S2, T, {{{"R6N09F0G46V01"}}}, "O6N09F0G22"},
    {S2, T, {{{"O6N10F0G35V01"}}}, "O6N10F0G23"},
    // Gaps inside the families.
    {S2,
     T,
     {{{"R6NnnF0G46V01", 68, 68}, {"R6NnnF0G46V01", 70, 79}, {"R6NnnF0G46V01", 89, 89}}},
     nullptr,
     0,
     0,
     true},

    // ---- CercaTabellaSei: the six-number orthogonal tables.
    {S6, U, {Nullo1, Nullo2}},
    {S6,
     G,
     {{{"O6NnnF0G12V01", 6, 90},
       {"O6NnnF1G12V01", 6, 90},
       {"O6NnnF2G12V01", 6, 90},
       {"O6NnnF3G12V01", 6, 90},
       {"O6NnnF4G12V01", 6, 90}}}},
    {S6, T, {{{"O6NnnF0G22V01", 7, 90}}}},
    {S6, T, {{{"O6NnnF0G23V01", 9, 60}, {"O6NnnF0G23V01", 62, 90}}}},
    {S6, T, {{{"O6NnnF0G24V01", 9, 90}}}},
    {S6, T, {{{"O6NnnF0G25V01", 10, 90}}}},
    {S6, T, {{{"O6NnnF0G33V01", 7, 32}}}},
    {S6, F, {{{"O6NnnF0G33V01", 33, 90}}}},
    {S6, T, {{{"O6NnnF0G33V02", 11, 13}, {"O6NnnF0G33V02", 16, 16}, {"O6NnnF0G33V02", 18, 18}}}},
    {S6, T, {{{"O6N15F0G33V03"}}}},
    {S6, T, {{{"O6N10F0G33V05"}}}},
    {S6, T, {{{"O6N11F0G33V08"}}}},
    {S6, T, {{{"O6NnnF0G34V01", 9, 39}}}},
    {S6, F, {{{"O6NnnF0G34V01", 40, 90}}}},
    {S6, T, {{{"O6NnnF0G44V01", 7, 18}}}},
    {S6, T, {{{"O6NnnF0G44V02", 10, 12}}}},
    {S6, T, {{{"O6N11F0G44V03"}}}, "O6N11F0G33V08"},
    {S6, F, {{{"O6NnnF0G44V01", 19, 70}}}},
    {S6, T, {{{"O6N08F0G45V01"}}}, "O6N08F0G22"},
    {S6, T, {{{"O6N09F0G45V01"}}}, "O6N09F0G22"},
    {S6, T, {{{"O6NnnF0G45V01", 10, 24}}}},
    {S6, T, {{{"O6NnnF0G45V02", 10, 11}, {"O6NnnF0G45V02", 13, 15}}}},
    {S6, T, {{{"O6NnnF0G45V06", 12, 12}, {"O6NnnF0G45V06", 14, 14}}}},
    {S6, T, {{{"O6N17F0G45V03"}}}},
    {S6, F, {{{"O6NnnF0G45V01", 25, 60}, {"O6N81F0G45V01"}}}},
    {S6, T, {{{"O6NnnF0G55V01", 7, 13}}}},
    {S6, F, {{{"O6NnnF0G55V01", 14, 40}}}},
    {S6, T, {{{"O6N61F0G23V01"}}}, nullptr, 0, 0, true},
    {S6, T, {{{"O6NnnF0G45V01", 61, 80}, {"O6NnnF0G45V01", 82, 90}}}, nullptr, 0, 0, true},

    // ---- CercaTabellaCinque: the five-number base tables and their forms with one fixed
    // number (each base code followed by its twin), in the module's order of tests.
    {C5, U, {Nullo1, Nullo2}},
    {C5, U, {{{"R5NnnF0G05V01", 5, 90}}}},
    {C5, U, {{{"O5N05F3G33V01"}, {"O5N05F3G44V01"}, {"O5N05F1G22V01"}}}},
    {C5, U, {{{"O5NnnF2G22V01", 5, 25}}}},
    {C5, U, {{{"O5N05F0G44V01"}, {"O5N05F0G22V01"}, {"O5N05F0G33V01"}}}},
    {C5, U, {{{"O5N07F3G33V01"}, {"O5N06F3G33V01"}}}},
    {C5, U, {{{"O5NnnF3G33V01", 8, 25}}}},
    {C5, U, {{{"O5NnnF3G22V01", 5, 25}}}},
    {C5, U, {{{"R5NnnF0G45V01", 5, 6}, {"R6NnnF1G56V01", 5, 6}}}},
    {C5, T, {{{"R5NnnF0G45V01", 7, 19}, {"R6NnnF1G56V01", 7, 19}}}},
    {C5, F, {{{"R5NnnF0G45V01", 20, 50}, {"R6NnnF1G56V01", 20, 50}}}},
    {C5, T, {{{"O5NnnF0G44V01", 6, 15}, {"O6NnnF1G55V01", 6, 15}}}},
    {C5, F, {{{"O5NnnF0G44V01", 16, 40}, {"O6NnnF1G55V01", 16, 40}}}},
    {C5, U, {{{"R5NnnF0G35V01", 5, 7}, {"R6NnnF1G46V01", 5, 7}}}},
    {C5, T, {{{"R5N08F0G35V01"}, {"R6N08F1G46V01"}}}, "O5N08F0G23"},
    {C5, T, {{{"R5NnnF0G35V01", 9, 15}, {"R6NnnF1G46V01", 9, 15}}}},
    {C5, T, {{{"R5N15F0G35V08"}, {"R6N15F1G46V08"}}}},
    {C5, T, {{{"R5NnnF0G35V01", 16, 17}, {"R6NnnF1G46V01", 16, 17}}}},
    {C5, T, {{{"R5N17F0G35V04"}, {"R6N17F1G46V04"}}}},
    {C5, T, {{{"R5N18F0G35V01"}, {"R6N18F1G46V01"}}}},
    {C5, T, {{{"R5N18F0G35V02"}, {"R6N18F1G46V02"}}}},
    {C5, T, {{{"R5NnnF0G35V01", 19, 42}, {"R6NnnF1G46V01", 19, 42}}}},
    {C5, F, {{{"R5NnnF0G35V01", 43, 90}, {"R6NnnF1G46V01", 43, 90}}}},
    {C5, T, {{{"O5NnnF0G34V01", 7, 32}, {"O6NnnF1G45V01", 7, 32}}}},
    {C5, F, {{{"O5NnnF0G34V01", 33, 66}, {"O6NnnF1G45V01", 33, 66}}}},
    {C5, F, {{{"O5N75F0G34V01"}, {"O6N75F1G45V01"}}}},
    {C5, T, {{{"O5NnnF0G33V01", 6, 26}, {"O6NnnF1G44V01", 6, 26}}}},
    {C5, F, {{{"O5NnnF0G33V01", 27, 90}, {"O6NnnF1G44V01", 27, 90}}}},
    {C5, U, {{{"R5NnnF0G25V01", 5, 8}, {"R6NnnF1G36V01", 5, 8}}}},
    {C5, T, {{{"R5NnnF0G25V01", 9, 10}, {"R6NnnF1G36V01", 9, 10}}}},
    {C5, T, {{{"R5NnnF0G25V01", 11, 12}, {"R6NnnF1G36V01", 11, 12}}}},
    {C5, T, {{{"R5NnnF0G25V01", 13, 90}, {"R6NnnF1G36V01", 13, 90}}}},
    {C5, T, {{{"O5NnnF0G24V01", 8, 9}, {"O6NnnF1G35V01", 8, 9}}}, nullptr, 8, 2},
    {C5, T, {{{"O5NnnF0G24V01", 10, 90}, {"O6NnnF1G35V01", 10, 90}}}},
    {C5, T, {{{"O5NnnF0G23V01", 7, 90}, {"O6NnnF1G34V01", 7, 90}}}},
    {C5, T, {{{"O5NnnF0G22V01", 6, 77}, {"O6NnnF1G33V01", 6, 77}}}},
    {C5, F, {{{"O5NnnF0G22V01", 78, 90}, {"O6NnnF1G33V01", 78, 90}}}},
    {C5, U, {{{"R5NnnF0G15V01", 5, 9}, {"R6NnnF1G26V01", 5, 9}}}},
    {C5, T, {{{"R5NnnF0G15V01", 10, 89}, {"R6NnnF1G26V01", 10, 89}}}, nullptr, 10, 5},
    {C5, T, {{{"R5N90F0G15V01"}}}},

    // ---- CercaTabellaQuattro: the four-number base tables, their forms with one and two
    // fixed numbers, and the tables of two fixed numbers guaranteeing 3 if 3.
    {Q4, U, {Nullo1, Nullo2}},
    {Q4, U, {{{"R4NnnF0G04V01", 4, 90}}}},
    {Q4, U, {{{"O4NnnF2G22V01", 4, 25}, {"O4NnnF3G22V01", 4, 25}, {"O4NnnF3G33V01", 4, 25}}}},
    {Q4,
     U,
     {{{"O4N04F0G22V01"},
       {"O4N04F0G33V01"},
       {"O4N04F1G22V01"},
       {"O4N04F1G33V01"},
       {"O4N04F2G33V01"}}}},
    {Q4, U, {{{"R4NnnF0G14V01", 4, 7}, {"R5NnnF1G25V01", 4, 7}, {"R6NnnF2G36V01", 4, 7}}}},
    {Q4, U, {{{"R4NnnF0G24V01", 4, 6}, {"R5NnnF1G35V01", 4, 6}, {"R6NnnF2G46V01", 4, 6}}}},
    {Q4, U, {{{"R4NnnF0G34V01", 4, 5}, {"R5NnnF1G45V01", 4, 5}, {"R6NnnF2G56V01", 4, 5}}}},
    {Q4, F, {{{"O4NnnF0G22V01", 61, 90}, {"O5NnnF1G33V01", 61, 90}, {"O6NnnF2G44V01", 61, 90}}}},
    {Q4, F, {{{"O4NnnF0G23V01", 86, 90}, {"O5NnnF1G34V01", 86, 90}, {"O6NnnF2G45V01", 86, 90}}}},
    {Q4, F, {{{"O4NnnF0G33V01", 21, 65}, {"O5NnnF1G44V01", 21, 65}, {"O6NnnF2G55V01", 21, 65}}}},
    {Q4, F, {{{"R4NnnF0G34V01", 27, 51}, {"R5NnnF1G45V01", 27, 51}, {"R6NnnF2G56V01", 27, 51}}}},
    {Q4, T, {{{"O4NnnF0G22V01", 5, 60}, {"O5NnnF1G33V01", 5, 60}, {"O6NnnF2G44V01", 5, 60}}}},
    {Q4, T, {{{"O4NnnF0G23V01", 6, 18}, {"O5NnnF1G34V01", 6, 18}, {"O6NnnF2G45V01", 6, 18}}}},
    {Q4, T, {{{"O4NnnF0G23V01", 20, 85}, {"O5NnnF1G34V01", 20, 85}, {"O6NnnF2G45V01", 20, 85}}}},
    {Q4, T, {{{"O4NnnF0G33V01", 5, 20}, {"O5NnnF1G44V01", 5, 20}, {"O6NnnF2G55V01", 5, 20}}}},
    {Q4,
     T,
     {{{"R4NnnF0G14V01", 8, 90}, {"R5NnnF1G25V01", 8, 89}, {"R6NnnF2G36V01", 8, 88}}},
     nullptr,
     8,
     4},
    {Q4, T, {{{"R4NnnF0G24V01", 7, 90}, {"R5NnnF1G35V01", 7, 90}, {"R6NnnF2G46V01", 7, 90}}}},
    {Q4, T, {{{"R4NnnF0G34V01", 6, 26}, {"R5NnnF1G45V01", 6, 26}, {"R6NnnF2G56V01", 6, 26}}}},
    {Q4, T, {{{"O6N05F2G33V01"}}}},
    {Q4, T, {{{"O6N06F2G33V01"}, {"R6N06F2G33V01"}}}},
    {Q4, T, {{{"O6NnnF2G33V01", 8, 8}, {"O6NnnF2G33V01", 11, 11}}}},
    {Q4, T, {{{"O6N18F2G33V01"}, {"R6N18F2G33V01"}}}},
    {Q4, T, {{{"O6NnnF2G33V01", 20, 22}}}},
    {Q4,
     T,
     {{{"R6NnnF2G33V01", 5, 5},
       {"R6NnnF2G33V01", 7, 7},
       {"R6NnnF2G33V01", 9, 10},
       {"R6NnnF2G33V01", 12, 17},
       {"R6NnnF2G33V01", 19, 19}}}},
    {Q4, T, {{{"R6NnnF2G33V01", 23, 23}}}},
    {Q4, T, {{{"O4N19F0G23V01"}, {"O5N19F1G34V01"}, {"O6N19F2G45V01"}}}, nullptr, 0, 0, true},

    // ---- CercaTabellaTre: the three-number base tables and their forms with one to three
    // fixed numbers.
    {T3, U, {Nullo1, Nullo2}},
    {T3, U, {{{"O3N03F0G22V01"}, {"O3NnnF1G22V01", 3, 4}}}},
    {T3, U, {{{"O3NnnF2G22V01", 3, 25}, {"O3NnnF3G22V01", 3, 25}}}},
    {T3, U, {{{"R3NnnF0G03V01", 3, 90}}}},
    {T3,
     U,
     {{{"R3NnnF0G23V01", 3, 4},
       {"R4NnnF1G34V01", 3, 4},
       {"R5NnnF2G45V01", 3, 4},
       {"R6NnnF3G56V01", 3, 4}}}},
    {T3,
     U,
     {{{"R3NnnF0G13V01", 3, 5},
       {"R4NnnF1G24V01", 3, 5},
       {"R5NnnF2G35V01", 3, 5},
       {"R6NnnF3G46V01", 3, 5}}}},
    {T3,
     T,
     {{{"O3NnnF0G22V01", 4, 42},
       {"O4NnnF1G33V01", 4, 42},
       {"O5NnnF2G44V01", 4, 42},
       {"O6NnnF3G55V01", 4, 42}}}},
    {T3,
     F,
     {{{"O3NnnF0G22V01", 43, 48},
       {"O4NnnF1G33V01", 43, 48},
       {"O5NnnF2G44V01", 43, 48},
       {"O6NnnF3G55V01", 43, 48}}}},
    {T3,
     F,
     {{{"O3NnnF0G22V01", 50, 90},
       {"O4NnnF1G33V01", 50, 90},
       {"O5NnnF2G44V01", 50, 90},
       {"O6NnnF3G55V01", 50, 90}}}},
    {T3,
     T,
     {{{"R3NnnF0G23V01", 5, 60},
       {"R4NnnF1G34V01", 5, 60},
       {"R5NnnF2G45V01", 5, 60},
       {"R6NnnF3G56V01", 5, 60}}}},
    {T3,
     F,
     {{{"R3NnnF0G23V01", 61, 90},
       {"R4NnnF1G34V01", 61, 90},
       {"R5NnnF2G45V01", 61, 90},
       {"R6NnnF3G56V01", 61, 90}}}},
    {T3,
     T,
     {{{"R3NnnF0G13V01", 6, 90},
       {"R4NnnF1G24V01", 6, 89},
       {"R5NnnF2G35V01", 6, 88},
       {"R6NnnF3G46V01", 6, 87}}},
     nullptr,
     6,
     3},
    {T3, T, {{{"O6NnnF3G44V01", 4, 22}}}},
    {T3,
     T,
     {{{"O3N49F0G22V01"}, {"O4N49F1G33V01"}, {"O5N49F2G44V01"}, {"O6N49F3G55V01"}}},
     nullptr,
     0,
     0,
     true},

    // ---- CercaTabellaDue: the pair tables and their forms with one to four fixed numbers,
    // nn ascending and d ascending within each nn.
    {D2, U, {Nullo1, Nullo2}},
    {D2,
     U,
     {{{"R2NnnF0G12V01", 2, 3},
       {"R3NnnF1G23V01", 2, 3},
       {"R4NnnF2G34V01", 2, 3},
       {"R5NnnF3G45V01", 2, 3},
       {"R6NnnF4G56V01", 2, 3}}}},
    {D2,
     T,
     {{{"R2NnnF0G12V01", 4, 90},
       {"R3NnnF1G23V01", 4, 89},
       {"R4NnnF2G34V01", 4, 88},
       {"R5NnnF3G45V01", 4, 87},
       {"R6NnnF4G56V01", 4, 86}}},
     nullptr,
     4,
     2},
};

// Replaces the first lower-case "nn" with two digits: R6NnnF0G36V01 with 7 gives R6N07F0G36V01.
// The capital N before it does not match, and a text without "nn" comes back unchanged, which is
// how single codes pass through. The buffer has room for two digits and the terminator, so nn must
// lie in 0 to 99.
std::string ConNN(const char* modello, int nn) {
    std::string s = modello;
    const auto i = s.find("nn");
    if (i != std::string::npos) {
        char due[3];
        std::snprintf(due, sizeof due, "%02d", nn);
        s.replace(i, 2, due);
    }
    return s;
}

// Goes through each rule twice: first to find the forms that name its tables, then to add its
// entries. The resulting order is the order of TabellaCodici and, through it, of the catalogue, so
// moving a rule or a form changes both.
std::vector<VoceCodice> Espandi() {
    std::vector<VoceCodice> voci;
    for (const Regola& r : Regole) {
        const char* primoSingolo = nullptr;
        const char* primoIntervallo = nullptr;
        for (const Forma& f : r.forme) {
            if (!f.codice) break;
            // The reference picks which of the two pointers to set, and only the first form of
            // each kind sets it. In the rule of O6N06F2G33V01 and R6N06F2G33V01 the first single
            // code gives both entries the table O6N06F2G33.
            const char*& primo = f.da == 0 ? primoSingolo : primoIntervallo;
            if (!primo) primo = f.codice;
        }
        auto aggiungi = [&](const char* modello, int nn, int nnTabella) {
            VoceCodice v;
            v.codice = ConNN(modello, nn);
            // Stops a mistyped form. The exception leaves the static in IndiceCodici
            // uninitialised, so the next lookup builds the table again and throws again.
            if (v.codice.size() != 13) throw std::logic_error("codice di " + v.codice);
            v.modulo = r.modulo;
            v.bersaglio = r.bersaglio;
            v.lacuna = r.lacuna;
            // Entries with other targets keep an empty table name. nn is 0 only for single codes,
            // so primoSingolo is set whenever it is used, and primoIntervallo likewise for ranges.
            // O6N09F0G35V01 is named by itself, while the range of the same rule at nn 20 gives
            // O6N20F0G35.
            if (r.bersaglio == Bersaglio::Tabella)
                v.tabella = r.tabella ? ConNN(r.tabella, nnTabella)
                            : nn == 0 ? NomeProprio(primoSingolo)
                                      : NomeProprio(ConNN(primoIntervallo, nnTabella));
            voci.push_back(std::move(v));
        };
        // Start values that leave the loop over nn empty when a rule has only single codes.
        int da = 99, a = 0;
        for (const Forma& f : r.forme) {
            if (!f.codice) break;
            if (f.da == 0) {
                aggiungi(f.codice, 0, 0);
                continue;
            }
            // The loop runs over the span of all the ranges together: 7 to 9, 7 to 8 and 6 to 7
            // give 6 to 9.
            da = std::min<int>(da, f.da);
            a = std::max<int>(a, f.a);
        }
        for (int nn = da; nn <= a; ++nn) {
            // Integer division rounds down to the start of the run. With ancora 10 and passo 5, nn
            // 17 gives 10 + 5 * (7 / 5) = 15, so R5N17F0G15V01 and R6N17F1G26V01 both use the
            // table R5N15F0G15; nn 13 gives 10. A range must not start below ancora, since a
            // negative difference rounds towards zero.
            const int nnTabella =
                r.passo > 0 ? r.ancora + r.passo * ((nn - r.ancora) / r.passo) : nn;
            for (const Forma& f : r.forme) {
                if (!f.codice) break;
                // The joint span can hold values that a form, or every form, leaves out: with
                // ranges 68, 70 to 79 and 89, nn 69 adds nothing. Single codes were added before
                // this loop and are passed over here.
                if (f.da != 0 && nn >= f.da && nn <= f.a) aggiungi(f.codice, nn, nnTabella);
            }
        }
    }
    return voci;
}

// The numbers in primi are places in voci, so voci must not be reordered or shortened once the
// index is built.
struct Indice {
    std::vector<VoceCodice> voci;
    // For each code, the first entry of each module that knows it (-1 none).
    std::unordered_map<std::string, std::array<int32_t, NumeroModuli>> primi;
};

// Built once and never changed afterwards, so pointers to its entries stay valid until the program
// ends. RidottoTrovato::voce and the address comparison in VociCatalogo rely on this. C++ makes
// the initialisation of a local static happen once even when several threads call at the same
// time.
const Indice& IndiceCodici() {
    static const Indice indice = [] {
        Indice i;
        i.voci = Espandi();
        for (size_t v = 0; v < i.voci.size(); ++v) {
            auto [it, nuovo] = i.primi.try_emplace(i.voci[v].codice);
            // A new array holds zeros, and 0 is a valid place in voci, so it must be filled with
            // -1 before the first entry is recorded.
            if (nuovo) it->second.fill(-1);
            int32_t& posto = it->second[static_cast<size_t>(i.voci[v].modulo)];
            // The earliest rule of a module wins; a later one of the same module for the same code
            // stays in TabellaCodici, but CercaCodice does not return it.
            if (posto < 0) posto = static_cast<int32_t>(v);
        }
        return i;
    }();
    return indice;
}

// Gives 0 for a place past the end or a character that is not a digit, so the digit readers accept
// text of any length. A caller cannot tell that 0 from a written one.
int Cifra(std::string_view c, size_t i) {
    return i < c.size() && c[i] >= '0' && c[i] <= '9' ? c[i] - '0' : 0;
}

} // namespace

// There is no range check: m must be one of the enumeration's modules. The same holds for
// NomeDispatcher.
const char* NomeModulo(ModuloRidotti m) {
    return NomiModuli[static_cast<int>(m)];
}
const char* NomeDispatcher(ModuloRidotti m) {
    return NomiDispatcher[static_cast<int>(m)];
}

// The comparison is exact, capitals included. When no name matches, m keeps its value.
bool ModuloDaNome(std::string_view nome, ModuloRidotti& m) {
    for (int i = 0; i < NumeroModuli; ++i)
        if (nome == NomiModuli[i]) {
            m = static_cast<ModuloRidotti>(i);
            return true;
        }
    return false;
}

// The first call builds the whole index; later ones return the same vector.
const std::vector<VoceCodice>& TabellaCodici() {
    return IndiceCodici().voci;
}

// Needs the complete code, as the key is compared whole. The second pass starts from module 1 and
// so leaves out MSeiSei2. The result points into the shared table and must not be freed; nullptr
// means that no module accepts the code.
const VoceCodice* CercaCodice(std::string_view codice, bool secondoPasso,
                              const FonteTabelle* tabelle) {
    const Indice& indice = IndiceCodici();
    const auto it = indice.primi.find(std::string(codice));
    if (it == indice.primi.end()) return nullptr;
    for (int m = secondoPasso ? 1 : 0; m < NumeroModuli; ++m) {
        const int32_t v = it->second[static_cast<size_t>(m)];
        if (v < 0) continue;
        const VoceCodice& voce = indice.voci[static_cast<size_t>(v)];
        // A gap without its table lets later modules try, and ends as an unknown code, not as an
        // unavailable one. R6N70F0G46V01 is found only if the source holds R6N70F0G46. With no
        // source given, gap entries are never returned. An ordinary entry is returned even when
        // its table is absent, and the caller finds that out.
        if (voce.lacuna && (!tabelle || !tabelle->Cerca(voce.tabella))) continue;
        return &voce;
    }
    return nullptr;
}

// In R6N10F2G46V01 the digit at place 1 gives d = 6, the positions of a finished row, fixed ones
// included.
int CifraD(std::string_view c) {
    return Cifra(c, 1);
}
// Places 3 and 4, here 10. The fixed numbers are not counted in it: the same code needs 10 + 2 =
// 12 numbers in all.
int NumeriNN(std::string_view c) {
    return Cifra(c, 3) * 10 + Cifra(c, 4);
}
// Place 6, here 2.
int CifraF(std::string_view c) {
    return Cifra(c, 6);
}
// Matches only the two complete codes. Their digits read as d = 0 and f = 0, so ApriRidProgramma
// asks this first and sets d to 6 itself.
bool CodiceNullo(std::string_view c) {
    return c == "O0N00F0G00V00" || c == "R0N00F0G00V00";
}

// The name a table has in the table source: the first 10 characters, with the version added only
// when it is not 01. O6N08F0G22V01 gives O6N08F0G22, while O6N26F0G35V02 keeps all its 13
// characters.
std::string NomeProprio(std::string_view c) {
    std::string nome(c.substr(0, 10));
    if (c.size() >= 13 && c.substr(11, 2) != "01") nome += std::string("V") += c.substr(11, 2);
    return nome;
}

// Takes the fixed numbers out of a code, so that the forms of one family lead to the same base.
// R6N10F2G46V01 has f = 2: d goes from 6 to 4 and the two digits after G from 4 and 6 to 2 and 4,
// which gives R4N10F0G24V01. nn, the letter and the version stay. A code shorter than 13
// characters comes back unchanged.
std::string CodiceBase(std::string_view c) {
    std::string s(c.substr(0, 13));
    if (s.size() < 13) return s;
    const int f = Cifra(s, 6);
    int d = Cifra(s, 1), k = Cifra(s, 8), m = Cifra(s, 9);
    // With F0 there is nothing to take off. For a digit above 4 the three values stay as they are
    // too, though the F digit is still written as 0 below.
    if (s[6] >= '1' && s[6] <= '4') {
        d -= f;
        k -= f;
        m -= f;
    }
    std::string base;
    base += s[0];
    base += std::to_string(d);
    base += s.substr(2, 4);
    base += "0G";
    base += std::to_string(k);
    base += std::to_string(m);
    base += s.substr(10, 3);
    // A digit after G smaller than f becomes negative and its sign adds a character, so the cut
    // keeps the result at 13.
    return base.substr(0, 13);
}

// Lists the base codes only: O6N75F1G45V01 is not here because CodiceBase turns it into
// O5N75F0G34V01, which is. The ranges repeat those of the File rules in Regole, so a change to one
// must be made in the other. The span looks at a static vector and stays valid until the program
// ends.
std::span<const std::string> CodiciFileTabella() {
    static const std::vector<std::string> codici = [] {
        struct Famiglia {
            const char* base;
            int da, a;
        };
        // The base families and their ranges of nn.
        const Famiglia famiglie[] = {
            {"O3NnnF0G22V01", 43, 48}, {"O3NnnF0G22V01", 50, 90}, {"O4NnnF0G22V01", 61, 90},
            {"O4NnnF0G23V01", 86, 90}, {"O4NnnF0G33V01", 21, 65}, {"O5NnnF0G22V01", 78, 90},
            {"O5NnnF0G33V01", 27, 90}, {"O5NnnF0G34V01", 33, 66}, {"O5NnnF0G34V01", 75, 75},
            {"O5NnnF0G44V01", 16, 40}, {"O6NnnF0G33V01", 33, 90}, {"O6NnnF0G34V01", 40, 90},
            {"O6NnnF0G35V01", 54, 90}, {"O6NnnF0G44V01", 19, 70}, {"O6NnnF0G45V01", 25, 60},
            {"O6NnnF0G45V01", 81, 81}, {"O6NnnF0G55V01", 14, 40}, {"R3NnnF0G23V01", 61, 90},
            {"R4NnnF0G34V01", 27, 51}, {"R5NnnF0G35V01", 43, 90}, {"R5NnnF0G45V01", 20, 50},
            {"R6NnnF0G36V01", 59, 90}, {"R6NnnF0G46V01", 28, 67}, {"R6NnnF0G46V01", 69, 69},
            {"R6NnnF0G46V01", 80, 88}, {"R6NnnF0G46V01", 90, 90}, {"R6NnnF0G56V01", 17, 51},
        };
        // Codes come out family by family in the order above, nn ascending within each; a family
        // such as 75 to 75 gives a single code.
        std::vector<std::string> v;
        for (const Famiglia& f : famiglie)
            for (int nn = f.da; nn <= f.a; ++nn)
                v.push_back(ConNN(f.base, nn));
        return v;
    }();
    return codici;
}

} // namespace numelio
