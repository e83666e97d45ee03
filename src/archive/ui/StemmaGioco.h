#pragma once
// The badge of the chosen game on the forecast window: the program's own drawing, the
// country's flag over the game's name, so that every game shows its own and none borrows a
// lottery's logo. A picture the player puts in archivii/ under the country's name takes its
// place.

#include <QPixmap>
#include <QSize>

namespace numelio {

struct ArchivioPaese;

QPixmap StemmaGioco(const ArchivioPaese& archivio, QSize dimensione);

} // namespace numelio
