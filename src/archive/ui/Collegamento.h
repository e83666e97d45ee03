#pragma once
// The Internet update of the archive: one press of "Scarica:" fetches the version file and the
// archive file of the chosen country from the update server, and merges the server's draws
// behind the shipped part of the local archive when they extend it. The merged archive replaces
// the local one when the window closes, and the player then chooses the draws in play again.
//
// The downloads run without blocking the window (see Scaricatore.h) and the merge on the
// runner of long work; "Annulla" stops them.
// The version file only brings the information text: its failure is said on a line of its own
// and never taken for the archive's outcome. Draws of the server that the merge refuses (a
// copy of a draw held, a date before the last one) are listed with their lines.

#include "archive/AggiornamentoArchivio.h"
#include "archive/ui/ContestoArchivio.h"
#include "archive/ui/Scaricatore.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

namespace numelio {

class EsecutoreLavori;

class Collegamento : public QDialog {
    Q_OBJECT
public:
    // The merge of a downloaded file (up to 16 MB) runs on `lavori`, off the window thread.
    Collegamento(ContestoArchivio contesto, EsecutoreLavori& lavori, QWidget* parent = nullptr);

    // False when the archive was refused at opening: the window is not to be shown.
    bool Pronto() const { return pronto_; }
    // Starts the downloads; DownloadConcluso follows when both have ended.
    void Scarica();
    // Stops the download under way, changing nothing.
    void Annulla();
    bool InCorso() const { return DownloadInCorso_; }
    int EsitoArchivio() const { return EsitoArchivio_; }
    QString Stato() const { return Label2_->text(); }
    QString Informazioni() const {
        return TextInf_->isHidden() ? QString() : TextInf_->toPlainText();
    }
    // The version file's outcome when it failed ("" when it came, or before a download).
    QString StatoVersione() const {
        return LabelVersione_->isHidden() ? QString() : LabelVersione_->text();
    }
    // The refused lines of the last merge, one a line ("" when none).
    QString Scartate() const { return Scartate_->isHidden() ? QString() : Scartate_->toPlainText(); }
    Scaricatore& Rete() { return rete_; }
    // Whether the search window opens after a merge (tests turn it off).
    void MostraRicercaDopo(bool si) { mostraRicerca_ = si; }

signals:
    void DownloadConcluso();

protected:
    void done(int r) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void VersioneScaricata(const RisultatoDownload& r);
    void ArchivioScaricato(const RisultatoDownload& r);
    void Unisci(std::string scaricato);
    void Unito(const RisultatoUnioneArchivio& u);
    void FineDownload();

    ContestoArchivio c_;
    EsecutoreLavori& lavori_;
    Scaricatore rete_;
    std::vector<Estrazione> locale_;
    std::string nuovoArchivio_;
    enum class Fase { Ferma, Versione, Archivio, Unione } fase_ = Fase::Ferma;
    bool pronto_ = false;
    bool DownloadInCorso_ = false;
    bool mostraRicerca_ = true;
    bool chiuso_ = false;
    int EsitoArchivio_ = 0; // 1 merged, 0 nothing to merge
    QGroupBox* Frams_;
    QCheckBox* CheckPavi_;
    QPushButton* Command2_;
    QPushButton* annulla_;
    QPushButton* chiudi_;
    QLabel* Label2_;
    QLabel* LabelVersione_;
    QTextEdit* TextInf_;
    QPlainTextEdit* Scartate_;
};

} // namespace numelio
