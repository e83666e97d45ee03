// The names of the window registry against the program's commands. The registry is the one the
// program's window files fill before main() (this test links every one of them); the commands
// are the menus, the toolbar and the conditions overview, and the calls by name are read from
// the sources: every use of a constant of common/NomiFinestre.h that is not a registration.

#include "common/NomiFinestre.h"
#include "conditions/CelleCondizioni.h"
#include "shell/ComandiPrincipali.h"
#include "shell/ui/RegistroFinestre.h"

#include <QApplication>
#include <QDebug>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace numelio;

namespace {

namespace fs = std::filesystem;

const fs::path Sorgenti = fs::path(NUMELIO_SOURCE_DIR) / "src";

std::string Leggi(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A source without its line comments, so that prose naming a window is not taken for a call.
std::string SenzaCommenti(const std::string& testo) {
    std::istringstream in(testo);
    std::string riga, fuori;
    while (std::getline(in, riga)) {
        if (const auto c = riga.find("//"); c != std::string::npos) riga.erase(c);
        fuori += riga + "\n";
    }
    return fuori;
}

bool FiniscePer(const std::string& s, std::string_view coda) {
    return s.size() >= coda.size() && s.compare(s.size() - coda.size(), coda.size(), coda) == 0;
}

struct Lettura {
    std::map<std::string, std::string> costanti; // identifier -> the name it holds
    std::set<std::string> chiamati;              // names used other than by a registration
    std::string dove;                            // per name, where it is called (for messages)
    std::string letterali;                       // calls that spell a name out
};

const Lettura& LetturaSorgenti() {
    static const Lettura l = [] {
        Lettura r;
        const std::regex costante(R"re(inline constexpr std::string_view (\w+) = "([^"]*)";)re");
        const std::string intestazione = Leggi(Sorgenti / "common" / "NomiFinestre.h");
        for (std::sregex_iterator it(intestazione.begin(), intestazione.end(), costante), fine;
             it != fine; ++it)
            r.costanti[(*it)[1]] = (*it)[2];

        const std::regex alias(R"(namespace\s+(\w+)\s*=\s*(?:numelio::)?NomiFinestre\s*;)");
        const std::regex letterale(
            R"(\b(Apri|ApriFinestra|apri|Esegui|Registrata|registrata|Registra|RegistraFinestra|NUMELIO_REGISTRA_FINESTRA)\s*\(\s*")");
        for (const auto& e : fs::recursive_directory_iterator(Sorgenti)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            if (e.path().filename() == "NomiFinestre.h") continue;
            const std::string testo = SenzaCommenti(Leggi(e.path()));
            const std::string file = fs::relative(e.path(), Sorgenti).generic_string();

            for (std::sregex_iterator it(testo.begin(), testo.end(), letterale), fine; it != fine;
                 ++it)
                r.letterali += file + ": " + it->str() + "\n";

            std::string prefissi = "NomiFinestre";
            for (std::sregex_iterator it(testo.begin(), testo.end(), alias), fine; it != fine; ++it)
                prefissi += "|" + (*it)[1].str();
            const std::regex uso("\\b(?:" + prefissi + ")::(\\w+)");
            for (std::sregex_iterator it(testo.begin(), testo.end(), uso), fine; it != fine; ++it) {
                std::string prima = testo.substr(0, static_cast<size_t>(it->position()));
                while (!prima.empty() && std::isspace(static_cast<unsigned char>(prima.back())))
                    prima.pop_back();
                const bool registrazione = FiniscePer(prima, "NUMELIO_REGISTRA_FINESTRA(") ||
                                           FiniscePer(prima, "Registra(") ||
                                           FiniscePer(prima, "RegistraFinestra(");
                if (registrazione) continue;
                const std::string id = (*it)[1];
                const auto c = r.costanti.find(id);
                const std::string nome = c == r.costanti.end() ? "?" + id : c->second;
                if (r.chiamati.insert(nome).second) r.dove += nome + " (" + file + ")\n";
            }
        }
        return r;
    }();
    return l;
}

// The names the menus, the toolbar and the overview's cells open.
std::set<std::string> NomiDeiComandi() {
    std::set<std::string> n;
    for (const auto& m : MenuDellaFinestra())
        for (const auto& c : m.comandi)
            if (!c.finestra.empty()) n.emplace(c.finestra);
    for (const auto& p : PulsantiBarra())
        if (!p.finestra.empty()) n.emplace(p.finestra);
    for (int c = 0; c < ColonneCelle; ++c)
        for (int r = 0; r < RigheCelle; ++r)
            if (const CellaCondizione* cella = CellaDi(c, r); cella && !cella->finestra.empty())
                n.emplace(cella->finestra);
    return n;
}

std::set<std::string> NomiRaggiunti() {
    std::set<std::string> n = NomiDeiComandi();
    const auto& chiamati = LetturaSorgenti().chiamati;
    n.insert(chiamati.begin(), chiamati.end());
    // The permanent windows are built by the main window itself, from their factories.
    n.erase(std::string(NomiFinestre::Pronostico));
    n.erase(std::string(NomiFinestre::CondizioniInGioco));
    return n;
}

bool NonCostruita(std::string_view nome) {
    return std::find(std::begin(NomiFinestre::NonCostruite), std::end(NomiFinestre::NonCostruite),
                     nome) != std::end(NomiFinestre::NonCostruite);
}

} // namespace

class TestNomiFinestre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setApplicationName("numelio-test-nomi");
        QVERIFY(!LetturaSorgenti().costanti.empty());
        QVERIFY(!RegistroFinestre::Programma().Nomi().empty());
    }

    // A constant is spelt as the name it holds, so that a search for the name finds it.
    void ConstantsAreSpeltAsTheirNames() {
        std::set<std::string> nomi;
        for (const auto& [id, nome] : LetturaSorgenti().costanti) {
            QCOMPARE(QString::fromStdString(id), QString::fromStdString(nome));
            QVERIFY2(nomi.insert(nome).second, nome.c_str());
        }
    }

    void NoCallSpellsANameOut() {
        const std::string& l = LetturaSorgenti().letterali;
        QVERIFY2(l.empty(), l.c_str());
    }

    void EveryRegisteredNameIsReached() {
        const std::set<std::string> raggiunti = NomiRaggiunti();
        std::string orfani;
        for (const std::string& nome : RegistroFinestre::Programma().Nomi())
            if (!raggiunti.count(nome)) orfani += nome + "\n";
        if (!orfani.empty())
            qWarning().noquote() << "registered, but no command or call reaches:\n"
                                 << QString::fromStdString(orfani);
        QVERIFY(orfani.empty());
    }

    void EveryReachedNameIsRegisteredOrListedAsNotBuilt() {
        const RegistroFinestre& r = RegistroFinestre::Programma();
        std::string mancanti;
        for (const std::string& nome : NomiRaggiunti())
            if (!r.Registrata(nome) && !NonCostruita(nome)) mancanti += nome + "\n";
        if (!mancanti.empty())
            qWarning().noquote() << "reached, but neither registered nor listed as not built:\n"
                                 << QString::fromStdString(mancanti) << "\ncalled by name:\n"
                                 << QString::fromStdString(LetturaSorgenti().dove);
        QVERIFY(mancanti.empty());
    }

    // The list shrinks as windows are built: a name built, or no longer reached, leaves it.
    void NotBuiltListHoldsOnlyWhatIsReachedAndMissing() {
        const RegistroFinestre& r = RegistroFinestre::Programma();
        const std::set<std::string> raggiunti = NomiRaggiunti();
        std::set<std::string_view> visti;
        for (std::string_view nome : NomiFinestre::NonCostruite) {
            const std::string n(nome);
            QVERIFY2(visti.insert(nome).second, n.c_str());
            QVERIFY2(!r.Registrata(nome), ("built, still listed: " + n).c_str());
            QVERIFY2(raggiunti.count(n), ("listed, but nothing reaches it: " + n).c_str());
        }
    }

    void PermanentWindowsHaveTheirFactories() {
        QVERIFY(static_cast<bool>(RegistroFinestre::Programma().Pronostico()));
        QVERIFY(static_cast<bool>(RegistroFinestre::Programma().CondizioniInGioco()));
    }
};

QTEST_MAIN(TestNomiFinestre)
#include "tst_NomiFinestre.moc"
