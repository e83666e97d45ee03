/*
 * Changes the points and consecutive codes of a row, with their recovery levels, from keys,
 * clicks, level choices and drags. The profile decides which measures and keys apply, and Valido
 * guards each change against it. Premi, Movimento and Rilascio share the pressed cell (-1 for
 * none) and the drag flags, while the row itself stays with the caller.
 */
#include "filters/SegnaPresenze.h"

namespace numelio {

// Does no range check, so callers test Valido first.
uint8_t& SegnaPresenze::Cella(RigaFiltro& r, int misura, int valore) {
    return misura == 0 ? r.punti[static_cast<size_t>(valore)]
                       : r.consecutivi[static_cast<size_t>(valore)];
}

uint8_t SegnaPresenze::Codice(const RigaFiltro& r, int misura, int valore) {
    if (valore < 0 || valore > 6) return 0;
    return misura == 0 ? r.punti[static_cast<size_t>(valore)]
                       : r.consecutivi[static_cast<size_t>(valore)];
}

uint8_t SegnaPresenze::Livello(const RigaFiltro& r, int misura, int valore) {
    if (valore < 0 || valore > 6) return 0;
    // The levels of both measures lie in one array, seven per measure: consecutive value 3 is at 1
    // * 7 + 3 = 10.
    return r.livelli[static_cast<size_t>(misura * 7 + valore)];
}

bool SegnaPresenze::Valido(int misura, int valore) const {
    return misura >= 0 && misura < profilo_.righe && valore >= 0 && valore <= 6;
}

// Every mark but a level's takes the level away.
void SegnaPresenze::Imposta(RigaFiltro& r, int misura, int valore, uint8_t codice) {
    Cella(r, misura, valore) = codice;
    r.livelli[static_cast<size_t>(misura * 7 + valore)] = 0;
}

void SegnaPresenze::Clic(RigaFiltro& r, int misura, int valore) {
    if (!Valido(misura, valore)) return;
    // Only code 1 turns to 0, so a recovery (2) becomes accepted and loses its level.
    Imposta(r, misura, valore, Cella(r, misura, valore) == 1 ? 0 : 1);
}

int SegnaPresenze::Tasto(RigaFiltro& r, int misura, int valore, char tasto) {
    if (valore < 0) return 0;
    if (Valido(misura, valore)) {
        if (profilo_.ogniTastoAlterna) {
            Clic(r, misura, valore);
        } else {
            switch (tasto) {
            case '\b':
            case '-':
            case 'C':
            case 'c':
                Imposta(r, misura, valore, 0);
                break;
            case ' ':
            case '+':
            case 'S':
            case 's':
                Imposta(r, misura, valore, 1);
                break;
            case 'R':
            case 'r':
                if (profilo_.recupero) Clic(r, misura, valore);
                break;
            default:
                break;
            }
        }
    }
    // Reached by an unknown key too, which moves on without a change. From 6 the result is 0 or 6,
    // as the profile says.
    if (valore < 6) return valore + 1;
    return profilo_.avvolge ? 0 : 6;
}

void SegnaPresenze::ScegliLivello(RigaFiltro& r, int misura, int valore, int livello) {
    if (!profilo_.recupero || !Valido(misura, valore)) return;
    if (livello < 1 || livello > 40) {
        Imposta(r, misura, valore, 0);
        return;
    }
    // Written directly, since Imposta would set the level to 0. A level outside 1 to 40 took the
    // branch above and left code 0.
    Cella(r, misura, valore) = 2;
    r.livelli[static_cast<size_t>(misura * 7 + valore)] = static_cast<uint8_t>(livello);
}

void SegnaPresenze::Premi(int misura, int valore) {
    premutoMisura_ = misura;
    premutoValore_ = valore;
    trascina_ = false;
    cambiatoTrascinando_ = false;
}

bool SegnaPresenze::Movimento(RigaFiltro& r, int misura, int valore, bool sinistro, bool destro) {
    if (premutoMisura_ < 0 || (!sinistro && !destro)) return false;
    if (!trascina_ && misura == premutoMisura_ && valore == premutoValore_) return false;
    auto applica = [&](int m, int v) {
        if (!Valido(m, v)) return false;
        const uint8_t codice = sinistro ? 1 : 0;
        // A value that already has the code is no change, which matters at the release. A recovery
        // differs from both 0 and 1, so a drag over it always replaces it.
        if (Cella(r, m, v) == codice) return false;
        Imposta(r, m, v, codice);
        cambiatoTrascinando_ = true;
        return true;
    };
    bool cambiato = false;
    if (!trascina_) {
        trascina_ = true;
        cambiato = applica(premutoMisura_, premutoValore_);
    }
    return applica(misura, valore) || cambiato;
}

RilascioNumeri SegnaPresenze::Rilascio(RigaFiltro& r, int misura, int valore) {
    RilascioNumeri esito;
    const bool premuto = premutoMisura_ >= 0;
    // A drag that changed nothing falls through to the click. With value 2 already accepted, a
    // left drag from 2 that ends back on 2 and met only accepted values toggles 2 off.
    if (trascina_ && cambiatoTrascinando_) {
        esito.fineTrascinamento = true;
        esito.cambiato = true;
    } else if (premuto && Valido(misura, valore)) {
        Clic(r, misura, valore);
        esito.cambiato = true;
    }
    premutoMisura_ = premutoValore_ = -1;
    trascina_ = false;
    cambiatoTrascinando_ = false;
    return esito;
}

} // namespace numelio
