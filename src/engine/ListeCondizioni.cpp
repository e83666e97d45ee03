/*
 * Turns the condition tables into short lists and counts, so that the engine's loop over columns
 * need not search the tables. PreparaCondizioni comes first, as ElencaValoriAttivi takes its lists
 * and follows the same cut in the filter columns. The rules of what is in force are asked of
 * shared helpers, which keeps the lists and the recovery levels in agreement. Entries start at 1
 * with their count kept beside them, except for the boards, whose count sits in entry 0.
 * ContaLivelliLink is the one function here that also changes the tables.
 */
#include "engine/ListeCondizioni.h"

#include "common/StatoProgramma.h"
#include "conditions/InVigore.h"
#include "conditions/TipiCondizione.h"

#include <algorithm>

namespace numelio {

namespace {

// Both ends of the range are included. A null row counts as one with nothing set, which lets
// callers pass on the result of RigaFiltro unchecked.
bool QualcheSopraZero(const uint8_t* riga, int da, int a) {
    if (riga == nullptr) return false;
    for (int v = da; v <= a; ++v)
        if (riga[v] > 0) return true;
    return false;
}

// The count goes up before the write, so entry 0 stays unused and n must be below N - 1 on entry:
// a list of 54 has room for 53 codes.
template <size_t N> void Aggiungi(std::array<int32_t, N>& lista, int32_t& n, int32_t codice) {
    lista[static_cast<size_t>(++n)] = codice;
}

} // namespace

// The result points into the state and copies only the count, so it must not outlive the state,
// and later changes to the tables show through it.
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
    // Keeps the scan of a filter row within its cells 0 to 90; the in-force tests below receive
    // the number as it was given.
    const int massimo = std::clamp(NumeroMassimo, 0, 90);
    const DescrizioneTipo& schemi = Descrizione(Tipo::SchemiPariDispari);

    for (int c = schemi.primoSlot; c <= schemi.ultimoSlot; ++c)
        if (QualcheSopraZero(ValoriDelloSlot(t, schemi, c).data(), 0, 6)) ++l.NumCodiciSchemi;
    for (int p = 1; p <= 11; ++p) {
        bool definito = false;
        // One position below 2 is enough to define the pattern; six positions of 2 or more leave
        // it out.
        for (int pos = 1; pos <= 6; ++pos)
            definito = definito || t.SchemiPariDispari[p][pos] < 2;
        if (definito) l.SchemiDefiniti[static_cast<size_t>(++l.NumSchemiPariDispari)] = p;
        // Pattern p sits p - 1 slots after the first, so pattern 3 is tested at primoSlot + 2.
        // Being defined and being in force are judged separately, so a pattern may be in one list
        // and not the other.
        if (SottocondizioneInVigore(t, schemi, schemi.primoSlot + p - 1, NumeroMassimo))
            l.SchemiInVigore[static_cast<size_t>(++l.NumSchemiInVigore)] = p;
    }
    // Gaps close up: with lengths only in sequences 2 and 5, Sequele[1] is 2, Sequele[2] is 5 and
    // NumSequele is 2.
    for (int s = 1; s <= 11; ++s)
        if (t.SchemiSequele[s][0] > 0) l.Sequele[static_cast<size_t>(++l.NumSequele)] = s;

    // Filter columns: the list ends at the first one without any number.
    const int numFiltri = std::max(filtri.NumColonneFiltro, 0);
    if (SlotInVigore(t, Descrizione(Tipo::Filtri).primoSlot, NumeroMassimo)) {
        for (int f = 1; f <= numFiltri; ++f) {
            // With five filter columns and the third empty, NumFiltriAttivi is 2 and the last two
            // are not tested. A row that RigaFiltro cannot supply ends the list in the same way.
            if (!QualcheSopraZero(RigaFiltro(filtri.NumeriFiltro, f, 91), 1, massimo)) break;
            ++l.NumFiltriAttivi;
        }
    }
    l.PuntiFiltroUsati.assign(static_cast<size_t>(numFiltri) + 1, 0);
    l.ConsecutiviFiltroUsati.assign(static_cast<size_t>(numFiltri) + 1, 0);
    // Flags are set for every declared filter column, including those beyond NumFiltriAttivi, so a
    // flag alone does not mean that the column is tested.
    for (int f = 1; f <= numFiltri; ++f) {
        l.PuntiFiltroUsati[static_cast<size_t>(f)] =
            QualcheSopraZero(RigaFiltro(filtri.PuntiFiltro, f, 7), 0, 6) ? 1 : 0;
        l.ConsecutiviFiltroUsati[static_cast<size_t>(f)] =
            QualcheSopraZero(RigaFiltro(filtri.ConsecutiviFiltro, f, 7), 0, 6) ? 1 : 0;
    }

    // The tests in force, kind by kind in the order of the tests, each sub-condition in slot
    // order; a kind under one code is listed once, when it holds values.
    auto elenca = [&](std::span<const Tipo> ordine, auto& lista, int32_t& n) {
        for (Tipo tipo : ordine) {
            const DescrizioneTipo& d = Descrizione(tipo);
            if (d.unCodice) {
                if (HaValori(t, d, d.primoSlot, Uso::InVigore, NumeroMassimo))
                    Aggiungi(lista, n, d.primoCodice);
                continue;
            }
            for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot)
                if (SottocondizioneInVigore(t, d, slot, NumeroMassimo))
                    Aggiungi(lista, n, d.CodiceDelloSlot(slot));
        }
    };
    elenca(OrdineConteggi, l.ListaCodici, l.NumCodici);
    // Added before the other value tests, so the fixed numbers come first in the order of testing.
    if (NumeriFissiInVigore(NumeriFissi))
        Aggiungi(l.ListaFamiglie, l.NumFamiglie, CodiceNumeriFissi);
    elenca(OrdineValori, l.ListaFamiglie, l.NumFamiglie);
    return l;
}

QuadriAttivi ElencaQuadriAttivi(const std::array<uint8_t, 21>& QuadroAttivo,
                                const std::array<uint8_t, 21>& LogicaQuadro) {
    QuadriAttivi q;
    int32_t n = 0;
    // With boards 2, 5 and 9 active and only board 5 on logic 0, Lista starts 3, 2, 5, 9 and NumOr
    // is 1.
    for (int b = 1; b <= 20; ++b) {
        if (QuadroAttivo[static_cast<size_t>(b)] != 1) continue;
        q.Lista[static_cast<size_t>(++n)] = b;
        if (LogicaQuadro[static_cast<size_t>(b)] == 0) ++q.NumOr;
    }
    q.Lista[0] = n;
    return q;
}

// Counts and highest numbers differ when there are gaps: links 1 and 4 in use give NumLink 2 and
// UltimoLink 4, so a loop bounded by NumLink would miss link 4.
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
    // Can be decided only after the whole loop. Links and point boards are cleared independently,
    // so having one kind does not preserve leftovers of the other.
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

void ContaLivello(std::array<int32_t, 41>& perLivello, int32_t livello) {
    // Levels outside 1 to 40 are ignored, so level 0 adds nothing and the index stays inside the
    // array.
    if (livello >= 1 && livello <= 40) ++perLivello[static_cast<size_t>(livello)];
}

} // namespace

ValoriAttivi ElencaValoriAttivi(const TabelleCondizioni& t, int NumeroMassimo,
                                const ColonneFiltroInGioco& filtri, const ListeCondizioni& liste) {
    ValoriAttivi r;
    auto& per = r.PerLivello;

    for (const DescrizioneTipo& d : TabellaTipi) {
        if (d.livelli == Livelli::Nessuno) continue;
        if (d.livelli == Livelli::PerRiga) {
            // The recovery range of each row, or of each row of each set.
            if (!SlotInVigore(t, d.primoSlot, NumeroMassimo)) continue;
            // In these row tables a value above zero in the last cell tested, 8 here and 4 for
            // Picchetto, is what makes the row count towards its level.
            if (d.regola == Regola::RitardiVari)
                for (int riga = 0; riga <= 5; ++riga)
                    if (t.IntervalliRitardiVari[static_cast<size_t>(riga)][8] > Currency{})
                        ContaLivello(per, t.LivelliRitardiVari[static_cast<size_t>(riga)]);
            if (d.regola == Regola::RitardoAmbi)
                for (int riga = 0; riga <= 15; ++riga)
                    if (t.IntervalliAmbo[static_cast<size_t>(riga)][8] > 0)
                        ContaLivello(per, t.LivelliRitardoAmbo[static_cast<size_t>(riga)]);
            if (d.regola == Regola::Picchetto) {
                // The declared number of sets is capped at 50 before it is used as an index.
                const int insiemi = std::min<int>(t.NumFiltriPicchetto, 50);
                for (int j = 1; j <= insiemi; ++j)
                    for (int riga = 1; riga <= 5; ++riga)
                        if (t.IntervalliPicchetto[static_cast<size_t>(j)][static_cast<size_t>(riga)]
                                                 [4] > 0)
                            ContaLivello(per, t.LivelliPicchetto[static_cast<size_t>(j)]
                                                                [static_cast<size_t>(riga)]);
            }
            continue;
        }
        const int fine = FineIntervallo(d.inVigore, NumeroMassimo);
        for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot) {
            if (!SottocondizioneInVigore(t, d, slot, NumeroMassimo)) continue;
            // The recovery cells of the sub-condition, within its in-force range.
            auto recupero = [&](int v) {
                return d.regola == Regola::SommaAmbata
                           ? t.ValoriAmbata[static_cast<size_t>(v)] == 2
                           : ValoriDelloSlot(t, d, slot)[static_cast<size_t>(v)] == 2;
            };
            bool recuperi = false;
            for (int v = d.inVigore.da; v <= fine; ++v) {
                if (!recupero(v)) continue;
                recuperi = true;
                // A level per cell counts every recovery cell; one per sub-condition counts once.
                if (d.livelli == Livelli::PerValore) ContaLivello(per, d.livello(t, slot, v));
            }
            if (recuperi && d.livelli == Livelli::PerSlot) ContaLivello(per, d.livello(t, slot, 0));
        }
    }

    // Filter columns: the ones the engine tests.
    for (int f = 1; f <= liste.NumFiltriAttivi; ++f) {
        const uint8_t* punti = RigaFiltro(filtri.PuntiFiltro, f, 7);
        const uint8_t* consecutivi = RigaFiltro(filtri.ConsecutiviFiltro, f, 7);
        const int32_t* livelli = RigaFiltro(filtri.LivelliFiltro, f, 14);
        // Without a level row there is nothing to count, even if the filter column has recovery
        // cells.
        if (livelli == nullptr) continue;
        for (int v = 0; v <= 6; ++v) {
            if (punti != nullptr && punti[v] == 2) ContaLivello(per, livelli[v]);
            // Levels of consecutive hits follow the seven for points: a recovery at score 2 takes
            // its level from entry 9.
            if (consecutivi != nullptr && consecutivi[v] == 2) ContaLivello(per, livelli[7 + v]);
        }
    }

    for (int L = 1; L <= 40; ++L)
        if (per[static_cast<size_t>(L)] > 0) r.LivelloPiuAlto = L;
    // The sum row k is the outer, rising loop, so the last assignment leaves the highest row. A
    // result of 0 means either no member at all or members in row 0 only.
    for (int k = 0; k <= 40; ++k)
        for (int l = 1; l <= 40; ++l)
            if (t.SommaLivelloMembri[static_cast<size_t>(l)][static_cast<size_t>(k)] == 1)
                r.SommaPiuAlta = k;
    return r;
}

} // namespace numelio
