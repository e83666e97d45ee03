#pragma once
// The printed sheet of the win distribution: the heading block (the firm and version, the
// system, the date, the title between two rules) and one line per grid row in the fixed-pitch
// font, each cell in six characters between the frame's bars, 2.8 mm apart. The grid's last
// row (the closing separator of a complete run) is not printed. Rows that would pass the
// page's foot go on to a new page under the title and the upper rule again.

#include "common/TabellaTesti.h"

#include <string>
#include <vector>

namespace numelio {

class EasyPrint;

// The printed line of a row (105 characters): a separator row (its first cell only blanks)
// as pairs of hyphens.
std::string RigaStampaVincite(const std::vector<std::string>& celle);

// Records the sheet of the table (headings and rows as the grid shows them) and ends the
// document, which opens the preview.
void StampaDistribuzioneVincite(EasyPrint& ep, const TabellaTesti& tabella,
                                const std::string& NomeSistema, const std::string& data,
                                const std::string& versione);

// The lowest place of a row line on the page before it goes on to the next, in millimetres.
inline constexpr float FondoStampaVincite = 282;

} // namespace numelio
