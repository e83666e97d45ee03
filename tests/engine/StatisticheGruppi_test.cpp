// The statistics of a link and of a point board over drawn columns: every measure a board can
// hold, read off one drawn column as the board's points; the conditions of a link met by a
// drawn column; the histograms and the texts of the two panels.

#include "engine/RiferimentoSviluppo.h"
#include "engine/StatisticheGruppi.h"

#include <gtest/gtest.h>

#include <vector>

namespace numelio {
namespace {

// The 49 numbers' game, nothing in force, every number played.
IngressoSviluppo Base() {
    IngressoSviluppo in = test::IngressoVuoto();
    for (int x = 1; x <= 49; ++x)
        in.NumeriPronostico[static_cast<size_t>(x)] = 1;
    return in;
}

// Every value of slot s allowed.
void TuttoAmmesso(TabelleCondizioni& t, int s) {
    t.AttivazioneCondiz[static_cast<size_t>(s)] = 1;
    auto riga = [&](auto& r) { r.fill(1); };
    if (s >= 1 && s <= 99) riga(t.ValoriConteggio[static_cast<size_t>(s)]);
    if (s == 79) riga(t.ValoriDecUniDiff);
    if (s >= 100 && s <= 107) riga(t.ValoriResti[static_cast<size_t>(s - 100)]);
    if (s == 108 || s == 109) riga(t.ValoriDiffSomme[static_cast<size_t>(s - 108)]);
    if (s == 110) riga(t.ValoriNumeroCifre);
    if (s >= 111 && s <= 114) riga(t.ValoriSomma[static_cast<size_t>(s - 110)]);
    if (s >= 115 && s <= 118) riga(t.ValoriDistanza[static_cast<size_t>(s - 114)]);
    if (s >= 119 && s <= 124) riga(t.ValoriCasella[static_cast<size_t>(s - 118)]);
    if (s >= 125 && s <= 127) riga(t.ValoriBaricentro[static_cast<size_t>(s - 124)]);
    if (s >= 128 && s <= 130) riga(t.ValoriDecineUnita[static_cast<size_t>(s - 128)]);
    if (s >= 131 && s <= 140) riga(t.ValoriPresenzaCifra[static_cast<size_t>(s - 131)]);
    if (s == 141) riga(t.ValoriAmbata);
    if (s >= 145 && s <= 159) riga(t.ValoriDistTraNumeri[static_cast<size_t>(s - 144)]);
}

// The points of one drawn column on a board holding slot s alone, every value allowed: the
// measure of s. -1 when the column fails the board.
int Misura(IngressoSviluppo in, int s, NumeriDiEstrazione colonna) {
    TuttoAmmesso(in.Condizioni, s);
    in.Condizioni.PosizionePunti[3][static_cast<size_t>(s)] = static_cast<int16_t>(s);
    const std::vector<NumeriDiEstrazione> una = {colonna};
    const StatisticaQuadro q = StatisticheQuadro(in, 3, una);
    if (q.sbagliate == 1) return -1;
    for (int p = 0; p <= PuntiMassimiStatistica; ++p)
        if (q.perPunti[static_cast<size_t>(p)] == 1) return p;
    return -2;
}

TEST(StatisticheGruppi, EveryMeasureOfADrawnColumn) {
    struct Caso {
        int slot, valore;
    };
    // The column 1 2 3 10 11 20.
    const Caso casi[] = {
        {108, 0},  {109, 8},  {34, 4},   {35, 3},   {36, 3},   {37, 3},  {38, 1},  {39, 1},
        {40, 1},   {41, 0},   {115, 19}, {116, 1},  {117, 9},  {118, 4}, {125, 7}, {126, 10},
        {127, 5},  {100, 1},  {101, 2},  {102, 3},  {103, 2},  {104, 5}, {105, 5}, {106, 7},
        {107, 2},  {111, 47}, {112, 32}, {113, 15}, {1, 3},    {2, 1},   {3, 3},   {4, 1},
        {5, 0},    {6, 1},    {7, 3},    {8, 2},    {9, 0},    {10, 0},  {11, 0},  {12, 3},
        {13, 0},   {14, 0},   {15, 5},   {16, 3},   {17, 2},   {18, 5},  {19, 0},  {20, 5},
        {21, 0},   {22, 6},   {128, 4},  {129, 7},  {130, 11}, {131, 2}, {132, 4}, {133, 2},
        {134, 1},  {135, 0},  {136, 0},  {137, 0},  {138, 0},  {139, 0}, {140, 0}, {45, 3},
        {62, 4},   {79, 7},   {63, 5},   {64, 3},   {110, 4},  {119, 1}, {124, 20}, {145, 1},
        {149, 19}, {159, 9},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Misura(Base(), c.slot, {1, 2, 3, 10, 11, 20}), c.valore) << "slot " << c.slot;
}

TEST(StatisticheGruppi, RunsAndBridgesOfOtherColumns) {
    struct Caso {
        NumeriDiEstrazione colonna;
        int slot, valore;
    };
    const Caso casi[] = {
        {{7, 12, 19, 26, 33, 48}, 63, 1}, {{7, 12, 19, 26, 33, 48}, 64, 1},
        {{7, 12, 19, 26, 33, 48}, 38, 6}, {{7, 12, 19, 26, 33, 48}, 5, 0},
        {{7, 12, 19, 26, 33, 48}, 39, 0}, {{1, 2, 3, 4, 5, 6}, 38, 0},
        {{1, 2, 3, 4, 5, 6}, 41, 0},      {{1, 2, 3, 4, 5, 6}, 63, 6},
        {{1, 2, 3, 4, 5, 6}, 64, 6},      {{1, 2, 3, 4, 5, 6}, 5, 3},
        {{1, 2, 3, 4, 5, 6}, 6, 4},       {{1, 2, 3, 4, 5, 6}, 7, 5},
        {{1, 2, 3, 4, 5, 6}, 8, 3},       {{1, 2, 3, 4, 5, 6}, 12, 1},
        {{1, 3, 5, 7, 9, 11}, 13, 5},     {{1, 3, 5, 7, 9, 11}, 14, 3},
        {{2, 4, 6, 20, 22, 30}, 13, 3},   {{2, 4, 6, 20, 22, 30}, 14, 2},
        {{5, 7, 9, 11, 30, 45}, 4, 4},    {{5, 7, 9, 11, 30, 45}, 15, 2},
        {{5, 7, 9, 11, 30, 45}, 16, 1},   {{5, 7, 9, 11, 30, 45}, 17, 1},
        {{5, 7, 9, 11, 30, 45}, 18, 2},   {{5, 7, 9, 11, 30, 45}, 21, 1},
        {{5, 7, 9, 11, 30, 45}, 22, 2},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Misura(Base(), c.slot, c.colonna), c.valore) << "slot " << c.slot;
}

TEST(StatisticheGruppi, PatternsSequencesAndDelaysByTheirOwnDefinition) {
    IngressoSviluppo in = Base();
    TabelleCondizioni& t = in.Condizioni;
    t.ImpostaSchemiIniziali();
    // Sequence 1 of length 1 on an even number; sequence 2 empty; sequence 3 of length 2,
    // "any" then even.
    t.SchemiSequele[1][0] = 1;
    t.SchemiSequele[1][1] = 1;
    t.SchemiSequele[3][0] = 2;
    t.SchemiSequele[3][1] = 2;
    t.SchemiSequele[3][2] = 1;
    EXPECT_EQ(Misura(in, 23, {1, 2, 3, 5, 7, 10}), 2);
    EXPECT_EQ(Misura(in, 24, {1, 2, 3, 5, 7, 10}), 0);
    // Measured although sequence 2 before it is empty.
    EXPECT_EQ(Misura(in, 25, {1, 2, 3, 10, 11, 20}), 3);
    t.SchemiSequele[1][1] = 2;
    EXPECT_EQ(Misura(in, 23, {1, 2, 3, 5, 7, 10}), 6);
    // Pattern 2 (D P D P D P) behind an all-"any" pattern 1.
    for (int p = 1; p <= 6; ++p)
        t.SchemiPariDispari[2][static_cast<size_t>(p)] = static_cast<uint8_t>(p % 2 == 0 ? 1 : 0);
    EXPECT_EQ(Misura(in, 52, {1, 2, 3, 10, 11, 20}), 6);
    EXPECT_EQ(Misura(in, 51, {1, 2, 3, 10, 11, 20}), 0);

    // The delays: five each gives a sum of 30; above the table the value is not allowed.
    for (int x = 1; x <= 49; ++x)
        in.RitardoAttuale[static_cast<size_t>(x)] = 5;
    EXPECT_EQ(Misura(in, 114, {1, 2, 3, 10, 11, 20}), 30);
    in.RitardoAttuale[1] = 260;
    EXPECT_EQ(Misura(in, 114, {1, 2, 3, 10, 11, 20}), -1);
    for (int x = 1; x <= 49; ++x)
        in.RitardoAmbata[static_cast<size_t>(x)] = 50;
    EXPECT_EQ(Misura(in, 141, {1, 2, 3, 10, 11, 20}), 300);
    in.RitardoAmbata[20] = 51;
    EXPECT_EQ(Misura(in, 141, {1, 2, 3, 10, 11, 20}), -1);

    // The consecutive numbers of the forecast by its ranks: 1 2 3 10 11 20 of the forecast
    // 1 2 3 10 11 20 30 stand next to each other throughout.
    IngressoSviluppo f = Base();
    f.NumeriPronostico.fill(0);
    for (int x : {1, 2, 3, 10, 11, 20, 30})
        f.NumeriPronostico[static_cast<size_t>(x)] = 1;
    EXPECT_EQ(Misura(f, 50, {1, 2, 3, 10, 11, 20}), 5);
    EXPECT_EQ(Misura(f, 48, {1, 2, 3, 10, 11, 20}), 3);
    // A number outside the forecast is next to nothing.
    EXPECT_EQ(Misura(f, 50, {1, 2, 3, 10, 11, 40}), 4);
}

TEST(StatisticheGruppi, ConditionsOfALinkMetByADrawnColumn) {
    // A link of "Somma Totale", "Segni Pari" and "Gemelli": the sum 47 is a recovery value, 3
    // even numbers are allowed, 3 different gaps are not: two conditions met, one failed.
    IngressoSviluppo in = Base();
    TabelleCondizioni& t = in.Condizioni;
    for (int s : {111, 1, 12}) {
        t.AttivazioneCondiz[static_cast<size_t>(s)] = 1;
        t.PosizioneLink[2][static_cast<size_t>(s)] = static_cast<int16_t>(s);
    }
    t.ValoriSomma[1][47] = 2;
    t.ValoriConteggio[1][3] = 1;
    t.ValoriConteggio[12][0] = 1; // in force, but 3 is not allowed
    const std::vector<NumeriDiEstrazione> una = {{1, 2, 3, 10, 11, 20}};
    const StatisticaLink l = StatisticheLink(in, 2, una);
    EXPECT_EQ(l.estrazioni, 1);
    EXPECT_EQ(l.perErrori[1], 1);

    // An empty link: every draw fails nothing.
    const StatisticaLink vuoto = StatisticheLink(in, 5, una);
    EXPECT_EQ(vuoto.perErrori[0], 1);
}

TEST(StatisticheGruppi, HistogramsOverSeveralDraws) {
    IngressoSviluppo in = Base();
    TabelleCondizioni& t = in.Condizioni;
    // A board of "Somma Totale" allowing 100 to 150.
    t.AttivazioneCondiz[111] = 1;
    for (int v = 100; v <= 150; ++v)
        t.ValoriSomma[1][static_cast<size_t>(v)] = 1;
    t.PosizionePunti[1][111] = 111;
    t.PosizioneLink[1][111] = 111;
    const std::vector<NumeriDiEstrazione> estrazioni = {
        {1, 2, 3, 4, 5, 6},        // 21: fails
        {10, 15, 20, 21, 25, 30},  // 121
        {10, 15, 20, 21, 25, 30},  // 121
        {20, 21, 22, 23, 24, 40},  // 150
        {40, 41, 42, 43, 44, 45},  // 255: fails
        {6, 5, 4, 3, 2, 1},        // out of order: sorted, 21
        {1, 1, 2, 3, 4, 5},        // a number twice: read, counted nowhere
    };
    const StatisticaQuadro q = StatisticheQuadro(in, 1, estrazioni);
    EXPECT_EQ(q.estrazioni, 7);
    EXPECT_EQ(q.sbagliate, 3);
    EXPECT_EQ(q.perPunti[121], 2);
    EXPECT_EQ(q.perPunti[150], 1);
    const StatisticaLink l = StatisticheLink(in, 1, estrazioni);
    EXPECT_EQ(l.perErrori[0], 3);
    EXPECT_EQ(l.perErrori[1], 3);

    // A board without conditions: every draw with 0 points.
    const StatisticaQuadro vuoto = StatisticheQuadro(in, 9, estrazioni);
    EXPECT_EQ(vuoto.perPunti[0], 6);
    EXPECT_EQ(vuoto.sbagliate, 0);
}

TEST(StatisticheGruppi, TextsOfThePanels) {
    struct Caso {
        int64_t conte, estrazioni;
        const char* link;
        const char* quadro;
    };
    const Caso casi[] = {
        {600, 1000, "60,0", "60,00"}, {300, 1000, "30,0", "30,00"}, {0, 1000, "0,00", "0,00 "},
        {1, 30, "3,33", "3,33 "},     {50, 1000, "5,00", "5,00 "},  {455, 1000, "45,5", "45,50"},
        {7, 7, "100,", "100,0"},      {25, 1000, "2,50", "2,50 "},  {0, 0, "0,00", "0,00 "},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(PercentualeLink(c.conte, c.estrazioni), c.link) << c.conte << "/" << c.estrazioni;
        EXPECT_EQ(PercentualeQuadro(c.conte, c.estrazioni), c.quadro)
            << c.conte << "/" << c.estrazioni;
    }
}

} // namespace
} // namespace numelio
