// The AND/OR boards' own file, andor/AndOr.txt. A file that loads is written back and loads
// again the same.

#include "AmbienteFuzz.h"
#include "common/StatoProgramma.h"
#include "systems/BloccoAndOr.h"

#include <memory>

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto& c = fuzz::Cartella();
    const auto file = fuzz::Scrivi("andor/AndOr.txt", fuzz::Testo(dati, dimensione));
    auto s = std::make_unique<StatoProgramma>();
    s->NumeroMassimo = 49;
    // Boards are numbered from 1 to 20, here and in the checks below; index 0 is never touched.
    for (int k = 1; k <= 20; ++k)
        s->QuadriFiltro[k].assign(1, 0);
    // A refused file is an ordinary outcome, so the run ends without a check.
    if (!CaricaFileQuadri(file, *s)) return 0;
    for (int k = 1; k <= 20; ++k) {
        fuzz::Controlla(s->QuadroAttivo[k] <= 1 && s->LogicaQuadro[k] <= 1, "indicatori 0 o 1");
        // A maximum of 0 switches the comparison off: minimum 5 with maximum 0 passes, minimum 5
        // with maximum 3 stops the process. The points below follow the same rule.
        fuzz::Controlla(s->IndovinateMax[k] == 0 || s->IndovinateMin[k] <= s->IndovinateMax[k],
                        "il minimo non supera il massimo");
        fuzz::Controlla(s->PuntiTraMax[k] == 0 || s->PuntiTraMin[k] <= s->PuntiTraMax[k],
                        "il minimo dei punti non supera il massimo");
    }
    const auto copia = c("andor/copia.txt");
    fuzz::Controlla(static_cast<bool>(SalvaFileQuadri(copia, *s)), "i quadri letti si scrivono");
    auto t = std::make_unique<StatoProgramma>();
    t->NumeroMassimo = 49;
    fuzz::Controlla(static_cast<bool>(CaricaFileQuadri(copia, *t)), "i quadri scritti si rileggono");
    auto q1 = std::make_unique<TabelleQuadri>(), q2 = std::make_unique<TabelleQuadri>();
    q1->PrendiDa(*s);
    q2->PrendiDa(*t);
    // The two states are compared through the text SalvaQuadri makes of them, so a difference it
    // doesn't write goes unnoticed here.
    ScrittoreTesto w1, w2;
    (void)SalvaQuadri(w1, *q1, 49);
    (void)SalvaQuadri(w2, *q2, 49);
    fuzz::Controlla(w1.Byte() == w2.Byte(), "i quadri riletti sono gli stessi");
    return 0;
}
