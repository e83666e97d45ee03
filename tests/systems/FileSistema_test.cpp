/*
 * Exercises the settings file as text in memory: a program state is turned into its data record,
 * written to a string, and read back into a fresh record. Scrivi and Leggi wrap the two
 * directions, while Linee and Unisci take the text apart and join it again, so that a test can cut
 * or replace single lines. The tests fix the number of lines, the bytes and the place of the
 * values, then the early ends that are still accepted and the damage that raises ErroreLettura.
 * The line positions used as indexes depend on the record order of the format, so a change of
 * layout moves them.
 */
#include "conditions/TipiCondizione.h"
#include "systems/FileSistema.h"
#include "systems/LettoreControllato.h"
#include "systems/SistemaDiProva.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

namespace numelio {
namespace {

// Writes with the state's own top number, while Leggi reads with 49; the two must agree for a
// round trip. A refused write marks the test as failed but still returns the text so far, so a
// write expected to fail has to call ScriviFileSistema directly.
std::string Scrivi(const StatoProgramma& s, bool salvaColonne = true) {
    ScrittoreTesto w;
    EXPECT_TRUE(ScriviFileSistema(w, *PrendiDatiSistema(s), s.NumeroMassimo, salvaColonne));
    return w.Prendi();
}

// Counts CR LF pairs, resuming two bytes after each one. Text after the last pair does not count
// as a line.
int64_t Righe(const std::string& byte) {
    int64_t n = 0;
    for (size_t p = byte.find("\r\n"); p != std::string::npos; p = byte.find("\r\n", p + 2))
        ++n;
    return n;
}

// Returns how far the reading got. ErroreLettura passes through to the caller, and with
// soloTestata the reading stops after the flag line.
FaseLettura Leggi(const std::string& byte, DatiSistema& d, bool soloTestata = false) {
    LettoreTesto l(byte);
    return LeggiFileSistema(l, 49, soloTestata, d);
}

// Every line of a file, each without its CR LF.
std::vector<std::string> Linee(const std::string& byte) {
    std::vector<std::string> v;
    size_t inizio = 0;
    for (size_t p = byte.find("\r\n"); p != std::string::npos; p = byte.find("\r\n", inizio)) {
        v.push_back(byte.substr(inizio, p - inizio));
        inizio = p + 2;
    }
    return v;
}

std::string Unisci(const std::vector<std::string>& linee) {
    std::string s;
    for (const auto& l : linee)
        s += l + "\r\n";
    return s;
}

TEST(FileSistema, LineCountFollowsFilterColumnsWeightFiltersAndBoards) {
    struct Caso {
        int F, P, colonneQuadro;
    };
    for (const Caso c :
         {Caso{0, 0, 0}, Caso{1, 0, 0}, Caso{3, 2, 0}, Caso{0, 50, 4}, Caso{12, 7, 10}}) {
        auto s = std::make_unique<StatoProgramma>();
        test::RiempiSistemaDiProva(*s, c.F, c.P, c.colonneQuadro);
        // The board columns are summed from the filled state and not from the case. With F = 3, P
        // = 2 and no board columns the total is 4288 + 33 + 120 + 42 = 4483 lines.
        int64_t colonneQuadri = 0;
        for (int q = 1; q <= 20; ++q)
            colonneQuadri += s->ColonneQuadro[q];
        const int64_t blocco = 42 + 2 * colonneQuadri;
        EXPECT_EQ(Righe(Scrivi(*s)), 4288 + 11 * c.F + 60 * c.P + blocco)
            << "F=" << c.F << " P=" << c.P;
    }
}

TEST(FileSistema, RoundTripKeepsEveryRecordAndTheBytes) {
    auto s = std::make_unique<StatoProgramma>();
    test::RiempiSistemaDiProva(*s, 5, 3, 6);
    const std::string primo = Scrivi(*s);

    auto d = std::make_unique<DatiSistema>();
    ASSERT_EQ(Leggi(primo, *d), FaseLettura::Completo);
    ScrittoreTesto w;
    ASSERT_TRUE(ScriviFileSistema(w, *d, 49, true));
    // Equal bytes do not prove that a value went to the right field: one read into a wrong place
    // and written from that same place would give the same text. The comparisons with the starting
    // state below cover that.
    EXPECT_EQ(w.Byte(), primo);

    EXPECT_EQ(d->TipoSistema, "Sistema di prova");
    EXPECT_FLOAT_EQ(d->CoperturaSistema, 87.5f);
    EXPECT_EQ(d->NumeriPronostico, s->NumeriPronostico);
    EXPECT_EQ(d->Condizioni.ValoriSomma, s->Condizioni.ValoriSomma);
    EXPECT_EQ(d->Condizioni.LivelloCondiz, s->Condizioni.LivelloCondiz);
    EXPECT_EQ(d->Condizioni.IntervalliRitardiVari, s->Condizioni.IntervalliRitardiVari);
    EXPECT_EQ(d->Condizioni.PesiNumeri, s->Condizioni.PesiNumeri);
    EXPECT_EQ(d->LivelliFiltro, s->LivelliFiltro);
    EXPECT_EQ(d->Quadri.QuadriFiltro[3], s->QuadriFiltro[3]);
    EXPECT_EQ(d->Quadri.PresenzeQuadro, s->PresenzeQuadro);
    for (int k = 0; k <= 5; ++k)
        for (int n = 1; n <= 49; ++n)
            ASSERT_EQ(d->NumeriFiltro(k, n), s->NumeriFiltro(k, n));
    EXPECT_EQ(d->RitardoAmbata, s->RitardoAmbata);
}

// Every kind of condition is in the file: each slot switched on and a recovery value at the
// last value of its in-force range come back where they were.
TEST(FileSistema, EveryKindOfConditionIsStored) {
    auto s = std::make_unique<StatoProgramma>();
    TabelleCondizioni& c = s->Condizioni;
    for (const DescrizioneTipo& d : TabellaTipi)
        for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot) {
            // Types without a value table still have their activation checked. For the others the
            // 2 goes to the last index in force with 49 numbers, where a range stored one cell
            // short would lose it.
            c.AttivazioneCondiz[static_cast<size_t>(slot)] = 1;
            if (d.valori)
                ValoriDelloSlot(c, d, slot)[static_cast<size_t>(FineIntervallo(d.inVigore, 49))] = 2;
        }
    auto d = std::make_unique<DatiSistema>();
    ASSERT_EQ(Leggi(Scrivi(*s), *d), FaseLettura::Completo);
    for (const DescrizioneTipo& tipo : TabellaTipi)
        for (int slot = tipo.primoSlot; slot <= tipo.ultimoSlot; ++slot) {
            EXPECT_EQ(d->Condizioni.AttivazioneCondiz[static_cast<size_t>(slot)], 1) << slot;
            if (!tipo.valori) continue;
            // The whole slot is compared, zeros included, so a 2 that came back one cell away
            // fails as well.
            const auto letta = ValoriDelloSlot(std::as_const(d->Condizioni), tipo, slot);
            const auto scritta = ValoriDelloSlot(std::as_const(c), tipo, slot);
            EXPECT_TRUE(std::equal(letta.begin(), letta.end(), scritta.begin())) << slot;
        }
}

std::string LeggiFixture(const char* nome) {
    // The macro must expand to a string literal, since it is joined to "/systems/" at compile
    // time. Binary mode keeps the CR LF pairs for the byte comparison.
    std::ifstream f(std::string(NUMELIO_TEST_FIXTURES "/systems/") + nome, std::ios::binary);
    EXPECT_TRUE(f.good()) << nome;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A settings file written by hand in the old program's layout (tests/fixtures/systems, made by
// the script beside it): read, then written back byte for byte, and its values in their places.
TEST(FileSistema, HandWrittenOldFileReadsAndWritesBackByteForByte) {
    const std::string originale = LeggiFixture("prova.sse");
    ASSERT_FALSE(originale.empty());
    auto d = std::make_unique<DatiSistema>();
    ASSERT_EQ(Leggi(originale, *d), FaseLettura::Completo);
    ScrittoreTesto w;
    ASSERT_TRUE(ScriviFileSistema(w, *d, 49, true));
    // Comparing inside EXPECT_TRUE makes a mismatch print this one sentence and not both texts
    // with their thousands of lines.
    EXPECT_TRUE(w.Byte() == originale) << "the file written back differs from the original";

    const TabelleCondizioni& c = d->Condizioni;
    EXPECT_EQ(d->GaranziaSistema, 5);
    EXPECT_EQ(d->NumColonneFiltro, 2);
    EXPECT_EQ(d->ColonneInMemoria, 100);
    EXPECT_EQ(d->ColonneNonRidotte, 400);
    EXPECT_EQ(d->NumeriPronostico[3], 1);
    EXPECT_EQ(d->NumeriPronostico[35], 2);
    EXPECT_EQ(d->NumeriPronostico[36], 0);
    // The title holds a letter outside ASCII: it must be read as this text and still go back to
    // the same bytes, as the comparison above requires.
    EXPECT_EQ(d->TipoSistema, "Sistema pi\u00f9 caldo di prova");
    EXPECT_TRUE(d->CondizModificate);
    EXPECT_FLOAT_EQ(d->CoperturaSistema, 87.5f);
    // Many expected values are computed from their own indexes, so a shifted cell tends to show.
    // Here 112 % 3 = 1, while the cell before it, [100][5], would give 110 % 3 = 2.
    EXPECT_EQ(c.ValoriConteggio[100][6], (100 + 2 * 6) % 3);
    EXPECT_EQ(c.PosizioneLink[4][1], 4); // slot 1, link 4
    EXPECT_EQ(c.ErroriLink[1][15], 18);
    EXPECT_EQ(c.LinkCondiz[198], 198 % 16);
    EXPECT_EQ(c.ValoriSomma[4][280], (4 + 2 * 280 + 3 * 4) % 3);
    EXPECT_EQ(c.SchemiSequele[11][0], 4);
    EXPECT_EQ(d->NumeriFiltro(2, 3), 1); // (3 + 2) is a multiple of 5
    EXPECT_EQ(d->NumeriFiltro(2, 4), 0);
    // The column index is 13 but the formula uses 6, because the second group of levels starts at
    // index 7. The value is (4 + 18 + 8) % 41 = 30.
    EXPECT_EQ(d->LivelliFiltro(2, 7 + 6), (2 * 2 + 3 * 6 + 4 * 2) % 41);
    EXPECT_EQ(d->Quadri.QuadroAttivo[3], 1);
    EXPECT_EQ(d->Quadri.ColonneQuadro[1], 2);
    EXPECT_EQ(d->Quadri.ColonneQuadro[3], 1);
    // Column 1 of board 1 is empty, column 2 has five marked numbers and column 1 of board 3 has
    // all 49. The three patterns differ, so columns or boards read in the wrong order are noticed.
    for (int n = 1; n <= 49; ++n) {
        EXPECT_EQ(d->Quadri.QuadriFiltro[1][IndiceQuadro(1, n, 49)], 0) << n;
        EXPECT_EQ(d->Quadri.QuadriFiltro[1][IndiceQuadro(2, n, 49)],
                  n == 2 || n == 9 || n == 17 || n == 23 || n == 49)
            << n;
        EXPECT_EQ(d->Quadri.QuadriFiltro[3][IndiceQuadro(1, n, 49)], 1) << n;
    }
    EXPECT_EQ(d->Quadri.PresenzeQuadro[1][2][0], 1);
    EXPECT_EQ(d->Quadri.PresenzeQuadro[1][2][1], 0);
    EXPECT_EQ(d->Quadri.PuntiTraMax[20], 10);
    EXPECT_EQ(c.AttivazioneCondiz[84], 1);
    EXPECT_EQ(c.AttivazioneCondiz[198], 1);
    EXPECT_EQ(c.LivelloCondiz[200], (2 * 200 + 3 * 5) % 41);
    EXPECT_EQ(c.SommaLivelloMax[40], 380);
    EXPECT_EQ(d->GiocaSuperStar, 2);
    EXPECT_EQ(c.UltimeColonne, 12);
    EXPECT_EQ(c.QuadriSbagliatiMax, 7);
    EXPECT_EQ(d->PuntiUgualiMax[0], 20);
    EXPECT_EQ(d->ConsecUgualiMax[6], 36);
    EXPECT_EQ(c.PesiNumeri[10][49], 590);
    EXPECT_EQ(c.NumFiltriPicchetto, 1);
    EXPECT_EQ(c.TabellaPicchetto[1], 4);
    EXPECT_EQ(c.IntervalliPicchetto[1][5][4], 109);
    EXPECT_EQ(c.FiltriPicchetto[1][49], 1);
    EXPECT_EQ(d->RitardoAmbata[49], 49 * 7 % 23);
    EXPECT_EQ(c.IntervalliAmbo[15][8], 158);
    // The raw unit is a ten-thousandth, and the factor 100 turns hundredths into it: -125
    // hundredths are -12500 raw.
    EXPECT_EQ(c.IntervalliRitardiVari[0][1], Currency::DaGrezzo(-125 * 100)); // -1.25
    EXPECT_EQ(c.IntervalliRitardiVari[5][8], Currency::DaGrezzo(5750 * 100)); // 57.5
    EXPECT_EQ(c.ValoriDistTraNumeri[15][49], (15 + 2 * 49 + 3 * 17) % 3);
}

TEST(FileSistema, HeaderLayoutAndCountersWithoutColumnsFile) {
    auto s = std::make_unique<StatoProgramma>();
    s->GaranziaSistema = 6;
    s->ColonneFinali = 250;
    s->ColonneCondizionate = 300;
    s->ColonneInMemoria = 250;
    s->ColonneTotali = 250;
    s->NumeriPronostico[3] = 1;
    s->NumeriPronostico[7] = 2;
    s->TipoSistema = "Sistema Integrale";
    auto linee = Linee(Scrivi(*s));
    // The fifth, eighth and ninth values carry the column counts 250, and the sixth carries 300.
    // Saving without the columns file sets the three 250s to 0 and leaves 300 as it is.
    EXPECT_EQ(linee[0], " 6  0  1  1  250  300  0  250  250  0  0  0  0  0  0  0  0  0  0  0 ");
    // One-digit cells take three characters, so the first 24 cover numbers 1 to 8, with the marks
    // of 3 and 7 in place.
    EXPECT_EQ(linee[1].substr(0, 24), " 0  0  1  0  0  0  2  0 ");
    EXPECT_EQ(linee[2], "Sistema Integrale");
    linee = Linee(Scrivi(*s, false));
    EXPECT_EQ(linee[0], " 6  0  1  1  0  300  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
}

TEST(FileSistema, CoverageText) {
    // Values out of range give a bare "100", while a value in range, 100 included, gets a leading
    // space. Reading falls back to 100 for text that is no number and for 0.5.
    EXPECT_EQ(TestoCopertura(0), "100");
    EXPECT_EQ(TestoCopertura(150), "100");
    EXPECT_EQ(TestoCopertura(87.5f), " 87.5");
    EXPECT_EQ(TestoCopertura(100), " 100");
    EXPECT_FLOAT_EQ(LeggiCopertura("100"), 100);
    EXPECT_FLOAT_EQ(LeggiCopertura("87.5"), 87.5f);
    EXPECT_FLOAT_EQ(LeggiCopertura("0.5"), 100);
    EXPECT_FLOAT_EQ(LeggiCopertura("abc"), 100);
}

TEST(FileSistema, EqualScoreMaximumOfZeroMeansNoLimit) {
    auto s = std::make_unique<StatoProgramma>();
    s->PuntiUgualiMax[2] = 0;
    s->ConsecUgualiMax[4] = 0;
    auto d = std::make_unique<DatiSistema>();
    ASSERT_EQ(Leggi(Scrivi(*s), *d), FaseLettura::Completo);
    // A zero in memory comes back as 11111, so the value does not survive the round trip as 0.
    EXPECT_EQ(d->PuntiUgualiMax[2], 11111);
    EXPECT_EQ(d->ConsecUgualiMax[4], 11111);
}

TEST(FileSistema, VariousDelaysInHundredthsRoundTheSameWayBothWays) {
    auto s = std::make_unique<StatoProgramma>();
    // The file keeps hundredths: 12.3456 becomes 12.35. The two ties go to the even hundredth,
    // 1.225 to 1.22 and -1.235 to -1.24. The second write must repeat the first bytes, so values
    // already rounded must not move again.
    s->Condizioni.IntervalliRitardiVari[2][3] = Currency::DaGrezzo(123456); // 12.3456
    s->Condizioni.IntervalliRitardiVari[2][4] = Currency::DaGrezzo(12250);  // 1.225: a tie
    s->Condizioni.IntervalliRitardiVari[2][5] = Currency::DaGrezzo(-12350); // -1.235
    auto d = std::make_unique<DatiSistema>();
    const std::string primo = Scrivi(*s);
    ASSERT_EQ(Leggi(primo, *d), FaseLettura::Completo);
    EXPECT_EQ(d->Condizioni.IntervalliRitardiVari[2][3], Currency::DaGrezzo(123500));
    EXPECT_EQ(d->Condizioni.IntervalliRitardiVari[2][4], Currency::DaGrezzo(12200));
    EXPECT_EQ(d->Condizioni.IntervalliRitardiVari[2][5], Currency::DaGrezzo(-12400));
    ScrittoreTesto w;
    ASSERT_TRUE(ScriviFileSistema(w, *d, 49, true));
    EXPECT_EQ(w.Byte(), primo);
}

TEST(FileSistema, NoFilterColumnsGivesOneLineEachForRecords26And27) {
    auto s = std::make_unique<StatoProgramma>();
    const auto linee = Linee(Scrivi(*s));
    // Records 1 to 25 take 573 lines; then filter column 0 with its fillers, then the fillers.
    EXPECT_EQ(linee[573].size(), 49u * 3 + 4 * 4);
    EXPECT_TRUE(linee[573].starts_with(" 0  0  0 "));
    EXPECT_TRUE(linee[573].ends_with(" 50  50  50  50 "));
    EXPECT_EQ(linee[574], " 50  50  50  50 ");
    EXPECT_EQ(linee[575], " 0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 ");
}

TEST(FileSistema, TheTrailingZerosMayBeCutOrMissing) {
    auto s = std::make_unique<StatoProgramma>();
    test::RiempiSistemaDiProva(*s, 2, 1, 3);
    auto linee = Linee(Scrivi(*s));
    // The last 2500 lines are the trailing zeros: the first cut removes all of them and the second
    // ends the file in their middle. Both must still count as a complete read.
    for (const size_t tenute : {linee.size() - 2500, linee.size() - 1200}) {
        std::vector<std::string> corto(linee.begin(), linee.begin() + static_cast<long>(tenute));
        auto d = std::make_unique<DatiSistema>();
        EXPECT_EQ(Leggi(Unisci(corto), *d), FaseLettura::Completo);
    }
}

TEST(FileSistema, EarlyEndsThatStillMakeASystem) {
    auto s = std::make_unique<StatoProgramma>();
    test::RiempiSistemaDiProva(*s, 2, 0, 0);
    // Both counts are set together because a header with more columns in memory than in all is
    // refused.
    s->ColonneTotali = 40;
    s->ColonneInMemoria = 40;
    const auto linee = Linee(Scrivi(*s));
    auto prime = [&](size_t n) {
        return Unisci({linee.begin(), linee.begin() + static_cast<long>(n)});
    };

    auto d = std::make_unique<DatiSistema>();
    EXPECT_EQ(Leggi("", *d), FaseLettura::Vuoto);
    // A fresh record for each read keeps values of the previous one from hiding a field that was
    // not filled.
    d = std::make_unique<DatiSistema>();
    EXPECT_EQ(Leggi(prime(2), *d), FaseLettura::FinoAlPronostico);
    EXPECT_EQ(d->ColonneTotali, 40);
    d = std::make_unique<DatiSistema>();
    EXPECT_EQ(Leggi(prime(3), *d), FaseLettura::FinoAlTitolo);
    EXPECT_EQ(d->TipoSistema, "Sistema di prova");
    d = std::make_unique<DatiSistema>();
    // Four lines come before the count table, so this cut leaves 37 of its 100 lines. The read is
    // accepted but the record is cleared, even of the header already read: the total is 0 and not
    // 40.
    EXPECT_EQ(Leggi(prime(4 + 37), *d), FaseLettura::ConteggioInterrotto);
    EXPECT_EQ(d->ColonneTotali, 0);
    EXPECT_EQ(d->GaranziaSistema, 0);
    // The outer parentheses keep the commas of the template arguments from splitting the macro's
    // own arguments.
    EXPECT_EQ(d->Condizioni.ValoriConteggio, (Tabella2<uint8_t, 101, 7>{}));
    d = std::make_unique<DatiSistema>();
    // The whole text is given here; the reading stops at the flag because it was asked for the
    // heading alone.
    EXPECT_EQ(Leggi(prime(linee.size()), *d, true), FaseLettura::FinoAlFlag);
    EXPECT_TRUE(d->CondizModificate);
}

TEST(FileSistema, DamagedFilesAreRefusedAtTheFaultyValue) {
    auto s = std::make_unique<StatoProgramma>();
    test::RiempiSistemaDiProva(*s, 2, 1, 2);
    const auto buone = Linee(Scrivi(*s));
    // Line of record 20 (the sums), of the count table, of record 47 (weight filters).
    const size_t somme = 4 + 100 + 1 + 200 + 4 + 200 + 4 + 10 + 1 + 10;
    struct Caso {
        const char* nome;
        size_t riga;
        std::string testo; // replaces the line; "" cuts the file before it
    };
    // Just the first cell, three characters wide, is replaced; the rest of the line stays good, so
    // the refusal can come from the 3 alone.
    const std::string cellaTre = " 3 " + buone[somme].substr(3);
    const Caso casi[] = {
        {"cell above 2", somme, cellaTre},
        {"text in place of a number", somme, " x" + buone[somme].substr(2)},
        {"number with letters", somme, " 1a" + buone[somme].substr(2)},
        {"byte above 255 in the count table", 4, " 256  0  0  0  0  0  0 "},
        {"file ends after the count table", 110, ""},
        {"filter count above 10000", 0, " 4  10001 " + buone[0].substr(9)},
        {"guarantee option 7", 0, " 4  2  7 " + buone[0].substr(9)},
        {"more columns in memory than in all", 0,
         " 4  2  3  5  0  0  0  9  8  9  1234  0  0  0  0  0  0  0  0  0 "},
        {"forecast mark 3", 1, " 3" + buone[1].substr(2)},
        {"ten fixed numbers", 1, " 2  2  2  2  2  2  2  2  2  2 " + buone[1].substr(30)},
        {"a count no field holds", 0, "0 0 0 0 0 0 0 0 1e99" + buone[0].substr(26)},
        {"file ends inside the header", 1, ""},
    };
    for (const Caso& c : casi) {
        auto linee = buone;
        if (c.testo.empty())
            linee.resize(c.riga);
        else
            linee[c.riga] = c.testo;
        auto d = std::make_unique<DatiSistema>();
        EXPECT_THROW(Leggi(Unisci(linee), *d), ErroreLettura) << c.nome;
    }
}

TEST(FileSistema, LevelsAndCountsOutOfRangeAreRefused) {
    // Values that would index the level or filter tables beyond their end.
    auto s = std::make_unique<StatoProgramma>();
    // The writer lets a level of 41 through and the reader refuses it, so the check on loading is
    // the one that protects the tables indexed by level.
    s->Condizioni.LivelloCondiz[150] = 41;
    auto d = std::make_unique<DatiSistema>();
    EXPECT_THROW(Leggi(Scrivi(*s), *d), ErroreLettura);

    s = std::make_unique<StatoProgramma>();
    s->Condizioni.NumFiltriPicchetto = 51;
    ScrittoreTesto w;
    // Here the writer itself refuses, unlike with the level above. The count is set back to 0
    // before Scrivi is used, since Scrivi expects success.
    EXPECT_FALSE(ScriviFileSistema(w, *PrendiDatiSistema(*s), 49, true));
    s->Condizioni.NumFiltriPicchetto = 0;
    std::string testo = Scrivi(*s);
    // Record 47 holds P; make it 51 in the file.
    auto linee = Linee(testo);
    // Counted back from the end: 2741 lines follow this one when P is 0, as no filter lines come
    // in between. The assertion below catches an index made stale by a change of layout.
    const size_t p = linee.size() - 1 - (1 + 1 + 26 + 144 + 54 + 15 + 2500);
    ASSERT_EQ(linee[p], " 0 ");
    linee[p] = " 51 ";
    d = std::make_unique<DatiSistema>();
    EXPECT_THROW(Leggi(Unisci(linee), *d), ErroreLettura);
}

TEST(FileSistema, ATitleWithACommaSurvivesEverySave) {
    auto s = std::make_unique<StatoProgramma>();
    s->TipoSistema = "Sistema A, B";
    std::string testo = Scrivi(*s);
    EXPECT_EQ(Linee(testo)[2], "\"Sistema A, B\"");
    // The title read back is saved again three times, so quotes left in the text, or added once
    // more at each save, would show.
    for (int giro = 0; giro < 3; ++giro) {
        auto d = std::make_unique<DatiSistema>();
        ASSERT_EQ(Leggi(testo, *d), FaseLettura::Completo);
        EXPECT_EQ(d->TipoSistema, "Sistema A, B");
        s->TipoSistema = d->TipoSistema;
        testo = Scrivi(*s);
    }
    // A title without a comma keeps the old byte layout.
    s->TipoSistema = "Sistema Integrale";
    EXPECT_EQ(Linee(Scrivi(*s))[2], "Sistema Integrale");
}

TEST(FileSistema, FourFixedNumbersAtMost) {
    auto s = std::make_unique<StatoProgramma>();
    for (int n = 1; n <= 4; ++n) s->NumeriPronostico[n] = 2;
    for (int n = 5; n <= 12; ++n) s->NumeriPronostico[n] = 1;
    auto d = std::make_unique<DatiSistema>();
    ASSERT_EQ(Leggi(Scrivi(*s), *d), FaseLettura::Completo);
    s->NumeriPronostico[5] = 2;
    try {
        Leggi(Scrivi(*s), *d);
        // FAIL returns from the test, so it is reached just when no exception was thrown. Four
        // fixed numbers passed above; the fifth is the one refused.
        FAIL();
    } catch (const ErroreLettura& e) {
        EXPECT_NE(std::string(e.what()).find("riga 2, pronostico: piu di 4 numeri fissi"),
                  std::string::npos)
            << e.what();
    }
}

TEST(FileSistema, ErrorNamesTheLine) {
    auto d = std::make_unique<DatiSistema>();
    try {
        Leggi(" 6  0  x ", *d);
        FAIL();
    } catch (const ErroreLettura& e) {
        EXPECT_NE(std::string(e.what()).find("riga 1"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace numelio
