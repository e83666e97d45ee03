#pragma once
// Reads the members of a zip file (an .xlsx workbook is one), for tests that check what a
// writer put in it: the central directory names each member, its local header leads to the
// data, stored or deflated. Nothing else of the format is needed here.

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace numelio::test {

inline uint32_t Le(const std::string& b, size_t p, int n) {
    if (p + static_cast<size_t>(n) > b.size()) throw std::runtime_error("zip troncato");
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[p + static_cast<size_t>(i)]);
    return v;
}

inline std::string Inflate(const std::string& compresso, size_t dimensione) {
    std::string fuori(dimensione, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::runtime_error("zlib");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compresso.data()));
    z.avail_in = static_cast<uInt>(compresso.size());
    z.next_out = reinterpret_cast<Bytef*>(fuori.data());
    z.avail_out = static_cast<uInt>(fuori.size());
    const int r = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (r != Z_STREAM_END || z.total_out != dimensione) throw std::runtime_error("deflate");
    return fuori;
}

// Member name -> its bytes.
inline std::map<std::string, std::string> MembriZip(const std::string& zip) {
    size_t fine = zip.size() < 22 ? std::string::npos : zip.size() - 22;
    while (fine != std::string::npos && Le(zip, fine, 4) != 0x06054b50)
        fine = fine == 0 ? std::string::npos : fine - 1;
    if (fine == std::string::npos) throw std::runtime_error("non è uno zip");
    const uint32_t voci = Le(zip, fine + 10, 2);
    size_t p = Le(zip, fine + 16, 4);
    std::map<std::string, std::string> membri;
    for (uint32_t i = 0; i < voci; ++i) {
        if (Le(zip, p, 4) != 0x02014b50) throw std::runtime_error("directory guasta");
        const uint32_t metodo = Le(zip, p + 10, 2);
        const uint32_t compressa = Le(zip, p + 20, 4);
        const uint32_t piena = Le(zip, p + 24, 4);
        const uint32_t nome = Le(zip, p + 28, 2), extra = Le(zip, p + 30, 2),
                       commento = Le(zip, p + 32, 2);
        const uint32_t locale = Le(zip, p + 42, 4);
        const std::string nomeMembro = zip.substr(p + 46, nome);
        p += 46 + nome + extra + commento;
        if (Le(zip, locale, 4) != 0x04034b50) throw std::runtime_error("intestazione guasta");
        const size_t dati = locale + 30 + Le(zip, locale + 26, 2) + Le(zip, locale + 28, 2);
        const std::string byte = zip.substr(dati, compressa);
        if (metodo == 0)
            membri[nomeMembro] = byte;
        else if (metodo == 8)
            membri[nomeMembro] = Inflate(byte, piena);
        else
            throw std::runtime_error("metodo sconosciuto");
    }
    return membri;
}

} // namespace numelio::test
