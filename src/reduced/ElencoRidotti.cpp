/*
 * Lists the folder's files ending in "rid" with the figures at their head, and deletes one by its
 * real name. NomeMinuscolo serves both the ending test and the sort, so capitals affect neither.
 */
#include "reduced/ElencoRidotti.h"

#include "common/FileTesto.h"

#include <algorithm>

namespace numelio {

std::string NomeMinuscolo(std::string nome) {
    for (char& c : nome)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return nome;
}

std::vector<VoceRidotto> ElencaRidotti(const std::filesystem::path& cartella) {
    std::vector<VoceRidotto> voci;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list.
    for (const auto& e : std::filesystem::directory_iterator(cartella, ec)) {
        if (!e.is_regular_file(ec) || e.is_symlink(ec)) continue;
        const std::string file = e.path().filename().string();
        const std::string minuscolo = NomeMinuscolo(file);
        // The length test keeps both cuts within the name: "A1.RID" is shown as "a1".
        if (minuscolo.size() < 4 || minuscolo.substr(minuscolo.size() - 3) != "rid") continue;
        VoceRidotto v;
        v.file = file;
        v.nome = minuscolo.substr(0, minuscolo.size() - 4);
        if (auto l = LettoreTesto::Apri(e.path())) {
            int64_t N = 0;
            if (l->LeggiIntero(N)) {
                v.colonne = N;
                // The reads run in file order and stop at the first failure, leaving the later
                // figures at 0.
                v.completo = l->LeggiIntero(v.P) && l->LeggiIntero(v.H) && l->LeggiIntero(v.G) &&
                             !l->FineFile();
            }
        }
        voci.push_back(std::move(v));
    }
    std::sort(voci.begin(), voci.end(), [](const VoceRidotto& a, const VoceRidotto& b) {
        return NomeMinuscolo(a.file) < NomeMinuscolo(b.file);
    });
    return voci;
}

void EliminaRidotto(const std::filesystem::path& cartella, const std::string& file) {
    std::error_code ec;
    std::filesystem::remove(cartella / file, ec);
}

} // namespace numelio
