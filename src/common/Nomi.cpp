/*
 * Fills three fixed tables in place; each call writes every entry again, so repeating it changes
 * nothing.
 */
#include "common/Nomi.h"

namespace numelio {

void LettereLivello(NomiDeiLivelli& NomiLivello) {
    static constexpr char Lettere[] = "ABCDEFGHILMNOPQRSTUV";
    NomiLivello[0] = "--";
    for (int i = 0; i < 20; ++i) {
        // Braces make a two-character string, where parentheses would take the letter as a repeat
        // count. i = 9 gives "L " in entry 10.
        NomiLivello[1 + i] = std::string{Lettere[i], ' '};
        NomiLivello[21 + i] = std::string{Lettere[i], Lettere[i]};
    }
}

void RiempiNumeroPari(std::array<uint8_t, 91>& NumeroPari) {
    NumeroPari.fill(0);
    NumeroPari[0] = 1;
    for (int i = 2; i <= 50; i += 2) {
        NumeroPari[i] = 1;
        NumeroPari[i - 1] = 0;
    }
}

void RiempiLettereQuadro(std::array<std::string, 21>& LettereQuadro) {
    LettereQuadro[0].clear();
    for (int i = 1; i <= 20; ++i) LettereQuadro[i] = std::string(1, static_cast<char>('A' + i - 1));
}

} // namespace numelio
