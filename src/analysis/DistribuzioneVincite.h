#pragma once
// The win distribution of the current system: for K = 1 to 6, every K-number subset of the
// forecast (an outcome) is matched against the system's columns, W(c) counting the columns
// that hold exactly c of its numbers. An outcome's best class b is the largest c with a
// winner; its level is how many columns reach it, 1 to 4 or "5 or more" (for K = 6 and b = 6:
// two or more sixes, else the count of fives, 0 to "4 or more"). Each group (best class,
// level) gets a row with the smallest and largest W of every class from b down to 1 and its
// share of the outcomes; the outcomes that win nothing get a row of their own, and a total row
// "Di Fare.." gives the share of the outcomes per best class. With the capogiochi option the
// outcomes of K hold the first min(F, K) fixed numbers.
//
// The grid has eight columns: "Numeri Indovinati" (the word of K on every row of its block),
// the classes "Sei" to "Uno" (class c in column 7 - c) and "Per%". A separator opens the
// blocks of 2 to 6 and closes the last. The finished table of 100 rows or fewer (headings
// included) is kept in RisultatiVincite, so that the window shows it again without computing
// while the current system stays the same.

#include "analysis/ConteggioVincite.h"
#include "analysis/TabellaVincite.h"
#include "common/Esito.h"
#include "common/EsportazioneExcel.h"
#include "common/EsportazioneTesto.h"
#include "common/StatoPronostico.h"
#include "common/TabellaTesti.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace numelio {

inline constexpr std::array<const char*, 8> IntestazioniDistribuzione{
    "Numeri Indovinati", "Sei", "Cinque", "Quattro", "Tre", "Due", "Uno", "Per%"};

// "Uno" to "Sei".
const char* ParolaDi(int K);

class ProfiloDistribuzione : public ProfiloVincite {
public:
    explicit ProfiloDistribuzione(int K) : K_(K) {}

    std::unique_ptr<ProfiloVincite> Vuoto() const override;
    void Esito(const int64_t* W) override;
    void Unisci(const ProfiloVincite& altro) override;

    struct Gruppo {
        int64_t esiti = 0;
        std::array<Estremi, 7> classi; // classes 1 to 6
    };
    int K() const { return K_; }
    // The levels of best class b in row order: 5 for b < 6 or K < 6, else 6.
    int Livelli(int b) const { return K_ == 6 && b == 6 ? 6 : 5; }
    // Group (b, l), l the level's place in row order (0 first).
    const Gruppo& Di(int b, int l) const { return gruppi_[static_cast<size_t>(b)][static_cast<size_t>(l)]; }
    int64_t Perdenti() const { return perdenti_; }
    int64_t Esiti() const { return esiti_; }

private:
    int K_;
    std::array<std::array<Gruppo, 6>, 7> gruppi_{};
    int64_t perdenti_ = 0;
    int64_t esiti_ = 0;
};

// The rows of one pass: the separator (K of 2 or more), the group rows, the losing row, the
// total row and, for K = 6, the closing separator.
RigheTabella RigheDistribuzione(const ProfiloDistribuzione& profilo);

struct IngressoDistribuzione {
    const uint8_t* colonne = nullptr; // six numbers a column, read in place
    int64_t quante = 0;
    std::array<int32_t, 91> pronostico{};
    int32_t NumeroMassimo = 49;
    bool conCapogiochi = false;
};

struct EsitoDistribuzione {
    RigheTabella righe; // the passes done, in order
    int passi = 0;      // how many of the six were done
    bool fermato = false;
    // The pass that found no outcome (a forecast of fewer than K numbers), 0 when none: the
    // run ends before it and nothing more is computed.
    int passoVuoto = 0;
    int numeri = 0; // the forecast's size
    bool Completo() const { return passi == 6; }
};

// The six passes in order. `avanzamento` (from the workers) gets the pass and its share done.
EsitoDistribuzione CalcolaDistribuzione(const IngressoDistribuzione& ingresso,
                                        ControlloLavoro& controllo,
                                        const std::function<void(int K, double)>& avanzamento = {},
                                        int thread = 0);

// The kept table: false (and the table untouched) when the rows and the headings pass 100.
bool ConservaDistribuzione(TabellaRisultatiVincite& cache, const RigheTabella& righe);
// The kept table's rows; nothing when the cache is empty. A total row comes back as a plain
// row, a row of no label as a separator.
std::optional<RigheTabella> RipristinaDistribuzione(const TabellaRisultatiVincite& cache);

// The grid as its outputs read it: headings and cell texts.
TabellaTesti TestiDistribuzione(const RigheTabella& righe);

// The text file: the firm's line, a blank line, the title, a line of one blank, then the
// headings and every row in fields of 15 characters (120 in all); a separator (a row whose
// first cell holds only blanks) is a line of 169 hyphens.
ProfiloTesto ProfiloTestoDistribuzione(const std::string& versione);
// The workbook: 250 body rows at most, the formats down to row 1432, a separator as eight
// cells of "--------".
ProfiloFoglio ProfiloFoglioDistribuzione();

} // namespace numelio
