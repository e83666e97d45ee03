/*
 * Writes made-up archives of numbered draws into a temporary folder, loads them back and checks
 * which draws were kept, where the position starts and how it moves. A draw's text follows from
 * its number, so comparing a line with Riga(k) proves which draw sits at a position. The last test
 * marks two draws in turn on the same table of marks and looks for leftovers of the earlier one.
 */
#include "analysis/ArchivioRecente.h"

#include "common/CartellaProgramma.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace numelio;

namespace {

// Draw k (from 1): the numbers k % 40 + 1 .. + 5 in steps of one, the bonus 49 (none every
// tenth draw), dated by k so that its line tells which draw it is.
std::string Riga(int k) {
    // The first number stays within 1 to 40, so the sixth is at most 45 and never meets the bonus
    // 49.
    const int a = k % 40 + 1;
    // A year takes 28 * 12 = 336 draws and no day passes 28, so the dates are valid and none
    // repeats: draw 5003 falls on 20-11-1974.
    const int giorno = k % 28 + 1, mese = k / 28 % 12 + 1, anno = 1960 + k / 336;
    return ComponiRiga({a, a + 1, a + 2, a + 3, a + 4, a + 5}, k % 10 == 0 ? 0 : 49, giorno, mese,
                       anno);
}

std::string Archivio(int quante) {
    std::string testo;
    for (int k = 1; k <= quante; ++k)
        testo += Riga(k) + "\r\n";
    return testo;
}

} // namespace

TEST(CaricaArchivioRecente, TheLastFiveThousandDraws) {
    struct Caso {
        int righe;
        int64_t caricate;
        int prima; // the draw at position 1
    };
    // Of 5003 draws the last 5000 stay, so position 1 holds draw 5003 - 5000 + 1 = 4.
    for (const Caso& c : {Caso{12, 12, 1}, Caso{5000, 5000, 1}, Caso{5003, 5000, 4}}) {
        test::CartellaTemporanea dir;
        dir.Scrivi("vosk/archivio.cna", Archivio(c.righe));
        ArchivioRecente a = CaricaArchivioRecente(CartellaProgramma(dir.Percorso()));
        ASSERT_TRUE(a.aperto);
        ASSERT_EQ(a.Ultima(), c.caricate) << c.righe;
        EXPECT_EQ(a.posizione, c.caricate) << c.righe;
        EXPECT_EQ(a.Corrente()->riga, Riga(c.righe));
        ASSERT_TRUE(MuoviArchivio(a, MossaArchivio::Inizio));
        EXPECT_EQ(a.Corrente()->riga, Riga(c.prima)) << c.righe;
        // At either end the draw stays.
        MuoviArchivio(a, MossaArchivio::Indietro);
        EXPECT_EQ(a.posizione, 1);
        MuoviArchivio(a, MossaArchivio::Avanti);
        EXPECT_EQ(a.posizione, 2);
        MuoviArchivio(a, MossaArchivio::Fine);
        MuoviArchivio(a, MossaArchivio::Avanti);
        EXPECT_EQ(a.posizione, c.caricate);
        EXPECT_EQ(TitoloArchivio(a), "Archivio " + std::to_string(c.caricate));
        // The date follows 17 characters of numbers and two of bonus, hence offset 19.
        EXPECT_EQ(DataArchivio(a), "Del " + Riga(c.righe).substr(19, 10));
    }
}

TEST(CaricaArchivioRecente, NoArchiveNothingToStepThrough) {
    test::CartellaTemporanea dir;
    ArchivioRecente a = CaricaArchivioRecente(CartellaProgramma(dir.Percorso()));
    EXPECT_FALSE(a.aperto);
    EXPECT_FALSE(MuoviArchivio(a, MossaArchivio::Fine));
    EXPECT_EQ(a.Corrente(), nullptr);
}

TEST(SegnaEstrazione, DrawnNumbersAndTheBonusInEntryZero) {
    MarcheNumeri m{};
    // Leftovers of an earlier draw, 7 drawn and 8 the bonus: afterwards 8 must be 0 and 7 must
    // have turned from 1 to 2.
    m[7] = 1;
    m[8] = 2;
    m[0] = 8;
    const Estrazione conBonus = *AnalizzaRiga("01-05-12-20-33-410716-06-2016");
    SegnaEstrazione(conBonus, 49, m);
    for (int n = 1; n <= 49; ++n) {
        const int atteso = (n == 1 || n == 5 || n == 12 || n == 20 || n == 33 || n == 41) ? 1
                           : n == 7                                                     ? 2
                                                                                        : 0;
        EXPECT_EQ(m[static_cast<size_t>(n)], atteso) << n;
    }
    EXPECT_EQ(m[0], 7);
    // "00": no bonus, entry 0 cleared; a Superzahl line reads as its first 29 characters.
    SegnaEstrazione(*AnalizzaRiga("02-06-13-21-34-420017-06-201605"), 49, m);
    EXPECT_EQ(m[0], 0);
    EXPECT_EQ(m[7], 0);
    EXPECT_EQ(m[2], 1);
    // Entry 0 is skipped because it holds the bonus number itself, not a mark.
    EXPECT_EQ(std::count(m.begin() + 1, m.end(), 1), 6);
    EXPECT_EQ(std::count(m.begin() + 1, m.end(), 2), 0);
}
