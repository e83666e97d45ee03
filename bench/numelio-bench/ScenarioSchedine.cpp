// numelio-bench slips: the largest slip run the slip window accepts, 163,750 columns on the
// built-in slip (32,750 slips of five columns, each with its label), recorded into the page
// model of cPrinterPreview on a 600 dpi printer without windows. Prints the slips, the pages
// and the seconds of the best of R runs; the goal is under 2 seconds.

#include "ScenarioSchedine.h"

#include "../StampanteMuta.h"
#include "print/CoordinateSchedina.h"
#include "print/CorsaSchedine.h"
#include "print/cPrinterPreview.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace numelio::bench {

int ScenarioSchedine(int argc, char* argv[]) {
    int ripetizioni = 1;
    for (int a = 2; a < argc; ++a)
        if (std::string(argv[a]) == "--repeat" && a + 1 < argc)
            ripetizioni = std::max(1, std::atoi(argv[++a]));

    constexpr int64_t Colonne = 163750;
    IngressoSchedine in;
    in.ColonneInMemoria = Colonne;
    in.ColonnePerSchedina = 5;
    in.PrimaSchedina = 1;
    in.UltimaSchedina = Colonne / 5;
    in.PrimaColonna = 1;
    // The first columns of the 49 numbers in their natural order.
    in.colonne.reserve(Colonne * 6);
    int c[6] = {1, 2, 3, 4, 5, 6};
    for (int64_t k = 0; k < Colonne; ++k) {
        in.colonne.insert(in.colonne.end(), c, c + 6);
        int i = 5;
        while (i >= 0 && c[i] == 49 - 5 + i)
            --i;
        ++c[i];
        for (int j = i + 1; j < 6; ++j)
            c[j] = c[j - 1] + 1;
    }
    in.PrezzoColonna = Currency::DaGrezzo(5000);
    in.NomeSistema = "bench";
    in.argomenti.StampaEtichetta = 1;
    in.argomenti.EtichettaX = 900;
    in.argomenti.EtichettaY = 11000;
    in.argomenti.AltezzaCasella = 300;
    in.argomenti.LarghezzaCasella = 400;
    in.argomenti.Inchiostro = 1;
    const auto file = std::filesystem::path(NUMELIO_DATA_DIR) / "vosk" / "stampaver.txt";
    if (!CaricaCoordinateSchedina(file, 49, in.X, in.Y))
        std::fprintf(stderr, "slips: %s incomplete, boxes at 0\n", file.string().c_str());

    StampanteMuta stampante;
    MetrichePasso metriche;
    Muti messaggi;
    double migliore = 1e30;
    int32_t pagine = 0;
    int64_t schedine = 0;
    for (int r = 0; r < ripetizioni; ++r) {
        int32_t annullata = 0;
        cPrinterPreview motore(ServiziStampa{stampante, metriche, messaggi}, annullata);
        const auto inizio = std::chrono::steady_clock::now();
        PreparaDocumento(motore);
        ControlloLavoro controllo;
        schedine = DisegnaSchedine(in, motore, controllo).registrate;
        motore.EndDoc();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        migliore = std::min(migliore, s);
        pagine = motore.Pages();
    }
    std::printf("slips: columns %lld slips %lld pages %d seconds %.3f\n",
                static_cast<long long>(Colonne), static_cast<long long>(schedine), pagine,
                migliore);
    return pagine == MassimoSchedine ? 0 : 1;
}

} // namespace numelio::bench
