#pragma once
// The page model every printout of the program is recorded into: a document of pages, each an
// ordered list of drawing commands (texts with font and angle, lines, rectangles, ellipses,
// arcs, pictures) whose coordinates are millimetres on the paper, measured from its top-left
// corner. The two print engines (cPrinterPreview and EasyPrint) write it; one painter
// (print/ui/PittorePagina.h) puts a page on any surface: the printer, a PDF file, an image, the
// preview's page view.
//
// A document is lean: a command is 28 bytes and names its style, text or picture by index into
// tables that the document keeps once (32,750 slips of 40 boxes fit in some 40 MB). Pictures
// are held by value: a picture handed to an engine is copied, so the caller's may go away.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace numelio {

// A colour as the old program stores it: red in the lowest byte, then green, then blue.
using ColoreRGB = uint32_t;
inline constexpr ColoreRGB Bianco = 0xFFFFFF;
inline constexpr ColoreRGB Nero = 0x000000;
inline constexpr int Rosso(ColoreRGB c) {
    return static_cast<int>(c & 0xFF);
}
inline constexpr int Verde(ColoreRGB c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
inline constexpr int Blu(ColoreRGB c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// A picture: its pixels (0xAARRGGBB, row by row) and the size it has on paper when printed at
// its own size.
struct Immagine {
    int32_t larghezza = 0;
    int32_t altezza = 0;
    std::vector<uint32_t> pixel;
    double larghezzaMm = 0;
    double altezzaMm = 0;
};

enum class StileLinea : uint8_t {
    Continua,
    Tratteggiata,
    Punteggiata,
    TrattoPunto,
    TrattoPuntoPunto,
    Invisibile
};
// The old program's line-style codes (0 solid ... 5 none; 6, solid inside the frame, is solid).
StileLinea StileDaCodice(int32_t codice);

struct Carattere {
    std::string nome;
    float altezzaMm = 0;       // the em height, or the cell height when altezzaCella
    bool altezzaCella = false; // the height is ascent plus descent (a positive font height)
    int16_t peso = 400;
    bool corsivo = false;
    bool sottolineato = false;
    bool barrato = false;
    bool operator==(const Carattere&) const = default;
};

// Everything a command is drawn with; the document keeps each distinct one once.
struct StileComando {
    ColoreRGB colorePenna = Nero;
    float larghezzaPennaMm = 0; // 0: the thinnest line the surface draws
    StileLinea stilePenna = StileLinea::Continua;
    bool riempito = false;
    ColoreRGB coloreRiempimento = Bianco;
    uint32_t carattere = 0; // index into the document's fonts
    ColoreRGB coloreTesto = Nero;
    bool sfondoOpaco = false; // a text's cell is painted in coloreSfondo first
    ColoreRGB coloreSfondo = Bianco;
    int32_t angolo = 0; // tenths of a degree, counter-clockwise
    bool operator==(const StileComando&) const = default;
};

enum class TipoComando : uint8_t { Testo, Linea, Rettangolo, Ellisse, Arco, Immagine };

// Where a text stands against its reference point (x1, y1): bits 0-1 across (left, centre,
// right), bits 2-3 down (top of the cell, baseline, bottom of the cell). The text turns about
// the reference point by the style's angle.
enum AncoraggioTesto : uint8_t {
    AncoraSinistra = 0,
    AncoraCentro = 1,
    AncoraDestra = 2,
    AncoraAlto = 0,
    AncoraBase = 4,
    AncoraBasso = 8,
};

struct ComandoDisegno {
    TipoComando tipo = TipoComando::Linea;
    uint8_t ancoraggio = 0;
    uint16_t riservato = 0;
    uint32_t stile = 0;
    // Testo: reference point; Linea: the two ends; Rettangolo, Ellisse, Immagine: two corners;
    // Arco: centre in (x1, y1), radius in x2.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t dato = 0; // Testo: the text; Immagine: the picture; Arco: its angles
};

struct PaginaStampa {
    std::vector<ComandoDisegno> comandi;
};

class DocumentoStampa {
public:
    DocumentoStampa();

    // The paper the pages lie on.
    double cartaLarghezzaMm = 210;
    double cartaAltezzaMm = 297;

    std::vector<PaginaStampa> pagine;
    std::vector<StileComando> stili;
    std::vector<Carattere> caratteri;
    std::vector<std::string> testi; // UTF-8
    std::vector<std::shared_ptr<const Immagine>> immagini;
    std::vector<std::array<float, 2>> archi; // start and span, radians counter-clockwise

    size_t Pagine() const { return pagine.size(); }
    // The index of a style or a font, adding it when it differs from the last one added.
    uint32_t Stile(const StileComando& s);
    uint32_t Font(const Carattere& c);

    // Appending to the last page.
    void Testo(float x, float y, std::string testo, uint32_t stile, uint8_t ancoraggio = 0);
    void Linea(float x1, float y1, float x2, float y2, uint32_t stile);
    void Rettangolo(float x1, float y1, float x2, float y2, uint32_t stile);
    void Ellisse(float x1, float y1, float x2, float y2, uint32_t stile);
    void Arco(float cx, float cy, float raggio, float inizio, float ampiezza, uint32_t stile);
    void Figura(float x1, float y1, float x2, float y2, std::shared_ptr<const Immagine> immagine,
                uint32_t stile);

    // Closes the last page (its list is trimmed to size) and opens an empty one.
    void NuovaPagina();
    // Empties the document down to one empty page, keeping the paper.
    void Svuota();

    // The memory the document holds, in bytes (a close estimate).
    size_t ByteOccupati() const;

private:
    void Aggiungi(const ComandoDisegno& c);
};

} // namespace numelio
