/*
 * Fills a program state through the test system helper, changes a few fields by hand, runs
 * AzzeraCondizioni once and compares the result field by field. The checks form two groups:
 * conditions, limits, boards, forecast and column counts must be back at their starting values,
 * while the name, title, archive data and column memory must survive. What has to survive is set
 * or captured before the call, because the reset works in place on the same state.
 */
#include "common/StatoProgramma.h"
#include "systems/AzzeraCondizioni.h"
#include "systems/SistemaDiProva.h"

#include <gtest/gtest.h>

namespace numelio {
namespace {

TEST(AzzeraCondizioni, LeavesANewEmptySystem) {
    auto s = std::make_unique<StatoProgramma>();
    s->Memoria.Alloca(100);
    // The address is taken before the reset, so that the last check can tell the kept buffer from
    // a new one.
    const uint8_t* memoria = s->Memoria.Riga(0);
    test::RiempiSistemaDiProva(*s, 4, 3, 5);
    s->NomeSistema = "mio";
    // These non-zero counts make sure that the zeros expected below come from the reset.
    s->ColonneInMemoria = s->ColonneTotali = s->ColonneFinali = 50;
    s->SistemaModificato = true;
    s->SalvaColonne = 0;
    s->RitardoAmbata[5] = 33;
    // A copy is needed here: c below refers to the live tables, and comparing them with themselves
    // would prove nothing.
    const auto ultime = s->Condizioni.NumeriUltimeUscite;

    AzzeraCondizioni(*s);

    const TabelleCondizioni& c = s->Condizioni;
    // A reset range runs from 0 to 11111; a maximum of 0 here would not be the starting value.
    for (int v = 0; v <= 6; ++v) {
        EXPECT_EQ(s->PuntiUgualiMax[v], 11111);
        EXPECT_EQ(s->ConsecUgualiMax[v], 11111);
        EXPECT_EQ(s->PuntiUgualiMin[v], 0);
        EXPECT_EQ(s->ConsecUgualiMin[v], 0);
    }
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(c.SchemiSequele[k][0], 0);
        for (int j = 1; j <= 6; ++j) {
            EXPECT_EQ(c.SchemiPariDispari[k][j], 2);
            EXPECT_EQ(c.SchemiSequele[k][j], 3);
        }
    }
    EXPECT_EQ(c.AttivazioneCondiz, (std::array<uint8_t, 201>{}));
    EXPECT_EQ(c.ValoriSomma, (Tabella2<uint8_t, 5, 281>{}));
    // The per-system levels and limits go too: nothing leaks into the next system.
    EXPECT_EQ(c.LivelloCondiz, (std::array<int32_t, 201>{}));
    EXPECT_EQ(c.LivelloMin, (std::array<int32_t, 41>{}));
    EXPECT_EQ(c.ErroriTotaliMax, 0);
    EXPECT_EQ(c.QuadriSbagliatiMin, 0);
    EXPECT_EQ(s->PuntiTraMin, (std::array<int32_t, 21>{}));
    EXPECT_EQ(s->PuntiTraMax, (std::array<int32_t, 21>{}));
    EXPECT_EQ(c.NumFiltriPicchetto, 0);
    EXPECT_EQ(s->ColonneQuadro, (std::array<int32_t, 21>{}));
    // Boards 1 to 20 end with one zero element, not with an empty vector.
    for (int q = 1; q <= 20; ++q)
        EXPECT_EQ(s->QuadriFiltro[q], std::vector<uint8_t>{0});
    EXPECT_EQ(s->NumeriFiltro.Righe(), 2u);
    EXPECT_EQ(s->NumColonneFiltro, 0);
    EXPECT_EQ(s->NumeriPronostico, (std::array<int32_t, 91>{}));
    EXPECT_EQ(s->OpzioneGaranzia, 1);
    EXPECT_EQ(s->GaranziaSistema, 0);
    EXPECT_EQ(s->ModoOrtogonale, 0);
    EXPECT_FLOAT_EQ(s->CoperturaSistema, 100);
    EXPECT_EQ(s->ColonneInMemoria, 0);
    EXPECT_EQ(s->ColonneTotali, 0);
    EXPECT_EQ(s->ColonneFinali, 0);
    EXPECT_FALSE(s->SistemaModificato);
    EXPECT_FALSE(s->CondizModificate);
    // Kept: the name, the title, the SuperStar choice, the archive's delays, the comparison
    // with the latest draws, the option; and the store's memory, which is not reallocated.
    EXPECT_EQ(s->NomeSistema, "mio");
    EXPECT_EQ(s->TipoSistema, "Sistema di prova");
    EXPECT_EQ(s->GiocaSuperStar, 2);
    EXPECT_EQ(s->RitardoAmbata[5], 33);
    EXPECT_EQ(c.NumeriUltimeUscite, ultime);
    EXPECT_EQ(c.UltimeColonne, 3);
    EXPECT_EQ(s->SalvaColonne, 0);
    EXPECT_EQ(s->Memoria.Riga(0), memoria);
}

} // namespace
} // namespace numelio
