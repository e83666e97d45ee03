#pragma once
// What the routines of the operators between saved systems share while one runs (private to
// OperatoriConfronto.cpp and CoperturaConfronto.cpp): the open columns files of the two
// systems, the new system being written, the counts, the progress and the stop request. A
// failure leaves the routine as an exception, so that the run drops the new files whole.

#include "systems/OperatoriConfronto.h"
#include "systems/SistemaSalvato.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace numelio {

class CartellaProgramma;

struct FallimentoConfronto {
    EsitoConfrontoTipo tipo;
    std::string motivo;
};

// A column as a key: its six numbers as read, one byte each.
inline uint64_t Chiave(const uint8_t sei[6]) {
    uint64_t k = 0;
    for (int i = 5; i >= 0; --i)
        k = (k << 8) | sei[i];
    return k;
}
inline void DaChiave(uint64_t k, uint8_t sei[6]) {
    for (int i = 0; i < 6; ++i, k >>= 8)
        sei[i] = static_cast<uint8_t>(k & 0xFF);
}
// The set of a column's numbers (numbers 1 to 63).
inline uint64_t MascheraNumeri(const uint8_t sei[6]) {
    uint64_t m = 0;
    for (int i = 0; i < 6; ++i)
        m |= uint64_t{1} << sei[i];
    return m;
}

class ContestoConfronto {
public:
    ContestoConfronto(const IngressoConfronto& ingresso, const CartellaProgramma& cartella,
                      ControlloLavoro& controllo, ContatoriColonne* contatori,
                      int64_t colonnePrimo, int64_t colonneSecondo);

    const IngressoConfronto& in;
    ControlloLavoro& controllo;
    const int64_t n1, n2;
    int32_t N;
    LettoreColonne& Primo() { return *primo_; }
    LettoreColonne& Secondo() { return *secondo_; }
    NuovoSistemaColonnare& Nuovo() { return nuovo_; }

    // The next column of a system. At the end of its file: with `esatto` (the operator needs
    // every column its header counts) the run fails, else false. A damaged line always fails.
    bool Leggi(LettoreColonne& l, uint8_t sei[6], bool esatto);
    // The next line as it stands (a copy), with the same rules.
    bool LeggiRiga(LettoreColonne& l, std::string& riga, bool esatto);
    void Scrivi(const uint8_t sei[6]);
    void ScriviRiga(std::string_view riga);
    void Elimina(int64_t quante = 1);
    // Progress at column i of n, and the stop request every so often.
    void Passo(int64_t i, int64_t n);
    [[noreturn]] void Fallisci(const std::string& motivo) const;

    int64_t eliminate = 0;
    int64_t conflitti = 0;
    // The forecast marks of "Sostituzione di Segni", set by its routine.
    std::array<int32_t, 91> segniSostituiti{};

private:
    ContatoriColonne* contatori_;
    std::unique_ptr<LettoreColonne> primo_, secondo_;
    NuovoSistemaColonnare nuovo_;
};

// The routines of the coverage operators and of the point comparison (CoperturaConfronto.cpp).
void Copertura(ContestoConfronto& c, int T);
void ConfrontaPunti(ContestoConfronto& c);

} // namespace numelio
