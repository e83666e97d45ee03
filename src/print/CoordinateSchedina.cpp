/*
 * Loads the slip's box positions by reading the values strictly in sequence and turning a reading
 * error into a failed result.
 */
#include "print/CoordinateSchedina.h"

#include "common/FileTesto.h"
#include "systems/LettoreControllato.h"

namespace numelio {

Esito CaricaCoordinateSchedina(const std::filesystem::path& file, int NumeroMassimo,
                               TabellaCoordinate& X, TabellaCoordinate& Y) {
    auto f = LettoreTesto::Apri(file);
    if (!f) return Esito::Errore("il file " + file.filename().string() + " non si apre");
    // The tables have 91 places for each panel, so 90 is the last valid index.
    if (NumeroMassimo < 1 || NumeroMassimo > 90)
        return Esito::Errore("numero massimo fuori misura");
    LettoreControllato l(*f);
    try {
        // The values are discarded but must still read as whole numbers, or the load fails here.
        for (int i = 0; i < 7; ++i)
            (void)l.Integer("valore iniziale");
        for (int p = 1; p <= PannelliSchedina; ++p)
            for (int n = 0; n <= NumeroMassimo; ++n) {
                // Stored at once, so a failure further on leaves the tables partly updated.
                X[p][n] = static_cast<int16_t>(l.Integer("x"));
                Y[p][n] = static_cast<int16_t>(l.Integer("y"));
            }
    } catch (const ErroreLettura& e) {
        return Esito::Errore(e.what());
    }
    return Esito::Ok();
}

} // namespace numelio
