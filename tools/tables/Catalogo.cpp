/*
 * Builds the catalogue text once, then either writes it to the given path or compares it with the
 * file there; the exit code is 0 when written or equal, 1 on a mismatch or failed write, 2 on
 * wrong arguments.
 */
#include "Catalogo.h"

#include "LeggiFile.h"
#include "reduced/CatalogoRidotti.h"
#include "reduced/FonteTabelle.h"

#include <cstdio>

namespace numelio::tavole {

int ComandoCatalogo(const std::vector<std::string>& a) {
    // Any other third argument leaves this false and ends in the usage message.
    const bool controlla = a.size() == 3 && a[2] == "--controlla";
    if (a.size() != 2 && !controlla) {
        std::fprintf(stderr, "uso: numelio-tabelle catalogo <file> [--controlla]\n");
        return 2;
    }
    const std::string testo = TestoCatalogo(VociCatalogo(TabelleDelProgramma()));
    if (controlla) {
        if (LeggiFile(a[1]) == testo) return 0;
        std::fprintf(stderr, "%s non coincide con le tabelle: numelio-tabelle catalogo %s\n",
                     a[1].c_str(), a[1].c_str());
        return 1;
    }
    if (!ScriviFile(a[1], testo)) {
        std::fprintf(stderr, "non riesco a scrivere %s\n", a[1].c_str());
        return 1;
    }
    return 0;
}

} // namespace numelio::tavole
