/*
 * Edits, counts and prints the cells of one even/odd sequence, keeping the defined cells together
 * at the left end. ModificaCasellaSequela enforces this one cell at a time and reports a refusal
 * through its result; showing AvvisoSequeleProgressive is left to the caller.
 */
#include "conditions/Sequele.h"

#include "common/Messaggi.h"
#include "common/StatoProgramma.h"

namespace numelio {

namespace {

constexpr uint8_t Vuota = 3;

bool Definita(uint8_t cella) {
    return cella < Vuota;
}

} // namespace

EsitoCasella ModificaCasellaSequela(RigaSchema& celle, int c, int& modo) {
    if (c < 1 || c > 6) return EsitoCasella::Nessuno;
    const auto i = static_cast<size_t>(c);
    // Blanking needs no defined left neighbour, so CasellaVuota passes. A refusal returns before
    // the cell or modo is touched.
    if (c > 1 && modo < CasellaVuota && !Definita(celle[i - 1])) return EsitoCasella::Rifiutata;
    // A cell with a defined right neighbour does not become blank.
    if (c < 6 && Definita(celle[i + 1]) &&
        (modo == CasellaVuota || (modo == CicloCasella && celle[i] == 2)))
        modo = CasellaD;
    // The mode sets the cell one step before what it asks for; the step follows.
    switch (modo) {
    case CasellaP:
        celle[i] = 0;
        break;
    case CasellaD:
        celle[i] = Vuota;
        break;
    case CasellaPD:
        celle[i] = 1;
        break;
    case CasellaVuota:
        celle[i] = 2;
        break;
    default:
        break;
    }
    // From 3 the step wraps to 0: CasellaD puts 3 and ends at 0 ("D"), CasellaVuota puts 2 and
    // ends at 3 (blank). CicloCasella steps from the value the cell holds.
    celle[i] = celle[i] >= Vuota ? 0 : static_cast<uint8_t>(celle[i] + 1);
    return EsitoCasella::Cambiata;
}

int CelleDefinite(const RigaSchema& celle) {
    int n = 0;
    for (size_t p = 1; p <= 6; ++p)
        n += Definita(celle[p]) ? 1 : 0;
    return n;
}

std::string TestoSequela(const RigaSchema& celle) {
    static const char* const testi[] = {"D", "P", " * ", " - "};
    std::string t;
    // A value above 3 is shown as a blank, which keeps the index inside the four texts.
    for (size_t p = 1; p <= 6; ++p)
        t += testi[celle[p] <= Vuota ? celle[p] : Vuota];
    return t;
}

void AvvisoSequeleProgressive(StatoProgramma& s, Messaggi& messaggi) {
    s.ModoAvviso = messaggi.Avviso(113, "Informazione",
                                   {"", "Le Sequele vanno inserite",
                                    "progressivamente incominciando dalla",
                                    "prima casella a sinistra:"});
}

} // namespace numelio
