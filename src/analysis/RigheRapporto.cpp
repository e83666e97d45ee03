/*
 * Builds the report rows of the three conditions with several measures, and the verdict and row of
 * the AND/OR boards. The delay writers reduce the column to measures and pass each to
 * RigaIntervalli, which tests it, counts a recovery and appends the row; the picchetto writer does
 * the same steps itself, set by set. Rows are appended to the caller's list and recoveries added
 * to the caller's counts, neither being cleared here. Column entries serve directly as table
 * indexes, so they must stay within 0 to 90.
 */
#include "analysis/RigheRapporto.h"

#include "common/Currency.h"
#include "common/FormatoNumeri.h"
#include "engine/ProveColonna.h"

namespace numelio {

namespace {

// In the order of the measure rows: entry r captions row r of the figures, ranges and levels
// alike.
constexpr const char* NomiRitardiVari[6] = {"Usciti",      "Frequenza", "Ritardi",
                                            "Ritardi Max", "Ciclo",     "%Usciti"};

// A level outside 0 to 40 is dropped instead of being written beyond the array.
void Recupera(RecuperiPerLivello& recuperi, int32_t livello) {
    if (livello >= 0 && livello < static_cast<int32_t>(recuperi.size()))
        ++recuperi[static_cast<size_t>(livello)];
}

// Adds the row of a measure tested against a row of ranges; nothing when no range is in force.
template <class Riga, class Valore>
void RigaIntervalli(const Riga& intervalli, Valore v, int32_t livello, std::string nome,
                    std::string testo, int32_t slot, int32_t codice, RecuperiPerLivello& recuperi,
                    std::vector<RigaRapporto>& righe) {
    if (!RigaIntervalliInVigore(intervalli)) return;
    // Above 0 is a recovery value, 0 a plainly allowed one, below 0 a refused one; a recovery is
    // therefore also an allowed row.
    const int esito = ProvaIntervalli(intervalli, v);
    if (esito > 0) Recupera(recuperi, livello);
    righe.push_back(RigaGiudicata(std::move(nome), std::move(testo), esito >= 0, slot, codice, true));
}

// Empty entries and numbers above 63 set no bit, which keeps the shift within 64 bits.
MascheraNumeri Maschera(const ColonnaRapporto& c) {
    MascheraNumeri m = 0;
    for (int q = 1; q <= 6; ++q)
        if (c[static_cast<size_t>(q)] >= 1 && c[static_cast<size_t>(q)] <= 63)
            m |= MascheraNumeri{1} << c[static_cast<size_t>(q)];
    return m;
}

} // namespace

RigaRapporto RigaGiudicata(std::string nome, std::string valore, bool ammesso, int32_t slot,
                           int32_t codice, bool decisiva) {
    RigaRapporto r{std::move(nome), std::move(valore), ammesso, slot, codice};
    r.fondo = ammesso ? FondoValore::Normale : FondoValore::Rosso;
    r.decisiva = decisiva;
    return r;
}

void RiportaRitardiVari(const TabelleCondizioni& t, const Tabella2<int64_t, 6, 91>& misure,
                        const ColonnaRapporto& c, RecuperiPerLivello& recuperi,
                        std::vector<RigaRapporto>& righe) {
    for (size_t r = 0; r <= 5; ++r) {
        int64_t v = 0;
        for (int q = 1; q <= 6; ++q)
            v += misure[r][static_cast<size_t>(c[static_cast<size_t>(q)])];
        std::array<int64_t, 9> limiti{};
        // The limits are taken as raw Currency, ten-thousandths like the sum, so both compare as
        // whole numbers: a limit of 12.5 is 125000.
        for (size_t a = 1; a <= 8; ++a)
            limiti[a] = t.IntervalliRitardiVari[r][a].Grezzo();
        RigaIntervalli(limiti, v, t.LivelliRitardiVari[r],
                       std::string("Ritardi Vari '") + NomiRitardiVari[r] + "'",
                       StrValuta(Currency::DaGrezzo(v)), 78, 78, recuperi, righe);
    }
}

void RiportaRitardoAmbi(const TabelleCondizioni& t, const Tabella2<int32_t, 91, 91>& RitardoAmbi,
                        const ColonnaRapporto& c, RecuperiPerLivello& recuperi,
                        std::vector<RigaRapporto>& righe) {
    std::array<int32_t, 16> ritardi{};
    size_t k = 0;
    for (size_t a = 1; a <= 6; ++a)
        for (size_t b = a + 1; b <= 6; ++b) {
            // Entry 0 is kept for the total, so the pairs start at 1: (1,2) to (1,6) fill 1 to 5,
            // (2,3) is 6 and (5,6) is 15. With the column ascending, the table is read at smaller
            // number, then larger.
            ritardi[++k] = RitardoAmbi[static_cast<size_t>(c[a])][static_cast<size_t>(c[b])];
            ritardi[0] += ritardi[k];
        }
    for (size_t r = 0; r <= 15; ++r)
        RigaIntervalli(t.IntervalliAmbo[r], ritardi[r], t.LivelliRitardoAmbo[r],
                       r == 0 ? std::string("Ritardo Totale Ambo")
                              : "Ritardo Ambo N°" + Str(static_cast<int64_t>(r)),
                       Str(ritardi[r]), 142, 242, recuperi, righe);
}

void RiportaSommaPicchetto(const TabelleCondizioni& t, const ColonnaRapporto& c,
                           RecuperiPerLivello& recuperi, std::vector<RigaRapporto>& righe) {
    // At most 50 sets are judged, whatever count the tables give.
    const int insiemi = std::min<int>(t.NumFiltriPicchetto, 50);
    for (int s = 1; s <= insiemi; ++s) {
        const EsitoPicchetto e = ProvaInsiemePicchetto(t, s, c);
        if (e.esito > 0) Recupera(recuperi, e.livello);
        // The sum is in hundredths: x 100 gives ten-thousandths.
        righe.push_back(RigaGiudicata("Somma + Somma Picchetto N°" + Str(s),
                                      StrValuta(Currency::DaGrezzo(e.somma * 100)), e.esito >= 0,
                                      143, 246, true));
    }
}

bool VerificaQuadriVincente(const StatoFiltri& quadri, int32_t NumeroMassimo,
                            const ColonnaRapporto& c) {
    // Prepares the boards afresh from the filter state at each call, so it needs no development
    // plan, unlike the report, which uses the boards its plan already holds.
    const QuadriPreparati p = PreparaQuadri(quadri, NumeroMassimo);
    return ProvaQuadriCon(p.quadri, p.NumQuadriOr, p.QuadriOrAmmessi, Maschera(c),
                          [] { return true; });
}

RigaRapporto RigaQuadri(bool verdetto) {
    return RigaGiudicata("Quadri And Or", verdetto ? "OK" : "Errore", verdetto, 0, 241, true);
}

} // namespace numelio
