/*
 * Reads the draws in play and measures how often and at what intervals items come out.
 * FrequenzaNumeri and StatisticheClassi both feed the draws one by one, in the order given, to a
 * ContaUscite and ask it for the results at the end. The text functions format those measures for
 * the grid, and the alarm is derived from the formatted cycle.
 */
#include "forecast/StatistichePronostico.h"

#include "archive/FileArchivio.h"
#include "common/FormatoNumeri.h"

namespace numelio {

std::vector<NumeriEstrazione> NumeriEstrazioniInGioco(const CartellaProgramma& cartella) {
    const auto letto = EstrazioniDi(cartella, FileArchivioInGioco);
    std::vector<NumeriEstrazione> estrazioni;
    estrazioni.reserve(letto->estrazioni.size());
    for (const auto& e : letto->estrazioni)
        estrazioni.push_back(e.numeri);
    return estrazioni;
}

std::vector<MisureUscite> FrequenzaNumeri(const std::vector<NumeriEstrazione>& estrazioni,
                                          int64_t E, int32_t NumeroMassimo) {
    // One entry more than the highest number, so each number is its own index.
    ContaUscite conta(NumeroMassimo + 1);
    std::vector<int32_t> presenti;
    for (const auto& e : estrazioni) {
        presenti.clear();
        for (int32_t n : e)
            if (n >= 1 && n <= NumeroMassimo) presenti.push_back(n);
        // Called even when no number of the draw is in range, so the draw still takes its place in
        // the sequence.
        conta.Estrazione(presenti);
    }
    return conta.Risultato(E);
}

std::vector<MisureUscite> StatisticheClassi(const std::vector<NumeriEstrazione>& estrazioni,
                                            int64_t E,
                                            const std::array<int32_t, 91>& NumeriPronostico) {
    ContaUscite conta(7);
    for (const auto& e : estrazioni) {
        int k = 0;
        for (int32_t n : e)
            if (n >= 1 && n <= 90 && NumeriPronostico[n] > 0) ++k;
        conta.Estrazione(k);
    }
    return conta.Risultato(E);
}

std::string TestoFrequenza(Currency frequenza) {
    return FormatoItaliano(frequenza.ComeDouble(), 2, false);
}

std::string TestoCiclo(Currency ciclo) {
    return TestoFrequenza(ciclo).substr(0, 4);
}

AllarmeCiclo AllarmeDelCiclo(const std::string& testoCiclo) {
    std::string t = testoCiclo;
    for (char& c : t)
        if (c == ',') c = '.';
    // Val needs a decimal point, hence the replacement above: "1,50" is read as 1.5 and gives
    // Arancio. Working from the text keeps the colour in step with the figure on screen.
    const double v = Val(t);
    if (v >= 2) return AllarmeCiclo::Rosso;
    if (v >= 1) return AllarmeCiclo::Arancio;
    return AllarmeCiclo::Nessuno;
}

} // namespace numelio
