/*
 * Hands out a system's columns one at a time through a single running count, which decides whether
 * the next one comes from the store or from the working file. The file is opened at the first
 * column beyond the store's rows, so a system held wholly in memory never touches it. Once an
 * error text is set, every later call returns null without reading on.
 */
#include "analysis/ColonneSistema.h"

#include "common/MemoriaColonne.h"
#include "common/StatoProgramma.h"
#include "systems/FileColonne.h"

#include <string_view>

namespace numelio {

ColonneSistema ColonneDelSistema(const StatoProgramma& stato,
                                 const std::filesystem::path& fileLavoro) {
    ColonneSistema c;
    c.memoria = &stato.Memoria;
    c.inMemoria = stato.ColonneInMemoria;
    c.totali = stato.ColonneTotali;
    c.fileLavoro = fileLavoro;
    c.NumeroMassimo = stato.NumeroMassimo;
    return c;
}

LettoreColonneSistema::LettoreColonneSistema(const ColonneSistema& colonne) : colonne_(colonne) {
    if (colonne_.memoria == nullptr) colonne_.inMemoria = 0;
    // With 10 columns in all, 6 declared in memory and a capacity of 4, the store gives 4 and the
    // file must give the other 6.
    if (colonne_.memoria != nullptr && colonne_.inMemoria > colonne_.memoria->Capacita())
        colonne_.inMemoria = colonne_.memoria->Capacita();
}

const uint8_t* LettoreColonneSistema::Prossima() {
    if (!errore_.empty() || lette_ >= colonne_.totali) return nullptr;
    if (lette_ < colonne_.inMemoria) {
        ++lette_;
        return colonne_.memoria->Riga(static_cast<int32_t>(lette_));
    }
    const std::string nome = colonne_.fileLavoro.filename().string();
    if (!file_) {
        file_ = LettoreTesto::Apri(colonne_.fileLavoro);
        if (!file_) {
            errore_ = "Il file di lavoro " + nome + " non si apre.";
            return nullptr;
        }
    }
    while (true) {
        const int64_t numero = file_->NumeroRiga();
        if (!file_->LeggiRiga(riga_)) {
            errore_ = "Il file di lavoro " + nome + " finisce alla riga " + std::to_string(numero) +
                      ": mancano " + std::to_string(colonne_.totali - lette_) + " colonne.";
            return nullptr;
        }
        // A line of nothing but separators is passed over and does not count as a column.
        if (riga_.find_first_not_of(" \t,\r") == std::string::npos) continue;
        if (!LeggiRigaColonna(riga_, colonne_.NumeroMassimo, sei_)) {
            errore_ = "Riga " + std::to_string(numero) + " del file di lavoro " + nome + ": \"" +
                      riga_ + "\" non e una colonna.";
            return nullptr;
        }
        ++lette_;
        return sei_;
    }
}

} // namespace numelio
