#pragma once
// The main window: the multiple-document frame that holds the menus, the toolbar, the status
// bar and every other window of the program.

#include <QMainWindow>

class QMdiArea;

namespace numelio {

struct StatoProgramma;
class CartellaProgramma;

class ZUVNumelio : public QMainWindow {
    Q_OBJECT
public:
    ZUVNumelio(StatoProgramma& stato, const CartellaProgramma& cartella, QWidget* parent = nullptr);

    QMdiArea* Area() const { return area_; }
    // Writes the system's name into the captions.
    void CapitoloNome();

private:
    StatoProgramma& stato_;
    const CartellaProgramma& cartella_;
    QMdiArea* area_;
};

} // namespace numelio
