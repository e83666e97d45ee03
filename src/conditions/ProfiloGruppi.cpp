#include "conditions/ProfiloGruppi.h"

#include "common/NomiFinestre.h"
#include "common/StatoProgramma.h"
#include "conditions/ProfiloCoppie.h"

#include <algorithm>

namespace numelio {

namespace {

struct Gruppo {
    int primo, ultimo;
    const char* caption;
    const char* nomi[4];
};
constexpr Gruppo Gruppi[] = {
    {5,
     8,
     "Consecutivi:",
     {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2", "Consecutivi 2 P.n"}},
    {9, 11, "Simmetria:", {"Simmetrie totale", "Simmetrie diretta", "Simmetrie inversa", ""}},
    {15,
     18,
     "Interruzioni:",
     {"Interruzioni", "Interruzioni pari", "Interruzioni dispari", "Interruzioni consecutivi"}},
    {38, 41, "Sequenze:", {"Sequenze uno", "Sequenze due", "Sequenze tre", "Sequenze quattro"}},
    {48, 50, "Consecutivi sul Pronostico", {"Consecutivi 4", "Consecutivi 3", "Consecutivi 2", ""}},
};

// The runs of two, three and four consecutive numbers cannot reach the higher counts.
int UltimoValore(int codice) {
    switch (codice) {
    case 39:
        return 3;
    case 40:
        return 2;
    case 41:
        return 1;
    default:
        return 6;
    }
}

} // namespace

GruppoConteggi GruppoSequenze(int T) {
    const Gruppo* g = &Gruppi[0];
    for (const Gruppo& x : Gruppi)
        if (T >= x.primo && T <= x.ultimo) g = &x;
    GruppoConteggi r;
    r.caption = g->caption;
    for (int c = g->primo; c <= g->ultimo; ++c)
        r.righe.push_back({g->nomi[c - g->primo], c, UltimoValore(c)});
    r.corrente = T >= g->primo && T <= g->ultimo ? T - g->primo : 0;
    r.rigaTrattini = g->ultimo - g->primo == 2;
    return r;
}

std::array<int32_t, 91> RanghiPronostico(const StatoProgramma& s) {
    std::array<int32_t, 91> r{};
    int32_t rango = 5;
    for (int n = 1; n <= std::min(s.NumeroMassimo, 90); ++n)
        if (s.NumeriPronostico[static_cast<size_t>(n)] > 0) r[static_cast<size_t>(n)] = ++rango;
    return r;
}

int MisuraGruppo(int codice, Colonna c, const std::array<int32_t, 91>& ranghi) {
    switch (codice) {
    case 5:
        return CalcolaConsecutivi(c).Consecutivi4;
    case 6:
        return CalcolaConsecutivi(c).Consecutivi3;
    case 7:
        return CalcolaConsecutivi(c).Consecutivi2;
    case 8:
        return CalcolaConsecutivi(c).Consecutivi2Pn;
    case 9:
        return CalcolaPariDispari(c).SimmetriaTotale;
    case 10:
        return CalcolaPariDispari(c).SimmetriaDiretta;
    case 11:
        return CalcolaPariDispari(c).SimmetriaInversa;
    case 15:
        return CalcolaPariDispari(c).Interruzioni;
    case 16:
        return CalcolaPariDispari(c).InterruzioniPari;
    case 17:
        return CalcolaPariDispari(c).InterruzioniDispari;
    case 18:
        return CalcolaPariDispari(c).InterruzioniConsecutive;
    case 38:
    case 39:
    case 40:
    case 41:
        return CalcolaConsecutivi(c).SequenzeColonna[static_cast<size_t>(codice - 37)];
    case 48:
        return CalcolaVicinePronostico(c, ranghi).Quaterne;
    case 49:
        return CalcolaVicinePronostico(c, ranghi).Terne;
    case 50:
        return CalcolaVicinePronostico(c, ranghi).Coppie;
    default:
        return 0;
    }
}

const ProfiloConteggi& ProfiloGruppi() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizSequenze;
        p.gruppo = GruppoSequenze;
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.azzera = AzzeraConteggi::Corrente;
        p.listaSottocondizioni = true;
        p.colonnaNomi = false;
        p.codiceFinestra = 10;
        p.coordinate = 99;
        p.misura = [](const StatoProgramma& s, const EditoreConteggi& e, int r) -> MisuraRiga {
            const int codice = e.Riga(r).slot;
            return [codice, ranghi = RanghiPronostico(s)](Colonna c) {
                return MisuraGruppo(codice, c, ranghi);
            };
        };
        return p;
    }();
    return p;
}

} // namespace numelio
