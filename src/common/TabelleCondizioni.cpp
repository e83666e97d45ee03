/*
 * Resets the parity patterns and sequences in place, leaving every other condition table as it
 * was.
 */
#include "common/TabelleCondizioni.h"

namespace numelio {

void TabelleCondizioni::ImpostaSchemiIniziali() {
    for (int k = 1; k <= 11; ++k) {
        for (int p = 1; p <= 6; ++p) {
            SchemiPariDispari[k][p] = 2;
            SchemiSequele[k][p] = 3;
        }
        SchemiSequele[k][0] = 0;
    }
}

} // namespace numelio
