#pragma once
// The pages of a PDF file the program's PDF printer wrote, read back with QtPdf; -1 when the
// file cannot be read.

#include <QPdfDocument>
#include <QString>

namespace numelio::test {

inline int PagineDi(const QString& file) {
    QPdfDocument pdf;
    if (pdf.load(file) != QPdfDocument::Error::None) return -1;
    return pdf.pageCount();
}

} // namespace numelio::test
