/*
 * Copies the working archive out to a folder, brings such a copy back, and turns an archive into
 * rows for display. Ripristina is strict and gives up at the first bad line, while
 * RigheVistaArchivio skips bad lines and counts them.
 */
#include "archive/CopiaArchivio.h"

#include "archive/FileArchivio.h"
#include "archive/RigaVincente.h"
#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"

#include <fstream>

namespace numelio {

Esito CopiaDiRiserva(const CartellaProgramma& cartella, const std::filesystem::path& destinazione) {
    return CopiaFile(cartella(FileArchivioVincenti), destinazione / "archivio.cna");
}

RisultatoRipristino Ripristina(const CartellaProgramma& cartella,
                               const std::filesystem::path& origine) {
    // The outcome starts as Fallito, so the early returns for a failure just fill in errore.
    RisultatoRipristino r;
    std::ifstream f(origine / "archivio.cna", std::ios::binary);
    if (!f) {
        r.errore = "File non trovato";
        return r;
    }
    std::string riga, nuovo;
    int64_t numero = 0;
    while (std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        ++numero;
        // The trimmed line is both checked and written, so the restored archive has uniform \r\n
        // endings whatever the copy had.
        const std::string pulita = SenzaBlanchi(riga);
        if (!AnalizzaRiga(pulita)) {
            r.esito = EsitoRipristino::NonValido;
            r.rigaNonValida = numero;
            return r;
        }
        nuovo += pulita + "\r\n";
    }
    // A read error ends the loop just as the end of the file does. Without this test a partly read
    // copy could replace the archive, or pass for an empty file.
    if (f.bad()) {
        r.errore = "Lettura non riuscita";
        return r;
    }
    if (numero == 0) {
        r.esito = EsitoRipristino::FileVuoto;
        return r;
    }
    if (Esito e = ScriviFileAtomico(cartella(FileArchivioVincenti), nuovo); !e) {
        r.errore = e.messaggio;
        return r;
    }
    r.esito = EsitoRipristino::Effettuato;
    return r;
}

std::vector<RigaVista> RigheVistaArchivio(const std::filesystem::path& archivio,
                                          int64_t* scartate) {
    std::vector<RigaVista> righe;
    int64_t cattive = 0;
    std::ifstream f(archivio, std::ios::binary);
    std::string riga;
    // A file that does not open gives no rows and a count of 0.
    while (f && std::getline(f, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        if (riga.size() >= 3 && Val(riga.substr(0, 2)) < 1) riga.erase(0, 3);
        const auto e = AnalizzaRiga(riga);
        if (!e) {
            ++cattive;
            continue;
        }
        // A negative superzahl is shown as 0.
        righe.push_back({std::string(e->Data()), std::string(e->Numeri()),
                         DueCifre(e->bonus) + " - " + DueCifre(std::max(e->superzahl, 0))});
    }
    if (scartate) *scartate = cattive;
    return righe;
}

} // namespace numelio
