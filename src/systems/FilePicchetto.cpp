/*
 * Saves and loads the weight tables and the named sets of the weighted sums as plain text, with
 * one writer and one reader for each. The writers build the whole text in memory before
 * ScriviNellaCartella touches the disk. The readers work on a local object and hand it over only
 * once reading has ended without an error; an ErroreLettura on the way becomes the error text of
 * the result. The files carry no labels, so a writer and its reader must walk the values in the
 * same order.
 */
#include "systems/FilePicchetto.h"

#include "common/CartellaProgramma.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "systems/ElencoSistemi.h"
#include "systems/FileSistema.h"
#include "systems/LettoreControllato.h"

#include <algorithm>
#include <climits>
#include <system_error>

namespace fs = std::filesystem;

namespace numelio {

namespace {

size_t I(int x) {
    return static_cast<size_t>(x);
}

// create_directories sets no error for a folder that already exists, so ec stands for a real
// failure, and the write is then not attempted.
Esito ScriviNellaCartella(const fs::path& file, const std::string& byte) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec)
        return Esito::Errore("La cartella " + file.parent_path().filename().string() +
                             " non puo essere creata: " + ec.message());
    return ScriviFileAtomico(file, byte);
}

} // namespace

fs::path FilePesiPicchetto(const CartellaProgramma& c) {
    const fs::path cartella = c("picchetto");
    return cartella / FileNellaCartella(cartella, "picchetto.txt");
}

fs::path FileColonnePicchetto(const CartellaProgramma& c, const std::string& nome) {
    const fs::path cartella = c("picchetto");
    return cartella / FileNellaCartella(cartella, nome + ".txt");
}

LetturaPesi CaricaPesiPicchetto(const fs::path& file, Tabella2<int32_t, 11, 91>& pesi) {
    LetturaPesi r;
    auto lettore = LettoreTesto::Apri(file);
    if (!lettore) return r;
    r.trovato = true;
    // The copy starts from the current weights, so what the file does not hold keeps its value:
    // numbers 51 to 90 of a table, and the tables after an early end. A file of ten lines replaces
    // tables 1 and 2 and leaves 3 to 10 as they were.
    Tabella2<int32_t, 11, 91> letti = pesi;
    try {
        LettoreControllato f(*lettore);
        // Ten values a line; the file may end at the end of any line.
        for (int t = 1; t <= 10; ++t)
            for (int riga = 0; riga < 5; ++riga) {
                if (f.FineFile()) {
                    pesi = letti;
                    return r;
                }
                for (int n = riga * 10 + 1; n <= riga * 10 + 10; ++n)
                    letti[I(t)][I(n)] = static_cast<int32_t>(f.Intero(0, INT32_MAX, "peso"));
            }
        if (!f.FineFile()) f.Guasto("valori dopo la fine delle dieci tabelle", "peso");
    } catch (const ErroreLettura& e) {
        r.errore = e.what();
        return r;
    }
    pesi = letti;
    return r;
}

Esito ScriviPesiPicchetto(const fs::path& file, const Tabella2<int32_t, 11, 91>& pesi) {
    ScrittoreTesto w;
    for (int t = 1; t <= 10; ++t)
        for (int riga = 0; riga < 5; ++riga) {
            for (int n = riga * 10 + 1; n <= riga * 10 + 10; ++n)
                w.Numero(pesi[I(t)][I(n)]);
            w.FineRiga();
        }
    return ScriviNellaCartella(file, w.Byte());
}

// NumeroMassimo is not stored in the file, so LeggiColonnePicchetto must be given the same one:
// with another maximum the marks would be read out of step with the table numbers behind them.
Esito ScriviColonnePicchetto(const fs::path& file, const ColonnePicchetto& c, int NumeroMassimo) {
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    ScrittoreTesto w;
    // The count, and the activation at the next print zone.
    std::string prima = Str(static_cast<int64_t>(c.insiemi.size())) + " ";
    // Pads the count to 14 characters so that the activation starts at column 15; the max keeps
    // resize from cutting a longer text.
    prima.resize(std::max<size_t>(prima.size(), 14), ' ');
    w.Grezzo(prima).Numero(c.attivazione).FineRiga();
    for (const InsiemePicchetto& s : c.insiemi)
        for (int r = 1; r <= 5; ++r) {
            for (int p = 1; p <= 4; ++p)
                w.Numero(s.intervalli[I(r)][I(p)]).FineRiga();
            w.Numero(s.livelli[I(r)]).FineRiga();
        }
    for (const InsiemePicchetto& s : c.insiemi)
        for (int n = 1; n <= massimo; ++n)
            w.Numero(s.numeri[I(n)]).FineRiga();
    for (const InsiemePicchetto& s : c.insiemi)
        w.Numero(s.tabella).FineRiga();
    return ScriviNellaCartella(file, w.Byte());
}

LetturaColonne LeggiColonnePicchetto(const fs::path& file, int NumeroMassimo) {
    LetturaColonne r;
    auto lettore = LettoreTesto::Apri(file);
    if (!lettore) {
        r.errore = "Il file " + file.filename().string() + " non puo essere aperto";
        return r;
    }
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    ColonnePicchetto c;
    try {
        LettoreControllato f(*lettore);
        // The count is held to its limit before it sizes the vector and drives the three passes
        // below, which follow the writer: the ranges of all sets, then all marks, then all tables.
        const int n = static_cast<int>(f.Intero(0, MassimoFiltriPicchetto, "numero di colonne"));
        c.attivazione = static_cast<uint8_t>(f.Intero(0, 1, "attivazione"));
        c.insiemi.resize(I(n));
        for (InsiemePicchetto& s : c.insiemi)
            for (int riga = 1; riga <= 5; ++riga) {
                for (int p = 1; p <= 4; ++p)
                    s.intervalli[I(riga)][I(p)] =
                        static_cast<int32_t>(f.Intero(0, INT32_MAX, "intervallo"));
                s.livelli[I(riga)] = static_cast<uint8_t>(f.Livello("livello"));
            }
        for (InsiemePicchetto& s : c.insiemi)
            for (int x = 1; x <= massimo; ++x)
                s.numeri[I(x)] = static_cast<uint8_t>(f.Intero(0, 1, "numero della colonna"));
        for (InsiemePicchetto& s : c.insiemi)
            s.tabella = static_cast<uint8_t>(f.Intero(0, 10, "tabella del picchetto"));
        if (!f.FineFile()) f.Guasto("valori dopo l'ultima colonna", "fine del file");
    } catch (const ErroreLettura& e) {
        r.errore = e.what();
        return r;
    }
    r.colonne = std::move(c);
    return r;
}

} // namespace numelio
