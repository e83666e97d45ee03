/*
 * Maps a report row's code to the window that edits it and to the condition code that window is to
 * find. A constant table holds inclusive code ranges, each with its rule for deriving the
 * condition code, and one linear search returns the first range that fits. Nothing is opened or
 * stored here; the caller gets the answer as a value.
 */
#include "analysis/EditoriRapporto.h"

#include "common/NomiFinestre.h"

#include <array>

namespace numelio {

namespace {

namespace N = NomiFinestre;

// How a range of codes sets TipoCondizione: a fixed code, the row's code less `meno`, or
// nothing.
enum class Apertura : uint8_t { Fisso, Codice, Nessuno };

// Both ends `da` and `a` belong to the range. `valore` has a meaning only together with
// `apertura`, so entries are built through the helpers below, apart from the one that sets
// `livelli`.
struct VoceEditore {
    int16_t da, a;
    std::string_view finestra;
    Apertura apertura;
    int16_t valore; // the fixed code, or what is taken off the row's code
    bool livelli = false;
};

constexpr VoceEditore F(int da, int a, std::string_view f, int codice) {
    return {int16_t(da), int16_t(a), f, Apertura::Fisso, int16_t(codice)};
}
// With `meno` left at 0 the window gets the row's own code. With 118 taken off, codes 119 to 124
// become 1 to 6.
constexpr VoceEditore C(int da, int a, std::string_view f, int meno = 0) {
    return {int16_t(da), int16_t(a), f, Apertura::Codice, int16_t(meno)};
}
// The 0 is a filler: EditoreDellaRiga leaves TipoCondizione without a value for these entries,
// which differs from a fixed code of 0 as code 108 has it.
constexpr VoceEditore X(int da, int a, std::string_view f) {
    return {int16_t(da), int16_t(a), f, Apertura::Nessuno, 0};
}

// The ranges don't overlap, so their order has no effect on the answer; a new range that
// overlapped an earlier one would be hidden by it where they meet. Codes in the gaps, such as 42
// to 44, find no editor. Array deduction needs elements of one type, hence the spelled-out
// VoceEditore for 141.
constexpr std::array Editori = {
    F(1, 2, N::ConBuconero, 1),
    F(3, 4, N::ConBuconero, 3),
    C(5, 8, N::CondizSequenze),
    C(9, 11, N::CondizSequenze),
    F(12, 12, N::CondizSola, 12),
    F(13, 14, N::ConBuconero, 13),
    C(15, 18, N::CondizSequenze),
    F(19, 20, N::ConBuconero, 19),
    F(21, 22, N::ConBuconero, 21),
    C(23, 33, N::SequeleDue),
    F(34, 35, N::ConBuconero, 34),
    F(36, 37, N::ConBuconero, 36),
    C(38, 41, N::CondizSequenze),
    X(45, 45, N::ConDecPiuUniDiff),
    F(46, 47, N::CondizUguVerticale, 46),
    C(48, 50, N::CondizSequenze),
    F(51, 61, N::CondizTre, 51),
    X(62, 62, N::ConDecPiuUniDiff),
    F(63, 64, N::ConBuconero, 63),
    X(79, 79, N::ConDecPiuUniDiff),
    F(88, 99, N::CondizCifrePerCasella, 88),
    F(100, 107, N::CondResti, 1),
    F(108, 108, N::DiffTraSomme, 0),
    F(109, 109, N::DiffTraSomme, 1),
    F(110, 110, N::CondizCifree, 110),
    C(111, 114, N::CondizioneDue, 110),
    C(115, 118, N::CondizioniTre, 114),
    C(119, 124, N::Condizioni3, 118),
    C(125, 127, N::CondBaricentro, 124),
    C(128, 130, N::CondDecUnita, 128),
    F(131, 140, N::CondizCifre, 1),
    VoceEditore{141, 141, N::livellazione, Apertura::Nessuno, 0, true},
    X(142, 142, N::Links),
    X(143, 143, N::LinksPunti),
    X(144, 144, N::CondizAmbata),
    C(145, 159, N::Condizioni4, 144),
    F(241, 241, N::ColAndOr, 1),
    X(242, 242, N::CondizAmbo),
    X(246, 246, N::PicchettoSomma),
    F(250, 250, N::ColonneFiltro, 1),
};

} // namespace

// Code 116 falls in 115 to 118 and gives 116 - 114 = 2; code 107 gives the fixed 1, like the rest
// of its range.
std::optional<EditoreRiga> EditoreDellaRiga(int32_t codice) {
    for (const VoceEditore& v : Editori) {
        if (codice < v.da || codice > v.a) continue;
        EditoreRiga e;
        e.finestra = v.finestra;
        e.livelli = v.livelli;
        if (v.apertura == Apertura::Fisso) e.TipoCondizione = v.valore;
        if (v.apertura == Apertura::Codice) e.TipoCondizione = codice - v.valore;
        return e;
    }
    return std::nullopt;
}

} // namespace numelio
