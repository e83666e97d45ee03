/*
 * Turns the arguments of the program's windows into Qt file dialogs and gives back the path the
 * user picked. ScegliFileFiltro passes through ScegliFile to ScegliPercorso, which runs the
 * dialog; ScegliFile also stores the answer in the program state. ScegliSfondo calls
 * ScegliPercorso directly, so FileScelto keeps its value there.
 */
#include "shell/ui/DialoghiFile.h"

#include "common/CartellaProgramma.h"
#include "common/StatoProgramma.h"
#include "shell/Sfondo.h"

#include <QDir>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace numelio {

// Drops a closing bracket group from the description and builds a new one from the patterns, since
// Qt wants them separated by spaces. "File testo (*.txt)" with "*.txt;*.csv" gives "File testo
// (*.txt *.csv)".
QString FiltroDialogo(const QString& descrizione, const QString& modelli) {
    QString d = descrizione.trimmed();
    d.remove(QRegularExpression("\\s*\\([^()]*\\)\\s*$"));
    QString m = modelli;
    m.replace(';', ' ');
    return d + " (" + m.simplified() + ")";
}

QString ScegliPercorso(QWidget* owner, int modo, const QString& titolo, const QString& nome,
                       const QString& filtro, const QString& cartella, const QString& estensione) {
    QFileDialog d(owner, titolo, cartella, filtro);
    d.setOption(QFileDialog::DontUseNativeDialog, false);
    if (modo == int(ModoDialogo::Apri)) {
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
    } else {
        d.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the user type a name that does not exist yet.
        d.setFileMode(QFileDialog::AnyFile);
    }
    // Qt adds this suffix to a name typed without one: "conti" with "txt" comes back as
    // "conti.txt".
    if (!estensione.isEmpty()) d.setDefaultSuffix(estensione);
    if (!nome.isEmpty()) d.selectFile(nome);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return QDir::toNativeSeparators(d.selectedFiles().first());
}

QString ScegliFile(QWidget* owner, StatoProgramma& stato, int modo, const QString& titolo,
                   const QString& nome, const QString& filtro, const QString& cartella,
                   const QString& estensione) {
    const QString p = ScegliPercorso(owner, modo, titolo, nome, filtro, cartella, estensione);
    // Runs after a cancel too, so an earlier choice is then replaced by the empty text.
    stato.FileScelto = p.toStdString();
    return p;
}

QString ScegliFileFiltro(QWidget* owner, StatoProgramma& stato, int modo, const QString& titolo,
                         const QString& nome, const QString& filtro, const QString& cartella,
                         const QString& estensione) {
    return ScegliFile(owner, stato, modo, titolo, nome, filtro, cartella, estensione);
}

QString ScegliSfondo(QWidget* owner, const CartellaProgramma& cartella) {
    const QString p =
        ScegliPercorso(owner, int(ModoDialogo::Apri), "Apri", {},
                       FiltroDialogo("Immagini (*.jpg *.bmp *.tif *.ico *.ipeg *.ico)",
                                     "*.jpg;*.tif;*.bmp;*.ico;*.gif;*.png;*.jpeg"),
                       QString::fromStdString(cartella.Radice().string()));
    // A cancel skips the write, so the picture recorded before stays.
    if (!p.isEmpty()) (void)ScriviSfondo(cartella, p.toStdString());
    return p;
}

void ImpostaStampante(QWidget* owner) {
    QPrinter stampante;
    QPageSetupDialog d(&stampante, owner);
    d.exec();
}

} // namespace numelio
