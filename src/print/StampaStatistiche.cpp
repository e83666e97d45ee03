#include "print/StampaStatistiche.h"

#include "print/EasyPrint.h"

#include <chrono>

namespace numelio {

namespace {

// A cell left-aligned in a field of `larghezza` characters, filled with blanks or cut.
std::string Campo(const std::string& testo, size_t larghezza) {
    std::string r;
    size_t n = 0;
    for (size_t i = 0; i < testo.size(); ++i) {
        const bool inizio = (static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80;
        if (inizio && n == larghezza) break;
        if (inizio) ++n;
        r += testo[i];
    }
    r.append(larghezza - n, ' ');
    return r;
}

std::string Rifila(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void Impagina(EasyPrint& ep) {
    ep.PrintQuality(-4);
    ep.ColorMode(1);
    ep.PaperSize(9);
    ep.Orientation(1);
    ep.Anteprima(true);
}

} // namespace

std::string RigaStampaStatistiche(const std::vector<std::string>& celle) {
    std::vector<std::string> c = celle;
    c.resize(8);
    return "   |     " + Campo(c[0], 10) + "   " + Campo(c[1], 10) + Campo(c[2], 10) + "   " +
           Campo(c[3], 10) + "    " + Campo(c[4], 10) + "     " + Campo(c[5], 10) + "   " +
           Campo(c[6], 10) + "   " + Rifila(c[7]) + " |";
}

void StampaStatistiche(EasyPrint& ep, const TabellaTesti& tabella, const std::string& versione) {
    static const std::string TitoliPrima =
        "  Distr.Sistema   Val     Usciti       Frequenza       Ritardo        Rit.Max       "
        "Ciclo      %Uscita ";
    static const std::string TitoliSeguenti =
        "     Distr.Sistema   Val     Usciti       Frequenza       Ritardo        Rit.Max       "
        "Ciclo      %Uscita";
    const std::string filetto = "   " + std::string(102, '-');
    Impagina(ep);
    ep.FontName("Courier New");
    ep.FontBold(true);
    ep.FontSize(9);
    ep.PrintLeft(30, 6, "ZUV-Pavilorn   Versione: " + versione);
    ep.PrintLeft(5, 11, filetto);
    ep.PrintLeft(10, 14, TitoliPrima);
    float y = 15;
    int sullaPagina = 0;
    for (const auto& r : tabella.righe) {
        y += 2.8f;
        ep.PrintLeft(5, y, RigaStampaStatistiche(r));
        if (++sullaPagina == 90) {
            ep.NewPage();
            sullaPagina = 0;
            y = 13;
            ep.PrintLeft(5, 8, "    " + std::string(101, '-'));
            ep.PrintLeft(5, 11, TitoliSeguenti);
        }
    }
    ep.PrintLeft(5, y + 4, filetto);
    ep.FontBold(false);
    ep.EndDoc();
}

std::string DataItalianaEstesa(int anno, unsigned mese, unsigned giorno) {
    static const char* const Giorni[7] = {"domenica", "lunedì",  "martedì", "mercoledì",
                                          "giovedì",  "venerdì", "sabato"};
    static const char* const Mesi[12] = {"gennaio",   "febbraio", "marzo",    "aprile",
                                         "maggio",    "giugno",   "luglio",   "agosto",
                                         "settembre", "ottobre",  "novembre", "dicembre"};
    using namespace std::chrono;
    const year_month_day g{year{anno}, month{mese}, day{giorno}};
    if (!g.ok()) return {};
    const weekday w{sys_days{g}};
    return std::string(Giorni[w.c_encoding()]) + " " + std::to_string(giorno) + " " +
           Mesi[mese - 1] + "  " + std::to_string(anno);
}

void StampaDistribuzioneSegni(EasyPrint& ep, const Immagine& figura, const std::string& NomeSistema,
                              const std::string& data, float xFigura) {
    Impagina(ep);
    ep.FontSize(8);
    ep.FontBold(true);
    ep.PrintLeft(30, 13, "Nome Sistema = " + NomeSistema);
    ep.PrintLeft(100, 14, data);
    ep.PrintPicture(xFigura, 20, figura);
    ep.EndDoc();
}

} // namespace numelio
