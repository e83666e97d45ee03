/*
 * Prints the win distribution as a framed fixed-width table, each row composed by
 * RigaStampaVincite and placed by StampaDistribuzioneVincite, which also breaks the pages.
 */
#include "print/StampaVincite.h"

#include "common/EsportazioneTesto.h"
#include "print/EasyPrint.h"

namespace numelio {

namespace {

const std::string Filetto = "   " + std::string(102, '-');

// 26 pairs of dashes: 5 + 25 * 4 = 105 characters, the same width as Filetto (3 + 102).
std::string Coppie() {
    std::string s = "   --";
    for (int i = 1; i < 26; ++i)
        s += "  --";
    return s;
}

} // namespace

std::string RigaStampaVincite(const std::vector<std::string>& celle) {
    if (RigaSeparatore(celle)) return Coppie();
    // A missing cell is passed on as empty text, so short rows can be printed.
    auto f = [&](size_t c) { return Adatta(c < celle.size() ? celle[c] : std::string(), 6); };
    return "   |    " + f(0) + "     " + f(1) + "      " + f(2) + "       " + f(3) + "       " +
           f(4) + "       " + f(5) + "       " + f(6) + "       " + f(7) + "  |";
}

void StampaDistribuzioneVincite(EasyPrint& ep, const TabellaTesti& t, const std::string& NomeSistema,
                                const std::string& data, const std::string& versione) {
    ep.PrintQuality(-4);
    ep.ColorMode(1);
    ep.PaperSize(9);
    ep.Orientation(1);
    ep.Anteprima(true);
    ep.FontBold(false);
    ep.FontName("Courier New");
    ep.FontSize(9);
    const std::string titolo = std::string(39, ' ') + "DISTRIBUZIONE  VINCITE" + std::string(44, ' ');
    ep.PrintLeft(30, 3, "ZUV-Pavilorn   Numelio   Versione: " + versione);
    ep.PrintLeft(15, 8, "Nome Sistema = " + NomeSistema);
    ep.PrintLeft(15, 11, data);
    ep.PrintLeft(5, 14, titolo);
    ep.PrintLeft(5, 17, Filetto);
    // The grid's rows are the headings and the table's rows; its last row is left out.
    std::vector<std::vector<std::string>> righe;
    righe.push_back(t.intestazioni);
    righe.insert(righe.end(), t.righe.begin(), t.righe.end());
    // The headings pushed above guarantee that righe is not empty, as pop_back requires.
    righe.pop_back();
    float y = 16;
    for (const auto& r : righe) {
        // The test looks ahead to the row about to be printed. Later pages repeat the title and
        // the rule, but not the system's name and date.
        if (y + 2.8f > FondoStampaVincite) {
            ep.NewPage();
            ep.PrintLeft(5, 14, titolo);
            ep.PrintLeft(5, 17, Filetto);
            y = 16;
        }
        // The step comes before printing, so the first row stands at 18.8, below the rule at 17.
        y += 2.8f;
        ep.PrintLeft(5, y, RigaStampaVincite(r));
    }
    ep.PrintLeft(5, y + 2.8f, Filetto);
    ep.EndDoc();
}

} // namespace numelio
