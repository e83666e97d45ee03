// Without libFuzzer: runs a fuzz target once on every file named on the command line, or held
// in a folder named there, as libFuzzer's -runs=0 does. A fault stops the program.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> file;
    for (int i = 1; i < argc; ++i) {
        const fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) file.push_back(e.path());
        } else {
            file.push_back(p);
        }
    }
    std::sort(file.begin(), file.end());
    if (file.empty()) {
        std::fprintf(stderr, "nessun ingresso da ripetere\n");
        return 1;
    }
    for (const auto& p : file) {
        std::ifstream f(p, std::ios::binary);
        const std::string byte((std::istreambuf_iterator<char>(f)), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(byte.data()), byte.size());
    }
    std::printf("%zu ingressi ripetuti\n", file.size());
    return 0;
}
