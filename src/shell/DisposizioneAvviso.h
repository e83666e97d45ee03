#pragma once
// The program's own message form, as plain data: which buttons a mode shows, which one has the
// focus, which one the Esc key presses, which icon and whether the check box "Non visualizzare
// questo messaggio" is offered, and where every line and button stands. The form is laid out
// in twips, like its design: its width follows the widest of the four lines (never below
// 5040), each line is centred in it, and the buttons stand at fixed places from the edges.
// Heights and tops never change. The window layer measures the lines, asks for the layout and
// places its controls; the answer code is the pressed button's number, plus 10 when the box
// was ticked (the mode itself when the form was closed with its close box).

#include <array>
#include <string_view>

namespace numelio {

enum class IconaAvviso { Domanda, Esclamazione, Teschio };

// What a mode shows. Button numbers are 1 to 3; 0 means none.
struct ModoAvvisoForma {
    int modo = 0;
    std::array<bool, 4> bottoni{}; // index 1..3: shown
    int bottoneEsc = 0;
    int bottoneFuoco = 0;
    IconaAvviso icona = IconaAvviso::Domanda;
    bool casella = false;
    bool conIcona = false;
};

// The modes of the form; a mode outside the table shows the lines and no button.
ModoAvvisoForma FormaDelModo(int modo);
bool ModoConosciuto(int modo);

// Design measures, in twips.
namespace MisureAvviso {
inline constexpr double LarghezzaMinima = 4800;
inline constexpr double Margine = 240;
inline constexpr double LarghezzaBottone = 1015;
inline constexpr double AltezzaBottone = 395;
inline constexpr double TopBottoni = 1650;
inline constexpr double AltezzaRiga = 240;
inline constexpr std::array<double, 4> TopRighe{0, 360, 720, 1080};
inline constexpr double LeftIcona = 120, TopIcona = 1300, LatoIcona = 480;
inline constexpr double LeftCasella = 680, TopCasella = 2040, LarghezzaCasella = 3375,
                        AltezzaCasella = 255;
inline constexpr double AltezzaInterna = 2385;
} // namespace MisureAvviso

struct DisposizioneAvviso {
    ModoAvvisoForma forma;
    double larghezza = 0;                    // the window's outer width
    std::array<double, 4> leftRighe{};       // lines 1..4 at index 0..3
    std::array<std::string_view, 4> caption; // buttons 1..3 at index 1..3
    std::array<double, 4> leftBottoni{};     // buttons 1..3 at index 1..3
};

// Lays the form out for a mode and the widths (twips) of its four lines.
DisposizioneAvviso CalcolaDisposizioneAvviso(int modo, const std::array<double, 4>& larghezzeRighe);

// The answer left by a button: its number, plus 10 when the check box was ticked.
inline int RispostaAvviso(int bottone, bool casellaSpuntata) {
    return bottone + (casellaSpuntata ? 10 : 0);
}

} // namespace numelio
