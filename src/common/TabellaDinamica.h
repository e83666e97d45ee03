#pragma once
// A two-index table whose first dimension changes at run time (the filter columns), stored in
// one block. Indexes start at 0, as the old program's tables do; a table sized (0 to R, 0 to C)
// has R + 1 rows of C + 1 entries.

#include <cstddef>
#include <vector>

namespace numelio {

template <class T>
class TabellaDinamica {
public:
    TabellaDinamica() = default;
    TabellaDinamica(size_t righe, size_t colonne) { Ridimensiona(righe, colonne); }

    // Every entry 0 after the call.
    void Ridimensiona(size_t righe, size_t colonne) {
        righe_ = righe;
        colonne_ = colonne;
        dati_.assign(righe * colonne, T{});
    }

    T& operator()(size_t r, size_t c) { return dati_[r * colonne_ + c]; }
    const T& operator()(size_t r, size_t c) const { return dati_[r * colonne_ + c]; }
    T* Riga(size_t r) { return dati_.data() + r * colonne_; }
    const T* Riga(size_t r) const { return dati_.data() + r * colonne_; }

    size_t Righe() const { return righe_; }
    size_t Colonne() const { return colonne_; }
    bool operator==(const TabellaDinamica&) const = default;

private:
    std::vector<T> dati_;
    size_t righe_ = 0;
    size_t colonne_ = 0;
};

} // namespace numelio
