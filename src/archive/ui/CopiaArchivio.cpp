/*
 * Lets the player choose a folder and copies the archive to it or back from it. Drive list, folder
 * tree and file list all follow cartella_, which MostraCartella sets before it refreshes them. The
 * mode is not stored here: ModoBackup() reads TestoScambio each time, so that text must stay
 * unchanged while the window is open, and done() clears it. Copia() closes the window only after a
 * success, so after a failure another folder can be tried.
 */
#include "archive/ui/CopiaArchivio.h"

#include "archive/CopiaArchivio.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace numelio {

namespace {

// Adds the separator only where it is missing, so that a file name can follow directly: "/home/x"
// becomes "/home/x/", while "/" stays as it is.
std::string ConBarra(const QString& cartella) {
    QString c = QDir::toNativeSeparators(cartella);
    if (!c.endsWith(QDir::separator())) c += QDir::separator();
    return c.toStdString();
}

} // namespace

CopiaArchivio::CopiaArchivio(ContestoArchivio contesto, QWidget* parent)
    : QDialog(parent), c_(contesto) {
    const bool backup = ModoBackup();
    setWindowTitle(
        QString::fromUtf8(backup ? "Copia di riserva Dell'archivio:" : "Ripristina Archivio:"));
    auto* griglia = new QGridLayout(this);
    Drive1_ = new QComboBox(this);
    Drive1_->setObjectName(QStringLiteral("Drive1"));
    // Volumes that are not ready are left out of the list.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) Drive1_->addItem(v.rootPath());
    cartelle_ = new QFileSystemModel(this);
    cartelle_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    cartelle_->setRootPath(QDir::rootPath());
    Dir1_ = new QTreeView(this);
    Dir1_->setObjectName(QStringLiteral("Dir1"));
    Dir1_->setModel(cartelle_);
    // Only the name column stays; the file system model's other columns are hidden.
    for (int col = 1; col < cartelle_->columnCount(); ++col)
        Dir1_->hideColumn(col);
    Dir1_->setHeaderHidden(true);
    file_ = new QStringListModel(this);
    File1_ = new QListView(this);
    File1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    File1_->setObjectName(QStringLiteral("File1"));
    File1_->setModel(file_);
    CommEseg_ = new QPushButton(QStringLiteral("Copia"), this);
    CommEseg_->setObjectName(QStringLiteral("CommEseg"));
    auto* Command1 = new QPushButton(QStringLiteral("Chiudi"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    griglia->addWidget(Drive1_, 0, 0);
    griglia->addWidget(Dir1_, 1, 0);
    // The file list spans two rows, beside both the drive list and the folder tree.
    griglia->addWidget(File1_, 0, 1, 2, 1);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    bottoni->addWidget(CommEseg_);
    bottoni->addWidget(Command1);
    griglia->addLayout(bottoni, 2, 0, 1, 2);
    resize(560, 360);

    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    connect(CommEseg_, &QPushButton::clicked, this, &CopiaArchivio::Copia);
    connect(Dir1_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { MostraCartella(cartelle_->filePath(i)); });
    // textActivated comes only from a choice by the user, so the setCurrentIndex in MostraCartella
    // does not call back into this handler.
    connect(Drive1_, &QComboBox::textActivated, this, [this](const QString& unita) {
        if (QDir(unita).exists()) {
            MostraCartella(unita);
            return;
        }
        c_.messaggi.Avviso(
            113, "Unita non Valida:", {"", "Unita non Valida: = " + unita.toStdString(), "", ""});
        // Showing the previous folder again also puts the drive list back on its drive.
        MostraCartella(cartella_);
    });
    // The folders are read in the background, and each listing that comes in, and its sorting
    // after it, moves the rows below it: when a folder on the way to the one shown comes in,
    // that one is brought back into view, and again once the listing is sorted.
    connect(cartelle_, &QFileSystemModel::directoryLoaded, this, [this](const QString& letta) {
        // The closing slash keeps "/home/ann" from passing as a parent of "/home/anna". The root
        // already ends in one.
        const QString dentro = letta.endsWith(QLatin1Char('/')) ? letta : letta + '/';
        // Listings of folders that are not on the way to the one shown leave the view where the
        // user has scrolled it.
        if (cartella_ != letta && !cartella_.startsWith(dentro)) return;
        SegnaCartella();
        riordinoAtteso_ = true;
    });
    connect(cartelle_, &QAbstractItemModel::layoutChanged, this, [this] {
        // The flag lets one layout change after a listing recentre the tree; later ones, with no
        // new listing, do not move it.
        if (!riordinoAtteso_) return;
        riordinoAtteso_ = false;
        SegnaCartella();
    });
    // The lists open on the program's folder, wherever the program was started from.
    MostraCartella(QString::fromStdString(c_.cartella.Radice().string()));
}

void CopiaArchivio::SegnaCartella() {
    // The index is looked up afresh each time, because rows move as listings arrive.
    const QModelIndex i = cartelle_->index(cartella_);
    Dir1_->setCurrentIndex(i);
    Dir1_->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void CopiaArchivio::MostraCartella(const QString& cartella) {
    // Must come first: SegnaCartella and AggiornaFile read cartella_, not the parameter.
    cartella_ = cartella;
    SegnaCartella();
    // The files of the folder, read at once; folders belong to the folder list alone.
    QDir d(cartella);
    // An empty filter list lets every file through, so in backup mode the player sees all that the
    // folder holds.
    const QStringList filtri =
        ModoBackup() ? QStringList() : QStringList{QStringLiteral("archivio.cna")};
    file_->setStringList(d.entryList(filtri, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // The loop does not stop at the first match, so the last matching entry stays selected: with
    // "/" listed before "/media/usb", the folder "/media/usb/a" ends on the second.
    for (int i = 0; i < Drive1_->count(); ++i)
        if (cartella.startsWith(Drive1_->itemText(i))) Drive1_->setCurrentIndex(i);
    AggiornaFile();
}

void CopiaArchivio::AggiornaFile() {
    // In restore mode "Copia" shows only where there is an archivio.cna to take back.
    CommEseg_->setVisible(ModoBackup() || QFileInfo::exists(QDir(cartella_).filePath(
                                              QStringLiteral("archivio.cna"))));
}

void CopiaArchivio::Copia() {
    const std::filesystem::path cartella = cartella_.toStdString();
    if (ModoBackup()) {
        // The window stays open after a failure, with the same folder still chosen.
        if (!CopiaDiRiserva(c_.cartella, cartella)) {
            c_.messaggi.Avviso(113, "Copia Fallita", {"", "Copia Non effettuata:", "Riprova:", ""});
            return;
        }
        c_.messaggi.Avviso(
            113, "Copia:",
            {"", "Copia effettuata con successo:", ConBarra(cartella_) + "Archivio.cna", ""});
        // accept() leads to done(), which clears the mode, so nothing after it may rely on
        // ModoBackup().
        accept();
        return;
    }
    const auto r = Ripristina(c_.cartella, cartella);
    switch (r.esito) {
    // An empty file ends the attempt without a message, and the window stays open.
    case EsitoRipristino::FileVuoto:
        return;
    // The message gives the number of the refused line, so that the player can find it in the
    // file.
    case EsitoRipristino::NonValido:
        c_.messaggi.Avviso(
            113, "Errore:",
            {"", "Ripristino non effettuato:", "L'archivio in questione non è del Numelio.",
             "Riga non valida N°= " + std::to_string(r.rigaNonValida)});
        return;
    case EsitoRipristino::Fallito:
        c_.messaggi.Avviso(113, "Copia Fallita", {"", "Copia Non effettuata:", "Riprova:", ""});
        return;
    case EsitoRipristino::Effettuato:
        // The path shown is that of the working archive under the program's folder, not of the
        // file it was restored from.
        c_.messaggi.Avviso(113, "Ripristico:",
                           {"", "Ripristino effettuato con successo:",
                            ConBarra(QString::fromStdString(c_.cartella.Radice().string())) +
                                "vosk" + QDir::separator().toLatin1() + "Archivio.cna",
                            ""});
        accept();
        return;
    }
}

void CopiaArchivio::done(int r) {
    // Accept and reject both pass here, so the backup mode does not outlast the window.
    c_.stato.TestoScambio.clear();
    QDialog::done(r);
}

} // namespace numelio
