/*
 * Estimates text sizes from the character height and count alone, giving every character the same
 * width.
 */
#include "print/MetricheCarattere.h"

namespace numelio {

size_t ContaCaratteri(std::string_view utf8) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte accented
    // letter counts once.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

MisureCarattere MetrichePasso::Misure(const Carattere& c) const {
    MisureCarattere m;
    m.ascesa = c.altezzaMm * 0.8;
    m.discesa = c.altezzaMm * 0.2;
    // A fixed width, when set, takes precedence and does not grow with the height.
    m.larghezzaMedia = fissa_ ? *fissa_ : c.altezzaMm * rapporto_;
    return m;
}

double MetrichePasso::Larghezza(const Carattere& c, std::string_view testo) const {
    return static_cast<double>(ContaCaratteri(testo)) * Misure(c).larghezzaMedia;
}

std::vector<std::string> MetrichePasso::Famiglie() const {
    return {"Arial", "Courier New", "Times New Roman"};
}

} // namespace numelio
