/*
 * Takes a full copy of the condition tables when constructed, then answers whether the tables in
 * use differ from it and can put it back. Both operations look only at the parts passed to the
 * constructor. They share one visitor that pairs each table of the copy with its counterpart, so
 * what is compared is exactly what is restored.
 */
#include "conditions/CicloModifica.h"

#include <utility>

namespace numelio {

namespace {

// Applies `f` to every table of a part, as (table of the copy, table in use).
template <class F> void PerTabella(ParteTabelle p, const TabelleCondizioni& a, TabelleCondizioni& b,
                                   F&& f) {
    // A table not listed under its part is neither compared nor restored.
    switch (p) {
    case ParteTabelle::Livelli:
        f(a.LivelloMin, b.LivelloMin);
        f(a.LivelloMax, b.LivelloMax);
        f(a.SommaLivelloMembri, b.SommaLivelloMembri);
        f(a.SommaLivelloMin, b.SommaLivelloMin);
        f(a.SommaLivelloMax, b.SommaLivelloMax);
        return;
    case ParteTabelle::Link:
        f(a.PosizioneLink, b.PosizioneLink);
        f(a.LinkCondiz, b.LinkCondiz);
        f(a.LinkUsato, b.LinkUsato);
        f(a.ErroriLink, b.ErroriLink);
        f(a.ErroriTotaliMin, b.ErroriTotaliMin);
        f(a.ErroriTotaliMax, b.ErroriTotaliMax);
        f(a.LinkSbagliatiMin, b.LinkSbagliatiMin);
        f(a.LinkSbagliatiMax, b.LinkSbagliatiMax);
        return;
    case ParteTabelle::Punti:
        f(a.PosizionePunti, b.PosizionePunti);
        f(a.PuntiCondiz, b.PuntiCondiz);
        f(a.QuadroPuntiUsato, b.QuadroPuntiUsato);
        f(a.PuntiIndovinati, b.PuntiIndovinati);
        f(a.QuadriSbagliatiMin, b.QuadriSbagliatiMin);
        f(a.QuadriSbagliatiMax, b.QuadriSbagliatiMax);
        return;
    case ParteTabelle::Picchetto:
        f(a.FiltriPicchetto, b.FiltriPicchetto);
        f(a.NumFiltriPicchetto, b.NumFiltriPicchetto);
        f(a.TabellaPicchetto, b.TabellaPicchetto);
        f(a.IntervalliPicchetto, b.IntervalliPicchetto);
        f(a.LivelliPicchetto, b.LivelliPicchetto);
        // Only entry 143 of the activations belongs to this part, so restoring it leaves the
        // activation of other slots as it is.
        f(a.AttivazioneCondiz[143], b.AttivazioneCondiz[143]);
        return;
    case ParteTabelle::Pesi:
        f(a.PesiNumeri, b.PesiNumeri);
        return;
    }
}

} // namespace

// The tables are held by reference and must outlive this object.
CicloModifica::CicloModifica(TabelleCondizioni& t, std::vector<ParteTabelle> parti)
    : t_(t), copia_(t), parti_(std::move(parti)) {}

bool CicloModifica::Modificato() const {
    bool diverso = false;
    // After the first difference the walk goes on, but the short circuit skips further
    // comparisons.
    for (ParteTabelle p : parti_)
        PerTabella(p, copia_, t_, [&](const auto& a, const auto& b) { diverso = diverso || a != b; });
    return diverso;
}

void CicloModifica::Ripristina() {
    for (ParteTabelle p : parti_)
        PerTabella(p, copia_, t_, [](const auto& a, auto& b) { b = a; });
}

} // namespace numelio
