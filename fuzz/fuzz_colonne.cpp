// A columns file: a saved system's zuv/<name>.cna as the open checks and loads it, and the
// working file zuv/zuv.zuv as the chart of the numbers counts it. Every column loaded is six
// distinct numbers in ascending order.

#include "AmbienteFuzz.h"
#include "common/StatoProgramma.h"
#include "forecast/GraficoSegni.h"
#include "systems/FileColonne.h"

#include <atomic>
#include <memory>

using namespace numelio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const auto& c = fuzz::Cartella();
    const std::string_view byte = fuzz::Testo(dati, dimensione);
    const auto cna = fuzz::Scrivi("zuv/prova.cna", byte);
    const auto lavoro = c("zuv/zuv.zuv");
    static auto stato = [] {
        auto s = std::make_unique<StatoProgramma>();
        s->NumeroMassimo = 49;
        s->CapacitaColonne = 64;
        s->Memoria.Alloca(64);
        return s;
    }();
    StatoProgramma& s = *stato;

    std::atomic<bool> prosegui{true};
    // The count a system would state: the file's lines, one more, one fewer.
    int64_t righe = 0;
    for (char ch : byte)
        righe += ch == '\n';
    for (int64_t totali : {righe, righe + 1, righe - 1}) {
        if (totali < 0) continue;
        const auto v = VerificaFileColonne(cna, totali, 49, prosegui);
        if (!v) continue;
        s.ColonneTotali = totali;
        s.ProseguiCaricamento = true;
        const int64_t memoria = totali / 2;
        if (!CaricaColonne(s, cna, lavoro, memoria)) continue;
        for (int64_t r = 1; r <= s.ColonneInMemoria; ++r) {
            const uint8_t* sei = s.Memoria.Riga(static_cast<int32_t>(r));
            for (int k = 0; k < 6; ++k)
                fuzz::Controlla(sei[k] >= 1 && sei[k] <= 49 && (k == 0 || sei[k] > sei[k - 1]),
                                "sei numeri distinti e crescenti");
        }
        ConteggiSegni conteggi;
        std::atomic<bool> stop{false};
        fuzz::Controlla(ContaSegni(FotografiaSegni(s, lavoro), stop, {}, conteggi) ==
                            EsitoConteggio::Contato,
                        "le colonne caricate si contano");
    }

    // The working file as it stands, under any split of the columns.
    fuzz::Scrivi("zuv/zuv.zuv", byte);
    s.ColonneTotali = righe;
    s.ColonneInMemoria = 0;
    ConteggiSegni conteggi;
    std::atomic<bool> stop{false};
    if (ContaSegni(FotografiaSegni(s, lavoro), stop, {}, conteggi) == EsitoConteggio::Contato) {
        fuzz::Controlla(conteggi[0] == 0, "nessun numero 0 contato");
        for (int n = 50; n <= 90; ++n)
            fuzz::Controlla(conteggi[n] == 0, "nessun numero oltre il 49 contato");
    }
    return 0;
}
