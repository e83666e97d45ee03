#pragma once
// The one reader of a system's columns, in the system's own order: first the column store's
// rows 1 to ColonneInMemoria, read in place, then the working file zuv/zuv.zuv from its start,
// one column a line, up to ColonneTotali in all. The check of a drawn column, the walk over the
// saved systems and the back-test read through it, and so do the windows that check columns of
// their own (they hand in their own store and file).
//
// A working file that is missing, shorter than the columns it should hold, or holds a line that
// is no column ends the reading with a message that names the file and the line.

#include "common/FileTesto.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace numelio {

class MemoriaColonne;
struct StatoProgramma;

struct ColonneSistema {
    const MemoriaColonne* memoria = nullptr;
    int64_t inMemoria = 0;
    int64_t totali = 0;
    std::filesystem::path fileLavoro; // read when totali exceeds inMemoria
    int32_t NumeroMassimo = 49;
};

// The current system's columns as the state holds them (the store is read in place: it must
// not change while they are read).
ColonneSistema ColonneDelSistema(const StatoProgramma& stato,
                                 const std::filesystem::path& fileLavoro);

class LettoreColonneSistema {
public:
    explicit LettoreColonneSistema(const ColonneSistema& colonne);

    // The next column's six numbers, ascending; nullptr at the end or on a failure (Errore()
    // then holds the reason).
    const uint8_t* Prossima();
    // Columns handed out so far.
    int64_t Lette() const { return lette_; }
    const std::string& Errore() const { return errore_; }

private:
    ColonneSistema colonne_;
    int64_t lette_ = 0;
    std::optional<LettoreTesto> file_;
    std::string riga_;
    uint8_t sei_[6] = {};
    std::string errore_;
};

} // namespace numelio
