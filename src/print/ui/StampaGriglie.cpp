/*
 * Wraps the statistics printout as a grid print hook: each call builds a new engine for the table
 * it receives.
 */
#include "print/ui/StampaGriglie.h"

#include "print/StampaStatistiche.h"
#include "print/ui/StampaProgramma.h"

namespace numelio {

StampaTabella StampaStatisticheValori(std::string versione) {
    return [versione = std::move(versione)](const TabellaTesti& tabella, QWidget*) {
        auto ep = NuovoEasyPrint();
        StampaStatistiche(*ep, tabella, versione);
    };
}

} // namespace numelio
