/*
 * Turns a count code into one whole number measured on a column. The switch runs the engine
 * function that yields the measure and picks one field of its result, so nothing is kept between
 * calls. MisuraDellaRiga ties a row's code and the forecast ranks into a callable that needs only
 * the column, while CodiceRiga separately translates a table row into its code.
 */
#include "conditions/MisureConteggio.h"

#include "common/StatoProgramma.h"

#include <algorithm>

namespace numelio {

std::array<int32_t, 91> RanghiPronostico(const StatoProgramma& s) {
    std::array<int32_t, 91> r{};
    // Incremented before it is stored, so the first rank is 6. A forecast of 3, 17 and 40 gives
    // r[3] = 6, r[17] = 7 and r[40] = 8: forecast neighbours differ by exactly 1 however far apart
    // the numbers are.
    int32_t rango = 5;
    for (int n = 1; n <= std::min(s.NumeroMassimo, 90); ++n)
        if (s.NumeriPronostico[static_cast<size_t>(n)] > 0) r[static_cast<size_t>(n)] = ++rango;
    return r;
}

int CalcolaMisuraConteggio(int codice, Colonna c, const std::array<int32_t, 91>& ranghi) {
    switch (codice) {
    case 1:
        return CalcolaPariDispari(c).ContaPari;
    case 2:
        return CalcolaPariDispari(c).PariConsecutivi;
    case 3:
        // The six numbers are either even or odd, so 2 even ones leave 4 odd.
        return 6 - CalcolaPariDispari(c).ContaPari;
    case 4:
        return CalcolaPariDispari(c).DispariConsecutivi;
    case 5:
        return CalcolaConsecutivi(c).Consecutivi4;
    case 6:
        return CalcolaConsecutivi(c).Consecutivi3;
    case 7:
        return CalcolaConsecutivi(c).Consecutivi2;
    case 8:
        return CalcolaConsecutivi(c).Consecutivi2Pn;
    case 9:
        return CalcolaPariDispari(c).SimmetriaTotale;
    case 10:
        return CalcolaPariDispari(c).SimmetriaDiretta;
    case 11:
        return CalcolaPariDispari(c).SimmetriaInversa;
    case 12:
        return CalcolaDistanze(c).DistanzeDiverse;
    case 13:
        return CalcolaPonti(c).Ponti;
    case 14:
        return CalcolaPonti(c).PontiPassoN;
    case 15:
        return CalcolaPariDispari(c).Interruzioni;
    case 16:
        return CalcolaPariDispari(c).InterruzioniPari;
    case 17:
        return CalcolaPariDispari(c).InterruzioniDispari;
    case 18:
        return CalcolaPariDispari(c).InterruzioniConsecutive;
    case 19:
        return CalcolaPariDispari(c).DistanzePari;
    case 20:
        return CalcolaPariDispari(c).DistanzeDispari;
    case 21:
        return CalcolaPariDispari(c).GruppiPari;
    case 22:
        return CalcolaPariDispari(c).GruppiDispari;
    case 34:
        return CalcolaPariDispari(c).VorticeDiretto;
    case 35:
        return CalcolaPariDispari(c).BracciDiretto;
    case 36:
        return CalcolaPariDispari(c).VorticeInverso;
    case 37:
        return CalcolaPariDispari(c).BracciInverso;
    case 38:
    case 39:
    case 40:
    case 41:
        // Codes 38 to 41 read entries 1 to 4.
        return CalcolaConsecutivi(c).SequenzeColonna[static_cast<size_t>(codice - 37)];
    case 45:
        return CalcolaCifre(c).DecineDifferenti;
    case 48:
        return CalcolaVicinePronostico(c, ranghi).Quaterne;
    case 49:
        return CalcolaVicinePronostico(c, ranghi).Terne;
    case 50:
        return CalcolaVicinePronostico(c, ranghi).Coppie;
    case 62:
        return CalcolaCifre(c).UnitaDifferenti;
    case 63:
        return CalcolaConsecutivi(c).ConsecutiviTot;
    case 64:
        return CalcolaConsecutivi(c).ConsecutiviMax;
    case 79: {
        const MisureCifre m = CalcolaCifre(c);
        return m.DecineDifferenti + m.UnitaDifferenti;
    }
    default:
        // This 0 looks the same as a measured 0, so a caller cannot detect a code without a case,
        // such as 46, from the result.
        return 0;
    }
}

MisuraRiga MisuraDellaRiga(const StatoProgramma& s, const EditoreConteggi& e, int r) {
    // Slot and ranks are captured by value: the ranks are worked out once instead of per column,
    // and the callable does not refer to the state or the editor afterwards. A later change of the
    // forecast or of the row's slot needs a new callable.
    return [codice = e.Riga(r).slot, ranghi = RanghiPronostico(s)](Colonna c) {
        return CalcolaMisuraConteggio(codice, c, ranghi);
    };
}

int CodiceRiga(int riga) {
    constexpr int oltre[] = {45, 48, 49, 50, 63, 64};
    if (riga >= 1 && riga <= 22) return riga;
    // Row 23 reads oltre[0] = 45 and row 28 reads oltre[5] = 64, so RigheCondizioniUno and the
    // length of this list must change together.
    if (riga >= 23 && riga <= RigheCondizioniUno) return oltre[riga - 23];
    return 0;
}

} // namespace numelio
