/*
 * Takes a snapshot of the filter tables out of the program state, puts it back, and stores it as a
 * text file. Di and CopiaIn mirror each other and must cover the same fields. The writer and the
 * reader each spell out the layout themselves, so a change to the order of values in one has to be
 * made in the other. The writer accepts tables smaller than the count claims; the reader sizes its
 * tables from the count and gives up on the first value refused.
 */
#include "filters/FiltroLavoro.h"

#include "common/FileTesto.h"
#include "common/StatoProgramma.h"
#include "filters/ElencoFiltri.h"
#include "systems/LettoreControllato.h"

#include <algorithm>

namespace numelio {

namespace {

// Reads as 0 outside the table, so that a snapshot whose tables are smaller than its count can
// still be written.
template <class T> T Valore(const TabellaDinamica<T>& t, size_t r, size_t c) {
    return r < t.Righe() && c < t.Colonne() ? t(r, c) : T{};
}

size_t RigheTabelle(int32_t N) {
    // N = 5 gives 6 rows, entry 0 included; N = 0 still gives 2, so row 1 exists even without
    // filter columns.
    return std::max<size_t>(static_cast<size_t>(N) + 1, 2);
}

} // namespace

TabelleFiltri TabelleFiltri::Di(const StatoProgramma& s) {
    TabelleFiltri t;
    t.NumColonneFiltro = s.NumColonneFiltro;
    t.Attivazione = s.Condizioni.AttivazioneCondiz[0];
    t.NumeriFiltro = s.NumeriFiltro;
    t.PuntiFiltro = s.PuntiFiltro;
    t.ConsecutiviFiltro = s.ConsecutiviFiltro;
    t.LivelliFiltro = s.LivelliFiltro;
    return t;
}

// Copies rather than moves, so one snapshot can restore the state repeatedly.
void TabelleFiltri::CopiaIn(StatoProgramma& s) const {
    s.NumColonneFiltro = NumColonneFiltro;
    s.Condizioni.AttivazioneCondiz[0] = Attivazione;
    s.NumeriFiltro = NumeriFiltro;
    s.PuntiFiltro = PuntiFiltro;
    s.ConsecutiviFiltro = ConsecutiviFiltro;
    s.LivelliFiltro = LivelliFiltro;
}

std::string TestoFiltroLavoro(const TabelleFiltri& t, int32_t M) {
    const int32_t N = std::clamp(t.NumColonneFiltro, 0, MassimoFiltri);
    ScrittoreTesto w;
    w.Numero(N).Zona().Numero(t.Attivazione).FineRiga();
    for (int32_t i = 0; i <= N; ++i) {
        const auto r = static_cast<size_t>(i);
        for (int32_t n = 1; n <= M; ++n)
            w.Numero(Valore(t.NumeriFiltro, r, static_cast<size_t>(n)));
        for (int k = 0; k < 4; ++k)
            w.Numero(M + 1);
        w.FineRiga();
        for (size_t parte = 0; parte < 2; ++parte) {
            for (size_t v = 0; v <= 6; ++v) {
                if (v > 0) w.Zona();
                w.Numero(Valore(t.LivelliFiltro, r, parte * 7 + v));
            }
            w.FineRiga();
        }
    }
    // The codes start at row 1, unlike the block above, which includes row 0; with N = 2 the file
    // has 1 + 3 * 3 + 8 * 2 = 26 lines.
    for (int32_t i = 1; i <= N; ++i) {
        const auto r = static_cast<size_t>(i);
        for (size_t v = 0; v <= 6; ++v)
            w.Numero(Valore(t.PuntiFiltro, r, v))
                .Numero(Valore(t.ConsecutiviFiltro, r, v))
                .FineRiga();
        w.Numero(7).Numero(7).FineRiga();
    }
    return w.Prendi();
}

Esito SalvaFiltroLavoro(const std::filesystem::path& file, const TabelleFiltri& t, int32_t M) {
    std::error_code e;
    std::filesystem::create_directories(file.parent_path(), e);
    return ScriviFileAtomico(file, TestoFiltroLavoro(t, M));
}

std::optional<TabelleFiltri> CaricaFiltroLavoro(const std::filesystem::path& file, int32_t M,
                                                std::string* motivo) {
    auto lettore = LettoreTesto::Apri(file);
    if (!lettore) {
        if (motivo) *motivo = "il file non si apre";
        return std::nullopt;
    }
    try {
        LettoreControllato f(*lettore);
        TabelleFiltri t;
        // The count is bounded before it sizes the tables, so a damaged first value cannot ask for
        // a huge allocation.
        t.NumColonneFiltro = static_cast<int32_t>(f.Intero(0, MassimoFiltri, "colonne filtro"));
        t.Attivazione = static_cast<uint8_t>(f.Intero(0, 1, "attivazione"));
        const size_t righe = RigheTabelle(t.NumColonneFiltro);
        t.NumeriFiltro.Ridimensiona(righe, 91);
        t.PuntiFiltro.Ridimensiona(righe, 7);
        t.ConsecutiviFiltro.Ridimensiona(righe, 7);
        t.LivelliFiltro.Ridimensiona(righe, 14);
        for (int32_t i = 0; i <= t.NumColonneFiltro; ++i) {
            const auto r = static_cast<size_t>(i);
            // The values fill columns 1 to M of a table 91 wide, so M may be at most 90. They are
            // taken in sequence, not by line, so an M other than the writer's would shift what
            // follows.
            for (int32_t n = 1; n <= M; ++n)
                t.NumeriFiltro(r, static_cast<size_t>(n)) =
                    static_cast<uint8_t>(f.Intero(0, 1, "colonna filtro"));
            for (int k = 0; k < 4; ++k)
                f.Numero("riempitivo");
            for (size_t v = 0; v < 14; ++v)
                t.LivelliFiltro(r, v) = static_cast<int32_t>(f.Livello("livello"));
        }
        for (int32_t i = 1; i <= t.NumColonneFiltro; ++i) {
            const auto r = static_cast<size_t>(i);
            for (size_t v = 0; v <= 6; ++v) {
                t.PuntiFiltro(r, v) = static_cast<uint8_t>(f.Cella("punti"));
                t.ConsecutiviFiltro(r, v) = static_cast<uint8_t>(f.Cella("consecutivi"));
            }
            f.Numero("riempitivo");
            f.Numero("riempitivo");
        }
        return t;
    } catch (const ErroreLettura& e) {
        // The partly filled t is gone with the try block, so the caller gets either complete
        // tables or none.
        if (motivo) *motivo = e.what();
        return std::nullopt;
    }
}

} // namespace numelio
