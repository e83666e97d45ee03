#pragma once
// The keys that mark a cell of the condition editors' grids: Backspace, "-", "C" and "c" clear
// it, the blank, "+", "S" and "s" mark it, and "R" and "r" (in the count editors) toggle it or
// make it a recovery; any other key marks nothing.

namespace numelio {

enum class SegnoTasto { Nessuno, Togli, Metti, Recupero };

constexpr SegnoTasto SegnoDelTasto(char tasto) {
    switch (tasto) {
    case '\b':
    case '-':
    case 'C':
    case 'c':
        return SegnoTasto::Togli;
    case ' ':
    case '+':
    case 'S':
    case 's':
        return SegnoTasto::Metti;
    case 'R':
    case 'r':
        return SegnoTasto::Recupero;
    default:
        return SegnoTasto::Nessuno;
    }
}

} // namespace numelio
