/*
 * Checks that a reduced system from a personal file replaces the current one completely or not at
 * all. FileRid builds the text of a file, and the fixture writes it and passes it to
 * ApplicaRidottoPersonale, together with a callback that counts how often the old work is reset.
 * SetUp plants a small previous system, so that a refusal can be shown to leave it in place.
 */
#include "common/StatoProgramma.h"
#include "forecast/RidottoPersonale.h"
#include "support/CartellaTemporanea.h"
#include "support/Pronostici.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

using test::Pronostico;

// A file in the layout the personal-system editor writes.
std::string FileRid(int64_t N, int numeri, int fissi, int garanzia,
                    const std::vector<ColonnaSei>& colonne) {
    // The head is four lines, namely columns, numbers, fixed numbers and guarantee, and a line
    // with a star separates it from the columns.
    std::string s = " " + std::to_string(N) + " \r\n " + std::to_string(numeri) + " \r\n " +
                    std::to_string(fissi) + " \r\n " + std::to_string(garanzia) + " \r\n*\r\n";
    for (const auto& c : colonne) {
        for (int v : c)
            s += " " + std::to_string(v) + (v <= 9 ? " " : "");
        s += "\r\n";
    }
    return s;
}

struct Ridotto : ::testing::Test {
    test::CartellaTemporanea cartella;
    StatoProgramma stato;
    RidottoApplicato applicato;
    int azzerati = 0;

    void SetUp() override {
        stato.Memoria.Alloca(20000);
        stato.PrezzoColonna = Currency::DaIntero(1);
        // A previous system of two columns that a refusal must leave in place.
        stato.ColonneInMemoria = stato.ColonneTotali = stato.ColonneFinali = 2;
        // 42 is a marker: PrecedenteIntatto looks for it to see that no row was overwritten.
        stato.Memoria(1, 1) = 42;
        stato.GaranziaSistema = 6;
    }
    EsitoRidotto Applica(const std::string& byte) {
        cartella.Scrivi("ridotti/r.rid", byte);
        // The callback only counts, so the tests can tell whether and how often the reset was
        // asked for.
        return ApplicaRidottoPersonale(stato, cartella / "ridotti/r.rid", applicato,
                                       [this] { ++azzerati; });
    }
    void PrecedenteIntatto() {
        EXPECT_EQ(stato.ColonneInMemoria, 2);
        EXPECT_EQ(stato.ColonneFinali, 2);
        EXPECT_EQ(stato.Memoria(1, 1), 42);
        EXPECT_EQ(stato.GaranziaSistema, 6);
        EXPECT_EQ(azzerati, 0);
    }
};

// Labels, not lottery numbers: 1 to 7 stand for the seven numbers of the forecast.
const std::vector<ColonnaSei> Esempio = {
    {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}};

TEST_F(Ridotto, AnAppliedFileBecomesTheCurrentSystem) {
    stato.NumeriPronostico = Pronostico({3, 7, 12, 20, 25, 31, 40});
    // A leftover count of the old columns, which must be gone once the new ones are in place.
    stato.RisultatiSegni[3] = 9;
    ASSERT_EQ(Applica(FileRid(3, 7, 0, 4, Esempio)), EsitoRidotto::Applicato);
    EXPECT_EQ(applicato.ColonneRidotto, 3);
    EXPECT_EQ(applicato.GaranziaRidotto, 4);
    EXPECT_EQ(stato.ColonneInMemoria, 3);
    EXPECT_EQ(stato.ColonneTotali, 3);
    EXPECT_EQ(stato.ColonneFinali, 3);
    EXPECT_EQ(stato.ColonneCondizionate, 0);
    EXPECT_EQ(stato.GaranziaSistema, 4);
    // The option runs against the guarantee: 7 - 4 = 3.
    EXPECT_EQ(stato.OpzioneGaranzia, 3);
    EXPECT_EQ(stato.TestoCosto, "3,00");
    EXPECT_TRUE(stato.SistemaModificato);
    EXPECT_TRUE(stato.ColonneNonSalvate);
    EXPECT_EQ(stato.RisultatiSegni[3], 0);
    EXPECT_EQ(azzerati, 1);
    // A label is not the place of a number in the forecast. The first row lacks label 7 and its
    // column lacks 7, so label 7 stands for 7; in the same way label 6 stands for 40 and label 1
    // for 12. The columns are stored in ascending order, whatever the order of the labels.
    const uint8_t attesa[3][6] = {
        {3, 12, 20, 25, 31, 40}, {3, 7, 12, 20, 25, 31}, {3, 7, 20, 25, 31, 40}};
    for (int j = 0; j < 3; ++j)
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(stato.Memoria(j + 1, p + 1), attesa[j][p]);
}

TEST_F(Ridotto, RefusalsLeaveThePreviousSystem) {
    stato.NumeriPronostico = Pronostico({3, 7, 12, 20, 25, 31, 40});
    struct Caso {
        const char* nome;
        std::string byte;
        EsitoRidotto esito;
    };
    // 15,001 rows would fit the 20,000 of the store, so this refusal does not come from a lack of
    // room.
    std::vector<ColonnaSei> molte(15001, ColonnaSei{1, 2, 3, 4, 5, 6});
    // Label 7 closes both rows while the head states no fixed number.
    std::vector<ColonnaSei> ultimaFissa = {{1, 2, 3, 4, 5, 7}, {2, 3, 4, 5, 6, 7}};
    const Caso casi[] = {
        {"missing file", "", EsitoRidotto::NonAdatto},
        {"short head", " 3 \r\n 7 \r\n", EsitoRidotto::NonAdatto},
        {"other count of numbers", FileRid(3, 8, 0, 4, Esempio), EsitoRidotto::NonAdatto},
        {"other count of fixed numbers", FileRid(3, 7, 1, 4, Esempio), EsitoRidotto::NonAdatto},
        {"no separator", " 3 \r\n 7 \r\n 0 \r\n 4 \r\n 1 2 3 4 5 6\r\n", EsitoRidotto::NonAdatto},
        {"fewer columns than said", FileRid(4, 7, 0, 4, Esempio), EsitoRidotto::NonAdatto},
        {"15,001 columns", FileRid(15001, 7, 0, 4, molte), EsitoRidotto::Manomesso},
        {"a label last everywhere without a fixed number", FileRid(2, 7, 0, 4, ultimaFissa),
         EsitoRidotto::Manomesso},
        {"a label with no number", FileRid(1, 7, 0, 4, {{1, 2, 3, 4, 5, 0}}),
         EsitoRidotto::NonAdatto},
        // Applied, it would give the column 3 7 12 12 20 25.
        {"a repeated label", FileRid(2, 7, 0, 4, {{1, 2, 3, 4, 5, 6}, {1, 1, 2, 3, 4, 7}}),
         EsitoRidotto::Manomesso},
        {"a label no field holds", " 1 \r\n 7 \r\n 0 \r\n 4 \r\n*\r\n 1 2 3 4 5 1e99\r\n",
         EsitoRidotto::NonAdatto},
        {"a column count no field holds", " 1e99 \r\n 7 \r\n 0 \r\n 4 \r\n*\r\n 1 2 3 4 5 6\r\n",
         EsitoRidotto::NonAdatto},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Empty text marks the case without a file: nothing is written and the path leads nowhere.
        if (c.byte.empty())
            EXPECT_EQ(ApplicaRidottoPersonale(stato, cartella / "nessuno.rid", applicato, {}),
                      c.esito);
        else
            EXPECT_EQ(Applica(c.byte), c.esito);
        // The cases share one state, so it is checked after each of them; a change would otherwise
        // show up under a later name.
        PrecedenteIntatto();
    }
}

TEST_F(Ridotto, LinesBeforeTheSeparatorAreSkipped) {
    stato.NumeriPronostico = Pronostico({3, 7, 12, 20, 25, 31, 40});
    std::string byte = FileRid(3, 7, 0, 5, Esempio);
    // The added lines come after the four head values and before the star. The 99 among them is
    // not taken for a column or a head value.
    byte.insert(byte.find("*"), "note\r\n 99 \r\n");
    ASSERT_EQ(Applica(byte), EsitoRidotto::Applicato);
    EXPECT_EQ(stato.OpzioneGaranzia, 2);
}

TEST(OpzioneDaGaranzia, FromTheStatedGuarantee) {
    // Guarantees from 2 to 6 give 7 minus the guarantee; 0 and 9 lie outside that range and give
    // option 1.
    const std::pair<int, int> casi[] = {{2, 5}, {3, 4}, {4, 3}, {5, 2}, {6, 1}, {0, 1}, {9, 1}};
    for (auto [g, o] : casi)
        EXPECT_EQ(OpzioneDaGaranzia(g), o) << g;
}

} // namespace
} // namespace numelio
