#pragma once
// The current system: its name, what happened to it, its guarantee and reduced table, and the
// state of the load and save of its columns file.

#include <atomic>
#include <cstdint>
#include <string>

namespace numelio {

struct StatoSistema {
    std::string NomeSistema;
    bool SistemaModificato = false;
    bool SistemaSviluppato = false;
    bool SistemaPresente = false; // columns were developed, loaded or imported
    bool CondizModificate = false;
    int32_t QuoteSistema = 1;
    std::string CodiceRidotto;
    std::string NomeRidotto;
    int32_t FormatoPrecedente = 0;
    uint8_t ModoRielaborazione = 0;
    bool ColonneNonSalvate = false;
    int32_t GaranziaSistema = 0; // 1..19 a guarantee, above 20 the difference mode
    std::string TipoSistema;     // the title, third line of the settings file; no comma
    int64_t ColonneDaRielaborare = 0;
    // The saved system whose columns file holds the current columns (written or loaded last);
    // a save under any other name writes the columns again.
    std::string NomeColonneSalvate;
    // Go-on flag of the load and save of a columns file ("Annulla" clears it); FileInCorso is
    // true while a columns file is read or written.
    std::atomic<bool> ProseguiCaricamento{false};
    std::atomic<bool> FileInCorso{false};
    int64_t NumPrevisioni = 0; // forecast columns held for the condition windows
};

} // namespace numelio
