// Recording the largest slip run through cPrinterPreview: 32,750 pages, each of 40 filled
// boxes and a label, on a 600 dpi printer in the slip scale (0 to 20000 across, 0 to 28700
// down). The counters give the memory the document holds, in MB: the goal is well under a
// second and under 64 MB.

#include "../StampanteMuta.h"
#include "print/cPrinterPreview.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace numelio;
using bench::Muti;
using bench::StampanteMuta;

void RegistraSchedine(benchmark::State& state) {
    StampanteMuta stampante;
    MetrichePasso metriche;
    Muti messaggi;
    const int pagine = static_cast<int>(state.range(0));
    double byte = 0, heap = 0;
    for (auto _ : state) {
        const size_t prima = mallinfo2().uordblks;
        int32_t annullata = 0;
        cPrinterPreview p(ServiziStampa{stampante, metriche, messaggi}, annullata);
        p.StartDoc();
        p.ScaleMode(0, 0, 20000, 28700);
        p.FontName("Courier New");
        p.FontSize(8);
        p.ForeColor(0);
        p.backColor(0xFFFFFF);
        p.FillColor(0);
        for (int s = 0; s < pagine; ++s) {
            if (s > 0) p.NewPage();
            for (int k = 0; k < 40; ++k) {
                const int16_t x = static_cast<int16_t>(1000 + (k % 8) * 2200);
                const int16_t y = static_cast<int16_t>(2000 + (k / 8) * 5000 + (s % 7) * 100);
                p.DrawRect(true, x, y, static_cast<int16_t>(x + 600),
                           static_cast<int16_t>(y + 300));
            }
            p.PrintOut(1000, 27000, "Sistema prova - schedina n. " + std::to_string(s + 1));
        }
        p.EndDoc();
        benchmark::DoNotOptimize(p.Pages());
        byte = static_cast<double>(p.Documento().ByteOccupati());
        heap = static_cast<double>(mallinfo2().uordblks - prima);
    }
    state.counters["MB_documento"] = byte / (1024.0 * 1024.0);
    state.counters["MB_heap"] = heap / (1024.0 * 1024.0);
}
BENCHMARK(RegistraSchedine)->Arg(32750)->Unit(benchmark::kMillisecond);

} // namespace
