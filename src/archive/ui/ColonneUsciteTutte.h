#pragma once
// Every draw of the working archive, read-only, one row a draw, the oldest at the top; it opens
// on the latest draw. The editor shows only the last 5,000; this window shows them all.

#include "archive/ui/ContestoArchivio.h"

#include <QDialog>

class QTableView;

namespace numelio {

class CorniceGriglia;
class ModelloColonneUsciteTutte;

class ColonneUsciteTutte : public QDialog {
    Q_OBJECT
public:
    ColonneUsciteTutte(ContestoArchivio contesto, QWidget* parent = nullptr);
    QTableView* Griglia() const;

protected:
    void done(int r) override;

private:
    void CaricaTuttoArchivio();
    ContestoArchivio c_;
    ModelloColonneUsciteTutte* modello_;
    CorniceGriglia* MSFlexGrid6_;
};

// The light cyan of the current cell, on every grid of the archive windows.
inline constexpr const char* StileCellaCorrente =
    "QTableView::item:selected { background: #00ffff; color: black; }";

} // namespace numelio
