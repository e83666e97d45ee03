#pragma once
// Every draw of the working archive, read-only, one row a draw, the oldest at the top; it opens
// on the latest draw. The editor shows only the last 5,000; this window shows them all.

#include "archive/ui/ContestoArchivio.h"

#include <QDialog>
#include <QTableWidget>

namespace numelio {

class ColonneUsciteTutte : public QDialog {
    Q_OBJECT
public:
    ColonneUsciteTutte(ContestoArchivio contesto, QWidget* parent = nullptr);
    QTableWidget* Griglia() const { return MSFlexGrid6_; }

protected:
    void done(int r) override;

private:
    void CaricaTuttoArchivio();
    ContestoArchivio c_;
    QTableWidget* MSFlexGrid6_;
};

// The light cyan of the current cell, on every grid of the archive windows.
inline constexpr const char* StileCellaCorrente =
    "QTableView::item:selected { background: #00ffff; color: black; }";

} // namespace numelio
