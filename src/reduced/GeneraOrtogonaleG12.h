#pragma once
// The orthogonal systems of guarantee 1 on 2 ("O6NnnFfG12V01") have no stored table: their
// rows are made when the code is looked up. The positions 1 to nn are spread by a pseudo-random
// sequence, restarted from one fixed seed at every call (so a code always gives the same
// system), over C columns filled slot by slot; the last column is completed with positions of
// the others. Every position lies in exactly one column, except that the last also holds
// s x C - nn positions taken from the others.
//
// With f fixed numbers the columns hold s = 6 - f positions, which the lookup puts behind the
// fixed ones: the nn positions are split into columns of 6 - f, C = nn / (6 - f) rounded up.

#include <cstdint>
#include <vector>

namespace numelio {

// The rows of the code with nn and f, 6 - f positions each, each row ascending.
std::vector<uint8_t> GeneraOrtogonaleG12(int nn, int f);

} // namespace numelio
