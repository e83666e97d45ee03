// The folders of src/ stand in one order (NUMELIO_FOLDERS in the top CMakeLists.txt, described
// in the README under "How the code is laid out"): common/ includes nothing outside itself, a
// core folder includes only itself and the folders before it and never a ui/ folder, and the
// ui/ folders include one another without a cycle. Every include of every source and header
// under src/ is checked, and a fault names its file, line and include.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A place of the layout: a folder's core or its ui/ part.
struct Parte {
    std::string cartella;
    bool ui = false;
    auto operator<=>(const Parte&) const = default;
    std::string Nome() const { return ui ? cartella + "/ui" : cartella; }
};

// One include of a file under src/: the including file (relative to src/), its line, the
// included path as written.
struct Inclusione {
    std::string file;
    int riga = 0;
    std::string incluso;
    std::string Dove() const {
        return "src/" + file + ":" + std::to_string(riga) + " includes \"" + incluso + "\"";
    }
};

// The place of a path relative to src/: its first folder, and whether a ui/ folder follows.
Parte ParteDi(const std::string& percorso) {
    const auto barra = percorso.find('/');
    Parte p;
    p.cartella = percorso.substr(0, barra);
    p.ui = barra != std::string::npos && percorso.compare(barra + 1, 3, "ui/") == 0;
    return p;
}

// The faults of a set of includes against an order of folders, one line each.
std::vector<std::string> Violazioni(const std::vector<std::string>& ordine,
                                    const std::vector<Inclusione>& inclusioni) {
    auto posto = [&](const std::string& c) {
        return static_cast<int>(std::find(ordine.begin(), ordine.end(), c) - ordine.begin());
    };
    const int fuori = static_cast<int>(ordine.size());
    std::vector<std::string> errori;
    std::set<std::string> senzaPosto;
    // Edges between places, each with the first include that makes it.
    std::map<Parte, std::map<Parte, const Inclusione*>> archi;
    for (const Inclusione& i : inclusioni) {
        const Parte da = ParteDi(i.file);
        if (posto(da.cartella) == fuori) {
            if (senzaPosto.insert(da.cartella).second)
                errori.push_back("src/" + da.cartella + "/ has no place in the folder order");
            continue;
        }
        // A path without a folder of the order (a header beside the file, a generated one) is
        // not an edge.
        if (i.incluso.find('/') == std::string::npos) continue;
        const Parte a = ParteDi(i.incluso);
        if (posto(a.cartella) == fuori) continue;
        if (da.cartella == "common" && !da.ui && !(a.cartella == "common" && !a.ui))
            errori.push_back(i.Dove() + ": common/ includes nothing outside itself");
        else if (!da.ui && a.ui)
            errori.push_back(i.Dove() + ": a core file includes no ui/ header");
        else if (!da.ui && posto(a.cartella) > posto(da.cartella))
            errori.push_back(i.Dove() + ": " + a.cartella + "/ comes after " + da.cartella + "/");
        if (!(da == a)) archi[da].emplace(a, &i);
    }
    // Cycles: a depth-first walk; an edge back to a place still on the path closes one.
    std::map<Parte, int> stato; // 1 on the path, 2 done
    std::vector<Parte> cammino;
    std::set<std::string> cicliVisti;
    auto visita = [&](auto&& self, const Parte& p) -> void {
        stato[p] = 1;
        cammino.push_back(p);
        for (const auto& [q, inclusione] : archi[p]) {
            if (stato[q] == 1) {
                const auto inizio = std::find(cammino.begin(), cammino.end(), q);
                std::string nomi, dove;
                for (auto k = inizio; k != cammino.end(); ++k) {
                    const Parte& dopo = k + 1 == cammino.end() ? q : *(k + 1);
                    nomi += k->Nome() + " -> ";
                    dove += "\n    " + archi[*k][dopo]->Dove();
                }
                nomi += q.Nome();
                if (cicliVisti.insert(nomi).second)
                    errori.push_back("folder cycle " + nomi + ":" + dove);
            } else if (stato[q] == 0) {
                self(self, q);
            }
        }
        cammino.pop_back();
        stato[p] = 2;
    };
    for (const auto& [p, uscenti] : archi)
        if (stato[p] == 0) visita(visita, p);
    return errori;
}

std::vector<std::string> OrdineDellaCompilazione() {
    std::istringstream in(NUMELIO_ORDINE_CARTELLE);
    std::vector<std::string> ordine;
    for (std::string c; in >> c;)
        ordine.push_back(c);
    return ordine;
}

std::vector<Inclusione> InclusioniDiSrc() {
    namespace fs = std::filesystem;
    const fs::path src = fs::path(NUMELIO_SOURCE_DIR) / "src";
    const std::regex inclusione(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Inclusione> tutte;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const auto ext = e.path().extension();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string file = e.path().lexically_relative(src).generic_string();
        std::ifstream f(e.path());
        std::string riga;
        std::smatch m;
        for (int n = 1; std::getline(f, riga); ++n)
            if (std::regex_search(riga, m, inclusione)) tutte.push_back({file, n, m[1].str()});
    }
    return tutte;
}

std::string Elenco(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& r : righe)
        s += r + "\n";
    return s;
}

TEST(OrdineCartelle, EveryIncludeUnderSrcKeepsTheOrder) {
    const auto ordine = OrdineDellaCompilazione();
    ASSERT_FALSE(ordine.empty());
    EXPECT_EQ(ordine.front(), "common");
    const auto inclusioni = InclusioniDiSrc();
    ASSERT_GT(inclusioni.size(), 100u);
    const auto errori = Violazioni(ordine, inclusioni);
    EXPECT_TRUE(errori.empty()) << Elenco(errori);
}

// The checker on small trees, so that the test above would see each kind of fault.
struct CasoOrdine {
    const char* nome;
    std::vector<Inclusione> inclusioni;
    std::vector<std::string> attesi; // a piece of each expected fault
};

TEST(OrdineCartelle, FindsEachKindOfFault) {
    const std::vector<std::string> ordine{"common", "shell", "conditions", "engine", "forecast"};
    const CasoOrdine casi[] = {
        {"allowed includes",
         {{"engine/Motore.cpp", 3, "engine/Motore.h"},
          {"engine/Motore.cpp", 4, "conditions/InVigore.h"},
          {"engine/Motore.cpp", 5, "common/StatoProgramma.h"},
          {"engine/Motore.cpp", 6, "Vicino.h"},
          {"forecast/ui/Pronostico.cpp", 2, "engine/ui/Controllore.h"},
          {"forecast/ui/Pronostico.cpp", 3, "shell/ui/Registro.h"},
          {"engine/ui/Controllore.cpp", 2, "forecast/Cruscotto.h"},
          {"common/Stato.h", 9, "common/Parte.h"}},
         {}},
        {"common reaches out",
         {{"common/Stato.h", 24, "conditions/Tabelle.h"}},
         {"src/common/Stato.h:24 includes \"conditions/Tabelle.h\": common/"}},
        {"core includes a window",
         {{"engine/Motore.cpp", 7, "engine/ui/Schermo.h"}},
         {"src/engine/Motore.cpp:7 includes \"engine/ui/Schermo.h\": a core file"}},
        {"core includes a later folder",
         {{"conditions/Editore.cpp", 5, "engine/Messaggi.h"}},
         {"src/conditions/Editore.cpp:5 includes \"engine/Messaggi.h\": engine/ comes after"}},
        {"ui folders in a cycle",
         {{"engine/ui/Collega.cpp", 6, "forecast/ui/Pronostico.h"},
          {"forecast/ui/Sviluppo.cpp", 3, "engine/ui/Controllore.h"}},
         {"folder cycle", "src/engine/ui/Collega.cpp:6", "src/forecast/ui/Sviluppo.cpp:3"}},
        {"windows over a core folder make no cycle",
         {{"shell/ui/Finestra.cpp", 4, "forecast/Cruscotto.h"},
          {"forecast/ui/Sviluppo.cpp", 3, "shell/ui/Registro.h"},
          {"forecast/Cruscotto.cpp", 2, "shell/Avvio.h"}},
         {}},
        {"a folder outside the order",
         {{"varie/Cosa.cpp", 1, "common/Stato.h"}},
         {"src/varie/ has no place in the folder order"}},
    };
    for (const CasoOrdine& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto errori = Violazioni(ordine, c.inclusioni);
        const std::string testo = Elenco(errori);
        if (c.attesi.empty()) {
            EXPECT_TRUE(errori.empty()) << testo;
            continue;
        }
        for (const std::string& atteso : c.attesi)
            EXPECT_NE(testo.find(atteso), std::string::npos) << atteso << "\nin:\n" << testo;
    }
}

} // namespace
