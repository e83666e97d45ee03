/*
 * Works out the message form from a mode number and four measured line widths. The table gives
 * each mode its buttons, focus, Esc button and icon; FormaDelModo expands a row, and
 * CalcolaDisposizioneAvviso adds captions and positions to that. Nothing is kept between calls.
 */
#include "shell/DisposizioneAvviso.h"

#include <algorithm>
#include <cmath>

namespace numelio {

namespace {

struct RigaModo {
    int modo;
    int bottoni; // 2 = buttons 1 and 2, 1 = button 2 alone, 3 = all three
    int esc;
    int fuoco;
    IconaAvviso icona;
    bool casella;
};

constexpr RigaModo TabellaModi[] = {
    {100, 2, 2, 1, IconaAvviso::Domanda, false}, {101, 2, 2, 1, IconaAvviso::Domanda, true},
    {102, 2, 2, 1, IconaAvviso::Domanda, false}, {103, 2, 2, 1, IconaAvviso::Teschio, false},
    {104, 2, 2, 1, IconaAvviso::Teschio, false}, {105, 2, 2, 1, IconaAvviso::Esclamazione, false},
    {106, 2, 2, 2, IconaAvviso::Domanda, false}, {112, 1, 2, 2, IconaAvviso::Domanda, true},
    {113, 1, 2, 2, IconaAvviso::Domanda, false}, {114, 1, 2, 2, IconaAvviso::Teschio, false},
    {120, 3, 3, 1, IconaAvviso::Domanda, false},
};

// Returns null for a mode outside the table; FormaDelModo then leaves all buttons and the icon
// off.
const RigaModo* Trova(int modo) {
    for (const auto& r : TabellaModi)
        if (r.modo == modo) return &r;
    return nullptr;
}

} // namespace

bool ModoConosciuto(int modo) {
    return Trova(modo) != nullptr;
}

ModoAvvisoForma FormaDelModo(int modo) {
    ModoAvvisoForma f;
    f.modo = modo;
    const RigaModo* r = Trova(modo);
    if (!r) return f;
    // Button 2 is present in every known mode; the code only decides whether 1 and 3 join it.
    f.bottoni[1] = r->bottoni != 1;
    f.bottoni[2] = true;
    f.bottoni[3] = r->bottoni == 3;
    f.bottoneEsc = r->esc;
    f.bottoneFuoco = r->fuoco;
    f.icona = r->icona;
    f.conIcona = true;
    f.casella = r->casella;
    return f;
}

DisposizioneAvviso CalcolaDisposizioneAvviso(int modo,
                                             const std::array<double, 4>& larghezzeRighe) {
    using namespace MisureAvviso;
    DisposizioneAvviso l;
    l.forma = FormaDelModo(modo);
    const double larghissima = *std::max_element(larghezzeRighe.begin(), larghezzeRighe.end());
    const double w = std::max(LarghezzaMinima, larghissima) + Margine;
    l.larghezza = w;
    // Rounding comes before halving, so half twips can remain: 5040 - 1001.4 gives 4039, then
    // 2019.5.
    for (int i = 0; i < 4; ++i)
        l.leftRighe[i] = std::round(w - larghezzeRighe[i]) / 2;

    l.caption = {"", "Sì", "No", "Annulla"};
    const bool dueAnnulla = modo == 101 || modo == 104 || modo == 105;
    const bool soloOk = modo == 112 || modo == 113 || modo == 114;
    if (dueAnnulla) l.caption[2] = "Annulla";
    if (soloOk) l.caption[2] = "OK";

    const double centrato = w / 2 - LarghezzaBottone / 2;
    // At the smallest width, 5040, button 2 stands at 3440 here and at 2012.5 when centred.
    // Buttons a mode does not show keep position 0.
    if (modo >= 100 && modo <= 106) {
        l.leftBottoni[1] = 580;
        l.leftBottoni[2] = w - 1600;
    } else if (soloOk) {
        l.leftBottoni[2] = centrato;
    } else if (modo == 120) {
        l.leftBottoni[1] = 580;
        l.leftBottoni[2] = centrato;
        l.leftBottoni[3] = w - 1600;
    }
    return l;
}

} // namespace numelio
