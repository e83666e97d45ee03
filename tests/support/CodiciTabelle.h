#pragma once
// The code of a built-in table of nn numbers from its form, such as "O5N%02dF0G22V01".

#include <cstdio>
#include <string>

namespace numelio::test {

inline std::string Codice(const char* forma, int nn) {
    char c[16];
    std::snprintf(c, sizeof c, forma, nn);
    return c;
}

} // namespace numelio::test
