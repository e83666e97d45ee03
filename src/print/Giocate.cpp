/*
 * Writes the play records as lines of text and reads them back. GiocataCorrente gathers the
 * forecast into a block, TestoBloccoGiocata lays it out and SalvaCedolina stores it; LeggiCedolina
 * takes the lines in that same order, so a change of layout concerns both sides. A number that
 * raises ErroreLettura ends as an error result there, and as the default 1 in LeggiProgressivo.
 */
#include "print/Giocate.h"

#include "common/FileTesto.h"
#include "common/FormatoNumeri.h"
#include "systems/LettoreControllato.h"

#include <algorithm>

namespace numelio {

std::string FileProgressivo(int32_t NumeroConcorso) {
    return "giocate/c" + TestoIntero(NumeroConcorso) + ".txt";
}

std::string TestoBloccoGiocata(const BloccoGiocata& b) {
    ScrittoreTesto w;
    w.Riga("***");
    for (int32_t s : b.segni)
        w.Numero(s);
    w.FineRiga();
    w.Riga(b.titolo).Riga(b.costo).Riga(b.data).Riga(b.ora);
    for (int32_t n : b.numeri)
        w.Numero(n);
    w.FineRiga();
    // GiocataCorrente leaves colonne empty, so the text of a current play ends with the nine
    // numbers.
    for (const auto& c : b.colonne) {
        for (int32_t n : c)
            w.Numero(n);
        w.FineRiga();
    }
    return w.Prendi();
}

BloccoGiocata GiocataCorrente(const std::array<int32_t, 91>& NumeriPronostico,
                              int32_t NumeroMassimo, const std::string& TipoSistema,
                              const std::string& TestoCosto, int64_t ColonneInMemoria,
                              int32_t QuoteSistema, const std::string& data,
                              const std::string& ora) {
    BloccoGiocata b;
    // The clamp keeps every index within the 91 entries, of which entry 0 is not used.
    const int massimo = std::clamp(NumeroMassimo, 1, 90);
    int32_t inGioco = 0, fissi = 0;
    for (int n = 1; n <= massimo; ++n) {
        if (NumeriPronostico[n] > 0) ++inGioco;
        // A fixed number counts in both totals: flags 1, 2, 2 give 3 in play and 2 fixed.
        if (NumeriPronostico[n] == 2) ++fissi;
    }
    for (int n = 1; n <= 48; ++n)
        b.segni.push_back(NumeriPronostico[n]);
    // The 49th flag is that of the highest number: with a maximum of 90 it belongs to 90, and the
    // flags of 49 to 89 are not written, though the count in play includes them.
    b.segni.push_back(NumeriPronostico[massimo]);
    b.titolo = TipoSistema;
    b.costo = TestoCosto;
    b.data = data;
    b.ora = ora;
    // LeggiCedolina picks its counts by position (indexes 0, 1, 2 and 5), so this order must hold.
    // Index 5 is 0 here, so a current play reads back with progressivo 0.
    b.numeri = {inGioco, static_cast<int32_t>(ColonneInMemoria), fissi, 49, 0, 0, QuoteSistema, 0,
                0};
    return b;
}

Esito SalvaCedolina(const std::filesystem::path& file, const BloccoGiocata& b) {
    return ScriviFileAtomico(file, TestoBloccoGiocata(b));
}

// g is filled as the reading goes on, so after an error it may mix new and earlier values; it is
// complete only with Ok.
Esito LeggiCedolina(const std::filesystem::path& file, GiocataLetta& g) {
    auto f = LettoreTesto::Apri(file);
    if (!f || f->FineFile()) return Esito::Errore("nessuna giocata in corso");
    try {
        std::string riga;
        if (!f->LeggiRiga(riga) || riga.rfind("***", 0) != 0)
            return Esito::Errore("riga 1: manca \"***\"");
        // The flag line as a whole: a block of 90 flags keeps the lines that follow in place.
        if (!f->LeggiRiga(riga)) return Esito::Errore("riga 2: mancano i numeri");
        LettoreTesto segni(riga);
        LettoreControllato ls(segni);
        for (int n = 1; n <= 49; ++n)
            g.segni[n] = static_cast<int32_t>(ls.Intero(0, 2, "numero del pronostico"));
        if (!f->LeggiRiga(g.titolo) || !f->LeggiRiga(g.costo))
            return Esito::Errore("il file finisce prima del costo");
        // Passes over the date and the time, which GiocataLetta does not keep.
        for (int i = 0; i < 2; ++i)
            if (!f->LeggiRiga(riga)) return Esito::Errore("il file finisce prima dei conteggi");
        LettoreControllato l(*f);
        std::array<int32_t, 9> n{};
        for (auto& v : n)
            v = static_cast<int32_t>(l.Long("conteggio"));
        g.inGioco = n[0];
        g.colonne = n[1];
        g.fissi = n[2];
        g.progressivo = n[5];
    } catch (const ErroreLettura& e) {
        return Esito::Errore(e.what());
    }
    return Esito::Ok();
}

Esito SalvaProgressivo(const std::filesystem::path& cartella, int32_t N,
                       int32_t ProgressivoSistemi) {
    ScrittoreTesto w;
    w.Numero(ProgressivoSistemi).FineRiga();
    return ScriviFileAtomico(cartella / FileProgressivo(N), w.Byte());
}

int32_t LeggiProgressivo(const std::filesystem::path& cartella, int32_t N) {
    auto f = LettoreTesto::Apri(cartella / FileProgressivo(N));
    if (!f || f->FineFile()) return 1;
    try {
        LettoreControllato l(*f);
        return static_cast<int32_t>(l.Long("progressivo"));
    } catch (const ErroreLettura&) {
        return 1;
    }
}

} // namespace numelio
