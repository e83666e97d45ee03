/*
 * Opens a single count row for whichever code the caller asks for, taking the row's name from the
 * descriptor of that slot and its levels from the shared count table.
 */
#include "conditions/ProfiloGemelli.h"

#include "common/NomiFinestre.h"
#include "conditions/MisureConteggio.h"
#include "conditions/ProfiloCoppie.h"
#include "conditions/TipiCondizione.h"

namespace numelio {

GruppoConteggi GruppoGemelli(int T) {
    const DescrizioneTipo* d = TipoDelloSlot(T);
    // T is replaced together with d, since the name index and the row's slot both use it later.
    // Slot 12 must therefore have a descriptor, as the second lookup is not tested.
    if (!d || d->valori != tipi::RigaConteggio) {
        T = 12;
        d = TipoDelloSlot(T);
    }
    GruppoConteggi g;
    g.caption = "Gemelli";
    const std::string nome = d->nomi.empty() ? std::string() : d->nomi[static_cast<size_t>(T - d->primoSlot)];
    g.righe.push_back({nome, T, 6});
    return g;
}

const ProfiloConteggi& ProfiloGemelli() {
    static const ProfiloConteggi p = [] {
        ProfiloConteggi p;
        p.finestra = NomiFinestre::CondizSola;
        p.gruppo = GruppoGemelli;
        p.livello = LivelloDelConteggio;
        p.impostaLivello = ImpostaLivelloDelConteggio;
        p.colonnaNomi = false;
        p.codiceFinestra = 21;
        p.coordinate = 43;
        p.misura = MisuraDellaRiga;
        return p;
    }();
    return p;
}

} // namespace numelio
