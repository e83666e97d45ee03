/*
 * Reads, writes and edits the marks of a number board. Entry n of a MarcheNumeri holds the mark of
 * number n (0 none, 1 drawn, 2 bonus), while entry 0 is kept for the bonus's number. The file
 * readers and the fill from the forecast set many marks at once; the four Segna functions apply
 * one key to one number, with rules that differ per board, and none of them adds a seventh 1.
 */
#include "analysis/MarcheColonna.h"

#include "common/Casuale.h"
#include "common/FileTesto.h"

#include <algorithm>

namespace numelio {

namespace {

// Keeps the loops and indexes inside the 91 entries; a limit of 0 or below gives an empty board.
int Massimo(int32_t NumeroMassimo) {
    return std::clamp<int32_t>(NumeroMassimo, 0, 90);
}

// Number 0 is refused too, since entry 0 is not the mark of a number.
bool NelTabellone(int n, int32_t NumeroMassimo) {
    return n >= 1 && n <= Massimo(NumeroMassimo);
}

// Keeps what the board can hold: marks 0, 1 and 2 only, six 1s and one 2 at most (the first
// ones met), entry 0 the bonus's number.
void Regola(MarcheNumeri& m, int32_t NumeroMassimo) {
    int estratti = 0;
    m[0] = 0;
    // Runs to 90, past the board's limit, so that marks above the limit are cleared.
    for (int n = 1; n <= 90; ++n) {
        int32_t& v = m[static_cast<size_t>(n)];
        if (n > Massimo(NumeroMassimo)) {
            v = 0;
        } else if (v == 1) {
            if (++estratti > 6) v = 0;
        } else if (v == 2) {
            // With a 2 at both 12 and 40, m[0] becomes 12 and the mark at 40 is cleared.
            if (m[0] == 0)
                m[0] = n;
            else
                v = 0;
        } else {
            v = 0;
        }
    }
}

// A key's mark (drawn, unless six are) or unmark, the same on both boards.
void SegnaOTogli(int32_t& v, bool pieno, ModoMarca modo) {
    if (modo == ModoMarca::Togli)
        v = 0;
    else if (!pieno)
        v = 1;
}

} // namespace

int ContaMarche(const MarcheNumeri& marche, int32_t NumeroMassimo, int32_t marca) {
    int conta = 0;
    for (int n = 1; n <= Massimo(NumeroMassimo); ++n)
        conta += marche[static_cast<size_t>(n)] == marca ? 1 : 0;
    return conta;
}

void LeggiMarcheVincente(const std::filesystem::path& file, int32_t NumeroMassimo,
                         MarcheNumeri& marche) {
    // A missing file, or one that ends early, leaves the remaining marks as the caller passed
    // them; Regola still goes over the whole board afterwards.
    if (auto l = LettoreTesto::Apri(file)) {
        for (int n = 1; n <= Massimo(NumeroMassimo); ++n) {
            double v = 0;
            if (!l->LeggiNumero(v)) break;
            // A value that is no whole mark cannot be shown on the board.
            marche[static_cast<size_t>(n)] =
                v == 0 || v == 1 || v == 2 ? static_cast<int32_t>(v) : 0;
        }
    }
    Regola(marche, NumeroMassimo);
}

MarcheNumeri LeggiMarcheDebug(const std::filesystem::path& file, int32_t NumeroMassimo) {
    MarcheNumeri marche{};
    auto l = LettoreTesto::Apri(file);
    if (!l) return marche;
    int segnati = 0;
    for (int n = 1; n <= Massimo(NumeroMassimo); ++n) {
        double v = 0;
        if (!l->LeggiNumero(v)) break;
        // Only a 1 counts here: a 2 reads as unmarked, and 1s after the sixth are dropped.
        if (v == 1 && segnati < 6) {
            marche[static_cast<size_t>(n)] = 1;
            ++segnati;
        }
    }
    return marche;
}

Esito ScriviMarche(const std::filesystem::path& file, int32_t NumeroMassimo,
                   const MarcheNumeri& marche) {
    ScrittoreTesto s;
    // Entry 0 is not written; LeggiMarcheVincente gets it back through Regola, from the number
    // marked 2.
    for (int n = 1; n <= Massimo(NumeroMassimo); ++n)
        s.Numero(marche[static_cast<size_t>(n)]).FineRiga();
    return ScriviFileAtomico(file, s.Byte());
}

void SegnaNumeroSpoglio(MarcheNumeri& m, int32_t NumeroMassimo, int n, ModoMarca modo) {
    if (!NelTabellone(n, NumeroMassimo)) return;
    int32_t& v = m[static_cast<size_t>(n)];
    const bool pieno = ContaMarche(m, NumeroMassimo) >= 6;
    if (modo != ModoMarca::Alterna) {
        SegnaOTogli(v, pieno, modo);
        return;
    }
    // A cleared bonus goes on to the tests below as a 0, so the same key turns it into a drawn
    // number unless six are already drawn.
    if (v == 2) {
        v = 0;
        m[0] = 0;
    }
    if (v == 1)
        v = 0;
    else if (v == 0 && !pieno)
        v = 1;
}

void SegnaNumeroVisore(MarcheNumeri& m, int32_t NumeroMassimo, int n, ModoMarca modo) {
    if (!NelTabellone(n, NumeroMassimo)) return;
    int32_t& v = m[static_cast<size_t>(n)];
    const bool pieno = ContaMarche(m, NumeroMassimo) >= 6;
    // Noted before v changes, so that entry 0 can be emptied once the bonus mark is gone. Alterna
    // takes a bonus straight to 0 here, where SegnaNumeroSpoglio may make it a 1.
    const bool bonus = v == 2;
    if (modo == ModoMarca::Alterna)
        v = v > 0 ? 0 : (pieno ? v : 1);
    else if (modo == ModoMarca::Segna)
        v = v == 1 || pieno ? v : 1;
    else
        v = 0;
    if (bonus && v != 2 && m[0] == n) m[0] = 0;
}

void SegnaNumeroColonna(MarcheNumeri& m, int32_t NumeroMassimo, int n, ModoMarca modo) {
    // Togli does nothing on this board, and Segna toggles just as Alterna does.
    if (!NelTabellone(n, NumeroMassimo) || modo == ModoMarca::Togli) return;
    int32_t& v = m[static_cast<size_t>(n)];
    if (v != 0)
        v = 0;
    else if (ContaMarche(m, NumeroMassimo) < 6)
        v = 1;
}

void SegnaNumeroDebug(MarcheNumeri& m, int32_t NumeroMassimo, int n, ModoMarca modo) {
    if (!NelTabellone(n, NumeroMassimo)) return;
    int32_t& v = m[static_cast<size_t>(n)];
    const bool pieno = ContaMarche(m, NumeroMassimo) >= 6;
    // On a full board a 1 can still be removed, but an unmarked number stays unmarked.
    if (modo == ModoMarca::Alterna)
        v = v == 1 ? 0 : (pieno ? v : 1);
    else
        SegnaOTogli(v, pieno, modo);
}

int NumeriDalPronostico(MarcheNumeri& m, const std::array<int32_t, 91>& NumeriPronostico,
                        int32_t NumeroMassimo, int NumeriSpoglio, bool conFisse,
                        Casuale& casuale) {
    const int massimo = Massimo(NumeroMassimo);
    for (int n = 1; n <= massimo; ++n)
        m[static_cast<size_t>(n)] = 0;
    int pronostico = 0;
    for (int n = 1; n <= massimo; ++n)
        pronostico += NumeriPronostico[static_cast<size_t>(n)] > 0 ? 1 : 0;
    // With a forecast of 10 numbers, two of them fixed, and NumeriSpoglio at 6, scelte starts at
    // 6, the fixed ones bring it to 4, and four more are drawn.
    int scelte = std::min({6, pronostico, NumeriSpoglio});
    int segnati = 0;
    if (conFisse)
        for (int n = 1; n <= massimo; ++n)
            if (NumeriPronostico[static_cast<size_t>(n)] == 2) {
                m[static_cast<size_t>(n)] = 1;
                ++segnati;
                --scelte;
            }
    // A number of the forecast that is not yet marked, drawn as the old program drew it.
    auto pesca = [&] {
        // The loop ends only if an unmarked forecast number is left. The callers ensure it: scelte
        // is at most the forecast less its marked fixed numbers, and the bonus is drawn only when
        // pronostico is above segnati.
        while (true) {
            // On a board of 90, a Reale of 0.5 gives number 46.
            const int n = static_cast<int>(casuale.Reale() * massimo) + 1;
            if (NumeriPronostico[static_cast<size_t>(n)] > 0 && m[static_cast<size_t>(n)] == 0)
                return n;
        }
    };
    for (int i = 0; i < scelte; ++i) {
        m[static_cast<size_t>(pesca())] = 1;
        ++segnati;
    }
    m[0] = 0;
    // A forecast no larger than the drawn numbers leaves none for the bonus.
    if ((NumeriSpoglio == 5 || NumeriSpoglio == 6) && pronostico > 6 && pronostico > segnati) {
        const int bonus = pesca();
        m[static_cast<size_t>(bonus)] = 2;
        m[0] = bonus;
    }
    // The bonus is not part of this count.
    return segnati;
}

} // namespace numelio
