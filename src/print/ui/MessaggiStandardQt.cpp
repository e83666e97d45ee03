/*
 * Shows a print engine's message as a modal Qt box and turns the button pressed back into the
 * engine's answer number.
 */
#include "print/ui/MessaggiStandardQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace numelio {

int MessaggiStandardQt::MsgBox(int stile, const std::string& titolo, const std::string& testo) {
    QWidget* genitore = QApplication::activeModalWidget();
    if (!genitore) genitore = QApplication::activeWindow();
    QMessageBox box(genitore);
    box.setWindowTitle(QString::fromStdString(titolo));
    box.setText(QString::fromStdString(testo).replace("\r\n", "\n"));
    // Bits 4 to 6 of the style choose the icon; the low three, tested further down, choose the
    // buttons.
    switch (stile & 0x70) {
    case MsgCritico:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgDomanda:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgAttenzione:
        box.setIcon(QMessageBox::Warning);
        break;
    case 64:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    if ((stile & 7) == MsgSiNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText("Sì");
        // Leaving the box with Escape counts as No, since only an explicit Yes gives RispostaSi.
        return box.exec() == QMessageBox::Yes ? RispostaSi : RispostaNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return 1;
}

} // namespace numelio
