#pragma once
// A document in the slip scale on a test printer whose printable area is exactly 20000 by
// 28700 device pixels over an A4 sheet, so that a point of the slip scale is a pixel and the
// recorded shapes and texts read back in slip units without rounding.

#include "print/CorsaSchedine.h"
#include "print/cPrinterPreview.h"
#include "support/StampanteFinta.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace numelio::test {

inline FattiStampante FattiSchedina() {
    FattiStampante f;
    f.nome = "Finta";
    f.larghezzaPx = 20000;
    f.altezzaPx = 28700;
    f.dpiX = 20000 * 25.4 / 210;
    f.dpiY = 28700 * 25.4 / 297;
    f.cartaLarghezzaMm = 210;
    f.cartaAltezzaMm = 297;
    return f;
}

struct BancoSchedina {
    StampanteFinta stampante;
    MetrichePasso metriche;
    MessaggiFinti messaggi;
    int32_t StampaAnnullata = 0;
    cPrinterPreview p{ServiziStampa{stampante, metriche, messaggi, 96}, StampaAnnullata};
    explicit BancoSchedina(bool apri = true) {
        stampante.fatti = FattiSchedina();
        if (apri) PreparaDocumento(p);
    }
};

struct FiguraSchedina {
    TipoComando tipo;
    int x1, y1, x2, y2;
    bool pieno;
    ColoreRGB riempimento;
    ColoreRGB penna;
    float larghezzaPennaMm;
    bool operator==(const FiguraSchedina&) const = default;
};

struct ScrittaSchedina {
    std::string testo;
    int x, y;
    std::string font;
    float altezzaMm;
    int16_t peso;
    int32_t angolo;
    ColoreRGB colore;
    ColoreRGB sfondo;
};

inline int UnitaX(float mm) {
    return static_cast<int>(std::lround(mm * FattiSchedina().dpiX / 25.4));
}
inline int UnitaY(float mm) {
    return static_cast<int>(std::lround(mm * FattiSchedina().dpiY / 25.4));
}

inline std::vector<FiguraSchedina> Figure(const cPrinterPreview& p, size_t pagina,
                                          TipoComando tipo = TipoComando::Rettangolo) {
    std::vector<FiguraSchedina> r;
    const DocumentoStampa& d = p.Documento();
    if (pagina >= d.pagine.size()) return r;
    for (const ComandoDisegno& c : d.pagine[pagina].comandi) {
        if (c.tipo != tipo) continue;
        const StileComando& s = d.stili.at(c.stile);
        r.push_back({c.tipo, UnitaX(c.x1), UnitaY(c.y1), UnitaX(c.x2), UnitaY(c.y2), s.riempito,
                     s.coloreRiempimento, s.colorePenna, s.larghezzaPennaMm});
    }
    return r;
}

inline std::vector<ScrittaSchedina> Scritte(const cPrinterPreview& p, size_t pagina) {
    std::vector<ScrittaSchedina> r;
    const DocumentoStampa& d = p.Documento();
    if (pagina >= d.pagine.size()) return r;
    for (const ComandoDisegno& c : d.pagine[pagina].comandi) {
        if (c.tipo != TipoComando::Testo) continue;
        const StileComando& s = d.stili.at(c.stile);
        const Carattere& f = d.caratteri.at(s.carattere);
        r.push_back({d.testi.at(c.dato), UnitaX(c.x1), UnitaY(c.y1), f.nome, f.altezzaMm, f.peso,
                     s.angolo, s.coloreTesto, s.coloreSfondo});
    }
    return r;
}

// The first text whose words begin with `inizio`; nullptr when none.
inline const ScrittaSchedina* Trova(const std::vector<ScrittaSchedina>& s,
                                    const std::string& inizio) {
    for (const auto& t : s)
        if (t.testo.rfind(inizio, 0) == 0) return &t;
    return nullptr;
}

// The same, as a failure of the test when there is none.
inline const ScrittaSchedina& Scritta(const std::vector<ScrittaSchedina>& s,
                                      const std::string& inizio) {
    static const ScrittaSchedina nessuna{"", -1, -1, "", 0, 0, 0, 0, 0};
    if (const ScrittaSchedina* t = Trova(s, inizio)) return *t;
    ADD_FAILURE() << "no text begins with \"" << inizio << "\"";
    return nessuna;
}

} // namespace numelio::test
