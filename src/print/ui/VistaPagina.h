#pragma once
// The page view of the preview windows: a page of the page model painted on a white sheet at
// a scale (pixels per millimetre of paper), in a scrolled area of its own colour. A page that
// fits stands centred, a larger one a margin from the corner. Configured per window: the margin,
// two sheets behind the page, a dotted grid over it, and dragging the page with the mouse.

#include "print/DocumentoStampa.h"

#include <QColor>
#include <QScrollArea>
#include <vector>

namespace numelio {

class FoglioPagina;

class VistaPagina : public QScrollArea {
    Q_OBJECT
public:
    explicit VistaPagina(QWidget* parent = nullptr);

    // The page shown (null: none; the sheet stays, empty).
    void Mostra(const DocumentoStampa* documento, size_t pagina);
    // The sheet's size in millimetres and the scale; the sheet is laid out again.
    void ImpostaFoglio(double larghezzaMm, double altezzaMm, double pxPerMm);
    double Scala() const { return scala_; }
    QSize DimensioneFoglio() const;
    void ImpostaMargine(int px);
    void ImpostaOmbre(bool si);
    void ImpostaSfondo(const QColor& colore);
    // Grid lines at these millimetres of the paper, across and down; none when both are empty.
    void ImpostaGriglia(std::vector<double> x, std::vector<double> y, const QColor& colore);
    void ImpostaTrascinamento(bool si);
    void MostraFoglio(bool si);
    bool FoglioVisibile() const;
    // Both scroll bars to their start.
    void AzzeraScroll();
    QWidget* Foglio() const;

private:
    friend class FoglioPagina;
    FoglioPagina* foglio_ = nullptr;
    double larghezzaMm_ = 210, altezzaMm_ = 297, scala_ = 96 / 25.4;
};

} // namespace numelio
