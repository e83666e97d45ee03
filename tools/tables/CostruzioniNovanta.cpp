// The six-number pair tables for 71 to 90 numbers: transversal blocks over six groups, the
// cyclic design on 76 positions, the unital on 65 positions with its sixteen classes, and
// cyclic developments of three base rows.
#include "Costruzioni.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace numelio::tavole {

namespace {

using Riga = std::vector<int>;
using Righe = std::vector<Riga>;

// Works on its own copy, so callers keep theirs. Ascending order is a rule the builders rely on:
// y[0] is read as the smallest position, y.back() as the largest, and rows are compared or looked
// up as whole vectors.
Riga Ordinata(Riga r) {
    std::sort(r.begin(), r.end());
    return r;
}

// Rows written as "1 2 3 4 5 6; 7 8 ...".
Righe Lista(const std::string& testo) {
    Righe r;
    std::stringstream s(testo);
    std::string pezzo;
    // Adjacent string literals join with nothing between them, so each one but the last must end
    // in ';' or two rows would fuse into one.
    while (std::getline(s, pezzo, ';')) {
        std::stringstream p(pezzo);
        Riga x;
        for (int v; p >> v;)
            x.push_back(v);
        // Blank pieces are dropped. Rows may have any length, since callers also use this for
        // pairs, triples and quadruples that they complete themselves.
        if (!x.empty()) r.push_back(x);
    }
    return r;
}

// The two arguments must be different vectors: push_back on the one being iterated would
// invalidate the loop.
void Aggiungi(Righe& a, const Righe& b) {
    for (const auto& x : b)
        a.push_back(Ordinata(x));
}

// Sorting the rows makes the result independent of the order in which a builder appended them.
// Nothing here checks coverage, row length or duplicates. The size is read before r is moved away.
TabellaRidotta Finita(int nn, Righe r) {
    std::sort(r.begin(), r.end());
    TabellaRidotta t = TabellaSeiCoppie(nn, static_cast<int>(r.size()), "regola");
    t.irridondante = false;
    t.righe = std::move(r);
    return t;
}

// ------------------------------------------------ six groups of twelve (71 to 74 numbers)

int Scambio12(int p, int x) { // shift by x of a position of 1..72 within its group
    const int g = (p - 1) / 12, i = (p - 1) % 12;
    // The offset 0..11 is a half (0 or 1) and a residue modulo 6, shifted separately. For p = 26
    // and x = 7: offset 1 becomes 6 * (0 ^ 1) + (1 + 1) % 6 = 8, giving position 33. With p fixed,
    // the twelve x reach each position of the group once.
    const int j = 6 * ((i / 6) ^ (x / 6)) + ((i % 6) + (x % 6)) % 6;
    return 12 * g + 1 + j;
}

// Twelve base rows under twelve shifts give 144 rows, each with one position per group. They hold
// 144 * 15 = 2160 pairs, exactly the number of pairs between different groups, so there is no
// slack: one altered entry that repeats a pair leaves another uncovered. Pairs inside a group are
// left to the callers.
Righe BloccoTrasversale() {
    const int basi[12][6] = {
        {1, 13, 25, 37, 49, 61},  {2, 13, 26, 39, 59, 66},  {3, 13, 27, 38, 53, 70},
        {4, 13, 28, 47, 57, 63},  {5, 13, 29, 46, 51, 71},  {6, 13, 30, 48, 55, 68},
        {7, 13, 31, 40, 58, 69},  {8, 13, 32, 42, 50, 65},  {9, 13, 33, 41, 56, 72},
        {10, 13, 34, 44, 54, 62}, {11, 13, 35, 43, 60, 64}, {12, 13, 36, 45, 52, 67}};
    Righe r;
    for (const auto& b : basi)
        for (int x = 0; x < 12; ++x) {
            // Braces make a one-element vector holding b[0]. The position of the first group stays
            // fixed while the other five shift.
            Riga y{b[0]};
            for (int i = 1; i < 6; ++i)
                y.push_back(Scambio12(b[i], x));
            r.push_back(Ordinata(y));
        }
    return r;
}

TabellaRidotta Tabella72() {
    Righe r = BloccoTrasversale();
    // Offsets within a group of twelve; every two of the twelve share one of these six rows.
    // Copied to all groups they add 36 rows, 180 in total.
    const int indici[6][6] = {{0, 1, 2, 3, 4, 5}, {0, 2, 4, 6, 9, 10},  {0, 3, 7, 8, 10, 11},
                              {1, 3, 6, 7, 8, 9}, {1, 5, 6, 9, 10, 11}, {2, 4, 5, 7, 8, 11}};
    for (int g = 1; g <= 6; ++g)
        for (const auto& m : indici) {
            Riga y;
            for (int i : m)
                y.push_back(12 * (g - 1) + 1 + i);
            r.push_back(y);
        }
    return Finita(72, r);
}

// Starts from the rows for 72 positions, frees position 71 by substitution, then renames 72 to 71.
TabellaRidotta Tabella71() {
    Righe r = BloccoTrasversale();
    // Indexed by the row's smallest position, which lies in 1..12; entry 0 is unused. The row 1 23
    // 35 47 59 71 takes 12 and becomes 1 12 23 35 47 59.
    const int al71[13] = {0, 12, 34, 4, 22, 55, 11, 39, 20, 23, 19, 21, 3};
    for (auto& y : r) {
        if (std::find(y.begin(), y.end(), 71) != y.end())
            std::replace(y.begin(), y.end(), 71, al71[y[0]]);
        // Must follow the substitution above, or the renamed 72 would be replaced too. No row
        // holds both, because 71 and 72 belong to the same group.
        std::replace(y.begin(), y.end(), 72, 71);
        y = Ordinata(y);
    }
    Aggiungi(r, Lista("1 2 3 5 7 11; 1 3 6 8 9 10; 2 4 5 6 7 12; 2 5 7 8 9 10; 4 8 9 10 11 12;"
                      "13 14 15 16 17 24; 13 15 17 18 20 22; 13 15 17 19 21 23; 14 16 18 19 21 24;"
                      "14 16 20 22 23 24;"
                      "25 26 28 29 31 32; 25 30 32 34 35 36; 26 27 28 29 33 34; 26 28 29 30 35 36;"
                      "27 30 31 33 35 36;"
                      "37 38 40 42 46 48; 37 39 41 42 44 48; 37 43 44 45 47 48; 38 39 40 41 44 46;"
                      "38 41 43 45 46 47; 39 40 42 43 45 47;"
                      "49 51 53 58 59 60; 49 52 54 55 57 58; 50 51 52 54 56 57; 50 53 55 56 59 60;"
                      "52 53 54 57 59 60;"
                      "61 62 63 65 70 71; 61 63 64 65 68 71; 61 64 66 67 69 70; 62 64 66 67 68 69;"
                      "63 65 66 67 69 71;"
                      "1 4 25 27 32 33; 49 50 56 58 68 70"));
    return Finita(71, r);
}

TabellaRidotta Tabella73() {
    Righe r = BloccoTrasversale();
    // Besides pairs inside the groups, these rows join 73 to all the others: fifteen rows contain
    // it, 75 places for 72 positions. Some borrow a position from another group, such as 46 in "1
    // 3 8 9 46 73", the only row that joins 46 to 73.
    Aggiungi(r, Lista("1 2 3 4 5 6; 1 3 7 10 11 12; 2 6 8 9 10 11; 4 5 7 8 9 12; 1 3 8 9 46 73;"
                      "2 6 7 12 48 73; 4 5 10 11 37 73;"
                      "13 14 16 17 18 19; 13 15 16 20 21 24; 14 15 18 21 22 23; 17 19 20 22 23 24;"
                      "13 16 22 23 64 73; 14 18 20 24 38 73; 15 17 19 21 29 73;"
                      "25 28 30 31 33 34; 25 29 31 32 33 35; 26 28 29 32 34 35; 27 29 30 32 35 36;"
                      "25 27 28 34 36 73; 26 27 31 33 36 73;"
                      "37 38 40 41 46 48; 37 39 40 41 42 43; 37 42 43 44 45 47; 38 39 44 46 47 48;"
                      "38 42 43 45 46 48; 40 41 44 45 47 73;"
                      "49 50 51 54 55 60; 49 55 56 57 58 59; 50 52 53 57 58 60; 51 52 53 54 56 59;"
                      "30 49 52 53 55 73; 32 51 54 57 58 73; 43 50 56 59 60 73;"
                      "61 62 66 67 68 69; 61 64 65 66 71 72; 62 63 67 70 71 72; 63 64 65 68 69 70;"
                      "35 62 64 65 67 73; 39 68 69 71 72 73; 42 61 63 66 70 73;"
                      "1 25 26 30 39 45"));
    return Finita(73, r);
}

TabellaRidotta Tabella74() {
    Righe r = BloccoTrasversale();
    // Seven pairs for each group, in group order; the last two take in 74 and 73, so each group is
    // handled as fourteen positions.
    const Righe gemelle = Lista("5 12; 1 3; 2 4; 6 8; 10 11; 9 74; 7 73;"
                                "20 24; 13 16; 15 21; 14 17; 22 23; 18 74; 19 73;"
                                "26 27; 25 28; 29 30; 32 36; 34 35; 33 74; 31 73;"
                                "46 47; 37 42; 39 45; 38 41; 44 48; 40 74; 43 73;"
                                "56 60; 49 52; 50 53; 51 57; 58 59; 54 74; 55 73;"
                                "68 72; 61 64; 63 69; 62 65; 70 71; 66 74; 67 73");
    const int linee[7][3] = {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6},
                             {2, 5, 7}, {3, 4, 7}, {3, 5, 6}};
    for (int g = 0; g < 6; ++g)
        for (const auto& l : linee) {
            Riga y;
            for (int p : l)
                for (int q : gemelle[7 * g + p - 1])
                    y.push_back(q);
            r.push_back(Ordinata(y));
        }
    return Finita(74, r);
}

// ------------------------------------------------ the design on 76 positions (75 to 78)

Righe Righe76() {
    // Ten base rows under the 19 multiples of 4 below 76 give 190 rows, or 2850 pairs, as many as
    // 76 positions have. Each pair thus occurs exactly once, which Tabella75 and Tabella78 depend
    // on.
    const Righe basi = Lista("1 2 6 14 44 58; 1 3 11 15 31 54; 1 4 12 48 60 63; 1 5 27 42 49 68;"
                             "1 7 10 25 41 56; 1 8 9 26 74 75; 1 13 34 36 40 47; 1 19 30 51 52 57;"
                             "2 7 20 36 42 59; 2 11 16 18 47 68");
    Righe r;
    for (const auto& b : basi)
        for (int s = 0; s < 76; s += 4) {
            Riga y;
            // Wraps to 1..76, never to 0. With s = 20 the first base row becomes 2 21 22 26 34 64,
            // its 58 turning into 78 and then 2.
            for (int p : b)
                y.push_back(p + s > 76 ? p + s - 76 : p + s);
            r.push_back(Ordinata(y));
        }
    std::sort(r.begin(), r.end());
    return r;
}

TabellaRidotta Tabella75() {
    Righe r = Righe76();
    // Position 76 meets the 75 others five at a time, hence fifteen rows and fifteen entries. Two
    // such rows share nothing but 76, so the smallest position identifies each.
    const std::map<int, int> al76 = {{1, 53}, {2, 57},  {3, 12}, {4, 2},   {5, 12},
                                     {6, 21}, {7, 28},  {8, 19}, {9, 72},  {10, 15},
                                     {12, 7}, {14, 25}, {16, 6}, {21, 71}, {36, 30}};
    for (auto& y : r)
        if (y.back() == 76) {
            // The row 1 18 66 67 69 76 becomes 1 18 53 66 67 69. A missing key would make at()
            // throw.
            y.back() = al76.at(y[0]);
            y = Ordinata(y);
        }
    return Finita(75, r);
}

TabellaRidotta Tabella77() {
    // Position 1 is new here and must meet 2..77, which is 76 positions, one more than fifteen
    // rows can take. The second row exists for 77 and fills up with 2 3 4 5; the loop handles
    // 7..76 in fives.
    Righe r = {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 77}};
    for (int k = 1; k <= 14; ++k)
        r.push_back({1, 5 * k + 2, 5 * k + 3, 5 * k + 4, 5 * k + 5, 5 * k + 6});
    // Moves the design from 1..76 to 2..77, leaving 1 free. Adding one keeps each row ascending.
    for (auto y : Righe76()) {
        for (auto& p : y)
            ++p;
        r.push_back(y);
    }
    return Finita(77, r);
}

TabellaRidotta Tabella78() {
    Righe r = Righe76();
    // Each listed row must match a row of Righe76 exactly, in ascending order: erasing at end() is
    // undefined.
    for (const auto& via : Lista("17 19 27 31 47 70; 18 20 24 31 61 73; 38 39 41 48 49 66"))
        r.erase(std::find(r.begin(), r.end(), via));
    // The sixteen quadruples are disjoint and join 64 positions to both 77 and 78. The twelve left
    // over get theirs from the six rows added last.
    for (auto q :
         Lista("1 11 15 40; 2 8 52 53; 3 10 16 30; 4 42 54 55; 5 36 57 74; 6 28 29 56; 7 38 41 72;"
               "9 34 60 75; 12 23 37 50; 13 25 43 67; 14 32 44 51; 17 24 31 76; 21 26 62 71;"
               "22 58 65 69; 33 35 45 46; 59 63 64 68")) {
        q.push_back(77);
        q.push_back(78);
        r.push_back(q);
    }
    // These also recover the pairs of the three erased rows, together with the quadruples. For 17
    // 19 27 31 47 70, the first row keeps all but 31; 31 meets 19 and 47, then 27 and 70, in the
    // rows with 78, and meets 17 in "17 24 31 76".
    Aggiungi(r, Lista("17 19 27 47 70 77; 18 20 24 61 73 77; 39 41 48 49 66 77; 18 19 31 47 61 78;"
                      "20 27 31 70 73 78; 38 39 48 49 66 78"));
    return Finita(78, r);
}

// ------------------------------------------------ six groups of thirteen (79)

TabellaRidotta Tabella79() {
    Righe r;
    // The % operator keeps the sign of a negative left side, and k - 4 * a goes down to -48, so
    // the remainder is brought back to 0..12.
    auto m = [](int v) { return ((v % 13) + 13) % 13; };
    // Positions from two different groups determine a and k, because 13 is prime and the
    // multipliers differ modulo 13; each such pair falls in exactly one of the 169 rows. For a =
    // 3, k = 1 the row is 4 15 38 48 58 68.
    for (int a = 0; a < 13; ++a)
        for (int k = 0; k < 13; ++k)
            r.push_back(Ordinata({1 + a, 14 + k, 27 + m(k - a), 40 + m(k - 2 * a),
                                  53 + m(k - 3 * a), 66 + m(k - 4 * a)}));
    // Seven rows covering every pair among 1..13 and 79. Number 79 is shared by all six groups, so
    // it must stay unshifted in the loop below.
    const Righe base =
        Lista("1 2 3 4 5 6; 1 5 7 10 12 79; 1 5 8 9 11 13; 2 3 7 9 10 11; 2 3 8 12 13 79;"
              "4 6 7 8 10 13; 4 6 9 11 12 79");
    for (int g = 0; g < 6; ++g)
        for (auto y : base) {
            for (auto& p : y)
                if (p != 79) p += 13 * g;
            r.push_back(Ordinata(y));
        }
    return Finita(79, r);
}

// ------------------------------------------------ the unital on 65 positions (80 to 84)

int Per16(int a, int b) { // product in the field of sixteen elements, modulo t^4 + t + 1
    int r = 0;
    // Addition in this field is xor, so the partial products combine without carries. Factors must
    // be 0..15, which keeps the result within bits 0..6.
    for (int i = 0; i < 4; ++i)
        if (b >> i & 1) r ^= a << i;
    // Clears bits 6 to 4 with shifted copies of the modulus. Per16(2, 9): 2 ^ 16 = 18, bit 4 is
    // set, and 18 ^ 19 = 1.
    for (int i = 6; i >= 4; --i)
        if (r >> i & 1) r ^= 0b10011 << (i - 4);
    return r;
}

// One block with its class. The 13 blocks of a class split the 65 positions, so adding one number
// to a whole class joins that number to every position.
struct Blocco65 {
    Riga punti; // five positions, ascending
    int classe; // 66..81
};

std::vector<Blocco65> Disegno65() {
    // Position numbers 2..65, each used once, one row per x. Position 1 is the extra point lying
    // on all the vertical lines. The later tables name blocks by these numbers, so reordering
    // entries would break their lookups.
    const int griglia[16][4] = {
        {38, 46, 47, 49}, {26, 25, 27, 29}, {57, 59, 58, 56}, {45, 44, 48, 43},
        {14, 17, 13, 16}, {23, 19, 20, 18}, {7, 4, 6, 3},     {15, 10, 5, 2},
        {30, 33, 31, 32}, {64, 62, 63, 61}, {12, 11, 8, 9},   {55, 65, 60, 50},
        {35, 34, 36, 37}, {40, 42, 41, 39}, {28, 22, 24, 21}, {53, 52, 54, 51}};
    // the points of the curve y^4 + y = x^5, each x with its four y in increasing order
    int posizione[16][16];
    // Zero marks a pair (x, y) off the curve; it can serve because positions start at 1.
    for (auto& r : posizione)
        for (auto& p : r)
            p = 0;
    for (int x = 0; x < 16; ++x) {
        const int x5 = Per16(Per16(Per16(Per16(x, x), x), x), x);
        int n = 0;
        for (int y = 0; y < 16; ++y) {
            const int y4 = Per16(Per16(Per16(y, y), y), y);
            // Exactly four y satisfy the equation for each x, so n stays within the row of four.
            if ((y4 ^ y) == x5) posizione[x][y] = griglia[x][n++];
        }
    }
    // The order fixes which slope gets which class number 66..81. After 0 come the successive
    // powers of 2 in the field. Tables keyed by class depend on this order.
    const int pendenze[16] = {0, 1, 2, 4, 8, 3, 6, 12, 11, 5, 10, 7, 14, 15, 13, 9};
    std::vector<Blocco65> blocchi;
    for (int i = 0; i < 16; ++i) {
        const int s = pendenze[i];
        for (int d = 0; d < 16; ++d) {
            Riga b;
            for (int x = 0; x < 16; ++x) {
                const int y = Per16(s, x) ^ d;
                if (posizione[x][y]) b.push_back(posizione[x][y]);
            }
            // A line of slope s meets the curve in five points or in one. Twelve of the sixteen
            // lines have five and are kept.
            if (b.size() == 5) blocchi.push_back({Ordinata(b), 66 + i});
        }
        // The four points met singly lie on the vertical line x = s^4. With position 1 they form
        // the thirteenth block: 12 * 5 + 4 + 1 = 65.
        const int s4 = Per16(Per16(Per16(s, s), s), s);
        Riga b{1};
        for (int y = 0; y < 16; ++y)
            if (posizione[s4][y]) b.push_back(posizione[s4][y]);
        blocchi.push_back({Ordinata(b), 66 + i});
    }
    return blocchi;
}

Riga ConPosizione(Riga b, int k) {
    b.push_back(k);
    return Ordinata(b);
}

// The class number becomes the sixth position, which joins each of 66..81 to all of 1..65. The ten
// added rows cover the pairs among 66..81.
TabellaRidotta Tabella81() {
    Righe r;
    for (const auto& b : Disegno65())
        r.push_back(ConPosizione(b.punti, b.classe));
    Aggiungi(r, Lista("66 67 68 69 70 71; 66 72 73 74 75 76; 66 77 78 79 80 81; 67 68 69 70 76 81;"
                      "67 68 72 73 77 78; 67 68 74 75 79 80; 69 70 72 73 79 80; 69 70 74 75 77 78;"
                      "71 72 73 74 75 81; 71 76 77 78 79 80"));
    return Finita(81, r);
}

TabellaRidotta Tabella82() {
    Righe r;
    for (const auto& b : Disegno65()) {
        r.push_back(ConPosizione(b.punti, b.classe));
        // Writing the thirteen blocks of class 81 a second time joins 82 to all of 1..65.
        if (b.classe == 81) r.push_back(ConPosizione(b.punti, 82));
    }
    Aggiungi(r,
             Lista("66 67 68 69 70 71; 66 69 70 76 77 82; 66 71 72 73 78 81; 66 72 73 74 75 76;"
                   "66 77 78 79 80 81; 67 68 69 76 78 81; 67 68 72 73 77 82; 67 68 74 75 79 80;"
                   "69 70 72 73 79 80; 69 70 74 75 78 82; 70 71 74 75 77 81; 71 76 79 80 81 82"));
    return Finita(82, r);
}

TabellaRidotta Tabella80() {
    // Sixteen classes have only the fifteen numbers 66..80 available, so class 69 receives
    // position 1 instead. Classes not listed keep their own number.
    const std::map<int, int> etichetta = {{67, 71}, {71, 67}, {68, 76},
                                          {76, 68}, {81, 69}, {69, 1}};
    // Complete rows for the blocks that contain 1. Since class 69 already joins 1 to every other
    // position, most of these rows can drop 1 and use the place for a second number above 65.
    const std::map<int, Riga> conUno = {
        {66, {38, 46, 47, 49, 66, 77}}, {67, {25, 26, 27, 29, 71, 73}},
        {68, {43, 44, 45, 48, 69, 76}}, {69, {1, 18, 19, 20, 23, 72}},
        {70, {51, 52, 53, 54, 70, 78}}, {71, {56, 57, 58, 59, 67, 74}},
        {72, {3, 4, 6, 7, 71, 72}},     {73, {1, 8, 9, 11, 12, 73}},
        {74, {39, 40, 41, 42, 68, 74}}, {75, {13, 14, 16, 17, 67, 75}},
        {76, {34, 35, 36, 37, 68, 75}}, {77, {2, 5, 10, 15, 70, 77}},
        {78, {61, 62, 63, 64, 66, 78}}, {79, {30, 31, 32, 33, 76, 79}},
        {80, {50, 55, 60, 65, 79, 80}}, {81, {21, 22, 24, 28, 69, 80}}};
    Righe r;
    for (const auto& b : Disegno65()) {
        // Tested before the relabelling: the class 69 block that holds 1 would otherwise receive 1
        // twice.
        if (b.punti[0] == 1) {
            r.push_back(conUno.at(b.classe));
            continue;
        }
        const auto e = etichetta.find(b.classe);
        r.push_back(ConPosizione(b.punti, e == etichetta.end() ? b.classe : e->second));
    }
    Aggiungi(r,
             Lista("1 66 70 74 76 80; 1 67 68 77 78 79; 1 69 71 74 75 79; 66 67 68 69 70 71;"
                   "66 70 72 73 75 79; 67 68 72 73 76 80; 69 72 73 74 77 78; 71 75 76 77 78 80"));
    return Finita(80, r);
}

TabellaRidotta Tabella83() {
    // Gives the sixteen classes the numbers 66..82 without 79, which is joined separately, as is
    // 83.
    const std::map<int, int> etichetta = {
        {66, 80}, {67, 66}, {68, 67}, {69, 82}, {70, 81}, {71, 68}, {72, 69}, {73, 70},
        {74, 71}, {75, 72}, {76, 73}, {77, 74}, {78, 75}, {79, 76}, {80, 77}, {81, 78}};
    // These blocks take 83 or 79 in place of their class number. Keys must be ascending like
    // punti: a key that does not match is ignored silently and the block keeps its class number.
    const std::map<Riga, int> altrove = {{{9, 14, 40, 53, 62}, 83},
                                         {{26, 34, 45, 47, 60}, 83},
                                         {{2, 12, 33, 49, 65}, 79},
                                         {{6, 16, 27, 52, 58}, 79}};
    Righe r;
    for (const auto& b : Disegno65()) {
        const auto a = altrove.find(b.punti);
        r.push_back(ConPosizione(b.punti, a != altrove.end() ? a->second : etichetta.at(b.classe)));
    }
    // Eleven quadruples join 44 positions to both 79 and 83; the moved blocks supply ten more to
    // each.
    for (auto q : Lista("1 21 30 54; 3 22 41 44; 4 8 18 50; 5 13 23 29; 7 28 38 39; 10 11 32 57;"
                        "15 20 24 51; 17 35 55 64; 19 25 31 61; 36 42 43 63; 37 46 48 59")) {
        q.push_back(79);
        q.push_back(83);
        r.push_back(q);
    }
    // The first six rows supply the last eleven positions for 79 and for 83, and restore the class
    // numbers the moved blocks lost. The block 2 12 33 49 65 has 79 instead of 78, and meets 78
    // through the first three rows.
    Aggiungi(r, Lista("2 12 56 58 78 83; 6 16 33 49 78 83; 27 52 65 78 81 83; 9 34 47 70 79 82;"
                      "14 45 53 60 79 82; 26 40 56 62 79 82;"
                      "66 67 68 75 78 82; 66 67 69 79 80 83; 66 67 70 73 74 81; 66 67 71 72 76 77;"
                      "68 69 73 74 75 80; 68 70 75 76 77 83; 68 71 72 75 79 81; 69 70 71 72 78 80;"
                      "69 76 77 80 81 82; 71 72 73 74 82 83; 73 74 76 77 78 79"));
    return Finita(83, r);
}

TabellaRidotta Tabella84() {
    // Value 0 drops the block altogether. The pairs of 7 9 21 49 54 return in the added rows "7 9
    // 21 49 74 84", "7 9 49 54 81 83" and "21 23 54 74 82 83".
    std::map<Riga, int> altrove = {{{5, 41, 48, 58, 60}, 83},
                                   {{11, 13, 41, 54, 61}, 84},
                                   {{2, 23, 26, 36, 58}, 84},
                                   {{7, 9, 21, 49, 54}, 0}};
    // Nine disjoint blocks join 45 positions to 82. The triples with 82 83 84 add fifteen, and the
    // closing rows bring in 21, 23, 41, 58 and 63.
    for (const auto& b :
         Lista("2 12 33 49 65; 3 13 29 53 56; 4 14 25 54 59; 5 11 30 47 55; 7 17 26 51 57;"
               "9 15 31 38 60; 18 35 42 48 62; 19 36 39 45 61; 20 34 40 43 64"))
        altrove[b] = 82;
    Righe r;
    for (const auto& b : Disegno65()) {
        const auto a = altrove.find(b.punti);
        if (a == altrove.end())
            r.push_back(ConPosizione(b.punti, b.classe));
        else if (a->second)
            r.push_back(ConPosizione(b.punti, a->second));
    }
    for (auto q :
         Lista("3 17 59; 4 18 55; 12 20 57; 14 35 51; 15 30 42; 19 33 39; 25 38 40; 29 34 53;"
               "31 43 47; 45 56 62; 63 64 65"))
        r.push_back(Ordinata({q[0], q[1], q[2], 81, 83, 84}));
    for (auto q : Lista("1 6 10; 8 22 46; 16 28 37; 24 32 44; 27 50 52"))
        r.push_back(Ordinata({q[0], q[1], q[2], 82, 83, 84}));
    Aggiungi(r, Lista("2 26 36 74 81 83; 5 48 60 66 81 84; 7 9 21 49 74 84; 7 9 49 54 81 83;"
                      "11 13 61 69 81 83; 21 23 54 74 82 83; 41 58 66 69 74 82; 54 69 70 72 74 80;"
                      "63 67 68 73 75 82;"
                      "66 67 70 77 78 83; 66 68 72 73 79 83; 66 71 75 76 80 83; 67 68 73 74 76 77;"
                      "67 69 77 79 80 84; 67 71 72 77 81 82; 68 69 70 71 73 84; 68 73 78 80 81 82;"
                      "69 72 75 76 78 84; 70 75 76 79 81 82; 71 74 75 77 78 79"));
    return Finita(84, r);
}

// ------------------------------------------------ groups of thirteen and extras (85, 86)

Righe Candidate85() {
    // Same scheme as in Tabella79 with other multipliers: 169 rows, each pair between different
    // groups in exactly one. For a = 5, k = 12 the row is 6 26 31 49 60 77, which both callers
    // leave out.
    Righe r;
    auto m = [](int v) { return ((v % 13) + 13) % 13; };
    for (int a = 0; a < 13; ++a)
        for (int k = 0; k < 13; ++k)
            r.push_back(Ordinata({1 + a, 14 + k, 27 + m(k + a), 40 + m(k + 2 * a), 53 + m(k - a),
                                  66 + m(2 * a - k)}));
    return r;
}

// Rows common to the tables of 85 and 86 numbers, so none may contain 86. The last one keeps 6 31
// 49 60 together from the candidate that both tables omit.
const char* const kUlterioriEntrambe =
    "1 2 3 7 13 79; 1 5 6 8 9 85; 2 4 7 9 12 82; 2 6 7 10 11 85; 3 4 12 13 81 85; 3 5 8 11 13 82;"
    "4 5 8 10 12 79;"
    "14 17 20 23 79 82; 14 18 22 24 80 85; 14 19 21 25 26 83; 15 17 22 25 80 82; 15 18 21 23 83 85;"
    "15 19 20 24 26 79; 16 17 21 24 82 83; 16 18 20 25 79 85; 16 19 22 23 26 80; 20 21 22 79 80 84;"
    "27 28 29 39 79 82; 27 30 32 36 39 85; 27 31 34 38 39 84; 27 33 35 37 39 80; 28 30 34 36 38 80;"
    "28 32 33 37 83 84; 29 30 35 36 83 84; 29 33 34 37 38 85; 30 31 33 36 37 82; 32 34 35 38 79 82;"
    "40 42 45 52 79 80; 40 43 45 47 82 85; 40 45 46 49 50 84; 41 42 44 50 82 85; 41 43 44 46 79 80;"
    "41 44 47 49 52 84; 42 43 48 49 51 84; 46 48 51 52 82 85; 47 48 50 51 79 80;"
    "53 54 56 62 82 85; 53 57 59 65 79 83; 53 58 60 61 64 80; 54 55 61 64 79 83; 54 57 60 63 65 80;"
    "55 56 59 60 62 80; 55 57 58 65 82 85; 56 58 62 63 79 83; 59 61 63 64 82 85;"
    "66 67 70 76 82 84; 66 68 69 70 80 85; 66 70 71 74 77 79; 67 69 72 77 78 79; 67 71 73 75 80 85;"
    "68 71 72 78 82 84; 68 73 75 76 77 79; 69 73 74 75 82 84; 72 74 76 78 80 85;"
    "6 31 49 60 79 83";

TabellaRidotta Tabella85() {
    Righe r;
    // The pairs of 26 and 77 lost with this candidate return in the rows added below, for instance
    // "6 26 60 77 82 84" and "26 49 77 78 83 85".
    for (const auto& c : Candidate85())
        if (c != Riga{6, 26, 31, 49, 60, 77}) r.push_back(c);
    Aggiungi(r, Lista(kUlterioriEntrambe));
    Aggiungi(
        r,
        Lista("1 4 11 12 83 84; 1 10 49 80 81 82; 2 5 7 8 80 83; 3 4 6 12 13 80; 3 9 10 13 83 84;"
              "9 11 36 79 80 81;"
              "2 14 15 16 81 84; 7 23 24 25 81 84; 17 18 19 82 84 85; 17 18 21 26 31 81;"
              "6 30 33 37 79 81; 28 31 35 60 81 85; 29 31 32 77 80 81;"
              "34 41 45 48 81 83; 38 42 46 47 81 83; 40 41 44 45 48 51; 40 43 50 52 81 83;"
              "8 53 55 63 81 84; 54 56 58 59 81 84; 56 57 61 64 65 84; 57 61 62 64 65 81;"
              "20 69 71 76 81 83; 22 67 68 74 81 83; 26 49 77 78 83 85; 66 70 72 73 75 83;"
              "66 70 73 75 78 81;"
              "5 19 62 72 81 84; 6 26 60 77 82 84; 27 39 44 51 81 83"));
    return Finita(85, r);
}

TabellaRidotta Tabella86() {
    Righe r;
    // The second omitted row returns as "8 17 37 44 62 81", with 81 in place of 77; three other
    // rows join 77 to 8 and 44, to 37 and 62, and to 17.
    for (const auto& c : Candidate85())
        if (c != Riga{6, 26, 31, 49, 60, 77} && c != Riga{8, 17, 37, 44, 62, 77}) r.push_back(c);
    Aggiungi(r, Lista(kUlterioriEntrambe));
    Aggiungi(
        r,
        Lista("1 4 11 12 80 83; 1 10 49 60 84 85; 1 10 60 81 82 86; 2 5 7 8 80 84; 3 6 26 49 84 86;"
              "3 9 10 13 80 83; 4 6 12 13 84 86; 9 11 79 81 84 86;"
              "7 20 22 81 83 86; 14 15 16 81 84 86; 17 18 19 56 84 86; 17 26 31 60 77 85;"
              "18 19 26 81 82 85; 23 24 25 81 84 86;"
              "2 34 39 81 83 86; 5 27 38 81 83 86; 28 31 35 81 85 86; 29 31 32 80 81 86;"
              "30 33 36 79 81 86;"
              "8 44 48 77 83 86; 40 41 44 45 51 83; 40 41 45 48 81 86; 42 46 47 81 83 86;"
              "43 50 52 81 83 86;"
              "37 62 64 77 84 86; 53 55 63 81 84 86; 54 58 59 81 84 86; 56 57 61 64 65 81;"
              "57 61 62 65 84 86;"
              "1 37 75 78 79 83; 21 51 73 78 81 86; 66 70 72 73 78 83; 66 70 72 75 81 86;"
              "67 68 74 81 83 86; 69 71 76 81 83 86;"
              "6 49 77 80 81 82; 8 17 37 44 62 81"));
    return Finita(86, r);
}

// ------------------------------------------------ cyclic developments (87 to 90)

Righe Sviluppo(const Righe& basi, int m) {
    // A pair is covered when its cyclic distance occurs within some base row, since the m shifts
    // then carry it everywhere. Three rows offer 45 distances, and the sizes used here need 43 to
    // 45, so changing a base entry can easily lose one.
    Righe r;
    for (const auto& b : basi)
        for (int k = 0; k < m; ++k) {
            Riga y;
            for (int p : b)
                y.push_back(p + k > m ? p + k - m : p + k);
            r.push_back(Ordinata(y));
        }
    return r;
}

TabellaRidotta Tabella90() {
    Righe r = Sviluppo(Lista("1 2 4 8 26 39; 1 6 21 33 47 76; 1 9 18 48 58 81"), 91);
    // Modulo 91 the three base rows give each distance 1..45 once, so every pair occurs once and
    // 91 lies in 90 / 5 = 18 rows, one entry each. The row 53 54 56 60 78 91 takes 49 and becomes
    // 49 53 54 56 60 78.
    const std::map<int, int> al91 = {{1, 85}, {2, 51}, {4, 83},  {18, 4},  {13, 70}, {53, 49},
                                     {5, 81}, {15, 1}, {12, 23}, {14, 75}, {29, 41}, {16, 25},
                                     {8, 72}, {9, 87}, {30, 79}, {10, 87}, {23, 18}, {11, 1}};
    for (auto& y : r)
        if (y.back() == 91) {
            y.back() = al91.at(y[0]);
            y = Ordinata(y);
        }
    return Finita(90, r);
}

} // namespace

// Returns the twenty tables in ascending order of numbers, 71 to 90, and rebuilds them all on each
// call.
std::vector<TabellaRidotta> SeiCoppieOltre70() {
    return {Tabella71(),
            Tabella72(),
            Tabella73(),
            Tabella74(),
            Tabella75(),
            Finita(76, Righe76()),
            Tabella77(),
            Tabella78(),
            Tabella79(),
            Tabella80(),
            Tabella81(),
            Tabella82(),
            Tabella83(),
            Tabella84(),
            Tabella85(),
            Tabella86(),
            Finita(87, Sviluppo(Lista("1 2 6 12 24 38; 1 3 10 30 45 69; 1 4 17 34 42 57"), 87)),
            Finita(88, Sviluppo(Lista("1 2 6 12 57 70; 1 3 10 41 63 75; 1 4 19 40 48 65"), 88)),
            Finita(89, Sviluppo(Lista("1 2 6 22 28 41; 1 3 10 33 61 75; 1 4 12 37 49 83"), 89)),
            Tabella90()};
}

} // namespace numelio::tavole
