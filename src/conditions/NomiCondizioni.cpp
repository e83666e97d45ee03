#include "conditions/NomiCondizioni.h"

#include <array>
#include <string>

namespace numelio {

namespace {

struct TabellaNomi {
    std::array<std::string, 201> nomi;

    TabellaNomi() {
        auto metti = [this](int slot, const char* nome) { nomi[slot] = nome; };
        metti(0, "Colonne filtro AND");
        metti(1, "Segni Pari");
        metti(2, "Pari Consecutivi");
        metti(3, "Segni Dispari");
        metti(4, "Dispari Consecutivi");
        metti(5, "Consecutivi 4");
        metti(6, "Consecutivi 3");
        metti(7, "Consecutivi 2");
        metti(8, "Consecutivi 2  P.n ");
        metti(9, "Simmetrie Totali");
        metti(10, "Simmetrie Diretta");
        metti(11, "Simmetrie Inversa");
        metti(12, "Gemelli");
        metti(13, "Ponte");
        metti(14, "Ponte Passo n");
        metti(15, "Interruzioni");
        metti(16, "Interruzioni Pari");
        metti(17, "Interruz. Dispari");
        metti(18, "Interr. Consecutivi");
        metti(19, "Distanze Pari");
        metti(20, "Distanze Dispari");
        metti(21, "Gruppi Pari");
        metti(22, "Gruppi Dispari");
        for (int k = 1; k <= 11; ++k) {
            const std::string n =
                k < 10 ? " " + std::to_string(k) + " )" : " " + std::to_string(k) + ")";
            nomi[22 + k] = n + " Sequele Pari Dispari";
            nomi[50 + k] = n + " Pari Dispari";
        }
        metti(34, "Vortice diretto");
        metti(35, "Vortice Bracci diretto");
        metti(36, "Vortice inverso");
        metti(37, "Vortice Bracci inverso");
        for (int k = 1; k <= 4; ++k)
            nomi[37 + k] = "Sequenze " + std::to_string(k);
        metti(45, "Decine Differenti");
        metti(46, "Confr. col. Vin");
        metti(47, "Confr. Con. Vin. -1 +1");
        metti(48, "Consec. pronostico 4");
        metti(49, "Consec. pronostico 3");
        metti(50, "Consec. pronostico 2");
        metti(62, "Unità Differenti");
        metti(63, "Consecutivi Tot");
        metti(64, "Consecutivi Max");
        metti(78, "Ritardi Vari");
        metti(79, "Somma Unità+Decine Diff.");
        for (int k = 0; k < 12; ++k)
            nomi[88 + k] =
                "Posizione " + std::to_string(k / 2 + 1) + "° " + (k % 2 == 0 ? "Decina" : "Unita");
        for (int k = 0; k < 8; ++k)
            nomi[100 + k] = "Resto Diviso " + std::to_string(k + 2);
        metti(108, "Diff tra Somme Min");
        metti(109, "Diff tra Somme Max");
        metti(110, "Numero di Cifre");
        metti(111, "Somma Totale");
        metti(112, "Somma Pari");
        metti(113, "Somma Dispari");
        metti(114, "Somma Ritardi");
        metti(115, "Distanza Estrema");
        metti(116, "Distanza Minima");
        metti(117, "Distanza Massima");
        metti(118, "Distanza Media");
        for (int k = 1; k <= 6; ++k)
            nomi[118 + k] = " " + std::to_string(k) + "° Casella";
        metti(125, "Baricentro Totale");
        metti(126, "Baricentro Pari");
        metti(127, "Baricentro Dispari");
        metti(128, "Somma Decina");
        metti(129, "Somma Unita");
        metti(130, "Somma Tot. Dec.Uni.");
        for (int d = 0; d <= 9; ++d)
            nomi[131 + d] = "Presenza Cifra N° " + std::to_string(d);
        metti(141, "Somma Ambata");
        metti(142, "Ritardo Ambi");
        metti(143, "Somma + Somma Picchetto");
        int k = 1;
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 6; ++j)
                nomi[144 + k++] = "Dist. Tra Numeri " + std::to_string(i) + " " + std::to_string(j);
    }
};

} // namespace

const char* NomeCondizione(int slot) {
    static const TabellaNomi tabella;
    if (slot < 0 || slot > 200) return "";
    return tabella.nomi[slot].c_str();
}

} // namespace numelio
