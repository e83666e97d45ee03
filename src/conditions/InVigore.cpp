#include "conditions/InVigore.h"

#include "common/Arrotondamenti.h"

#include <algorithm>

namespace numelio {

namespace {

template <class Riga> bool QualcheValore(const Riga& riga, int da, int a) {
    for (int v = da; v <= a; ++v)
        if (riga[v] != 0) return true;
    return false;
}

int LimiteNumero(int NumeroMassimo) {
    return std::clamp(NumeroMassimo, 0, 90);
}

} // namespace

bool FiltriInVigore(const TabelleCondizioni& t) {
    return SlotAttivo(t, 0);
}

bool SchemiPariDispariHannoValori(const TabelleCondizioni& t) {
    for (int r = 51; r <= 61; ++r)
        if (QualcheValore(t.ValoriConteggio[r], 0, 6)) return true;
    return false;
}

bool SchemaPariDispariInVigore(const TabelleCondizioni& t, int k) {
    return k >= 1 && k <= 11 && SlotAttivo(t, 50 + k) && SchemiPariDispariHannoValori(t);
}

bool ConteggioInVigore(const TabelleCondizioni& t, int c) {
    // Count codes 42 to 44 carry no condition and no test.
    const bool codiceValido = (c >= 1 && c <= 41) || (c >= 45 && c <= 50) || (c >= 62 && c <= 64);
    return codiceValido && SlotAttivo(t, c) && QualcheValore(t.ValoriConteggio[c], 0, 6);
}

bool RestoInVigore(const TabelleCondizioni& t, int k) {
    return k >= 0 && k <= 7 && SlotAttivo(t, 100 + k) && QualcheValore(t.ValoriResti[k], 0, 10);
}

bool CifraPosizioneInVigore(const TabelleCondizioni& t, int k) {
    return k >= 0 && k <= 11 && SlotAttivo(t, 88 + k) &&
           QualcheValore(t.ValoriCifraPosizione[k], 0, 9);
}

bool DecUniDiffInVigore(const TabelleCondizioni& t) {
    return SlotAttivo(t, 79) && QualcheValore(t.ValoriDecUniDiff, 0, 12);
}

bool RitardiVariInVigore(const TabelleCondizioni& t) {
    if (!SlotAttivo(t, 78)) return false;
    for (int r = 0; r <= 5; ++r) {
        const auto& riga = t.IntervalliRitardiVari[r];
        // The maxima of the two allowed ranges count as whole numbers, those of the other
        // range and of the recovery range as they stand.
        if (CLng(riga[2].ComeDouble()) != 0 || CLng(riga[6].ComeDouble()) != 0) return true;
        if (riga[4] > Currency{} || riga[8] > Currency{}) return true;
    }
    return false;
}

bool AmbataInVigore(const TabelleCondizioni& t) {
    if (!SlotAttivo(t, 141)) return false;
    return std::any_of(t.ValoriAmbata.begin(), t.ValoriAmbata.end(),
                       [](int32_t v) { return v > 0; });
}

bool RitardoAmbiInVigore(const TabelleCondizioni& t) {
    if (!SlotAttivo(t, 142)) return false;
    for (int r = 0; r <= 15; ++r) {
        const auto& riga = t.IntervalliAmbo[r];
        if (riga[4] > 0 || riga[8] > 0 || riga[2] != 0 || riga[6] != 0) return true;
    }
    return false;
}

bool PicchettoInVigore(const TabelleCondizioni& t) {
    return SlotAttivo(t, 143) && t.NumFiltriPicchetto != 0;
}

bool SommaInVigore(const TabelleCondizioni& t, int k) {
    return k >= 1 && k <= 4 && SlotAttivo(t, 110 + k) && QualcheValore(t.ValoriSomma[k], 0, 280);
}

bool DistanzaInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo) {
    return k >= 1 && k <= 4 && SlotAttivo(t, 114 + k) &&
           QualcheValore(t.ValoriDistanza[k], 1, LimiteNumero(NumeroMassimo));
}

bool CasellaInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo) {
    return k >= 1 && k <= 6 && SlotAttivo(t, 118 + k) &&
           QualcheValore(t.ValoriCasella[k], 0, LimiteNumero(NumeroMassimo));
}

bool BaricentroInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo) {
    return k >= 1 && k <= 3 && SlotAttivo(t, 124 + k) &&
           QualcheValore(t.ValoriBaricentro[k], 0, LimiteNumero(NumeroMassimo));
}

bool DecineUnitaInVigore(const TabelleCondizioni& t, int k) {
    return k >= 0 && k <= 2 && SlotAttivo(t, 128 + k) &&
           QualcheValore(t.ValoriDecineUnita[k], 0, 70);
}

bool NumeroCifreInVigore(const TabelleCondizioni& t) {
    return SlotAttivo(t, 110) && QualcheValore(t.ValoriNumeroCifre, 0, 10);
}

bool PresenzaCifraInVigore(const TabelleCondizioni& t, int d) {
    return d >= 0 && d <= 9 && SlotAttivo(t, 131 + d) &&
           QualcheValore(t.ValoriPresenzaCifra[d], 0, 7);
}

bool DiffSommeInVigore(const TabelleCondizioni& t, int k) {
    return k >= 0 && k <= 1 && SlotAttivo(t, 108 + k) && QualcheValore(t.ValoriDiffSomme[k], 0, 43);
}

bool DistTraNumeriInVigore(const TabelleCondizioni& t, int k, int NumeroMassimo) {
    return k >= 1 && k <= 15 && SlotAttivo(t, 144 + k) &&
           QualcheValore(t.ValoriDistTraNumeri[k], 0, LimiteNumero(NumeroMassimo));
}

bool SlotInVigore(const TabelleCondizioni& t, int slot, int NumeroMassimo) {
    if (slot == 0) return FiltriInVigore(t);
    if (slot >= 51 && slot <= 61) return SchemaPariDispariInVigore(t, slot - 50);
    if ((slot >= 1 && slot <= 50) || (slot >= 62 && slot <= 64)) return ConteggioInVigore(t, slot);
    if (slot == 78) return RitardiVariInVigore(t);
    if (slot == 79) return DecUniDiffInVigore(t);
    if (slot >= 88 && slot <= 99) return CifraPosizioneInVigore(t, slot - 88);
    if (slot >= 100 && slot <= 107) return RestoInVigore(t, slot - 100);
    if (slot == 108 || slot == 109) return DiffSommeInVigore(t, slot - 108);
    if (slot == 110) return NumeroCifreInVigore(t);
    if (slot >= 111 && slot <= 114) return SommaInVigore(t, slot - 110);
    if (slot >= 115 && slot <= 118) return DistanzaInVigore(t, slot - 114, NumeroMassimo);
    if (slot >= 119 && slot <= 124) return CasellaInVigore(t, slot - 118, NumeroMassimo);
    if (slot >= 125 && slot <= 127) return BaricentroInVigore(t, slot - 124, NumeroMassimo);
    if (slot >= 128 && slot <= 130) return DecineUnitaInVigore(t, slot - 128);
    if (slot >= 131 && slot <= 140) return PresenzaCifraInVigore(t, slot - 131);
    if (slot == 141) return AmbataInVigore(t);
    if (slot == 142) return RitardoAmbiInVigore(t);
    if (slot == 143) return PicchettoInVigore(t);
    if (slot >= 145 && slot <= 159) return DistTraNumeriInVigore(t, slot - 144, NumeroMassimo);
    return false;
}

std::optional<CodiceTest> CodiceDelloSlot(int slot) {
    using L = ListaTest;
    if (slot == 0) return CodiceTest{L::Valori, 2};
    if (slot >= 51 && slot <= 61) return CodiceTest{L::Valori, 3};
    if ((slot >= 1 && slot <= 41) || (slot >= 45 && slot <= 50) || (slot >= 62 && slot <= 64))
        return CodiceTest{L::Conteggio, slot};
    if (slot >= 100 && slot <= 107) return CodiceTest{L::Conteggio, 51 + (slot - 100)};
    if (slot >= 88 && slot <= 99) return CodiceTest{L::Conteggio, slot};
    if (slot == 78 || slot == 79 || (slot >= 141 && slot <= 143))
        return CodiceTest{L::Conteggio, slot};
    if (slot >= 111 && slot <= 114) return CodiceTest{L::Valori, 3 + (slot - 110)};
    if (slot >= 115 && slot <= 118) return CodiceTest{L::Valori, 7 + (slot - 114)};
    if (slot >= 119 && slot <= 124) return CodiceTest{L::Valori, 11 + (slot - 118)};
    if (slot >= 125 && slot <= 127) return CodiceTest{L::Valori, 17 + (slot - 124)};
    if (slot >= 128 && slot <= 130) return CodiceTest{L::Valori, 21 + (slot - 128)};
    if (slot == 110) return CodiceTest{L::Valori, 24};
    if (slot >= 131 && slot <= 140) return CodiceTest{L::Valori, 25 + (slot - 131)};
    if (slot == 108 || slot == 109) return CodiceTest{L::Valori, 35 + (slot - 108)};
    if (slot >= 145 && slot <= 159) return CodiceTest{L::Valori, 36 + (slot - 144)};
    return std::nullopt;
}

bool QualcheCondizioneInVigore(const TabelleCondizioni& t, int NumeroMassimo) {
    for (int slot = 0; slot <= 200; ++slot)
        if (SlotInVigore(t, slot, NumeroMassimo)) return true;
    return false;
}

} // namespace numelio
