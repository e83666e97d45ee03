/*
 * Answers whether a condition type holds any value that counts, for a given slot and use. HaValori
 * picks a helper by the type's rule, and the use then decides which cells or bounds that helper
 * looks at, so the same tables can give different answers for the menu, the overview and the
 * in-force test. The slot functions add the checks that the slot belongs to the type and is
 * active, and always ask with Uso::InVigore. Nothing here writes to the tables or keeps state
 * between calls.
 */
#include "conditions/InVigore.h"

#include "common/Arrotondamenti.h"

#include <algorithm>

namespace numelio {

namespace {

bool QualcheValore(std::span<const uint8_t> riga, int da, int a) {
    // The size is cast to int before subtracting, so an empty row gives -1 and the loop does not
    // run. For a row of 10 cells, a range of 5 to 20 is read as 5 to 9.
    a = std::min(a, static_cast<int>(riga.size()) - 1);
    for (int v = std::max(da, 0); v <= a; ++v)
        if (riga[static_cast<size_t>(v)] != 0) return true;
    return false;
}

Intervallo IntervalloPer(const DescrizioneTipo& d, Uso uso) {
    auto oppure = [](Intervallo i, Intervallo altrimenti) {
        // Both ends must match the marker ComeInVigore for the fallback to apply; a range sharing
        // just one end with it is used as given.
        return i.da == ComeInVigore.da && i.a == ComeInVigore.a ? altrimenti : i;
    };
    switch (uso) {
    case Uso::InVigore:
        break;
    case Uso::Menu:
        return oppure(d.menu, d.inVigore);
    case Uso::MenuTutti:
        // Falls back in two steps: the type's own full-menu range, then its menu range, then the
        // in-force one.
        return oppure(d.menuTutti, oppure(d.menu, d.inVigore));
    case Uso::Panoramica:
        return oppure(d.panoramica, d.inVigore);
    }
    return d.inVigore;
}

bool Celle(const TabelleCondizioni& t, const DescrizioneTipo& d, int slot, Uso uso, int NM) {
    const Intervallo i = IntervalloPer(d, uso);
    return QualcheValore(ValoriDelloSlot(t, d, slot), i.da, FineIntervallo(i, NM));
}

// Some bound of a table of ranges (columns 1 to 8 of every row) above 0.
template <class Tabella> bool QualcheLimite(const Tabella& righe) {
    // The comparison value is a zero of the table's own cell type, which lets one template serve
    // both Currency bounds and plain numbers. Column 0 is skipped, row 0 is not.
    for (const auto& riga : righe)
        for (size_t b = 1; b <= 8; ++b)
            if (riga[b] > typename Tabella::value_type::value_type{}) return true;
    return false;
}

bool Filtri(const StatoFiltri* f, Uso uso, int NM) {
    // Must stay ahead of the null test: the in-force check passes no filter state, so for this
    // rule the slot being active decides alone.
    if (uso == Uso::InVigore) return true;
    if (f == nullptr) return false;
    if (uso == Uso::Panoramica) {
        // The accept codes of filter column 1 only.
        if (f->PuntiFiltro.Righe() <= 1 || f->ConsecutiviFiltro.Righe() <= 1) return false;
        // Codes 0 to 6 at most, or fewer if either table is narrower, so that one index can read
        // both.
        const size_t colonne =
            std::min<size_t>(7, std::min(f->PuntiFiltro.Colonne(), f->ConsecutiviFiltro.Colonne()));
        for (size_t v = 0; v < colonne; ++v)
            if (f->PuntiFiltro(1, v) != 0 || f->ConsecutiviFiltro(1, v) != 0) return true;
        return false;
    }
    // The menu flips the filter columns when filter column 1 holds a number.
    if (f->NumeriFiltro.Righe() <= 1) return false;
    // Bounded by NM and by the table's width, whichever ends first; only a cell equal to 1 counts
    // as a number held.
    for (int n = 1; n <= FineIntervallo({0, AlMassimo}, NM) &&
                    static_cast<size_t>(n) < f->NumeriFiltro.Colonne();
         ++n)
        if (f->NumeriFiltro(1, static_cast<size_t>(n)) == 1) return true;
    return false;
}

bool RitardiVari(const TabelleCondizioni& t, Uso uso) {
    // The other uses accept any bound above 0 in columns 1 to 8, whereas the in-force test reads
    // only columns 2, 4, 6 and 8. A row with just column 1 filled therefore counts for the menu
    // but is not in force.
    if (uso != Uso::InVigore) return QualcheLimite(t.IntervalliRitardiVari);
    for (const auto& riga : t.IntervalliRitardiVari) {
        // The maxima of the two allowed ranges count as whole numbers, those of the other
        // range and of the recovery range as they stand.
        if (CLng(riga[2].ComeDouble()) != 0 || CLng(riga[6].ComeDouble()) != 0) return true;
        if (riga[4] > Currency{} || riga[8] > Currency{}) return true;
    }
    return false;
}

bool RitardoAmbi(const TabelleCondizioni& t, Uso uso) {
    // The same split as in RitardiVari, but the cells are compared directly, without conversion.
    // Columns 2 and 6 count when they differ from 0, columns 4 and 8 only above it.
    if (uso != Uso::InVigore) return QualcheLimite(t.IntervalliAmbo);
    for (const auto& riga : t.IntervalliAmbo)
        if (riga[4] > 0 || riga[8] > 0 || riga[2] != 0 || riga[6] != 0) return true;
    return false;
}

bool Picchetto(const TabelleCondizioni& t, Uso uso, int NM) {
    switch (uso) {
    case Uso::InVigore:
        // In force depends on the stored count alone; the sets themselves are read only for the
        // other uses.
        return t.NumFiltriPicchetto != 0;
    case Uso::Panoramica:
        // The bounds of the first set only.
        for (int r = 1; r <= 5; ++r)
            for (int piano = 1; piano <= 4; ++piano)
                if (t.IntervalliPicchetto[1][static_cast<size_t>(r)][static_cast<size_t>(piano)] >=
                    1)
                    return true;
        return false;
    case Uso::Menu:
    case Uso::MenuTutti:
        break;
    }
    // The menu flips the sets when the first one holds a number.
    for (int n = 1; n <= FineIntervallo({0, AlMassimo}, NM); ++n)
        if (t.FiltriPicchetto[1][static_cast<size_t>(n)] == 1) return true;
    return false;
}

} // namespace

bool HaValori(const TabelleCondizioni& t, const DescrizioneTipo& d, int slot, Uso uso, int NM,
              const StatoFiltri* filtri) {
    switch (d.regola) {
    case Regola::Celle:
        return Celle(t, d, slot, uso, NM);
    case Regola::Filtri:
        return Filtri(filtri, uso, NM);
    case Regola::Schemi:
        if (uso != Uso::InVigore) return Celle(t, d, slot, uso, NM);
        // In force, the type's slots count together and the slot argument is not used: if only the
        // second one holds values, asking about the first still gives true. The other uses look at
        // the requested slot alone.
        for (int s = d.primoSlot; s <= d.ultimoSlot; ++s)
            if (Celle(t, d, s, uso, NM)) return true;
        return false;
    case Regola::SommaAmbata:
        // Neither the use nor the type's range plays a part here: one positive entry anywhere in
        // the table is enough.
        return std::any_of(t.ValoriAmbata.begin(), t.ValoriAmbata.end(),
                           [](int32_t v) { return v > 0; });
    case Regola::RitardiVari:
        return RitardiVari(t, uso);
    case Regola::RitardoAmbi:
        return RitardoAmbi(t, uso);
    case Regola::Picchetto:
        return Picchetto(t, uso, NM);
    }
    return false;
}

bool SottocondizioneInVigore(const TabelleCondizioni& t, const DescrizioneTipo& d, int slot,
                             int NumeroMassimo) {
    // The ownership test comes first and short-circuits, so the slot's values are read only for a
    // slot of this type that is active.
    return d.HaSlot(slot) && SlotAttivo(t, slot) &&
           HaValori(t, d, slot, Uso::InVigore, NumeroMassimo);
}

bool SlotInVigore(const TabelleCondizioni& t, int slot, int NumeroMassimo) {
    const DescrizioneTipo* d = TipoDelloSlot(slot);
    return d != nullptr && SottocondizioneInVigore(t, *d, slot, NumeroMassimo);
}

// Empty both for a slot without a type and for a type that belongs to no test list, so callers
// cannot tell the two apart.
std::optional<CodiceTest> CodiceDelloSlot(int slot) {
    const DescrizioneTipo* d = TipoDelloSlot(slot);
    if (d == nullptr || d->lista == ListaTest::Nessuna) return std::nullopt;
    return CodiceTest{d->lista, d->CodiceDelloSlot(slot)};
}

// Tries each slot of each type in table order and stops at the first one in force; the full walk
// happens only when the answer is false.
bool QualcheCondizioneInVigore(const TabelleCondizioni& t, int NumeroMassimo) {
    for (const DescrizioneTipo& d : TabellaTipi)
        for (int slot = d.primoSlot; slot <= d.ultimoSlot; ++slot)
            if (SottocondizioneInVigore(t, d, slot, NumeroMassimo)) return true;
    return false;
}

} // namespace numelio
