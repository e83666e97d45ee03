// numelio-bench wins: the win tables over distinct seeded random columns of the 49 numbers,
// every number in the forecast. G is the guaranteed-wins table of the column viewer, W the win
// distribution, P the win graph. It prints the seconds, a checksum of the rows (FNV-1a of
// every cell) and the peak memory; --stop-after S asks the stop S seconds in and shows how
// soon the work ends.

#include "ScenariSviluppo.h"
#include "analysis/DistribuzioneVincite.h"
#include "analysis/GraficoVincite.h"
#include "analysis/VinciteGarantite.h"
#include "common/Casuale.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace numelio::bench {

namespace {

// Folds one cell into the running hash h and returns the new value, so cells are chained by
// passing each result to the next call.
uint64_t Fnv(uint64_t h, const std::string& s) {
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Without this mark the cells "1", "23" and "12", "3" would give the same hash; 0xFF cannot
    // occur in digits or in UTF-8 text.
    h ^= 0xFF; // the end of a cell
    h *= 1099511628211ull;
    return h;
}

// The hash depends on the order of rows and cells, so two runs agree only if their tables come out
// in the same order.
uint64_t Impronta(const RigheTabella& righe) {
    uint64_t h = 1469598103934665603ull;
    for (const RigaVincite& r : righe)
        for (const std::string& c : r.celle)
            h = Fnv(h, c);
    return h;
}

// Distinct columns of six of 1..49, ascending, from a fixed seed.
std::vector<uint8_t> Colonne(int64_t quante) {
    Casuale casuale(20240601);
    std::set<std::array<uint8_t, 6>> viste;
    std::vector<uint8_t> byte;
    byte.reserve(static_cast<size_t>(quante) * 6);
    // The set only filters repeats; byte keeps the columns in the order drawn, six bytes each.
    while (static_cast<int64_t>(viste.size()) < quante) {
        std::array<uint8_t, 6> c{};
        // i advances only when x is not among the i numbers already taken: after 7, 3 a second 7
        // is dropped and the third place is drawn again.
        for (size_t i = 0; i < 6;) {
            const auto x = static_cast<uint8_t>(casuale.Intero(49) + 1);
            if (std::find(c.begin(), c.begin() + static_cast<long>(i), x) == c.begin() + static_cast<long>(i)) c[i++] = x;
        }
        // Sorting comes before the insertion, so that the same six numbers drawn in another order
        // count as a duplicate.
        std::sort(c.begin(), c.end());
        if (viste.insert(c).second) byte.insert(byte.end(), c.begin(), c.end());
    }
    return byte;
}

// Linux gives ru_maxrss in kilobytes. It is the highest value since the process started, so it
// includes the making of the columns.
long PiccoMegabyte() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

} // namespace

int ScenarioVincite(int argc, char* argv[]) {
    auto uso = [] {
        std::fprintf(stderr, "uso: numelio-bench wins G|W|P [--threads N] [--stop-after S] [--columns C]\n");
        return 2;
    };
    // The length is checked first because strchr also finds the terminating zero, which would let
    // an empty argument through.
    if (argc < 3 || std::strlen(argv[2]) != 1 || !std::strchr("GWP", argv[2][0])) return uso();
    const char scenario = argv[2][0];
    int thread = 0;
    // Negative means that no stop is asked and no alarm thread is started.
    double fermaDopo = -1;
    int64_t quante = 100000;
    for (int a = 3; a < argc; ++a) {
        const std::string o = argv[a];
        if (o == "--threads" && a + 1 < argc)
            thread = std::atoi(argv[++a]);
        else if (o == "--stop-after" && a + 1 < argc)
            fermaDopo = std::atof(argv[++a]);
        else if (o == "--columns" && a + 1 < argc)
            quante = std::max<int64_t>(1, std::atoll(argv[++a]));
        else
            return uso();
    }
    // Made before the clock starts, so the seconds leave out the drawing of the columns.
    const std::vector<uint8_t> byte = Colonne(quante);
    std::array<int32_t, 91> pronostico{};
    for (int x = 1; x <= 49; ++x)
        pronostico[static_cast<size_t>(x)] = 1;

    ControlloLavoro controllo;
    std::mutex m;
    std::condition_variable cv;
    bool finito = false;
    std::thread sveglia;
    if (fermaDopo >= 0)
        sveglia = std::thread([&] {
            std::unique_lock<std::mutex> l(m);
            // Returns false only when the time runs out with finito still unset; a spurious
            // wake-up just resumes the wait. If the work ends first, no stop is asked.
            if (!cv.wait_for(l, std::chrono::duration<double>(fermaDopo), [&] { return finito; }))
                controllo.Ferma();
        });

    const auto inizio = std::chrono::steady_clock::now();
    uint64_t impronta = 0;
    bool fermato = false;
    std::string quanto;
    if (scenario == 'G') {
        IngressoGarantite in;
        in.colonne = byte;
        in.pronostico = pronostico;
        const EsitoGarantite e = CalcolaGarantite(in, controllo, thread);
        impronta = Impronta(e.righe);
        fermato = e.fermato;
        quanto = "righe " + std::to_string(e.righe.size()) + " blocchi " + std::to_string(e.blocchi);
    } else if (scenario == 'W') {
        IngressoDistribuzione in;
        // Only a pointer is handed over, so byte must stay alive and unchanged during the
        // calculation.
        in.colonne = byte.data();
        in.quante = quante;
        in.pronostico = pronostico;
        const EsitoDistribuzione e = CalcolaDistribuzione(in, controllo, {}, thread);
        impronta = Impronta(e.righe);
        fermato = e.fermato;
        quanto = "righe " + std::to_string(e.righe.size()) + " passi " + std::to_string(e.passi);
    } else {
        IngressoPunti in;
        in.colonne = byte.data();
        in.quante = quante;
        for (int x = 1; x <= 49; ++x)
            in.numeri.push_back(x);
        const EsitoPunti e = CalcolaPunti(in, controllo, nullptr, thread);
        // The seven totals are put as text into a single row, so that Impronta serves this
        // scenario too.
        RigheTabella righe(1);
        for (size_t k = 0; k < 7; ++k)
            righe[0].celle[k] = std::to_string(e.punti[k]);
        impronta = Impronta(righe);
        fermato = e.fermato;
        quanto = "esiti " + std::to_string(e.esiti) + " punti";
        for (int64_t v : e.punti)
            quanto += " " + std::to_string(v);
    }
    // Taken before the alarm thread is woken and joined, but after the checksum, which is
    // therefore included. With --stop-after 2, a result of 2.050 means the work ended about 0.05 s
    // after the request.
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    {
        // Setting finito under the mutex keeps the notification from falling between the alarm's
        // check and its sleep, which would make the join last for the rest of the delay.
        std::lock_guard<std::mutex> l(m);
        finito = true;
    }
    cv.notify_all();
    // The thread uses m, cv and controllo by reference, so it must end before they go out of
    // scope; destroying a thread still joinable would also terminate the program.
    if (sveglia.joinable()) sveglia.join();
    std::printf("wins %c: columns %lld %s%s seconds %.3f checksum %016llx peak %ld MB\n", scenario,
                static_cast<long long>(quante), quanto.c_str(), fermato ? " (fermato)" : "",
                secondi, static_cast<unsigned long long>(impronta), PiccoMegabyte());
    return 0;
}

} // namespace numelio::bench
