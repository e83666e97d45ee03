// The engine against the plain reference development, on random condition sets over random
// forecasts of 8 to 16 numbers: the same columns kept, in the same order, and the same counters,
// whatever the number of threads.

#include "common/Nomi.h"
#include "engine/EsameColonne.h"
#include "engine/Motore.h"
#include "engine/CondizioniACaso.h"
#include "engine/RiferimentoSviluppo.h"
#include "support/CartellaTemporanea.h"

#include <gtest/gtest.h>
#include <random>

namespace numelio {
namespace {

class SenzaStop : public AvanzamentoSviluppo {
public:
    bool StopRichiesto() override { return false; }
};

TEST(MotoreRiferimento, SameColumnsAsThePlainDevelopment) {
    test::CartellaTemporanea cartella;
    MemoriaColonne memoria;
    memoria.Alloca(9000);
    int conAccettate = 0, conRifiutate = 0;
    for (uint32_t seme = 1; seme <= 600; ++seme) {
        test::CondizioniACaso caso(seme);
        IngressoSviluppo in = caso.Ingresso();
        in.CapacitaColonne = 9000;
        in.FileLavoro = cartella / "zuv.zuv";
        in.Thread = static_cast<int32_t>(seme % 4) + 1;

        const test::EsitoRiferimento atteso = test::Riferimento(in).Sviluppa();
        SenzaStop finestre;
        const RisultatoSviluppo r = SviluppaColonne(in, memoria, finestre);
        ASSERT_EQ(r.esito, EsitoSviluppo::Completato) << "seme " << seme;
        ASSERT_EQ(r.contatori.ColonneEsaminate, atteso.esaminate) << "seme " << seme;
        ASSERT_EQ(r.contatori.ColonneCondizionate, static_cast<int64_t>(atteso.accettate.size()))
            << "seme " << seme;
        ASSERT_EQ(r.contatori.ColonneInMemoria, static_cast<int64_t>(atteso.accettate.size()))
            << "seme " << seme;
        for (size_t k = 0; k < atteso.accettate.size(); ++k)
            for (int p = 0; p < 6; ++p)
                ASSERT_EQ(memoria(static_cast<int32_t>(k + 1), p + 1),
                          atteso.accettate[k][static_cast<size_t>(p)])
                    << "seme " << seme << " colonna " << k + 1;
        const int64_t accettate = static_cast<int64_t>(atteso.accettate.size());
        conAccettate += accettate > 0;
        conRifiutate += accettate < atteso.esaminate;
    }
    // The cases must exercise both outcomes, or the comparison proves little.
    EXPECT_GT(conAccettate, 250);
    EXPECT_GT(conRifiutate, 450);
}

} // namespace
} // namespace numelio

namespace numelio {
namespace {

// The even and odd counts and the sum, as the engine tests them when they can only pass or
// reject: every row of allowed counts, alone and together with a sum range.
TEST(MotoreRiferimento, EvenOddCountsAndSumsTestedAsMasks) {
    test::CartellaTemporanea cartella;
    MemoriaColonne memoria;
    memoria.Alloca(1000);
    for (int codice : {1, 3})
        for (unsigned righe = 1; righe < 128; ++righe)
            for (bool somma : {false, true}) {
                IngressoSviluppo in = test::IngressoVuoto();
                for (int x : {2, 5, 7, 8, 13, 20, 21, 33, 34, 40, 45, 49})
                    in.NumeriPronostico[static_cast<size_t>(x)] = 1;
                in.Condizioni.AttivazioneCondiz[static_cast<size_t>(codice)] = 1;
                for (int v = 0; v <= 6; ++v)
                    in.Condizioni
                        .ValoriConteggio[static_cast<size_t>(codice)][static_cast<size_t>(v)] =
                        (righe >> v) & 1;
                if (somma) {
                    in.Condizioni.AttivazioneCondiz[111] = 1;
                    for (int v = 100 + static_cast<int>(righe % 30); v <= 170; ++v)
                        in.Condizioni.ValoriSomma[1][static_cast<size_t>(v)] = 1;
                }
                in.CapacitaColonne = 1000;
                in.FileLavoro = cartella / "zuv.zuv";
                in.Thread = 1;
                const test::EsitoRiferimento atteso = test::Riferimento(in).Sviluppa();
                SenzaStop finestre;
                const RisultatoSviluppo r = SviluppaColonne(in, memoria, finestre);
                ASSERT_EQ(r.contatori.ColonneCondizionate,
                          static_cast<int64_t>(atteso.accettate.size()))
                    << codice << " " << righe << " " << somma;
                for (size_t k = 0; k < atteso.accettate.size(); ++k)
                    ASSERT_EQ(memoria(static_cast<int32_t>(k + 1), 6), atteso.accettate[k][5]);
            }
}

} // namespace
} // namespace numelio
