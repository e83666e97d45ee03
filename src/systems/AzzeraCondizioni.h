#pragma once
// The reset of the current system to a new, empty one: no condition in force, no filter
// column, board, link, point board, level or weight table, an empty forecast, integral
// development at full coverage and an empty column store. The name, the title, the
// SuperStar choice, the comparison with the latest winning columns, the archive's delays and
// the "save the columns" option stay. The store keeps its memory; only its counters go to 0.

namespace numelio {

struct StatoProgramma;
class FinestreSistema;

void AzzeraCondizioni(StatoProgramma& stato);
// The same, followed by the repaint of the forecast window and the reset state of the main
// window's controls.
void AzzeraCondizioni(StatoProgramma& stato, FinestreSistema& finestre);

} // namespace numelio
