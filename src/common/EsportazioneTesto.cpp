/*
 * Builds fixed-width lines as Windows-1252 bytes, where a byte is a character, and hands them back
 * as UTF-8. RigheEsportazione assembles the head, the headings and the rows from these lines;
 * TestoEsportato encodes them once more for the file, and ScriviEsportazioneTesto writes that in
 * one piece.
 */
#include "common/EsportazioneTesto.h"

#include "common/Codifica.h"
#include "common/FileTesto.h"

namespace numelio {

namespace {

// Fields are measured on the 8-bit text the file holds, one byte a character; a character
// Windows-1252 lacks takes one place as the "?" that stands for it.
std::string Adatta1252(std::string_view byte, size_t larghezza) {
    std::string campo(byte.substr(0, larghezza));
    campo.resize(larghezza, ' ');
    return campo;
}

// Strips blanks alone, not tabs; a text of nothing but blanks becomes empty.
std::string Rifila(std::string_view t) {
    const size_t primo = t.find_first_not_of(' ');
    if (primo == std::string_view::npos) return {};
    return std::string(t.substr(primo, t.find_last_not_of(' ') - primo + 1));
}

std::string Componi1252(const FormatoRiga& formato, const std::vector<std::string>& celle) {
    std::string riga;
    for (const PezzoRiga& p : formato) {
        if (p.colonna < 0) {
            riga += AWindows1252(p.testo);
            continue;
        }
        const size_t c = static_cast<size_t>(p.colonna);
        // Cutting comes before stripping: "AB CD" in a width of 3 becomes "AB ", then "AB" when
        // rifilato is set.
        std::string campo = Adatta1252(c < celle.size() ? AWindows1252(celle[c]) : "", p.larghezza);
        riga += p.rifilato ? Rifila(campo) : campo;
    }
    return riga;
}

} // namespace

FormatoRiga CampiContigui(const std::vector<std::pair<int, size_t>>& campi) {
    FormatoRiga f;
    for (const auto& [colonna, larghezza] : campi)
        f.push_back(PezzoRiga::Campo(colonna, larghezza));
    return f;
}

std::string Adatta(std::string_view utf8, size_t larghezza) {
    return DaWindows1252(Adatta1252(AWindows1252(utf8), larghezza));
}

size_t Caratteri(std::string_view utf8) {
    return AWindows1252(utf8).size();
}

std::string ComponiRiga(const FormatoRiga& formato, const std::vector<std::string>& celle) {
    return DaWindows1252(Componi1252(formato, celle));
}

std::vector<std::string> RigheEsportazione(const TabellaTesti& t, const ProfiloTesto& p) {
    std::vector<std::string> righe = p.testa;
    // The headings go through the row format unless they have their own, so they line up with the
    // columns.
    righe.push_back(ComponiRiga(p.rigaIntestazioni ? *p.rigaIntestazioni : p.riga, t.intestazioni));
    for (const auto& r : t.righe)
        righe.push_back(p.rigaSeparatore && RigaSeparatore(r) ? *p.rigaSeparatore
                                                               : ComponiRiga(p.riga, r));
    return righe;
}

bool RigaSeparatore(const std::vector<std::string>& celle) {
    // A row with no cells counts as a separator too, and front() needs that test first.
    return celle.empty() || celle.front().find_first_not_of(' ') == std::string::npos;
}

std::string TestoEsportato(const TabellaTesti& t, const ProfiloTesto& p) {
    std::string testo;
    // The lines are UTF-8 up to here, the head and separator texts included.
    for (const std::string& l : RigheEsportazione(t, p))
        testo += AWindows1252(l) + "\r\n";
    return testo;
}

Esito ScriviEsportazioneTesto(const std::filesystem::path& percorso, const TabellaTesti& t,
                              const ProfiloTesto& p) {
    return ScriviFileAtomico(percorso, TestoEsportato(t, p));
}

} // namespace numelio
