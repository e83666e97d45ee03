/*
 * Looks measures up in the constant table, and evaluates or edits them through the condition kind
 * that owns their slot. A removal writes the value cells first and then the activation flag of the
 * same slot.
 */
#include "conditions/NatiStanchi.h"

#include "common/StatoProgramma.h"
#include "conditions/InVigore.h"
#include "conditions/TipiCondizione.h"

namespace numelio {

const MisuraNatiStanchi* MisuraDelNumero(int numero) {
    for (const MisuraNatiStanchi& m : MisureNatiStanchi)
        if (m.numero == numero) return &m;
    return nullptr;
}

int ValutaMisura(const MisuraNatiStanchi& misura, const ColonnaMisurata& colonna) {
    return TipoDelloSlot(misura.slot)->misura(colonna, misura.slot);
}

bool TogliValoreCondizione(TabelleCondizioni& t, int numero, int valore) {
    const MisuraNatiStanchi* m = MisuraDelNumero(numero);
    if (!m || valore < 0 || valore > 6) return false;
    const DescrizioneTipo& d = *TipoDelloSlot(m->slot);
    const std::span<uint8_t> celle = ValoriDelloSlot(t, d, m->slot);
    // A count runs from 0 to 6, so the game's highest number plays no part in the rule.
    if (!SottocondizioneInVigore(t, d, m->slot, 90))
        for (int w = 0; w <= m->ultimoConsentito; ++w)
            if (w != valore) celle[static_cast<size_t>(w)] = 1;
    celle[static_cast<size_t>(valore)] = 0;
    t.AttivazioneCondiz[static_cast<size_t>(m->slot)] = 1;
    return true;
}

bool SistemaNonSviluppato(const StatoProgramma& s) {
    // A rework is accepted before the other flags are looked at, whatever they hold.
    if (s.ModoRielaborazione == 1) return false;
    return s.UltimoSviluppoInterrotto || s.ModoOrtogonale > 0 || s.DifferenzaColonne > 0;
}

} // namespace numelio
