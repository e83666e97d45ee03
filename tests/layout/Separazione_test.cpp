// The core links no Qt: no file outside a ui/ folder of src/ (nor the bench program) may
// include a Qt header.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(Separazione, CoreFilesIncludeNoQtHeader) {
    namespace fs = std::filesystem;
    const std::regex inclusioneQt(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]+|Qt[A-Za-z]*/[^>"]*)[>"])");
    std::string colpevoli;
    int esaminati = 0;
    for (const char* radice : {"src", "bench"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(NUMELIO_SOURCE_DIR) / radice)) {
            if (!e.is_regular_file()) continue;
            const std::string p = e.path().generic_string();
            if (p.find("/ui/") != std::string::npos) continue;
            const auto ext = e.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            ++esaminati;
            std::ifstream f(e.path());
            std::string riga;
            while (std::getline(f, riga))
                if (std::regex_search(riga, inclusioneQt)) colpevoli += p + ": " + riga + "\n";
        }
    }
    EXPECT_GT(esaminati, 0);
    EXPECT_TRUE(colpevoli.empty()) << colpevoli;
}

} // namespace
