#pragma once
// One draw of the archive, one line of text: the six numbers as two digits joined by "-", the
// bonus number as two digits ("00" when the game has none), the date as dd-mm-yyyy and, on 31-
// character lines, a second bonus number (the Superzahl). 01-05-12-20-33-410716-06-2016 is the
// draw 1 5 12 20 33 41, bonus 7, of 16 June 2016. The first 19 characters are the draw's key:
// two lines that differ only in their date are the same draw.
//
// Every line read from a file goes through AnalizzaRiga before any of its fields is used: six
// numbers 1 to 49 strictly rising, a bonus 1 to 49 or "00", a date of the pattern and a length
// of 29 or 31 characters. A line that fails is no draw; readers skip it and report it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numelio {

struct Estrazione {
    std::array<int32_t, 6> numeri{}; // rising, 1 to 49
    int32_t bonus = 0;               // 0 for "00"
    int32_t superzahl = -1;          // -1 on a 29-character line
    int32_t giorno = 0, mese = 0, anno = 0;
    std::string riga; // the line as read (29 or 31 characters)

    std::string_view Data() const { return std::string_view(riga).substr(19, 10); }
    std::string_view Numeri() const { return std::string_view(riga).substr(0, 17); }
    std::string_view Chiave() const { return std::string_view(riga).substr(0, 19); }
};

// The draw the line holds, or nullopt when it is not a well-formed archive line.
std::optional<Estrazione> AnalizzaRiga(std::string_view riga);

// The line of a draw entered by hand: always 29 characters (no Superzahl).
std::string ComponiRiga(const std::array<int32_t, 6>& numeri, int32_t bonus, int32_t giorno,
                        int32_t mese, int32_t anno);

// The first 19 characters of a line (all of it when shorter).
inline std::string_view ChiaveRiga(std::string_view riga) {
    return riga.substr(0, 19);
}

// The text without blanks (and tabs) at both ends.
std::string SenzaBlanchi(std::string_view testo);

// Two digits with a leading "0" below 10.
std::string DueCifre(int32_t n);

// The code of the pair a < b: 100 a + b, the two two-digit fields written one after the other.
constexpr int32_t CodiceAmbo(int32_t a, int32_t b) {
    return 100 * a + b;
}

} // namespace numelio
