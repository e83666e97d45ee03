#include "engine/ListeCondizioni.h"

#include "common/StatoProgramma.h"
#include "conditions/InVigore.h"

#include <algorithm>

namespace numelio {

namespace {

// A table row of a filter column, or nothing when the table is smaller than the column count
// says (a filter window that has not sized it yet).
template <class T> const T* RigaFiltro(const TabellaDinamica<T>* tabella, int f, size_t colonne) {
    if (tabella == nullptr || f < 0 || static_cast<size_t>(f) >= tabella->Righe() ||
        tabella->Colonne() < colonne)
        return nullptr;
    return tabella->Riga(static_cast<size_t>(f));
}

bool QualcheSopraZero(const uint8_t* riga, int da, int a) {
    if (riga == nullptr) return false;
    for (int v = da; v <= a; ++v)
        if (riga[v] > 0) return true;
    return false;
}

template <size_t N> void Aggiungi(std::array<int32_t, N>& lista, int32_t& n, int32_t codice) {
    lista[static_cast<size_t>(++n)] = codice;
}

} // namespace

ColonneFiltroInGioco FiltriDelloStato(const StatoProgramma& s) {
    ColonneFiltroInGioco f;
    f.NumColonneFiltro = s.NumColonneFiltro;
    f.NumeriFiltro = &s.NumeriFiltro;
    f.PuntiFiltro = &s.PuntiFiltro;
    f.ConsecutiviFiltro = &s.ConsecutiviFiltro;
    f.LivelliFiltro = &s.LivelliFiltro;
    return f;
}

ListeCondizioni PreparaCondizioni(const StatoProgramma& s) {
    return PreparaCondizioni(s.Condizioni, s.NumeroMassimo, s.NumeriFissi, FiltriDelloStato(s));
}

ListeCondizioni PreparaCondizioni(const TabelleCondizioni& t, int NumeroMassimo, int NumeriFissi,
                                  const ColonneFiltroInGioco& filtri) {
    ListeCondizioni l;
    const int massimo = std::clamp(NumeroMassimo, 0, 90);

    for (int c = 51; c <= 61; ++c)
        if (QualcheSopraZero(t.ValoriConteggio[c].data(), 0, 6)) ++l.NumCodiciSchemi;
    for (int p = 1; p <= 11; ++p) {
        bool definito = false;
        for (int pos = 1; pos <= 6; ++pos)
            definito = definito || t.SchemiPariDispari[p][pos] < 2;
        if (definito) l.SchemiDefiniti[static_cast<size_t>(++l.NumSchemiPariDispari)] = p;
        if (SchemaPariDispariInVigore(t, p))
            l.SchemiInVigore[static_cast<size_t>(++l.NumSchemiInVigore)] = p;
    }
    for (int s = 1; s <= 11; ++s)
        if (t.SchemiSequele[s][0] > 0) l.Sequele[static_cast<size_t>(++l.NumSequele)] = s;

    // Filter columns: the list ends at the first one without any number.
    const int numFiltri = std::max(filtri.NumColonneFiltro, 0);
    if (FiltriInVigore(t)) {
        for (int f = 1; f <= numFiltri; ++f) {
            if (!QualcheSopraZero(RigaFiltro(filtri.NumeriFiltro, f, 91), 1, massimo)) break;
            ++l.NumFiltriAttivi;
        }
    }
    l.PuntiFiltroUsati.assign(static_cast<size_t>(numFiltri) + 1, 0);
    l.ConsecutiviFiltroUsati.assign(static_cast<size_t>(numFiltri) + 1, 0);
    for (int f = 1; f <= numFiltri; ++f) {
        l.PuntiFiltroUsati[static_cast<size_t>(f)] =
            QualcheSopraZero(RigaFiltro(filtri.PuntiFiltro, f, 7), 0, 6) ? 1 : 0;
        l.ConsecutiviFiltroUsati[static_cast<size_t>(f)] =
            QualcheSopraZero(RigaFiltro(filtri.ConsecutiviFiltro, f, 7), 0, 6) ? 1 : 0;
    }

    // Count tests, in test order. Count codes 42 to 44 have no test and are never in force.
    for (int c = 1; c <= 50; ++c)
        if (ConteggioInVigore(t, c)) Aggiungi(l.ListaCodici, l.NumCodici, c);
    for (int c = 62; c <= 64; ++c)
        if (ConteggioInVigore(t, c)) Aggiungi(l.ListaCodici, l.NumCodici, c);
    if (RitardiVariInVigore(t)) Aggiungi(l.ListaCodici, l.NumCodici, 78);
    for (int k = 0; k <= 7; ++k)
        if (RestoInVigore(t, k)) Aggiungi(l.ListaCodici, l.NumCodici, 51 + k);
    for (int k = 0; k <= 11; ++k)
        if (CifraPosizioneInVigore(t, k)) Aggiungi(l.ListaCodici, l.NumCodici, 88 + k);
    if (DecUniDiffInVigore(t)) Aggiungi(l.ListaCodici, l.NumCodici, 79);

    // Value-set tests, in test order.
    if (NumeriFissiInVigore(NumeriFissi)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 1);
    if (FiltriInVigore(t)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 2);
    if (SchemiPariDispariHannoValori(t)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 3);
    for (int k = 1; k <= 4; ++k)
        if (SommaInVigore(t, k)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 3 + k);
    for (int k = 1; k <= 4; ++k)
        if (DistanzaInVigore(t, k, NumeroMassimo)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 7 + k);
    for (int k = 1; k <= 6; ++k)
        if (CasellaInVigore(t, k, NumeroMassimo)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 11 + k);
    for (int k = 1; k <= 15; ++k)
        if (DistTraNumeriInVigore(t, k, NumeroMassimo))
            Aggiungi(l.ListaFamiglie, l.NumFamiglie, 36 + k);
    for (int k = 1; k <= 3; ++k)
        if (BaricentroInVigore(t, k, NumeroMassimo))
            Aggiungi(l.ListaFamiglie, l.NumFamiglie, 17 + k);
    for (int k = 0; k <= 2; ++k)
        if (DecineUnitaInVigore(t, k)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 21 + k);
    if (NumeroCifreInVigore(t)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 24);
    for (int d = 0; d <= 9; ++d)
        if (PresenzaCifraInVigore(t, d)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 25 + d);
    for (int k = 0; k <= 1; ++k)
        if (DiffSommeInVigore(t, k)) Aggiungi(l.ListaFamiglie, l.NumFamiglie, 35 + k);

    // The last count tests, after the value-set families.
    if (PicchettoInVigore(t)) Aggiungi(l.ListaCodici, l.NumCodici, 143);
    if (AmbataInVigore(t)) Aggiungi(l.ListaCodici, l.NumCodici, 141);
    if (RitardoAmbiInVigore(t)) Aggiungi(l.ListaCodici, l.NumCodici, 142);
    return l;
}

QuadriAttivi ElencaQuadriAttivi(const std::array<uint8_t, 21>& QuadroAttivo,
                                const std::array<uint8_t, 21>& LogicaQuadro) {
    QuadriAttivi q;
    int32_t n = 0;
    for (int b = 1; b <= 20; ++b) {
        if (QuadroAttivo[static_cast<size_t>(b)] != 1) continue;
        q.Lista[static_cast<size_t>(++n)] = b;
        if (LogicaQuadro[static_cast<size_t>(b)] == 0) ++q.NumOr;
    }
    q.Lista[0] = n;
    return q;
}

LivelliLink ContaLivelliLink(TabelleCondizioni& t) {
    LivelliLink l;
    for (int k = 1; k <= 15; ++k) {
        if (t.LinkUsato[static_cast<size_t>(k)] == 1) {
            ++l.NumLink;
            l.UltimoLink = k;
            for (int s = 1; s <= 200; ++s)
                if (t.PosizioneLink[static_cast<size_t>(k)][static_cast<size_t>(s)] > 0)
                    ++l.PerLink[static_cast<size_t>(k)];
        }
        if (t.QuadroPuntiUsato[static_cast<size_t>(k)] == 1) {
            ++l.NumPunti;
            l.UltimoQuadroPunti = k;
        }
    }
    if (l.NumLink == 0) {
        t.LinkCondiz.fill(0);
        t.ErroriTotaliMin = t.ErroriTotaliMax = 0;
        t.LinkSbagliatiMin = t.LinkSbagliatiMax = 0;
    }
    if (l.NumPunti == 0) {
        t.PuntiCondiz.fill(0);
        t.QuadriSbagliatiMin = t.QuadriSbagliatiMax = 0;
    }
    return l;
}

namespace {

// Adds the level of every recovery cell (state 2) of a row of cell states.
template <class Stati, class Livelli>
void ContaRecuperi(std::array<int32_t, 41>& perLivello, const Stati& stati, const Livelli& livelli,
                   int da, int a) {
    for (int v = da; v <= a; ++v) {
        if (stati[static_cast<size_t>(v)] != 2) continue;
        const int32_t livello = static_cast<int32_t>(livelli[static_cast<size_t>(v)]);
        if (livello >= 1 && livello <= 40) ++perLivello[static_cast<size_t>(livello)];
    }
}

// Whether a row of cell states holds a recovery value.
template <class Stati> bool HaRecuperi(const Stati& stati, int da, int a) {
    for (int v = da; v <= a; ++v)
        if (stati[static_cast<size_t>(v)] == 2) return true;
    return false;
}

void ContaLivello(std::array<int32_t, 41>& perLivello, int32_t livello) {
    if (livello >= 1 && livello <= 40) ++perLivello[static_cast<size_t>(livello)];
}

} // namespace

ValoriAttivi ElencaValoriAttivi(const TabelleCondizioni& t, int NumeroMassimo,
                                const ColonneFiltroInGioco& filtri, const ListeCondizioni& liste) {
    ValoriAttivi r;
    auto& per = r.PerLivello;
    const int massimo = std::clamp(NumeroMassimo, 0, 90);

    if (RitardiVariInVigore(t))
        for (int riga = 0; riga <= 5; ++riga)
            if (t.IntervalliRitardiVari[static_cast<size_t>(riga)][8] > Currency{})
                ContaLivello(per, t.LivelliRitardiVari[static_cast<size_t>(riga)]);
    if (RitardoAmbiInVigore(t))
        for (int riga = 0; riga <= 15; ++riga)
            if (t.IntervalliAmbo[static_cast<size_t>(riga)][8] > 0)
                ContaLivello(per, t.LivelliRitardoAmbo[static_cast<size_t>(riga)]);
    if (PicchettoInVigore(t)) {
        const int insiemi = std::min<int>(t.NumFiltriPicchetto, 50);
        for (int j = 1; j <= insiemi; ++j)
            for (int riga = 1; riga <= 5; ++riga)
                if (t.IntervalliPicchetto[static_cast<size_t>(j)][static_cast<size_t>(riga)][4] > 0)
                    ContaLivello(
                        per, t.LivelliPicchetto[static_cast<size_t>(j)][static_cast<size_t>(riga)]);
    }
    for (int d = 0; d <= 9; ++d)
        if (PresenzaCifraInVigore(t, d))
            ContaRecuperi(per, t.ValoriPresenzaCifra[static_cast<size_t>(d)],
                          t.LivelliPresenzaCifra[static_cast<size_t>(d)], 0, 7);
    if (NumeroCifreInVigore(t))
        ContaRecuperi(per, t.ValoriNumeroCifre, t.LivelliNumeroCifre, 0, 10);
    if (DecUniDiffInVigore(t)) ContaRecuperi(per, t.ValoriDecUniDiff, t.LivelliDecUniDiff, 0, 12);

    // The value-set sub-conditions whose recovery values share the one level of their slot.
    auto perSlot = [&](int slot, bool inVigore, bool recuperi) {
        if (inVigore && recuperi) ContaLivello(per, t.LivelloCondiz[static_cast<size_t>(slot)]);
    };
    for (int k = 0; k <= 7; ++k)
        perSlot(100 + k, RestoInVigore(t, k),
                HaRecuperi(t.ValoriResti[static_cast<size_t>(k)], 0, 10));
    for (int k = 0; k <= 1; ++k)
        perSlot(108 + k, DiffSommeInVigore(t, k),
                HaRecuperi(t.ValoriDiffSomme[static_cast<size_t>(k)], 0, 43));
    for (int k = 1; k <= 4; ++k)
        perSlot(110 + k, SommaInVigore(t, k),
                HaRecuperi(t.ValoriSomma[static_cast<size_t>(k)], 0, 280));
    for (int k = 1; k <= 4; ++k)
        perSlot(114 + k, DistanzaInVigore(t, k, NumeroMassimo),
                HaRecuperi(t.ValoriDistanza[static_cast<size_t>(k)], 1, massimo));
    for (int k = 1; k <= 6; ++k)
        perSlot(118 + k, CasellaInVigore(t, k, NumeroMassimo),
                HaRecuperi(t.ValoriCasella[static_cast<size_t>(k)], 0, massimo));
    for (int k = 1; k <= 3; ++k)
        perSlot(124 + k, BaricentroInVigore(t, k, NumeroMassimo),
                HaRecuperi(t.ValoriBaricentro[static_cast<size_t>(k)], 0, massimo));
    for (int k = 0; k <= 2; ++k)
        perSlot(128 + k, DecineUnitaInVigore(t, k),
                HaRecuperi(t.ValoriDecineUnita[static_cast<size_t>(k)], 0, 70));
    {
        bool recuperi = false;
        for (int v = 0; v <= 300; ++v)
            recuperi = recuperi || t.ValoriAmbata[static_cast<size_t>(v)] == 2;
        perSlot(141, AmbataInVigore(t), recuperi);
    }
    for (int k = 1; k <= 15; ++k)
        perSlot(144 + k, DistTraNumeriInVigore(t, k, NumeroMassimo),
                HaRecuperi(t.ValoriDistTraNumeri[static_cast<size_t>(k)], 0, massimo));

    // Count conditions: one level per cell. The parity patterns are in force pattern by pattern.
    for (int c = 1; c <= 64; ++c) {
        const bool inVigore =
            (c >= 51 && c <= 61) ? SchemaPariDispariInVigore(t, c - 50) : ConteggioInVigore(t, c);
        if (inVigore)
            ContaRecuperi(per, t.ValoriConteggio[static_cast<size_t>(c)],
                          t.LivelliConteggio[static_cast<size_t>(c)], 0, 6);
    }
    for (int k = 0; k <= 11; ++k)
        if (CifraPosizioneInVigore(t, k))
            ContaRecuperi(per, t.ValoriCifraPosizione[static_cast<size_t>(k)],
                          t.LivelliCifraPosizione[static_cast<size_t>(k)], 0, 9);

    // Filter columns: the ones the engine tests.
    for (int f = 1; f <= liste.NumFiltriAttivi; ++f) {
        const uint8_t* punti = RigaFiltro(filtri.PuntiFiltro, f, 7);
        const uint8_t* consecutivi = RigaFiltro(filtri.ConsecutiviFiltro, f, 7);
        const int32_t* livelli = RigaFiltro(filtri.LivelliFiltro, f, 14);
        if (livelli == nullptr) continue;
        for (int v = 0; v <= 6; ++v) {
            if (punti != nullptr && punti[v] == 2) ContaLivello(per, livelli[v]);
            if (consecutivi != nullptr && consecutivi[v] == 2) ContaLivello(per, livelli[7 + v]);
        }
    }

    for (int L = 1; L <= 40; ++L)
        if (per[static_cast<size_t>(L)] > 0) r.LivelloPiuAlto = L;
    for (int k = 0; k <= 40; ++k)
        for (int l = 1; l <= 40; ++l)
            if (t.SommaLivelloMembri[static_cast<size_t>(l)][static_cast<size_t>(k)] == 1)
                r.SommaPiuAlta = k;
    return r;
}

} // namespace numelio
