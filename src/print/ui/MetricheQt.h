#pragma once
// The printer's font metrics for the print engines, measured with Qt's fonts: "Courier New",
// "Arial" and "Times New Roman" resolve to their metric-compatible faces (fonts-liberation2).
// A face is measured once at a large reference size without hinting, and every size is that
// measure scaled, so the painter (PittorePagina.h) lays text out exactly as it was measured.

#include "print/MetricheCarattere.h"

#include <QFont>

namespace numelio {

class MetricheQt : public MetricheCarattere {
public:
    static constexpr int Riferimento = 512; // pixels of the reference em

    MisureCarattere Misure(const Carattere& c) const override;
    double Larghezza(const Carattere& c, std::string_view testo) const override;
    std::vector<std::string> Famiglie() const override;

    // The font at the reference size, and the em of a font in millimetres.
    static QFont FontRiferimento(const Carattere& c);
    static double EmMm(const Carattere& c);
};

} // namespace numelio
