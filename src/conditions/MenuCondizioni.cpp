/*
 * Works out what a right click on a conditions cell offers, then applies the choice to the
 * activation flags. TastoDestro finds the cell and its kinds and returns either a single slot to
 * flip or a menu built by Costruisci. That result is a snapshot: EseguiInversione or ScegliVoce
 * later applies it to the live flags. When one of them returns true, DopoCambioAttivazione is
 * there to record the change in the state.
 */
#include "conditions/MenuCondizioni.h"

#include "common/StatoProgramma.h"
#include "conditions/CelleCondizioni.h"
#include "conditions/InVigore.h"

#include <utility>

namespace numelio {

namespace {

// The text of a parity pattern or sequence, one piece per position.
std::string Schema(const StatoProgramma& s, const DescrizioneTipo& d, int slot) {
    const bool sequele = d.tipo == Tipo::Sequele;
    const auto& t = sequele ? s.Condizioni.SchemiSequele : s.Condizioni.SchemiPariDispari;
    const auto& schema = t[static_cast<size_t>(slot - d.primoSlot + 1)];
    std::string testo;
    // A parity row 1, 1, 2, 0, 0, 0 reads "PP - DDD"; a value other than 0, 1 or 2 adds nothing.
    for (size_t p = 1; p <= 6; ++p) {
        switch (schema[p]) {
        case 0:
            testo += "D";
            break;
        case 1:
            testo += "P";
            break;
        case 2:
            testo += sequele ? " * " : " - ";
            break;
        default:
            break;
        }
    }
    return testo;
}

std::string CaptionVoce(const StatoProgramma& s, const DescrizioneTipo& d, int slot, bool on) {
    if (!d.voci.empty()) {
        // Fixed captions are indexed from the first slot of the kind, so a kind that has them
        // needs one for each of its slots.
        const VoceMenu& v = d.voci[static_cast<size_t>(slot - d.primoSlot)];
        return on ? v.attivata : v.disattivata;
    }
    if (d.tipo == Tipo::SchemiPariDispari || d.tipo == Tipo::Sequele)
        return Schema(s, d, slot) + (on ? "  Attivata" : "  Disattivata");
    return {};
}

MenuCondizione Costruisci(const StatoProgramma& s, const MenuDestro& def,
                          const std::vector<const DescrizioneTipo*>& tipi) {
    MenuCondizione m;
    m.nome = def.nome;
    m.tuttoOn = def.tuttoOn;
    m.tuttoOff = def.tuttoOff;
    m.captionOn = def.captionOn;
    m.captionOff = def.captionOff;
    // The index runs on across the kinds of the cell instead of starting again with each one.
    int indice = def.primoIndice;
    bool consecutive = true;
    for (const DescrizioneTipo* d : tipi)
        for (int slot = d->primoSlot; slot <= d->ultimoSlot; ++slot) {
            VoceMenuCondizione v;
            v.indice = indice++;
            v.slot = slot;
            // Whether an entry is enabled depends on its values, not on its flag, so a condition
            // that is off can be switched on. The state itself is passed as the filter columns.
            v.abilitata = HaValori(s.Condizioni, *d, slot, Uso::Menu, s.NumeroMassimo, &s);
            v.spuntata = SlotAttivo(s.Condizioni, slot);
            v.caption = CaptionVoce(s, *d, slot, v.spuntata);
            consecutive = consecutive && (m.voci.empty() || m.voci.back().slot + 1 == slot);
            m.voci.push_back(std::move(v));
        }
    // One base can serve the whole menu if the slots follow each other without a gap: first slot
    // 12 at index 1 gives base 11, and entry 3 is slot 14.
    if (consecutive && !m.voci.empty()) m.base = m.voci.front().slot - m.voci.front().indice;
    return m;
}

} // namespace

AzioneTastoDestro TastoDestro(const StatoProgramma& s, int c, int r) {
    AzioneTastoDestro a;
    const CellaCondizione* cella = CellaDi(c, r);
    if (!cella || cella->destro == TastoDestroCella::Nessuno) return a;
    const std::vector<const DescrizioneTipo*> tipi = TipiDellaCella(c, r);
    if (tipi.empty()) return a;
    if (cella->destro == TastoDestroCella::Inverti) {
        const DescrizioneTipo& d = *tipi.front();
        // Without values the click does nothing, even if the flag is on.
        if (HaValori(s.Condizioni, d, d.primoSlot, Uso::Menu, s.NumeroMassimo, &s)) {
            a.tipo = TastoDestroAzione::Inverti;
            a.slot = d.primoSlot;
        }
        return a;
    }
    a.menu = Costruisci(s, *cella->menu, tipi);
    // The menu stays filled in when all its entries are disabled, so callers go by tipo and not by
    // the menu.
    for (const auto& v : a.menu.voci)
        if (v.abilitata) a.tipo = TastoDestroAzione::Menu;
    return a;
}

bool EseguiInversione(StatoProgramma& s, const AzioneTastoDestro& a) {
    if (a.tipo != TastoDestroAzione::Inverti) return false;
    uint8_t& f = s.Condizioni.AttivazioneCondiz[static_cast<size_t>(a.slot)];
    // A flag other than 1 counts as off and becomes 1.
    f = f == 1 ? 0 : 1;
    return true;
}

bool ScegliVoce(StatoProgramma& s, const MenuCondizione& m, int indice) {
    auto& att = s.Condizioni.AttivazioneCondiz;
    for (const auto& v : m.voci) {
        if (v.indice != indice) continue;
        if (!v.abilitata) return false;
        uint8_t& f = att[static_cast<size_t>(v.slot)];
        // The flag changes if it still agrees with the check mark the menu was built with.
        // Choosing the same entry twice from one menu switches it once; the second call returns
        // false.
        if (f == 1 && v.spuntata) {
            f = 0;
            return true;
        }
        if (f != 1 && !v.spuntata) {
            f = 1;
            return true;
        }
        return false;
    }
    const bool on = m.tuttoOn && indice == *m.tuttoOn;
    const bool off = m.tuttoOff && indice == *m.tuttoOff;
    if (!on && !off) return false;
    for (const auto& v : m.voci) {
        const DescrizioneTipo* d = TipoDelloSlot(v.slot);
        // Values are read again here under the MenuTutti rule, whatever the entry's enabled state.
        // "All off" also passes over slots without values, which keep their flag.
        if (d && HaValori(s.Condizioni, *d, v.slot, Uso::MenuTutti, s.NumeroMassimo, &s))
            att[static_cast<size_t>(v.slot)] = on ? 1 : 0;
    }
    return true;
}

void DopoCambioAttivazione(StatoProgramma& s) {
    s.SistemaModificato = true;
    // A system not yet developed has no results for the change to outdate, so this flag is left as
    // it was.
    if (s.SistemaSviluppato) s.CondizModificate = true;
}

} // namespace numelio
