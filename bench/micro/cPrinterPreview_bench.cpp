// Recording the largest slip run through cPrinterPreview: 32,750 pages, each of 40 filled
// boxes and a label, on a 600 dpi printer in the slip scale (0 to 20000 across, 0 to 28700
// down). The counters give the memory the document holds, in MB: the goal is well under a
// second and under 64 MB.

#include "print/cPrinterPreview.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace numelio;

class StampanteMuta : public Stampante {
public:
    bool Fatti(FattiStampante& f, ErroreStampa&) const override {
        f = FattiA4(600, "Muta");
        return true;
    }
    std::string DeviceName() const override { return "Muta"; }
    std::vector<std::string> Installate() const override { return {"Muta"}; }
    bool Seleziona(const std::string&) override { return true; }
    int16_t Orientation() const override { return 1; }
    bool ImpostaOrientation(int16_t) override { return true; }
    int16_t PaperSize() const override { return 9; }
    bool ImpostaPaperSize(int16_t) override { return true; }
    int16_t Copies() const override { return 1; }
    bool ImpostaCopies(int16_t) override { return true; }
    int16_t PrintQuality() const override { return -4; }
    bool ImpostaPrintQuality(int16_t) override { return true; }
    int16_t ColorMode() const override { return 1; }
    bool ImpostaColorMode(int16_t) override { return true; }
    bool MostraProprieta(const std::string&) override { return false; }
    bool MostraImpostazioni(const std::string&) override { return false; }
    std::unique_ptr<LavoroStampa> NuovoLavoro(bool& annullato, ErroreStampa&) override {
        annullato = true;
        return nullptr;
    }
};

class Muti : public MessaggiStandard {
public:
    int MsgBox(int, const std::string&, const std::string&) override { return 1; }
};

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
