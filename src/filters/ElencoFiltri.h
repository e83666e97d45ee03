#pragma once
// The list of filter columns that the editor "Colonne filtro AND:" keeps, and that an AND/OR
// board keeps for each of its boards: typed rows, numbered from 1, always as many as the list
// can hold (10,000 filter columns; 1,000 on a board). A row holds the numbers of its filter
// column and, in the filter list, the accept code of each points value and of each consecutive
// value (0 not accepted, 1 accepted, 2 accepted as a recovery) with the recovery level of each;
// on a board its points codes are the presences (1 = that many numbers in common is a hit).
// The list's filter columns stand in rows 1, 2, ... with no empty row between them: the
// commits refuse a list with a gap (CommitFiltri.h). The grid shows the rows through the texts
// of TestiFiltro.h; the windows of the list (imports, ranges, replacements) change only the
// rows, and only a commit turns them into the development's tables.

#include "filters/TestiFiltro.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numelio {

enum class ProfiloElenco { Filtri, Quadro };

inline constexpr int32_t MassimoFiltri = 10000;
inline constexpr int32_t MassimoFiltriQuadro = 1000;

struct RigaFiltro {
    InsiemeNumeri numeri;
    std::array<uint8_t, 7> punti{};
    std::array<uint8_t, 7> consecutivi{};
    std::array<uint8_t, 14> livelli{}; // 0 to 6 the points values, 7 to 13 the consecutive ones

    int Numeri() const { return static_cast<int>(numeri.count()); }
    bool SenzaNumeri() const { return numeri.none(); }
    bool SenzaCodici() const;
    // Only a recovery value carries a level: the others' levels go back to 0.
    void TogliLivelliSenzaRecupero();
    bool operator==(const RigaFiltro&) const = default;
};

class ElencoFiltri {
public:
    explicit ElencoFiltri(ProfiloElenco profilo = ProfiloElenco::Filtri);

    ProfiloElenco Profilo() const { return profilo_; }
    int32_t Capienza() const { return static_cast<int32_t>(righe_.size()) - 1; }

    // Rows 1 to Capienza().
    const RigaFiltro& operator[](int32_t r) const { return righe_[static_cast<size_t>(r)]; }
    RigaFiltro& operator[](int32_t r) { return righe_[static_cast<size_t>(r)]; }

    void Svuota();
    // The rows that hold numbers, wherever they stand.
    int32_t RigheConNumeri() const;
    // The last row that holds numbers, 0 when none does: imports go after it.
    int32_t UltimaConNumeri() const;
    // The first row without numbers; Capienza() + 1 when every row holds some.
    int32_t PrimaSenzaNumeri() const;
    // The first row without numbers that a row with numbers follows; 0 when there is no gap.
    int32_t Lacuna() const;

    // Takes rows da to a out (bounded to the list): the later rows move up, empty rows come in
    // at the end. Returns how many of the rows taken out held numbers.
    int32_t Elimina(int32_t da, int32_t a);
    // Puts the rows after the last row with numbers. When they do not fit, nothing changes and
    // the result is the total they would have made (above Capienza()); otherwise the new last
    // row.
    int32_t Accoda(const std::vector<RigaFiltro>& nuove);

    // Replaces `vecchio` (1 to 90) by `nuovo` in the rows da to a; `nuovo` 0 only takes `vecchio`
    // out. A row that already holds `nuovo` is left as it is and counted: the result.
    int32_t SostituisciNumero(int32_t da, int32_t a, int vecchio, int nuovo);
    // Gives the rows da to a the codes and levels of `presenze`; their numbers stay.
    void ImpostaPresenze(int32_t da, int32_t a, const RigaFiltro& presenze);

    // The text of a column of the grid (1 to 7 in the filter list, 1 and 2 on a board).
    std::string Testo(int32_t riga, int colonna, int32_t NumeroMassimo,
                      const NomiDeiLivelli& NomiLivello) const;

private:
    ProfiloElenco profilo_;
    std::vector<RigaFiltro> righe_; // entry 0 unused
};

// A range of rows "Da" to "A" as the range windows read it: "Da" 0 is 1, an "A" below "Da"
// is raised to it (an "A" of 0 with "Da" 0 stays 0: no row).
struct IntervalloRighe {
    int32_t da = 1, a = 0;
    int32_t Righe() const { return a >= da ? a - da + 1 : 0; }
};
IntervalloRighe IntervalloRigheDi(int32_t da, int32_t a);

// Filter columns read from a file for an import, whole: either every row, or the reason the
// file was refused (with the line that shows it), and nothing.
struct LetturaFiltri {
    std::vector<RigaFiltro> righe;
    std::string motivo; // empty when the file was read
    // Refused for its length alone: the filter columns (or lines) it would have brought.
    bool troppe = false;
    int64_t conteggio = 0;
    explicit operator bool() const { return motivo.empty(); }
    static LetturaFiltri Errore(std::string m) {
        LetturaFiltri l;
        l.motivo = std::move(m);
        return l;
    }
};
// "Riga N°= 12: <what is wrong>", as the refusals name a line.
std::string RigaErrata(int64_t riga, const std::string& cosa);

// The text of a grid column for one row; see ElencoFiltri::Testo.
std::string TestoRigaFiltro(const RigaFiltro& r, ProfiloElenco profilo, int colonna,
                            int32_t NumeroMassimo, const NomiDeiLivelli& NomiLivello);

} // namespace numelio
