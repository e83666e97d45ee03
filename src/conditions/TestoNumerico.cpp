/*
 * Narrows a view of the typed text, then copies it up to the decimals, without checking that the
 * characters are digits.
 */
#include "conditions/TestoNumerico.h"

namespace numelio {

std::string FormattaPeso(std::string_view t) {
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    while (!t.empty() && t.front() == '0')
        t.remove_prefix(1);
    // "000" also ends here, its zeros all stripped above.
    if (t.empty()) return "0";
    std::string r;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == ',' || t[i] == '.') {
            r += ',';
            // A separator in last place is kept: "12." gives "12,".
            r += t.substr(i + 1, 2);
            break;
        }
        r += t[i];
    }
    // "0,5" lost its zero above and regains it here; r holds at least one character.
    if (r.front() == ',') r.insert(r.begin(), '0');
    return r;
}

} // namespace numelio
