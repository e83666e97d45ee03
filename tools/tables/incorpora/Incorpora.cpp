// Build-time converter: reads the table data files and writes one C++ source with the tables
// as constant arrays (positions as bytes, one descriptor per table).
#include "reduced/tables/FormatoTabelle.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace numelio;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: numelio-incorpora-tabelle <uscita.cpp> <dati.txt>...\n");
        return 2;
    }
    std::vector<TabellaRidotta> tutte;
    for (int i = 2; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        std::string errore;
        if (!f || !LeggiTabelle(s.str(), tutte, errore)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], errore.c_str());
            return 1;
        }
    }
    std::set<std::string> visti;
    for (const auto& t : tutte)
        if (!visti.insert(t.codice).second) {
            std::fprintf(stderr, "tabella %s presente due volte\n", t.codice.c_str());
            return 1;
        }
    std::ostringstream o;
    o << "// Generated from data/tabelle-ridotti by numelio-incorpora-tabelle. Do not edit.\n"
         "#include \"reduced/tables/TabelleIncorporate.h\"\n\nnamespace numelio::incorporate {\n\n"
         "extern const uint8_t posizioni[];\nconst uint8_t posizioni[] = {\n";
    std::vector<size_t> inizi;
    size_t n = 0;
    for (const auto& t : tutte) {
        inizi.push_back(n);
        for (const auto& r : t.righe) {
            for (int p : r)
                o << p << ',';
            o << '\n';
            n += r.size();
        }
    }
    o << "0};\n\nextern const TabellaIncorporata tabelle[];\nconst TabellaIncorporata tabelle[] = "
         "{\n";
    for (size_t i = 0; i < tutte.size(); ++i) {
        const auto& t = tutte[i];
        std::string codici;
        for (const auto& c : t.codici)
            codici += (codici.empty() ? "" : ",") + c;
        o << "    {\"" << t.codice << "\", \"" << t.modulo << "\", \"" << codici << "\", \""
          << t.ordine << "\", \"" << t.garanzia << "\", \"" << t.origine << "\", \"" << t.vincoli
          << "\", \"" << t.profilo << "\", \"" << t.gruppi << "\", \"" << t.scambiate << "\", "
          << t.nn << ", " << t.k << ", " << t.righe.size() << ", " << t.richieste << ", " << t.volte
          << ", " << (t.esatte ? "true" : "false") << ", " << (t.irridondante ? "true" : "false")
          << ", " << (t.corto ? "true" : "false") << ", " << (t.doppie ? "true" : "false") << ", "
          << inizi[i] << "},\n";
    }
    if (tutte.empty()) o << "    {}\n";
    o << "};\n\nextern const std::size_t numeroTabelle;\nconst std::size_t numeroTabelle = "
      << tutte.size() << ";\n\n} // namespace numelio::incorporate\n";
    const std::string temporaneo = std::string(argv[1]) + ".tmp";
    {
        std::ofstream u(temporaneo, std::ios::binary);
        u << o.str();
        if (!u) return 1;
    }
    return std::rename(temporaneo.c_str(), argv[1]) == 0 ? 0 : 1;
}
