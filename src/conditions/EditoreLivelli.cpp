/*
 * Keeps the Min and Max limits of forty levels and forty level sums within the count of recovery
 * values at each level. The constructor first brings the tables within the counts; after that each
 * commit parses the typed text with NumeroDigitato, clamps it and writes straight into the shared
 * tables. Sum limits depend on membership, so the constructor and CambiaLivelloSomma both finish
 * with AzzeraSenzaMembri, which asks TotaleSomma whether a row still has members.
 */
#include "conditions/EditoreLivelli.h"

#include "common/FormatoNumeri.h"

#include <algorithm>
#include <climits>

namespace numelio {

namespace {

size_t I(int x) {
    return static_cast<size_t>(x);
}

} // namespace

EditoreLivelli::EditoreLivelli(TabelleCondizioni& t, const std::array<int32_t, 41>& recuperi)
    : t_(t), recuperi_(recuperi) {
    recuperi_[0] = 0;
    for (int L = 1; L <= 40; ++L) {
        const int32_t n = std::max(recuperi_[I(L)], 0);
        // Limits are lowered to the count, never raised.
        if (n < t_.LivelloMin[I(L)]) t_.LivelloMin[I(L)] = n;
        if (n < t_.LivelloMax[I(L)]) t_.LivelloMax[I(L)] = n;
        if (n < 1)
            for (int r = 1; r <= 40; ++r)
                t_.SommaLivelloMembri[I(L)][I(r)] = 0;
    }
    // Runs after the loop over the levels, since a row may lose its last member at any level up to
    // 40.
    for (int r = 1; r <= 40; ++r)
        AzzeraSenzaMembri(r);
}

int32_t EditoreLivelli::NumeroDigitato(const std::string& testo) {
    int64_t n = 0;
    for (char c : testo) {
        if (c < '0' || c > '9') continue;
        // Clamping at each digit keeps n * 10 + 9 inside 64 bits however long the text is. Other
        // characters are skipped, so "1a2" gives 12.
        n = std::min<int64_t>(n * 10 + (c - '0'), INT32_MAX);
    }
    return static_cast<int32_t>(n);
}

bool EditoreLivelli::MemorizzaLimiteLivello(int L, Limite limite, const std::string& testo) {
    if (L < 1 || L > 40) return false;
    int32_t& min = t_.LivelloMin[I(L)];
    int32_t& max = t_.LivelloMax[I(L)];
    const int32_t primaMin = min, primaMax = max;
    int32_t n = NumeroDigitato(testo);
    if (limite == Limite::Min) {
        // With Max 3, a typed 5 is stored as 3; if Min was already 3 the call returns false.
        min = std::min(n, max);
        return min != primaMin;
    }
    // A Max never passes the recovery values in force at the level.
    n = std::min(n, std::max(recuperi_[I(L)], 0));
    max = n;
    if (min > max) min = max;
    // Max alone is compared: if Min started at or below Max, it is lowered here only when Max fell
    // too.
    return max != primaMax;
}

bool EditoreLivelli::Membro(int riga, int livello) const {
    return riga >= 1 && riga <= 40 && livello >= 1 && livello <= 40 &&
           t_.SommaLivelloMembri[I(livello)][I(riga)] == 1;
}

std::optional<int32_t> EditoreLivelli::TotaleSomma(int riga) const {
    bool membri = false;
    int64_t totale = 0;
    for (int L = 1; L <= 40; ++L)
        if (Membro(riga, L)) {
            membri = true;
            totale += std::max(recuperi_[I(L)], 0);
        }
    if (!membri) return std::nullopt;
    return static_cast<int32_t>(std::min<int64_t>(totale, INT32_MAX));
}

void EditoreLivelli::AzzeraSenzaMembri(int riga) {
    // Tests whether a total exists, not whether it is above zero.
    if (TotaleSomma(riga)) return;
    t_.SommaLivelloMin[I(riga)] = 0;
    t_.SommaLivelloMax[I(riga)] = 0;
}

bool EditoreLivelli::CambiaLivelloSomma(int riga, int livello) {
    if (riga < 1 || riga > 40 || livello < 1 || livello > 40) return false;
    if (!ConRecuperi(livello)) {
        AzzeraSenzaMembri(riga);
        return false;
    }
    uint8_t& b = t_.SommaLivelloMembri[I(livello)][I(riga)];
    b = b == 1 ? 0 : 1;
    AzzeraSenzaMembri(riga);
    return true;
}

bool EditoreLivelli::MemorizzaLimiteSomma(int riga, Limite limite, const std::string& testo) {
    if (riga < 1 || riga > 40) return false;
    int32_t& min = t_.SommaLivelloMin[I(riga)];
    int32_t& max = t_.SommaLivelloMax[I(riga)];
    const int32_t primaMin = min, primaMax = max;
    int32_t n = NumeroDigitato(testo);
    if (limite == Limite::Min) {
        min = std::min(n, max);
        return min != primaMin;
    }
    // Members with counts 3 and 4 turn a typed 9 into 7; a row without members accepts only 0.
    n = std::min(n, TotaleSomma(riga).value_or(0));
    max = n;
    if (min > max) min = max;
    return max != primaMax;
}

std::string EditoreLivelli::TestoLimiteLivello(int L, Limite limite) const {
    return Str(limite == Limite::Min ? t_.LivelloMin[I(L)] : t_.LivelloMax[I(L)]);
}

std::string EditoreLivelli::TestoRecuperi(int L) const {
    return ConRecuperi(L) ? Str(recuperi_[I(L)]) : "---";
}

std::string EditoreLivelli::TestoLimiteSomma(int riga, Limite limite) const {
    return Str(limite == Limite::Min ? t_.SommaLivelloMin[I(riga)] : t_.SommaLivelloMax[I(riga)]);
}

std::string EditoreLivelli::TestoTotaleSomma(int riga) const {
    const auto totale = TotaleSomma(riga);
    return totale ? Str(*totale) : "";
}

} // namespace numelio
