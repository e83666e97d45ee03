#pragma once
// How the print engines measure text. Layout (TextWidth, right-aligned and centred lines,
// justified columns) asks these metrics; the program supplies the printer's font metrics
// (print/ui/MetricheQt.h), a test or the benchmark the fixed-pitch MetrichePasso. All sizes are
// millimetres; texts are UTF-8.

#include "print/DocumentoStampa.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numelio {

struct MisureCarattere {
    double ascesa = 0;         // from the top of the cell to the baseline
    double discesa = 0;        // from the baseline to the bottom of the cell
    double interlinea = 0;     // the external leading
    double larghezzaMedia = 0; // the average character width
    double Cella() const { return ascesa + discesa; }
};

class MetricheCarattere {
public:
    virtual ~MetricheCarattere() = default;
    virtual MisureCarattere Misure(const Carattere& c) const = 0;
    virtual double Larghezza(const Carattere& c, std::string_view testo) const = 0;
    // The font families the printer offers (FontCount, Fonts).
    virtual std::vector<std::string> Famiglie() const { return {}; }
};

// Every character as wide as `larghezzaSuCella` times the cell height (or a fixed width),
// the cell split 4 to 1 about the baseline, no leading. An em-sized font's cell is its em.
class MetrichePasso : public MetricheCarattere {
public:
    explicit MetrichePasso(double larghezzaSuCella = 0.6,
                           std::optional<double> larghezzaFissaMm = std::nullopt)
        : rapporto_(larghezzaSuCella), fissa_(larghezzaFissaMm) {}
    MisureCarattere Misure(const Carattere& c) const override;
    double Larghezza(const Carattere& c, std::string_view testo) const override;
    std::vector<std::string> Famiglie() const override;

private:
    double rapporto_;
    std::optional<double> fissa_;
};

// The number of characters of a UTF-8 text.
size_t ContaCaratteri(std::string_view utf8);

} // namespace numelio
