#pragma once
// The frame of the preview windows: a toolbar of keyed buttons (a click runs Comando with the
// button's key), the page-number boxes standing over one of its buttons, and the page view
// (VistaPagina) below it. frm_PrinterPreview and Frm_P2 (the page-recording engine) and
// F_Anteprima (the command-recording engine) are configured on it.

#include <QDialog>
#include <QStyle>
#include <map>

class QAction;
class QLineEdit;
class QToolBar;

namespace numelio {

class VistaPagina;

class CorniceAnteprima : public QDialog {
    Q_OBJECT
public:
    // The button of that key (for tests and for print windows that disable one).
    QAction* Pulsante(const QString& chiave) const;
    QToolBar* Barra() const { return barra_; }
    VistaPagina* Vista() const { return vista_; }
    // Runs the command of a key, as a click on its button does.
    virtual void Comando(const QString& chiave) = 0;

protected:
    CorniceAnteprima(const QString& titolo, QWidget* parent);

    QAction* AggiungiPulsante(const QString& chiave, const QString& suggerimento,
                              QStyle::StandardPixmap icona, bool fisso = false);
    // A gap of the given width in the toolbar.
    void Spazio(int larghezza);
    // Two boxes, one above the other, over a button of their own: the pages and the page.
    void CasellePagine(QLineEdit*& sopra, QLineEdit*& sotto, bool sottoScrivibile);
    void AggiungiWidget(QWidget* w);

    QToolBar* barra_ = nullptr;
    VistaPagina* vista_ = nullptr;

private:
    std::map<QString, QAction*> pulsanti_;
};

// The program's title in message boxes.
inline constexpr const char* TitoloProgramma = "ZUV-Pavilorn";

} // namespace numelio
