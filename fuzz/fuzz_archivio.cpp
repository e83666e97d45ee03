// The draw archive as a file: the working archive and its readers (the archive itself, the
// whole-archive view, the editor, the archive as a system), a backup taken back, the draws in
// play and their delays.

#include "AmbienteFuzz.h"
#include "archive/CopiaArchivio.h"
#include "archive/EditorArchivio.h"
#include "archive/FileArchivio.h"
#include "archive/Ritardi.h"
#include "archive/SelezioneInGioco.h"
#include "archive/SistemaArchivio.h"
#include "common/StatoProgramma.h"
#include "systems/FileColonne.h"

#include <memory>

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto& c = fuzz::Cartella();
    const std::string byte(fuzz::Testo(dati, dimensione));
    ArchiviInMemoria().Dimentica();
    fuzz::Scrivi(FileArchivioVincenti, byte);
    fuzz::Scrivi(FileArchivioInGioco, byte);

    const ArchivioLetto letto = LeggiArchivio(c(FileArchivioVincenti));
    for (const auto& e : letto.estrazioni) {
        fuzz::Controlla(e.riga.size() == 29 || e.riga.size() == 31, "una riga di 29 o 31 caratteri");
        for (size_t k = 0; k < 6; ++k)
            fuzz::Controlla(e.numeri[k] >= 1 && e.numeri[k] <= 49 && (k == 0 || e.numeri[k] > e.numeri[k - 1]),
                            "sei numeri crescenti da 1 a 49");
    }
    (void)RigheVistaArchivio(c(FileArchivioVincenti));
    (void)CaricaArchivioEditor(c);

    // The archive as a system opens as any system: every column it writes is a column.
    int64_t D = 0;
    const std::string colonne = ColonneSistemaArchivio(byte, D);
    fuzz::Controlla(D == static_cast<int64_t>(letto.estrazioni.size()) || D == MassimoColonneSistemaArchivio,
                    "una colonna per estrazione");
    size_t inizio = 0;
    while (inizio < colonne.size()) {
        const size_t fine = colonne.find("\r\n", inizio);
        uint8_t sei[6];
        fuzz::Controlla(LeggiRigaColonna(std::string_view(colonne).substr(inizio, fine - inizio), 49, sei),
                        "la colonna del sistema archivio si rilegge");
        inizio = fine + 2;
    }

    auto stato = std::make_unique<StatoProgramma>();
    stato->NumeroMassimo = 49;
    ArchivioF(*stato, c);
    CalcolaRitardi(*stato, c);
    const auto imp = CaricaRicerca(c, static_cast<int64_t>(letto.estrazioni.size()));
    (void)ContaSelezione(letto.estrazioni, imp);

    // A backup taken back: refused whole, or every line a draw.
    fuzz::Scrivi("giocate/archivio.cna", byte);
    const auto r = Ripristina(c, c("giocate"));
    if (r.esito == EsitoRipristino::Effettuato) {
        ArchiviInMemoria().Dimentica();
        fuzz::Controlla(LeggiArchivio(c(FileArchivioVincenti)).scartate.empty(),
                        "un ripristino non porta righe guaste");
    }
    return 0;
}
