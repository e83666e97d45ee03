/*
 * Saves the twenty boards of filter columns, with their logic and limits, as numbers in a text
 * file and reads them back. Both directions work on a TabelleQuadri copy taken from the program
 * state with PrendiDa. On loading, CopiaIn puts the copy back only after the whole block has been
 * read and checked. The file has no field names, so SalvaQuadri and CaricaQuadri must keep the
 * same order of values.
 */
#include "systems/BloccoAndOr.h"

#include "systems/LettoreControllato.h"

#include <memory>

namespace numelio {

// This list and the one in CopiaIn must name the same tables: one missing here would be written
// back with whatever the fresh object holds.
void TabelleQuadri::PrendiDa(const StatoProgramma& s) {
    QuadroAttivo = s.QuadroAttivo;
    QuadriOrAmmessi = s.QuadriOrAmmessi;
    LogicaQuadro = s.LogicaQuadro;
    IndovinateMin = s.IndovinateMin;
    IndovinateMax = s.IndovinateMax;
    PuntiTraMin = s.PuntiTraMin;
    PuntiTraMax = s.PuntiTraMax;
    ColonneQuadro = s.ColonneQuadro;
    QuadriFiltro = s.QuadriFiltro;
    PresenzeQuadro = s.PresenzeQuadro;
}

void TabelleQuadri::CopiaIn(StatoProgramma& s) const {
    s.QuadroAttivo = QuadroAttivo;
    s.QuadriOrAmmessi = QuadriOrAmmessi;
    s.LogicaQuadro = LogicaQuadro;
    s.IndovinateMin = IndovinateMin;
    s.IndovinateMax = IndovinateMax;
    s.PuntiTraMin = PuntiTraMin;
    s.PuntiTraMax = PuntiTraMax;
    s.ColonneQuadro = ColonneQuadro;
    s.QuadriFiltro = QuadriFiltro;
    s.PresenzeQuadro = PresenzeQuadro;
}

// Writes the block for numbers 1 to N. All boards are checked before the first value is written,
// so an error leaves the writer as it was.
Esito SalvaQuadri(ScrittoreTesto& f, const TabelleQuadri& q, int32_t N) {
    for (int k = 1; k <= 20; ++k) {
        const int32_t colonne = q.ColonneQuadro[k];
        if (colonne < 0 || colonne > MassimoColonneQuadro)
            return Esito::Errore("Il quadro " + std::to_string(k) + " ha " +
                                 std::to_string(colonne) + " colonne filtro: il massimo e 1000.");
        // The highest cell used is that of number N in the last column, so the vector needs at
        // least one element more than that index.
        if (colonne > 0 && q.QuadriFiltro[k].size() < IndiceQuadro(colonne, N, N) + 1)
            return Esito::Errore("Il quadro " + std::to_string(k) + " e incompleto.");
    }
    for (int k = 1; k <= 20; ++k)
        f.Numero(q.QuadroAttivo[k]);
    f.FineRiga();
    // This table starts at 0, unlike the board tables, so 21 values are written.
    for (int m = 0; m <= 20; ++m)
        f.Numero(q.QuadriOrAmmessi[m]);
    f.FineRiga();
    for (int k = 1; k <= 20; ++k) {
        f.Numero(q.LogicaQuadro[k]).Numero(q.IndovinateMin[k]).Numero(q.IndovinateMax[k]);
        f.Numero(q.PuntiTraMin[k]).Numero(q.PuntiTraMax[k]).FineRiga();
    }
    for (int k = 1; k <= 20; ++k) {
        f.Numero(q.ColonneQuadro[k]).FineRiga();
        // A column is written as the list of its marked numbers, closed by a 0: with 3, 7 and 12
        // marked the values are 3, 7, 12, 0. An empty column is just the 0. Seven presence flags
        // follow, for 0 to 6.
        for (int c = 1; c <= q.ColonneQuadro[k]; ++c) {
            for (int n = 1; n <= N; ++n)
                if (q.QuadriFiltro[k][IndiceQuadro(c, n, N)] == 1) f.Numero(n);
            f.Numero(0).FineRiga();
            for (int p = 0; p <= 6; ++p)
                f.Numero(q.PresenzeQuadro[k][c][p]);
            f.FineRiga();
        }
    }
    return Esito::Ok();
}

// Reads the block in the order SalvaQuadri writes it and throws ErroreLettura at the first bad
// value. By then part of q may already be overwritten, so the caller should pass a working copy.
void CaricaQuadri(LettoreControllato& f, TabelleQuadri& q, int32_t N) {
    // Each value is checked against what it means, not only against the size of its type.
    for (int k = 1; k <= 20; ++k)
        q.QuadroAttivo[k] = f.Intero(0, 1, "quadro attivo");
    for (int m = 0; m <= 20; ++m)
        q.QuadriOrAmmessi[m] = f.Intero(0, 1, "quadri OR ammessi");
    // A maximum of 0 stands for no maximum.
    auto limiti = [&f](int32_t& minimo, int32_t& massimo, int64_t tetto, const char* cosa) {
        minimo = f.Intero(0, tetto, cosa);
        const int64_t riga = f.Riga();
        massimo = f.Intero(0, tetto, cosa);
        // A minimum of 3 with a maximum of 0 passes, since there is no upper limit; 5 with 4 is
        // refused, and 4 with 4 is accepted.
        if (massimo != 0 && minimo > massimo)
            throw ErroreLettura("riga " + std::to_string(riga) + ", " + cosa + ": il minimo " +
                                std::to_string(minimo) + " supera il massimo " +
                                std::to_string(massimo));
    };
    for (int k = 1; k <= 20; ++k) {
        q.LogicaQuadro[k] = f.Intero(0, 1, "logica del quadro");
        limiti(q.IndovinateMin[k], q.IndovinateMax[k], 32767, "colonne indovinate");
        limiti(q.PuntiTraMin[k], q.PuntiTraMax[k], 32767, "punti");
    }
    for (int k = 1; k <= 20; ++k) {
        const int32_t colonne = f.Intero(0, MassimoColonneQuadro, "colonne del quadro");
        q.ColonneQuadro[k] = colonne;
        // The vector is sized from the count just read and filled with 0, which clears the marks
        // of the previous system; the loop below sets only the numbers listed.
        if (colonne > 0) q.QuadriFiltro[k].assign(IndiceQuadro(colonne, N, N) + 1, 0);
        for (int c = 1; c <= colonne; ++c) {
            while (true) {
                // The terminator is the first value below 1.
                const int64_t n = f.Intero(INT32_MIN, N, "numero della colonna filtro");
                // The 0 written by SalvaQuadri ends the list, and so does any negative value. A
                // number listed twice simply sets the same mark again.
                if (n < 1) break;
                q.QuadriFiltro[k][IndiceQuadro(c, static_cast<int32_t>(n), N)] = 1;
            }
            for (int p = 0; p <= 6; ++p)
                q.PresenzeQuadro[k][c][p] = f.Intero(0, 1, "presenze");
        }
    }
}

Esito SalvaFileQuadri(const std::filesystem::path& file, const StatoProgramma& stato) {
    auto quadri = std::make_unique<TabelleQuadri>();
    quadri->PrendiDa(stato);
    ScrittoreTesto testo;
    if (Esito e = SalvaQuadri(testo, *quadri, stato.NumeroMassimo); !e) return e;
    return ScriviFileAtomico(file, testo.Byte());
}

// Loads the boards all or nothing: a missing file or a bad value returns an error and leaves the
// state unchanged.
Esito CaricaFileQuadri(const std::filesystem::path& file, StatoProgramma& stato) {
    auto lettore = LettoreTesto::Apri(file);
    if (!lettore) return Esito::Errore("Il file " + file.filename().string() + " non esiste.");
    auto quadri = std::make_unique<TabelleQuadri>();
    // The copy starts from the current tables, so cells the file does not mention, such as the
    // presences of columns past a board's count, keep their values.
    quadri->PrendiDa(stato);
    try {
        LettoreControllato f(*lettore);
        CaricaQuadri(f, *quadri, stato.NumeroMassimo);
    } catch (const ErroreLettura& e) {
        return Esito::Errore("Il file " + file.filename().string() + " e danneggiato: " + e.what());
    }
    quadri->CopiaIn(stato);
    return Esito::Ok();
}

} // namespace numelio
