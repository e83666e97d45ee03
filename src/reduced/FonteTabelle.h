#pragma once
// Where the reduced-system lookup finds the rows of a named table. The program's source is the
// built-in tables (reduced/tables/TabelleIncorporate.h); a test hands the lookup a fixture of
// its own tables instead.

#include "reduced/tables/FormatoTabelle.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

// One table as the lookup reads it: `righe` rows of `k` positions each, row after row.
struct VistaTabella {
    std::string_view nome;   // the routine's name without "Tabella" ("O6N10F0G22")
    std::string_view modulo; // "MSeiSei" ...
    std::string_view codici; // the codes the data says it serves, comma separated
    int nn = 0;
    int k = 0;
    int righe = 0;
    const uint8_t* posizioni = nullptr;
    const uint8_t* Riga(int r) const { return posizioni + static_cast<size_t>(r) * k; } // r from 0
};

class FonteTabelle {
public:
    virtual ~FonteTabelle() = default;
    // The table of that name; nullptr when the source has none.
    virtual const VistaTabella* Cerca(std::string_view nome) const = 0;
    // Every table, in the source's order.
    virtual std::vector<VistaTabella> Elenco() const = 0;
};

// The built-in tables of the program.
const FonteTabelle& TabelleDelProgramma();

// Tables held in memory, in the layout of the data files.
class TabelleInMemoria : public FonteTabelle {
public:
    explicit TabelleInMemoria(std::vector<TabellaRidotta> tabelle);
    const VistaTabella* Cerca(std::string_view nome) const override;
    std::vector<VistaTabella> Elenco() const override;

private:
    std::vector<TabellaRidotta> tabelle_;
    std::vector<std::string> codici_;
    std::vector<std::vector<uint8_t>> posizioni_;
    std::vector<VistaTabella> viste_;
    std::map<std::string, size_t, std::less<>> indice_;
};

} // namespace numelio
