#pragma once
// The one painter of the program's printouts: it puts a page of the page model on any
// QPainter (a printer, a PDF file, an image, the preview's page view). The painter's origin is
// the paper's top-left corner and `pxPerMm` its pixels per millimetre; the whole page goes
// through that one scale, fonts and line widths included, so a page at 10 % is the page at
// 100 % made smaller.

#include "print/DocumentoStampa.h"

class QImage;
class QPainter;

namespace numelio {

void DipingiPagina(QPainter& p, const DocumentoStampa& d, size_t pagina, double pxPerMm);

// A white sheet of the document's paper with the page on it, as an image at a resolution.
QImage ImmaginePagina(const DocumentoStampa& d, size_t pagina, double dpi);

} // namespace numelio
