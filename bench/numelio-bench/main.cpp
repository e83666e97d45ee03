// numelio-bench: runs the program's core work from the command line, without windows, and
// prints one line per scenario. It links the core alone.
//
//   numelio-bench develop SCENARIO [--threads N] [--plain] [--repeat R] [--stats]
//   numelio-bench wins G|W|P [--threads N] [--stop-after S] [--columns C]
//
// runs a development of the 49 numbers on the engine (or, with --plain, on a deliberately plain
// single-thread loop that computes every measure from scratch, the yardstick of the engine's
// speed; --stats gathers the distribution counters of the stored columns) and prints "scenario X:
// examined N accepted M stored K seconds S" (the best of R runs). Scenarios F and H have their
// own files and options.
//
//   numelio-bench slips [--repeat R]
//
// records the largest slip run, 163,750 columns on the built-in slip, into the page model and
// prints its slips, pages and seconds.

#include "ScenarioSchedine.h"
#include "ScenariSviluppo.h"
#include "common/Combinazioni.h"
#include "common/MemoriaColonne.h"
#include "common/Nomi.h"
#include "common/StatoProgramma.h"
#include "engine/Motore.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace numelio;

int Uso() {
    std::fprintf(
        stderr,
        "uso: numelio-bench develop SCENARIO [--threads N] [--plain] [--repeat R] [--out FILE]\n"
        "     [--stats]\n"
        "     SCENARIO: A nessuna condizione, B somma e pari, C 49 colonne filtro,\n"
        "               D 1..20 garanzia 5 (--out FILE), E quadri AND/OR,\n"
        "               F riduzione a garanzia, G molte condizioni in vigore,\n"
        "               H sviluppo ortogonale costruito (modo 5)\n"
        "     numelio-bench slips [--repeat R]\n"
        "     numelio-bench wins G|W|P [--threads N] [--stop-after S] [--columns C]\n"
        "     G vincite garantite, W distribuzione vincite, P grafico vincite\n");
    return 2;
}

// The scenarios, all over the 49 numbers with nothing fixed.
bool PreparaScenario(char scenario, IngressoSviluppo& in) {
    in.NumeroMassimo = 49;
    for (int x = 1; x <= 49; ++x)
        in.NumeriPronostico[x] = 1;
    RiempiNumeroPari(in.NumeroPari);
    in.Condizioni.ImpostaSchemiIniziali();
    in.OpzioneGaranzia = 1;
    in.PuntiUgualiMax.fill(11111);
    in.ConsecUgualiMax.fill(11111);
    TabelleCondizioni& t = in.Condizioni;
    switch (scenario) {
    case 'A':
        return true;
    case 'B':
        t.AttivazioneCondiz[111] = 1;
        for (int v = 120; v <= 180; ++v)
            t.ValoriSomma[1][v] = 1;
        t.AttivazioneCondiz[1] = 1;
        for (int v = 2; v <= 4; ++v)
            t.ValoriConteggio[1][v] = 1;
        return true;
    case 'D':
        // The 20 numbers 1..20 reduced to "5 punti" at full coverage.
        in.NumeriPronostico.fill(0);
        for (int x = 1; x <= 20; ++x)
            in.NumeriPronostico[x] = 1;
        in.OpzioneGaranzia = 2;
        return true;
    case 'E':
        // Twenty boards of 50 filter columns; a filter column is hit by 1 or 2 common numbers.
        for (int b = 1; b <= 20; ++b) {
            in.QuadroAttivo[b] = 1;
            in.LogicaQuadro[b] = b <= 10 ? 1 : 0;
            in.ColonneQuadro[b] = 50;
            in.QuadriFiltro[b].assign(IndiceQuadro(51, 0, 49), 0);
            for (int j = 0; j <= 49; ++j) {
                for (int i = 0; i <= 5; ++i)
                    in.QuadriFiltro[b][IndiceQuadro(j + 1, (7 * b + 3 * j + 5 * i) % 49 + 1, 49)] =
                        1;
                in.PresenzeQuadro[b][j + 1][1] = in.PresenzeQuadro[b][j + 1][2] = 1;
            }
            in.IndovinateMin[b] = b <= 10 ? 22 : 30;
            in.IndovinateMax[b] = in.PuntiTraMax[b] = 10000;
        }
        for (int m = 1; m <= 10; ++m)
            in.QuadriOrAmmessi[m] = 1;
        return true;
    case 'C':
        t.AttivazioneCondiz[0] = 1;
        in.NumColonneFiltro = 49;
        in.NumeriFiltro.Ridimensiona(50, 91);
        in.PuntiFiltro.Ridimensiona(50, 7);
        in.ConsecutiviFiltro.Ridimensiona(50, 7);
        in.LivelliFiltro.Ridimensiona(50, 14);
        for (int j = 0; j <= 48; ++j) {
            for (int i = 0; i <= 5; ++i)
                in.NumeriFiltro(j + 1, (j + 8 * i) % 49 + 1) = 1;
            for (int v = 0; v <= 6; ++v) {
                in.PuntiFiltro(j + 1, v) = v <= 2 ? 1 : 0;
                in.ConsecutiviFiltro(j + 1, v) = 1;
            }
        }
        return true;
    case 'G':
        // Many families in force at once, none of them a mask, and one recovery level: every
        // column goes through the tests one by one.
        for (int s : {5, 7, 12, 15, 45, 79, 88, 102, 108, 110, 112, 116, 119, 125, 128, 131, 145})
            t.AttivazioneCondiz[s] = 1;
        t.ValoriConteggio[5][0] = 1;
        for (int v = 0; v <= 2; ++v)
            t.ValoriConteggio[7][v] = 1;
        for (int v = 2; v <= 5; ++v)
            t.ValoriConteggio[12][v] = t.ValoriConteggio[45][v] = 1;
        for (int v = 1; v <= 5; ++v)
            t.ValoriConteggio[15][v] = 1;
        t.ValoriConteggio[15][1] = 2;
        t.LivelliConteggio[15][1] = 1;
        t.LivelloMax[1] = 1;
        for (int v = 3; v <= 12; ++v)
            t.ValoriDecUniDiff[v] = 1;
        for (int v = 0; v <= 2; ++v)
            t.ValoriCifraPosizione[0][v] = t.ValoriResti[2][v] = t.ValoriPresenzaCifra[0][v] = 1;
        for (int v = 0; v <= 30; ++v)
            t.ValoriDiffSomme[0][v] = 1;
        for (int v = 4; v <= 10; ++v)
            t.ValoriNumeroCifre[v] = 1;
        for (int v = 40; v <= 150; ++v)
            t.ValoriSomma[2][v] = 1;
        for (int v = 1; v <= 5; ++v)
            t.ValoriDistanza[2][v] = 1;
        for (int v = 1; v <= 15; ++v)
            t.ValoriCasella[1][v] = 1;
        for (int v = 10; v <= 35; ++v)
            t.ValoriBaricentro[1][v] = 1;
        for (int v = 3; v <= 20; ++v)
            t.ValoriDecineUnita[0][v] = 1;
        for (int v = 1; v <= 20; ++v)
            t.ValoriDistTraNumeri[1][v] = 1;
        return true;
    default:
        return false;
    }
}

struct Conteggi {
    int64_t esaminate = 0, accettate = 0, memorizzate = 0;
};

// The yardstick: six nested loops over 1..49, every measure computed from scratch for every
// column, accepted columns written to a plain array.
Conteggi CicloSemplice(char scenario, std::vector<uint8_t>& uscita) {
    Conteggi k;
    bool membro[49][50] = {};
    for (int j = 0; j <= 48; ++j)
        for (int i = 0; i <= 5; ++i)
            membro[j][(j + 8 * i) % 49 + 1] = true;
    static bool quadro[21][50][50] = {};
    for (int b = 1; b <= 20; ++b)
        for (int j = 0; j <= 49; ++j)
            for (int i = 0; i <= 5; ++i)
                quadro[b][j][(7 * b + 3 * j + 5 * i) % 49 + 1] = true;
    uint8_t* scrivi = uscita.data();
    int c[6];
    for (c[0] = 1; c[0] <= 44; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 45; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 46; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 47; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 48; ++c[4])
                        for (c[5] = c[4] + 1; c[5] <= 49; ++c[5]) {
                            ++k.esaminate;
                            bool buona = true;
                            if (scenario == 'B') {
                                int somma = 0, pari = 0;
                                for (int p = 0; p < 6; ++p) {
                                    somma += c[p];
                                    pari += c[p] % 2 == 0;
                                }
                                buona = somma >= 120 && somma <= 180 && pari >= 2 && pari <= 4;
                            } else if (scenario == 'E') {
                                int oppure = 0;
                                for (int b = 1; b <= 20 && buona; ++b) {
                                    int colpiti = 0;
                                    for (int j = 0; j <= 49; ++j) {
                                        int comuni = 0;
                                        for (int p = 0; p < 6; ++p)
                                            comuni += quadro[b][j][c[p]];
                                        colpiti += comuni == 1 || comuni == 2;
                                    }
                                    if (b <= 10)
                                        buona = colpiti >= 22;
                                    else
                                        oppure += colpiti >= 30;
                                }
                                buona = buona && oppure >= 1 && oppure <= 10;
                            } else if (scenario == 'C') {
                                for (int j = 0; j <= 48 && buona; ++j) {
                                    int punti = 0;
                                    for (int p = 0; p < 6; ++p)
                                        punti += membro[j][c[p]];
                                    buona = punti <= 2;
                                }
                            }
                            if (!buona) continue;
                            ++k.accettate;
                            for (int p = 0; p < 6; ++p)
                                *scrivi++ = static_cast<uint8_t>(c[p]);
                        }
    k.memorizzate = k.accettate;
    return k;
}

// A stop flag that never rises, read as the program's own (the boards poll it per column).
class SenzaFinestre : public AvanzamentoSviluppo {
public:
    bool StopRichiesto() override { return stop_.load(); }
    const std::atomic<bool>* SegnaleStop() const override { return &stop_; }

private:
    std::atomic<bool> stop_{false};
};

int Sviluppa(int argc, char* argv[]) {
    if (argc < 3 || std::strlen(argv[2]) != 1) return Uso();
    const char scenario = argv[2][0];
    int thread = 0, ripetizioni = 1;
    bool semplice = false, statistiche = false;
    std::string uscitaColonne;
    for (int a = 3; a < argc; ++a) {
        const std::string opzione = argv[a];
        if (opzione == "--threads" && a + 1 < argc)
            thread = std::atoi(argv[++a]);
        else if (opzione == "--repeat" && a + 1 < argc)
            ripetizioni = std::max(1, std::atoi(argv[++a]));
        else if (opzione == "--plain")
            semplice = true;
        else if (opzione == "--stats")
            statistiche = true;
        else if (opzione == "--out" && a + 1 < argc)
            uscitaColonne = argv[++a];
        else
            return Uso();
    }
    IngressoSviluppo in;
    if (!PreparaScenario(scenario, in)) return Uso();
    if (semplice && (scenario == 'D' || scenario == 'G' || statistiche)) return Uso();
    if (statistiche) in.OpzioniSviluppo = 1;
    const int64_t integrali = Binomiale(49, 6);
    in.CapacitaColonne = static_cast<int32_t>(integrali);
    in.Thread = thread;
    in.FileLavoro = std::filesystem::temp_directory_path() /
                    ("numelio-bench-" + std::to_string(::getpid()) + ".zuv");

    MemoriaColonne memoria;
    std::vector<uint8_t> uscita;
    if (semplice)
        uscita.resize(static_cast<size_t>(integrali) * 6);
    else {
        // The program allocates its store once and keeps it: its pages are in place after the
        // first development, as the plain loop's array is after its resize.
        memoria.Alloca(in.CapacitaColonne);
        std::memset(memoria.Riga(0), 1, memoria.Byte());
    }

    double migliore = 1e30;
    Conteggi k;
    for (int r = 0; r < ripetizioni; ++r) {
        const auto inizio = std::chrono::steady_clock::now();
        if (semplice) {
            k = CicloSemplice(scenario, uscita);
        } else {
            SenzaFinestre finestre;
            RisultatoSviluppo esito = SviluppaColonne(in, memoria, finestre);
            if (esito.esito != EsitoSviluppo::Completato) {
                std::fprintf(stderr, "sviluppo non riuscito\n");
                return 1;
            }
            k.esaminate = esito.contatori.ColonneEsaminate;
            k.accettate = esito.contatori.ColonneCondizionate;
            k.memorizzate = esito.contatori.ColonneInMemoria + esito.contatori.ColonneInFile;
        }
        const double secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        migliore = std::min(migliore, secondi);
    }
    std::error_code ec;
    std::filesystem::remove(in.FileLavoro, ec);
    if (!uscitaColonne.empty() && !semplice) {
        // The kept columns, one a line, six numbers separated by blanks.
        std::FILE* f = std::fopen(uscitaColonne.c_str(), "w");
        if (f == nullptr) {
            std::fprintf(stderr, "impossibile scrivere %s\n", uscitaColonne.c_str());
            return 1;
        }
        for (int64_t r = 1; r <= k.memorizzate; ++r) {
            const uint8_t* c = memoria.Riga(static_cast<int32_t>(r));
            std::fprintf(f, "%d %d %d %d %d %d\n", c[0], c[1], c[2], c[3], c[4], c[5]);
        }
        std::fclose(f);
    }
    std::printf("scenario %c: examined %lld accepted %lld stored %lld seconds %.3f\n", scenario,
                static_cast<long long>(k.esaminate), static_cast<long long>(k.accettate),
                static_cast<long long>(k.memorizzate), migliore);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return Uso();
    const std::string comando = argv[1];
    if (comando == "develop" && argc >= 3 && std::string(argv[2]) == "F")
        return bench::ScenarioF(argc, argv);
    if (comando == "develop" && argc >= 3 && std::string(argv[2]) == "H")
        return bench::ScenarioH(argc, argv);
    if (comando == "develop") return Sviluppa(argc, argv);
    if (comando == "slips") return bench::ScenarioSchedine(argc, argv);
    if (comando == "wins") return bench::ScenarioVincite(argc, argv);
    if (comando == "state") {
        StatoProgramma stato;
        std::printf("C(49,6) = %d\n", stato.ColonneIntegrali[49]);
        return 0;
    }
    return Uso();
}
