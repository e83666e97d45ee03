#include "engine/DistribuzioniSistema.h"

#include "common/MisureColonna.h"
#include "common/StatoProgramma.h"
#include "engine/ListeCondizioni.h"

#include <cstring>
#include <type_traits>

namespace numelio {

namespace {

// k more columns at value v of a row; a value beyond the row is not counted.
template <size_t N> inline void Conta(std::array<int32_t, N>& riga, int v, int32_t k = 1) {
    if (static_cast<unsigned>(v) < N) riga[static_cast<size_t>(v)] += k;
}

} // namespace

ContestoDistribuzioni PreparaContestoDistribuzioni(
    const TabelleCondizioni& t, const ListeCondizioni& l, const std::array<int32_t, 91>& pronostico,
    int32_t NumeroMassimo, const std::array<int32_t, 91>& RitardoAttuale,
    const std::array<int32_t, 91>& RitardoAmbata, const Tabella2<int32_t, 91, 91>& RitardoAmbi) {
    ContestoDistribuzioni x;
    // Ranks start at 6, so that a number outside the forecast (0) is never next to one in it.
    int32_t rango = 5;
    for (int n = 1; n <= std::min(NumeroMassimo, 90); ++n)
        if (pronostico[static_cast<size_t>(n)] > 0)
            x.OrdinePronostico[static_cast<size_t>(n)] = ++rango;
    x.RitardoAttuale = RitardoAttuale;
    x.RitardoAmbata = RitardoAmbata;
    x.RitardoAmbi = RitardoAmbi;
    x.NumeriUltimeUscite = t.NumeriUltimeUscite;
    for (int i = 1; i <= l.NumSchemiPariDispari && i <= 11; ++i)
        x.Schemi[static_cast<size_t>(x.NumSchemi++)] = l.SchemiDefiniti[static_cast<size_t>(i)];
    for (int i = 1; i <= l.NumSequele && i <= 11; ++i)
        x.Sequele[static_cast<size_t>(x.NumSequele++)] = l.Sequele[static_cast<size_t>(i)];
    const TabelleSchemi schemi = PreparaTabelleSchemi(t.SchemiPariDispari, t.SchemiSequele);
    x.Concordanze = schemi.Concordanze;
    x.Sequela = schemi.Sequela;
    return x;
}

ContestoDistribuzioni PreparaContestoDistribuzioni(const StatoProgramma& s) {
    return PreparaContestoDistribuzioni(s.Condizioni, PreparaCondizioni(s), s.NumeriPronostico,
                                        s.NumeroMassimo, s.RitardoAttuale, s.RitardoAmbata,
                                        s.RitardoAmbi);
}

namespace {

// The hot loop of the workers' tally is built a second time for processors with a popcount
// instruction, which the digit and gap measures use.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define NUMELIO_POPCNT __attribute__((target_clones("popcnt", "default"), flatten))
#else
#define NUMELIO_POPCNT
#endif

// Many measures depend only on a small pattern of the column: the parities of the six
// positions, which gaps are 1 or 2, which neighbours are neighbours in the forecast, the sum.
// Each of these steps adds k columns of one pattern, so a worker can count the patterns and
// add their rows once at the end.

void ContaParita(DistribSistema& d, const ContestoDistribuzioni& x, unsigned parita, int32_t k) {
    const MisureParita& p = MisureDelloSchema(parita);
    auto& dc = d.DistribConteggi;
    Conta(dc[1], p.ContaPari, k);
    Conta(dc[2], p.PariConsecutivi, k);
    Conta(dc[3], 6 - p.ContaPari, k);
    Conta(dc[4], p.DispariConsecutivi, k);
    Conta(dc[9], p.SimmetriaTotale, k);
    Conta(dc[10], p.SimmetriaDiretta, k);
    Conta(dc[11], p.SimmetriaInversa, k);
    Conta(dc[15], p.Interruzioni, k);
    Conta(dc[16], p.InterruzioniPari, k);
    Conta(dc[17], p.InterruzioniDispari, k);
    Conta(dc[18], p.InterruzioniConsecutive, k);
    Conta(dc[19], p.DistanzePari, k);
    Conta(dc[20], p.DistanzeDispari, k);
    Conta(dc[21], p.GruppiPari, k);
    Conta(dc[22], p.GruppiDispari, k);
    Conta(dc[23], p.VorticeDiretto, k);
    Conta(dc[24], p.BracciDiretto, k);
    Conta(dc[25], p.VorticeInverso, k);
    Conta(dc[26], p.BracciInverso, k);
    for (int i = 0; i < x.NumSchemi; ++i) {
        const size_t s = x.Schemi[static_cast<size_t>(i)];
        Conta(d.DistribSchemi[s], x.Concordanze[s][parita], k);
    }
    for (int i = 0; i < x.NumSequele; ++i) {
        const size_t s = x.Sequele[static_cast<size_t>(i)];
        Conta(d.DistribSequele[s], x.Sequela[s][parita], k);
    }
}

void ContaConsecutivi(DistribSistema& d, unsigned gap1, int32_t k) {
    const MisureConsecutivi& m = TabellaConsecutivi[gap1 & 31];
    auto& dc = d.DistribConteggi;
    Conta(dc[5], m.Consecutivi4, k);
    Conta(dc[6], m.Consecutivi3, k);
    Conta(dc[7], m.Consecutivi2, k);
    Conta(dc[8], m.Consecutivi2Pn, k);
    for (int j = 1; j <= 4; ++j)
        Conta(dc[static_cast<size_t>(26 + j)], m.SequenzeColonna[static_cast<size_t>(j)], k);
    Conta(dc[41], m.ConsecutiviTot, k);
    Conta(dc[42], m.ConsecutiviMax, k);
}

void ContaPonti(DistribSistema& d, unsigned gap2, int32_t k) {
    const MisurePonti& m = TabellaPonti[gap2 & 31];
    Conta(d.DistribConteggi[13], m.Ponti, k);
    Conta(d.DistribConteggi[14], m.PontiPassoN, k);
}

void ContaVicine(DistribSistema& d, unsigned vicine, int32_t k) {
    const VicinePronostico v = VicineDaSchema(vicine);
    Conta(d.DistribConteggi[37], v.Quaterne, k);
    Conta(d.DistribConteggi[38], v.Terne, k);
    Conta(d.DistribConteggi[39], v.Coppie, k);
}

// The total sum, its remainders and the total barycentre.
void ContaSomma(DistribSistema& d, int somma, int32_t k) {
    Conta(d.DistribSomme[0], somma, k);
    for (int divisore = 2; divisore <= 9; ++divisore)
        d.Resti(divisore)[RestoSomma(somma, divisore)] += k;
    Conta(d.DistribValori[12], somma / 6, k);
}

// The patterns of the columns a worker counted.
struct Schemi {
    std::array<int32_t, 64> parita{};
    std::array<int32_t, 32> gap1{}, gap2{}, vicine{};
    std::array<int32_t, 541> somma{}; // six numbers up to 90
};

// Every measure of the column; the pattern steps go to `schemi` when there is one, and then
// row 0 of DistribValori (the numbers) is left to be summed from the six boxes at the end.
inline void ContaColonna(DistribSistema& d, const ContestoDistribuzioni& x, Colonna colonna,
                         Schemi* schemi) {
    // A local copy: the counters are written through pointers that, for the compiler, could
    // point at the column's bytes, which it would then read again after every increment.
    const std::array<uint8_t, 6> numeri = {colonna[0], colonna[1], colonna[2],
                                           colonna[3], colonna[4], colonna[5]};
    const Colonna c(numeri);
    const MisureSomme somme = CalcolaSomme(c);
    const unsigned parita = SchemaParita(c);
    const unsigned gap1 = SchemaGap(c, 1), gap2 = SchemaGap(c, 2);
    const unsigned vicine = SchemaVicine(c, x.OrdinePronostico);
    if (schemi) {
        ++schemi->parita[parita];
        ++schemi->gap1[gap1];
        ++schemi->gap2[gap2];
        ++schemi->vicine[vicine];
        ++schemi->somma[somme.Somma];
    } else {
        ContaParita(d, x, parita, 1);
        ContaConsecutivi(d, gap1, 1);
        ContaPonti(d, gap2, 1);
        ContaVicine(d, vicine, 1);
        ContaSomma(d, somme.Somma, 1);
        for (size_t q = 0; q < 6; ++q)
            Conta(d.DistribValori[0], c[q]);
    }

    const MisureDistanze dist = CalcolaDistanze(c);
    const MisureCifre cifre = CalcolaCifre(c);
    const DiffSomme diff = CalcolaDiffSomme(c);
    auto& dc = d.DistribConteggi;
    Conta(dc[12], dist.DistanzeDiverse);
    Conta(dc[34], cifre.DecineDifferenti);
    Conta(dc[40], cifre.UnitaDifferenti);

    Conta(d.DistribDiffSomme[0], diff.DiffSommeMin);
    Conta(d.DistribDiffSomme[1], diff.DiffSommeMax);
    Conta(d.DistribDecUniDiff, cifre.DecineDifferenti + cifre.UnitaDifferenti);
    Conta(d.DistribDecineUnita[0], cifre.SommaDecine);
    Conta(d.DistribDecineUnita[1], cifre.SommaUnita);
    Conta(d.DistribDecineUnita[2], cifre.SommaDecine + cifre.SommaUnita);
    for (size_t cifra = 0; cifra < 10; ++cifra)
        Conta(d.DistribCifre[cifra], cifre.ContaCifre[cifra]);
    Conta(d.DistribCifre[10], cifre.NumeroCifre);

    auto& dv = d.DistribValori;
    for (size_t q = 0; q < 6; ++q)
        Conta(dv[4 + q], c[q]);
    Conta(dv[1], dist.DistanzaMassima);
    Conta(dv[2], dist.DistanzaEstrema);
    Conta(dv[3], dist.DistanzaMinima);
    Conta(dv[10], dist.DistanzaMedia);
    Conta(dv[13], somme.BaricentroPari);
    Conta(dv[14], somme.BaricentroDispari);
    for (int m = 1; m <= 15; ++m)
        Conta(dv[static_cast<size_t>(14 + m)], DistanzaTraNumeri(c, m));

    Conta(d.DistribSomme[1], somme.SommaPari);
    Conta(d.DistribSomme[2], somme.SommaDispari);
    Conta(d.DistribSomme[3], SommaSuiNumeri(c, x.RitardoAttuale));
    Conta(d.DistribAmbata, SommaSuiNumeri(c, x.RitardoAmbata));
    for (int m = 1; m <= 15; ++m)
        Conta(d.DistribAmbo[static_cast<size_t>(m)], RitardoCoppia(c, m, x.RitardoAmbi));
    for (size_t q = 0; q < 6; ++q) {
        Conta(d.DistribCifraPosizione[2 * q], c[q] / 10);
        Conta(d.DistribCifraPosizione[2 * q + 1], c[q] % 10);
    }
}

inline void ContaVincenti(DistribSistema& d, const ContestoDistribuzioni& x, Colonna c) {
    Conta(d.DistribConteggi[35], ConfrontoVincenti(c, x.NumeriUltimeUscite));
    Conta(d.DistribConteggi[36], ConfrontoVincentiVicini(c, x.NumeriUltimeUscite));
}

} // namespace

void ContaDistribuzioni(DistribSistema& d, const ContestoDistribuzioni& x, Colonna c) {
    ContaColonna(d, x, c, nullptr);
}

void AggiornaDistribuzioni(DistribSistema& d, const ContestoDistribuzioni& x, Colonna c) {
    ContaColonna(d, x, c, nullptr);
    ContaVincenti(d, x, c);
}

void AzzeraRisultatiCondizioni(StatoProgramma& s) {
    std::memset(static_cast<void*>(&s.DistribSistema), 0, sizeof s.DistribSistema);
}

struct DistribuzioniPerLavoratore::Tabelle {
    DistribSistema d;
    Schemi schemi;
};

DistribuzioniPerLavoratore::DistribuzioniPerLavoratore(const ContestoDistribuzioni& contesto,
                                                       int lavoratori)
    : contesto_(contesto) {
    for (int w = 0; w < std::max(lavoratori, 1); ++w)
        tabelle_.push_back(std::make_unique<Tabelle>());
}

DistribuzioniPerLavoratore::~DistribuzioniPerLavoratore() = default;

NUMELIO_POPCNT void DistribuzioniPerLavoratore::Conta(int w, const uint8_t* colonne,
                                                      int64_t quante) {
    Tabelle& t = *tabelle_[static_cast<size_t>(w)];
    for (int64_t i = 0; i < quante; ++i) {
        const Colonna c(colonne + i * 6, 6);
        ContaColonna(t.d, contesto_, c, &t.schemi);
        ContaVincenti(t.d, contesto_, c);
    }
}

void DistribuzioniPerLavoratore::AggiungiA(DistribSistema& d) const {
    for (const auto& t : tabelle_) {
        d.Aggiungi(t->d);
        for (size_t q = 4; q <= 9; ++q)
            for (size_t v = 0; v <= 90; ++v)
                d.DistribValori[0][v] += t->d.DistribValori[q][v];
        const Schemi& s = t->schemi;
        for (unsigned p = 0; p < 64; ++p)
            if (s.parita[p] != 0) ContaParita(d, contesto_, p, s.parita[p]);
        for (unsigned g = 0; g < 32; ++g) {
            if (s.gap1[g] != 0) ContaConsecutivi(d, g, s.gap1[g]);
            if (s.gap2[g] != 0) ContaPonti(d, g, s.gap2[g]);
            if (s.vicine[g] != 0) ContaVicine(d, g, s.vicine[g]);
        }
        for (size_t somma = 0; somma < s.somma.size(); ++somma)
            if (s.somma[somma] != 0) ContaSomma(d, static_cast<int>(somma), s.somma[somma]);
    }
}

} // namespace numelio
