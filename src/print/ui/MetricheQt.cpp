/*
 * Gives text sizes in millimetres by measuring a face at one fixed pixel size and scaling by the
 * ratio of its real em to that size. Heights and widths share that ratio, so they stay in
 * proportion.
 */
#include "print/ui/MetricheQt.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace numelio {

QFont MetricheQt::FontRiferimento(const Carattere& c) {
    QFont f(c.nome.empty() || c.nome == "System" ? QStringLiteral("Arial")
                                                 : QString::fromStdString(c.nome));
    f.setPixelSize(Riferimento);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setWeight(static_cast<QFont::Weight>(c.peso >= 600 ? QFont::Bold : QFont::Normal));
    f.setItalic(c.corsivo);
    f.setUnderline(c.sottolineato);
    f.setStrikeOut(c.barrato);
    f.setKerning(false);
    return f;
}

double MetricheQt::EmMm(const Carattere& c) {
    // Without the cell flag the height already is the em and needs no conversion.
    if (!c.altezzaCella) return c.altezzaMm;
    // A positive height is the cell: the em is the cell over the face's ascent plus descent.
    const QFontMetricsF m(FontRiferimento(c));
    const double cella = m.ascent() + m.descent();
    // With ascent plus descent of 576 pixels, a 5 mm cell gives an em of 5 * 512 / 576, about 4.44
    // mm.
    return cella > 0 ? c.altezzaMm * Riferimento / cella : c.altezzaMm;
}

MisureCarattere MetricheQt::Misure(const Carattere& c) const {
    const QFontMetricsF m(FontRiferimento(c));
    const double k = EmMm(c) / Riferimento;
    MisureCarattere r;
    r.ascesa = m.ascent() * k;
    r.discesa = m.descent() * k;
    // Some faces report a negative leading; it counts as zero so that lines do not close in.
    r.interlinea = std::max(0.0, m.leading()) * k;
    r.larghezzaMedia = m.averageCharWidth() * k;
    return r;
}

double MetricheQt::Larghezza(const Carattere& c, std::string_view testo) const {
    const QFontMetricsF m(FontRiferimento(c));
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    return m.horizontalAdvance(t) * EmMm(c) / Riferimento;
}

std::vector<std::string> MetricheQt::Famiglie() const {
    std::vector<std::string> r;
    for (const QString& f : QFontDatabase::families())
        r.push_back(f.toStdString());
    return r;
}

} // namespace numelio
