#pragma once
// The characters a player may type into the save-as name window: each typed character is
// first turned to lower case and kept only if it is a digit, a letter a to z or a blank, so a
// typed name is always a plain file name. Text already in the box (the proposed name) is not
// filtered.

#include <optional>
#include <string>

namespace numelio {

// The character to insert for a typed one, or nothing when it is dropped.
inline std::optional<char> CarattereNome(char32_t c) {
    if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
    if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U' ')
        return static_cast<char>(c);
    return std::nullopt;
}

// The answer of "OK": the text without its blanks at both ends.
inline std::string RispostaNome(const std::string& testo) {
    const size_t inizio = testo.find_first_not_of(' ');
    if (inizio == std::string::npos) return {};
    const size_t fine = testo.find_last_not_of(' ');
    return testo.substr(inizio, fine - inizio + 1);
}

} // namespace numelio
