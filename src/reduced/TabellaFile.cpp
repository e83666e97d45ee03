/*
 * Loads the rows of one large reduced system from its text file into a flat array of positions.
 * LeggiTabellaFile takes the row length and the highest position from the base code, reads byte by
 * byte up to each line end and hands every line to LeggiRigaTabella. The first fault empties the
 * rows already gathered, so a caller gets the whole table or none of it.
 */
#include "reduced/TabellaFile.h"

#include "common/FormatoNumeri.h"
#include "reduced/CodiciRidotti.h"

#include <bitset>
#include <cstdio>
#include <memory>

namespace numelio {

namespace {

struct ChiudiFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

std::filesystem::path PercorsoFileTabella(const std::filesystem::path& cartella,
                                          std::string_view codice13) {
    return cartella / (CodiceBase(codice13) + ".cna");
}

// With k = 3 and nn = 12 the line "1 127" gives 1, 12 and 7. On false the fields before the bad
// one have already been written to posizioni.
bool LeggiRigaTabella(std::string_view riga, int k, int nn, uint8_t* posizioni) {
    // A field is a digit and a blank, or two digits; the last one may be a single digit.
    size_t i = 0;
    std::bitset<100> visti;
    for (int campo = 0; campo < k; ++campo) {
        if (i >= riga.size() || riga[i] < '0' || riga[i] > '9') return false;
        int p = riga[i] - '0';
        if (i + 1 < riga.size() && riga[i + 1] >= '0' && riga[i + 1] <= '9') {
            // Two digits must start from 1, so "07" is refused; a lone "0" falls to the range test
            // below.
            if (p == 0) return false;
            p = p * 10 + (riga[i + 1] - '0');
        } else if (i + 1 < riga.size() && riga[i + 1] != ' ') {
            return false;
        }
        // After a last digit without its blank this steps past the end, which is why later tests
        // use i < size.
        i += 2;
        if (p < 1 || p > nn || visti[static_cast<size_t>(p)]) return false;
        visti.set(static_cast<size_t>(p));
        posizioni[campo] = static_cast<uint8_t>(p);
    }
    for (; i < riga.size(); ++i)
        if (riga[i] != ' ') return false;
    return true;
}

FileTabella LeggiTabellaFile(const std::filesystem::path& cartella, std::string_view codice13) {
    FileTabella esito;
    const std::string base = CodiceBase(codice13);
    esito.k = CifraD(base);
    const int nn = NumeriNN(base);
    const std::filesystem::path percorso = cartella / (base + ".cna");
    std::unique_ptr<std::FILE, ChiudiFile> f(std::fopen(percorso.c_str(), "rb"));
    if (!f) return esito;
    const std::string nome = base + ".cna";
    auto guasto = [&](int64_t riga, const std::string& perche) {
        esito.esito = EsitoFileTabella::Guasto;
        esito.posizioni.clear();
        esito.guasto = nome + (riga > 0 ? ", riga" + Str(riga) : std::string()) + ": " + perche;
        return esito;
    };
    // The upper bound also protects p below, which has room for six positions.
    if (esito.k < 1 || esito.k > 6) return guasto(0, "codice senza righe");
    std::string riga;
    int64_t numero = 0;
    int c = 0;
    bool finito = false;
    while (!finito) {
        riga.clear();
        while ((c = std::fgetc(f.get())) != EOF && c != '\n')
            riga += static_cast<char>(c);
        // A last line without a line end is still checked and counted.
        if (c == EOF) {
            finito = true;
            if (riga.empty()) break; // the end after the last line
        }
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        ++numero;
        if (numero > MassimoRigheFileTabella) return guasto(numero, "oltre 200.000 righe");
        uint8_t p[6];
        if (!LeggiRigaTabella(riga, esito.k, nn, p))
            return guasto(numero, "riga non valida \"" + riga + "\"");
        esito.posizioni.insert(esito.posizioni.end(), p, p + esito.k);
    }
    // fgetc returns EOF for a read error too; without this test a file cut short by one could pass
    // as complete.
    if (std::ferror(f.get())) return guasto(0, "errore di lettura");
    if (numero == 0) return guasto(0, "il file e vuoto");
    esito.esito = EsitoFileTabella::Letto;
    return esito;
}

} // namespace numelio
