#include "print/ui/StampaGriglie.h"

#include "archive/VersioneProgramma.h"
#include "print/StampaStatistiche.h"
#include "print/ui/StampaProgramma.h"

namespace numelio {

StampaTabella StampaStatisticheValori() {
    return [](const TabellaTesti& tabella, QWidget*) {
        auto ep = NuovoEasyPrint();
        StampaStatistiche(*ep, tabella, TestoVersione());
    };
}

} // namespace numelio
