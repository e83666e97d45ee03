#pragma once
// A print engine on the tests' printer whose preview keeps every page it is shown, as the
// texts and shapes the page holds: a printout's tests read its pages from `finestra.pagine`.

#include "print/EasyPrint.h"
#include "support/StampanteFinta.h"

#include <vector>

namespace numelio::test {

struct BancoAnteprima {
    StampanteFinta stampante;
    MetrichePasso metriche;
    MessaggiFinti messaggi;
    struct Finestra : AnteprimaModale {
        std::vector<PaginaStampata> pagine;
        void Mostra(EasyPrint& e) override {
            for (int32_t p = 1; p <= e.PagineTotAnteprima(); ++p) {
                e.VisualizzaPaginaAnteprima(p, 100, 0, 0);
                pagine.push_back(CopiaPagina(e.PaginaAnteprima(), 0));
            }
        }
    } finestra;
    EasyPrint ep{ServiziStampa{stampante, metriche, messaggi}, &finestra};
};

} // namespace numelio::test
