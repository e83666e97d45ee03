// The condition report against the development engine: on random condition sets of every kind
// (with links, point boards, levels, filter columns, boards and ranges) and random columns the
// engine can meet (forecast numbers holding every fixed number), no deciding row of the report
// fails exactly when the engine keeps the column.

#include "analysis/RapportoCondizioni.h"
#include "engine/CondizioniACaso.h"
#include "engine/EsameColonne.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace numelio;

TEST(RapportoMotore, NoDecidingRowFailsExactlyWhenTheEngineKeepsTheColumn) {
    NomiDeiLivelli nomi;
    LettereLivello(nomi);
    int accettate = 0, rifiutate = 0;
    for (uint32_t seme = 1; seme <= 1500; ++seme) {
        test::CondizioniACaso caso(seme);
        const IngressoRapporto in = PreparaRapporto(caso.Ingresso(), nomi);
        std::vector<int> fissi, liberi;
        for (int x = 1; x <= 49; ++x) {
            if (in.sviluppo.NumeriPronostico[static_cast<size_t>(x)] == 2) fissi.push_back(x);
            if (in.sviluppo.NumeriPronostico[static_cast<size_t>(x)] == 1) liberi.push_back(x);
        }
        std::mt19937 g(seme);
        for (int k = 0; k < 40; ++k) {
            std::shuffle(liberi.begin(), liberi.end(), g);
            std::vector<int> sei = fissi;
            sei.insert(sei.end(), liberi.begin(), liberi.begin() + (6 - static_cast<int>(fissi.size())));
            std::sort(sei.begin(), sei.end());
            std::array<int32_t, 7> colonna{};
            MarcheNumeri marche{};
            for (int p = 0; p < 6; ++p) {
                colonna[static_cast<size_t>(p + 1)] = sei[static_cast<size_t>(p)];
                marche[static_cast<size_t>(sei[static_cast<size_t>(p)])] = 1;
            }
            const bool motore = ColonnaAccettata(*in.piano, colonna);
            const RapportoColonna r = AnalizzaCondizioniColonna(in, marche);
            ASSERT_EQ(r.Accettata(), motore)
                << "seme " << seme << ": " << sei[0] << " " << sei[1] << " " << sei[2] << " "
                << sei[3] << " " << sei[4] << " " << sei[5];
            (motore ? accettate : rifiutate)++;
        }
    }
    // Both outcomes must be common, or the comparison proves little.
    EXPECT_GT(accettate, 10000);
    EXPECT_GT(rifiutate, 10000);
}
