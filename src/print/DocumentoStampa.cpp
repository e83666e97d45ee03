/*
 * Turns drawing calls into compact commands on the last page. Bulky data such as texts, pictures
 * and arc angles goes into a table first, and the command names it by index. Stile and Font hand
 * out indices the same way, so they are called before the command that relies on them. Svuota
 * clears the tables along with the pages, after which indices given out earlier no longer hold.
 */
#include "print/DocumentoStampa.h"

namespace numelio {

StileLinea StileDaCodice(int32_t codice) {
    switch (codice) {
    case 1:
        return StileLinea::Tratteggiata;
    case 2:
        return StileLinea::Punteggiata;
    case 3:
        return StileLinea::TrattoPunto;
    case 4:
        return StileLinea::TrattoPuntoPunto;
    case 5:
        return StileLinea::Invisibile;
    default:
        return StileLinea::Continua;
    }
}

DocumentoStampa::DocumentoStampa() {
    pagine.emplace_back();
}

uint32_t DocumentoStampa::Stile(const StileComando& s) {
    // Compares with the newest entry alone: the sequence A, A, B stores two styles, while A, B, A
    // stores three.
    if (stili.empty() || !(stili.back() == s)) stili.push_back(s);
    return static_cast<uint32_t>(stili.size() - 1);
}

uint32_t DocumentoStampa::Font(const Carattere& c) {
    // Scans back from the newest font over at most eight entries: with 10 stored it looks at
    // indices 9 down to 2. An older equal font is stored again, so equal fonts can have different
    // indices.
    for (size_t i = caratteri.size(); i-- > 0 && i + 8 >= caratteri.size();)
        if (caratteri[i] == c) return static_cast<uint32_t>(i);
    caratteri.push_back(c);
    return static_cast<uint32_t>(caratteri.size() - 1);
}

void DocumentoStampa::Aggiungi(const ComandoDisegno& c) {
    // pagine is public and may have been emptied from outside; back() on an empty vector is
    // undefined.
    if (pagine.empty()) pagine.emplace_back();
    pagine.back().comandi.push_back(c);
}

void DocumentoStampa::Testo(float x, float y, std::string testo, uint32_t stile,
                            uint8_t ancoraggio) {
    testi.push_back(std::move(testo));
    ComandoDisegno c;
    c.tipo = TipoComando::Testo;
    c.ancoraggio = ancoraggio;
    c.stile = stile;
    c.x1 = x;
    c.y1 = y;
    c.dato = static_cast<uint32_t>(testi.size() - 1);
    Aggiungi(c);
}

void DocumentoStampa::Linea(float x1, float y1, float x2, float y2, uint32_t stile) {
    Aggiungi({TipoComando::Linea, 0, 0, stile, x1, y1, x2, y2, 0});
}

void DocumentoStampa::Rettangolo(float x1, float y1, float x2, float y2, uint32_t stile) {
    Aggiungi({TipoComando::Rettangolo, 0, 0, stile, x1, y1, x2, y2, 0});
}

void DocumentoStampa::Ellisse(float x1, float y1, float x2, float y2, uint32_t stile) {
    Aggiungi({TipoComando::Ellisse, 0, 0, stile, x1, y1, x2, y2, 0});
}

void DocumentoStampa::Arco(float cx, float cy, float raggio, float inizio, float ampiezza,
                           uint32_t stile) {
    // Centre and radius take three of the command's four floats, so the two angles travel through
    // dato.
    archi.push_back({inizio, ampiezza});
    Aggiungi({TipoComando::Arco, 0, 0, stile, cx, cy, raggio, 0,
              static_cast<uint32_t>(archi.size() - 1)});
}

void DocumentoStampa::Figura(float x1, float y1, float x2, float y2,
                             std::shared_ptr<const Immagine> immagine, uint32_t stile) {
    immagini.push_back(std::move(immagine));
    Aggiungi({TipoComando::Immagine, 0, 0, stile, x1, y1, x2, y2,
              static_cast<uint32_t>(immagini.size() - 1)});
}

void DocumentoStampa::NuovaPagina() {
    if (pagine.empty()) pagine.emplace_back();
    auto& chiusa = pagine.back().comandi;
    // Read now because emplace_back below may move the pages and leave chiusa dangling.
    const size_t previsti = chiusa.size();
    chiusa.shrink_to_fit();
    pagine.emplace_back();
    // The next page is most likely drawn like this one.
    pagine.back().comandi.reserve(previsti);
}

void DocumentoStampa::Svuota() {
    pagine.clear();
    pagine.emplace_back();
    stili.clear();
    caratteri.clear();
    testi.clear();
    immagini.clear();
    archi.clear();
}

size_t DocumentoStampa::ByteOccupati() const {
    size_t n = sizeof(*this) + pagine.capacity() * sizeof(PaginaStampa);
    for (const auto& p : pagine)
        n += p.comandi.capacity() * sizeof(ComandoDisegno);
    n += stili.capacity() * sizeof(StileComando) + caratteri.capacity() * sizeof(Carattere);
    n += testi.capacity() * sizeof(std::string);
    // A text shorter than the string object is taken to sit inside it, with no heap block to add.
    for (const auto& t : testi)
        if (t.size() >= sizeof(std::string)) n += t.capacity() + 1;
    for (const auto& i : immagini)
        if (i) n += sizeof(Immagine) + i->pixel.capacity() * sizeof(uint32_t);
    n += archi.capacity() * sizeof(archi[0]);
    return n;
}

} // namespace numelio
