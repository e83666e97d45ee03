/*
 * Checks how the readers of a saved system cope with good, damaged, empty and absent files,
 * written as raw text into a temporary folder. LeggiTestataSalvata still returns a header for a
 * damaged or empty file and returns nothing for an absent one, while LettoreColonne hands out one
 * column per call and keeps the reason when a line fails.
 */
#include "support/CartellaTemporanea.h"
#include "systems/SistemaSalvato.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(SistemaSalvato, ReadsTheHeaderWithoutTakingItOnTrust) {
    test::CartellaTemporanea temp;
    temp.Scrivi("a.sse", " 6  0  1  1  0  3  0  3  3  0              0  0  0  0  0  0  0  0  0  0 "
                         "\r\n 2  1  0  7 \r\n\"Titolo, con virgola\"\r\n 0 \r\n");
    temp.Scrivi("corto.sse", " 1  2  x  4 \r\n");
    temp.Scrivi("vuoto.sse", "");
    const auto a = LeggiTestataSalvata(temp / "a.sse", 49);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->vuota);
    EXPECT_TRUE(a->Intera());
    EXPECT_EQ(a->Colonne(), 3);
    EXPECT_EQ(a->rigaPronostico, " 2  1  0  7 ");
    // All four marks count as read, although the 7 is stored as 0.
    EXPECT_EQ(a->segniLetti, 4);
    EXPECT_EQ(a->segni[1], 2);
    EXPECT_EQ(a->segni[2], 1);
    EXPECT_EQ(a->segni[4], 0); // not a mark
    EXPECT_EQ(a->titolo, "Titolo, con virgola");

    const auto corto = LeggiTestataSalvata(temp / "corto.sse", 49);
    ASSERT_TRUE(corto);
    EXPECT_EQ(corto->valori.size(), 2u); // up to the value that is no number
    EXPECT_EQ(corto->Colonne(), 0);
    EXPECT_FALSE(corto->conPronostico);
    const auto vuoto = LeggiTestataSalvata(temp / "vuoto.sse", 49);
    ASSERT_TRUE(vuoto);
    EXPECT_TRUE(vuoto->vuota);
    EXPECT_FALSE(LeggiTestataSalvata(temp / "nessuno.sse", 49));
}

TEST(SistemaSalvato, ColumnsLineByLineAndTheBadLineNamed) {
    test::CartellaTemporanea temp;
    // Blank-padded and zero-padded numbers are both accepted. The limit of 49 passes the third
    // line and fails the fourth, which ends in 50; the blank line still counts in the numbering.
    temp.Scrivi("a.cna", " 1  2  3  4  5  6\r\n\r\n01 02 03 04 05 49 \r\n 1  2  3  4  5 50\r\n");
    LettoreColonne l(temp / "a.cna", 49);
    ASSERT_TRUE(l.Aperto());
    uint8_t sei[6];
    ASSERT_TRUE(l.Prossima(sei));
    EXPECT_EQ(l.Riga(), " 1  2  3  4  5  6");
    ASSERT_TRUE(l.Prossima(sei)); // the blank line is passed over
    EXPECT_EQ(sei[5], 49);
    EXPECT_EQ(l.NumeroRiga(), 3);
    EXPECT_FALSE(l.Prossima(sei));
    EXPECT_TRUE(l.Guasto());
    EXPECT_NE(l.Motivo().find("Riga 4"), std::string::npos) << l.Motivo();
    EXPECT_FALSE(LettoreColonne(temp / "nessuno.cna", 49).Aperto());
}

} // namespace
} // namespace numelio
