/*
 * Chooses the numbers of a forecast, at random or by how often they were drawn. In the arrays p a
 * number is 0 when free, 1 when played and 2 when fixed. The pickers work on p and leave their
 * choice in scelti, where 1 marks a chosen number; ScriviPronostico then carries those marks into
 * the program state. The frequency picker relies on counts such as ContaFrequenze builds, and on
 * bands that BandeAmmesse accepts.
 */
#include "forecast/PronosticoStatistico.h"

#include "common/Arrotondamenti.h"
#include "common/Casuale.h"
#include "common/FormatoNumeri.h"
#include "common/StatoProgramma.h"

#include <cmath>

namespace numelio {

int32_t NumeroCasuale(Casuale& caso, int32_t NumeroMassimo) {
    // Adding 1 before the cut moves the range up to start at 1: a draw of 0.5 with 90 numbers
    // gives 46.
    return static_cast<int32_t>(Int(caso.Reale() * NumeroMassimo + 1));
}

namespace {

int32_t Conta(const std::array<int32_t, 91>& p, int32_t max, int32_t stato) {
    int32_t k = 0;
    for (int32_t n = 1; n <= max; ++n)
        if (p[n] == stato) ++k;
    return k;
}

// Fixed numbers marked 2, every other number set free.
void TieniFissi(std::array<int32_t, 91>& p, int32_t max, TabellaScelti& scelti) {
    scelti.fill(0);
    for (int32_t n = 1; n <= max; ++n) {
        if (p[n] == 2)
            scelti[n] = 2;
        else
            p[n] = 0;
    }
}

// Fixed numbers stay 0 in scelti here; ScriviPronostico keeps them all the same, because it leaves
// a 2 in the state alone.
void SceltiDaiGiocati(const std::array<int32_t, 91>& p, int32_t max, TabellaScelti& scelti) {
    scelti.fill(0);
    for (int32_t n = 1; n <= max; ++n)
        if (p[n] == 1) scelti[n] = 1;
}

} // namespace

bool PronosticoCasuale(std::array<int32_t, 91>& p, int32_t max, int32_t richiesti, Casuale& caso,
                       TabellaScelti& scelti) {
    // Enough free numbers must exist or the redraw loop below would never end: with 90 numbers and
    // 4 fixed, at most 86 can be asked for. A refusal comes before p or scelti is touched.
    if (richiesti <= 0 || richiesti + Conta(p, max, 2) > max) return false;
    TieniFissi(p, max, scelti);
    std::array<bool, 92> estratto{};
    for (int32_t i = 0; i < richiesti; ++i) {
        int32_t r;
        do {
            r = NumeroCasuale(caso, max);
        } while (scelti[r] == 2 || estratto[r]);
        estratto[r] = true;
        scelti[r] = 1;
    }
    return true;
}

namespace {

// Moves one random number from state `da` to state `a`; false when no number is in `da`.
bool CambiaCasuale(std::array<int32_t, 91>& p, int32_t max, int32_t da, int32_t a, Casuale& caso,
                   TabellaScelti& scelti) {
    // Without a number in state da the loop below would draw forever.
    if (Conta(p, max, da) == 0) return false;
    int32_t r;
    do {
        r = NumeroCasuale(caso, max);
    } while (p[r] != da);
    p[r] = a;
    SceltiDaiGiocati(p, max, scelti);
    return true;
}

} // namespace

bool AggiungiCasuale(std::array<int32_t, 91>& p, int32_t max, Casuale& caso,
                     TabellaScelti& scelti) {
    return CambiaCasuale(p, max, 0, 1, caso, scelti);
}

bool TogliCasuale(std::array<int32_t, 91>& p, int32_t max, Casuale& caso, TabellaScelti& scelti) {
    return CambiaCasuale(p, max, 1, 0, caso, scelti);
}

// Only the first EstrazioniInGioco draws count, or all of them when there are fewer. Values
// outside 0 to 91 are dropped to stay within the array.
std::array<int64_t, 92> ContaFrequenze(const std::vector<NumeriEstrazione>& estrazioni,
                                       int64_t EstrazioniInGioco) {
    std::array<int64_t, 92> f{};
    for (size_t i = 0; i < estrazioni.size() && static_cast<int64_t>(i) < EstrazioniInGioco; ++i)
        for (int32_t n : estrazioni[i])
            if (n >= 0 && n <= 91) ++f[n];
    return f;
}

int32_t SaltoMediaFrequenza(int32_t a, int32_t NumeroMassimo) {
    // The skip centres the middle band on rank 25 from the least drawn: for a = 10 it is 20, so
    // ranks 21 to 30 are taken. Where skip and band together exceed the numbers of the game,
    // nothing is skipped.
    const int32_t s = static_cast<int32_t>(ArrotondaPari(25.0 - a / 2.0));
    return a + s > NumeroMassimo ? 0 : s;
}

bool BandeAmmesse(const BandeFrequenza& b, int32_t NumeriFissi, int32_t NumeroMassimo) {
    // A number can belong to one band only, so the sizes add up: 30 + 30 + 20 with 10 fixed just
    // fits 90.
    return b.PiuFrequenti + b.MediaFrequenza + b.MenoFrequenti + NumeriFissi <= NumeroMassimo;
}

namespace {

// The eligible number with the largest count above 0; 0 when there is none.
int32_t PiuFrequente(const std::array<int64_t, 92>& f, const TabellaScelti& scelti, int32_t max) {
    int32_t scelto = 0;
    int64_t migliore = 0;
    for (int32_t n = 1; n <= max; ++n)
        if (scelti[n] == 0 && f[n] > migliore) {
            // The strict comparison lets the lowest number win a tie.
            migliore = f[n];
            scelto = n;
        }
    return scelto;
}

// The eligible number with the smallest count below E; 0 when there is none.
int32_t MenoFrequente(const std::array<int64_t, 92>& f, const TabellaScelti& scelti, int32_t max,
                      int64_t E) {
    int32_t scelto = 0;
    // Starting from E means a number whose count has reached E is never found, which is how the
    // caller retires one from its scratch copy.
    int64_t migliore = E;
    for (int32_t n = 1; n <= max; ++n)
        if (scelti[n] == 0 && f[n] < migliore) {
            migliore = f[n];
            scelto = n;
        }
    return scelto;
}

} // namespace

void PronosticoFrequenze(std::array<int32_t, 91>& p, int32_t max,
                         const std::array<int64_t, 92>& frequenze, int64_t E,
                         const BandeFrequenza& bande, TabellaScelti& scelti) {
    TieniFissi(p, max, scelti);

    // Each band starts from a fresh copy of the counts, which it uses as scratch.
    auto f = frequenze;
    // The middle band goes first, while only the fixed numbers are marked, so its ranks run over
    // all the others. After another band they would shift.
    const int32_t a = bande.MediaFrequenza;
    const int32_t s = SaltoMediaFrequenza(a, max);
    for (int32_t i = 0; i < a + s; ++i) {
        const int32_t n = MenoFrequente(f, scelti, max, E);
        if (n == 0) continue;
        // Skipped numbers get no mark in scelti, so without this the same one would be found again
        // on every pass.
        f[n] = E;
        if (i >= s) scelti[n] = 1;
    }

    // The fresh copy brings the skipped numbers back, leaving them open to the two outer bands.
    f = frequenze;
    for (int32_t i = 0; i < bande.PiuFrequenti; ++i) {
        const int32_t n = PiuFrequente(f, scelti, max);
        // When no eligible number is left the band simply comes out shorter than asked.
        if (n == 0) continue;
        scelti[n] = 1;
        f[n] = 0;
    }

    f = frequenze;
    for (int32_t i = 0; i < bande.MenoFrequenti; ++i) {
        const int32_t n = MenoFrequente(f, scelti, max, E);
        if (n == 0) continue;
        scelti[n] = 1;
        f[n] = E;
    }
}

void ScriviPronostico(StatoProgramma& stato, const TabellaScelti& scelti,
                      const std::function<void()>& AzzeraColonne) {
    // The callback may be empty, and calling an empty std::function would throw.
    if (stato.ColonneNonSalvate && stato.ModoCalcolo != 1 && AzzeraColonne) AzzeraColonne();
    stato.ModoRielaborazione = 0;
    stato.SistemaModificato = true;
    for (int32_t n = 1; n <= stato.NumeroMassimo; ++n) {
        // Old played numbers are cleared before the new marks go in, so a number not chosen again
        // drops out while a fixed one stays.
        if (stato.NumeriPronostico[n] != 2) stato.NumeriPronostico[n] = 0;
        if (scelti[n] == 1) stato.NumeriPronostico[n] = 1;
    }
    // The fixed count is taken again from the finished array, so it has to follow the loop.
    stato.NumeriFissi = ContaNumeriPronostico(stato).Fissi;
    AzzeraRisultatiSistema(stato);
}

ContoRichiesto ControllaConto(const std::string& testo, int32_t NumeroMassimo) {
    ContoRichiesto c{testo, 0};
    if (testo.empty()) return c;
    const double v = Val(testo);
    // The upper bound is tested before the cast, so the cast value always fits. With 90 numbers,
    // 120 becomes "90" and 90, 0 gives an empty text and 0, and 7.5 counts as 7 with its text
    // unchanged.
    if (v > NumeroMassimo) {
        c.testo = std::to_string(NumeroMassimo);
        c.numero = NumeroMassimo;
    } else if (v < 1) {
        c.testo.clear();
    } else {
        c.numero = static_cast<int32_t>(v);
    }
    return c;
}

} // namespace numelio
