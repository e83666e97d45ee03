#pragma once
// Two small services of the print windows: the picture of a window's inner area, which windows
// that print themselves hand to EasyPrint::PrintPicture, and the search of a drop-down list's
// entry by the start of its text.

#include "print/DocumentoStampa.h"

#include <QString>

class QComboBox;
class QWidget;

namespace numelio {

// The window's inner area as it is drawn, at its size on the screen.
Immagine CatturaForm(QWidget* finestra);

// Selects the first entry that begins with the text (ignoring case; the first entry is
// examined last, so "10" finds "100 %"); true when an entry is selected afterwards.
bool CercaVoceCombo(const QString& cercato, QComboBox* lista);

} // namespace numelio
