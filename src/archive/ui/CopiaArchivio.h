#pragma once
// Backup and restore of the working archive. The mode is backup when TestoScambio is
// "DuplicaArchivio", restore otherwise. The player picks a folder (drive, folders, files);
// "Copia" writes archivio.cna there, or copies the archivio.cna found there back over the
// working archive once every line of it has been checked. The lists open on the program's
// folder; the file list shows only files (in restore mode only archivio.cna), never folders.

#include "archive/ui/ContestoArchivio.h"

#include <QComboBox>
#include <QDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTreeView>

namespace numelio {

class CopiaArchivio : public QDialog {
    Q_OBJECT
public:
    CopiaArchivio(ContestoArchivio contesto, QWidget* parent = nullptr);

    bool ModoBackup() const { return c_.stato.TestoScambio == "DuplicaArchivio"; }
    QString Cartella() const { return cartella_; }
    void MostraCartella(const QString& cartella);
    void Copia();
    QListView* ElencoFile() const { return File1_; }

protected:
    void done(int r) override;

private:
    void AggiornaFile();
    // The folder shown selected and in view in the folder list.
    void SegnaCartella();

    ContestoArchivio c_;
    QString cartella_;
    QComboBox* Drive1_;
    QTreeView* Dir1_;
    QListView* File1_;
    QFileSystemModel* cartelle_;
    QStringListModel* file_;
    QPushButton* CommEseg_;
    bool riordinoAtteso_ = false; // a folder on the way to the one shown was read, not sorted
};

} // namespace numelio
