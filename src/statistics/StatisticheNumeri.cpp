/*
 * Computes the statistics tables from the draws in play, which are held oldest first. The
 * frequency, bonus, pair and triple tables feed one set of values per draw to a ContaUscite and
 * turn its measures into rows through RigaMisure; pairs and triples are first mapped to dense
 * indices by RangoAmbo and RangoTerno. The cycle and delay tables walk the draws themselves, from
 * the newest back. Each row carries its texts in celle and its sort keys in chiavi, in the same
 * column order, so the two must be changed together.
 */
#include "statistics/StatisticheNumeri.h"

#include "archive/RigaVincente.h"
#include "common/FormatoNumeri.h"

#include <algorithm>
#include <array>

namespace numelio {

namespace {

// The first N draws given (the draws in play).
EstrazioniStatistica InGioco(EstrazioniStatistica e, int64_t N) {
    // The clamp makes a negative N an empty view and an N beyond the end the whole list;
    // span::first requires a count within its size.
    return e.first(static_cast<size_t>(std::clamp<int64_t>(N, 0, static_cast<int64_t>(e.size()))));
}

// The value a two-decimal text shows, for the sort.
double Centesimi(Currency x) {
    // The key is read back from the shown text, so two cells that look equal also sort as equal.
    // The comma becomes a point before Val reads it: "12,34" gives 12.34.
    const std::string t = TestoDueDecimali(x);
    std::string punto = t;
    std::replace(punto.begin(), punto.end(), ',', '.');
    return Val(punto);
}

// The label's key comes from the caller, because a text such as a pair has no single numeric value
// of its own.
RigaStatisticaNumeri RigaMisure(std::string etichetta, double chiave, const MisureUscite& m) {
    RigaStatisticaNumeri r;
    const std::string ciclo = TestoDueDecimali(m.Ciclo);
    r.celle = {std::move(etichetta), Str(m.Usciti),     TestoDueDecimali(m.Frequenza),
               Str(m.Ritardo),       Str(m.RitardoMax), ciclo};
    r.chiavi = {chiave,
                static_cast<double>(m.Usciti),
                Centesimi(m.Frequenza),
                static_cast<double>(m.Ritardo),
                static_cast<double>(m.RitardoMax),
                Centesimi(m.Ciclo)};
    // The colour is taken from the rounded text in the cell, not from the exact measure, so it
    // agrees with what the user reads.
    r.ciclo = ColoreDelCiclo(ciclo);
    return r;
}

TabellaStatistica TabellaMisure(const char* etichetta, const char* ritardoMax) {
    TabellaStatistica t;
    t.intestazioni = {etichetta, "Usciti", "Frequenza", "Ritardo", ritardoMax, "Ciclo"};
    // The index of "Ciclo" in the headings above and of the last cell in RigaMisure.
    t.colonnaCiclo = 5;
    return t;
}

// The table of the values 1 to NumeroMassimo of one measure.
TabellaStatistica TabellaValori(const std::vector<MisureUscite>& m, int NumeroMassimo) {
    TabellaStatistica t = TabellaMisure("Val", "Rit.Max");
    // m is indexed by the value itself, so index 0 is passed over. The size test stops the table
    // early if fewer measures were given.
    for (int v = 1; v <= NumeroMassimo && static_cast<size_t>(v) < m.size(); ++v)
        t.righe.push_back(RigaMisure(Str(v), v, m[static_cast<size_t>(v)]));
    return t;
}

// The number of pairs among n numbers, 0 below 2. The product is formed in 64 bits and is always
// even, so the division is exact.
int64_t Binomiale2(int n) {
    return n < 2 ? 0 : int64_t{n} * (n - 1) / 2;
}
// The number of triples among n numbers, 0 below 3: for 49 it is 18424.
int64_t Binomiale3(int n) {
    return n < 3 ? 0 : int64_t{n} * (n - 1) * (n - 2) / 6;
}

std::string Etichetta(std::initializer_list<int> numeri) {
    std::string s;
    for (int n : numeri) {
        if (!s.empty()) s += ',';
        s += DueCifre(n);
    }
    return s;
}

} // namespace

// Works on the raw integer, whose unit is a ten-thousandth, and rounds halves to the even
// hundredth without floating point. Raw 12350 is 123 hundredths and a rest of 50; 123 is odd, so
// it becomes "1,24". Raw 12450 has the even 124 and also gives "1,24".
std::string TestoDueDecimali(Currency x) {
    int64_t g = x.Grezzo();
    const bool negativo = g < 0;
    if (negativo) g = -g;
    int64_t centesimi = g / 100;
    const int64_t resto = g % 100;
    if (resto > 50 || (resto == 50 && centesimi % 2 == 1)) ++centesimi;
    const int64_t c = centesimi % 100;
    // The sign is kept only if something is left after rounding: raw -40 prints "0,00".
    return (negativo && centesimi > 0 ? "-" : "") + std::to_string(centesimi / 100) + "," +
           (c < 10 ? "0" : "") + std::to_string(c);
}

// Numbers the pairs without gaps from 0, given 1 <= a < b. The pairs with a smaller larger number
// come first: (1,2) is 0, (1,3) is 1, (2,3) is 2, and (48,49) is 47 + 1128 = 1175, the last of the
// 1176 pairs of 49 numbers.
int32_t RangoAmbo(int a, int b) {
    return static_cast<int32_t>((a - 1) + Binomiale2(b - 1));
}

// The same scheme for 1 <= a < b < c: (1,2,3) is 0, (1,2,4) is 1, and (47,48,49) is 46 + 1081 +
// 17296 = 18423. In any other order the result is the index of another triple or out of range.
int32_t RangoTerno(int a, int b, int c) {
    return static_cast<int32_t>((a - 1) + Binomiale2(b - 1) + Binomiale3(c - 1));
}

std::vector<MisureUscite> ContaAmbi(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo) {
    ContaUscite conta(static_cast<int>(Binomiale2(NumeroMassimo)));
    // Six numbers make 15 pairs; the buffer is refilled for each draw.
    std::array<int32_t, 15> ambi{};
    for (const Estrazione& e : InGioco(estrazioni, N)) {
        size_t k = 0;
        // The numbers of a draw rise, so each pair comes out as a < b.
        for (size_t i = 0; i < 6; ++i)
            for (size_t j = i + 1; j < 6; ++j)
                ambi[k++] = RangoAmbo(e.numeri[i], e.numeri[j]);
        // One call per draw with all its pairs together, so that a step of the counter is a draw
        // and not a pair.
        conta.Estrazione(std::span<const int32_t>(ambi.data(), k));
    }
    return conta.Risultato(N);
}

std::vector<MisureUscite> ContaTerni(EstrazioniStatistica estrazioni, int64_t N,
                                     int NumeroMassimo) {
    // One counter for each triple of the game, which is why CalcolaTerni checks its number before
    // it asks for this count.
    ContaUscite conta(static_cast<int>(Binomiale3(NumeroMassimo)));
    // Six numbers make 20 triples.
    std::array<int32_t, 20> terni{};
    for (const Estrazione& e : InGioco(estrazioni, N)) {
        size_t k = 0;
        for (size_t i = 0; i < 6; ++i)
            for (size_t j = i + 1; j < 6; ++j)
                for (size_t l = j + 1; l < 6; ++l)
                    terni[k++] = RangoTerno(e.numeri[i], e.numeri[j], e.numeri[l]);
        conta.Estrazione(std::span<const int32_t>(terni.data(), k));
    }
    return conta.Risultato(N);
}

TabellaStatistica CalcolaFrequenze(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo) {
    // One slot more than the numbers, so that each number is its own index; TabellaValori leaves
    // slot 0 out.
    ContaUscite conta(NumeroMassimo + 1);
    for (const Estrazione& e : InGioco(estrazioni, N))
        conta.Estrazione(e.numeri);
    return TabellaValori(conta.Risultato(N), NumeroMassimo);
}

TabellaStatistica CalcolaZusatzzahl(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo) {
    // Value 0, a draw without a bonus number, is counted and never shown.
    ContaUscite conta(NumeroMassimo + 1);
    for (const Estrazione& e : InGioco(estrazioni, N))
        conta.Estrazione(e.bonus);
    return TabellaValori(conta.Risultato(N), NumeroMassimo);
}

// Counting starts at the first draw that has a value above 0, so the draws before it do not weigh
// on frequency or delay. With N = 1000 and that draw at index 300, the measures are taken over 700
// draws. If none has a value, no draw is counted.
TabellaStatistica CalcolaSuperzahl(EstrazioniStatistica estrazioni, int64_t N, int NumeroMassimo) {
    const EstrazioniStatistica inGioco = InGioco(estrazioni, N);
    const auto prima = std::find_if(inGioco.begin(), inGioco.end(),
                                    [](const Estrazione& e) { return e.superzahl > 0; });
    const int64_t saltate = prima - inGioco.begin();
    ContaUscite conta(NumeroMassimo + 1);
    for (auto it = prima; it != inGioco.end(); ++it)
        conta.Estrazione(std::max(it->superzahl, 0));
    return TabellaValori(conta.Risultato(std::max<int64_t>(N, 0) - saltate), NumeroMassimo);
}

TabellaStatistica CalcolaAmbi(EstrazioniStatistica estrazioni, int64_t N, int scelto,
                              int NumeroMassimo) {
    const auto m = ContaAmbi(estrazioni, N, NumeroMassimo);
    TabellaStatistica t = TabellaMisure("Ambi", "Rit Max");
    // 0 lists every pair once with a < b, 1176 rows for 49 numbers. The key 100 * a + b sorts them
    // by first and then second number: 7 and 12 give 712.
    if (scelto == 0) {
        for (int a = 1; a < NumeroMassimo; ++a)
            for (int b = a + 1; b <= NumeroMassimo; ++b)
                t.righe.push_back(RigaMisure(Etichetta({a, b}), 100.0 * a + b,
                                             m[static_cast<size_t>(RangoAmbo(a, b))]));
        return t;
    }
    // Any other number outside the game gives the headings and no rows.
    if (scelto < 1 || scelto > NumeroMassimo) return t;
    for (int b = 1; b <= NumeroMassimo; ++b) {
        if (b == scelto) continue;
        // RangoAmbo needs the smaller number first, while the label and the key keep the chosen
        // one in front.
        const int32_t rango = RangoAmbo(std::min(scelto, b), std::max(scelto, b));
        t.righe.push_back(
            RigaMisure(Etichetta({scelto, b}), 100.0 * scelto + b, m[static_cast<size_t>(rango)]));
    }
    return t;
}

TabellaStatistica CalcolaTerni(EstrazioniStatistica estrazioni, int64_t N, int c,
                               int NumeroMassimo) {
    TabellaStatistica t = TabellaMisure("Terni", "Rit Max");
    // Checked before the costly count; a number outside the game gives the headings alone.
    if (c < 1 || c > NumeroMassimo) return t;
    const auto m = ContaTerni(estrazioni, N, NumeroMassimo);
    for (int a = 1; a < NumeroMassimo; ++a) {
        if (a == c) continue;
        for (int b = a + 1; b <= NumeroMassimo; ++b) {
            if (b == c) continue;
            // Only the index needs the rising order. With c = 30, a = 4 and b = 41 the triple is
            // looked up as (4,30,41), while the row leads with 30 and has the key 300441.
            std::array<int, 3> terno = {c, a, b};
            std::sort(terno.begin(), terno.end());
            const int32_t rango = RangoTerno(terno[0], terno[1], terno[2]);
            t.righe.push_back(RigaMisure(Etichetta({c, a, b}), 10000.0 * c + 100.0 * a + b,
                                         m[static_cast<size_t>(rango)]));
        }
    }
    return t;
}

// A cycle longer than the draws held is cut to their count: 5 draws and L = 8 give 5. With no
// draws L comes back unchanged.
int LunghezzaCicloInUso(int L, EstrazioniStatistica estrazioni, int64_t N) {
    const int64_t tenute = std::min<int64_t>(InGioco(estrazioni, N).size(), MassimoCicli);
    if (tenute >= 1 && tenute < L) return static_cast<int>(tenute);
    return L;
}

TabellaStatistica CalcolaCicli(EstrazioniStatistica estrazioni, int64_t N, int L, bool freddi) {
    EstrazioniStatistica tenute = InGioco(estrazioni, N);
    // Draws are held oldest first, so last() keeps the newest ones.
    if (static_cast<int64_t>(tenute.size()) > MassimoCicli)
        tenute = tenute.last(static_cast<size_t>(MassimoCicli));
    TabellaStatistica t;
    t.intestazioni = {"Val", "Cicli Consecutivi", "Cicli Consecutivi Max", "Cicli Usciti",
                      "Cicli non Usciti"};
    std::vector<uint8_t> esiti;
    esiti.reserve(tenute.size());
    // The table has the 49 numbers whatever the game.
    for (int n = 1; n <= 49; ++n) {
        esiti.clear();
        // c counts the draws since the last outcome, from the newest draw back. With L = 3 and ten
        // draws without n, outcomes of 0 fall at draws 3, 6 and 9, counted from 0 at the newest. A
        // draw with n records 1 at once and restarts the count; an unfinished stretch at the
        // oldest end records nothing.
        int c = 0;
        for (auto it = tenute.rbegin(); it != tenute.rend(); ++it) {
            if (std::find(it->numeri.begin(), it->numeri.end(), n) != it->numeri.end()) {
                esiti.push_back(1);
                c = 0;
            }
            if (c == L) {
                esiti.push_back(0);
                c = 0;
            }
            ++c;
        }
        // The outcome whose runs are measured: 0 in the cold view, 1 in the hot one. The totals of
        // cycles with and without the number do not depend on it.
        const uint8_t simile = freddi ? 0 : 1;
        // The run of like cycles at the newest end: after a newest cycle with the number the
        // run counts from the next one, so a lone hot cycle is no run; a newest cycle without
        // it starts the cold run itself (and ends the hot one at once).
        int64_t consecutivi = 0, massimo = 0, corsa = 0, usciti = 0;
        if (!esiti.empty())
            for (size_t i = esiti[0] == 1 ? 1 : 0; i < esiti.size() && esiti[i] == simile; ++i)
                ++consecutivi;
        // The longest run counts every outcome, the newest included, so it can exceed the current
        // one: in the hot view 1,1,1,0 gives massimo 3 and consecutivi 2.
        for (uint8_t e : esiti) {
            usciti += e;
            corsa = e == simile ? corsa + 1 : 0;
            massimo = std::max(massimo, corsa);
        }
        RigaStatisticaNumeri r;
        const int64_t nonUsciti = static_cast<int64_t>(esiti.size()) - usciti;
        r.celle = {Str(n), TestoIntero(consecutivi), TestoIntero(massimo), TestoIntero(usciti),
                   TestoIntero(nonUsciti)};
        r.chiavi = {static_cast<double>(n), static_cast<double>(consecutivi),
                    static_cast<double>(massimo), static_cast<double>(usciti),
                    static_cast<double>(nonUsciti)};
        t.righe.push_back(std::move(r));
    }
    return t;
}

// Places each number once, in the newest draw that holds it, under its position in that draw; the
// row then tells how many draws ago that was.
TabellaStatistica CalcolaTabellaRitardi(EstrazioniStatistica estrazioni, int64_t N,
                                        int NumeroMassimo) {
    EstrazioniStatistica ultime = InGioco(estrazioni, N);
    if (static_cast<int64_t>(ultime.size()) > UltimeRitardi)
        ultime = ultime.last(static_cast<size_t>(UltimeRitardi));
    TabellaStatistica t;
    t.intestazioni = {"Rit.", "", "1°", "2°", "3°", "4°", "5°", "6°"};
    std::vector<RigaStatisticaNumeri> righe(ultime.size());
    // Marks the numbers already placed, indexed by the number itself; std::max keeps the size
    // valid for a negative NumeroMassimo.
    std::vector<bool> posto(static_cast<size_t>(std::max(NumeroMassimo, 0)) + 1, false);
    std::vector<bool> piena(ultime.size(), false);
    // Must run from the newest draw back: the first meeting with a number is its latest
    // appearance, and older ones are skipped. The decrement inside the test lets the unsigned
    // index reach 0 without wrapping in the body.
    for (size_t i = ultime.size(); i-- > 0;) {
        RigaStatisticaNumeri& r = righe[i];
        // Cell 0 is for the delay, cell 1 stays blank and cells 2 to 7 hold the six positions. An
        // empty cell keeps the key 0, below any number.
        r.celle.assign(8, std::string());
        r.chiavi.assign(8, 0);
        for (size_t k = 0; k < 6; ++k) {
            const int v = ultime[i].numeri[k];
            if (v < 1 || v > NumeroMassimo || posto[static_cast<size_t>(v)]) continue;
            posto[static_cast<size_t>(v)] = true;
            r.celle[k + 2] = Str(v);
            r.chiavi[k + 2] = v;
            piena[i] = true;
        }
    }
    // The table begins at the oldest draw that holds a number.
    const auto primo = std::find(piena.begin(), piena.end(), true);
    // If no draw holds a number, da equals the size, R is 0 and the table has no rows.
    const size_t da = static_cast<size_t>(primo - piena.begin());
    const size_t R = righe.size() - da;
    for (size_t i = da; i < righe.size(); ++i) {
        // The newest row has delay 0 and the oldest R - 1: with R = 5 they run 4, 3, 2, 1, 0. Rows
        // left empty in between are kept, since each stands for a draw.
        const int64_t ritardo = static_cast<int64_t>(R - 1 - (i - da));
        righe[i].celle[0] = Str(ritardo);
        righe[i].chiavi[0] = static_cast<double>(ritardo);
        t.righe.push_back(std::move(righe[i]));
    }
    return t;
}

} // namespace numelio
