/*
 * Holds the values and the numbered grid behind the calibration editor and turns both into the
 * records used for files and marking. Values are copied in by ValoriDaFile, checked by
 * ControllaValori, stepped by ApplicaPasso and copied out by the three "DaValori" functions. The
 * grid is derived: NumeraCaselle computes numeri_ from the mask, the count, the orientation and
 * the direction, and MemorizChiudiValori2 reads only numeri_. Code that changes one of those
 * public members directly must therefore call NumeraCaselle before it exports the shape.
 */
#include "print/ModelloTaratura.h"

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"

#include <algorithm>
#include <climits>

namespace numelio {

namespace {

// Replaces an out-of-range value with riserva instead of moving it to the nearest limit: a mark
// height of 401 becomes 280, not 400. Both limits are accepted values.
void Entro(int32_t& v, int32_t minimo, int32_t massimo, int32_t riserva) {
    if (v < minimo || v > massimo) v = riserva;
}

// One button's effect. The pointer to member names the field to change, so a single loop in
// ApplicaPasso serves all buttons.
struct Passo {
    GruppoPassi gruppo;
    int indice;
    int32_t ValoriEditorTaratura::*valore;
    int32_t passo;
    bool conMinimo;
    int32_t minimo;
};

using V = ValoriEditorTaratura;
// Rows are found by group and index, so their order is free, but a pair must occur once because
// the first match wins. The mark size interleaves its buttons: 5 and 7 change the height, 6 and 8
// the width.
constexpr Passo Passi[] = {
    {GruppoPassi::ComPosStampa, 1, &V::PosizioneVerticale, -10, true, -1000},
    {GruppoPassi::ComPosStampa, 2, &V::PosizioneVerticale, 10, true, -1000},
    {GruppoPassi::ComPosStampa, 3, &V::PosizioneOrizzontale, -10, true, -1000},
    {GruppoPassi::ComPosStampa, 4, &V::PosizioneOrizzontale, 10, true, -1000},
    {GruppoPassi::ComSpazAB, 1, &V::PassoVerticale, -1, true, 0},
    {GruppoPassi::ComSpazAB, 2, &V::PassoVerticale, 1, true, 0},
    {GruppoPassi::ComSpazAB, 3, &V::PassoOrizzontale, -1, true, 0},
    {GruppoPassi::ComSpazAB, 4, &V::PassoOrizzontale, 1, true, 0},
    {GruppoPassi::ComSpazAB, 5, &V::AltezzaCasella, -1, false, 0},
    {GruppoPassi::ComSpazAB, 7, &V::AltezzaCasella, 1, false, 0},
    {GruppoPassi::ComSpazAB, 6, &V::LarghezzaCasella, -1, false, 0},
    {GruppoPassi::ComSpazAB, 8, &V::LarghezzaCasella, 1, false, 0},
    {GruppoPassi::ComSpazAB, 12, &V::DistanzaVertPannelli, -10, true, 1},
    {GruppoPassi::ComSpazAB, 13, &V::DistanzaVertPannelli, 10, true, 1},
    {GruppoPassi::ComSpazAB, 14, &V::DistanzaOrizPannelli, -10, true, 1},
    {GruppoPassi::ComSpazAB, 15, &V::DistanzaOrizPannelli, 10, true, 1},
};

} // namespace

void ControllaValori(ValoriEditorTaratura& v) {
    Entro(v.PannelliOrizzontali, 1, 9, 6);
    Entro(v.PannelliVerticali, 1, 6, 1);
    Entro(v.AltezzaCasella, 1, 400, 280);
    Entro(v.Inchiostro, 1, 3, 1);
    Entro(v.PosizioneVerticale, -1000, 20000, 1);
    Entro(v.PosizioneOrizzontale, -1000, 20000, 1);
    Entro(v.PassoOrizzontale, 1, 4000, 30);
    Entro(v.PassoVerticale, 1, 4000, 30);
    Entro(v.DistanzaOrizPannelli, 1, 1000, 200);
    Entro(v.DistanzaVertPannelli, 1, 1000, 200);
    Entro(v.EtichettaX, 1, 9999, 1);
    Entro(v.EtichettaY, 1, 9999, 1);
}

void AzzeraValoriStampa(ValoriEditorTaratura& v) {
    v.PosizioneVerticale = v.PosizioneOrizzontale = 500;
    v.PassoOrizzontale = v.PassoVerticale = 300;
    v.AltezzaCasella = v.LarghezzaCasella = 150;
    v.EtichettaX = v.EtichettaY = 1;
    v.DistanzaOrizPannelli = v.DistanzaVertPannelli = 1;
    // The panel counts and the ink are not reset above; they keep their values unless this check
    // finds them out of range.
    ControllaValori(v);
}

bool ApplicaPasso(ValoriEditorTaratura& v, GruppoPassi gruppo, int indice) {
    for (const Passo& p : Passi) {
        if (p.gruppo != gruppo || p.indice != indice) continue;
        // The sum is made in 64 bits so that a step from the edge of int32_t cannot overflow.
        int64_t nuovo = static_cast<int64_t>(v.*p.valore) + p.passo;
        // The floor holds for steps in both directions. A print position of -995 stepped by -10
        // gives -1005 and is stored as -1000.
        if (p.conMinimo && nuovo < p.minimo) nuovo = p.minimo;
        // A result that does not fit leaves the value as it was, yet returns true because the
        // button was recognised.
        if (nuovo > INT32_MAX || nuovo < INT32_MIN) return true;
        v.*p.valore = static_cast<int32_t>(nuovo);
        return true;
    }
    return false;
}

// Copies without checking ranges, so values read from a file still need ControllaValori. The ink
// is passed separately from the two records.
ValoriEditorTaratura ValoriDaFile(const ValoriTaratura& t, const PannelliTaratura& p,
                                  int32_t Inchiostro) {
    ValoriEditorTaratura v;
    v.PosizioneVerticale = t.PosizioneVerticale;
    v.PosizioneOrizzontale = t.PosizioneOrizzontale;
    v.PassoOrizzontale = t.DistanzaNumeriOriz;
    v.PassoVerticale = t.DistanzaNumeriVert;
    v.AltezzaCasella = t.AltezzaMarcatore;
    v.EtichettaX = t.CommentoOriz;
    v.EtichettaY = t.CommentoVert;
    v.LarghezzaCasella = t.LarghezzaMarcatore;
    v.DistanzaOrizPannelli = p.DistanzaOrizPannelli;
    v.DistanzaVertPannelli = p.DistanzaVertPannelli;
    v.PannelliOrizzontali = p.PannelliOrizzontali;
    v.PannelliVerticali = p.PannelliVerticali;
    v.Inchiostro = Inchiostro;
    return v;
}

ValoriTaratura TaraturaDaValori(const ValoriEditorTaratura& v) {
    ValoriTaratura t;
    t.PosizioneVerticale = v.PosizioneVerticale;
    t.PosizioneOrizzontale = v.PosizioneOrizzontale;
    t.DistanzaNumeriOriz = v.PassoOrizzontale;
    t.DistanzaNumeriVert = v.PassoVerticale;
    t.AltezzaMarcatore = v.AltezzaCasella;
    t.CommentoOriz = v.EtichettaX;
    t.CommentoVert = v.EtichettaY;
    t.LarghezzaMarcatore = v.LarghezzaCasella;
    return t;
}

PannelliTaratura PannelliDaValori(const ValoriEditorTaratura& v) {
    // The values are positional: gap across, gap down, panels across, panels down. They must
    // follow the order PannelliTaratura expects.
    return {v.DistanzaOrizPannelli, v.DistanzaVertPannelli, v.PannelliOrizzontali,
            v.PannelliVerticali};
}

ArgomentiMarcatura ArgomentiDaValori(const ValoriEditorTaratura& v) {
    ArgomentiMarcatura a;
    a.PassoVerticale = v.PassoVerticale;
    a.PassoOrizzontale = v.PassoOrizzontale;
    a.PosizioneOrizzontale = v.PosizioneOrizzontale;
    a.PosizioneVerticale = v.PosizioneVerticale;
    a.EtichettaX = v.EtichettaX;
    a.EtichettaY = v.EtichettaY;
    a.AltezzaCasella = v.AltezzaCasella;
    a.LarghezzaCasella = v.LarghezzaCasella;
    a.Inchiostro = v.Inchiostro;
    return a;
}

std::vector<ModelloTaratura::Cella> ModelloTaratura::OrdineScrittura() const {
    std::vector<Cella> ordine;
    ordine.reserve(484);
    for (int a = 0; a < 22; ++a)
        for (int b = 0; b < 22; ++b) {
            // The inner index runs 0 to 21 for direction 1 and 21 to 0 otherwise, while the outer
            // one always rises. Horizontal with direction 0 thus starts at (0, 21), vertical at
            // (21, 0).
            const int avanti = Direzione == 1 ? b : 21 - b;
            if (Verticale)
                ordine.emplace_back(avanti, a); // column a, rows down or up
            else
                ordine.emplace_back(a, avanti); // row a, columns right or left
        }
    return ordine;
}

// A cell left out gets 0 and uses up no number. With a count of 3, horizontal direction 1 and only
// (0, 1) left out, cells (0, 0), (0, 2) and (0, 3) get 1, 2 and 3 and the rest 0. Every cell is
// rewritten, so numbers set through ImpostaNumero are lost.
void ModelloTaratura::NumeraCaselle() {
    int32_t contatore = 0;
    for (const auto& [r, c] : OrdineScrittura()) {
        numeri_[r][c] = 0;
        if (Libera(r, c) && contatore < NumeriScheda) numeri_[r][c] = ++contatore;
    }
}

void ModelloTaratura::InvertiCasella(int r, int c) {
    // The reference leads into Maschera itself, with the indexes swapped when vertical, so r and c
    // are grid coordinates as shown. They are not checked and must lie in 0..21.
    int32_t& m = MascheraCella(r, c);
    m = m == CellaEsclusa ? 0 : CellaEsclusa;
    NumeraCaselle();
}

void ModelloTaratura::AzzeraForma() {
    for (auto& riga : Maschera)
        riga.fill(0);
    NumeraCaselle();
}

void ModelloTaratura::MemorizChiudiValori2(TabellaFormaPannello& Forma, int32_t& ColonnePannello,
                                           int32_t& RighePannello) const {
    // Forma counts rows and columns from 1, so the copy below does not reach its row 0 and column
    // 0; clearing first leaves them at 0.
    for (auto& riga : Forma)
        riga.fill(0);
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c)
            Forma[r + 1][c + 1] = numeri_[r][c] > 0 ? numeri_[r][c] : 0;
    ColonnePannello = RighePannello = 0;
    for (int r = 0; r < 22; ++r)
        for (int c = 0; c < 22; ++c) {
            const int32_t v = numeri_[r][c];
            if (v <= 0 || v >= 200) continue;
            // The limits are 1-based, like Forma. If the numbered cells reach (2, 0) and (0, 4),
            // the result is 5 columns and 3 rows; with no number in use both stay 0.
            ColonnePannello = std::max(ColonnePannello, c + 1);
            RighePannello = std::max(RighePannello, r + 1);
        }
}

GrigliaTaratura ModelloTaratura::Griglia() const {
    GrigliaTaratura g;
    MemorizChiudiValori2(g.Forma, g.ColonnePannello, g.RighePannello);
    // The mask is stored as held, not transposed, whereas Forma follows the grid as shown.
    g.Maschera = Maschera;
    g.NumeriScheda = NumeriScheda;
    g.Verticale = Verticale ? 1 : 0;
    g.Direzione = Direzione;
    return g;
}

void ModelloTaratura::DaGriglia(const MascheraTaratura& m, int32_t numeri, int32_t verticale,
                                int32_t direzione) {
    Maschera = m;
    NumeriScheda = numeri;
    // The options are normalised before numbering, which depends on them: any value other than 1
    // means horizontal or direction 0.
    Verticale = verticale == 1;
    Direzione = direzione == 1 ? 1 : 0;
    NumeraCaselle();
}

void CaricaFormaPannelloCorrente(StatoProgramma& stato, const CartellaProgramma& cartella) {
    if (stato.NomeTaratura.empty()) return;
    CaricaFormaPannello(cartella(FileGrigliaTaratura(stato.NomeTaratura)), stato.FormaPannello,
                        stato.ColonnePannello, stato.RighePannello);
}

void RinfrescaFormaPannello(StatoProgramma& stato, const CartellaProgramma& cartella) {
    // The default name is written back into the program state, so later calls see it too.
    if (stato.NomeTaratura.empty()) stato.NomeTaratura = "Prova";
    ModelloTaratura m(stato.NumeroMassimo);
    int32_t numeri = 0, verticale = 0, direzione = 0;
    (void)LeggiFormaPannello(cartella(FileGrigliaTaratura(stato.NomeTaratura)), stato.NumeroMassimo,
                             m.Maschera, numeri, verticale, direzione);
    // Having the mask in place is not enough; this call sets the options and numbers the cells. A
    // count still at 0 numbers no cell, so the exported shape and its limits are all 0.
    m.DaGriglia(m.Maschera, numeri, verticale, direzione);
    m.MemorizChiudiValori2(stato.FormaPannello, stato.ColonnePannello, stato.RighePannello);
}

} // namespace numelio
