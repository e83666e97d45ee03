/*
 * Measures a column once and then judges it slot by slot. MisuraColonna gathers the figures into
 * one ColonnaMisurata; ValutaSlot lets the kind of the slot derive its value from them and uses
 * that value as an index into the slot's table. SlotMisurabile tells beforehand which slots
 * ValutaSlot can take.
 */
#include "conditions/ValutazioneSlot.h"

#include <algorithm>

namespace numelio {

ColonnaMisurata MisuraColonna(const std::array<uint8_t, 6>& numeri, const TabelleCondizioni& t,
                              const std::array<int32_t, 91>& RitardoAttuale,
                              const std::array<int32_t, 91>& RitardoAmbata,
                              const std::array<int32_t, 91>& NumeriPronostico,
                              int32_t NumeroMassimo) {
    ColonnaMisurata m;
    m.numeri = numeri;
    // Only the address is kept, so the tables must outlive the use of this pointer.
    m.condizioni = &t;
    const Colonna c(m.numeri);
    m.misure = CalcolaMisure(c);
    m.parita = SchemaParita(c);
    std::array<int32_t, 91> rango{};
    int32_t r = 0;
    // Forecast numbers are ranked in rising order: with 5, 12 and 30 set, their ranks are 1, 2 and
    // 3, and the others keep 0.
    for (int x = 1; x <= std::clamp(NumeroMassimo, 0, 90); ++x)
        if (NumeriPronostico[static_cast<size_t>(x)] > 0) rango[static_cast<size_t>(x)] = ++r;
    m.vicine = CalcolaVicinePronostico(c, rango);
    m.SommaRitardi = SommaSuiNumeri(c, RitardoAttuale);
    m.SommaAmbata = SommaSuiNumeri(c, RitardoAmbata);
    m.UltimeUscite = ConfrontoVincenti(c, t.NumeriUltimeUscite);
    m.UltimeUsciteVicine = ConfrontoVincentiVicini(c, t.NumeriUltimeUscite);
    return m;
}

bool SlotMisurabile(int slot) {
    const DescrizioneTipo* d = TipoDelloSlot(slot);
    return d != nullptr && d->misura != nullptr;
}

EsitoSlot ValutaSlot(const ColonnaMisurata& colonna, const TabelleCondizioni& t, int slot) {
    // Neither the kind nor its measure is tested for null here, so SlotMisurabile must hold for
    // the slot.
    const DescrizioneTipo& d = *TipoDelloSlot(slot);
    EsitoSlot e;
    e.valore = d.misura(colonna, slot);
    const int32_t v = e.valore;
    if (d.regola == Regola::SommaAmbata) {
        if (v >= 0 && static_cast<size_t>(v) < t.ValoriAmbata.size())
            e.cella = static_cast<uint8_t>(t.ValoriAmbata[static_cast<size_t>(v)]);
    } else {
        const std::span<const uint8_t> riga = ValoriDelloSlot(t, d, slot);
        if (v >= 0 && static_cast<size_t>(v) < riga.size()) e.cella = riga[static_cast<size_t>(v)];
    }
    e.livello = d.livello ? d.livello(t, slot, v) : 0;
    return e;
}

} // namespace numelio
