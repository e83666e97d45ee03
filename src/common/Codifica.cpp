#include "common/Codifica.h"

#include <array>
#include <cstdint>

namespace numelio {

namespace {

// Code points of bytes 0x80-0x9F; 0 where Windows-1252 leaves the byte undefined (kept as the
// C1 control of the same value, as Windows does).
constexpr std::array<uint16_t, 32> Tabella80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AggiungiUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string DaWindows1252(std::string_view byte) {
    std::string s;
    s.reserve(byte.size());
    for (unsigned char c : byte) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0xA0) {
            const uint16_t cp = Tabella80[c - 0x80];
            AggiungiUtf8(s, cp != 0 ? cp : c);
        } else {
            AggiungiUtf8(s, c);
        }
    }
    return s;
}

std::string AWindows1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        uint32_t cp = 0;
        size_t lunghezza = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            cp = ((c & 0x1F) << 6) | (utf8[i + 1] & 0x3F);
            lunghezza = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F);
            lunghezza = 3;
        } else if ((c & 0xF8) == 0xF0 && i + 3 < utf8.size()) {
            cp = ((c & 0x07) << 18) | ((utf8[i + 1] & 0x3F) << 12) |
                 ((utf8[i + 2] & 0x3F) << 6) | (utf8[i + 3] & 0x3F);
            lunghezza = 4;
        } else {
            cp = '?';
        }
        i += lunghezza;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            s += static_cast<char>(cp);
            continue;
        }
        char byte = '?';
        for (int k = 0; k < 32; ++k) {
            if (Tabella80[k] == cp || (Tabella80[k] == 0 && cp == static_cast<uint32_t>(0x80 + k))) {
                byte = static_cast<char>(0x80 + k);
                break;
            }
        }
        s += byte;
    }
    return s;
}

} // namespace numelio
