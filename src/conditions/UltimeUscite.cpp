/*
 * Marks the numbers of recent draws in an array indexed by number and scores columns against those
 * marks. The marks and the statistics both rely on Prese, which limits the draws to those in play,
 * and on Marca, which sets the cells. The statistics refill a local array block by block and feed
 * each score to a counter, so the marks kept by the caller are untouched. The last two functions
 * keep one setting in a text file.
 */
#include "conditions/UltimeUscite.h"

#include "archive/StatisticheUscite.h"
#include "common/FileTesto.h"

#include <algorithm>
#include <system_error>

namespace numelio {

namespace {

// A negative count becomes 0 before the cast, which would otherwise turn it into a huge size and
// let every draw through.
size_t Prese(std::span<const Estrazione> estrazioni, int64_t inGioco) {
    return std::min(estrazioni.size(), static_cast<size_t>(std::max<int64_t>(inGioco, 0)));
}

std::array<uint8_t, 6> ColonnaDi(const Estrazione& e) {
    std::array<uint8_t, 6> c{};
    for (size_t p = 0; p < 6; ++p)
        c[p] = static_cast<uint8_t>(std::clamp(e.numeri[p], 0, 90));
    return c;
}

void Marca(std::array<int32_t, 92>& marche, const Estrazione& e, int massimo) {
    for (int32_t n : e.numeri)
        if (n >= 1 && n <= massimo) marche[static_cast<size_t>(n)] = n;
}

} // namespace

int UltimeColonneValide(int k) {
    return k == 0 ? 3 : std::clamp(k, 1, 10);
}

void AggiornaUltimeUscite(std::array<int32_t, 92>& marche, int K,
                          std::span<const Estrazione> estrazioni, int64_t inGioco,
                          int NumeroMassimo) {
    marche.fill(0);
    const size_t n = Prese(estrazioni, inGioco);
    const size_t k = static_cast<size_t>(std::max(K, 0));
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    // Taking the smaller of n and k keeps the unsigned subtraction from wrapping. With n = 5 and k
    // = 3 the indexes 2, 3 and 4 are marked; with k = 0 none are.
    for (size_t i = n - std::min(n, k); i < n; ++i)
        Marca(marche, estrazioni[i], massimo);
}

StatisticheConteggio StatisticheConfronto(std::span<const Estrazione> estrazioni, int64_t inGioco,
                                          int64_t da, int64_t a, int precedenti, bool vicine) {
    const auto n = static_cast<int64_t>(Prese(estrazioni, inGioco));
    const int64_t blocco = std::max(precedenti, 1) + 1;
    ContaUscite conta(7);
    std::array<int32_t, 92> marche{};
    // Blocks begin below "A:" and end at "A:" at the latest; the first begins one draw before
    // "Da:". Draws are counted from 1.
    for (int64_t inizio = std::max<int64_t>(da - 1, 1); inizio < a; inizio += blocco) {
        // With da = 10, a = 20 and precedenti = 3, blocco is 4: draws 9 to 11 mark and 12 is
        // measured, then 16 and 20.
        const int64_t misurata = inizio + blocco - 1;
        // A block whose measured draw lies past the range or the draws in play is dropped whole,
        // which keeps the indexes below in bounds.
        if (misurata > a || misurata > n) break;
        marche.fill(0);
        for (int64_t d = inizio; d < misurata; ++d)
            Marca(marche, estrazioni[static_cast<size_t>(d - 1)], 90);
        const Estrazione& e = estrazioni[static_cast<size_t>(misurata - 1)];
        const std::array<uint8_t, 6> c = ColonnaDi(e);
        const int v = vicine ? ConfrontoVincentiVicini(Colonna(c), marche)
                             : ConfrontoVincenti(Colonna(c), marche);
        conta.Estrazione(v, e.anno);
    }
    return {conta.Risultato(conta.Estrazioni()), conta.PerAnno()};
}

std::vector<size_t> ColonneVincentiMostrate(std::span<const Estrazione> estrazioni,
                                            int64_t inGioco, int64_t a, int colonne) {
    const auto n = static_cast<int64_t>(Prese(estrazioni, inGioco));
    const int64_t ultima = std::max<int64_t>(a, colonne);
    std::vector<size_t> righe;
    // A window reaching past the draws in play comes back shorter, not shifted: a = 10, colonne =
    // 3 and n = 9 give indexes 7 and 8.
    for (int64_t d = std::max<int64_t>(ultima - colonne + 1, 1); d <= ultima && d <= n; ++d)
        righe.push_back(static_cast<size_t>(d - 1));
    return righe;
}

int LeggiColonneConfronto(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        std::filesystem::create_directories(file.parent_path(), ec);
        (void)ScriviFileAtomico(file, "");
    }
    int64_t colonne = 0;
    if (auto f = LettoreTesto::Apri(file))
        if (!f->LeggiIntero(colonne)) colonne = 0;
    if (colonne < 1) return 3;
    // A stored 1 becomes 2, while 0 or less has already given 3.
    return static_cast<int>(std::clamp<int64_t>(colonne, 2, 11));
}

Esito SalvaColonneConfronto(const std::filesystem::path& file, int colonne) {
    return ScriviFileAtomico(file, ScrittoreTesto().Numero(colonne).FineRiga().Prendi());
}

} // namespace numelio
