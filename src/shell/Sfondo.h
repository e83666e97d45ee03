#pragma once
// The background picture of the main window: vosk/foto.txt holds the path of a picture chosen
// by the user (an empty line: no picture). The picture is repeated from the top left corner
// over the whole area, unscaled.

#include "common/CartellaProgramma.h"
#include "common/Esito.h"

#include <string>

namespace numelio {

// The path of the picture; empty when the file is missing or empty.
std::string LeggiSfondo(const CartellaProgramma& cartella);
// Writes the path as the file's only line (an empty path removes the picture).
Esito ScriviSfondo(const CartellaProgramma& cartella, const std::string& percorso);

// How many copies of a w x h picture cover a W x H area from its top left corner (the last
// column and row cut by the edge); 0 for a picture of no size.
long TessereSfondo(int w, int h, int W, int H);

} // namespace numelio
