/*
 * Builds a complete program state in one pass. All random values come from one generator started
 * from seme and are drawn in the order of the code, so adding, moving or removing a draw changes
 * the values drawn after it. The caller sets NumeroMassimo first, since table bounds are taken
 * from it, while F, P and colonneQuadro set the remaining sizes. Entries the loops pass over, such
 * as many with index 0, keep what the state held on entry.
 */
#pragma once
// A system with a value in every record of the settings file, for round trips: every cell,
// level, count and board of the current system filled from the program's own generator, all
// within the ranges the reader accepts.

#include "common/Casuale.h"
#include "common/StatoProgramma.h"

#include <algorithm>
#include <cstdint>

namespace numelio::test {

inline void RiempiSistemaDiProva(StatoProgramma& s, int32_t F, int P, int colonneQuadro,
                                 int64_t seme = 7) {
    Casuale r(seme);
    // Intero(n) serves as a draw from 0 to n - 1: cella gives 0 to 2, livello 0 to 40, lungo
    // -100000 to 99999 and intero16 -1000 to 999, so the casts lose nothing.
    auto cella = [&] { return static_cast<uint8_t>(r.Intero(3)); };
    auto livello = [&] { return static_cast<int32_t>(r.Intero(41)); };
    auto lungo = [&] { return static_cast<int32_t>(r.Intero(200000)) - 100000; };
    auto intero16 = [&] { return static_cast<int16_t>(static_cast<int>(r.Intero(2000)) - 1000); };
    const int N = s.NumeroMassimo;
    TabelleCondizioni& c = s.Condizioni;

    s.GaranziaSistema = 4;
    s.NumColonneFiltro = F;
    s.OpzioneGaranzia = 3;
    s.QuoteSistema = 5;
    s.ColonneFinali = 0;
    s.ColonneCondizionate = 0;
    s.ColonneInMemoria = 0;
    s.ColonneTotali = 0;
    s.ModoOrtogonale = 9;
    s.ColonneNonRidotte = 1234;
    int fissi = 0;
    for (int n = 1; n <= N; ++n) {
        int32_t v = static_cast<int32_t>(r.Intero(3));
        // fissi counts the twos drawn, not those kept, so the fifth and every later one become 1.
        if (v == 2 && ++fissi > 4) v = 1; // at most four fixed numbers
        s.NumeriPronostico[n] = v;
    }
    s.TipoSistema = "Sistema di prova";
    s.CondizModificate = true;
    // 87.5 is exact in binary floating point, so the value itself brings no rounding into a
    // comparison.
    s.CoperturaSistema = 87.5f;
    for (int k = 1; k <= 100; ++k)
        for (int v = 0; v <= 6; ++v)
            c.ValoriConteggio[k][v] = cella();
    for (int sl = 1; sl <= 200; ++sl) {
        for (int l = 1; l <= 15; ++l) {
            c.PosizioneLink[l][sl] = intero16();
            c.PosizionePunti[l][sl] = intero16();
        }
        c.LinkCondiz[sl] = static_cast<uint8_t>(r.Intero(256));
        c.PuntiCondiz[sl] = static_cast<uint8_t>(r.Intero(256));
    }
    for (int l = 1; l <= 15; ++l) {
        c.LinkUsato[l] = static_cast<uint8_t>(r.Intero(2));
        c.QuadroPuntiUsato[l] = static_cast<uint8_t>(r.Intero(2));
        for (int i = 0; i <= 1; ++i) {
            c.ErroriLink[i][l] = intero16();
            c.PuntiIndovinati[i][l] = intero16();
        }
    }
    for (int d = 0; d <= 9; ++d)
        for (int v = 0; v <= 7; ++v) {
            c.ValoriPresenzaCifra[d][v] = cella();
            c.LivelliPresenzaCifra[d][v] = livello();
        }
    for (int v = 0; v <= 10; ++v) {
        c.ValoriNumeroCifre[v] = cella();
        c.LivelliNumeroCifre[v] = livello();
    }
    for (int i = 0; i <= 9; ++i)
        for (int v = 0; v <= 10; ++v)
            c.ValoriResti[i][v] = cella();
    for (int i = 1; i <= 4; ++i)
        for (int v = 0; v <= 280; ++v)
            c.ValoriSomma[i][v] = cella();
    // These tables have an entry for 0 as well, so a row needs N + 1 places.
    for (int v = 0; v <= N; ++v) {
        for (int i = 1; i <= 3; ++i)
            c.ValoriBaricentro[i][v] = cella();
        for (int i = 1; i <= 4; ++i)
            c.ValoriDistanza[i][v] = cella();
        for (int i = 1; i <= 6; ++i)
            c.ValoriCasella[i][v] = cella();
        for (int p = 1; p <= 15; ++p)
            c.ValoriDistTraNumeri[p][v] = cella();
    }
    for (int k = 1; k <= 11; ++k) {
        c.SchemiSequele[k][0] = static_cast<uint8_t>(r.Intero(7));
        for (int j = 1; j <= 6; ++j) {
            c.SchemiSequele[k][j] = static_cast<uint8_t>(r.Intero(4));
            c.SchemiPariDispari[k][j] = cella();
        }
    }
    // Sizing comes before any write. F + 2 rows leave room for rows 0 to F and one more;
    // NumeriFiltro is filled from row 0, the other three from row 1.
    s.NumeriFiltro.Ridimensiona(F + 2, N + 1);
    s.PuntiFiltro.Ridimensiona(F + 2, 7);
    s.ConsecutiviFiltro.Ridimensiona(F + 2, 7);
    s.LivelliFiltro.Ridimensiona(F + 2, 14);
    for (int k = 0; k <= F; ++k)
        for (int n = 1; n <= N; ++n)
            s.NumeriFiltro(k, n) = static_cast<uint8_t>(r.Intero(2));
    for (int k = 1; k <= F; ++k)
        for (int v = 0; v <= 6; ++v) {
            s.PuntiFiltro(k, v) = cella();
            s.ConsecutiviFiltro(k, v) = cella();
            // One row holds two runs of seven levels: v = 6 fills columns 6 and 13, the last of
            // the 14.
            s.LivelliFiltro(k, v) = livello();
            s.LivelliFiltro(k, 7 + v) = livello();
        }
    for (int q = 1; q <= 20; ++q) {
        s.QuadroAttivo[q] = static_cast<uint8_t>(r.Intero(2));
        s.LogicaQuadro[q] = static_cast<uint8_t>(r.Intero(2));
        // Limits of 0 to 999 with the minimum not above the maximum (unless that is 0: none).
        auto limiti = [&](int32_t& minimo, int32_t& massimo) {
            // Each draw becomes 0 to 1999 and is halved after ordering, which keeps the order: 301
            // and 40 give a minimum of 20 and a maximum of 150.
            const int32_t a = intero16() + 1000, b = intero16() + 1000;
            minimo = std::min(a, b) / 2;
            massimo = std::max(a, b) / 2;
        };
        limiti(s.IndovinateMin[q], s.IndovinateMax[q]);
        limiti(s.PuntiTraMin[q], s.PuntiTraMax[q]);
        // Only boards 3, 6, 9, 12, 15 and 18 get columns, so boards with and without them are both
        // present when colonneQuadro is above 0.
        const int colonne = q % 3 == 0 ? colonneQuadro : 0;
        s.ColonneQuadro[q] = colonne;
        // The index of the last cell plus one is the size, and it has to be set before the marks
        // below are stored. A board without columns gets its zeros too.
        s.QuadriFiltro[q].assign(IndiceQuadro(colonne, N, N) + 1, 0);
        for (int cq = 1; cq <= colonne; ++cq) {
            for (int n = 1; n <= N; ++n)
                s.QuadriFiltro[q][IndiceQuadro(cq, n, N)] = static_cast<uint8_t>(r.Intero(2));
            for (int p = 0; p <= 6; ++p)
                s.PresenzeQuadro[q][cq][p] = static_cast<uint8_t>(r.Intero(2));
        }
    }
    for (int m = 0; m <= 20; ++m)
        s.QuadriOrAmmessi[m] = static_cast<uint8_t>(r.Intero(2));
    // AttivazioneCondiz is filled in three stretches that meet without overlap: 0 to 87 here, 88
    // to 99 with p = 0 to 11, and 100 to 200 after that.
    for (int k = 0; k <= 87; ++k) {
        for (int v = 0; v <= 6; ++v)
            c.LivelliConteggio[k][v] = livello();
        c.AttivazioneCondiz[k] = static_cast<uint8_t>(r.Intero(2));
    }
    for (int p = 0; p <= 11; ++p) {
        for (int v = 0; v <= 9; ++v) {
            c.LivelliCifraPosizione[p][v] = static_cast<int16_t>(livello());
            c.ValoriCifraPosizione[p][v] = cella();
        }
        c.AttivazioneCondiz[88 + p] = static_cast<uint8_t>(r.Intero(2));
    }
    for (int sl = 100; sl <= 200; ++sl) {
        c.AttivazioneCondiz[sl] = static_cast<uint8_t>(r.Intero(2));
        c.LivelloCondiz[sl] = livello();
    }
    for (int l = 1; l <= 40; ++l) {
        c.LivelloMin[l] = lungo();
        c.LivelloMax[l] = lungo();
        c.SommaLivelloMin[l] = lungo();
        c.SommaLivelloMax[l] = lungo();
        for (int m = 1; m <= 40; ++m)
            c.SommaLivelloMembri[l][m] = static_cast<uint8_t>(r.Intero(2));
    }
    s.GiocaSuperStar = 2;
    for (int i = 0; i <= 2; ++i)
        for (int v = 0; v <= 70; ++v)
            c.ValoriDecineUnita[i][v] = cella();
    for (int n = 1; n <= N; ++n)
        c.NumeriUltimeUscite[n] = r.Intero(2) ? n : 0;
    c.UltimeColonne = 3;
    // The six limits take 1 to 6, all different, so a reader or writer that swaps two of them
    // changes the result.
    c.ErroriTotaliMin = 1;
    c.ErroriTotaliMax = 2;
    c.LinkSbagliatiMin = 3;
    c.LinkSbagliatiMax = 4;
    c.QuadriSbagliatiMin = 5;
    c.QuadriSbagliatiMax = 6;
    for (int v = 0; v <= 6; ++v) {
        // The ranges 0 to 6, 10 to 16 and 20 to 26 do not overlap and 11111 lies outside them, so
        // the values of one table cannot pass for those of another.
        s.PuntiUgualiMin[v] = v;
        s.PuntiUgualiMax[v] = 10 + v;
        s.ConsecUgualiMin[v] = 20 + v;
        s.ConsecUgualiMax[v] = 11111;
    }
    for (int i = 0; i <= 43; ++i) {
        c.ValoriDiffSomme[0][i] = cella();
        c.ValoriDiffSomme[1][i] = cella();
    }
    for (int t = 1; t <= 10; ++t)
        for (int n = 1; n <= N; ++n)
            c.PesiNumeri[t][n] = lungo();
    // The count is stored in one byte while the loop runs to P itself, so P has to stay at or
    // below 255 and within the tables.
    c.NumFiltriPicchetto = static_cast<uint8_t>(P);
    for (int k = 1; k <= P; ++k) {
        c.TabellaPicchetto[k] = static_cast<uint8_t>(1 + r.Intero(10));
        for (int rr = 1; rr <= 5; ++rr) {
            for (int q = 1; q <= 4; ++q)
                c.IntervalliPicchetto[k][rr][q] = lungo();
            c.LivelliPicchetto[k][rr] = static_cast<uint8_t>(livello());
        }
        for (int n = 1; n <= N; ++n)
            c.FiltriPicchetto[k][n] = static_cast<uint8_t>(r.Intero(2));
    }
    for (int v = 0; v <= 300; ++v)
        c.ValoriAmbata[v] = cella();
    for (int n = 0; n <= N; ++n)
        s.RitardoAmbata[n] = static_cast<int32_t>(r.Intero(100));
    for (int i = 0; i <= 12; ++i) {
        c.LivelliDecUniDiff[i] = static_cast<uint8_t>(livello());
        c.ValoriDecUniDiff[i] = cella();
    }
    for (int k = 0; k <= 15; ++k) {
        for (int j = 1; j <= 8; ++j)
            c.IntervalliAmbo[k][j] = lungo();
        c.LivelliRitardoAmbo[k] = livello();
    }
    // The product lungo() * 100 stays between -10,000,000 and 9,999,900, which fits an int32_t.
    for (int m = 0; m <= 5; ++m) {
        // Hundredths: what the file holds.
        for (int j = 1; j <= 8; ++j)
            c.IntervalliRitardiVari[m][j] = Currency::DaGrezzo(lungo() * 100);
        c.LivelliRitardiVari[m] = livello();
    }
}

} // namespace numelio::test
