/*
 * Writes the contents of a filter column as fixed-layout texts, reads level names back and
 * supplies the import readers with their raw material. A file is taken whole into one string,
 * which can then be cut into lines that are views of it, not copies.
 */
#include "filters/TestiFiltro.h"

#include "archive/RigaVincente.h"

#include <fstream>

namespace numelio {

std::string TestoNumeri(const InsiemeNumeri& numeri, int32_t N) {
    std::string t;
    for (int n = 1; n <= N && n <= 90; ++n) {
        if (!numeri[static_cast<size_t>(n)]) continue;
        // The leading blank comes only with the first number, so a set without numbers gives an
        // empty text.
        if (t.empty()) t = " ";
        t += std::to_string(n);
        t += n <= 9 ? "    " : "  ";
    }
    return t;
}

std::string TestoCodici(const std::array<uint8_t, 7>& codici, uint8_t codice) {
    std::string t;
    for (int v = 0; v <= 6; ++v)
        if (codici[static_cast<size_t>(v)] == codice) t += static_cast<char>('0' + v);
    return t;
}

std::string TestoLivelli(const uint8_t* livelli, const NomiDeiLivelli& NomiLivello) {
    std::string t;
    for (int v = 0; v <= 6; ++v) {
        // A level above 40 is shown as level 0, which keeps the index within the levels the names
        // stand for.
        const uint8_t l = livelli[v] <= 40 ? livelli[v] : 0;
        t += NomiLivello[l];
    }
    return t;
}

int32_t LivelloDelNome(std::string_view nome) {
    static constexpr std::string_view lettere = "ABCDEFGHILMNOPQRSTUV";
    const std::string t = SenzaBlanchi(nome);
    // A doubled letter lies 20 levels above the single one: "C" is at position 2 and gives 3, "CC"
    // gives 23.
    if (t.size() == 1 || (t.size() == 2 && t[0] == t[1])) {
        const size_t i = lettere.find(t[0]);
        if (i != std::string_view::npos)
            return static_cast<int32_t>(i) + 1 + (t.size() == 2 ? 20 : 0);
    }
    return 0;
}

int32_t AltezzaRigaFiltro(int numeri) {
    if (numeri <= 16) return 230;
    if (numeri <= 32) return 420;
    if (numeri <= 48) return 630;
    if (numeri <= 64) return 840;
    if (numeri <= 80) return 1050;
    return 1250;
}

// The lines point into the text passed in, which must outlive them.
std::vector<std::string_view> RigheDelTesto(std::string_view t) {
    std::vector<std::string_view> righe;
    size_t inizio = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '\r' && t[i] != '\n') continue;
        righe.push_back(t.substr(inizio, i - inizio));
        // The LF of a CR LF pair is skipped, or it would count as a second, empty line.
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        inizio = i + 1;
    }
    if (inizio < t.size()) righe.push_back(t.substr(inizio));
    return righe;
}

std::optional<std::string> LeggiFileFiltri(const std::filesystem::path& file, std::string& motivo,
                                           size_t massimo) {
    // With an error code a missing file is reported through `motivo` instead of an exception.
    std::error_code e;
    const auto dimensione = std::filesystem::file_size(file, e);
    std::ifstream f(file, std::ios::binary);
    if (e || !f) {
        motivo = "Il file non si apre.";
        return std::nullopt;
    }
    // The size is tested before reading, so an oversized file is never loaded.
    if (dimensione > massimo) {
        motivo = "Il file e troppo grande.";
        return std::nullopt;
    }
    std::string byte((std::istreambuf_iterator<char>(f)), {});
    if (f.bad()) {
        motivo = "Il file non si legge.";
        return std::nullopt;
    }
    return byte;
}

} // namespace numelio
